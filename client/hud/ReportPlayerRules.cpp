/*
 * Stateless helpers that judge the typed reason and build the dialog's texts, reaching the text
 * table only through the caller's callback.
 */
#include "client/hud/ReportPlayerRules.h"

#include "client/game/NoteRules.h"
#include "foundation/text/SharedUtils.h"

namespace ReportPlayerRules {

namespace {

size_t CodePoints(std::string_view text) {
  size_t n = 0;
  // UTF-8 continuation bytes look like 10xxxxxx and are skipped, so "né!" counts as 3 although it
  // takes 4 bytes.
  for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

}  // namespace

TextCheck CheckReasonText(std::string_view text) {
  if (SharedUtils::ContainsLessThanAndGreaterThanTags(text)) return TextCheck::InvalidCharacter;
  if (CodePoints(NoteRules::Trimmed(text)) <= 2) return TextCheck::TooShort;
  return TextCheck::Ok;
}

std::string DisplayedName(const std::string& acctName, const std::string& ingameName) {
  return NoteRules::Trimmed(ingameName).empty() ? acctName : ingameName;
}

std::vector<ReasonOption> OfferedReasons(const std::function<bool(const std::string& key, std::string& text)>& tryGet) {
  std::vector<ReasonOption> offered;
  for (int32_t n = 0; n < static_cast<int32_t>(ReportReason::Count); ++n) {
    std::string text;
    // Missing texts leave gaps, so an entry's index may differ from its reason's value; read the
    // reason from the entry.
    if (tryGet(std::string(kReasonKeyStem) + std::to_string(n), text)) offered.push_back({static_cast<ReportReason>(n), text});
  }
  return offered;
}

}  // namespace ReportPlayerRules
