/*
 * Keeps custom games and friendships in memory and turns each client request into a state change
 * plus the frames that report it. HandleFriendMessage is the entry for friend traffic: it parses
 * the body, resolves the named account with KnownName, changes friendships_ or pendingRequests_,
 * and answers through SendFriendMessageTo. That function reads the subject's status at the moment
 * of sending, so state has to be changed before the frame goes out. The two halves meet in
 * lastGameCode_, which creating or joining a game fills and game invites read. Names are keys in
 * exact spelling here, so a name typed by a client goes through KnownName first.
 */
#include "testserver/HomeFriends.h"

#include <algorithm>
#include <cctype>

#include "foundation/json/JsonSerialization.h"
#include "protocol/home/OutgoingFriendMessages.h"
#include "rules/roles/RoleEnums.h"

namespace testserver {

namespace in = Home::Messages::Incoming;
using Friends::FriendMessageType;
using Friends::FriendStatus;
using Home::IncomingMessageType;
using Home::Shared::Enums::ConnectMessageReason;

namespace {

// Compares ASCII letters without regard to case. The size test comes first because this form of
// std::equal reads as many characters from b as a has. The unsigned char casts matter too:
// std::tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes.
bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

int32_t R(Role role) { return static_cast<int32_t>(role); }

// Six characters, as the lobby-code box takes them: "CG" and the id in four digits.
std::string CodeFor(int32_t id) {
  // The remainder leaves at most four digits, so the padding count below cannot drop under zero.
  // Id 101 gives "101", one zero of padding and the code CG0101.
  std::string digits = std::to_string(id % 10000);
  return "CG" + std::string(4 - digits.size(), '0') + digits;
}

// CurrentUsers is a figure of its own, not the size of players: a standing game may show 6 users
// while its set holds just the host. JoinById raises the figure by one for each new name.
HomeFriends::CustomGame StandingGame(int32_t id, std::string description, std::string host, int32_t users, bool canJoin,
                                     std::vector<int32_t> roles, std::vector<int32_t> bans, std::vector<int32_t> cards,
                                     int32_t icon) {
  HomeFriends::CustomGame game;
  game.entry.GameID = id;
  game.entry.Description = std::move(description);
  game.entry.Host = host;
  game.entry.CurrentUsers = users;
  game.entry.CanJoin = canJoin;
  game.entry.RoleList = std::move(roles);
  game.entry.RoleBans = std::move(bans);
  game.entry.ModifierCards = std::move(cards);
  game.entry.Icon = icon;
  game.code = CodeFor(id);
  // The host is moved only here, after entry.Host has taken its copy; moving it earlier would
  // leave one of the two empty.
  game.players.insert(std::move(host));
  return game;
}

}  // namespace

HomeFriends::HomeFriends(ILogger& logger, HomeFriendsOptions options, SendToAccount send)
    : logger_(logger), options_(std::move(options)), send_(std::move(send)) {
  games_.push_back(StandingGame(101, "Lantern Square regulars", "Marigold", 6, true,
                                {R(Role::SHERIFF), R(Role::BODYGUARD), R(Role::RANDOM_ZERA), R(Role::RANDOM_COVEN),
                                 R(Role::POISONER), R(Role::ANY), R(Role::VIP)},
                                {R(Role::JAILOR)}, {R(Role::VIP)}, 1));
  games_.push_back(StandingGame(102, "", "Thistle", 3, true,
                                {R(Role::INVESTIGATOR), R(Role::LOOKOUT), R(Role::COVENLEADER), R(Role::RANDOM_NEUTRAL)}, {},
                                {}, 2));
  // Full: listed, previewable, but not joinable.
  games_.push_back(StandingGame(103, "Full house, no room", "Bramble", 15, false,
                                {R(Role::MAYOR), R(Role::VETERAN), R(Role::MEDUSA), R(Role::ANY)}, {}, {}, 3));
  // The scripted friend never goes through SignedIn, so its state is seeded by hand. everSignedIn_
  // lets KnownName find it, and online_ without a presence_ entry makes StatusOf report ONLINE.
  if (!options_.scriptedFriend.empty()) {
    CustomGame game = StandingGame(150, options_.scriptedFriend + "'s table", options_.scriptedFriend, 4, true,
                                   {R(Role::SEER), R(Role::TRACKER), R(Role::HEXMASTER), R(Role::RANDOM_ZERA)}, {}, {}, 4);
    // The code is read before the game is moved into the list on the next line.
    lastGameCode_[options_.scriptedFriend] = game.code;
    games_.push_back(std::move(game));
    online_.insert(options_.scriptedFriend);
    everSignedIn_.insert(options_.scriptedFriend);
  }
}

// ---- custom games

std::vector<Home::Data::GameBrowserGameEntry> HomeFriends::BrowserEntries() const {
  std::vector<Home::Data::GameBrowserGameEntry> entries;
  for (const CustomGame& game : games_) entries.push_back(game.entry);
  return entries;
}

// The returned pointer points into games_, so it holds only until the next game is added or
// removed; callers should use it at once and not store it. Created ids count up from 200, clear of
// the standing ones, so the first game gets the code CG0200.
const HomeFriends::CustomGame* HomeFriends::CreateGame(const std::string& host) {
  CustomGame game;
  game.entry.GameID = nextGameId_++;
  game.entry.Host = host;
  game.entry.Description = host + "'s custom game";
  game.entry.CurrentUsers = 1;
  game.entry.CanJoin = true;
  game.entry.RoleList = {R(Role::RANDOM_ZERA), R(Role::RANDOM_ZERA), R(Role::RANDOM_COVEN), R(Role::ANY)};
  game.code = CodeFor(game.entry.GameID);
  game.players.insert(host);
  lastGameCode_[host] = game.code;
  logger_.Log("HomeFriends: " + host + " created custom game " + std::to_string(game.entry.GameID));
  games_.push_back(std::move(game));
  return &games_.back();
}

HomeFriends::JoinResult HomeFriends::JoinById(const std::string& account, int32_t gameId) {
  const auto game = std::find_if(games_.begin(), games_.end(), [&](const CustomGame& g) { return g.entry.GameID == gameId; });
  if (game == games_.end()) {
    logger_.Log("HomeFriends: custom game " + std::to_string(gameId) + " does not exist");
    return {nullptr, ConnectMessageReason::GameNoLongerExists};
  }
  // The CanJoin flag decides, not the number of users. Both refusals return before the player set
  // or lastGameCode_ is touched.
  if (!game->entry.CanJoin) {
    logger_.Log("HomeFriends: custom game " + std::to_string(gameId) + " cannot be joined");
    return {nullptr, ConnectMessageReason::GameIsFull};
  }
  // insert reports whether the name was new, so joining again does not count twice. Game 101 goes
  // from 6 to 7 on an account's first join and stays at 7 on its second.
  if (game->players.insert(account).second) ++game->entry.CurrentUsers;
  lastGameCode_[account] = game->code;
  logger_.Log("HomeFriends: " + account + " joins custom game " + std::to_string(gameId));
  return {&*game, {}};
}

// An empty optional means the code matches no game, compared exactly and with regard to case. A
// game that is found but closed still yields a JoinResult, with a null game and the reason from
// JoinById.
std::optional<HomeFriends::JoinResult> HomeFriends::JoinByCode(const std::string& account, const std::string& code) {
  const auto game = std::find_if(games_.begin(), games_.end(), [&](const CustomGame& g) { return g.code == code; });
  if (game == games_.end()) return std::nullopt;
  return JoinById(account, game->entry.GameID);
}

// An unknown id removes nothing. Removing a game shifts the ones after it, so pointers handed out
// earlier by CreateGame or the join methods must not be used afterwards.
void HomeFriends::CloseGame(int32_t gameId) {
  std::erase_if(games_, [&](const CustomGame& g) { return g.entry.GameID == gameId; });
}

// ---- friends

bool HomeFriends::AreFriends(const std::string& a, const std::string& b) const { return friendships_.count({a, b}) != 0; }

// Returns the stored spelling rather than the one asked for, because the friendship, request and
// presence lookups compare names exactly.
std::string HomeFriends::KnownName(const std::string& name) const {
  for (const std::string& known : everSignedIn_)
    if (SameName(known, name)) return known;
  return {};
}

// The online test comes first because SignedOut leaves the last reported status in presence_;
// without it an account that left would still show that status.
FriendStatus HomeFriends::StatusOf(const std::string& account) const {
  if (!online_.count(account)) return FriendStatus::OFFLINE;
  const auto reported = presence_.find(account);
  return reported == presence_.end() ? FriendStatus::ONLINE : reported->second;
}

in::FriendListMessagePayload HomeFriends::FriendListOf(const std::string& account) const {
  in::FriendListMessagePayload list;
  // Each friendship is stored in both orders, so matching the first name alone finds every friend.
  // The two lists run in parallel: entry i of Status belongs to entry i of AccountNames.
  for (const auto& [a, b] : friendships_) {
    if (a != account) continue;
    list.AccountNames.push_back(b);
    list.Status.push_back(StatusOf(b));
  }
  return list;
}

in::LoginNotificationMessagePayload HomeFriends::LoginNotificationsOf(const std::string& account) const {
  in::LoginNotificationMessagePayload notifications;
  const auto pending = pendingRequests_.find(account);
  if (pending == pendingRequests_.end()) return notifications;
  // Requests are read, not consumed, so an unanswered one is announced again at the next login.
  for (const std::string& from : pending->second) {
    notifications.AccountNames.push_back(from);
    notifications.Types.push_back(FriendMessageType::Notification);
  }
  return notifications;
}

void HomeFriends::SendFriendMessageTo(const std::string& to, const std::string& about, FriendMessageType type,
                                      const std::string& message, const std::string& code) {
  if (to == options_.scriptedFriend) return;  // nobody reads the scripted friend's frames
  in::FriendMessagePayload payload;
  payload.AccountName = about;
  payload.Type = type;
  payload.Message = message;
  payload.Code = code;
  payload.Status = StatusOf(about);
  // The result of send_ is ignored: a frame for an account without a connection is lost, and only
  // a request survives, through pendingRequests_.
  send_(to, IncomingMessageType::FriendMessage, JsonSerialization::Serialize(payload));
}

// online_ and presence_ are set before the loop, since the Update frames take their status from
// StatusOf and would otherwise say OFFLINE.
void HomeFriends::SignedIn(const std::string& account) {
  everSignedIn_.insert(account);
  online_.insert(account);
  presence_[account] = FriendStatus::ONLINE;
  for (const auto& [a, b] : friendships_)
    if (a == account) SendFriendMessageTo(b, account, FriendMessageType::Update);
}

void HomeFriends::SignedOut(const std::string& account) {
  // An account that is not online stops here, so a repeated sign-out does not tell the friends
  // twice.
  if (!online_.erase(account)) return;
  for (const auto& [a, b] : friendships_)
    if (a == account) SendFriendMessageTo(b, account, FriendMessageType::Update);
}

void HomeFriends::MakeFriends(const std::string& a, const std::string& b) {
  friendships_.insert({a, b});
  friendships_.insert({b, a});
  // Requests are cleared in both directions, so none is left to be announced or answered once the
  // two are friends.
  pendingRequests_[a].erase(b);
  pendingRequests_[b].erase(a);
  // Each side learns of the other with the other's presence.
  SendFriendMessageTo(a, b, FriendMessageType::Confirm);
  SendFriendMessageTo(b, a, FriendMessageType::Confirm);
  logger_.Log("HomeFriends: " + a + " and " + b + " are friends");
}

// In the cases below, break means the message was carried out and may reach the scripted friend,
// while return ends the handling without its reaction.
void HomeFriends::HandleFriendMessage(const std::string& from, const std::string& body) {
  std::optional<Home::Messages::Outgoing::SendFriendMessagePayload> request;
  try {
    request = JsonSerialization::Deserialize<Home::Messages::Outgoing::SendFriendMessagePayload>(body);
  } catch (const std::exception&) {
  }
  if (!request || from.empty()) {
    logger_.LogWarning("HomeFriends: a SendFriendMessage that does not read (or before any login) is dropped");
    return;
  }
  const FriendMessageType type = request->Type;
  if (type == FriendMessageType::Update) {
    // A status update names the sender itself; the body's name is not trusted.
    presence_[from] = request->Status;
    for (const auto& [a, b] : friendships_)
      if (a == from) SendFriendMessageTo(b, from, FriendMessageType::Update, {}, request->Status == FriendStatus::ONLINE ? "" : lastGameCode_[from]);
    return;
  }
  // Empty when nobody of that name has ever signed in. The failure answers therefore echo the name
  // as the client typed it, not this one.
  const std::string to = KnownName(request->AccountName);
  switch (type) {
    case FriendMessageType::Add:
      if (to.empty() || to == from || AreFriends(from, to)) {
        logger_.Log("HomeFriends: a friend request of " + from + " is refused");
        SendFriendMessageTo(from, request->AccountName, FriendMessageType::Add_Failed);
        return;
      }
      SendFriendMessageTo(from, to, FriendMessageType::Add_Success);
      // pendingRequests_ is keyed by the receiver. If A asked B, B's set holds A; when B then adds
      // A, the entry is found here and no Confirm is needed.
      if (pendingRequests_[from].count(to)) {
        MakeFriends(from, to);  // both asked: that is a yes from each side
        return;
      }
      pendingRequests_[to].insert(from);
      SendFriendMessageTo(to, from, FriendMessageType::Notification);
      break;
    case FriendMessageType::Confirm:
    case FriendMessageType::Decline:
      // Only an account that was really asked may answer. Without this test a Confirm alone would
      // create a friendship the other side never requested.
      if (to.empty() || !pendingRequests_[from].count(to)) {
        logger_.Log("HomeFriends: an answer of " + from + " to no pending request is dropped");
        return;
      }
      if (type == FriendMessageType::Confirm) {
        MakeFriends(from, to);
      } else {
        pendingRequests_[from].erase(to);
        SendFriendMessageTo(to, from, FriendMessageType::Decline);
      }
      break;
    case FriendMessageType::Remove:
      if (to.empty() || !AreFriends(from, to)) {
        SendFriendMessageTo(from, request->AccountName, FriendMessageType::Remove_Failed);
        return;
      }
      // Both orders have to go together, or AreFriends would give different answers depending on
      // the order of its arguments.
      friendships_.erase({from, to});
      friendships_.erase({to, from});
      SendFriendMessageTo(from, to, FriendMessageType::Remove);
      SendFriendMessageTo(to, from, FriendMessageType::Remove);
      break;
    case FriendMessageType::Message:
    case FriendMessageType::Game_Invite:
      // Only between friends: anyone else's name gets nothing.
      if (to.empty() || !AreFriends(from, to)) {
        logger_.Log("HomeFriends: a " + Friends::ToString(type) + " of " + from + " to someone not a friend is dropped");
        return;
      }
      if (type == FriendMessageType::Message) {
        SendFriendMessageTo(to, from, FriendMessageType::Message, request->Message);
      } else {
        const auto code = lastGameCode_.find(from);
        if (code == lastGameCode_.end()) {
          logger_.Log("HomeFriends: an invite of " + from + " who is in no custom game is dropped");
          return;
        }
        SendFriendMessageTo(to, from, FriendMessageType::Game_Invite, {}, code->second);
      }
      break;
    default:
      logger_.Log("HomeFriends: a SendFriendMessage of type " + Friends::ToString(type) + " is not answered");
      return;
  }
  // Each case that gets here has already refused an empty name, so an unset scriptedFriend, which
  // is the empty string, cannot match.
  if (to == options_.scriptedFriend) ScriptedFriendHears(from, type);
}

// Reacts to Add and Message only; other types pass without an answer. For an Add the player has
// already received Add_Success, and MakeFriends follows it with Confirm, while the frame to the
// scripted friend itself is dropped in SendFriendMessageTo.
void HomeFriends::ScriptedFriendHears(const std::string& from, FriendMessageType type) {
  const std::string& me = options_.scriptedFriend;
  if (type == FriendMessageType::Add) {
    pendingRequests_[me].erase(from);
    MakeFriends(me, from);
  } else if (type == FriendMessageType::Message) {
    SendFriendMessageTo(from, me, FriendMessageType::Message, "Good to hear from you! Come and play at my table.");
    // One invite per player: a second message gets only an answer.
    if (invitedByScriptedFriend_.insert(from).second)
      SendFriendMessageTo(from, me, FriendMessageType::Game_Invite, {}, lastGameCode_[me]);
  }
}

}  // namespace testserver
