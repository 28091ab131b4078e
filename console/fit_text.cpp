#include "console/fit_text.h"

#include "console/sjis_text.h"
#include "platform/text_screen.h"

std::string FitText(std::string_view text, int width) {
    if (width <= 0) return {};
    const size_t width_bytes = static_cast<size_t>(width);
    std::string fitted(text.substr(0, width_bytes));
    fitted.resize(width_bytes, ' ');
    // A lead byte that starts the last column lost its trail byte to the cut.
    const size_t last = width_bytes - 1;
    if (sjisCharStart(fitted, last) == last && sjis_is_lead(static_cast<uint8_t>(fitted[last]))) {
        fitted[last] = ' ';
    }
    return fitted;
}
