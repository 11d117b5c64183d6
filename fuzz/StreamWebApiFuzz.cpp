// Feeds outside bytes to the streamer link's web-API answer reader, as a user lookup's
// response body: it gives display names or nothing, never a crash.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/net/StreamWebApiClient.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)platform::net::ParseUserDisplayNames(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
