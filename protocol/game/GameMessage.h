#pragma once
// The frame of every game message: ushort type, int total length (body + 15), long send time
// in ticks, the body, one zero byte. At most MaxHeaderLength (4000) bytes in all.
//
// A concrete message fixes its type in its constructor and overrides GetMessageBodyByteCount,
// WriteBody and ReadFromInternal. The count must always equal what WriteBody writes.
// ReadFromInternal reads through the message's own Read* helpers (FramedBytes) or a record's
// ReadBuffer (CreateReadBuffer); a read past the end throws DecodeError, which ReadFrom
// catches and logs with the field it happened in.

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/codec/ByteCodec.h"
#include "foundation/codec/DecodePool.h"
#include "foundation/codec/FramedBytes.h"
#include "foundation/logging/Logging.h"
#include "platform/core/Clock.h"
#include "protocol/common/MessageBase.h"
#include "protocol/game/MessageType.h"
#include "rules/FieldListing.h"

// One field of a message as the developer tools show it: its name, its kind on the wire and
// its value (the items of a list).
using MessageFieldLine = FieldLine;

struct MessageHeader {
  MessageType type = MessageType::NONE;
  platform::DateTime sent;
  int32_t length = 0;
};

class GameMessage : public MessageBase, public FramedBytes {
 public:
  static constexpr int32_t MaxHeaderLength = 4000;
  static constexpr int32_t HeaderByteCount = 14;
  static constexpr int32_t FooterByteCount = 1;

  // Takes the time stamp a MessageTime on this thread hands out, or else reads the clock.
  explicit GameMessage(MessageType type);

  // While one lives, messages made on this thread take `now` as their time stamp instead of
  // reading the clock each: a connection reads the clock once per poll and hands that to every
  // message it reads in the poll. They nest; the innermost wins.
  class MessageTime {
   public:
    explicit MessageTime(platform::DateTime now);
    ~MessageTime();
    MessageTime(const MessageTime&) = delete;
    MessageTime& operator=(const MessageTime&) = delete;

   private:
    platform::DateTime now_;
    const platform::DateTime* outer_;
  };

  MessageType MessageId;

  // Messages come from recycled blocks: a connection makes and drops hundreds a second.
  static void* operator new(size_t size) { return decode_pool::Allocate(size); }
  static void operator delete(void* p, size_t size) noexcept { decode_pool::Release(p, size); }

  // Encodes the message, keeps the bytes in Bytes and returns them. Writes whatever the length;
  // senders must check IsWithinLengthLimit (a receiver refuses anything over 4000 bytes).
  virtual const ByteArray& Write();
  virtual int32_t GetMessageBodyByteCount() const { return 0; }
  virtual void WriteBody(WriteBuffer& /*writer*/) const {}
  virtual bool ReadFromInternal() { return true; }
  // The body's fields by name, in wire order; empty for a message without a body.
  virtual std::vector<MessageFieldLine> ListFields() const { return {}; }
  // Whether the client may send the message as it stands. A value the client picks itself (a
  // vote, a choice, an answer, a role it adds) must be one its kind names: false, with the
  // field and the number in `why`, for one that is not. A value the client only gives back
  // (a role the server put in the deck, a record the server sent, a seat) goes back as it came
  // and is not checked here: the server knows what it sent.
  virtual bool CheckOutgoingValues(std::string& why) const {
    (void)why;
    return true;
  }

  int32_t GetTotalByteCount() const { return GetMessageBodyByteCount() + HeaderByteCount + FooterByteCount; }
  bool IsWithinLengthLimit() const { return GetTotalByteCount() <= MaxHeaderLength; }
  static constexpr int32_t GetMessageHeaderByteCount() { return HeaderByteCount; }
  static constexpr int32_t GetMessageFooterByteCount() { return FooterByteCount; }
  static int32_t GetStringByteCount(std::string_view text) { return WriteBuffer::GetStringHeaderLength(text); }

  // Reads the message whose header was peeked at `offset`. Never throws; logs (when a logger
  // is given) and returns false on any failure. A read past the end logs the fixed line, then
  // what failed on a second line: "<TYPE> field <n>: <the DecodeError's text>" (counts and
  // offsets only, never the bytes). With `endsAtLength`, the message is read in place inside a
  // larger packet and its reads stop at the header's length, as if it had been cut out.
  bool ReadFrom(const MessageHeader& header, SharedBytes bytes, ILogger* logger, int32_t offset,
                bool endsAtLength = false);

  // The header at `offset`, or the empty header (NONE, length 0, time 0) with a log line. A
  // sound header is read inline, in three loads; anything else goes the checked way.
  static MessageHeader PeekHeader(std::span<const uint8_t> bytes, ILogger* logger, int32_t offset) {
    if constexpr (std::endian::native == std::endian::little) {
      if (offset >= 0 && static_cast<int64_t>(bytes.size()) - offset >= HeaderByteCount) [[likely]] {
        const uint8_t* at = bytes.data() + offset;
        uint16_t type = 0;
        uint32_t length = 0;
        int64_t ticks = 0;
        std::memcpy(&type, at, sizeof type);
        std::memcpy(&length, at + 2, sizeof length);
        std::memcpy(&ticks, at + 6, sizeof ticks);
        if (length >= 1 && length <= static_cast<uint32_t>(MaxHeaderLength) && ticks >= 0 &&
            ticks <= platform::MaxDateTimeTicks) [[likely]]
          return MessageHeader{static_cast<MessageType>(type), platform::DateTime{ticks}, static_cast<int32_t>(length)};
      }
    }
    return PeekHeaderChecked(bytes, logger, offset);
  }
  static MessageHeader PeekHeader(const ByteArray* bytes, ILogger* logger, int32_t offset) {
    if (bytes == nullptr) [[unlikely]]
      return NoBytesHeader(logger);
    return PeekHeader(std::span<const uint8_t>(*bytes), logger, offset);
  }

 protected:
  // PeekHeader's checks one by one, each refusal with its log line.
  static MessageHeader PeekHeaderChecked(std::span<const uint8_t> bytes, ILogger* logger, int32_t offset);
  static MessageHeader NoBytesHeader(ILogger* logger);

  // The logger given to ReadFrom, while ReadFromInternal runs (null otherwise), for a body
  // that hands its own records to a reader that logs.
  ILogger* ReadLogger() const { return readLogger_; }

 private:
  ILogger* readLogger_ = nullptr;
};

// A text field of chat-like messages: at most MaxLength UTF-16 code units are kept.
class MessageString {
 public:
  static constexpr int32_t DefaultMaxLength = 2048;

  MessageString() = default;
  explicit MessageString(std::string_view text, int32_t maxLength = DefaultMaxLength) : MaxLength(maxLength) { Set(text); }

  int32_t MaxLength = DefaultMaxLength;

  void Set(std::string_view text);
  const std::string& Get() const { return text_; }
  operator const std::string&() const { return text_; }  // NOLINT(google-explicit-constructor)

  // UTF-8 bytes of the kept text (the text is kept as UTF-8, so these are its bytes).
  const std::string& strBytes() const { return text_; }
  int32_t GetStringLength() const { return static_cast<int32_t>(text_.size()); }
  int32_t GetByteCount() const { return GetStringLength() + 2; }

  void WriteBody(WriteBuffer& writer) const;
  // Reads a codec string at `offset` (moved past all of it) and keeps it as by Set.
  // Throws DecodeError when the bytes run out.
  void ReadString(std::span<const uint8_t> bytes, int32_t& offset);
  // The same through a message's read position.
  void ReadFrom(GameMessage& message);

 private:
  std::string text_;
};
