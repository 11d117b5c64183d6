#pragma once
// The home server's friends and custom games: the custom games the game browser lists (a few
// standing ones, one of them closed to newcomers, and every game a client creates), joining
// them by browser id or lobby code, and the friend requests, private messages, status updates
// and game invites carried between signed-in accounts. A scripted friend (when named) is an
// account that is always online: it accepts a request, answers a message and then invites the
// player to its own custom game, so one client reaches every friend panel.
//
// Not thread-safe on its own: the home server calls it under its lock, and it answers through
// the send function it was given (which writes to a signed-in account's connection, if any).
// Names from clients are only compared and echoed in JSON, never logged in full beyond a name.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/logging/Logging.h"
#include "protocol/home/HomeData.h"
#include "protocol/home/HomeEnums.h"
#include "protocol/home/HomeMessageEnums.h"
#include "protocol/home/IncomingFriendMessages.h"

namespace testserver {

struct HomeFriendsOptions {
  // The account name of a scripted friend; empty: none.
  std::string scriptedFriend;
};

class HomeFriends {
 public:
  // Writes one frame to the connection signed in as the account; false when there is none.
  using SendToAccount = std::function<bool(const std::string& account, Home::IncomingMessageType type, const std::string& json)>;

  struct CustomGame {
    Home::Data::GameBrowserGameEntry entry;
    std::string code;
    std::set<std::string> players;
  };
  // The answer to a request for a custom game: the game, or the refusal's reason.
  struct JoinResult {
    const CustomGame* game = nullptr;
    Home::Shared::Enums::ConnectMessageReason refusal{};
  };

  HomeFriends(ILogger& logger, HomeFriendsOptions options, SendToAccount send);

  // --- custom games ---
  // The browser list as it stands, in a fixed order (standing games first, then created ones).
  std::vector<Home::Data::GameBrowserGameEntry> BrowserEntries() const;
  const CustomGame* CreateGame(const std::string& host);
  JoinResult JoinById(const std::string& account, int32_t gameId);
  // Nothing when no custom game has this code (the caller answers as for any game).
  std::optional<JoinResult> JoinByCode(const std::string& account, const std::string& code);
  // Removes a game from the list (as when its lobby starts or empties).
  void CloseGame(int32_t gameId);

  // --- friends ---
  // What the login sends for the account: its friends with their presence, and the requests
  // that came while it was away.
  Home::Messages::Incoming::FriendListMessagePayload FriendListOf(const std::string& account) const;
  Home::Messages::Incoming::LoginNotificationMessagePayload LoginNotificationsOf(const std::string& account) const;
  // Presence: tells the account's online friends.
  void SignedIn(const std::string& account);
  void SignedOut(const std::string& account);
  // One SendFriendMessage from a signed-in account, its body as received.
  void HandleFriendMessage(const std::string& from, const std::string& body);

  bool AreFriends(const std::string& a, const std::string& b) const;

 private:
  void SendFriendMessageTo(const std::string& to, const std::string& about, Friends::FriendMessageType type,
                           const std::string& message = {}, const std::string& code = {});
  Friends::FriendStatus StatusOf(const std::string& account) const;
  std::string KnownName(const std::string& name) const;  // the spelling of a known account, or empty
  void MakeFriends(const std::string& a, const std::string& b);
  void ScriptedFriendHears(const std::string& from, Friends::FriendMessageType type);

  ILogger& logger_;
  HomeFriendsOptions options_;
  SendToAccount send_;
  std::vector<CustomGame> games_;
  int32_t nextGameId_ = 200;
  std::set<std::string> everSignedIn_;
  std::set<std::string> online_;
  std::map<std::string, Friends::FriendStatus> presence_;  // last status an account reported
  std::set<std::pair<std::string, std::string>> friendships_;  // both orders
  std::map<std::string, std::set<std::string>> pendingRequests_;  // to -> from
  std::map<std::string, std::string> lastGameCode_;  // account -> code of its last custom game
  std::set<std::string> invitedByScriptedFriend_;
};

}  // namespace testserver
