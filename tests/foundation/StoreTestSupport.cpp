/*
 * Answers lookups from the fake's string table and records each key asked for, found or not.
 */
#include "tests/foundation/StoreTestSupport.h"

#include "foundation/text/StringUtils.h"

namespace storetest {

std::string FakeLocalization::GetLocalizedString(std::string_view key) {
  lookups.emplace_back(key);
  auto it = strings.find(key);
  if (it == strings.end()) return "en:" + std::string(key);
  // An empty entry stays empty, while a missing key gives "en:" and the key.
  if (it->second.empty()) return {};
  return Home::Utils::StringUtils::ReplaceRoleTagWithRoleText(it->second);
}

}  // namespace storetest
