/*
 * Turns the raw text of a game log into rows ready to show, and builds the player filter's option
 * list from them. PlanRows splits and sorts out the lines, then ReadLine takes one line, finds its
 * kind from the first character and fills a ReadResult. Text is escaped before icons and bold are
 * added, and mention codes are replaced after that, so the order of these steps must stay. The
 * functions share no state; what one row needs from another, such as player names, is passed in.
 */
#include "client/tools/admin/AdminTrialLogRules.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "client/game/RichText.h"
#include "foundation/text/Replace.h"
#include "platform/core/PlatformLog.h"

namespace AdminTrialLog {

namespace {

constexpr char kEscape = '\x1B';
constexpr char kDayNightMarker = '\x04';

bool Blank(std::string_view text) {
  // An empty text counts as blank. The unsigned char parameter matters because std::isspace is
  // undefined for negative values, which bytes of non-ASCII text can be.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

bool ContainsIgnoringCase(std::string_view text, std::string_view word) {
  const auto it = std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
  return it != text.end();
}

// The whole text has to be the number: "3x" stops early and gives nothing, as do an empty text, a
// leading blank and a value too big for T, such as "70000" for int16_t.
template <typename T>
std::optional<T> Number(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// A malformed line still shows what it says: the text after its marker, control characters
// left out, escaped.
ReadResult Plain(ReadResult read, std::string_view why) {
  // Logged before the type is reset below, so the message still names the kind the line claimed to
  // be.
  platform::PlatformLog(platform::LogLevel::Warning, "Report log: a " + std::string(TrialInfoTypesName(read.type)) + " line " +
                                                         std::string(why) + "; it is shown as plain text.");
  std::string text;
  // substr(1) needs a non-empty rawMessage, which ReadLine has checked before it gets here. The
  // unsigned comparison keeps UTF-8 bytes of 0x80 and above.
  for (char c : std::string_view(read.rawMessage).substr(1))
    if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') text += c;
  // With kind NONE and no name, the player filter cannot take this row for someone's chat.
  read.type = TrialInfoTypes::NONE;
  read.playerName.clear();
  read.display = RichText::EscapeMarkup(text);
  read.malformed = true;
  return read;
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Two breaks in a row give an empty line, but a break at the very end adds none: "a\n" gives
  // just "a", and an empty text gives no lines.
  while (start < text.size()) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    // "\r\n" is stepped over as one break: in "a\r\nb" the break is at 1 and the next line starts
    // at 3.
    start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
  }
  return lines;
}

std::vector<PlannedLine> PlanRows(std::string_view report) {
  std::vector<PlannedLine> rows;
  bool mentions = false;
  for (std::string& line : SplitLines(report)) {
    // Just the first heading is dropped. The flag stays set from then on, so later headings fall
    // through and become rows of their own.
    if (!mentions && !line.empty() && line.front() == kDayNightMarker) {
      mentions = true;
      continue;
    }
    if (line.size() < 2 || Blank(line) || line.find("Words words words") != std::string::npos) continue;
    rows.push_back({std::move(line), mentions});
  }
  return rows;
}

TrialInfoTypes KindOfMarker(char marker) {
  switch (marker) {
    case '\x01': return TrialInfoTypes::ALIVE_CHAT;
    case '\x02': return TrialInfoTypes::DEAD_CHAT;
    case '\x03': return TrialInfoTypes::WHISPER;
    case '\x04': return TrialInfoTypes::DAY_NIGHT_NUMBER;
    case '\x05': return TrialInfoTypes::LAST_WILL;
    case '\x06': return TrialInfoTypes::DEATH_NOTE;
    case '\x07': return TrialInfoTypes::FORGED_LAST_WILL;
    case '\x08': return TrialInfoTypes::NAMES_AND_POSITIONS;
    case '\x09': return TrialInfoTypes::ROLE;
    case '\x11': return TrialInfoTypes::PLAYER_TYPES;
    case '\x12': return TrialInfoTypes::GAME_MODE;
    // This marker is a printable digit, unlike the control characters above, so ReadLine cannot
    // strip it by replacing the character throughout the line.
    case '0': return TrialInfoTypes::ELDER_TELL;
    default: return TrialInfoTypes::NONE;
  }
}

bool IsChatLike(TrialInfoTypes type) {
  return type == TrialInfoTypes::ALIVE_CHAT || type == TrialInfoTypes::DEAD_CHAT || type == TrialInfoTypes::WHISPER ||
         type == TrialInfoTypes::ELDER_TELL;
}

std::optional<std::string> SpeakerName(std::string_view line) {
  if (line.size() < 2) return std::nullopt;
  const size_t close = line.find(')', 1);
  if (close == std::string_view::npos) return std::nullopt;
  if (line[1] == '(') return std::string();
  // Starting at 1, a length of close ends exactly on the ")": for a marker followed by "Ann (3):
  // hi", close is 7 and the name is "Ann (3)".
  std::string name(line.substr(1, close));
  const size_t elder = name.find("(Zire Elder ");
  if (elder != std::string::npos) name.replace(elder, 12, "(");
  return name;
}

std::string GetInlineIcon(TrialInfoTypes type, std::string_view color) {
  // The elder star sits in a different sprite sheet. For the other kinds the type's name is also
  // the sprite's name, so the two have to match.
  if (type == TrialInfoTypes::ELDER_TELL)
    return "<color=" + std::string(color) + "><sprite=\"LobbyIcons\" name=\"Elder_Star\"></color>";
  return "<color=" + std::string(color) + "><sprite=\"TrialReportIcons\" name=\"" + std::string(TrialInfoTypesName(type)) +
         "\"></color>";
}

std::string SetDayNightIcons(std::string_view message) {
  if (message.empty()) return std::string();
  std::string icon;
  if (ContainsIgnoringCase(message, "Day")) {
    icon = "<color=white><sprite=\"TrialReportIcons\" name=\"DAY\"></color>";
  } else if (ContainsIgnoringCase(message, "Night")) {
    icon = "<color=white><sprite=\"TrialReportIcons\" name=\"NIGHT\"></color>";
  }
  // The marker stays in front here; ReadLine removes it once the icon and bold are in place.
  return std::string(1, message.front()) + icon + "<b>" + std::string(message.substr(1)) + "</b>";
}

ReadResult ReadLine(std::string_view line, const std::function<std::string(const std::string&)>& l10n) {
  ReadResult read;
  read.rawMessage.reserve(line.size());
  // Escape characters go first, so one standing before the marker does not hide the line's kind.
  for (char c : line)
    if (c != kEscape) read.rawMessage += c;
  if (read.rawMessage.empty() || Blank(read.rawMessage)) return read;
  const std::string& raw = read.rawMessage;
  const char marker = raw.front();
  const std::string markerText(1, marker);
  read.type = KindOfMarker(marker);
  switch (read.type) {
    case TrialInfoTypes::ALIVE_CHAT:
    case TrialInfoTypes::DEAD_CHAT:
    case TrialInfoTypes::WHISPER: {
      std::optional<std::string> speaker = SpeakerName(raw);
      // raw refers to a string inside read, so it must not be used once read has been moved;
      // returning at once ensures that.
      if (!speaker) return Plain(std::move(read), "has no speaker");
      read.playerName = std::move(*speaker);
      // Escaping comes before the icon goes in, otherwise the icon's own tags would be escaped as
      // well.
      read.display = ReplaceAll(RichText::EscapeMarkup(raw), markerText, GetInlineIcon(read.type, "white"));
      return read;
    }
    case TrialInfoTypes::LAST_WILL:
    case TrialInfoTypes::DEATH_NOTE:
    case TrialInfoTypes::FORGED_LAST_WILL:
    case TrialInfoTypes::ROLE:
      read.display = ReplaceAll(RichText::EscapeMarkup(raw), markerText, GetInlineIcon(read.type, "white"));
      return read;
    case TrialInfoTypes::DAY_NIGHT_NUMBER:
      read.display = ReplaceAll(SetDayNightIcons(RichText::EscapeMarkup(raw)), markerText, "");
      return read;
    case TrialInfoTypes::NAMES_AND_POSITIONS: {
      const size_t blank = raw.find(' ');
      // The digits lie between the marker and the first blank: for "3 Ann" after the marker, blank
      // is 2, one character is parsed, and the name is what follows the blank. A blank right after
      // the marker leaves nothing to parse and the line is malformed.
      const std::optional<int16_t> position =
          blank == std::string::npos ? std::nullopt : Number<int16_t>(std::string_view(raw).substr(1, blank - 1));
      if (!position) return Plain(std::move(read), "has no position number");
      read.speakerId = *position;
      read.playerName = raw.substr(blank + 1);
      read.display = ReplaceAll(RichText::EscapeMarkup(raw), markerText, GetInlineIcon(read.type, "white"));
      return read;
    }
    case TrialInfoTypes::PLAYER_TYPES:
    case TrialInfoTypes::GAME_MODE: {
      const size_t blank = raw.find(' ');
      const std::string numberText = blank == std::string::npos ? std::string() : raw.substr(blank + 1);
      // Everything after the first blank must be the number, so a second word there makes the line
      // malformed. "Type 2" after the marker looks up GUI_PLAYER_TYPE_2 or GUI_GAME_TYPE_2 and
      // shows that text in place of the 2.
      const std::optional<int32_t> number = Number<int32_t>(numberText);
      if (!number) return Plain(std::move(read), "does not end with a number");
      const bool playerType = read.type == TrialInfoTypes::PLAYER_TYPES;
      (playerType ? read.playerType : read.gameMode) = *number;
      const std::string key = (playerType ? "GUI_PLAYER_TYPE_" : "GUI_GAME_TYPE_") + std::to_string(*number);
      // The marker is a control character with nothing to show: it goes.
      read.display = ReplaceAll(RichText::EscapeMarkup(raw.substr(1)), numberText, RichText::EscapeMarkup(l10n(key)));
      return read;
    }
    case TrialInfoTypes::ELDER_TELL: {
      std::optional<std::string> speaker = SpeakerName(raw);
      if (!speaker) return Plain(std::move(read), "has no speaker");
      read.playerName = std::move(*speaker);
      // The marker is cut off by position, because replacing each '0' would also hit digits in the
      // message, such as the one in "10".
      read.display = GetInlineIcon(read.type, "white") + RichText::EscapeMarkup(raw.substr(1));
      return read;
    }
    case TrialInfoTypes::NONE: break;
  }
  // The first character is kept here, since it is ordinary text and not a marker. The explicit
  // length is needed because "\0" read as a C string would be empty.
  read.display = RichText::EscapeMarkup(ReplaceAll(raw, std::string_view("\0", 1), ""));
  return read;
}

std::string ReplaceMentions(std::string text, const std::vector<std::pair<std::string, std::string>>& mentions) {
  if (text.find("[[") == std::string::npos) return text;
  for (const auto& [code, shown] : mentions) text = ReplaceAll(std::move(text), code, shown);
  return text;
}

std::string ResolvePlayerMentions(std::string text, const std::vector<std::string>& playerNames) {
  if (text.find("[[@") == std::string::npos) return text;
  // The closing brackets are part of the code, so name 1 does not match inside "[[@12]]". Numbers
  // beyond the list stay as they are.
  for (size_t n = 0; n < playerNames.size(); ++n)
    text = ReplaceAll(std::move(text), "[[@" + std::to_string(n + 1) + "]]", "<b>" + RichText::EscapeMarkup(playerNames[n]) + "</b>");
  return text;
}

std::vector<std::string> FilterPlayers(const std::vector<std::pair<TrialInfoTypes, std::string>>& rows) {
  std::vector<std::string> players;
  // Order and repeated names are kept, as a name's place in this list is what the chosen option
  // points to.
  for (const auto& [type, name] : rows)
    if (type == TrialInfoTypes::NAMES_AND_POSITIONS && !(name.size() > 0 && name.front() == '(')) players.push_back(name);
  return players;
}

std::vector<std::string> FilterOptionTexts(const std::string& unfiltered, const std::vector<std::string>& players) {
  std::vector<std::string> options{" " + unfiltered};
  for (size_t i = 0; i < players.size(); ++i) {
    const size_t n = i + 1;
    options.push_back((n < 10 ? " " : "") + std::to_string(n) + ". " + players[i]);
  }
  return options;
}

}  // namespace AdminTrialLog
