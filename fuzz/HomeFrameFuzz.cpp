// The home frame splitter and the JSON payload readers on outside bytes. The input is fed to the
// splitter in reads of varying size (with a small frame limit, so overflows happen), every frame
// is built into its message, and the whole input is also read as the body of every known type.
// Building may fail only with NetworkMessageParseException.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "protocol/home/HomeFrameSplitter.h"
#include "protocol/home/HomeMessageTable.h"

namespace {

void Build(const SharedBytes& frame) {
  const auto create = Home::Services::HomeMessageTable::FindIncoming(static_cast<Home::IncomingMessageType>((*frame)[0]));
  if (!create) return;
  try {
    auto message = create(frame);
    (void)message;
  } catch (const Home::Services::NetworkMessageParseException&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Home::Services::HomeFrameSplitter splitter(512);
  std::vector<SharedBytes> frames;
  size_t at = 0;
  size_t step = 1;
  while (at < size) {
    const size_t n = std::min(step, size - at);
    splitter.Feed({data + at, n}, frames);
    at += n;
    step = step % 97 + 13;
  }
  for (const auto& f : frames) Build(f);

  for (Home::IncomingMessageType type : Home::Services::HomeMessageTable::IncomingTypes()) {
    auto frame = std::make_shared<ByteArray>();
    frame->reserve(size + 1);
    frame->push_back(static_cast<uint8_t>(type));
    frame->insert(frame->end(), data, data + size);
    Build(frame);
  }
  return 0;
}
