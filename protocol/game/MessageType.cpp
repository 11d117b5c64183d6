#include "protocol/game/MessageType.h"

std::string_view MessageTypeName(MessageType type) {
  switch (type) {
#define ZIRE_X(name, value) \
  case MessageType::name:   \
    return #name;
    ZIRE_MESSAGE_TYPES(ZIRE_X)
#undef ZIRE_X
  }
  return {};
}

std::string MessageTypeToString(MessageType type) {
  const std::string_view name = MessageTypeName(type);
  return name.empty() ? std::to_string(static_cast<int32_t>(type)) : std::string(name);
}

bool IsKnownMessageType(int32_t value) { return !MessageTypeName(static_cast<MessageType>(value)).empty(); }
