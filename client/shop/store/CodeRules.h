#pragma once
// The rules of the shop's two code boxes as plain functions: the dialog each redeem result
// becomes, and for creator codes the service's records, the page addresses, when paging stops,
// the match of a typed code, and the attribution time (stored as UTC ISO 8601) with its week.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/ui/DialogDetails.h"
#include "platform/core/Clock.h"
#include "protocol/home/HomeMessageEnums.h"

namespace CodeRules {

// One row of the redeem table; `known` is false for a value outside it ("GUI_ERROR").
struct RedeemRow {
  std::string_view key;
  DialogDetails::IconType icon = DialogDetails::IconType::ERROR;
  std::string_view sound;
  bool known = true;
};
RedeemRow ForRedeemResult(Home::Shared::Enums::RedeemResult result);

// Whether the typed text fills the code box: its length in code units equals the limit.
bool IsFullRedeemCode(const std::u16string& text, int32_t characterLimit);
std::string Trimmed(std::string_view text);

// ---- creator codes

struct CreatorData {
  std::string id;  // the service's id: what goes to the home server
  std::string logoImage;
  std::string name;
  std::string nexusUrl;  // the code as players type it
  std::string profileImage;
};

struct CreatorsData {
  int32_t currentPage = 0;
  int32_t currentPageSize = 0;
  int32_t totalCount = 0;
  std::vector<CreatorData> creators;
  // The service's answer; none (with the reason in `error`) for text that does not read.
  static std::optional<CreatorsData> FromJson(std::string_view text, std::string* error = nullptr);
};

inline constexpr int32_t kCreatorPageSize = 100;
// The request address with "%pagenum%" in place of the page; the group id goes after it.
std::string CreatorRequestTemplate(std::string_view serviceAddress);
std::string CreatorPageAddress(std::string_view requestTemplate, int32_t pageNum, std::string_view groupId);

// Whether to ask for the page after one that brought `added` creators: only while the list is
// short of the total, the page added someone, and the next page can still hold anyone.
bool ShouldFetchNextPage(const CreatorsData& all, size_t added, int32_t pageNum);

// The first creator whose code equals the typed text, both in lower case; the text is not
// trimmed, so a trailing blank finds no one.
const CreatorData* FindCreator(const CreatorsData& data, std::string_view typed);

// "2026-01-05T14:03:09Z": whole seconds, UTC.
std::string FormatUtc(platform::DateTime time);
// That form (a fraction of seconds and an offset of "+hh:mm" are read too); none otherwise.
std::optional<platform::DateTime> ParseUtc(std::string_view text);
// Whether a creator entered at `saved` is still shown at `now`: fewer than 7 days lie between.
bool IsAttributionCurrent(platform::DateTime saved, platform::DateTime now);

}  // namespace CodeRules
