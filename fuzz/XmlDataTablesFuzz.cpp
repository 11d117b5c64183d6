// Feeds arbitrary bytes to the three XML table readers: they must refuse or read, never crash.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "foundation/XmlDataTables.h"

namespace {

class QuietLogger : public ILogger {
 public:
  std::string TimeStampedLoggingPrefix() const override { return {}; }
  ILogger& Init(std::string_view) override { return *this; }
  ILogger& ChangePrefix(std::string_view) override { return *this; }
  void Log(std::string_view) override {}
  void LogVerbose(std::string_view) override {}
  void LogWarning(std::string_view) override {}
  void LogError(std::string_view) override {}
  void LogException(const std::exception&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietLogger logger;
  std::span<const uint8_t> bytes(data, size);
  (void)XMLStringTable::Load(bytes, &logger);
  (void)XMLGameLanguage::Load(bytes, &logger);
  (void)XMLShop::Load(bytes, &logger);
  return 0;
}
