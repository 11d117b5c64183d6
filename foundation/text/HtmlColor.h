#pragma once
// The HTML colour texts of rich text and content: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA"
// (hex digits in either case) and the colour names red, cyan, blue, darkblue, lightblue,
// purple, yellow, lime, fuchsia, white, silver, grey, gray, black, orange, brown, maroon,
// green, olive, navy, teal, aqua and magenta (in any letter case), with the usual web values.

#include <string_view>

#include "platform/core/Math.h"

// True with the colour set when the text is one of the forms above; false with the colour
// left as it was otherwise.
bool TryParseHtmlColor(std::string_view text, platform::Color& color);
