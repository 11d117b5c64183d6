#pragma once
// The one message the client sends about friends: a request, an answer, a private message, a
// status update or a game invite, told apart by its type.

#include <string>

#include "protocol/home/HomeMessageEnums.h"
#include "protocol/home/HomeMessageKinds.h"

namespace Home::Messages::Outgoing {

struct SendFriendMessagePayload : OutgoingMessagePayload {
  std::string AccountName;
  Friends::FriendMessageType Type{};
  std::string Message;
  Friends::FriendStatus Status{};
  ZIRE_JSON_FIELDS(AccountName, Type, Message, Status)
};

class SendFriendMessage : public OutgoingPayloadMessage<SendFriendMessagePayload> {
 public:
  static constexpr OutgoingMessageType Type = OutgoingMessageType::SendFriendMessage;
  SendFriendMessage(std::string accountName, Friends::FriendMessageType type, std::string msg, Friends::FriendStatus status)
      : OutgoingPayloadMessage(Type) {
    Data.AccountName = std::move(accountName);
    Data.Type = type;
    Data.Message = std::move(msg);
    Data.Status = status;
  }
};

}  // namespace Home::Messages::Outgoing
