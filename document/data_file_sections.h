#pragma once
// The parts of a data file that the own and the legacy format share, and the
// bodies of both formats. Each reads into the document it is given; the
// caller judges the reader's state once the body has been read.

#include "document/field_reader.h"
#include "document/model/document.h"

// Graph texts 0 to 3, print comments 0 and 1, comments 0 and 1.
void readTexts(FieldReader& fields, Document& d);
// The row and series counts; re-creates the table for the rows.
void readCounts(FieldReader& fields, Document& d);
// Start, end, interval1 and interval2 of one axis.
void readAxisValues(FieldReader& fields, Axis& axis);
// The result line of each series in use.
void readResults(FieldReader& fields, Document& d);
// Refuses style codes that the drawing has no meaning for.
void checkStyles(FieldReader& fields, const Document& d);

// Everything after the header line (the header has been taken).
void readOwnBody(FieldReader& fields, Document& d);
void readLegacyBody(FieldReader& fields, Document& d);
