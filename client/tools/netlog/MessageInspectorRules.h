#pragma once
// What the message log keeps of each message of either server, which messages it leaves out,
// and the readable description the inspector builds of one: its fields by name, type and value
// (nested objects indented, lists in brackets), and its bytes as text, hexadecimal and decimal.
//
// A home message lists the fields its record declares for JSON (HomeMessage::ListFields walks
// VisitJsonFields); a game message lists the fields its reader walks (GameMessage::ListFields),
// and an observation the fields its family lists beside its reader (IObservation::ListFields).
// Secrets a frame may carry (passwords, sign-in codes, reconnect ids, redeem codes) are never
// shown: their values read "(withheld)" and the frame's bytes are not shown at all; an
// encrypted frame shows no value at all.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/codec/ByteCodec.h"
#include "platform/core/Clock.h"
#include "protocol/common/MessageBase.h"
#include "protocol/game/GameMessage.h"
#include "rules/FieldListing.h"

namespace MessageInspect {

struct LoggedMessage {
  MessageCategoryType category = MessageCategoryType::HomeIncoming;
  int32_t id = 0;
  std::string name;  // the type's name; an observation's by its kind
  platform::DateTime timestamp;
  ByteArray bytes;
  std::vector<FieldLine> fields;
  bool isObservation = false;
  std::string observationType;
  std::vector<FieldLine> observationFields;
  bool carriesSecret = false;
  int32_t moderatorStatus = -1;  // an incoming ModeratorMessage's status, -1 otherwise
};

// Game messages left out of the log: too frequent to be worth it.
bool MessageExcludedFromLogging(const MessageBase& message);
// The message as the log keeps it; nothing (logged) for a category it does not know.
std::optional<LoggedMessage> Capture(const MessageBase& message);

// The raw bytes as text: UTF-8, trimmed of white space and then of U+0000 at both ends, U+0003 removed.
std::string RawText(const ByteArray& bytes);
// "7B 0x22 0x41": two upper-case digits per byte.
std::string HexText(const ByteArray& bytes);

struct Details {
  std::string formatted;
  std::string rawText;
  std::string hexText;
};
Details GetMessageDetails(const LoggedMessage& message);

}  // namespace MessageInspect
