#include "files/file_browser_conversion_hook.h"

#include <charconv>
#include <string>
#include <vector>

#include "document/model/app_state.h"
#include "files/file_browser_draw.h"
#include "files/file_browser_list.h"
#include "files/text_conversion.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace {

int datePart(const std::string& date, std::size_t at, std::size_t length) {
    int value = 0;
    if (date.size() >= at + length) std::from_chars(date.data() + at, date.data() + at + length, value);
    return value;
}

// Dated today by the machine clock ("YYYY/MM/DD"), sized as the disk has it.
FileListEntry newFileEntry(const text12& name, const std::string& dosPath) {
    FileListEntry entry;
    entry.name = name;
    const std::string today = system_date_text();
    const int year = datePart(today, 0, 4);
    const int month = datePart(today, 5, 2);
    const int day = datePart(today, 8, 2);
    entry.date = fileDateText(year, month, day);
    entry.sortDate = year * 10000 + month * 100 + day;
    std::vector<DirEntry> found;
    if (dir_list(dosPath, found) == DosError::None && found.size() == 1) {
        entry.size = fileSizeText(found[0].size_bytes);
    }
    return entry;
}

// The new file stands behind all others in both orders until the
// directory is listed again.
void appendFileEntry(FileListEntry entry) {
    const int index = fileListing.fileCount();
    fileListing.fileEntries.push_back(std::move(entry));
    fileListing.nameOrder.push_back(index);
    fileListing.dateOrder.push_back(index);
}

}  // namespace

void convertTextFileIntoList(const text12& fileName, ListView& view) {
    buildCurrentPath();
    TextConversionRun run;
    run.mode = CONVERT_TO_NEW_FILE;
    run.textPath = app.currentPath + diskName(fileName.view());
    run.textName = fileName.str();
    for (const FileListEntry& entry : fileListing.fileEntries) run.listedNames.push_back(entry.name);
    const TextConversionResult result = convertTextFile(run);
    // A full list takes no more files; the new one is on the disk all the same.
    if (result.converted && fileListing.fileCount() < MAX_LISTED_FILES) {
        appendFileEntry(newFileEntry(result.newFileName, result.outputPath));
    }
    drawFileList(view);
    drawListStatus();
}
