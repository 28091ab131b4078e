#include "files/text_conversion_choice.h"

#include <algorithm>
#include <cmath>

#include "platform/files.h"
#include "platform/files_names.h"

namespace {

constexpr int MAX_DEFAULT_SERIES = 6;

std::string rightAligned(int number) {
    std::string text = std::to_string(number);
    if (text.size() < static_cast<std::size_t>(CHOICE_BYTES)) {
        text.insert(0, static_cast<std::size_t>(CHOICE_BYTES) - text.size(), ' ');
    }
    return text;
}

std::string_view withoutLeadingSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// The field number as the run reads the text: its leading number, rounded
// to the nearest integer with halves to even.
double choiceNumber(std::string_view text) {
    double value = 0.0;
    dos_number_from_text(text, value);
    return std::nearbyint(value);
}

}  // namespace

ConversionChoices defaultChoices(std::string_view fileName, int fieldCount) {
    ConversionChoices choices;
    const std::string base = trimRight(fileName.substr(0, fileName.find('.')));
    choices.newName = base.substr(0, static_cast<std::size_t>(NEW_NAME_BYTES));
    const int series = std::min(fieldCount - 1, MAX_DEFAULT_SERIES);
    choices.columnChoice[0] = rightAligned(1);
    for (int k = 1; k <= MAX_DEFAULT_SERIES; ++k) {
        choices.columnChoice[static_cast<std::size_t>(k)] =
            k <= series ? rightAligned(k + 1) : std::string(CHOICE_BYTES, ' ');
    }
    return choices;
}

bool clearFlagValid(std::string_view text) {
    return text == "0" || text == "1";
}

bool columnChoiceValid(std::string_view text, int fieldCount, bool isX) {
    const std::string_view bare = withoutLeadingSpaces(text);
    if (bare.empty()) return !isX;
    if (bare.compare("0") <= 0) return false;
    // Letters sort after "0" too but read as 0, a field no line has.
    const double field = choiceNumber(bare);
    return field >= 1 && field <= fieldCount;
}

int choiceField(std::string_view text) {
    const std::string_view bare = withoutLeadingSpaces(text);
    return bare.empty() ? 0 : static_cast<int>(choiceNumber(bare));
}

ColumnFields chosenFields(const ConversionChoices& choices) {
    ColumnFields fields{};
    for (std::size_t k = 0; k < fields.size(); ++k) fields[k] = choiceField(choices.columnChoice[k]);
    return fields;
}

int chosenSeriesCount(const ConversionChoices& choices) {
    for (int k = MAX_DEFAULT_SERIES; k >= 1; --k) {
        if (!withoutLeadingSpaces(choices.columnChoice[static_cast<std::size_t>(k)]).empty()) return k;
    }
    return 0;
}

text12 newDataFileName(std::string_view newName) {
    std::string name(newName.substr(0, static_cast<std::size_t>(NEW_NAME_BYTES)));
    name.resize(static_cast<std::size_t>(NEW_NAME_BYTES), ' ');
    return text12(name + std::string(DATA_FILE_EXTENSION));
}

std::string newDataFileDiskName(std::string_view newName) {
    return trimRight(newName) + std::string(DATA_FILE_EXTENSION);
}

bool newNameValid(std::string_view newName) {
    const std::string base = trimRight(newName);
    return !base.empty() && base.find('.') == std::string::npos && dos_name_valid(base);
}
