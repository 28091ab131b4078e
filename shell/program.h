#pragma once
// The program as the machine runs it: start-up, then the main loop.

#include <string>

#include "document/model/fixed_text.h"

void ProgramMain();

// The recovery copy of a run ended from outside: the document as it stands,
// written by the data file writer when it holds unsaved changes. The host
// path of the copy, "" when there was nothing to keep or it failed (error
// says why).
std::string keepUnsavedDocument(std::string& error);
// "NAME-YYYYMMDD-HHMMSS.QD3" from the document's file name and the machine
// clock's "YYYY/MM/DD" and "HH:MM:SS"; a later attempt adds "-2", "-3", ...
std::string recoveryCopyName(const text12& fileName, const std::string& date, const std::string& time,
                             int attempt);
