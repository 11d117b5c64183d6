/*
 * Decides what the friends UI shows and allows, from plain values handed in by the callers. Apart
 * from SortAndGroup, which reorders the caller's list, and InviteCooldown, which keeps a timer,
 * the functions hold and change no state. The checks return the first reason that applies, so
 * their order decides what the player is told.
 */
#include "client/home/friends/FriendsRules.h"

#include <algorithm>
#include <cctype>

#include "foundation/text/SharedUtils.h"
#include "foundation/text/StringUtils.h"

namespace FriendsRules {

namespace {
// tolower and isspace are undefined for negative values, which a plain char can hold for bytes
// outside ASCII, hence the casts.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
}  // namespace

bool SameName(std::string_view a, std::string_view b) {
  // The size test comes first because std::equal reads as many characters from b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

FriendRows SortAndGroup(std::vector<Friend>& friends) {
  std::stable_sort(friends.begin(), friends.end(), [](const Friend& a, const Friend& b) {
    const bool less = std::lexicographical_compare(a.friendName.begin(), a.friendName.end(), b.friendName.begin(),
                                                   b.friendName.end(), [](char x, char y) { return Lower(x) < Lower(y); });
    if (less) return true;
    // Neither name is less at this point unless a sorts after b, so status decides only between
    // equal names. "bob" and "BOB" are ordered by status, "bob" and "Ann" by name.
    if (!SameName(a.friendName, b.friendName)) return false;
    return static_cast<int32_t>(a.friendStatus) < static_cast<int32_t>(b.friendStatus);
  });
  FriendRows rows;
  // Appends indexes in list order, so each group keeps the sorted order. The indexes hold only
  // while the list is left unchanged.
  const auto take = [&](auto belongs) {
    for (size_t i = 0; i < friends.size(); ++i)
      if (belongs(friends[i].friendStatus)) rows.order.push_back(i);
  };
  // Defined by what it excludes, so a status not named here still gets a row. Together the four
  // passes take each friend exactly once.
  take([](FriendStatus s) { return s != FriendStatus::ACTIVE_GAME && s != FriendStatus::IN_LOBBY && s != FriendStatus::OFFLINE; });
  take([](FriendStatus s) { return s == FriendStatus::IN_LOBBY; });
  take([](FriendStatus s) { return s == FriendStatus::ACTIVE_GAME; });
  const size_t online = rows.order.size();
  take([](FriendStatus s) { return s == FriendStatus::OFFLINE; });
  // Three online and two offline friends give a divider after 3; with either side empty there is
  // none.
  if (online > 0 && rows.order.size() > online) rows.dividerAfter = online;
  return rows;
}

// "  ann " gives begin 2 and end 5, hence "ann". For all spaces the two meet and the result is
// empty.
std::string Trim(std::string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

// An existing friend is reported before a pending request, and both before the player's own name.
// Typing " ANN " as account "ann" gives Self when neither flag is set.
AddFriendCheck CheckAddFriend(const AddFriendInput& input) {
  const std::string name = Trim(input.typed);
  if (name.empty()) return AddFriendCheck::Empty;
  if (input.hasFriend) return AddFriendCheck::AlreadyFriend;
  if (input.hasSessionRequest) return AddFriendCheck::Pending;
  if (SameName(name, input.myAccountName)) return AddFriendCheck::Self;
  return AddFriendCheck::Send;
}

std::optional<std::string> StatusKey(FriendStatus status) {
  switch (status) {
    case FriendStatus::OFFLINE: return "GUI_FRIEND_STATUS_OFFLINE";
    case FriendStatus::ONLINE:
    case FriendStatus::ACTIVE: return "GUI_FRIEND_STATUS_LOOKUP_ON_HOMEPAGE";
    case FriendStatus::AWAY_FROM_KEYBOARD: return "GUI_FRIEND_STATUS_LOOKUP_AFK";
    case FriendStatus::ACTIVE_GAME: return "GUI_FRIEND_STATUS_LOOKUP_INGAME";
    case FriendStatus::IN_LOBBY: return "GUI_FRIEND_STATUS_LOOKUP_INLOBBY";
  }
  return std::nullopt;
}

bool ShowsGameCode(FriendStatus status) { return status == FriendStatus::ACTIVE_GAME || status == FriendStatus::IN_LOBBY; }

// Blocked comes before Offline, so a link to an offline friend is reported as blocked. Trimming
// serves the empty test only; the caller sends the text as typed.
SendCheck CheckSend(std::string_view text, bool friendOffline) {
  if (Trim(text).empty()) return SendCheck::Empty;
  if (Home::Utils::StringUtils::ContainsLink(text) || SharedUtils::ContainsLessThanAndGreaterThanTags(text)) return SendCheck::Blocked;
  if (friendOffline) return SendCheck::Offline;
  return SendCheck::Send;
}

bool SubmitInteractable(std::string_view text, bool friendSelected, bool friendOffline) {
  // The text is not trimmed here: two spaces enable the button, and CheckSend then answers Empty.
  return !text.empty() && friendSelected && !friendOffline;
}

// Zero means stopped, which is why Start sets 0.1 rather than 0. From 0.1, a frame of 0.5 gives
// 0.6, and the end comes after about 9.9 seconds. The return to zero makes the true answer a
// single one.
bool InviteCooldown::Tick(float deltaSeconds) {
  if (timerSeconds_ <= 0) return false;
  timerSeconds_ += deltaSeconds;
  if (timerSeconds_ < kSeconds) return false;
  timerSeconds_ = 0;
  return true;
}

bool InviteButtonShown(const InviteButtonInput& input) {
  if (!input.friendSelected || input.coolingDown) return false;
  return !input.friendOffline && input.lobbyPhase && !input.tutorial;
}

std::optional<RequestLine> RequestLineFor(NotificationType type, bool hideLobbyCodes) {
  switch (type) {
    case NotificationType::FriendRequest: return RequestLine{"GUI_FRIEND_FRIEND_REQUEST", false};
    case NotificationType::Message: return RequestLine{"GUI_FRIEND_MESSAGE", false};
    case NotificationType::GameInvite:
      // The hidden form has its own key and withCode false, so the caller is not told to add the
      // code.
      return hideLobbyCodes ? RequestLine{"GUI_GAME_INVITE_HIDDEN", false} : RequestLine{"GUI_GAME_INVITE", true};
    case NotificationType::Other: return RequestLine{"GUI_NOTIFICATION_OTHER", false};
    default: return std::nullopt;
  }
}

std::optional<bool> BadgeShown(bool onUnreadNotification, bool onUnreadFriendMessage, int notificationsCount, bool anyUnreadMessage) {
  if (!onUnreadNotification && !onUnreadFriendMessage) return std::nullopt;
  // Each flag counts only with its own source: with just the notification flag set and no
  // notifications, the badge is hidden even if a message is unread.
  return (onUnreadNotification && notificationsCount > 0) || (onUnreadFriendMessage && anyUnreadMessage);
}

}  // namespace FriendsRules
