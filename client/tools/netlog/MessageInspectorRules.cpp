/*
 * Turns a live message into a self-contained record and, later, that record into marked-up text.
 * The log first asks whether the message is to be left out, then has it captured; the description
 * is built from the record alone, so the message itself need not survive. Secret field values are
 * replaced during capture, while the bytes are copied whole and held back at description time by
 * the carriesSecret flag. Any new code that shows a record's bytes must therefore check that flag.
 */
#include "client/tools/netlog/MessageInspectorRules.h"

#include <algorithm>
#include <array>
#include <set>

#include "client/game/RichText.h"
#include "platform/core/EnumNames.h"
#include "platform/core/PlatformLog.h"
#include "protocol/game/EventMessages.h"
#include "protocol/game/MessageType.h"
#include "protocol/home/HomeEnums.h"
#include "protocol/home/HomeMessage.h"
#include "protocol/home/IncomingStaffMessages.h"
#include "rules/observations/ObservationEnums.h"

namespace MessageInspect {

namespace {

using Home::Messages::HomeMessage;
using Home::Messages::Incoming::IncomingHomeMessage;
using Home::Messages::Outgoing::OutgoingHomeMessage;

// A reliable stream of position updates, and the kinds of observation sent as often.
constexpr std::array kOmittedMessageTypes{MessageType::MOVE};
constexpr std::array kOmittedObservationTypes{ObservationType::MOVE_TOKEN, ObservationType::AVATAR, ObservationType::GHOST_AVATAR};

// The keys whose values are secrets or worth money.
const std::set<std::string>& SecretKeys() {
  // Names are matched exactly, case included, so a new secret field must be added here just as its
  // record lists it.
  static const std::set<std::string> keys = {"Password", "UUID",        "AuthCode", "LinkToken", "LinkCode",
                                             "RedeemCode", "RedeemCodes", "key",      "iv",        "payload"};
  return keys;
}

bool IsGame(MessageCategoryType category) {
  return category == MessageCategoryType::GameIncoming || category == MessageCategoryType::GameOutgoing;
}

bool HoldsValue(const FieldLine& line) {
  // An empty or null secret does not count, so a frame whose Password is blank still shows its
  // bytes.
  return line.isList ? !line.items.empty() : !line.value.empty() && line.type != "Null" && line.type != "Object";
}

void Withhold(FieldLine& line) {
  // The shape survives: an empty value stays empty, and a list of two codes reads "(withheld),
  // (withheld)".
  line.value = line.value.empty() ? "" : "(withheld)";
  for (std::string& item : line.items) item = "(withheld)";
}

// A home body's fields as its record lists them; a secret's value never leaves here, and an
// encrypted frame keeps every value to itself.
void CaptureHomeFields(std::vector<FieldLine> fields, bool encrypted, LoggedMessage& out) {
  for (FieldLine& line : fields) {
    // In an encrypted frame every field is withheld whatever its name; otherwise only a named
    // secret that holds something is.
    if (encrypted || (SecretKeys().count(line.name) > 0 && HoldsValue(line))) {
      if (HoldsValue(line)) out.carriesSecret = true;
      Withhold(line);
    }
  }
  out.fields = std::move(fields);
}

std::string Escape(const std::string& text) { return RichText::EscapeMarkup(text); }

std::string FieldsText(const std::vector<FieldLine>& fields) {
  std::string text;
  for (const FieldLine& field : fields) {
    // Four spaces per level, so depth 2 indents by eight. The clamp matters because a negative
    // depth cast to size_t would ask for an enormous string.
    text += std::string(static_cast<size_t>(std::max(field.depth, 0)) * 4, ' ');
    if (field.isList) {
      std::string items;
      for (const std::string& item : field.items) items += (items.empty() ? "" : ", ") + Escape(item);
      text += "<b>" + Escape(field.name) + "</b> (List) : [ " + (field.items.empty() ? "<b><i>Empty</i></b>" : items) + " ] <br>";
    } else {
      // An Object line prints only its name and type, since its members follow as deeper lines of
      // their own.
      text += "<b>" + Escape(field.name) + "</b> (" + field.type + ") : " + (field.type == "Object" ? "" : Escape(field.value)) + "<br>";
    }
  }
  return text;
}

std::string DecimalText(const ByteArray& bytes) {
  std::string text;
  for (uint8_t b : bytes) text += std::to_string(b) + " ";
  return text;
}

// Everything outside tab, line feed, carriage return and printable ASCII reads as "*", byte by
// byte, so a multi-byte character shows as one star per byte.
std::string AsciiOnly(std::string text) {
  for (char& c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (!(u == 0x09 || u == 0x0A || u == 0x0D || (u >= 0x20 && u <= 0x7E))) c = '*';
  }
  return text;
}

}  // namespace

bool MessageExcludedFromLogging(const MessageBase& message) {
  if (!IsGame(message.MessageCategory)) return false;
  // The category is only a tag, so the cast confirms the real type; a message that fails it is not
  // excluded here, and Capture decides what becomes of it.
  const auto* game = dynamic_cast<const GameMessage*>(&message);
  if (!game) return false;
  if (std::find(kOmittedMessageTypes.begin(), kOmittedMessageTypes.end(), game->MessageId) != kOmittedMessageTypes.end()) return true;
  if (game->MessageId != MessageType::OBSERVATION) return false;
  const auto* observed = dynamic_cast<const ObservationMessage*>(game);
  // An observation message without its observation cannot be judged by kind, so it stays in the
  // log.
  if (!observed || !observed->observation) return false;
  // Unreliable observations are dropped whatever their kind; the list of kinds below matters only
  // for reliable ones.
  if (!observed->observation->isReliable) return true;
  const ObservationType type = observed->observation->type();
  return std::find(kOmittedObservationTypes.begin(), kOmittedObservationTypes.end(), type) != kOmittedObservationTypes.end();
}

std::optional<LoggedMessage> Capture(const MessageBase& message) {
  LoggedMessage out;
  out.category = message.MessageCategory;
  out.timestamp = message.Timestamp;
  if (IsGame(message.MessageCategory)) {
    const auto* game = dynamic_cast<const GameMessage*>(&message);
    if (!game) return std::nullopt;
    out.id = static_cast<int32_t>(game->MessageId);
    out.name = std::string(platform::EnumNameOr(game->MessageId, "UNKNOWN"));
    // The bytes are copied because the record outlives the message.
    if (const ByteArray* bytes = game->Bytes.get()) out.bytes = *bytes;
    out.fields = game->ListFields();
    if (const auto* observed = dynamic_cast<const ObservationMessage*>(game); observed && observed->observation) {
      out.isObservation = true;
      out.observationType = std::string(platform::EnumNameOr(observed->observation->type(), "UNKNOWN"));
      // The kind replaces the generic type name, so rows and the name filter can tell observations
      // apart. The id still holds the message type, from which the description recovers the
      // heading.
      out.name = out.observationType;
      out.observationFields = observed->observation->ListFields();
    }
    return out;
  }
  // Whatever is not tagged as a game message is tried as a home message; if that fails too,
  // nothing is logged.
  const auto* home = dynamic_cast<const HomeMessage*>(&message);
  if (!home) {
    platform::PlatformLog(platform::LogLevel::Warning, "ProcessMessage: Unrecognized MessageCategoryType.");
    return std::nullopt;
  }
  if (home->Bytes) out.bytes = *home->Bytes;
  bool encrypted = false;
  if (const auto* outgoing = dynamic_cast<const OutgoingHomeMessage*>(home)) {
    out.id = static_cast<int32_t>(outgoing->MessageId);
    out.name = std::string(platform::EnumNameOr(outgoing->MessageId, "Unknown"));
    // An encrypted frame is its envelope: nothing in it can be read, nor shown.
    encrypted = outgoing->IsEncrypted();
    // Set before the fields are looked at, so the bytes are withheld even if the frame lists no
    // value.
    if (encrypted) out.carriesSecret = true;
  } else if (const auto* incoming = dynamic_cast<const IncomingHomeMessage*>(home)) {
    out.id = incoming->MessageId;
    out.name = std::string(platform::EnumNameOr(incoming->Type(), "Unknown"));
    // Without data the status keeps its default of -1, which the length check in GetMessageDetails
    // never matches.
    if (const auto* moderator = dynamic_cast<const Home::Messages::Incoming::ModeratorMessage*>(incoming); moderator && moderator->Data)
      out.moderatorStatus = static_cast<int32_t>(moderator->Data->Status);
  }
  CaptureHomeFields(home->ListFields(), encrypted, out);
  return out;
}

std::string RawText(const ByteArray& bytes) {
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const auto trim = [&](std::string_view set) {
    const size_t first = text.find_first_not_of(set);
    // If every character belongs to the set, the view becomes empty; otherwise a last character
    // outside the set is sure to exist, so the length is valid.
    text = first == std::string_view::npos ? std::string_view() : text.substr(first, text.find_last_not_of(set) - first + 1);
  };
  trim(" \t\r\n\v\f");
  // The length must be given, since a plain "\0" literal would make an empty set and trim nothing.
  // White space goes first, so a space just before a trailing U+0000 survives: " {} \0" becomes
  // "{} ".
  trim(std::string_view("\0", 1));
  std::string raw(text);
  // Removes the character anywhere in the text, not just at the ends.
  std::erase(raw, '\x03');
  return raw;
}

std::string HexText(const ByteArray& bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    // The first byte gets no prefix, so 7B and 22 give "7B 0x22"; the description adds the leading
    // "0x" itself, while the copied text goes without it.
    if (i) text += " 0x";
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 0xF];
  }
  return text;
}

Details GetMessageDetails(const LoggedMessage& message) {
  Details details;
  // With a secret both texts stay empty, so the copy actions cannot give out what the description
  // hides.
  if (!message.carriesSecret) {
    details.rawText = RawText(message.bytes);
    details.hexText = HexText(message.bytes);
  }
  const std::string fields = "<u><b>Fields</b></u><br>" + FieldsText(message.fields);
  const std::string rawBlock = message.carriesSecret
                                   ? "<br><u><b>Raw Bytes</b></u><br>(withheld: the message carries a secret)"
                                   : "<br><u><b>Raw Bytes (String)</u></b><br>" + Escape(details.rawText);
  const std::string hexBlock = message.carriesSecret ? "" : "<br><br><b><u>Raw Bytes (Hex)</b></u><br>0x" + details.hexText;
  const std::string decBlock = message.carriesSecret ? "" : "<br><br><u><b>Raw Bytes (Dec)</u></b><br>" + DecimalText(message.bytes);
  std::string text;
  switch (message.category) {
    case MessageCategoryType::GameIncoming:
    case MessageCategoryType::GameOutgoing: {
      // Looked up from the id because an observation's name field holds its kind instead.
      const std::string typeName(platform::EnumNameOr(static_cast<MessageType>(message.id), "UNKNOWN"));
      text = "<align=center><b>" + typeName + " (" + std::to_string(message.id) + ")</b>\n" +
             (message.category == MessageCategoryType::GameIncoming ? "Incoming Game Message" : "Outgoing Game Message") +
             "</align><br>" + fields;
      if (message.isObservation)
        text += "<br><u><b>Observation</b></u><br><b>Observation Type:</b> " + message.observationType + "<br>" +
                FieldsText(message.observationFields);
      text += rawBlock + hexBlock + decBlock;
      break;
    }
    case MessageCategoryType::HomeOutgoing:
      text = "<align=center><b>" + message.name + " (" + std::to_string(message.id) + ")</b>\nOutgoing Message</align><br>" + fields +
             rawBlock + hexBlock + decBlock;
      break;
    case MessageCategoryType::HomeIncoming: {
      text = "<align=center><b>" + message.name + " (HomeIncoming)</b>\nIncoming Message</align><br>" + fields;
      const auto type = static_cast<Home::IncomingMessageType>(message.id);
      // All three conditions must hold: a table reply of 3000 bytes is still shown in full, one of
      // 3001 is replaced by the note. The raw and hex texts remain filled for copying.
      if (type == Home::IncomingMessageType::ModeratorMessage && message.moderatorStatus == 14 && details.rawText.size() >= 3001) {
        text += "<br><u><b>Response is a table</u></b><br>Not displaying results due to length of the results exceeding display capability.";
        details.formatted = text;
        return details;
      }
      if (type == Home::IncomingMessageType::ProductPurchaseResult || type == Home::IncomingMessageType::PackageGrant ||
          type == Home::IncomingMessageType::ScrollsOwned) {
        // Hex and decimal are left out of the description for these types, but the hex text can
        // still be copied.
        details.formatted = text + rawBlock + "<br><u><b>Skipping Raw Hex...</b></u><br>";
        return details;
      }
      text += rawBlock + hexBlock + decBlock;
      break;
    }
  }
  // Only the description is reduced to ASCII; the raw text to be copied keeps its multi-byte
  // characters.
  details.formatted = AsciiOnly(std::move(text));
  return details;
}

}  // namespace MessageInspect
