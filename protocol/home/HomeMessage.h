#pragma once
// The home frame and the class tree of home messages.
//
// A frame, both ways: one type byte, the UTF-8 text of a JSON object (or nothing), one 0x00.
// The body never holds a zero byte (the JSON writer escapes U+0000), because the receiver cuts
// the stream at every zero. Received frames reach the message classes without the closing zero.
//
// Outgoing: a message sets its type (and, for sign-in secrets, IsEncrypted) in its constructor
// and writes its body in SerializeData; payload messages write the compact JSON of Data.
// Encrypted messages travel in an envelope {"key","iv","payload"}: a fresh AES-256 key and IV
// per frame, the key wrapped with the home server's RSA key, the body AES-CBC encrypted.
//
// Incoming: a message is built from its frame; payload messages read Data from the body
// through the JSON facade (directly, or through a pod and Unpod). A body "null" leaves Data
// empty. Any failure to read throws NetworkMessageParseException, whose text shows the frame
// except for frames that carry credentials, which show only their type and length.

#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/codec/ByteCodec.h"
#include "foundation/json/JsonSerialization.h"
#include "protocol/common/MessageBase.h"
#include "protocol/home/HomeEnums.h"
#include "platform/core/PlatformLog.h"
#include "rules/FieldListing.h"

namespace Home::Services {

// A received home frame could not be read into its message.
class NetworkMessageParseException : public std::runtime_error {
 public:
  NetworkMessageParseException() : std::runtime_error("NetworkMessageParseException") {}
  explicit NetworkMessageParseException(const std::string& message) : std::runtime_error(message) {}
  NetworkMessageParseException(const std::string& message, const std::exception& inner)
      : std::runtime_error(message), InnerMessage(platform::EscapeForLog(inner.what(), 200)) {}

  // The cause's text (empty when constructed without one), escaped and cut: a JSON reader's
  // message quotes the bytes it read.
  std::string InnerMessage;
};

}  // namespace Home::Services

namespace Home::Messages {

// Upper-case hexadecimal pairs without separators ("7F00").
std::string HexPairs(std::span<const uint8_t> bytes);
// The same pairs joined by `separator` ("7F 0x00" with " 0x").
std::string HexPairs(std::span<const uint8_t> bytes, std::string_view separator);

class HomeMessage : public MessageBase {
 public:
  // On a written message, the frame Write produced; on a received one, the frame it came in.
  SharedBytes Bytes;

  // The body's fields by name, as its record declares them for JSON; empty without a body.
  virtual std::vector<FieldLine> ListFields() const { return {}; }
};

}  // namespace Home::Messages

namespace Home::Messages::Outgoing {

// Base of the outgoing payload records.
struct OutgoingMessagePayload {
  ZIRE_JSON_FIELDS()
};

class OutgoingHomeMessage : public HomeMessage {
 public:
  struct EncryptionEnvelope {
    std::string key;
    std::string iv;
    std::string payload;
    ZIRE_JSON_FIELDS(key, iv, payload)
  };

  explicit OutgoingHomeMessage(OutgoingMessageType type);

  const OutgoingMessageType MessageId;
  bool IsEncrypted() const { return isEncrypted_ || CarriesSecret(); }

  // Builds the frame, keeps it in Bytes and returns it. An encrypted message gets a new key and
  // IV on every call. Throws when the envelope cannot be built (see Crypto) or a body holds a
  // zero byte; nothing is kept then.
  const ByteArray& Serialize();
  // The hexadecimal text of a fresh Serialize().
  std::string ToString();
  // Writes the body; the base writes nothing.
  virtual void SerializeData(WriteBuffer& writer) const;

 protected:
  void SetEncrypted(bool encrypted) { isEncrypted_ = encrypted; }
  // Whether the body, as it stands when it is sent, holds a secret and so travels encrypted
  // whatever the constructor said.
  virtual bool CarriesSecret() const { return false; }

 private:
  bool isEncrypted_ = false;
};

template <class TPayload>
class OutgoingPayloadMessage : public OutgoingHomeMessage {
 public:
  explicit OutgoingPayloadMessage(OutgoingMessageType type) : OutgoingHomeMessage(type) {}

  TPayload Data{};

  std::vector<FieldLine> ListFields() const override { return ListRecordFields(Data); }

  void SerializeData(WriteBuffer& writer) const override {
    const std::string json = JsonSerialization::Serialize(Data);
    writer.WriteBytes(std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()));
  }
};

}  // namespace Home::Messages::Outgoing

namespace Home::Messages::Incoming {

class IncomingHomeMessage : public HomeMessage {
 public:
  // `frame`: the type byte and the body, without the closing zero.
  explicit IncomingHomeMessage(SharedBytes frame);

  // The frame's first byte (0 for an empty frame).
  int32_t MessageId = 0;

  IncomingMessageType Type() const { return static_cast<IncomingMessageType>(MessageId); }
  // The frame as upper-case hexadecimal pairs without separators.
  std::string ToString() const;
  // The body (the frame after its type byte) as UTF-8 text; invalid sequences become U+FFFD.
  std::string BodyText() const;

  // "Message {0}: Unable to parse message \"{1}\"({2})": {1} the body text and {2} the hex pairs,
  // each cut after 4096 bytes of frame; for frames that carry credentials both are only the
  // frame's length.
  std::string FormatParseFailure() const;
  [[noreturn]] void ThrowNetworkMessageFormatException(const std::exception& cause) const;
  // Writes the same text to the platform's error log and goes on.
  void LogNonCriticalNetworkMessageFormatException(const std::exception& cause) const;

  // The protocol's numeric boolean: true exactly for 2.
  static bool GetBoolValue(uint8_t value) { return value == 2; }
  static bool GetBoolValue(char value) { return static_cast<unsigned char>(value) == 2; }
  static bool GetBoolValue(std::string_view decimalText);
};

// Base of incoming messages whose body is not read (it stays in Bytes).
class IncomingEmptyMessage : public IncomingHomeMessage {
 public:
  using IncomingHomeMessage::IncomingHomeMessage;
};

// IncomingPayloadMessage<TData>: Data read straight from the body's JSON; an empty body reads
// as no record, like "null".
// IncomingPayloadMessage<TData, TPod>: Data read into the pod TPod and converted with Unpod; an
// empty body leaves no pod to convert and fails.
template <class TData, class TPod = void>
class IncomingPayloadMessage : public IncomingHomeMessage {
 public:
  explicit IncomingPayloadMessage(SharedBytes frame) : IncomingHomeMessage(std::move(frame)) {
    const std::string text = BodyText();
    if (text == "null") return;
    try {
      if constexpr (std::is_void_v<TPod>)
        Data = JsonSerialization::Deserialize<TData>(text);
      else
        Data = JsonSerialization::Deserialize<TData, TPod>(text);
    } catch (const std::exception& e) {
      ThrowNetworkMessageFormatException(e);
    }
  }

  std::optional<TData> Data;

  // A record read through a pod travels as the pod: the pod's fields are the body's.
  std::vector<FieldLine> ListFields() const override {
    if constexpr (std::is_void_v<TPod> || zire_json::Record<TData>) {
      return Data ? ListRecordFields(*Data) : std::vector<FieldLine>{};
    } else {
      try {
        const std::optional<TPod> pod = JsonSerialization::Deserialize<TPod>(BodyText());
        return pod ? ListRecordFields(*pod) : std::vector<FieldLine>{};
      } catch (const std::exception&) {
        return {};
      }
    }
  }
};

}  // namespace Home::Messages::Incoming
