// Feeds arbitrary bytes to the observation factory: a frame is refused (no observation or
// success false), runs out (DecodeError, which the game message reader catches), or reads; a
// frame that reads must write back to exactly its announced size, and that frame must read
// and write again to the same bytes. The clock stands still, so timers write the same
// seconds each time.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "foundation/codec/ByteCodec.h"
#include "foundation/logging/Logging.h"
#include "platform/core/Clock.h"
#include "platform/core/PlatformLog.h"
#include "rules/observations/ObservationFactory.h"

namespace {

void ReadAt(const std::shared_ptr<const ByteArray>& bytes, int32_t offset, ILogger* logger) {
  bool success = false;
  std::unique_ptr<IObservation> observation;
  try {
    observation = ObservationFactory::ReadObservation(bytes, logger, success, offset);
  } catch (const DecodeError&) {
    return;
  }
  if (!success) return;
  const ByteArray frame = observation->Write();
  if (static_cast<int32_t>(frame.size()) != observation->GetTotalByteCount()) std::abort();
  bool again = false;
  std::unique_ptr<IObservation> reread;
  try {
    reread = ObservationFactory::ReadObservation(std::make_shared<const ByteArray>(frame), nullptr, again, 0);
  } catch (const DecodeError&) {
    std::abort();
  }
  if (!again || reread->Write() != frame) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Refusals are logged through the platform log; keep them off the fuzzer's output.
  static platform::ManualClock clock;
  static Fwk::Logging::StandardLogger logger = [] {
    platform::SetCurrentClock(&clock);
    platform::SetPlatformLogSink([](platform::LogLevel, std::string_view) {});
    return Fwk::Logging::StandardLogger("");
  }();
  const auto bytes = std::make_shared<const ByteArray>(data, data + size);
  ReadAt(bytes, 0, &logger);
  if (size > 1) ReadAt(bytes, 1, nullptr);
  return 0;
}
