#pragma once
// Writes the document of the run as a data file on the host, the way the
// save screen lays it out, for tools that make documents without a screen.

#include <fstream>
#include <string>

#include "document/data_file_writer.h"
#include "document/model/document.h"

inline bool writeDocumentFile(const std::string& path, const Document& d = doc) {
    std::ofstream out(path, std::ios::binary);
    out << dataFileHeaderLine() << "\r\n";
    for (const std::string& line : dataFileLines(d)) out << line << "\r\n";
    for (int row = 1; row <= d.rowCount; ++row) out << dataRowLine(row, d) << "\r\n";
    return static_cast<bool>(out);
}
