#pragma once
// The logged-in player's social state as the home server reports it: the friends with their
// statuses, the notifications (incoming friend requests, game invites, unread-message markers),
// one private conversation per correspondent, and the friend requests sent in this run that
// are still unanswered.
//
// Everything arrives as three incoming home messages (friend list, friend message, login
// notifications), and everything the player does leaves as one SendFriendMessage with a friend
// message type. Sending changes no list: every change comes back from the server as a friend
// message. Screens read the lists (returned live) and follow the events.
//
// Account names compare without regard to case everywhere except the keys of the conversations
// and the open conversations, which compare exactly; lobby codes compare exactly.
//
// The lists live for the whole run and survive reconnects. When a different account logs in on
// the same run they are emptied, so one account never sees another's conversations.
//
// Main thread only; the handlers run inside the home connection's poll. Bad data is logged and
// dropped; nothing here throws.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/logging/Logging.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Event.h"
#include "protocol/home/HomeMessageEnums.h"
#include "protocol/home/IncomingFriendMessages.h"

namespace Home::Services {
class IHomeNetworkService;
}
class HomeUserService;

using FriendStatus = Friends::FriendStatus;
using FriendMessageType = Friends::FriendMessageType;

#define ZIRE_NOTIFICATION_TYPE(X) \
  X(NotSet, -1)                   \
  X(FriendRequest, 0)             \
  X(Message, 1)                   \
  X(GameInvite, 2)                \
  X(Other, 3)
ZIRE_ENUM(NotificationType, int32_t, ZIRE_NOTIFICATION_TYPE)

struct Friend {
  std::string friendName;
  FriendStatus friendStatus = FriendStatus::OFFLINE;
  // The lobby or game the friend is in, from the friend's last status update.
  std::string gameCode;
};

struct Notification {
  // The account name it concerns.
  std::string text;
  NotificationType type = NotificationType::FriendRequest;
  // The lobby code of a game invite.
  std::string code;
};

// One entry of a conversation.
struct FriendMessageContents {
  static constexpr std::string_view UNREAD = "UNREAD";
  static constexpr std::string_view READ = "READ";

  // A notice is the client's own line (a discarded-history note, an invite sent): plain text
  // shown in its own style, never markup mixed into a player's message.
  enum class FriendMessageContentsType : int32_t {
    FriendMessageContents_Message = 1,
    FriendMessageContents_GameInvite = 2,
    FriendMessageContents_Notice = 3
  };

  std::string state{UNREAD};
  std::string from;
  // As the sender wrote it: shown escaped, so markup in it shows as text.
  std::string message;
  std::string code;
  FriendMessageContentsType type = FriendMessageContentsType::FriendMessageContents_Message;
};

class FriendsService {
 public:
  using FriendMessagePayload = Home::Messages::Incoming::FriendMessagePayload;
  using Conversation = std::vector<FriendMessageContents>;

  // Conversation length limit, and the number of oldest entries dropped when it is passed.
  static constexpr size_t MAX_MESSAGES = 100;
  static constexpr size_t MESSAGES_CLAMP_TO = 90;

  // The account service of the home registry, looked up by Init.
  FriendsService();
  // An account service of the caller's (it must outlive this service).
  explicit FriendsService(HomeUserService& account);
  virtual ~FriendsService();
  FriendsService(const FriendsService&) = delete;
  FriendsService& operator=(const FriendsService&) = delete;

  // Keeps both, registers the three message handlers and follows the account. Call once.
  virtual FriendsService& Init(Home::Services::IHomeNetworkService& networkService, ILogger* logger);

  // ---- queries (live lists) ----
  const std::vector<Friend>& GetFriends() const { return friendsList; }
  const std::vector<Notification>& GetNotifications() const { return notificationsList; }
  const std::map<std::string, Conversation>& GetFriendMessages() const { return friendMessages; }
  // The friend chat window appends the player's own lines here (state READ, from = own name).
  std::map<std::string, Conversation>& GetFriendMessages() { return friendMessages; }
  const std::vector<std::string>& GetOpenConversations() const { return openConversations; }
  const std::vector<std::string>& GetSessionFriendRequests() const { return sessionFriendRequestsList; }
  // The first friend of that name, or null.
  Friend* GetFriend(std::string_view friendName);
  bool HasFriend(std::string_view friendName) const;
  int GetOnlineAndActiveFriendsCount() const;
  // Friend requests and game invites that do not concern the player's own name.
  int GetNotificationsCount() const;
  bool DoesFriendHaveUnreadChatMessage(const std::string& friendName) const;
  bool IsAnyUnreadFriendMessages() const;
  bool HasSessionFriendRequest(std::string_view friendName) const;

  // ---- local changes (nothing is sent) ----
  void SetMessagesAsRead(const std::string& friendThatIReadMessageFrom);
  void RemoveChatMessageNotificationsForFriend(const Friend& friendRecord);
  void RemoveChatMessageNotificationsForFriend(std::string_view friendName);
  void RemoveMessageNotificationsForFriend(std::string_view friendName);
  // Removes that very record (compared by address) when it is in the list.
  void RemoveNotification(const Notification& notification);
  void AddOpenConversation(const std::string& friendName);
  void AddSessionFriendRequest(const std::string& friendName);
  void RemoveSessionFriendRequest(std::string_view friendName);
  void JoinFriendGame() { RaiseOnJoinFriendGame(); }

  // ---- messages to the home server ----
  void SendFriendRequest(const std::string& friendName);
  void SendFriendRequestResponse(const std::string& friendName, bool accepted);
  void RemoveFriend(const std::string& friendName);
  void SendFriendMessage(const std::string& friendName, const std::string& message);
  void SendMyStatusUpdate(FriendStatus status);
  void SendGameInvite(const std::string& friendName);

  // ---- message handlers (public so tests can drive them) ----
  void HandleFriendMessage(const Home::Messages::Incoming::FriendMessage& message);
  void HandleFriendListMessage(const Home::Messages::Incoming::FriendListMessage& message);
  void HandleLoginNotificationsMessage(const Home::Messages::Incoming::LoginNotificationsMessage& message);

  // ---- events ----
  platform::Event<> OnRequestRefreshFandNSplat;
  platform::Event<int> OnNotificationsCountChanged;
  platform::Event<NotificationType> OnNotificationsUpdated;
  platform::Event<const Notification&> OnNotificationMessageReceived;
  platform::Event<> OnFriendsUpdated;
  platform::Event<const Friend&> OnFriendUpdated;
  platform::Event<> OnFriendMessagesUpdated;
  platform::Event<const FriendMessageContents&> OnFriendMessageReceived;
  platform::Event<> OnJoinFriendGame;
  platform::Event<const FriendMessagePayload&> OnAddFriendSucceeded;
  platform::Event<const FriendMessagePayload&> OnAddFriendFailed;
  platform::Event<> OnRemoveFriendFailed;
  platform::Event<const std::string&> OnFriendRequestAccepted;

  void RaiseOnRequestRefreshFandNSplat() { OnRequestRefreshFandNSplat.Raise(); }
  // The count, then the refresh request.
  void RaiseOnNotificationsCountChanged();
  // The change, then the count.
  void RaiseOnNotificationsUpdated(NotificationType type);
  void RaiseOnNotificationMessageReceived(const Notification& n) { OnNotificationMessageReceived.Raise(n); }
  void RaiseOnFriendsUpdated() { OnFriendsUpdated.Raise(); }
  void RaiseOnFriendUpdated(const Friend& f) { OnFriendUpdated.Raise(f); }
  void RaiseOnFriendMessagesUpdated() { OnFriendMessagesUpdated.Raise(); }
  void RaiseOnFriendMessageReceived(const FriendMessageContents& entry) { OnFriendMessageReceived.Raise(entry); }
  void RaiseOnJoinFriendGame() { OnJoinFriendGame.Raise(); }
  void RaiseOnAddFriendSucceeded(const FriendMessagePayload& p) { OnAddFriendSucceeded.Raise(p); }
  void RaiseOnAddFriendFailed(const FriendMessagePayload& p) { OnAddFriendFailed.Raise(p); }
  void RaiseOnRemoveFriendFailed() { OnRemoveFriendFailed.Raise(); }
  void RaiseOnFriendRequestAccepted(const std::string& name) { OnFriendRequestAccepted.Raise(name); }

 private:
  ILogger& Log() const;
  std::string MyAccountName() const;
  bool IsMe(std::string_view name) const;
  void Send(const std::string& accountName, FriendMessageType type, const std::string& message, FriendStatus status);
  // Removes every notification of the name, whatever its type; answers how many went.
  size_t RemoveNotificationsOf(std::string_view name);
  void HandleChatMessage(const FriendMessagePayload& payload);
  void HandleGameInvite(const FriendMessagePayload& payload);
  void HandleAccountChanged(int64_t accountId);

  std::vector<Friend> friendsList;
  std::vector<Notification> notificationsList;
  std::map<std::string, Conversation> friendMessages;
  std::vector<std::string> openConversations;
  std::vector<std::string> sessionFriendRequestsList;
  Home::Services::IHomeNetworkService* networkService = nullptr;
  ILogger* logger = nullptr;

  HomeUserService* account_ = nullptr;
  // The account the lists belong to, once one logged in.
  std::optional<int64_t> accountId_;
  platform::SubscriptionSet subscriptions_;
};
