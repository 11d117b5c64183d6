#pragma once
// The base that every home and game message shares: the raw bytes, when the message was made
// or read, and which side and direction it belongs to.

#include <cstdint>
#include <memory>

#include "foundation/codec/ByteCodec.h"
#include "platform/core/Clock.h"

enum class MessageCategoryType : int32_t { HomeIncoming = 0, HomeOutgoing = 1, GameIncoming = 2, GameOutgoing = 3 };

using SharedBytes = std::shared_ptr<const ByteArray>;

// Base of every home and game message.
class MessageBase {
 public:
  virtual ~MessageBase() = default;

  // On a written message, what Write produced; on a read one, the array it was read from.
  SharedBytes Bytes;
  platform::DateTime Timestamp;
  MessageCategoryType MessageCategory = MessageCategoryType::HomeIncoming;
};
