#pragma once
// The base that every home and game message shares: when the message was made or read, and
// which side and direction it belongs to. Each side keeps its raw bytes in its own base (a
// game message reads them in place as framed bytes; a home frame is kept whole).

#include <cstdint>
#include <memory>

#include "foundation/codec/FramedBytes.h"
#include "platform/core/Clock.h"

enum class MessageCategoryType : int32_t { HomeIncoming = 0, HomeOutgoing = 1, GameIncoming = 2, GameOutgoing = 3 };

// Base of every home and game message.
class MessageBase {
 public:
  virtual ~MessageBase() = default;

  platform::DateTime Timestamp;
  MessageCategoryType MessageCategory = MessageCategoryType::HomeIncoming;
};
