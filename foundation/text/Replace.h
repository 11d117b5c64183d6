#pragma once
// The one place texts have their placeholders and tags replaced. Both read the text left to
// right in one pass: what a replacement inserts is never searched again, so a value that holds
// the pattern itself (a player's name holding "{0}", say) stays as it is. An empty pattern
// matches nothing and leaves the text unchanged.

#include <string>
#include <string_view>

// Every occurrence of `from` replaced by `to`.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// The first occurrence of `from` replaced by `to`, the rest left as they are.
std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to);
