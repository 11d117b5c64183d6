#pragma once
// The friends panel's, the message window's and the notifications' rules, without a scene: the
// order and grouping of the friend rows, the add-friend checks, a friend's status line, the
// message send checks, the invite button and its cool-down, a notification's request line and
// the unread badge.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/shell/friends/FriendsService.h"

namespace FriendsRules {

// Account names compare without regard to case (ASCII, as the server's names are).
bool SameName(std::string_view a, std::string_view b);

// ---- the friend list ----
struct FriendRows {
  // Indexes into the sorted list, in row order: the online friends, then those in a lobby, then
  // those in a game; the divider, then the offline friends.
  std::vector<size_t> order;
  // Where the divider goes (the number of rows before it); none when either side is empty.
  std::optional<size_t> dividerAfter;
};
// Sorts the list in place by name (ordinal, without regard to case; equal names by status) and
// answers the row order.
FriendRows SortAndGroup(std::vector<Friend>& friends);

// ---- adding a friend ----
enum class AddFriendCheck { Empty, AlreadyFriend, Pending, Self, Send };
struct AddFriendInput {
  std::string typed;
  bool hasFriend = false;
  bool hasSessionRequest = false;
  std::string myAccountName;
};
// The checks in their order; the name to send is the typed text trimmed.
AddFriendCheck CheckAddFriend(const AddFriendInput& input);
std::string Trim(std::string_view text);

// ---- status lines ----
// The key of the status text; none for a status the panel does not know (the line stays).
std::optional<std::string> StatusKey(FriendStatus status);
bool ShowsGameCode(FriendStatus status);

// ---- sending a message ----
enum class SendCheck { Empty, Blocked, Offline, Send };
SendCheck CheckSend(std::string_view text, bool friendOffline);
bool SubmitInteractable(std::string_view text, bool friendSelected, bool friendOffline);

// The invite cool-down: after an invite the button stays hidden until kSeconds have passed.
class InviteCooldown {
 public:
  static constexpr float kSeconds = 10.0f;  // TIME_BETWEEN_GAME_INVITES
  // Starts it right after an invite.
  void Start() { timerSeconds_ = 0.1f; }
  // Ends it (another partner was chosen).
  void Reset() { timerSeconds_ = 0; }
  // Opening the window: the counter is at its end, so the next tick refreshes the button.
  void OnOpened() { timerSeconds_ = kSeconds; }
  // Advances a frame; true when the cool-down just ended.
  bool Tick(float deltaSeconds);
  bool Running() const { return timerSeconds_ > 0; }

 private:
  float timerSeconds_ = 0;
};
struct InviteButtonInput {
  bool friendSelected = false;
  bool friendOffline = false;
  bool coolingDown = false;
  bool lobbyPhase = false;
  bool tutorial = false;
};
bool InviteButtonShown(const InviteButtonInput& input);

// ---- notifications ----
// The request line's key, and whether the code follows it.
struct RequestLine {
  std::string key;
  bool withCode = false;
};
std::optional<RequestLine> RequestLineFor(NotificationType type, bool hideLobbyCodes);

// The badge: shown or hidden by its two flags; none when neither flag is set (left as it is).
std::optional<bool> BadgeShown(bool onUnreadNotification, bool onUnreadFriendMessage, int notificationsCount,
                               bool anyUnreadMessage);

}  // namespace FriendsRules
