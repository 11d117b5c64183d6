#include "protocol/home/HomeMessage.h"

#include <charconv>
#include <cstring>

#include "foundation/codec/Crypto.h"
#include "platform/core/PlatformLog.h"
#include "platform/crypto/Crypto.h"
#include "platform/text/Utf.h"

namespace Home::Messages {

std::string HexPairs(std::span<const uint8_t> bytes) { return HexPairs(bytes, {}); }

std::string HexPairs(std::span<const uint8_t> bytes, std::string_view separator) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * (2 + separator.size()));
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i) out += separator;
    out.push_back(kDigits[bytes[i] >> 4]);
    out.push_back(kDigits[bytes[i] & 15]);
  }
  return out;
}

}  // namespace Home::Messages

namespace Home::Messages::Outgoing {

namespace {

std::span<const uint8_t> AsBytes(const std::string& s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

// The envelope's AES key and IV live only while one frame is built.
struct Wiped {
  platform::crypto::Bytes bytes;
  ~Wiped() { platform::crypto::SecureWipe(bytes); }
};

}  // namespace

OutgoingHomeMessage::OutgoingHomeMessage(OutgoingMessageType type) : MessageId(type) {
  Timestamp = platform::CurrentClock().UtcNow();
  MessageCategory = MessageCategoryType::HomeOutgoing;
}

void OutgoingHomeMessage::SerializeData(WriteBuffer& /*writer*/) const {}

const ByteArray& OutgoingHomeMessage::Serialize() {
  auto frame = std::make_shared<ByteArray>();
  WriteBuffer writer(*frame);
  writer.WriteByte(static_cast<uint8_t>(MessageId));
  if (!IsEncrypted()) {
    SerializeData(writer);
  } else {
    Wiped plain;
    WriteBuffer plainWriter(plain.bytes);
    SerializeData(plainWriter);
    const Wiped key{platform::crypto::RandomBytes(32)};
    const Wiped iv{platform::crypto::RandomBytes(16)};
    EncryptionEnvelope envelope;
    envelope.key = Utils::Crypto::PublicKeyEncrypt(std::span<const uint8_t>(key.bytes));
    envelope.iv = platform::crypto::Base64Encode(iv.bytes);
    envelope.payload = platform::crypto::Base64Encode(Utils::Crypto::AESEncrypt(plain.bytes, key.bytes, iv.bytes));
    writer.WriteBytes(AsBytes(JsonSerialization::Serialize(envelope)));
  }
  // A zero inside the body would cut the frame in two at the receiver.
  if (std::memchr(frame->data() + 1, 0, frame->size() - 1) != nullptr)
    throw std::logic_error("home message " + Home::ToString(MessageId) + " wrote a zero byte into its body");
  writer.WriteByte(0);
  Bytes = frame;
  return *frame;
}

std::string OutgoingHomeMessage::ToString() { return HexPairs(Serialize()); }

}  // namespace Home::Messages::Outgoing

namespace Home::Messages::Incoming {

namespace {
// Enough to tell a message by its start; what follows is a peer's to fill, and lands in logs and bug reports.
constexpr size_t kParseFailureShownBytes = 64;
}

IncomingHomeMessage::IncomingHomeMessage(SharedBytes frame) {
  Bytes = frame ? std::move(frame) : std::make_shared<const ByteArray>();
  Timestamp = platform::CurrentClock().UtcNow();
  MessageCategory = MessageCategoryType::HomeIncoming;
  MessageId = Bytes->empty() ? 0 : (*Bytes)[0];
}

std::string IncomingHomeMessage::ToString() const { return HexPairs(*Bytes); }

std::string IncomingHomeMessage::BodyText() const {
  if (Bytes->size() <= 1) return {};
  const std::string_view body(reinterpret_cast<const char*>(Bytes->data() + 1), Bytes->size() - 1);
  return platform::text::IsValidUtf8(body) ? std::string(body) : platform::text::SanitizeUtf8(body);
}

std::string IncomingHomeMessage::FormatParseFailure() const {
  const size_t size = Bytes->size();
  std::string shown;
  std::string hex;
  if (CarriesCredentials(Type())) {
    shown = std::to_string(size) + " bytes";
    hex = shown;
  } else {
    const std::span<const uint8_t> all(*Bytes);
    const auto cut = all.first(std::min(size, kParseFailureShownBytes));
    const std::string suffix = size > cut.size() ? "... (" + std::to_string(size) + " bytes)" : "";
    if (cut.size() > 1)
      shown = platform::EscapeForLog(std::string_view(reinterpret_cast<const char*>(cut.data() + 1), cut.size() - 1), cut.size());
    shown += suffix;
    hex = HexPairs(cut) + suffix;
  }
  return "Message " + std::to_string(MessageId) + ": Unable to parse message \"" + shown + "\"(" + hex + ")";
}

void IncomingHomeMessage::ThrowNetworkMessageFormatException(const std::exception& cause) const {
  throw Services::NetworkMessageParseException(FormatParseFailure(), cause);
}

void IncomingHomeMessage::LogNonCriticalNetworkMessageFormatException(const std::exception& /*cause*/) const {
  platform::PlatformLog(platform::LogLevel::Error, FormatParseFailure());
}

bool IncomingHomeMessage::GetBoolValue(std::string_view decimalText) {
  while (!decimalText.empty() && (decimalText.front() == ' ' || decimalText.front() == '\t')) decimalText.remove_prefix(1);
  while (!decimalText.empty() && (decimalText.back() == ' ' || decimalText.back() == '\t')) decimalText.remove_suffix(1);
  if (!decimalText.empty() && decimalText.front() == '+') decimalText.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(decimalText.data(), decimalText.data() + decimalText.size(), value);
  return ec == std::errc() && end == decimalText.data() + decimalText.size() && value == 2;
}

}  // namespace Home::Messages::Incoming
