#pragma once
// The printer as a byte sink. Raw bytes and text lines reach it in program
// order. Where the bytes go is chosen by VELNA_PRINTER, and whether they go
// as they are or laid out on pages by VELNA_PRINTER_FORMAT.

#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"
#include "platform/print_outcome.h"

// A print job runs from its start sequence to its end; without a configured
// sink each job goes as a PDF to the CUPS default printer, or to a file of
// its own in the start directory when there is none.
// The sink is opened by the first write of a job, so that write reports a
// printer that cannot be reached (DeviceUnavailable); a write outside a job
// starts one. Once the sink has refused a write (DeviceFault) the rest of
// the job is dropped. The end waits for a printer command to finish, never
// beyond the printer wait's limit and never past ESC, and says how the job
// went.
void printer_job_begin();
PrintOutcome printer_job_end();
// Gives the job up at once, as when the run ends in the middle of it: a
// printer command is left to finish on its own; the job counts as stopped.
void printer_job_drop();
DosError printer_write(std::string_view bytes);
// Writes text preceded by (column - 1) spaces, then CR LF.
DosError printer_text_line(std::string_view text, int column = 1);
// Longer lines are broken by the channel; 160 or more never breaks a line.
void printer_set_width(int characters);
// The names of the files the last job was saved in, when no printer was set
// and the job went to files in the start directory; empty otherwise.
const std::vector<std::string>& printer_job_files();
// Power-on state: no job (an open sink is dropped without a report or a
// wait), width 80.
void printer_reset();
