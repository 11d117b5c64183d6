#include "protocol/home/HomeEnums.h"

namespace {

// Looks a value up in a switch built from the same list as the enumeration.
#define ZIRE_HOME_NAME_CASE(name, value) \
  case value:                            \
    return #name;

const char* OutgoingName(int v) {
  switch (v) {
    ZIRE_HOME_OUTGOING_TYPES(ZIRE_HOME_NAME_CASE)
    default: return nullptr;
  }
}

const char* IncomingName(int v) {
  switch (v) {
    ZIRE_HOME_INCOMING_TYPES(ZIRE_HOME_NAME_CASE)
    default: return nullptr;
  }
}

std::string NameOrNumber(const char* name, int64_t value) { return name ? std::string(name) : std::to_string(value); }

}  // namespace

namespace Home {

std::string ToString(OutgoingMessageType type) { return NameOrNumber(OutgoingName(static_cast<int>(type)), static_cast<int>(type)); }
std::string ToString(IncomingMessageType type) { return NameOrNumber(IncomingName(static_cast<int>(type)), static_cast<int>(type)); }
bool IsNamed(OutgoingMessageType type) { return OutgoingName(static_cast<int>(type)) != nullptr; }
bool IsNamed(IncomingMessageType type) { return IncomingName(static_cast<int>(type)) != nullptr; }

bool CarriesCredentials(OutgoingMessageType type) {
  switch (type) {
    case OutgoingMessageType::Login:
    case OutgoingMessageType::RegisterAccount:
    case OutgoingMessageType::SystemCommand:
    case OutgoingMessageType::DeveloperLogin:
    case OutgoingMessageType::Reconnect:
    case OutgoingMessageType::RedeemCode: return true;
    default: return false;
  }
}

bool CarriesCredentials(IncomingMessageType type) {
  // ModeratorMessage: the answer to a staff command may list newly made redeem codes.
  return type == IncomingMessageType::UserInformation || type == IncomingMessageType::LinkCode ||
         type == IncomingMessageType::ModeratorMessage;
}

}  // namespace Home

namespace Home::Shared::Enums {

#define ZIRE_HOME_ENUM_TO_STRING(Type, LIST)                               \
  std::string ToString(Type value) {                                       \
    switch (static_cast<int32_t>(value)) {                                 \
      LIST(ZIRE_HOME_NAME_CASE)                                            \
      default: return std::to_string(static_cast<int32_t>(value));         \
    }                                                                      \
  }

ZIRE_HOME_ENUM_TO_STRING(DisconnectErrorReason, ZIRE_HOME_DISCONNECT_REASON)
ZIRE_HOME_ENUM_TO_STRING(ConnectionStatus, ZIRE_HOME_CONNECTION_STATUS)
ZIRE_HOME_ENUM_TO_STRING(LoginStatus, ZIRE_HOME_LOGIN_STATUS)
ZIRE_HOME_ENUM_TO_STRING(ConnectMessageReason, ZIRE_HOME_CONNECT_MESSAGE_REASON)
ZIRE_HOME_ENUM_TO_STRING(LoginType, ZIRE_HOME_LOGIN_TYPE)
ZIRE_HOME_ENUM_TO_STRING(Platform, ZIRE_HOME_PLATFORM)

}  // namespace Home::Shared::Enums
