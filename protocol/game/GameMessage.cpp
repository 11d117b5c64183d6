#include "protocol/game/GameMessage.h"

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

GameMessage::GameMessage(MessageType type) : MessageId(type) { Timestamp = platform::CurrentClock().UtcNow(); }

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

MessageHeader GameMessage::PeekHeader(const ByteArray* bytes, ILogger* logger, int32_t offset) {
  if (!bytes) {
    if (logger) logger->LogError("Message bytes was null!");
    return {};
  }
  return PeekHeader(std::span<const uint8_t>(*bytes), logger, offset);
}

MessageHeader GameMessage::PeekHeader(std::span<const uint8_t> bytes, ILogger* logger, int32_t offset) {
  if (offset < 0 || static_cast<int64_t>(bytes.size()) - offset < HeaderByteCount) {
    if (logger) logger->LogWarning("Message Header length malformed!");
    return {};
  }
  ReadBuffer r(bytes, offset);
  const auto type = static_cast<MessageType>(r.ReadUShort());
  const int32_t length = r.ReadInt();
  if (length < 1 || length > MaxHeaderLength) {
    if (logger) logger->LogWarning("Message Header length out of range");
    return {};
  }
  const int64_t ticks = r.ReadLong();
  if (ticks < 0 || ticks > platform::MaxDateTimeTicks) {
    if (logger) logger->LogWarning("Message Header ticks was out of range!");
    return {};
  }
  return MessageHeader{type, platform::DateTime{ticks}, length};
}

bool GameMessage::ReadFrom(const MessageHeader& header, SharedBytes bytes, ILogger* logger, int32_t offset) {
  Bytes = std::move(bytes);
  const std::string name = MessageTypeToString(header.type);
  const int64_t available = Bytes ? static_cast<int64_t>(Bytes->size()) - offset : 0;
  if (offset < 0 || available < header.length) {
    if (logger) logger->LogWarning("Header length wrong! " + name);
    return false;
  }
  Timestamp = header.sent;
  byteOffset = offset + HeaderByteCount;
  try {
    if (!ReadFromInternal()) {
      if (logger) logger->LogWarning("Read of GameMessage " + name + " was failed... failed internal read");
      return false;
    }
    if (ReadByte() != 0) {
      if (logger) {
        logger->LogWarning("Read of GameMessage " + name + " failed... last byte wasn't 0.  HeaderLength = " +
                           std::to_string(header.length));
        // The connection request holds the account's session identifier: never copy it to a log.
        if (MessageId == MessageType::CONNECT)
          logger->LogWarning("(" + std::to_string(Bytes->size()) + " bytes, not shown: the message carries a session identifier)");
        else
          logger->LogWarning(DecimalDump(*Bytes, Bytes->size()));
      }
      return false;
    }
    return true;
  } catch (const std::exception&) {
    // DecodeError, and the standard errors of a record's checks (an index past its bound).
    if (logger) logger->LogWarning("Error during Internal Read of GameMessage " + name);
    return false;
  }
}

ReadBuffer GameMessage::CreateReadBuffer() const {
  static const ByteArray kEmpty;
  return ReadBuffer(Bytes ? *Bytes : kEmpty, byteOffset);
}

template <typename F>
auto GameMessage::ReadWith(F&& f) {
  ReadBuffer r = CreateReadBuffer();
  auto v = f(r);
  byteOffset = r.byteOffset();
  return v;
}

uint8_t GameMessage::ReadByte() { return ReadWith([](ReadBuffer& r) { return r.ReadByte(); }); }
int8_t GameMessage::ReadSByte() { return ReadWith([](ReadBuffer& r) { return r.ReadSbyte(); }); }
bool GameMessage::ReadBool() { return ReadWith([](ReadBuffer& r) { return r.ReadBool(); }); }
int16_t GameMessage::ReadShort() { return ReadWith([](ReadBuffer& r) { return r.ReadShort(); }); }
uint16_t GameMessage::ReadUShort() { return ReadWith([](ReadBuffer& r) { return r.ReadUShort(); }); }
int32_t GameMessage::ReadInt() { return ReadWith([](ReadBuffer& r) { return r.ReadInt(); }); }
uint32_t GameMessage::ReadUint() { return ReadWith([](ReadBuffer& r) { return r.ReadUint(); }); }
float GameMessage::ReadFloat() { return ReadWith([](ReadBuffer& r) { return r.ReadFloat(); }); }
ByteArray GameMessage::ReadBytes(int32_t count) { return ReadWith([count](ReadBuffer& r) { return r.ReadBytes(count); }); }
std::string GameMessage::ReadString() {
  // A string read that fails after its count still consumes the count, as the codec does.
  ReadBuffer r = CreateReadBuffer();
  struct Sync {
    GameMessage& m;
    ReadBuffer& r;
    ~Sync() { m.byteOffset = r.byteOffset(); }
  } sync{*this, r};
  return r.ReadString();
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

void MessageString::ReadFrom(GameMessage& message) {
  const ByteArray empty;
  ReadString(message.Bytes ? std::span<const uint8_t>(*message.Bytes) : std::span<const uint8_t>(empty), message.byteOffset);
}
