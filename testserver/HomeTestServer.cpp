/*
 * Plays the home server for a client over TCP: it signs connections in, sends the account's state
 * and answers requests for games, the shop, staff tools and friends. One worker thread polls the
 * clients, accepts and reads under mutex_, and passes each frame through HandleFrameLocked to its
 * answer. Functions ending in Locked expect the mutex to be held and work on client_, the
 * connection being served, with its session copied beside it. Scripted calls take the same mutex
 * from other threads, and the Wait functions sleep on changed_ until the recorded frames or
 * connections match.
 */
#include "testserver/HomeTestServer.h"

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "protocol/home/IncomingAccountMessages.h"
#include "protocol/home/IncomingFriendMessages.h"
#include "protocol/home/IncomingGameMessages.h"
#include "protocol/home/IncomingMessages.h"
#include "protocol/home/IncomingShopMessages.h"
#include "protocol/home/OutgoingAccountMessages.h"
#include "protocol/home/OutgoingGameMessages.h"
#include "protocol/home/OutgoingMessages.h"

namespace testserver {

namespace in = Home::Messages::Incoming;
namespace out = Home::Messages::Outgoing;
using Home::IncomingMessageType;
using Home::OutgoingMessageType;

namespace {

// Also bounds how long a new connection or a stop can go unnoticed, because the listener is not
// among the polled handles.
constexpr int kPollMs = 5;

// Writes the high four bits first: 0x3c becomes 3c. The 16 random bytes of a session id give 32
// characters.
std::string HexText(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (uint8_t b : bytes) {
    text += kDigits[b >> 4];
    text += kDigits[b & 15];
  }
  return text;
}

// Reads a client frame's JSON body into a payload record; nothing when it does not read.
template <class T>
std::optional<T> ReadBody(const std::string& body) {
  try {
    return JsonSerialization::Deserialize<T>(body);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Whether a client frame's body is an encryption envelope rather than a payload of its own.
bool IsEnvelope(const std::string& body) {
  // With exceptions turned off, text that is not JSON gives a discarded value, which is not an
  // object. Three members that include these three names means exactly these three, so an ordinary
  // command with further fields is not taken for an envelope.
  const nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
  return doc.is_object() && doc.size() == 3 && doc.contains("key") && doc.contains("iv") && doc.contains("payload");
}

// Whether a system command's body carries a password.
bool CarriesPassword(const std::string& body) {
  // A missing, empty or non-string Password counts as none, so commands that leave the field blank
  // still work without an envelope.
  const nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
  if (!doc.is_object()) return false;
  const auto password = doc.find("Password");
  return password != doc.end() && password->is_string() && !password->get<std::string>().empty();
}

// ---- the account's shop items

// What the account owns is the shop's ledger, so a purchase outlives the next login.
in::PurchasedCharactersPayload OwnedCharacters(const HomeShopSales& sales) {
  // Only ids go to the client here; the count of each is dropped. OwnedScrolls below sends the
  // quantity as well.
  in::PurchasedCharactersPayload payload;
  for (const auto& [id, count] : sales.OwnedOf(HomeShopSales::Category::Character)) payload.CharactersOwned.push_back(id);
  return payload;
}

in::PurchasedCharacterSkinsPayload OwnedSkins(const HomeShopSales& sales) {
  in::PurchasedCharacterSkinsPayload payload;
  for (const auto& [id, count] : sales.OwnedOf(HomeShopSales::Category::CharacterSkin)) payload.CharacterSkinsOwned.push_back(id);
  return payload;
}

Home::Data::PurchasedScrolls OwnedScrolls(const HomeShopSales& sales) {
  Home::Data::PurchasedScrolls payload;
  for (const auto& [id, quantity] : sales.OwnedOf(HomeShopSales::Category::Scroll)) payload.ScrollsOwned.push_back({id, quantity});
  return payload;
}

}  // namespace

// Members are initialised in the order of their declaration, so options_ has to be declared before
// those built from it. The callback lets friends_ write to connections other than the one being
// served. It takes no lock itself, so friends_ must be called with mutex_ held.
HomeTestServer::HomeTestServer(ILogger& logger, HomeTestServerOptions options)
    : logger_(logger),
      options_(std::move(options)),
      friends_(logger_, options_.friends, [this](const std::string& account, IncomingMessageType type, const std::string& json) {
        return SendToAccountLocked(account, type, json);
      }),
      staff_(logger, options_.staffAccounts),
      sales_(logger, options_.zeraPoints),
      cauldron_(logger, options_.cauldron, options_.cauldronClock),
      looks_(logger, options_.wardrobe) {
  staff_.AddPlayer(options_.accountName, options_.accountId, options_.userLevel);
  if (!options_.shopCatalogue.empty()) sales_.LoadCatalogue(options_.shopCatalogue);
  // Every account starts with the first character.
  sales_.Own(HomeShopSales::Category::Character, 1, 1);
  // Skips character 1, which was just entered above, so listing it in the options does not grant
  // it twice.
  for (int32_t id : options_.ownedCharacters)
    if (id != 1) sales_.Own(HomeShopSales::Category::Character, id, 1);
  for (int32_t id : options_.ownedSkins) sales_.Own(HomeShopSales::Category::CharacterSkin, id, 1);
  for (const auto& [id, quantity] : options_.ownedScrolls) sales_.Own(HomeShopSales::Category::Scroll, id, quantity);
  looks_.Stock(sales_);
}

HomeTestServer::~HomeTestServer() { Stop(); }

// Returns true at once when already running. The key is read before the port is opened, so a bad
// key leaves nothing to close, and after either failure Start can be called again.
bool HomeTestServer::Start() {
  std::lock_guard lock(mutex_);
  if (running_) return true;
  if (!options_.privateKeyPem.empty()) {
    try {
      key_ = platform::crypto::RsaPrivateKey::FromPem(options_.privateKeyPem);
    } catch (const std::exception&) {
      logger_.LogError("HomeTestServer: the private key does not read as PEM");
      return false;
    }
  }
  try {
    listener_ = platform::net::TcpListener::Listen({options_.bindAddress, static_cast<uint16_t>(options_.port)});
  } catch (const platform::net::SocketException& e) {
    logger_.LogError("HomeTestServer: cannot listen on " + options_.bindAddress + ":" + std::to_string(options_.port) + ": " +
                     e.Error().name);
    return false;
  }
  logger_.Log("HomeTestServer: listening on " + options_.bindAddress + ":" + std::to_string(listener_.Port()));
  // A previous Stop leaves stopping_ true, so it is cleared before the thread exists. The new
  // thread first waits for the mutex, which Start holds until it returns.
  stopping_ = false;
  running_ = true;
  thread_ = std::thread([this] { Run(); });
  return true;
}

void HomeTestServer::Stop() {
  {
    std::lock_guard lock(mutex_);
    if (!running_) return;
    stopping_ = true;
  }
  // Joined without the lock: Run needs the mutex to see stopping_, so waiting for it with the lock
  // held would deadlock.
  if (thread_.joinable()) thread_.join();
  std::lock_guard lock(mutex_);
  while (!clients_.empty()) {
    // CloseClientLocked acts on client_ and does nothing when that is null. Without this call the
    // loop would never empty clients_.
    ServeLocked(clients_.back().get());
    CloseClientLocked("the server stops");
  }
  listener_.Close();
  running_ = false;
  changed_.notify_all();
}

bool HomeTestServer::IsRunning() const {
  std::lock_guard lock(mutex_);
  return running_;
}

// The listener's own port rather than the configured one; 0 while the server is not listening.
uint16_t HomeTestServer::Port() const {
  std::lock_guard lock(mutex_);
  return listener_.IsOpen() ? listener_.Port() : 0;
}

// Answers read the port when they are sent, so a change applies from the next game request on,
// also for clients already connected.
void HomeTestServer::SetGameServerPort(int port) {
  std::lock_guard lock(mutex_);
  options_.gameServerPort = port;
}

void HomeTestServer::Run() {
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
    }
    // Waits for the clients outside the lock, so scripted calls never wait on it.
    std::vector<pollfd> fds;
    {
      // The handles are a snapshot, and a scripted call may close one of them during the poll. The
      // poll therefore only ends the wait: its results are not read, and ReadLocked asks each
      // living client again.
      std::lock_guard lock(mutex_);
      for (const auto& client : clients_)
        if (client->socket.IsOpen()) fds.push_back({client->socket.NativeHandle(), POLLIN, 0});
    }
    if (!fds.empty()) {
      ::poll(fds.data(), fds.size(), kPollMs);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    }
    std::lock_guard lock(mutex_);
    // Stop may have been called during the wait, so the flag is read again before any new work.
    if (stopping_) return;
    AcceptLocked();
    ReadLocked();
  }
}

// Takes at most one waiting connection per pass and does not wait for one; further ones are picked
// up by later passes.
void HomeTestServer::AcceptLocked() {
  std::optional<platform::net::TcpSocket> socket;
  try {
    socket = listener_.Accept(0);
  } catch (const platform::net::SocketException& e) {
    logger_.LogError("HomeTestServer: accept failed: " + e.Error().name);
    return;
  }
  if (!socket) return;
  // Counted before the scripted refusal, so WaitForConnections also sees an attempt that was
  // refused.
  ++connections_;
  changed_.notify_all();
  if (refuseNextConnection_) {
    refuseNextConnection_ = false;
    logger_.Log("HomeTestServer: refused a connection as scripted");
    socket->ShutdownAndClose();
    return;
  }
  // SendLocked relies on this: a full socket must return from Send so that its deadline can be
  // checked, not block with the mutex held.
  socket->SetBlocking(false);
  socket->SetNoDelay(true);
  // Held by pointer so that a Client keeps its address when clients_ grows or shrinks; client_ and
  // the lists of other sessions keep raw pointers to it.
  auto client = std::make_unique<Client>(options_.frameLimit);
  client->socket = std::move(*socket);
  client->id = ++connectionId_;
  clients_.push_back(std::move(client));
  logger_.Log("HomeTestServer: client connected (connection " + std::to_string(connectionId_) + ")");
}

// Serves the clients one after the other, reading each until nothing more is waiting. The ids are
// copied first because handling a frame can remove elements from clients_.
void HomeTestServer::ReadLocked() {
  // A frame may close any connection (a second login of an account), so each is looked up again.
  std::vector<uint64_t> ids;
  for (const auto& client : clients_) ids.push_back(client->id);
  uint8_t buffer[16384];
  for (uint64_t id : ids) {
    for (;;) {
      // Clearing client_ first makes the search below decisive: if the id is no longer in the
      // list, client_ stays null and the loop moves on to the next one.
      ServeLocked(nullptr);
      for (const auto& client : clients_)
        if (client->id == id) ServeLocked(client.get());
      if (!client_) break;
      size_t n = 0;
      bool closed = false;
      try {
        if (!client_->socket.PollReadable(0)) break;
        n = client_->socket.Receive(buffer);
        // A readable socket that yields no bytes means the other side closed the connection.
        closed = n == 0;
      } catch (const platform::net::SocketException& e) {
        CloseClientLocked("read failed: " + e.Error().name);
        break;
      }
      if (closed) {
        CloseClientLocked("the client closed the connection");
        break;
      }
      std::vector<SharedBytes> frames;
      // The splitter belongs to the client and keeps its state between reads, so a frame may
      // arrive in several pieces and one read may complete several frames.
      if (client_->splitter.Feed(std::span<const uint8_t>(buffer, n), frames) > 0)
        logger_.LogWarning("HomeTestServer: dropped an oversized frame");
      for (const SharedBytes& frame : frames) {
        HandleFrameLocked(frame);
        // The frame may have closed this connection, for example an account delete or a failed
        // write. The frames that came after it are then dropped.
        if (!client_) break;
      }
    }
  }
  ServeLocked(nullptr);
}

// Makes client the one being served and loads its session into the three session fields; null
// clears them. A handler that changes the session has to write both the field and the client, or
// the next call here brings the old value back.
void HomeTestServer::ServeLocked(Client* client) {
  client_ = client;
  sessionUuid_ = client ? client->sessionUuid : std::string();
  sessionAccount_ = client ? client->account : std::string();
  sessionLevel_ = client ? client->level : 0;
}

// Destroys the served Client. Afterwards client_ is null, so a caller, and any code that sends,
// must test client_ again before using it.
void HomeTestServer::CloseClientLocked(const std::string& why) {
  if (!client_) return;
  logger_.Log("HomeTestServer: connection " + std::to_string(client_->id) + " closed: " + why);
  client_->socket.ShutdownAndClose();
  const Client* closing = client_;
  // Copied before the erase, which frees the Client that holds the name.
  const std::string account = client_->account;
  std::erase_if(clients_, [&](const auto& c) { return c.get() == closing; });
  ServeLocked(nullptr);
  changed_.notify_all();
  // An account counts as signed out once no remaining connection carries it, so friends_ hears
  // nothing while another one is still open.
  if (!account.empty() && std::none_of(clients_.begin(), clients_.end(), [&](const auto& c) { return c->account == account; }))
    friends_.SignedOut(account);
}

void HomeTestServer::CloseOtherSessionsLocked(const std::string& accountName) {
  Client* const serving = client_;
  // Collected first because each close erases from clients_, which would break a loop running over
  // it.
  std::vector<Client*> others;
  for (const auto& client : clients_)
    if (client.get() != serving && client->account == accountName) others.push_back(client.get());
  for (Client* other : others) {
    ServeLocked(other);
    CloseClientLocked("the account signed in on another connection");
  }
  // Reloads the session fields from the served client. Callers must therefore set a new account or
  // session id after this function, not before it.
  ServeLocked(serving);
}

// A player id keeps its name for the life of the server. With the configured name Tester, the
// first player becomes Tester, the next Tester2 and then Tester3; names taken by registration are
// passed over too.
std::string HomeTestServer::AccountForPlayerLocked(const std::string& playerId) {
  if (playerId.empty()) return options_.accountName;
  if (const auto known = registeredNames_.find(playerId); known != registeredNames_.end()) return known->second;
  // The first player gets the configured account; every further player id an account of its own.
  std::string name = options_.accountName;
  for (int n = 2; std::any_of(registeredNames_.begin(), registeredNames_.end(), [&](const auto& e) { return e.second == name; }); ++n)
    name = options_.accountName + std::to_string(n);
  registeredNames_[playerId] = name;
  return name;
}

// The body carries an AES key wrapped with the server's RSA key, the IV and the encrypted JSON,
// each in Base64. With no private key configured no envelope opens, and each kind of failure gives
// the same empty result.
std::optional<std::string> HomeTestServer::OpenEnvelopeLocked(const std::string& body) {
  if (!key_) return std::nullopt;
  const auto envelope = ReadBody<out::OutgoingHomeMessage::EncryptionEnvelope>(body);
  if (!envelope) return std::nullopt;
  try {
    const auto wrappedKey = platform::crypto::Base64Decode(envelope->key);
    const auto iv = platform::crypto::Base64Decode(envelope->iv);
    const auto payload = platform::crypto::Base64Decode(envelope->payload);
    if (!wrappedKey || !iv || !payload) return std::nullopt;
    platform::crypto::Bytes aesKey = key_->DecryptPkcs1(*wrappedKey);
    const platform::crypto::Bytes plain = platform::crypto::AesCbcDecrypt(*payload, aesKey, *iv);
    platform::crypto::SecureWipe(aesKey);
    return std::string(plain.begin(), plain.end());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The first byte is the message type and the rest its JSON. A frame is unwrapped if need be,
// recorded, then offered to HandleFriendsFrameLocked, and only what that declines reaches the
// switch.
void HomeTestServer::HandleFrameLocked(const SharedBytes& frame) {
  if (!frame || frame->empty()) return;
  const auto type = static_cast<OutgoingMessageType>((*frame)[0]);
  if (type == OutgoingMessageType::Ping) return;  // never answered
  ReceivedHomeMessage entry;
  entry.connectionId = client_ ? client_->id : 0;
  entry.type = type;
  entry.body.assign(frame->begin() + 1, frame->end());
  // A system command comes in an envelope when it carries a password.
  if (type == OutgoingMessageType::DeveloperLogin || type == OutgoingMessageType::Reconnect ||
      (type == OutgoingMessageType::SystemCommand && IsEnvelope(entry.body))) {
    const std::optional<std::string> plain = OpenEnvelopeLocked(entry.body);
    // Such a frame is not recorded, so WaitForReceived does not see it. Only a reconnect gets an
    // answer; the other two types are dropped with the log line.
    if (!plain) {
      logger_.LogWarning("HomeTestServer: the envelope of " + Home::ToString(type) + " (" + std::to_string(frame->size()) +
                         " bytes) does not open");
      if (type == OutgoingMessageType::Reconnect && !silent_) {
        in::ReconnectResultPod result;
        result.Status = static_cast<int32_t>(Home::Shared::Enums::ReconnectStatus::JsonError);
        SendLocked(IncomingMessageType::ReconnectResult, JsonSerialization::Serialize(result));
      }
      return;
    }
    // From here on the handlers and the recorded entry see plain JSON, and wasEncrypted is what
    // remains to tell how it arrived.
    entry.body = *plain;
    entry.wasEncrypted = true;
  }
  logger_.Log("HomeTestServer: received " + Home::ToString(type) + " (" + std::to_string(frame->size()) + " bytes)");
  // Recorded before the silent check, so a test can still wait for frames that the server leaves
  // unanswered.
  received_.push_back(entry);
  changed_.notify_all();
  if (silent_) return;
  if (HandleFriendsFrameLocked(type, entry.body)) return;

  switch (type) {
    case OutgoingMessageType::Login: {
      const auto login = ReadBody<out::LoginPayload>(entry.body);
      if (!login) {
        logger_.LogWarning("HomeTestServer: a Login body does not read");
        return;
      }
      sessionLevel_ = options_.userLevel;
      // The client must have the level too: the login soon calls CloseOtherSessionsLocked, which
      // reloads sessionLevel_ from the client. Without this line the session would fall back to
      // its earlier level.
      if (client_) client_->level = sessionLevel_;
      HandleLoginLocked(login->PlayerID, "");
      break;
    }
    case OutgoingMessageType::DeveloperLogin: {
      const auto login = ReadBody<out::DeveloperLoginPayload>(entry.body);
      if (!login) return;
      const std::optional<StaffAccount> staff = staff_.CheckDeveloperLogin(login->Username, login->Password);
      // A wrong name, a wrong password and a level that is too low all get this one status, and
      // the connection stays open for another try.
      if (!staff) {
        in::LoginResultsPod result;
        result.Status = static_cast<int32_t>(Home::Shared::Enums::LoginStatus::GenericFailure);
        SendLocked(IncomingMessageType::LoginResult, JsonSerialization::Serialize(result));
        break;
      }
      sessionLevel_ = staff->level;
      if (client_) client_->level = sessionLevel_;
      // The empty player id skips the registration check and clears the one kept on the client, so
      // a later name change does not rename a player's account.
      HandleLoginLocked("", staff->name);
      break;
    }
    case OutgoingMessageType::RegisterAccount: {
      const auto record = ReadBody<out::RegisterAccountMessage::InternalJSON>(entry.body);
      in::RegistrationResultPod result;
      if (!record || record->Username.empty()) {
        result.Status = static_cast<int32_t>(Home::Shared::Enums::RegistrationStatus::InvalidUsername);
      } else {
        // A player listed as unregistered can log in from now on, since HandleLoginLocked looks
        // for this entry; the name given here becomes the account.
        registeredNames_[record->PlayerID] = record->Username;
        logger_.Log("HomeTestServer: registered " + record->Username);
      }
      SendLocked(IncomingMessageType::RegistrationResult, JsonSerialization::Serialize(result));
      break;
    }
    case OutgoingMessageType::Reconnect: {
      const auto record = ReadBody<out::ReconnectPayload>(entry.body);
      in::ReconnectResultPod result;
      using Home::Shared::Enums::ReconnectStatus;
      if (!record)
        result.Status = static_cast<int32_t>(ReconnectStatus::JsonError);
      else if (record->UUID.empty())
        result.Status = static_cast<int32_t>(ReconnectStatus::UuidEmpty);
      else if (!issuedSessions_.count(record->UUID))
        result.Status = static_cast<int32_t>(ReconnectStatus::UuidExpiredOrInvalid);
      // No branch above sets Status when the session is known, so the record's default has to
      // equal Success for the session to be resumed.
      if (record && result.Status == static_cast<int32_t>(ReconnectStatus::Success) && client_) {
        const std::string account = issuedSessions_[record->UUID];
        // Runs before the three assignments because it reloads the session fields from the client.
        CloseOtherSessionsLocked(account);
        client_->account = sessionAccount_ = account;
        client_->sessionUuid = sessionUuid_ = record->UUID;
        // The level is the one stored when this session id was issued, so a staff session comes
        // back with its staff level.
        client_->level = sessionLevel_ = issuedLevels_[record->UUID];
      }
      logger_.Log("HomeTestServer: reconnect answered with status " + std::to_string(result.Status));
      SendLocked(IncomingMessageType::ReconnectResult, JsonSerialization::Serialize(result));
      break;
    }
    case OutgoingMessageType::RequestGame:
    case OutgoingMessageType::CreateGame: {
      // Stays 0 when the body does not read; the request is answered all the same.
      int32_t gameType = 0;
      if (type == OutgoingMessageType::RequestGame) {
        if (const auto request = ReadBody<out::RequestGamePayload>(entry.body)) gameType = request->GameType;
      } else if (const auto request = ReadBody<out::CreateGamePayload>(entry.body)) {
        gameType = request->GameType;
      }
      if (RefuseGameRequestLocked(gameType)) break;
      in::ConnectToCellPayload cell;
      cell.Status = in::ConnectToCellPayload::Success;
      cell.Reason = Home::Shared::Enums::ConnectMessageReason{};
      cell.IP = options_.gameServerIp;
      cell.Port = options_.gameServerPort;
      cell.GameType = gameType;
      logger_.Log("HomeTestServer: sends the client to the game server at " + cell.IP + ":" + std::to_string(cell.Port));
      SendLocked(IncomingMessageType::ConnectToCell, JsonSerialization::Serialize(cell));
      break;
    }
    case OutgoingMessageType::RequestNameChange:
      AnswerNameChangeLocked(entry.body);
      break;
    case OutgoingMessageType::RequestCauldronStatus: {
      const HomeCauldron::Frame status = cauldron_.Status(sessionAccount_);
      SendLocked(status.type, status.json);
      break;
    }
    case OutgoingMessageType::RequestCauldronComplete:
      // The cauldron works on the shop's own ledger, so what it grants shows in the balance and
      // items of the next login. The frames go out in the order it returns them.
      for (const HomeCauldron::Frame& answer : cauldron_.Complete(sessionAccount_, sales_)) SendLocked(answer.type, answer.json);
      break;
    case OutgoingMessageType::TrialInfo:
    case OutgoingMessageType::SystemCommand: {
      // A password that came in the clear has been seen on the way: it is not checked.
      const bool clearPassword = type == OutgoingMessageType::SystemCommand && !entry.wasEncrypted && CarriesPassword(entry.body);
      if (clearPassword) logger_.LogWarning("HomeTestServer: refused a system command that carries a password in the clear");
      // A password sent in the clear stops here and staff_ never gets the command.
      const std::optional<std::string> reply = clearPassword ? std::nullopt
                                               : type == OutgoingMessageType::TrialInfo
                                                   ? staff_.AnswerReportRequest(sessionAccount_, sessionLevel_, entry.body)
                                                   : staff_.Answer(sessionAccount_, sessionLevel_, entry.body);
      // One text for a low level, an unreadable body and a clear password: the log holds the
      // reason, the client does not learn it. A command that merely fails has a reply and does not
      // come this way.
      if (!reply) {
        in::SystemMessagePayload refusal;
        refusal.Message = "You are not allowed to use system commands.";
        refusal.Status = "Error";
        SendLocked(IncomingMessageType::SystemMessage, JsonSerialization::Serialize(refusal));
        break;
      }
      if (type == OutgoingMessageType::TrialInfo) {
        SendLocked(IncomingMessageType::TrialInfo, *reply);
        break;
      }
      logger_.Log("HomeTestServer: carried out a system command of " + sessionAccount_);
      // Holds each command that staff_ replied to, including those whose reply says that an
      // account or package was not found. Report requests have left the case before this.
      acceptedSystemCommands_.push_back(entry);
      SendLocked(IncomingMessageType::ModeratorMessage, *reply);
      break;
    }
    case OutgoingMessageType::RequestLinkCode:
      AnswerLinkCodeLocked();
      break;
    case OutgoingMessageType::AccountDelete:
      AnswerAccountDeleteLocked();
      break;
    case OutgoingMessageType::CustomizationSettingsMessage:
      // Only a signed-in connection has a look to keep.
      if (sessionAccount_.empty())
        logger_.LogWarning("HomeTestServer: dropped CustomizationSettings from a connection that is not signed in");
      else
        looks_.Take(sessionAccount_, entry.body);
      break;
    case OutgoingMessageType::PurchaseProduct:
    case OutgoingMessageType::RedeemCode:
      // The cauldron sells its own daily potion.
      if (type == OutgoingMessageType::PurchaseProduct)
        if (const auto brew = cauldron_.Brew(sessionAccount_, entry.body, sales_)) {
          // A result from Brew, even an empty one, means the purchase was the cauldron's, and the
          // shop must not handle it as well.
          for (const HomeCauldron::Frame& answer : *brew) SendLocked(answer.type, answer.json);
          break;
        }
      // Neither call takes an account: sales_ is one ledger for the whole server, so all accounts
      // share its balance and items.
      for (const HomeShopSales::Frame& answer :
           type == OutgoingMessageType::PurchaseProduct ? sales_.Purchase(entry.body) : sales_.Redeem(entry.body))
        SendLocked(answer.type, answer.json);
      break;
    default:
      break;  // recorded only
  }
}

void HomeTestServer::AnswerLinkCodeLocked() {
  // A fresh code per request, from the session and a counter: unpredictable enough for a local
  // server, and never logged (a link code attaches another sign-in to this account).
  ++linkCodesIssued_;
  // The counter runs for the whole server, so two requests in one session start from different
  // text.
  const std::string seed = sessionUuid_ + ":" + std::to_string(linkCodesIssued_);
  uint32_t hash = 2166136261u;
  // Goes through uint8_t so that a negative char does not set the upper bits. The unsigned product
  // wraps at 32 bits, as intended.
  for (char c : seed) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  static constexpr char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::string code;
  // Takes the base-32 digits of the hash from the lowest up. A hash of 70 begins with 70 % 32 = 6,
  // which is G, then 70 / 32 = 2, which is C.
  for (int i = 0; i < 8; ++i, hash /= 32) code += kAlphabet[hash % 32];
  in::LinkCodeMessagePayload payload;
  payload.LinkCode = code;
  logger_.Log("HomeTestServer: sends a link code (" + std::to_string(code.size()) + " characters)");
  SendLocked(IncomingMessageType::LinkCode, JsonSerialization::Serialize(payload));
}

// No answer is sent; the closed connection is the answer. client_ is null when this returns.
void HomeTestServer::AnswerAccountDeleteLocked() {
  if (sessionAccount_.empty()) {
    logger_.LogWarning("HomeTestServer: an account delete before any login is ignored");
    return;
  }
  logger_.Log("HomeTestServer: deleted the account " + sessionAccount_);
  // The account is gone: so is its session.
  CloseClientLocked("the account was deleted");
}

// The options stay set, so the grants go out again with each login. They come last, after the home
// page and the login popup.
void HomeTestServer::SendHomePopupCuesLocked() {
  if (options_.newUserPackage) {
    in::PackageGrantResultPod grant;
    grant.PackageID = *options_.newUserPackage;
    grant.Quantity = 1;
    grant.Source = static_cast<int32_t>(Home::Shop::PackageSource::NewUserExperience);
    logger_.Log("HomeTestServer: grants the new-user package " + std::to_string(grant.PackageID));
    SendLocked(IncomingMessageType::PackageGrant, JsonSerialization::Serialize(grant));
  }
  if (options_.referredFriendPackage) {
    in::PackageGrantResultPod grant;
    grant.PackageID = 1;
    grant.Quantity = 1;
    grant.Source = static_cast<int32_t>(Home::Shop::PackageSource::ReferAFriend);
    logger_.Log("HomeTestServer: grants a referred friend's package");
    SendLocked(IncomingMessageType::PackageGrant, JsonSerialization::Serialize(grant));
  }
}

// Either playerId or accountName is set: a player's login gives the id, a developer login the
// checked staff name.
void HomeTestServer::HandleLoginLocked(const std::string& playerId, const std::string& accountName) {
  if (refuseNextLogin_) {
    in::LoginResultsPod result;
    result.Status = static_cast<int32_t>(*refuseNextLogin_);
    // The refusal is used up by one login. A developer login uses it too, but only after its
    // password was accepted.
    refuseNextLogin_.reset();
    logger_.Log("HomeTestServer: refused the login with status " + std::to_string(result.Status) + " as scripted");
    SendLocked(IncomingMessageType::LoginResult, JsonSerialization::Serialize(result));
    return;
  }
  // Asks for registration while the id is on the list and has no name yet. No session is made, and
  // the client logs in again after registering.
  if (!playerId.empty() && options_.unregisteredPlayerIds.count(playerId) != 0 && !registeredNames_.count(playerId)) {
    in::LoginResultsPod result;
    result.Status = static_cast<int32_t>(Home::Shared::Enums::LoginStatus::SteamAccountNotCreated);
    logger_.Log("HomeTestServer: the player has no account yet; asks for registration");
    SendLocked(IncomingMessageType::LoginResult, JsonSerialization::Serialize(result));
    return;
  }
  // Kept so that a later name change can find the player it belongs to.
  if (client_) client_->playerId = playerId;
  SendAccountStateLocked(accountName.empty() ? AccountForPlayerLocked(playerId) : accountName);
}

// Opens a new session and sends the whole account state in a fixed order: login result, user,
// owned items, currency, friends and then the home page. If a write fails, client_ becomes null
// and the remaining sends do nothing.
void HomeTestServer::SendAccountStateLocked(const std::string& accountName) {
  using namespace in;
  // Must come before the session fields are set, because it reloads them from a client that still
  // holds its old session.
  CloseOtherSessionsLocked(accountName);
  sessionUuid_ = HexText(platform::crypto::RandomBytes(16));
  sessionAccount_ = accountName;
  if (client_) {
    client_->account = accountName;
    client_->sessionUuid = sessionUuid_;
  }
  // Name and level are kept per session id, so a reconnect can restore both without a new login.
  issuedSessions_[sessionUuid_] = accountName;
  issuedLevels_[sessionUuid_] = sessionLevel_;
  lastSessionUuid_ = sessionUuid_;
  // The size is taken before the insertion. With an accountId of 7 the first name gets 7 and the
  // second 8, and a name seen before keeps its number because try_emplace leaves an existing entry
  // alone.
  const int32_t accountId = accountIds_.try_emplace(accountName, options_.accountId + static_cast<int32_t>(accountIds_.size())).first->second;
  logger_.Log("HomeTestServer: logs in " + accountName);

  if (options_.connectionStatus) {
    ConnectionStatusPod status;
    status.Status = static_cast<int32_t>(*options_.connectionStatus);
    SendLocked(IncomingMessageType::ConnectionStatus, JsonSerialization::Serialize(status));
  }
  SendLocked(IncomingMessageType::LoginResult, JsonSerialization::Serialize(LoginResultsPod{}));

  UserInformationPayload user;
  user.AccountName = accountName;
  const int32_t staffAccountId = staff_.AccountIdOf(accountName);
  // Prefers the id in the staff table, so a system command that names the id shown to the client
  // finds the same account.
  user.AccountID = staffAccountId != 0 ? staffAccountId : accountId;
  user.UserLevel = sessionLevel_;
  user.ZeraPoints = static_cast<int32_t>(sales_.Balance());
  user.UUID = sessionUuid_;
  user.MapSelection = options_.mapSelection;
  user.FriendsReferred = options_.friendsReferred;
  looks_.ApplyTo(accountName, user);
  SendLocked(IncomingMessageType::UserInformation, JsonSerialization::Serialize(user));

  SendLocked(IncomingMessageType::PurchasedCharacters, JsonSerialization::Serialize(OwnedCharacters(sales_)));
  SendLocked(IncomingMessageType::PurchasedCharacterSkins, JsonSerialization::Serialize(OwnedSkins(sales_)));
  SendLocked(IncomingMessageType::PurchasedPets, JsonSerialization::Serialize(looks_.Pets()));
  SendLocked(IncomingMessageType::PurchasedAccountItems, JsonSerialization::Serialize(looks_.AccountItems()));
  // The decoration lists go out as default records, since the server keeps no stock of them.
  SendLocked(IncomingMessageType::LawnDecorationsOwned, JsonSerialization::Serialize(PurchasedLawnDecorationsPayload{}));
  SendLocked(IncomingMessageType::PathwaysOwned, JsonSerialization::Serialize(PurchasedPathwaysPayload{}));
  SendLocked(IncomingMessageType::WallpaperOwned, JsonSerialization::Serialize(PurchasedWallpapersPayload{}));
  SendLocked(IncomingMessageType::FlooringOwned, JsonSerialization::Serialize(PurchasedFlooringPayload{}));
  SendLocked(IncomingMessageType::TrimOwned, JsonSerialization::Serialize(PurchasedTrimPayload{}));
  SendLocked(IncomingMessageType::WallDecorationOwned, JsonSerialization::Serialize(PurchasedWallDecorationsPayload{}));
  SendLocked(IncomingMessageType::FloorDecorationOwned, JsonSerialization::Serialize(PurchasedFloorDecorationsPayload{}));
  SendLocked(IncomingMessageType::CornerDecorationOwned, JsonSerialization::Serialize(PurchasedCornerDecorationsPayload{}));
  SendLocked(IncomingMessageType::HousesOwned, JsonSerialization::Serialize(looks_.Houses()));
  SendLocked(IncomingMessageType::ScrollsOwned, JsonSerialization::Serialize(OwnedScrolls(sales_)));
  SendLocked(IncomingMessageType::DeathAnimationsOwned, JsonSerialization::Serialize(PurchasedDeathAnimationsPayload{}));
  // The one owned map is the configured selection, so the map chosen in the user record is also
  // one the account has.
  SendLocked(IncomingMessageType::MapsOwned, JsonSerialization::Serialize(PurchasedMapsPayload{{options_.mapSelection}}));
  SendLocked(IncomingMessageType::AccountFeatures, JsonSerialization::Serialize(looks_.Features()));
  SendLocked(IncomingMessageType::PurchasedTrinket, JsonSerialization::Serialize(looks_.Trinket()));
  UpdateZeraPointsPayloadPod points;
  points.ZeraPoints = static_cast<int32_t>(sales_.Balance());
  points.Type = 1;
  SendLocked(IncomingMessageType::UpdateZeraPoints, JsonSerialization::Serialize(points));
  // The same record goes out twice and only Type differs, so both frames carry the same balance.
  points.Type = 3;
  SendLocked(IncomingMessageType::UpdateZeraPoints, JsonSerialization::Serialize(points));
  SendLocked(IncomingMessageType::UserStats, JsonSerialization::Serialize(UserStatsMessagePayload{}));
  SendLocked(IncomingMessageType::AlreadyEarnedAchievements, JsonSerialization::Serialize(EarnedAchievementsMessagePod{}));
  ActiveDailyGameModeMessagePayload daily;
  daily.GameType = ::GameType::Classic;
  SendLocked(IncomingMessageType::ActiveDailyGameMode, JsonSerialization::Serialize(daily));
  CurrencyMultiplierPayload multiplier;
  multiplier.Multiplier = 1;
  SendLocked(IncomingMessageType::CurrencyMultiplier, JsonSerialization::Serialize(multiplier));
  SendLocked(IncomingMessageType::ZeraElder, JsonSerialization::Serialize(ZeraElderMessagePayload{}));
  SendLocked(IncomingMessageType::Subscriptions, JsonSerialization::Serialize(SubscriptionsMessagePayload{}));
  SendLocked(IncomingMessageType::LinkCode, JsonSerialization::Serialize(LinkCodeMessagePayload{}));
  SendLocked(IncomingMessageType::FriendListMessage, JsonSerialization::Serialize(friends_.FriendListOf(accountName)));
  SendLocked(IncomingMessageType::LoginNotifications, JsonSerialization::Serialize(friends_.LoginNotificationsOf(accountName)));
  // A demanded name change goes before the home page, so the client knows of it when its home
  // scene starts (the two frames may be read a poll apart).
  if (options_.demandNameChange) {
    logger_.Log("HomeTestServer: demands a new account name");
    SendLocked(IncomingMessageType::ForceNameChange, "{}");
  }
  LoadHomePagePayload home;
  home.MapSelection = options_.mapSelection;
  SendLocked(IncomingMessageType::LoadHomePage, JsonSerialization::Serialize(home));
  // Comes after the home page, so whatever friends_ sends this client because of the sign-in
  // arrives behind it.
  friends_.SignedIn(accountName);
  if (options_.loginPopup) {
    LoginPopupMesssagePod popup;
    popup.PopupID = *options_.loginPopup;
    SendLocked(IncomingMessageType::LoginPopup, JsonSerialization::Serialize(popup));
  }
  SendHomePopupCuesLocked();
}

// Writes the type byte, the JSON and a closing zero byte to the served client; an empty object
// makes 4 bytes. Returns false when there is no client or the write fails. A failure also closes
// the client, so the caller must not go on using client_.
bool HomeTestServer::SendLocked(IncomingMessageType type, const std::string& json) {
  if (!client_) return false;
  ByteArray frame;
  frame.reserve(json.size() + 2);
  frame.push_back(static_cast<uint8_t>(type));
  frame.insert(frame.end(), json.begin(), json.end());
  frame.push_back(0);
  try {
    size_t done = 0;
    // One deadline for the whole frame, set once. It is checked when the socket takes no bytes, so
    // a slow client that still reads is not cut off in the middle of a write.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kDefaultWaitMs);
    while (done < frame.size()) {
      const size_t n = client_->socket.Send(std::span<const uint8_t>(frame).subspan(done));
      if (n == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
          CloseClientLocked("the client does not read");
          return false;
        }
        // Waits up to 50 ms for room. The mutex stays held, so the other clients and the scripted
        // calls wait as well.
        client_->socket.PollWritable(50);
      }
      done += n;
    }
  } catch (const platform::net::SocketException& e) {
    CloseClientLocked("write failed: " + e.Error().name);
    return false;
  }
  logger_.LogVerbose("HomeTestServer: sent " + Home::ToString(type) + " (" + std::to_string(frame.size()) + " bytes)");
  // Recorded once the last byte was handed to the socket, so a frame that failed halfway does not
  // count for WaitForSent.
  sent_.push_back({client_ ? client_->id : 0, type, json});
  changed_.notify_all();
  return true;
}

// Affects one coming connection, which is accepted and closed at once; clients already connected
// stay.
void HomeTestServer::RefuseNextConnection() {
  std::lock_guard lock(mutex_);
  refuseNextConnection_ = true;
}

void HomeTestServer::RefuseNextLogin(Home::Shared::Enums::LoginStatus status) {
  std::lock_guard lock(mutex_);
  // A second call before the next login replaces the status instead of queueing another refusal.
  refuseNextLogin_ = status;
}

// Closes all clients but leaves the listener and the issued sessions alone, so a client can come
// back with its session id.
void HomeTestServer::DropConnection() {
  std::lock_guard lock(mutex_);
  while (!clients_.empty()) {
    ServeLocked(clients_.back().get());
    CloseClientLocked("dropped as scripted");
  }
}

// Incoming frames are still read and recorded, and SendRaw still sends; only the handling of
// frames stops.
void HomeTestServer::StopAnswering() {
  std::lock_guard lock(mutex_);
  logger_.Log("HomeTestServer: stops answering");
  silent_ = true;
}

void HomeTestServer::ResumeAnswering() {
  std::lock_guard lock(mutex_);
  logger_.Log("HomeTestServer: answers again");
  silent_ = false;
}

// Goes to the newest connection and returns false when there is none. The text is sent as it
// stands, so it can also be JSON that the client should reject.
bool HomeTestServer::SendRaw(IncomingMessageType type, const std::string& json) {
  std::lock_guard lock(mutex_);
  ServeLocked(clients_.empty() ? nullptr : clients_.back().get());
  const bool sent = SendLocked(type, json);
  // No client stays selected between calls, so no later code works with a session left over from
  // this one.
  ServeLocked(nullptr);
  return sent;
}

void HomeTestServer::SendGameAwards(bool ranked) {
  std::lock_guard lock(mutex_);
  ServeLocked(clients_.empty() ? nullptr : clients_.back().get());
  using Server::Shared::State::CurrencySource;
  Home::Messages::Incoming::UpdateZeraPointsPayloadPod points;
  points.Type = static_cast<int32_t>(Server::Shared::State::CurrencyType::ZeraPoints);
  // The shop's balance stays as it was: the awards only show in the game's wrap-up.
  auto balance = static_cast<int32_t>(sales_.Balance());
  // The second award builds on the first: a balance of 100 is shown as 140 and then as 160, while
  // the next login reports 100 again.
  for (const auto& [amount, source] : {std::pair{40, CurrencySource::WIN_GAME}, std::pair{20, CurrencySource::NEW_USER_EXPERIENCE}}) {
    balance += amount;
    points.ZeraPoints = balance;
    points.Source = static_cast<int32_t>(source);
    SendLocked(IncomingMessageType::UpdateZeraPoints, JsonSerialization::Serialize(points));
  }
  if (ranked) {
    // Fixed figures for a player past placement: 12 games played where 10 are required, and a
    // season high equal to the current rating.
    Home::Messages::Incoming::RankedResultsInfoPayload results;
    results.ELOChange = 15;
    results.CurrentELO = 1215;
    results.SeasonHighELO = 1215;
    results.SeasonGamesPlayed = 12;
    results.PlacementGamesRequired = 10;
    SendLocked(IncomingMessageType::RankedResultsInfo, JsonSerialization::Serialize(results));
  }
  ServeLocked(nullptr);
}

// A copy made under the lock, so the caller can go through it while the worker adds more.
std::vector<ReceivedHomeMessage> HomeTestServer::Received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

std::vector<ReceivedHomeMessage> HomeTestServer::AcceptedSystemCommands() const {
  std::lock_guard lock(mutex_);
  return acceptedSystemCommands_;
}

std::vector<SentHomeMessage> HomeTestServer::Sent() const {
  std::lock_guard lock(mutex_);
  return sent_;
}

// Counts all connections so far, refused and closed ones included. ClientCount gives those open
// now.
int HomeTestServer::Connections() const {
  std::lock_guard lock(mutex_);
  return connections_;
}

bool HomeTestServer::HasClient() const {
  std::lock_guard lock(mutex_);
  return !clients_.empty();
}

int HomeTestServer::ClientCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(clients_.size());
}

std::string HomeTestServer::SessionUuid() const {
  std::lock_guard lock(mutex_);
  // The session id of the latest login. It remains after the client leaves, and a reconnect does
  // not change it.
  return lastSessionUuid_;
}

// Returns the frame of this type with the given number, counted from 1 over everything recorded so
// far, so one that arrived earlier is returned at once. A count of 0 matches nothing and runs into
// the timeout.
std::optional<ReceivedHomeMessage> HomeTestServer::WaitForReceived(OutgoingMessageType type, size_t count, int timeoutMs) const {
  std::unique_lock lock(mutex_);
  std::optional<ReceivedHomeMessage> found;
  changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
    size_t seen = 0;
    for (const ReceivedHomeMessage& m : received_)
      if (m.type == type && ++seen == count) {
        // Copied while the lock is held, because received_ may move its elements as soon as the
        // worker adds another.
        found = m;
        return true;
      }
    return false;
  });
  return found;
}

// Satisfied by at least count frames since the server was made. To wait for a new one, ask for one
// more than were sent before.
bool HomeTestServer::WaitForSent(IncomingMessageType type, size_t count, int timeoutMs) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
    size_t seen = 0;
    for (const SentHomeMessage& m : sent_) seen += m.type == type;
    return seen >= count;
  });
}

bool HomeTestServer::WaitForConnections(int count, int timeoutMs) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return connections_ >= count; });
}

// True at once when no client has connected yet, so a test that expects a disconnect should first
// wait for the connection.
bool HomeTestServer::WaitForNoClient(int timeoutMs) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return clients_.empty(); });
}

// ---- cues: refused game requests and account name changes

bool HomeTestServer::RefuseGameRequestLocked(int32_t gameType) {
  // The option stays set, so each game request is refused, not just the next. True means the
  // client has its answer and the caller must send nothing more.
  if (!options_.refuseGameRequests) return false;
  in::ConnectToCellPayload cell;
  cell.Status = in::ConnectToCellPayload::Failure;
  cell.Reason = *options_.refuseGameRequests;
  cell.GameType = gameType;
  logger_.Log("HomeTestServer: refuses the game request with reason " + std::to_string(static_cast<int32_t>(cell.Reason)));
  SendLocked(IncomingMessageType::ConnectToCell, JsonSerialization::Serialize(cell));
  return true;
}

void HomeTestServer::AnswerNameChangeLocked(const std::string& body) {
  using Home::Shared::Enums::NameChangeResultCode;
  const auto request = ReadBody<out::RequestNameChangePayload>(body);
  in::NameChangePod answer;
  // The first match decides: a name that is both taken and refused is reported as unavailable.
  if (!request || request->NewUsername.empty())
    answer.Status = static_cast<int32_t>(NameChangeResultCode::InvalidUsername);
  else if (options_.takenNames.count(request->NewUsername))
    answer.Status = static_cast<int32_t>(NameChangeResultCode::NameUnavailable);
  else if (options_.refusedNames.count(request->NewUsername))
    answer.Status = static_cast<int32_t>(NameChangeResultCode::UserNameContainsProfanity);
  else
    answer.Status = static_cast<int32_t>(NameChangeResultCode::Success);
  logger_.Log("HomeTestServer: answers a name change with status " + std::to_string(answer.Status));
  SendLocked(IncomingMessageType::NameChangeResult, JsonSerialization::Serialize(answer));
  if (answer.Status != static_cast<int32_t>(NameChangeResultCode::Success)) return;
  // The demand is met, so later logins of any account are no longer asked for a new name.
  options_.demandNameChange = false;
  sessionAccount_ = request->NewUsername;
  if (!client_) return;
  client_->account = request->NewUsername;
  // A reconnect with this session id then resumes the account under its new name, not the old one.
  issuedSessions_[client_->sessionUuid] = request->NewUsername;
  // The renamed account is the one every later login of this player gets.
  if (!client_->playerId.empty()) registeredNames_[client_->playerId] = request->NewUsername;
}

}  // namespace testserver

namespace testserver {

// ---- custom games and friends

void HomeTestServer::SendCellLocked(int32_t gameType, std::optional<Home::Shared::Enums::ConnectMessageReason> refusal) {
  // Without a refusal the client gets the game server's address; with one, the reason and no
  // address.
  in::ConnectToCellPayload cell;
  cell.GameType = gameType;
  if (refusal) {
    cell.Status = in::ConnectToCellPayload::Failure;
    cell.Reason = *refusal;
    logger_.Log("HomeTestServer: refuses the custom game with reason " + std::to_string(static_cast<int32_t>(cell.Reason)));
  } else {
    cell.Status = in::ConnectToCellPayload::Success;
    cell.IP = options_.gameServerIp;
    cell.Port = options_.gameServerPort;
    logger_.Log("HomeTestServer: sends the client to the game server's custom lobby at " + cell.IP + ":" + std::to_string(cell.Port));
  }
  SendLocked(IncomingMessageType::ConnectToCell, JsonSerialization::Serialize(cell));
}

// True means the frame is dealt with, even when it was dropped. False hands it on to the switch in
// HandleFrameLocked.
bool HomeTestServer::HandleFriendsFrameLocked(OutgoingMessageType type, const std::string& body) {
  constexpr int32_t kCustom = static_cast<int32_t>(::GameType::Custom);
  switch (type) {
    case OutgoingMessageType::RequestGameBrowserInfo: {
      in::GameBrowserInfoPayload info;
      info.Games = friends_.BrowserEntries();
      SendLocked(IncomingMessageType::GameBrowserInfo, JsonSerialization::Serialize(info));
      return true;
    }
    case OutgoingMessageType::RequestGameFromBrowser: {
      const auto request = ReadBody<out::RequestGameFromBrowserPayload>(body);
      if (!request || sessionAccount_.empty()) {
        logger_.LogWarning("HomeTestServer: a browser join that does not read (or before any login) is dropped");
        return true;
      }
      // Checked before joining, so a scripted refusal does not put the account into the game.
      if (RefuseGameRequestLocked(kCustom)) return true;
      const HomeFriends::JoinResult joined = friends_.JoinById(sessionAccount_, request->GameID);
      // The refusal is wrapped in an optional because nullopt and a bare enum value have no common
      // type for the conditional.
      SendCellLocked(kCustom, joined.game ? std::nullopt : std::optional(joined.refusal));
      return true;
    }
    case OutgoingMessageType::CreateGame: {
      const auto request = ReadBody<out::CreateGamePayload>(body);
      if (!request || request->GameType != kCustom || sessionAccount_.empty()) return false;  // answered as any game
      // Comes before CreateGame, so a refused request leaves no game behind in the browser list.
      if (RefuseGameRequestLocked(kCustom)) return true;
      friends_.CreateGame(sessionAccount_);
      SendCellLocked(kCustom, std::nullopt);
      return true;
    }
    case OutgoingMessageType::RequestGame: {
      const auto request = ReadBody<out::RequestGamePayload>(body);
      if (!request || request->Code.empty() || sessionAccount_.empty()) return false;
      const auto joined = friends_.JoinByCode(sessionAccount_, request->Code);
      // An empty result means friends_ does not claim the code, and the request is then answered
      // like an ordinary game request.
      if (!joined) return false;
      if (RefuseGameRequestLocked(request->GameType)) return true;
      SendCellLocked(request->GameType, joined->game ? std::nullopt : std::optional(joined->refusal));
      return true;
    }
    case OutgoingMessageType::SendFriendMessage:
      friends_.HandleFriendMessage(sessionAccount_, body);
      return true;
    default:
      return false;
  }
}

// Sends to an account's connection while another may be being served, then switches back. Returns
// false when the account is not connected.
bool HomeTestServer::SendToAccountLocked(const std::string& account, IncomingMessageType type, const std::string& json) {
  Client* const serving = client_;
  Client* target = nullptr;
  for (const auto& client : clients_)
    if (client->account == account) target = client.get();
  if (!target) return false;
  // SendLocked writes to client_, so the target has to be the served client for the length of the
  // call.
  ServeLocked(target);
  const bool sent = SendLocked(type, json);
  // The write may have closed the target; the served connection is another one or the same.
  const bool servingAlive = std::any_of(clients_.begin(), clients_.end(), [&](const auto& c) { return c.get() == serving; });
  // If the write closed the very client that was being served, its pointer must not be used again.
  // The check above only compares addresses, and null then tells the handlers to stop.
  ServeLocked(servingAlive ? serving : nullptr);
  return sent;
}

}  // namespace testserver
