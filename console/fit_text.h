#pragma once

#include <string>
#include <string_view>

// The first width bytes of text, padded with spaces to exactly width bytes.
// A two-byte character whose second byte would fall outside the width is
// replaced by a space, so no half character is ever shown.
std::string FitText(std::string_view text, int width);
