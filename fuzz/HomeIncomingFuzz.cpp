// Feeds outside frames to every incoming home message class, the way the connection service
// builds them: the first byte is the type, the rest the body. A frame either builds its message
// or fails with NetworkMessageParseException; anything else escaping is a fault. Type bytes
// without a class are read as the owned-decorations list, which has a class but no type.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/FuzzQuietLog.h"
#include "protocol/home/HomeMessageTable.h"
#include "protocol/home/IncomingShopMessages.h"

using Home::IncomingMessageType;
using Home::Services::HomeMessageTable;
using Home::Services::NetworkMessageParseException;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzlog::Quiet();
  if (size == 0) return 0;
  auto frame = std::make_shared<ByteArray>(data, data + size);
  try {
    if (const auto create = HomeMessageTable::FindIncoming(static_cast<IncomingMessageType>(data[0]))) {
      const std::unique_ptr<Home::Messages::Incoming::IncomingHomeMessage> message = create(frame);
      (void)message->ToString();
    } else {
      Home::Messages::Incoming::DecorationOwnedMessage message(frame);
    }
  } catch (const NetworkMessageParseException& e) {
    (void)e.what();
  }
  return 0;
}
