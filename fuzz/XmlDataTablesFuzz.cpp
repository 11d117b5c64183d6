// Feeds arbitrary bytes to the three XML table readers: they must refuse or read, never crash.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "foundation/json/XmlDataTables.h"
#include "fuzz/FuzzQuietLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Refusals go to the platform log; keep them off the fuzzer's output.
  fuzzlog::Quiet();
  std::span<const uint8_t> bytes(data, size);
  (void)XMLStringTable::Load(bytes);
  (void)XMLGameLanguage::Load(bytes);
  (void)XMLShop::Load(bytes);
  return 0;
}
