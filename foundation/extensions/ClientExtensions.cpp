/*
 * Implements the stateless helpers behind ExtensionMethods, plus one piece of state kept between
 * calls: the map of parsed colours. The time helpers all start from the same signed tick
 * difference between an end time and the process clock, so they agree on when a time has passed.
 * Number parsing checks the grammar by hand first and converts only text that passed. The faction
 * colours go through the caching ParseColor, while the overload with a default leaves the map
 * alone. Scene helpers walk the transform tree, downwards to set layers and upwards to build an
 * object's path.
 */
#include "foundation/extensions/ClientExtensions.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "foundation/text/HtmlColor.h"
#include "foundation/text/TextCompare.h"
#include "platform/core/AnimationCurve.h"
#include "platform/core/Clock.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Transform.h"

namespace {

constexpr int64_t kTicksPerMinute = 60 * platform::TicksPerSecond;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;

// End time minus now, in ticks.
int64_t RemainingTicks(int32_t endTime) {
  // The seconds are widened to 64 bits before the multiplication, since the product in ticks would
  // not fit in an int32_t.
  const int64_t endTicks = platform::UnixEpochTicks + static_cast<int64_t>(endTime) * platform::TicksPerSecond;
  return endTicks - platform::CurrentClock().UtcNow().Ticks;
}

std::string TwoDigits(int64_t value) {
  // Room for the longest 64-bit value with its sign, 20 characters, and the terminator. Two is
  // only the minimum width: 5 gives "05" and 123 stays "123".
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
  return buffer;
}

// The range from '\t' to '\r' also takes in line feed, vertical tab and form feed.
bool IsNumberWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The float of a text already checked to be [digits][.digits][e[sign]digits]. Beyond the float
// range the value becomes an infinity, below it a zero, as the runtime's parser gives.
float ConvertChecked(std::string_view number, bool negative) {
  float value = 0.0f;
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
  // from_chars leaves the value untouched when out of range and does not say which way it went, so
  // the text is read again as a double. For example, 1e-50 is too small for a float but fits a
  // double, and narrowing that gives 0.
  if (ec == std::errc::result_out_of_range) {
    double wide = 0.0;
    auto [wideEnd, wideEc] =
        std::from_chars(number.data(), number.data() + number.size(), wide, std::chars_format::general);
    if (wideEc == std::errc()) {
      value = static_cast<float>(wide);
    } else {
      // Out of range even as a double: the sign of the exponent tells which way.
      const size_t e = number.find_first_of("eE");
      // Reached by texts such as 1e400, which has no minus after the e and becomes infinity, or
      // 1e-400, which becomes 0.
      const bool tiny = e != std::string_view::npos && e + 1 < number.size() && number[e + 1] == '-';
      value = tiny ? 0.0f : std::numeric_limits<float>::infinity();
    }
  } else if (ec != std::errc() || end != number.data() + number.size()) {
    return std::numeric_limits<float>::quiet_NaN();  // not reached for checked text
  }
  // The sign is applied last because the caller has already removed it from the text; "-0"
  // therefore gives negative zero.
  return negative ? -value : value;
}

// Letters, marks, numbers and apostrophes continue a word; everything else separates words.
bool ContinuesWord(UChar32 cp) {
  // Counting the straight apostrophe and U+2019 as part of a word keeps "don't" from becoming
  // "Don'T".
  if (cp == '\'' || cp == 0x2019) return true;
  return (U_GET_GC_MASK(cp) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) != 0;
}

// The map is built on the first call and lives until the program ends, so references to it stay
// valid.
std::unordered_map<std::string, platform::Color>& ColorCacheStore() {
  static std::unordered_map<std::string, platform::Color> cache;
  return cache;
}

constexpr platform::Color kParseFailureColor = platform::Color::White();

void Visit(platform::GameObject& node, int layer, const std::unordered_set<int>* skipLayers) {
  // The test reads the layer the node has before this call changes it. A null skipLayers skips
  // nothing.
  if (!(skipLayers && skipLayers->contains(node.layer()))) node.SetLayer(layer);
  platform::Transform* t = node.transform();
  if (!t) return;
  for (int i = 0; i < t->childCount(); ++i)
    if (platform::Transform* child = t->GetChild(i))
      if (child->gameObject()) Visit(*child->gameObject(), layer, skipLayers);
}

}  // namespace

// ---- Times and numbers

std::string ExtensionMethods::ConvertEndTimeIntoRemaingTime(int32_t endTime) {
  const int64_t span = RemainingTicks(endTime);
  // Exactly at the end time the span is 0, which is not yet past and gives "0 second" rather than
  // "0".
  if (span < 0) return "0";
  int64_t n = 0;
  const char* unit = nullptr;
  // Units are tried from the largest down and the rest is dropped: 90 minutes left gives "1 hour",
  // 47 hours gives "1 day".
  if (span >= platform::TicksPerDay) {
    n = span / platform::TicksPerDay;
    unit = " day";
  } else if (span >= kTicksPerHour) {
    n = span / kTicksPerHour;
    unit = " hour";
  } else if (span >= kTicksPerMinute) {
    n = span / kTicksPerMinute;
    unit = " minute";
  } else {
    n = span / platform::TicksPerSecond;
    unit = " second";
  }
  std::string text = std::to_string(n) + unit;
  // Both 0 and 1 keep the singular.
  if (n >= 2) text += "s";
  return text;
}

std::string ExtensionMethods::ConvertEndTimeIntoRemaingTimeShort(int32_t endTime) {
  const int64_t span = RemainingTicks(endTime);
  if (span < 0) return "0";
  const int64_t hours = span / kTicksPerHour;
  // Minutes within the hour: with 3725 seconds left there are 62 whole minutes, so this is 2 and
  // the text is "01:02". With 125 seconds left the hours are 0 and the text is "02:05".
  const int64_t minutes = (span / kTicksPerMinute) % 60;
  if (hours >= 1) return TwoDigits(hours) + ":" + TwoDigits(minutes);
  return TwoDigits(minutes) + ":" + TwoDigits((span / platform::TicksPerSecond) % 60);
}

bool ExtensionMethods::IsTimeInThePast(int32_t endTime) { return RemainingTicks(endTime) < 0; }

// Integer division truncates towards zero, so anything from -99 to 99 becomes 0.
int32_t ExtensionMethods::ReplaceLastTwoDigitsWithZero(int32_t value) { return value / 100 * 100; }

// The unsigned cast makes the low bit well defined for negative values too: -3 is odd, -4 even.
bool ExtensionMethods::IsEven(int32_t value) { return (static_cast<uint32_t>(value) & 1u) == 0; }

float ExtensionMethods::ParseFloat(std::string_view text, float defaultValue) {
  while (!text.empty() && IsNumberWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsNumberWhiteSpace(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // The words are tested after the sign is removed, so "-Infinity" works, and before the digit
  // scan, which would reject them for having no digits.
  if (TextCompare::EqualsIgnoreCase(text, "infinity")) return negative ? -std::numeric_limits<float>::infinity()
                                                      : std::numeric_limits<float>::infinity();
  if (TextCompare::EqualsIgnoreCase(text, "nan")) return std::numeric_limits<float>::quiet_NaN();

  // [digits][.digits] with at least one digit, then an optional exponent with digits.
  size_t i = 0;
  size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." and an
  // empty text give the default.
  if (digits == 0) return defaultValue;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t exponentDigits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++exponentDigits;
    if (exponentDigits == 0) return defaultValue;
  }
  // Anything left over rejects the whole text: "1,000" stops at the comma and gives the default,
  // not 1.
  if (i != text.size()) return defaultValue;

  // from_chars wants no explicit "+" in the exponent and a digit before a leading ".".
  std::string number;
  number.reserve(text.size() + 1);
  if (text.front() == '.') number.push_back('0');
  for (size_t k = 0; k < text.size(); ++k) {
    // The leading sign is already gone, so a plus here can only belong to the exponent. For
    // example, "+.5e+2" is rebuilt as "0.5e2" and gives 50.
    if (text[k] == '+') continue;
    number.push_back(text[k]);
  }
  if (number.back() == '.') number.pop_back();
  return ConvertChecked(number, negative);
}

// ---- Rich text, colour and XML

std::string ExtensionMethods::StripHtmlTags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Working byte by byte is fine for UTF-8, since '<' and '>' never occur inside a multi-byte
  // character. An unclosed '<' drops the rest of the text: "a < b" gives "a ".
  bool inside = false;
  for (char c : text) {
    if (c == '<') {
      inside = true;
    } else if (c == '>') {
      inside = false;
    } else if (!inside) {
      out.push_back(c);
    }
  }
  return out;
}

std::string ExtensionMethods::ReplaceFirstOccurrence(std::string_view text, std::string_view oldValue,
                                                     std::string_view newValue) {
  const size_t at = text.find(oldValue);
  if (at == std::string_view::npos) return std::string(text);
  std::string out;
  // The subtraction cannot wrap, because oldValue was found inside text and so is no longer than
  // it.
  out.reserve(text.size() - oldValue.size() + newValue.size());
  out.append(text.substr(0, at));
  out.append(newValue);
  out.append(text.substr(at + oldValue.size()));
  return out;
}

std::string ExtensionMethods::ToColorizedNameString(std::string_view name, std::string_view color) {
  std::string out = "<color=";
  out.append(color);
  out.append(">");
  out.append(name);
  out.append("</color>");
  return out;
}

std::string ExtensionMethods::ToWhiteNameString(std::string_view name) { return ToColorizedNameString(name, "white"); }

std::string ExtensionMethods::ToTitleCase(std::string_view text) {
  icu::UnicodeString lower = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  lower.toLower(icu::Locale::getRoot());
  icu::UnicodeString titled;
  bool wordStart = true;
  // Steps by whole code points, so a surrogate pair is not split.
  for (int32_t i = 0; i < lower.length(); i = lower.moveIndex32(i, 1)) {
    const UChar32 cp = lower.char32At(i);
    titled.append(wordStart && u_isalpha(cp) ? u_totitle(cp) : cp);
    // Set from every character, not just letters: in "3rd" the digit already starts the word, so
    // the r stays lower case.
    wordStart = !ContinuesWord(cp);
  }
  std::string out;
  titled.toUTF8String(out);
  return out;
}

platform::Color ExtensionMethods::ParseColor(const std::string& colorString) {
  auto& cache = ColorCacheStore();
  // The key is the exact text, so "#FFFFFF" and "#ffffff" get separate entries.
  if (auto hit = cache.find(colorString); hit != cache.end()) return hit->second;
  platform::Color color = kParseFailureColor;
  if (TryParseHtmlColor(colorString, color)) {
    cache.emplace(colorString, color);
    return color;
  }
  platform::PlatformLog(platform::LogLevel::Warning, "Failed to Parse color " + colorString);
  return kParseFailureColor;
}

platform::Color ExtensionMethods::ParseColor(std::string_view colorString, platform::Color defaultColor) {
  platform::Color color = defaultColor;
  // On failure the untouched parameter is returned, so nothing the parser may have written to
  // color gets out.
  return TryParseHtmlColor(colorString, color) ? color : defaultColor;
}

// This is the live map, not a snapshot: later ParseColor calls add to what the caller sees.
const std::unordered_map<std::string, platform::Color>& ExtensionMethods::colorCache() { return ColorCacheStore(); }

void ExtensionMethods::FromFactionNumber(platform::Color& color, int32_t faction) {
  switch (faction) {
    case 1: color = ParseColor(std::string("#06E00C")); break;  // ZERA
    case 2: color = ParseColor(std::string("#B545FF")); break;  // COVEN
    default: color = ParseColor(std::string("#FFFFFF")); break;
  }
}

bool ExtensionMethods::HasAttribute(const pugi::xml_node& node, std::string_view attributeName) {
  // An empty node handle has another type and ends here, as do XML declarations, which can carry
  // attributes too.
  if (node.type() != pugi::node_element) return false;
  for (const pugi::xml_attribute& a : node.attributes())
    if (attributeName == a.name()) return true;
  return false;
}

// ---- Layout and scene objects

void ExtensionMethods::SetAnchor(platform::RectTransform& source, AnchorPresets allign, float offsetX, float offsetY) {
  source.SetAnchorPreset(allign, offsetX, offsetY);
}

void ExtensionMethods::SetPivot(platform::RectTransform& source, PivotPresets preset) { source.SetPivotPreset(preset); }

void ExtensionMethods::SetLayerRecursive(platform::GameObject& node, int layer,
                                         const std::unordered_set<int>* skipLayers) {
  Visit(node, layer, skipLayers);
}

std::string ExtensionMethods::GetObjectHeirarchy(const platform::GameObject& node) {
  // Collected from the node up to the root, then read backwards so that the root's name comes
  // first. An inactive root gives "Root*.Parent.Node".
  std::vector<const platform::GameObject*> chain;
  for (const platform::Transform* t = node.transform(); t; t = t->parent())
    if (t->gameObject()) chain.push_back(t->gameObject());
  // An object without a transform still reports its own name.
  if (chain.empty()) chain.push_back(&node);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!out.empty()) out += ".";
    out += (*it)->name();
    if (!(*it)->activeSelf()) out += "*";
  }
  return out;
}

void ExtensionMethods::DumpObjectHeirarchy(const platform::GameObject& node) {
  platform::PlatformLog(platform::LogLevel::Info, GetObjectHeirarchy(node));
}

// ---- Positions

void ExtensionMethods::Lerp(platform::Vector3& result, const platform::Vector3& a, const platform::Vector3& b,
                            float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // The right side is complete before it is assigned, so result may be the same object as a or b.
  result = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

void ExtensionMethods::SmoothDamp(platform::Vector3& result, const platform::Vector3& current,
                                  const platform::Vector3& target, platform::Vector3& velocity, float smoothTime,
                                  float maxSpeed, float deltaTime) {
  // The velocity carries the motion from one call to the next, so a caller must pass the same
  // variable for the whole movement.
  result = platform::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}
