/*
 * Text helpers for chat input that hold no state and work only on their arguments.
 * ParseSlashWhisper lowercases a copy to recognize the command, splits the original text in two,
 * and reads the target as a typed number or from a mention's link id. That id arrives as an
 * argument, in the bare form FirstLinkId returns. Both length helpers count UTF-16 units, although
 * the strings are UTF-8.
 */
#include "client/chat/ChatInputRules.h"

#include <cctype>
#include <charconv>
#include <vector>

#include "platform/text/Utf.h"

namespace ChatInputRules {

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast matters because tolower is undefined for negative char values, which UTF-8 bytes can
  // be.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The result is a view into the caller's text, so it must not outlive it.
std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

namespace detail {

// Splits at spaces into at most two parts, empty parts dropped; the second part is the rest.
std::vector<std::string_view> SplitTwo(std::string_view text) {
  std::vector<std::string_view> parts;
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (text.empty()) return parts;
  const size_t space = text.find(' ');
  parts.push_back(text.substr(0, space));
  if (space == std::string_view::npos) return parts;
  std::string_view rest = text.substr(space + 1);
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  if (!rest.empty()) parts.push_back(rest);
  return parts;
}

// Requiring ptr to reach the end rejects "3x" and "3 "; a number too large for int32_t fails
// through ec.
bool WholeNumber(std::string_view text, int32_t& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc{} && ptr == end;
}

}  // namespace detail

bool ParseSlashWhisper(std::string_view text, char32_t typed, std::string_view firstLinkId, int32_t& playerPos) {
  playerPos = -1;
  // Only a typed space can complete the command.
  if (typed != U' ') return false;
  const std::string lower = Lower(text);
  const bool shortIntro = lower.starts_with("/w ") && lower.size() > 3;
  const bool longIntro = lower.starts_with("/whisper ") && lower.size() > 9;
  if (!shortIntro && !longIntro) return false;
  const auto parts = detail::SplitTwo(text);
  if (parts.size() != 2) return false;
  int32_t number = 0;
  if (detail::WholeNumber(parts[1], number)) {
    // Typed numbers count from one, seats from zero.
    playerPos = number - 1;
    return true;
  }
  if (parts[1].starts_with("<style=Mention") && parts[1].find("link=") != std::string_view::npos) {
    int32_t seat = 0;
    // A link id is already a zero-based seat, so "4" stays 4.
    if (detail::WholeNumber(firstLinkId, seat) && seat >= 0 && seat <= 15) {
      playerPos = seat;
      return true;
    }
  }
  return false;
}

std::string FirstLinkId(std::string_view richText) {
  const size_t at = richText.find("<link=");
  if (at == std::string_view::npos) return {};
  std::string_view rest = richText.substr(at + 6);
  const size_t close = rest.find('>');
  if (close == std::string_view::npos) return {};
  rest = rest.substr(0, close);
  // The size check keeps a lone quote from matching itself as a pair.
  if (rest.size() >= 2 && (rest.front() == '"' || rest.front() == '\'') && rest.back() == rest.front())
    rest = rest.substr(1, rest.size() - 2);
  return std::string(rest);
}

size_t VisibleLength(std::string_view richText) {
  std::string visible;
  for (size_t i = 0; i < richText.size(); ++i) {
    if (richText[i] == '<') {
      const size_t close = richText.find('>', i);
      // A '<' with no later '>' counts as visible: "<b>hi</b>" gives 2, "a<b" gives 3.
      if (close != std::string_view::npos) {
        i = close;
        continue;
      }
    }
    visible.push_back(richText[i]);
  }
  return platform::text::Utf16Length(visible);
}

std::string CutToLength(std::string_view text, size_t limit) {
  const std::u16string wide = platform::text::Utf8ToUtf16(text);
  if (wide.size() <= limit) return std::string(text);
  size_t end = limit;
  // Keep a surrogate pair whole: cut before its first half.
  if (end > 0 && wide[end - 1] >= 0xD800 && wide[end - 1] <= 0xDBFF) --end;
  return platform::text::Utf16ToUtf8(std::u16string_view(wide).substr(0, end));
}

}  // namespace ChatInputRules
