#pragma once
// The rules of what a player types into a chat box, as plain functions of the text: the "/w"
// intro that opens a whisper, the first link of a rendered text, the length a reader sees and
// the cut to a limit. Nothing here needs a window, an engine frame or the game; the input
// checker (FWK_ChatInputValidator), the chat box and the paste apply them.

#include <cstdint>
#include <string>
#include <string_view>

namespace ChatInputRules {

// "/w 4" or "/whisper 4" (with a typed space when `typed` is a space) gives the seat 3; "/w "
// followed by a player mention gives the seat its link carries. `firstLinkId` is the id of the
// first link of the field's rendered text. Seats come back 0-based; -1 and false otherwise.
bool ParseSlashWhisper(std::string_view text, char32_t typed, std::string_view firstLinkId, int32_t& playerPos);

// The id of the first link tag of a rich text ("<link=\"3\">" or "<link=3>"), empty when none.
std::string FirstLinkId(std::string_view richText);

// The text a reader sees: tags removed. Counted in UTF-16 units, as the field counts.
size_t VisibleLength(std::string_view richText);

// The first `limit` UTF-16 units of a text, never splitting a character.
std::string CutToLength(std::string_view text, size_t limit);

// ASCII lower case, and the text without leading and trailing blanks.
std::string Lower(std::string_view text);
std::string_view Trim(std::string_view text);

}  // namespace ChatInputRules
