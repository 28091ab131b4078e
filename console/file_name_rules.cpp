#include "console/file_name_rules.h"

#include "console/sjis_text.h"

std::string fileNameErrorText() {
    return "ﾌｧｲﾙ名には[ " + std::string(FILE_NAME_FORBIDDEN) + "  ]は使用できません　.......";
}

bool hasForbiddenFileNameChar(std::string_view name) {
    size_t pos = 0;
    while (pos < name.size()) {
        const int bytes = sjisCharBytes(name, pos);
        if (bytes == 1 && FILE_NAME_FORBIDDEN.find(name[pos]) != std::string_view::npos) return true;
        pos += static_cast<size_t>(bytes);
    }
    return false;
}
