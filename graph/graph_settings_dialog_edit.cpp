#include "graph/graph_settings_dialog_edit.h"

#include <optional>

#include "console/edit_field.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "document/model/fixed_text.h"
#include "graph/graph_settings_dialog_view.h"
#include "platform/clock.h"
#include "platform/text_screen.h"
#include "shell/frame/command_keys.h"

namespace {

const Key ESC = "\x1b";
constexpr int HIGHEST_LEGEND_CONTENT = 4;

Key editOnce(GraphSettingsSession& s, std::string& text, int16_t fepOn) {
    const FormCursor c = s.cursor;
    Key exitKey;
    console_locate(c.row, fieldColumn(c));
    text = EditField(text, static_cast<int16_t>(fieldWidth(fieldKind(c))), exitKey, fepOn, s.insertMode,
                     static_cast<int16_t>(graphSettingsFieldColour()), app.colour(ColourRole::TitleLine));
    return exitKey;
}

// Edits until accept takes the text, whichever key ended the edit; a refused
// text stays in the field for the user to correct.
template <typename Accept>
Key editUntilAccepted(GraphSettingsSession& s, Accept accept) {
    std::string text = fieldText(s.settings, s.cursor);
    Key exitKey;
    for (;;) {
        exitKey = editOnce(s, text, 0);
        if (exitKey == ESC) return exitKey;
        if (accept(text)) break;
        beep();
    }
    showField(s.settings, s.cursor);
    return exitKey;
}

void storeText(GraphSettings& settings, FormCursor c, const std::string& text) {
    switch (fieldKind(c)) {
        case FieldKind::GraphText:
            settings.texts[static_cast<size_t>(graphTextOf(c))] = text;
            break;
        case FieldKind::Comment:
            settings.comments[static_cast<size_t>(commentOf(c))] = text;
            break;
        default:
            settings.dataNames[seriesOf(c)] = text;
            break;
    }
}

Key editText(GraphSettingsSession& s) {
    const std::string shown = fieldText(s.settings, s.cursor);
    std::string text = shown;
    const Key exitKey = editOnce(s, text, app.fepAutoControl);
    // A text left as it was shown keeps every byte it had, also those beyond
    // the 43 the field can show.
    if (text != trimRight(shown)) storeText(s.settings, s.cursor, text);
    return exitKey;
}

Key editLegend(GraphSettingsSession& s) {
    const bool content = fieldKind(s.cursor) == FieldKind::LegendContent;
    int16_t& digit = content ? s.settings.legendContent : s.settings.legendPosition;
    return editUntilAccepted(s, [&](const std::string& text) {
        const int highest = content ? HIGHEST_LEGEND_CONTENT : highestLegendPosition(doc.sizeCode);
        const std::optional<int16_t> value = typedLegendValue(text, highest);
        if (value) digit = *value;
        return value.has_value();
    });
}

Key editItem(GraphSettingsSession& s) {
    const int p = seriesOf(s.cursor);
    const SeriesItem item = itemOf(s.cursor);
    const std::string list = itemList(s.settings, p, item);
    const Key exitKey = editUntilAccepted(s, [&](const std::string& text) {
        const int16_t code = itemCodeOf(list, text);
        if (code > 0) styleItem(s.settings.styles[p], item) = code;
        return code > 0;
    });
    blankSecondHelp();
    return exitKey;
}

Key editGrid(GraphSettingsSession& s) {
    Axis& axis = s.settings.axes[static_cast<size_t>(axisOf(s.cursor))];
    return editUntilAccepted(s, [&](const std::string& text) {
        const std::optional<int16_t> grid = typedGrid(text);
        if (grid) axis.grid = *grid;
        return grid.has_value();
    });
}

Key editAxisValue(GraphSettingsSession& s) {
    const AxisValue value = valueOf(s.cursor);
    float& stored = axisValue(s.settings.axes[static_cast<size_t>(axisOf(s.cursor))], value);
    const std::string shown = trimRight(fieldText(s.settings, s.cursor));
    const Key exitKey = editUntilAccepted(s, [&](const std::string& text) {
        // The field may show a long number cut to eight columns; passing
        // through it must not put the cut number in place of the stored one.
        const std::optional<float> number =
            text == shown ? allowedAxisValue(stored, value) : typedAxisValue(text, value);
        if (number) stored = *number;
        return number.has_value();
    });
    blankSecondHelp();
    return exitKey;
}

bool endsAxisTypeEdit(const Key& key) {
    for (const KeyNumber number : {KeyNumber::F1, KeyNumber::F2, KeyNumber::F5, KeyNumber::ShiftF1}) {
        if (is_special_key(key, number)) return true;
    }
    return key == ESC || moveKeyOf(key).has_value();
}

// The type is chosen by its initial letter, without a field editor.
Key editAxisType(GraphSettingsSession& s) {
    Axis& axis = s.settings.axes[static_cast<size_t>(axisOf(s.cursor))];
    for (;;) {
        console_locate(s.cursor.row, fieldColumn(s.cursor), 1);
        const Key key = key_wait();
        const char letter = keyLetter(key);
        if (letter == 'N' || letter == 'L') {
            axis.axisType = letter == 'N' ? int16_t{0} : int16_t{-1};
            showField(s.settings, s.cursor);
        } else if (endsAxisTypeEdit(key)) {
            console_locate(KEEP, KEEP, 0);
            return key;
        }
    }
}

}  // namespace

Key editCurrentField(GraphSettingsSession& s) {
    switch (fieldKind(s.cursor)) {
        case FieldKind::GraphText:
        case FieldKind::Comment:
        case FieldKind::DataName:
            return editText(s);
        case FieldKind::LegendContent:
        case FieldKind::LegendPosition:
            return editLegend(s);
        case FieldKind::Item:
            return editItem(s);
        case FieldKind::AxisType:
            return editAxisType(s);
        case FieldKind::AxisValue:
            return editAxisValue(s);
        case FieldKind::Grid:
            break;
    }
    return editGrid(s);
}
