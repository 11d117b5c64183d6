// Feeds arbitrary bytes to the word filter: the first part as the list's file, the rest as a
// chat message filtered with whatever list was read. Neither may crash; a refused file is
// simply an empty list.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/text/ProfanityFilter.h"
#include "foundation/text/SharedUtils.h"
#include "foundation/text/StringUtils.h"
#include "fuzz/FuzzQuietLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzlog::Quiet();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\x01');
  const std::string_view file = input.substr(0, split);
  std::string message(split == std::string_view::npos ? std::string_view() : input.substr(split + 1));

  const auto filter = XMLProfanityFilter::Load(file, nullptr);
  if (filter) {
    bool hasProfanity = false;
    (void)SharedUtils::FilterText(message, XMLProfanityFilter::ToFilteredWords(*filter), hasProfanity);
  }
  (void)Home::Utils::StringUtils::ReplaceRoleTagWithRoleText(message);
  (void)Home::Utils::StringUtils::ContainsLink(message);
  return 0;
}
