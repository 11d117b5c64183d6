// Feeds outside bytes to the readers of two answers from the web: the creator service's page of
// creators (the shop's creator codes) and the body the browser posts to the streamer sign-in's
// loopback listener after its redirect. Either is anyone's to send; each reader must take it or
// refuse it, never crash.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "client/shell/TwitchService.h"
#include "client/shop/store/CodeRules.h"
#include "fuzz/FuzzQuietLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzlog::Quiet();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  (void)CodeRules::CreatorsData::FromJson(text, &error);
  (void)TwitchService::ParseSignInAnswer(text);
  return 0;
}
