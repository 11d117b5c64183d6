/*
 * Keeps the player's friends, notifications, conversations and sent requests in step with the home
 * server, and raises events when they change. Init subscribes to the three incoming message kinds
 * and to account changes; HandleFriendMessage then sorts single messages by type and updates the
 * lists. The send methods only pass a message to the network and leave the lists alone, so a
 * change shows when the server's message about it arrives. Handlers change the lists first and
 * raise events afterwards, often from copies, because a listener may call back into the service
 * and change the same lists.
 */
#include "client/shell/friends/FriendsService.h"

#include <algorithm>

#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "foundation/extensions/HomeServicesSeams.h"
#include "foundation/text/TextCompare.h"
#include "protocol/home/HomeNetworkService.h"
#include "protocol/home/OutgoingFriendMessages.h"

namespace in = Home::Messages::Incoming;
using Contents = FriendMessageContents;
using ContentsType = FriendMessageContents::FriendMessageContentsType;

namespace {

bool SameName(std::string_view a, std::string_view b) { return TextCompare::EqualsIgnoreCase(a, b); }

bool IsUnread(const Contents& entry) { return entry.state == Contents::UNREAD; }

// The kinds whose account name goes into a list: a friend, a notification, a conversation or a
// sent request under no name would be an entry no screen can show or answer.
bool KeepsTheName(FriendMessageType type) {
  // The other handled kinds only look up or remove by name, or just raise events, so they may go
  // on without one.
  switch (type) {
    case FriendMessageType::Confirm:
    case FriendMessageType::Message:
    case FriendMessageType::Add_Success:
    case FriendMessageType::Notification:
    case FriendMessageType::Game_Invite: return true;
    default: return false;
  }
}

}  // namespace

FriendsService::FriendsService() = default;
// The account is borrowed and must outlive the service's use of it. Init keeps it and asks
// Service::Home() only when none was given.
FriendsService::FriendsService(HomeUserService& account) : account_(&account) {}
FriendsService::~FriendsService() = default;

ILogger& FriendsService::Log() const {
  // Callers can log without a null test, also before Init has set a logger.
  static NullLogger silent;
  return logger ? *logger : silent;
}

FriendsService& FriendsService::Init(Home::Services::IHomeNetworkService& network, ILogger* homeLogger) {
  logger = homeLogger;
  Log().Log("Initializing Friends Service...");
  networkService = &network;
  // A repeated Init starts from no subscriptions; otherwise one incoming message would be handled
  // twice and, for example, add a chat line twice.
  subscriptions_.Clear();
  subscriptions_ += network.RegisterCallback<in::FriendMessage>([this](const in::FriendMessage& m) { HandleFriendMessage(m); });
  subscriptions_ +=
      network.RegisterCallback<in::FriendListMessage>([this](const in::FriendListMessage& m) { HandleFriendListMessage(m); });
  subscriptions_ += network.RegisterCallback<in::LoginNotificationsMessage>(
      [this](const in::LoginNotificationsMessage& m) { HandleLoginNotificationsMessage(m); });

  if (!account_) account_ = &Service::Home().UserService();
  // Remembers an account that logged in before Init, so that a later change to another id is
  // recognised as a switch. Without a login the id stays empty, and the first one to arrive clears
  // nothing.
  if (account_->IsLoggedIn()) accountId_ = account_->UserInfo().AccountID;
  subscriptions_ += account_->OnUserInformationChanged.Subscribe(
      [this](const Home::Data::UserInformation& info) { HandleAccountChanged(info.AccountID); });
  return *this;
}

std::string FriendsService::MyAccountName() const { return account_ ? account_->UserInfo().AccountName : std::string(); }

bool FriendsService::IsMe(std::string_view name) const { return SameName(name, MyAccountName()); }

// ---- queries ----

Friend* FriendsService::GetFriend(std::string_view friendName) {
  // The returned pointer goes into friendsList and can dangle once a friend is added or removed or
  // the list is cleared. Copy the record before raising an event.
  for (Friend& f : friendsList)
    if (SameName(f.friendName, friendName)) return &f;
  return nullptr;
}

bool FriendsService::HasFriend(std::string_view friendName) const {
  return std::any_of(friendsList.begin(), friendsList.end(), [&](const Friend& f) { return SameName(f.friendName, friendName); });
}

int FriendsService::GetOnlineAndActiveFriendsCount() const {
  // Every status except OFFLINE counts.
  return static_cast<int>(
      std::count_if(friendsList.begin(), friendsList.end(), [](const Friend& f) { return f.friendStatus != FriendStatus::OFFLINE; }));
}

int FriendsService::GetNotificationsCount() const {
  // Only friend requests and game invites from others count. One request from Ann and one chat
  // marker from Bob give 1; chat markers are answered by the unread queries instead.
  const std::string me = MyAccountName();
  return static_cast<int>(std::count_if(notificationsList.begin(), notificationsList.end(), [&](const Notification& n) {
    return (n.type == NotificationType::FriendRequest || n.type == NotificationType::GameInvite) && !SameName(n.text, me);
  }));
}

bool FriendsService::DoesFriendHaveUnreadChatMessage(const std::string& friendName) const {
  // find, not operator[], so that asking about a name without a conversation does not create an
  // empty one.
  const auto found = friendMessages.find(friendName);
  return found != friendMessages.end() && std::any_of(found->second.begin(), found->second.end(), IsUnread);
}

bool FriendsService::IsAnyUnreadFriendMessages() const {
  return std::any_of(friendMessages.begin(), friendMessages.end(),
                     [](const auto& entry) { return std::any_of(entry.second.begin(), entry.second.end(), IsUnread); });
}

bool FriendsService::HasSessionFriendRequest(std::string_view friendName) const {
  return std::any_of(sessionFriendRequestsList.begin(), sessionFriendRequestsList.end(),
                     [&](const std::string& n) { return SameName(n, friendName); });
}

// ---- local changes ----

void FriendsService::SetMessagesAsRead(const std::string& friendThatIReadMessageFrom) {
  Friend* friendRecord = GetFriend(friendThatIReadMessageFrom);
  const auto found = friendMessages.find(friendThatIReadMessageFrom);
  // No conversation means nothing to mark and no event.
  if (found == friendMessages.end()) return;
  bool changed = false;
  for (Contents& entry : found->second) {
    if (entry.state != Contents::READ) {
      entry.state = Contents::READ;
      changed = true;
    }
  }
  // For a name that is not in the friends list the entries are still marked read, but no event
  // follows.
  if (!changed || !friendRecord) return;
  // A copy: the handlers below may change the friends list.
  const Friend copy = *friendRecord;
  // The chat markers go before the friend update is raised, so its listeners no longer find them
  // in the list.
  RemoveChatMessageNotificationsForFriend(copy);
  RaiseOnFriendUpdated(copy);
  RaiseOnNotificationsCountChanged();
}

void FriendsService::RemoveChatMessageNotificationsForFriend(const Friend& friendRecord) {
  if (notificationsList.empty()) return;
  const std::string name = friendRecord.friendName;
  // NotSet entries go as well, the type HandleLoginNotificationsMessage gives to kinds it does not
  // know. Friend requests and game invites from the same name stay.
  const size_t removed = std::erase_if(notificationsList, [&](const Notification& n) {
    return SameName(n.text, name) && (n.type == NotificationType::Message || n.type == NotificationType::NotSet);
  });
  if (removed > 0) RaiseOnNotificationsUpdated(NotificationType::NotSet);
}

void FriendsService::RemoveChatMessageNotificationsForFriend(std::string_view friendName) {
  if (notificationsList.empty()) return;
  // A name that is not in the friends list removes nothing. The copy keeps the record valid while
  // listeners run.
  if (const Friend* f = GetFriend(friendName)) RemoveChatMessageNotificationsForFriend(Friend(*f));
}

void FriendsService::RemoveMessageNotificationsForFriend(std::string_view friendName) {
  // Unlike RemoveChatMessageNotificationsForFriend, this works for names that are not friends,
  // leaves NotSet entries and raises no event; telling the listeners is up to the caller.
  std::erase_if(notificationsList,
                [&](const Notification& n) { return SameName(n.text, friendName) && n.type == NotificationType::Message; });
}

void FriendsService::RemoveNotification(const Notification& notification) {
  // Matches by address, so the argument must be a reference to an element of notificationsList; an
  // equal copy finds nothing. After the erase the caller must not use that reference again.
  const auto found = std::find_if(notificationsList.begin(), notificationsList.end(),
                                  [&](const Notification& n) { return &n == &notification; });
  if (found == notificationsList.end()) return;
  notificationsList.erase(found);
  RaiseOnNotificationsCountChanged();
}

void FriendsService::AddOpenConversation(const std::string& friendName) {
  // A conversation opened again keeps its place in the order.
  if (std::find(openConversations.begin(), openConversations.end(), friendName) == openConversations.end())
    openConversations.push_back(friendName);
}

void FriendsService::AddSessionFriendRequest(const std::string& friendName) {
  // Keeps one entry per name regardless of case, which is why RemoveSessionFriendRequest can stop
  // at the first match.
  if (!HasSessionFriendRequest(friendName)) sessionFriendRequestsList.push_back(friendName);
}

void FriendsService::RemoveSessionFriendRequest(std::string_view friendName) {
  const auto found = std::find_if(sessionFriendRequestsList.begin(), sessionFriendRequestsList.end(),
                                  [&](const std::string& n) { return SameName(n, friendName); });
  if (found != sessionFriendRequestsList.end()) sessionFriendRequestsList.erase(found);
}

size_t FriendsService::RemoveNotificationsOf(std::string_view name) {
  if (notificationsList.empty()) return 0;
  // Takes entries of every type under the name and raises nothing. The count lets the caller
  // decide whether an event is due.
  return std::erase_if(notificationsList, [&](const Notification& n) { return SameName(n.text, name); });
}

// ---- raisers that chain ----

void FriendsService::RaiseOnNotificationsCountChanged() {
  // Recounted from the list on each call, so raising it when nothing changed is harmless to the
  // number.
  OnNotificationsCountChanged.Raise(GetNotificationsCount());
  OnRequestRefreshFandNSplat.Raise();
}

void FriendsService::RaiseOnNotificationsUpdated(NotificationType type) {
  // One call leads to three events: the update, the new count and the refresh request. Callers
  // need not raise the count themselves.
  OnNotificationsUpdated.Raise(type);
  RaiseOnNotificationsCountChanged();
}

// ---- messages to the home server ----

void FriendsService::Send(const std::string& accountName, FriendMessageType type, const std::string& message, FriendStatus status) {
  // Before Init a message is dropped with a warning, not queued for later.
  if (!networkService) {
    Log().LogWarning("FriendsService: " + Friends::ToString(type) + " not sent, the service has no home connection yet");
    return;
  }
  Home::Messages::Outgoing::SendFriendMessage outgoing(accountName, type, message, status);
  networkService->SendMessage(outgoing);
}

void FriendsService::SendFriendRequest(const std::string& friendName) {
  // The name enters the session requests only when Add_Success comes back, not here.
  Send(friendName, FriendMessageType::Add, {}, FriendStatus::ONLINE);
}

void FriendsService::SendFriendRequestResponse(const std::string& friendName, bool accepted) {
  // The request's notification stays until a Confirm or Decline message arrives under that name.
  Send(friendName, accepted ? FriendMessageType::Confirm : FriendMessageType::Decline, {}, FriendStatus::ONLINE);
}

void FriendsService::RemoveFriend(const std::string& friendName) { Send(friendName, FriendMessageType::Remove, {}, FriendStatus::ONLINE); }

void FriendsService::SendFriendMessage(const std::string& friendName, const std::string& message) {
  // The sent text is not added to the conversation here; friendMessages is filled from incoming
  // messages.
  Send(friendName, FriendMessageType::Message, message, FriendStatus::ONLINE);
}

// Goes out under the player's own name, and is the one send whose status the caller chooses; the
// others pass ONLINE.
void FriendsService::SendMyStatusUpdate(FriendStatus status) { Send(MyAccountName(), FriendMessageType::Update, {}, status); }

void FriendsService::SendGameInvite(const std::string& friendName) {
  Send(friendName, FriendMessageType::Game_Invite, {}, FriendStatus::ONLINE);
}

// ---- message handlers ----

void FriendsService::HandleFriendListMessage(const in::FriendListMessage& message) {
  // Null data leaves the current list as it is, while a list with no items empties it.
  if (!message.Data) {
    Log().Log("ReceivedFriendsList friend message data is null");
    return;
  }
  // Replaces the list instead of merging. The items bring only name and status, so a game code
  // from an earlier Update is gone until the next one.
  friendsList.clear();
  for (const in::FriendListMessageItem& item : message.FriendsList) friendsList.push_back(Friend{item.AccountName, item.Status, {}});
  RaiseOnFriendsUpdated();
}

void FriendsService::HandleLoginNotificationsMessage(const in::LoginNotificationsMessage& message) {
  if (!message.Data) {
    Log().Log("ReceivedLoginNotificationsList message data is null");
    return;
  }
  const auto& names = message.Data->AccountNames;
  const auto& types = message.Data->Types;
  // The two lists are parallel: names[i] belongs to types[i]. On a mismatch the whole message is
  // refused before the clear below, so the existing notifications survive.
  if (names.size() != types.size()) {
    Log().LogError("ReceivedLoginNotificationsList text count doesn't equal types count");
    return;
  }
  notificationsList.clear();
  for (size_t i = 0; i < names.size(); ++i) {
    // An unknown kind is kept as NotSet rather than skipped. GetNotificationsCount ignores it, and
    // it leaves with the sender's chat markers.
    NotificationType type = NotificationType::NotSet;
    switch (types[i]) {
      case FriendMessageType::Message: type = NotificationType::Message; break;
      // On the wire, Notification means a friend request; HandleFriendMessage maps it the same
      // way.
      case FriendMessageType::Notification: type = NotificationType::FriendRequest; break;
      case FriendMessageType::Game_Invite: type = NotificationType::GameInvite; break;
      default: Log().LogWarning("Unknown friendMessageType: " + Friends::ToString(types[i])); break;
    }
    notificationsList.push_back(Notification{names[i], type, {}});
  }
  // One event for the whole list, after all entries are in.
  RaiseOnNotificationsUpdated(NotificationType::NotSet);
}

void FriendsService::HandleFriendMessage(const in::FriendMessage& message) {
  if (!message.Data) {
    Log().Log("HandleFriendMessage friend message data is null");
    return;
  }
  // A copy: handlers of the events below may send, and the message outlives nothing here.
  const FriendMessagePayload payload = *message.Data;
  const std::string& name = payload.AccountName;
  if (name.empty() && KeepsTheName(payload.Type)) {
    Log().LogWarning("HandleFriendMessage " + Friends::ToString(payload.Type) + " without an account name; dropped");
    return;
  }
  switch (payload.Type) {
    case FriendMessageType::Confirm: {
      friendsList.push_back(Friend{name, payload.Status, {}});
      // The friend is added and the notifications are removed before the first event, so listeners
      // see the finished state. The count is kept because the notification event is raised only if
      // something went.
      const size_t removed = RemoveNotificationsOf(name);
      if (!IsMe(name)) {
        RemoveSessionFriendRequest(name);
        RaiseOnFriendRequestAccepted(name);
      }
      RaiseOnFriendsUpdated();
      if (removed > 0) RaiseOnNotificationsUpdated(NotificationType::NotSet);
      break;
    }
    case FriendMessageType::Decline:
      RemoveNotificationsOf(name);
      RemoveSessionFriendRequest(name);
      // Raised even if no notification was removed, unlike in Confirm.
      RaiseOnNotificationsUpdated(NotificationType::NotSet);
      break;
    case FriendMessageType::Remove:
      RemoveNotificationsOf(name);
      // Takes every entry of that name, whatever its case.
      std::erase_if(friendsList, [&](const Friend& f) { return SameName(f.friendName, name); });
      RemoveSessionFriendRequest(name);
      RaiseOnFriendsUpdated();
      RaiseOnNotificationsCountChanged();
      break;
    case FriendMessageType::Message:
      HandleChatMessage(payload);
      break;
    case FriendMessageType::Update: {
      Friend* f = GetFriend(name);
      // A status for someone who is not a friend is ignored without an event.
      if (!f) break;
      f->friendStatus = payload.Status;
      f->gameCode = payload.Code;
      // The pointer may dangle once listeners run, so the rest of this case uses the copy.
      const Friend copy = *f;
      RaiseOnFriendUpdated(copy);
      RaiseOnFriendsUpdated();
      // Going offline clears the friend's chat markers, but the messages stay in friendMessages
      // with their unread state.
      if (copy.friendStatus == FriendStatus::OFFLINE) RemoveChatMessageNotificationsForFriend(copy);
      break;
    }
    case FriendMessageType::Add_Failed:
      // HasSessionFriendRequest answers false for this name again.
      RemoveSessionFriendRequest(name);
      RaiseOnAddFriendFailed(payload);
      RaiseOnNotificationsCountChanged();
      break;
    case FriendMessageType::Add_Success:
      // The entry lasts until a Confirm, Decline, Remove or Add_Failed under that name, or until
      // another account logs in.
      if (!IsMe(name)) AddSessionFriendRequest(name);
      RaiseOnAddFriendSucceeded(payload);
      RaiseOnFriendsUpdated();
      RaiseOnNotificationsCountChanged();
      break;
    case FriendMessageType::Notification: {
      notificationsList.push_back(Notification{name, NotificationType::FriendRequest, {}});
      // Copied because listeners of the first event may change the list and invalidate a reference
      // to its last element.
      const Notification copy = notificationsList.back();
      RaiseOnNotificationsUpdated(NotificationType::FriendRequest);
      RaiseOnNotificationMessageReceived(copy);
      break;
    }
    case FriendMessageType::Remove_Failed:
      // RemoveFriend did not touch the friends list, so a failure has nothing to restore.
      RaiseOnRemoveFriendFailed();
      RaiseOnNotificationsCountChanged();
      break;
    case FriendMessageType::Game_Invite:
      HandleGameInvite(payload);
      break;
    case FriendMessageType::Not_Set:
      Log().Log("HandleFriendMessage type not set for " + name);
      break;
    // Kinds without a case of their own, such as Add, end here and change nothing.
    default:
      Log().LogError("HandleFriendMessage type not supported " + name + " " + Friends::ToString(payload.Type));
      break;
  }
}

void FriendsService::HandleChatMessage(const FriendMessagePayload& payload) {
  const std::string& name = payload.AccountName;
  // Messages under the player's own name are ignored, so they create neither a conversation nor a
  // marker.
  if (IsMe(name)) return;
  Conversation& conversation = friendMessages[name];
  // A sender has one chat marker however many messages arrive: three in a row from Ann add one.
  // The test comes before the events, since a listener may mark the conversation read and thereby
  // remove an existing marker; this call does not put it back.
  const bool hadMarker = std::any_of(notificationsList.begin(), notificationsList.end(), [&](const Notification& n) {
    return SameName(n.text, name) && n.type == NotificationType::Message;
  });
  Contents entry;
  entry.state = Contents::UNREAD;
  entry.from = name;
  entry.message = payload.Message;
  entry.type = ContentsType::FriendMessageContents_Message;
  // Stored as a copy; the local entry stays valid for the event below, whatever the trimming or a
  // listener does to the conversation.
  conversation.push_back(entry);
  if (conversation.size() > MAX_MESSAGES) {
    // MESSAGES_CLAMP_TO is the number of oldest entries removed, not the size left: from
    // MAX_MESSAGES + 1 entries, MAX_MESSAGES + 1 - MESSAGES_CLAMP_TO remain, plus the notice. It
    // must not exceed the conversation's size, or the erase range runs past the end.
    conversation.erase(conversation.begin(), conversation.begin() + MESSAGES_CLAMP_TO);
    Contents notice;
    // Marked read so that the notice alone never makes a conversation count as unread.
    notice.state = Contents::READ;
    notice.from = name;
    notice.message = HomeServicesSeams::Localization().GetLocalizedString("GUI_FRIEND_CHAT_DISCARDED");
    notice.type = ContentsType::FriendMessageContents_Notice;
    // The notice stands at the front, where the next trimming removes it with the oldest entries,
    // so notices do not pile up.
    conversation.insert(conversation.begin(), std::move(notice));
  }
  RaiseOnFriendMessagesUpdated();
  RaiseOnFriendMessageReceived(entry);
  if (!hadMarker) {
    // Added after the message events, so their listeners do not see the new marker yet.
    notificationsList.push_back(Notification{name, NotificationType::Message, {}});
    RaiseOnNotificationsUpdated(NotificationType::Message);
  }
}

void FriendsService::HandleGameInvite(const FriendMessagePayload& payload) {
  const std::string& name = payload.AccountName;
  // An invite is known by name and code together. Ann's code "A1" sent twice gives one
  // notification; a later "B2" from her gives a second.
  const bool known = std::any_of(notificationsList.begin(), notificationsList.end(),
                                 [&](const Notification& n) { return SameName(n.text, name) && n.code == payload.Code; });
  // Leaves before anything is stored, so a repeat adds no second conversation entry and raises no
  // event.
  if (known) return;
  notificationsList.push_back(Notification{name, NotificationType::GameInvite, payload.Code});
  // A copy for the last event, because listeners of the two before it may change the list.
  const Notification notification = notificationsList.back();
  Contents entry;
  entry.state = Contents::UNREAD;
  entry.from = name;
  entry.code = payload.Code;
  entry.type = ContentsType::FriendMessageContents_GameInvite;
  // The invite also appears as an unread line in the chat. SetMessagesAsRead marks that line read,
  // but the GameInvite notification stays.
  friendMessages[name].push_back(std::move(entry));
  RaiseOnFriendMessagesUpdated();
  RaiseOnNotificationsUpdated(NotificationType::GameInvite);
  RaiseOnNotificationMessageReceived(notification);
}

// ---- the account ----

void FriendsService::HandleAccountChanged(int64_t accountId) {
  // A switch needs a known earlier id that differs: none to 7 and 7 to 7 clear nothing, 7 to 9
  // clears everything. The event may also come for the account already logged in, whose lists must
  // survive.
  const bool otherAccount = accountId_ && *accountId_ != accountId;
  accountId_ = accountId;
  if (!otherAccount) return;
  // Another account on the same run: nothing of the previous one may show.
  Log().Log("Friends Service: another account logged in; the previous account's friends and conversations are cleared");
  // All five collections are emptied before the first event, so no listener can read a mix of old
  // and new. A further per-account collection would have to be cleared here too.
  friendsList.clear();
  notificationsList.clear();
  friendMessages.clear();
  openConversations.clear();
  sessionFriendRequestsList.clear();
  RaiseOnFriendsUpdated();
  RaiseOnFriendMessagesUpdated();
  // Also raises the count, recomputed from the now empty list as 0.
  RaiseOnNotificationsUpdated(NotificationType::NotSet);
}
