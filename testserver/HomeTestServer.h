#pragma once
// A local home server for integration tests and for running the client locally. It listens on
// loopback TCP and speaks the home protocol: frames of one type byte, JSON and a closing zero,
// cut with the same splitter the client uses. It answers a Login with the account state in the
// order the client needs (LoadHomePage last), registers unknown players, answers game requests
// with ConnectToCell to the local game server, opens the encrypted envelope of DeveloperLogin
// and Reconnect with the development private key, and ignores pings. Custom games (the game
// browser's list, creating and joining them) and friends between the signed-in accounts are
// HomeFriends'; purchases and redeem codes are HomeShopSales'.
//
// Threading: the server runs on its own thread from Start to Stop, so a test (or the client
// under test) never has to poll it. Every public call is thread-safe. The waits block on a
// condition variable with a long limit that only bounds a failing test; nothing is timed by
// it. The logger is called from the server thread (under the server's lock), so a test reads
// a capturing logger only after Stop.
//
// Several clients at once, each under the account of its player id (or its developer-login
// name); a login or reconnect of an account that another connection holds closes that older
// connection, as a reconnecting client replaces its lost one. Answers go to the connection the
// request came on; scripted sends go to the newest connection. Secrets (auth codes, session UUIDs, passwords, keys) are never logged; frames that
// carry them are logged by type and length only.

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "foundation/json/JsonSerialization.h"
#include "foundation/logging/Logging.h"
#include "platform/crypto/Crypto.h"
#include "platform/net/TcpSocket.h"
#include "protocol/home/HomeEnums.h"
#include "testserver/HomeCustomization.h"
#include "testserver/HomeFriends.h"
#include "protocol/home/HomeFrameSplitter.h"
#include "testserver/HomeCauldron.h"
#include "testserver/HomeShopSales.h"
#include "testserver/HomeStaffCommands.h"

namespace testserver {

struct HomeTestServerOptions {
  std::string bindAddress = "127.0.0.1";
  int port = 0;  // 0: an ephemeral port
  // PEM of the home server's RSA private key (the development key pair's private half). Empty:
  // encrypted frames cannot be opened and are answered as unreadable.
  std::string privateKeyPem;
  // Where ConnectToCell sends the client.
  std::string gameServerIp = "127.0.0.1";
  int gameServerPort = 0;
  // The account every login gets (a registration replaces the name).
  std::string accountName = "LocalPlayer";
  int32_t accountId = 1;
  int32_t userLevel = 1;
  // The accounts a developer login may use, each with its own level; none by default.
  std::vector<StaffAccount> staffAccounts;
  int32_t zeraPoints = 500;
  // The client's shop catalogue (the text of content/ShopData.json) the server sells from;
  // empty: every purchase is refused as an unknown product.
  std::string shopCatalogue;
  // What the account owns besides its first character (1) and its map, so the shop shows owned
  // tiles beside those it can and cannot afford.
  std::set<int32_t> ownedCharacters;
  std::set<int32_t> ownedSkins;
  std::map<int32_t, int32_t> ownedScrolls;  // scroll id to quantity
  // A login popup (its LoginPopupType number) sent after the home page; none by default.
  std::optional<int32_t> loginPopup;
  // The account's referred friends in UserInformation.
  int32_t friendsReferred = 0;
  // Cues of the home popups, sent after the home page: a new-user package with this id (the
  // new-user reward popup), and a package for a newly referred friend (the refer-a-friend popup).
  std::optional<int32_t> newUserPackage;
  bool referredFriendPackage = false;
  // The map id of LoadHomePage: a map decoration whose scene the client knows.
  int32_t mapSelection = 1;
  // Player ids that have no account yet: their Login is answered SteamAccountNotCreated until
  // they register.
  std::set<std::string> unregisteredPlayerIds;
  // Sends ConnectionStatus (with this status) before LoginResult when set.
  std::optional<Home::Shared::Enums::ConnectionStatus> connectionStatus;
  size_t frameLimit = 1 << 20;
  // Custom games and friends between the signed-in accounts (and the scripted friend).
  HomeFriendsOptions friends;
  // Game requests answered by a ConnectToCell "Failure" with this reason when set.
  std::optional<Home::Shared::Enums::ConnectMessageReason> refuseGameRequests;
  // Every login ends with a demand for a new account name (ForceNameChange after the home page),
  // until a change succeeds.
  bool demandNameChange = false;
  // Names a change request is refused for: taken (NameUnavailable) or refused outright
  // (UserNameContainsProfanity). Any other name is changed (Success).
  std::set<std::string> takenNames;
  std::set<std::string> refusedNames;
  // Every account's cauldron track: where it starts and its clock.
  HomeCauldronOptions cauldron;
  HomeCauldron::Now cauldronClock;
  // The account owns a few characters, skins, pets, houses, scrolls, scroll slots and the
  // trinket (HomeCustomization.h), so the wardrobe and the personalization scene have choices.
  bool wardrobe = false;
};

// One frame read from a client. Body is the JSON text; for an envelope it is the opened plain
// text, which may hold secrets: tests may read it, the server never logs it.
struct ReceivedHomeMessage {
  uint64_t connectionId = 0;
  Home::OutgoingMessageType type = Home::OutgoingMessageType::None;
  std::string body;
  bool wasEncrypted = false;
};

struct SentHomeMessage {
  uint64_t connectionId = 0;
  Home::IncomingMessageType type = Home::IncomingMessageType::None;
  std::string body;
};

class HomeTestServer {
 public:
  static constexpr int kDefaultWaitMs = 20000;

  explicit HomeTestServer(ILogger& logger, HomeTestServerOptions options = {});
  ~HomeTestServer();
  HomeTestServer(const HomeTestServer&) = delete;
  HomeTestServer& operator=(const HomeTestServer&) = delete;

  // Listens and starts the server thread; false (with a log line) when it cannot listen or the
  // key does not read.
  bool Start();
  void Stop();
  bool IsRunning() const;
  uint16_t Port() const;
  // The game server's port may be known only after it started.
  void SetGameServerPort(int port);

  // --- Script ---------------------------------------------------------------------------------
  // The next connection is closed as soon as it is accepted.
  void RefuseNextConnection();
  // The next Login is answered only with LoginResult of this status (no account state).
  void RefuseNextLogin(Home::Shared::Enums::LoginStatus status);
  // Closes every client's connection now (each client sees the connection lost).
  void DropConnection();
  // Keeps reading (and recording) frames but answers nothing; ResumeAnswering undoes it.
  void StopAnswering();
  void ResumeAnswering();
  // Sends a frame of this type with this JSON body to the newest connection; false when there
  // is none or the write fails.
  bool SendRaw(Home::IncomingMessageType type, const std::string& json);
  // What the account earned in a finished game: 40 Zire Points for the win and 20 of the new
  // player bonus, as two balance updates, and in a ranked game the ranked results (+15 rating).
  void SendGameAwards(bool ranked);
  template <class TRecord>
  bool Send(Home::IncomingMessageType type, const TRecord& record) {
    return SendRaw(type, JsonSerialization::Serialize(record));
  }

  // --- What happened ----------------------------------------------------------------------------
  std::vector<ReceivedHomeMessage> Received() const;
  std::vector<SentHomeMessage> Sent() const;
  // The system commands carried out: those of a signed-in staff account.
  std::vector<ReceivedHomeMessage> AcceptedSystemCommands() const;
  // Connections accepted so far (refused ones included).
  int Connections() const;
  bool HasClient() const;
  // Clients connected now.
  int ClientCount() const;
  // The session UUID handed out by the last UserInformation (a secret: never logged).
  std::string SessionUuid() const;
  // Waits until `count` frames of `type` have arrived and answers the count-th; nothing when
  // the limit passes.
  std::optional<ReceivedHomeMessage> WaitForReceived(Home::OutgoingMessageType type, size_t count = 1,
                                                     int timeoutMs = kDefaultWaitMs) const;
  // Waits until `count` frames of `type` were sent.
  bool WaitForSent(Home::IncomingMessageType type, size_t count = 1, int timeoutMs = kDefaultWaitMs) const;
  bool WaitForConnections(int count, int timeoutMs = kDefaultWaitMs) const;
  // Waits until no client is connected.
  bool WaitForNoClient(int timeoutMs = kDefaultWaitMs) const;

 private:
  void Run();
  void AcceptLocked();
  void ReadLocked();
  void HandleFrameLocked(const SharedBytes& frame);
  void HandleLoginLocked(const std::string& playerId, const std::string& accountName);
  void SendAccountStateLocked(const std::string& accountName);
  bool RefuseGameRequestLocked(int32_t gameType);
  void AnswerNameChangeLocked(const std::string& body);
  bool SendLocked(Home::IncomingMessageType type, const std::string& json);
  std::optional<std::string> OpenEnvelopeLocked(const std::string& body);
  void CloseClientLocked(const std::string& why);
  // The settings popup's requests and the home popups' cues.
  void AnswerLinkCodeLocked();
  void AnswerAccountDeleteLocked();
  void SendHomePopupCuesLocked();
  // Custom games and friends (HomeFriends): the requests, and frames to another account.
  bool HandleFriendsFrameLocked(Home::OutgoingMessageType type, const std::string& body);
  bool SendToAccountLocked(const std::string& account, Home::IncomingMessageType type, const std::string& json);
  void SendCellLocked(int32_t gameType, std::optional<Home::Shared::Enums::ConnectMessageReason> refusal);

  // One connection: its socket, its frame reader and the account it signed in as.
  struct Client {
    uint64_t id = 0;
    platform::net::TcpSocket socket;
    Home::Services::HomeFrameSplitter splitter;
    std::string playerId;
    std::string account;
    std::string sessionUuid;
    int32_t level = 0;
    explicit Client(size_t frameLimit) : splitter(frameLimit) {}
  };
  // Makes `client` the one answers go to, with its session in sessionUuid_ and sessionAccount_.
  void ServeLocked(Client* client);
  // The account name a phone login of this player id gets.
  std::string AccountForPlayerLocked(const std::string& playerId);
  // Closes every other connection signed in as this account.
  void CloseOtherSessionsLocked(const std::string& accountName);

  ILogger& logger_;
  HomeTestServerOptions options_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::optional<platform::crypto::RsaPrivateKey> key_;
  platform::net::TcpListener listener_;
  std::vector<std::unique_ptr<Client>> clients_;
  Client* client_ = nullptr;  // the connection being served
  uint64_t connectionId_ = 0;  // the last id handed out
  int connections_ = 0;
  bool refuseNextConnection_ = false;
  uint32_t linkCodesIssued_ = 0;
  std::optional<Home::Shared::Enums::LoginStatus> refuseNextLogin_;
  bool silent_ = false;
  bool stopping_ = false;
  bool running_ = false;
  std::map<std::string, std::string> registeredNames_;  // player id -> account name
  // The served connection's session (empty before its login).
  std::string sessionUuid_;
  std::string sessionAccount_;
  std::map<std::string, std::string> issuedSessions_;  // session UUID -> account name
  std::map<std::string, int32_t> issuedLevels_;        // session UUID -> the account's level
  std::string lastSessionUuid_;
  std::map<std::string, int32_t> accountIds_;  // account name -> account id
  HomeFriends friends_;
  std::vector<ReceivedHomeMessage> received_;
  std::vector<SentHomeMessage> sent_;
  std::vector<ReceivedHomeMessage> acceptedSystemCommands_;
  HomeStaffCommands staff_;
  HomeShopSales sales_;
  HomeCauldron cauldron_;
  HomeCustomization looks_;
  int32_t sessionLevel_ = 0;  // the signed-in account's own level
  std::thread thread_;
};

}  // namespace testserver
