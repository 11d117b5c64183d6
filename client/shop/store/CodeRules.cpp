/*
 * Stateless rules for redeem codes and creator codes: which dialog a redeem result gets, how
 * creator pages are requested and read, how a typed code is matched, and how times are written and
 * parsed. For creators, CreatorRequestTemplate feeds CreatorPageAddress, FromJson reads each
 * answer, ShouldFetchNextPage decides whether to go on, and FindCreator searches the collected
 * list. Bad input yields an empty result or a default instead of an exception.
 */
#include "client/shop/store/CodeRules.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "client/shell/audio/Sounds.h"
#include "foundation/text/Replace.h"
#include "foundation/text/TimeUtils.h"
#include "platform/net/HttpClient.h"

namespace CodeRules {

namespace {

using Home::Shared::Enums::RedeemResult;
using IconType = DialogDetails::IconType;

std::string Lower(std::string_view text) {
  std::string out(text);
  // tolower is undefined for negative values, so each char goes through unsigned char first. The
  // conversion is per byte and does not fold multi-byte letters.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string StringOf(const nlohmann::json& record, const char* key) {
  const auto it = record.find(key);
  return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A missing key, a string or a fraction such as 5.0 gives 0. Integers are clamped to the int32
// range from 0 up: -5 becomes 0 and 3000000000 becomes 2147483647.
int32_t IntOf(const nlohmann::json& record, const char* key) {
  const auto it = record.find(key);
  if (it == record.end() || !it->is_number_integer()) return 0;
  return static_cast<int32_t>(std::clamp<int64_t>(it->get<int64_t>(), 0, INT32_MAX));
}

// Reads `count` digits at `at` into `value`.
bool Digits(std::string_view text, size_t at, size_t count, int& value) {
  // Checks its own bounds, so callers may probe a text of any length.
  if (at + count > text.size()) return false;
  const char* begin = text.data() + at;
  for (size_t i = 0; i < count; ++i)
    if (!std::isdigit(static_cast<unsigned char>(begin[i]))) return false;
  // from_chars alone would accept a minus sign or stop early at a letter; the loop above has
  // already ruled out both.
  return std::from_chars(begin, begin + count, value).ec == std::errc{};
}

}  // namespace

RedeemRow ForRedeemResult(RedeemResult result) {
  switch (result) {
    case RedeemResult::Failed:
      return {"GUI_REDEEM_CODE_INCORRECT", IconType::ERROR, Sounds::ERROR};
    case RedeemResult::AlreadyUsed:
      return {"GUI_REDEEM_CODE_ALREADY_USED", IconType::ERROR, Sounds::ERROR};
    case RedeemResult::Success:
      return {"GUI_REDEEM_CODE_SUCCESS", IconType::DEFAULT, Sounds::PURCHASE_SUCCESS};
    case RedeemResult::UnknownPackage:
      return {"GUI_REDEEM_CODE_ERROR_4", IconType::ERROR, Sounds::ERROR};
    case RedeemResult::AlreadyOwned:
      return {"GUI_REDEEM_CODE_ERROR_5", IconType::ERROR, Sounds::ERROR};
    case RedeemResult::CodeExpired:
      return {"GUI_REDEEM_CODE_ERROR_6", IconType::ERROR, Sounds::ERROR};
  }
  // The switch has no default, so a value outside the listed ones ends here with the general
  // error.
  return {"GUI_ERROR", IconType::ERROR, Sounds::ERROR, false};
}

// Length is counted in UTF-16 units. A limit of 0 or less never matches, and testing it first
// keeps a negative limit from turning into a huge size_t.
bool IsFullRedeemCode(const std::u16string& text, int32_t characterLimit) {
  return characterLimit > 0 && text.size() == static_cast<size_t>(characterLimit);
}

std::string Trimmed(std::string_view text) {
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::optional<CreatorsData> CreatorsData::FromJson(std::string_view text, std::string* error) {
  // With exceptions switched off, malformed text gives a discarded value, which is not an object
  // and so fails the next test.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (!root.is_object()) {
    if (error) *error = "the answer is not a JSON object";
    return std::nullopt;
  }
  CreatorsData data;
  // Absent numbers become 0 and do not reject the answer; a totalCount of 0 makes
  // ShouldFetchNextPage stop.
  data.currentPage = IntOf(root, "currentPage");
  data.currentPageSize = IntOf(root, "currentPageSize");
  data.totalCount = IntOf(root, "totalCount");
  const auto list = root.find("creators");
  if (list == root.end() || !list->is_array()) {
    if (error) *error = "the answer has no list of creators";
    return std::nullopt;
  }
  for (const nlohmann::json& entry : *list) {
    // One malformed entry costs only itself; the rest of the page is kept.
    if (!entry.is_object()) continue;
    CreatorData creator{StringOf(entry, "id"), StringOf(entry, "logoImage"), StringOf(entry, "name"), StringOf(entry, "nexusUrl"),
                        StringOf(entry, "profileImage")};
    // Without an id there is nothing to send, without a code nothing to match.
    if (creator.id.empty() || creator.nexusUrl.empty()) continue;
    data.creators.push_back(std::move(creator));
  }
  return data;
}

std::string CreatorRequestTemplate(std::string_view serviceAddress) {
  std::string address(serviceAddress);
  while (!address.empty() && address.back() == '/') address.pop_back();
  // groupId has to stay the last parameter with nothing after it, because CreatorPageAddress
  // appends its value to the end.
  return address + "/v1/attributions/creators?page=%pagenum%&pageSize=" + std::to_string(kCreatorPageSize) + "&groupId=";
}

std::string CreatorPageAddress(std::string_view requestTemplate, int32_t pageNum, std::string_view groupId) {
  // The group id comes from the shop's data: escaped, it stays one query value.
  return ReplaceFirst(requestTemplate, "%pagenum%", std::to_string(pageNum)) + platform::net::EscapeUrlComponent(groupId);
}

bool ShouldFetchNextPage(const CreatorsData& all, size_t added, int32_t pageNum) {
  // The cast relies on a total that is not negative, which IntOf ensures for data read by
  // FromJson.
  if (all.creators.size() >= static_cast<size_t>(all.totalCount)) return false;
  // A page that brought no one would be asked for again and again.
  if (added == 0) return false;
  // Past the last page nothing more can come, whatever the total says.
  const int64_t lastPage = (static_cast<int64_t>(all.totalCount) + kCreatorPageSize - 1) / kCreatorPageSize;
  // Pages count from 1 and the division rounds up: a total of one full page plus one creator gives
  // lastPage 2, so page 1 continues and page 2 stops.
  return pageNum < lastPage;
}

// Compares whole codes without regard to case, and the first match wins. The pointer leads into
// data, so it is valid only while that list lives unchanged. Blanks around the typed text are not
// removed here.
const CreatorData* FindCreator(const CreatorsData& data, std::string_view typed) {
  const std::string wanted = Lower(typed);
  for (const CreatorData& creator : data.creators)
    if (Lower(creator.nexusUrl) == wanted) return &creator;
  return nullptr;
}

// Writes whole seconds in the form 2024-03-05T07:08:09Z, which ParseUtc reads back; any smaller
// fraction is lost.
std::string FormatUtc(platform::DateTime time) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(),
                time.Second());
  return text;
}

std::optional<platform::DateTime> ParseUtc(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // The shortest accepted text has 20 characters, 19 for date and time plus Z. The length test
  // precedes the direct indexing, so text[4] to text[19] exist.
  if (!Digits(text, 0, 4, year) || text.size() < 20 || text[4] != '-' || !Digits(text, 5, 2, month) || text[7] != '-' ||
      !Digits(text, 8, 2, day) || text[10] != 'T' || !Digits(text, 11, 2, hour) || text[13] != ':' || !Digits(text, 14, 2, minute) ||
      text[16] != ':' || !Digits(text, 17, 2, second))
    return std::nullopt;
  // Day 31 passes here for every month; the comparison after FromDate catches the shorter ones. A
  // leap second written as 60 is refused.
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59 || year < 1) return std::nullopt;
  size_t at = 19;
  if (text[at] == '.') {
    ++at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  }
  int64_t offsetSeconds = 0;
  // Whatever follows the seconds and the skipped fraction must be the zone; if nothing is left,
  // the text is rejected.
  const std::string_view zone = text.substr(at);
  if (zone != "Z") {
    int oh = 0, om = 0;
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || !Digits(zone, 1, 2, oh) || zone[3] != ':' || !Digits(zone, 4, 2, om) ||
        oh > 23 || om > 59)
      return std::nullopt;
    // +02:00 gives 7200 and -05:30 gives -19800.
    offsetSeconds = (zone[0] == '+' ? 1 : -1) * (oh * 3600 + om * 60);
  }
  const platform::DateTime local = platform::DateTime::FromDate(year, month, day, hour, minute, second);
  // A day past the month's end (31 April) comes back as another date: not a date at all.
  if (local.Day() != day || local.Month() != month) return std::nullopt;
  // The offset is subtracted to reach UTC: 12:00 at +02:00 becomes 10:00.
  return platform::DateTime::FromTicks(local.Ticks - offsetSeconds * platform::TicksPerSecond);
}

// CheckSevenDaysPassed alone decides the exact boundary; this only negates its answer.
bool IsAttributionCurrent(platform::DateTime saved, platform::DateTime now) { return !TimeUtils::CheckSevenDaysPassed(saved, now); }

}  // namespace CodeRules
