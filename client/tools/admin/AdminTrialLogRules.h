#pragma once
// How the report viewer reads a reported game's log: one event per line, its kind told by the
// first character. Plain functions over strings so the reading is testable without a window;
// AdminTrialTextListItem and AdminTrialController put the results on screen.
//
// Everything after the marker was written by players or built from what they typed (chat,
// whispers, wills, notes, names), so it is escaped for rich text before the viewer adds its own
// icons, bold and colours: a log line can never open markup of its own. A line that does not
// have the shape its kind needs is shown as plain text with a log line; nothing here throws.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/tools/admin/TrialInfoTypes.h"

namespace AdminTrialLog {

// The log split at "\n", "\r" and "\r\n".
std::vector<std::string> SplitLines(std::string_view text);

struct PlannedLine {
  std::string text;
  bool canProcessPlayerMentions = false;
};
// The lines that become rows, in order: lines before the first day or night line keep their
// player mentions encoded, that line itself is dropped, every later one resolves them. Empty,
// blank and one-character lines and the filler "Words words words" give no row.
std::vector<PlannedLine> PlanRows(std::string_view report);

// The kind a marker character names; NONE for any other character.
TrialInfoTypes KindOfMarker(char marker);
bool IsChatLike(TrialInfoTypes type);

// The speaker of a chat line: from after the marker up to and including the first ")", with
// "(Zire Elder " shortened to "("; empty when the line goes straight on with "(". Nothing when
// the line has no ")" at all.
std::optional<std::string> SpeakerName(std::string_view line);

std::string GetInlineIcon(TrialInfoTypes type, std::string_view color);
// The marker, the day or night icon (none when the heading names neither), then the heading in bold.
std::string SetDayNightIcons(std::string_view message);

struct ReadResult {
  TrialInfoTypes type = TrialInfoTypes::NONE;
  std::string rawMessage;  // the line with escape characters removed
  std::string playerName;  // unescaped: the filter compares it with the names of the log
  int32_t speakerId = 0;
  int32_t playerType = 0;
  int32_t gameMode = 0;
  std::string display;  // escaped, framed, keyword and role mentions not yet replaced
  bool malformed = false;
};
// `l10n` gives the text of the player-kind and game-type keys.
ReadResult ReadLine(std::string_view line, const std::function<std::string(const std::string&)>& l10n);

// Every occurrence of each first by its second, in order.
std::string ReplaceMentions(std::string text, const std::vector<std::pair<std::string, std::string>>& mentions);
// "[[@n]]" by the n-th name (from 1) in bold, the name escaped.
std::string ResolvePlayerMentions(std::string text, const std::vector<std::string>& playerNames);

// ---- the player filter
// The names offered by the filter: every NAMES_AND_POSITIONS name not beginning with "(".
std::vector<std::string> FilterPlayers(const std::vector<std::pair<TrialInfoTypes, std::string>>& rows);
// Option 0 reads " " + the unfiltered text; then " 1. Ann" ... " 9. Ivy", "10. Jon", so the numbers line up.
std::vector<std::string> FilterOptionTexts(const std::string& unfiltered, const std::vector<std::string>& players);

}  // namespace AdminTrialLog
