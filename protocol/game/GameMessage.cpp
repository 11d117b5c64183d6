#include "protocol/game/GameMessage.h"

#include <bit>
#include <cstring>
#include <string>

#include "platform/text/Utf.h"

namespace {

std::string DecimalDump(std::span<const uint8_t> bytes, size_t limit) {
  std::string out;
  const size_t n = bytes.size() < limit ? bytes.size() : limit;
  out.reserve(n * 4);
  for (size_t i = 0; i < n; ++i) {
    if (i) out += ", ";
    out += std::to_string(bytes[i]);
  }
  return out;
}

}  // namespace

namespace {
template <typename U>
U LittleEndian(const uint8_t* bytes) {
  U value = 0;
  // One load on a little-endian machine: the compiler does not merge the byte loop below.
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&value, bytes, sizeof(U));
  } else {
    for (size_t i = 0; i < sizeof(U); ++i) value |= static_cast<U>(static_cast<U>(bytes[i]) << (8 * i));
  }
  return value;
}

// The time stamp a MessageTime on this thread hands to the messages made under it.
thread_local const platform::DateTime* handedTime = nullptr;
}  // namespace

GameMessage::MessageTime::MessageTime(platform::DateTime now) : now_(now), outer_(handedTime) { handedTime = &now_; }

GameMessage::MessageTime::~MessageTime() { handedTime = outer_; }

GameMessage::GameMessage(MessageType type) : MessageId(type) {
  Timestamp = handedTime ? *handedTime : platform::CurrentClock().UtcNow();
}

const ByteArray& GameMessage::Write() {
  const int32_t total = GetTotalByteCount();
  auto bytes = std::make_shared<ByteArray>();
  bytes->reserve(static_cast<size_t>(total));
  WriteBuffer w(*bytes);
  w.WriteUShort(static_cast<uint16_t>(MessageId));
  w.WriteInt(total);
  w.WriteLong(Timestamp.Ticks);
  WriteBody(w);
  w.WriteByte(0);
  Bytes = bytes;
  return *bytes;
}

MessageHeader GameMessage::NoBytesHeader(ILogger* logger) {
  if (logger) logger->LogError("Message bytes was null!");
  return {};
}

MessageHeader GameMessage::PeekHeaderChecked(std::span<const uint8_t> bytes, ILogger* logger, int32_t offset) {
  if (offset < 0 || static_cast<int64_t>(bytes.size()) - offset < HeaderByteCount) {
    if (logger) logger->LogWarning("Message Header length malformed!");
    return {};
  }
  // The check above covers all three fields: read them straight from the bytes.
  const uint8_t* at = bytes.data() + offset;
  const auto type = static_cast<MessageType>(LittleEndian<uint16_t>(at));
  const auto length = static_cast<int32_t>(LittleEndian<uint32_t>(at + 2));
  if (length < 1 || length > MaxHeaderLength) {
    if (logger) logger->LogWarning("Message Header length out of range");
    return {};
  }
  const auto ticks = static_cast<int64_t>(LittleEndian<uint64_t>(at + 6));
  if (ticks < 0 || ticks > platform::MaxDateTimeTicks) {
    if (logger) logger->LogWarning("Message Header ticks was out of range!");
    return {};
  }
  return MessageHeader{type, platform::DateTime{ticks}, length};
}

bool GameMessage::ReadFrom(const MessageHeader& header, SharedBytes bytes, ILogger* logger, int32_t offset,
                           bool endsAtLength) {
  Bytes = std::move(bytes);
  // The name is only needed for a log line; most reads never make it.
  const auto name = [&header] { return MessageTypeToString(header.type); };
  const int64_t available = Bytes ? static_cast<int64_t>(Bytes->size()) - offset : 0;
  if (offset < 0 || available < header.length) {
    if (logger) logger->LogWarning("Header length wrong! " + name());
    return false;
  }
  Timestamp = header.sent;
  if (endsAtLength)
    BeginReadWithin(offset, offset + header.length, offset + HeaderByteCount);
  else
    BeginRead(offset + HeaderByteCount);
  const ReadScope scope{*this};
  // The body may hand records to readers that log; the logger is lent for this read only.
  readLogger_ = logger;
  struct LendLogger {
    ILogger*& lent;
    ~LendLogger() { lent = nullptr; }
  } lend{readLogger_};
  const auto readFailed = [&](const DecodeError* error) {
    if (!logger) return;
    logger->LogWarning("Error during Internal Read of GameMessage " + name());
    if (error) logger->LogWarning(PlaceAtNextField(name(), *error).what());
  };
  try {
    if (!ReadFromInternal()) {
      if (logger) logger->LogWarning("Read of GameMessage " + name() + " was failed... failed internal read");
      return false;
    }
  } catch (const DecodeError& error) {
    readFailed(&error);
    return false;
  } catch (const std::exception&) {
    // The standard errors of a record's checks (an index past its bound): their text is not
    // ours to vouch for, so only the fixed line.
    readFailed(nullptr);
    return false;
  }
  uint8_t last = 0;
  try {
    last = ReadByte();
  } catch (const DecodeError& error) {
    if (logger) {
      logger->LogWarning("Error during Internal Read of GameMessage " + name());
      logger->LogWarning(error.At(name() + " footer").what());
    }
    return false;
  }
  if (last != 0) {
    if (logger) {
      logger->LogWarning("Read of GameMessage " + name() + " failed... last byte wasn't 0.  HeaderLength = " +
                         std::to_string(header.length));
      // Read in place inside a packet, the message's own bytes are those of its length.
      const std::span<const uint8_t> own = endsAtLength ? std::span<const uint8_t>(*Bytes).subspan(
                                                              static_cast<size_t>(offset), static_cast<size_t>(header.length))
                                                        : std::span<const uint8_t>(*Bytes);
      // The connection request holds the account's session identifier: never copy it to a log.
      if (MessageId == MessageType::CONNECT)
        logger->LogWarning(std::string("(") + std::to_string(own.size()) + " bytes, not shown: the message carries a session identifier)");
      else
        logger->LogWarning(DecimalDump(own, own.size()));
    }
    return false;
  }
  return true;
}

void MessageString::Set(std::string_view text) {
  text_ = platform::text::CutUtf16(text, MaxLength < 0 ? 0 : static_cast<size_t>(MaxLength));
}

void MessageString::WriteBody(WriteBuffer& writer) const { writer.Write(text_); }

void MessageString::ReadString(std::span<const uint8_t> bytes, int32_t& offset) {
  ReadBuffer r(bytes, offset);
  struct Sync {
    int32_t& offset;
    ReadBuffer& r;
    ~Sync() { offset = r.byteOffset(); }
  } sync{offset, r};
  Set(r.ReadString());
}

void MessageString::ReadFrom(GameMessage& message) { Set(message.ReadString()); }
