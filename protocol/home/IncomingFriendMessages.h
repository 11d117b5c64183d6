#pragma once
// Messages the home server sends about friends: the friend list with each friend's status, one
// friend event (request, answer, private message, status, invite), and the friend events that
// happened while the account was away.

#include <string>
#include <vector>

#include "protocol/home/HomeMessageEnums.h"
#include "protocol/home/HomeMessageKinds.h"

namespace Home::Messages::Incoming {

struct FriendListMessagePayload {
  std::vector<std::string> AccountNames;
  std::vector<Friends::FriendStatus> Status;
  ZIRE_JSON_FIELDS(AccountNames, Status)
  bool operator==(const FriendListMessagePayload&) const = default;
};

struct FriendListMessageItem {
  std::string AccountName;
  Friends::FriendStatus Status = Friends::FriendStatus::OFFLINE;
  bool operator==(const FriendListMessageItem&) const = default;
};

// The payload and, built from it, one item per name with the status at the same index. Fewer
// statuses than names, or no payload at all, makes the frame unreadable; extra statuses are
// ignored.
class FriendListMessage : public IncomingPayloadMessage<FriendListMessagePayload> {
 public:
  static constexpr IncomingMessageType Type = IncomingMessageType::FriendListMessage;
  explicit FriendListMessage(SharedBytes frame);

  std::vector<FriendListMessageItem> FriendsList;
};

struct FriendMessagePayload {
  std::string AccountName;
  Friends::FriendMessageType Type = Friends::FriendMessageType::Not_Set;
  std::string Message;
  std::string Code;
  Friends::FriendStatus Status = Friends::FriendStatus::OFFLINE;
  ZIRE_JSON_FIELDS(AccountName, Type, Message, Code, Status)
  bool operator==(const FriendMessagePayload&) const = default;
};
using FriendMessage = IncomingMessageOf<IncomingMessageType::FriendMessage, FriendMessagePayload>;

struct LoginNotificationMessagePayload {
  std::vector<std::string> AccountNames;
  std::vector<Friends::FriendMessageType> Types;
  ZIRE_JSON_FIELDS(AccountNames, Types)
  bool operator==(const LoginNotificationMessagePayload&) const = default;
};
using LoginNotificationsMessage = IncomingMessageOf<IncomingMessageType::LoginNotifications, LoginNotificationMessagePayload>;

}  // namespace Home::Messages::Incoming
