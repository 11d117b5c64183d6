// The local home server against a raw protocol client made of the protocol's own message
// classes and frame splitter: the login sequence, registration, game requests, the encrypted
// reconnect and the scripted refusals and drops.

#include "testserver/HomeTestServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "foundation/codec/Crypto.h"
#include "protocol/home/HomeMessageTable.h"
#include "protocol/home/IncomingAccountMessages.h"
#include "protocol/home/IncomingFriendMessages.h"
#include "protocol/home/IncomingGameMessages.h"
#include "protocol/home/IncomingMessages.h"
#include "protocol/home/IncomingShopMessages.h"
#include "protocol/home/IncomingStaffMessages.h"
#include "protocol/home/OutgoingAccountMessages.h"
#include "protocol/home/OutgoingFriendMessages.h"
#include "protocol/home/OutgoingGameMessages.h"
#include "protocol/home/OutgoingMessages.h"
#include "protocol/home/OutgoingStaffMessages.h"
#include "protocol/home/StaffLevel.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/LoopbackPeer.h"

using namespace Home;
using namespace Home::Messages;
using Home::Services::HomeFrameSplitter;
using Home::Services::HomeMessageTable;
using Shared::Enums::LoginStatus;
using testserver::HomeTestServer;
using testserver::HomeTestServerOptions;
using T = IncomingMessageType;

namespace {

std::string DevKeyPem() {
  // The development key pair's private half lives with the protocol's own test data.
  std::string folder = ZIRE_TEST_DATA_DIR;
  // Cuts the last path component, and the ".." below climbs one more: "/a/b/c" becomes "/a/b", and
  // the key is then looked up under "/a/protocol_home/data".
  folder = folder.substr(0, folder.rfind('/'));
  std::ifstream in(folder + "/../protocol_home/data/dev-home-server-key.pem");
  std::stringstream pem;
  // If the file did not open, nothing is copied and the result is an empty string, which
  // StartServer turns into a test failure.
  pem << in.rdbuf();
  return pem.str();
}

// A bare home client: a socket, the splitter, and every frame read through its message class.
struct HomeClient {
  platform::net::TcpSocket socket;
  // One splitter lives as long as the connection, because a frame can arrive spread over several
  // reads.
  HomeFrameSplitter splitter{1 << 20};
  // Holds what has arrived since the connection opened or a test last cleared it. Counts therefore
  // add up over a test, and waiting for a second message of a type needs a count of 2 or a clear
  // first.
  std::vector<SharedBytes> frames;
  bool closed = false;

  // Connects while the socket still blocks, so the connection stands when the constructor returns.
  // It turns non-blocking afterwards, because Read must return when nothing is there.
  explicit HomeClient(uint16_t port) {
    socket = platform::net::TcpSocket::Create(platform::net::AddressFamily::InterNetwork);
    socket.Connect({"127.0.0.1", port});
    socket.SetBlocking(false);
  }
  // A non-blocking send may take just part of the bytes, so the rest is offered again from where
  // it stopped. When nothing was taken, it waits for the socket to become writable before the next
  // try.
  void Write(std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
      const size_t n = socket.Send(bytes.subspan(done));
      if (n == 0) socket.PollWritable(100);
      done += n;
    }
  }
  void Send(Outgoing::OutgoingHomeMessage& message) { Write(message.Serialize()); }
  // Drains what is ready and returns without waiting; the Wait methods call it over and over.
  // Frames received before the connection ended stay in frames, and closed is not set back, so a
  // test that reconnects makes a new HomeClient.
  void Read() {
    if (closed) return;
    uint8_t buffer[8192];
    for (;;) {
      size_t n = 0;
      // A connection reset shows up as an exception and an orderly end as zero bytes. Both mean
      // closed here, since the tests care that the server hung up and not in which way.
      try {
        if (!socket.PollReadable(0)) return;
        n = socket.Receive(buffer);
      } catch (const platform::net::SocketException&) {
        closed = true;
        return;
      }
      if (n == 0) {
        closed = true;
        return;
      }
      splitter.Feed(std::span<const uint8_t>(buffer, n), frames);
    }
  }
  // The first byte of a frame is its message type. The comparison yields 0 or 1, which is added
  // up.
  size_t CountOf(T type) const {
    size_t count = 0;
    for (const SharedBytes& f : frames) count += static_cast<T>((*f)[0]) == type;
    return count;
  }
  // The pump also stops when the connection closes, so a dropped client fails at once and does not
  // sit out the wait. The count is checked again afterwards to tell the two endings apart: frames
  // that came before the close still make it true.
  bool WaitFor(T type, size_t count = 1) {
    return testsupport::PumpUntil([&] { Read(); }, [&] { return CountOf(type) >= count || closed; }) && CountOf(type) >= count;
  }
  bool WaitClosed() {
    return testsupport::PumpUntil([&] { Read(); }, [&] { return closed; });
  }
  std::vector<T> Types() const {
    std::vector<T> types;
    for (const SharedBytes& f : frames) types.push_back(static_cast<T>((*f)[0]));
    return types;
  }
  // The last frame of the type, read through its class.
  template <class TMessage>
  std::unique_ptr<TMessage> Last(T type) const {
    // Searches from the newest frame back. It returns null when the type has not arrived, so tests
    // wait for the type before they dereference the result. The caller must name the class that
    // belongs to the type, as the two are not checked against each other.
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
      if (static_cast<T>((**it)[0]) == type) return std::make_unique<TMessage>(*it);
    return nullptr;
  }
};

// The player ID is the part that varies and decides which account the login reaches. The auth code
// is the same text throughout, so TearDown can search the log for it.
Outgoing::LoginMessage PhoneLogin(const std::string& playerId) {
  return Outgoing::LoginMessage(0, "", Shared::Enums::LoginType::Android, Shared::Enums::Platform::ANDROID, 59, 1,
                                "secret-auth-code", playerId);
}

// The full sequence after a successful login, compared element by element, so order and repeats
// count: UpdateZeraPoints stands twice because it is expected twice. ConnectionStatus is left out,
// as the login test sets it through an option and puts it in front itself.
const std::vector<T> kAccountState = {
    T::LoginResult, T::UserInformation, T::PurchasedCharacters, T::PurchasedCharacterSkins, T::PurchasedPets,
    T::PurchasedAccountItems, T::LawnDecorationsOwned, T::PathwaysOwned, T::WallpaperOwned, T::FlooringOwned, T::TrimOwned,
    T::WallDecorationOwned, T::FloorDecorationOwned, T::CornerDecorationOwned, T::HousesOwned, T::ScrollsOwned,
    T::DeathAnimationsOwned, T::MapsOwned, T::AccountFeatures, T::PurchasedTrinket, T::UpdateZeraPoints, T::UpdateZeraPoints,
    T::UserStats, T::AlreadyEarnedAchievements, T::ActiveDailyGameMode, T::CurrencyMultiplier, T::ZeraElder, T::Subscriptions,
    T::LinkCode, T::FriendListMessage, T::LoginNotifications, T::LoadHomePage};

// The server is not started in SetUp, because the options differ between tests and must be
// complete before it is built. Each test calls StartServer or SignedInStaff, and TearDown stops
// the server and then searches the log for what must not appear there.
class HomeTestServerTest : public ::testing::Test {
 protected:
  // Declared before the server so that it is destroyed after it: the server is built with this
  // logger and may write to it until it is gone.
  testsupport::CapturingLogger logger;
  std::unique_ptr<HomeTestServer> server;

  // The public key is shared state of the whole process, and one test below replaces it. Resetting
  // it before each test keeps that key from reaching the next one, whose envelopes the server
  // could then not open.
  void SetUp() override { Utils::Crypto::ResetPublicKey(); }
  void TearDown() override {
    // Stopped first, so the server adds no lines while the loop below walks through them. The
    // pointer is null when a test has already reset the server or never got one.
    if (server) server->Stop();
    // The session UUID, the auth code and the key never reach the log.
    for (const auto& line : logger.lines) {
      EXPECT_EQ(line.text.find("secret-auth-code"), std::string::npos) << line.text;
      // An empty session UUID must be skipped: searching for an empty string succeeds at position
      // 0, so each line would fail the check.
      if (server && !server->SessionUuid().empty()) {
        EXPECT_EQ(line.text.find(server->SessionUuid()), std::string::npos) << line.text;
      }
      EXPECT_EQ(line.text.find("PRIVATE KEY"), std::string::npos) << line.text;
    }
  }

  // An ASSERT in here leaves just this function, not the test that called it. Tests therefore wrap
  // the call in ASSERT_NO_FATAL_FAILURE, or they would go on with a server that is null or not
  // started.
  void StartServer(HomeTestServerOptions options = {}) {
    options.privateKeyPem = DevKeyPem();
    ASSERT_FALSE(options.privateKeyPem.empty());
    server = std::make_unique<HomeTestServer>(logger, std::move(options));
    ASSERT_TRUE(server->Start());
    ASSERT_NE(server->Port(), 0);
  }
  // Starts the server with one staff account and signs a client in as it by developer login.
  std::unique_ptr<HomeClient> SignedInStaff() {
    HomeTestServerOptions options;
    options.staffAccounts = {{"staff", "pa55", Home::Data::kStaffUserLevel}};
    StartServer(options);
    // ASSERT macros need a void function, so this helper reports failure by returning null, here
    // and when the home page does not come. Callers check the pointer before using it.
    if (::testing::Test::HasFatalFailure()) return nullptr;
    auto client = std::make_unique<HomeClient>(server->Port());
    Outgoing::DeveloperLoginMessage login("staff", "pa55", 0, 1);
    client->Send(login);
    // LoadHomePage ends the login sequence, so once it is here the whole account state has arrived
    // and the tests can start counting new messages.
    if (!client->WaitFor(T::LoadHomePage)) return nullptr;
    return client;
  }
};

TEST_F(HomeTestServerTest, LoginSendsTheAccountStateInOrderWithLoadHomePageLast) {
  HomeTestServerOptions options;
  options.accountName = "Alice";
  options.mapSelection = 7;
  options.connectionStatus = Shared::Enums::ConnectionStatus::DirectMessage;
  ASSERT_NO_FATAL_FAILURE(StartServer(options));
  HomeClient client(server->Port());
  Outgoing::PingMessage ping;
  client.Send(ping);  // ignored
  auto login = PhoneLogin("player-1");
  client.Send(login);
  ASSERT_TRUE(client.WaitFor(T::LoadHomePage));

  // The connectionStatus option set above makes this message come first, ahead of the account
  // state.
  std::vector<T> expected = {T::ConnectionStatus};
  expected.insert(expected.end(), kAccountState.begin(), kAccountState.end());
  // An exact comparison, so it also shows that the ping sent before the login got no answer.
  EXPECT_EQ(client.Types(), expected);
  // Every frame reads through the client's own message class.
  for (const SharedBytes& frame : client.frames) {
    const auto create = HomeMessageTable::FindIncoming(static_cast<T>((*frame)[0]));
    // Asserted because the next line calls the function found here.
    ASSERT_NE(create, nullptr) << ToString(static_cast<T>((*frame)[0]));
    EXPECT_NO_THROW(create(frame)) << ToString(static_cast<T>((*frame)[0]));
  }
  EXPECT_EQ(client.Last<Incoming::LoginResultsMessage>(T::LoginResult)->Data->Status, LoginStatus::Success);
  const auto user = client.Last<Incoming::UserInformationMessage>(T::UserInformation);
  EXPECT_EQ(user->Data->AccountName, "Alice");
  EXPECT_EQ(user->Data->UUID, server->SessionUuid());
  EXPECT_FALSE(user->Data->UUID.empty());
  EXPECT_EQ(client.Last<Incoming::LoadHomePageMessage>(T::LoadHomePage)->Data->MapSelection, 7);

  // The server keeps its own record of what it received; WaitForReceived waits for an entry and
  // hands it over with its body.
  const auto received = server->WaitForReceived(OutgoingMessageType::Login);
  ASSERT_TRUE(received);
  EXPECT_NE(received->body.find("\"PlayerID\":\"player-1\""), std::string::npos);
  EXPECT_EQ(server->Received().size(), 1u);  // the ping is not recorded
}

TEST_F(HomeTestServerTest, TheAccountsBalanceAndOwnedShopItemsComeWithItsState) {
  HomeTestServerOptions options;
  options.zeraPoints = 1800;
  options.ownedCharacters = {1, 3};
  options.ownedSkins = {102};
  // Pairs of scroll ID and quantity: {2, 4} comes back as ScrollID 2 with Quantity 4, and the
  // order is kept.
  options.ownedScrolls = {{2, 4}, {101, 1}};
  ASSERT_NO_FATAL_FAILURE(StartServer(options));
  HomeClient client(server->Port());
  auto login = PhoneLogin("player-1");
  client.Send(login);
  ASSERT_TRUE(client.WaitFor(T::LoadHomePage));
  EXPECT_EQ(client.Last<Incoming::UserInformationMessage>(T::UserInformation)->Data->ZeraPoints, 1800);
  // The first character is owned whether named again or not, and only once.
  EXPECT_EQ(client.Last<Incoming::PurchasedCharactersMessage>(T::PurchasedCharacters)->Data->CharactersOwned,
            (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(client.Last<Incoming::PurchasedCharacterSkinsMessage>(T::PurchasedCharacterSkins)->Data->CharacterSkinsOwned,
            std::vector<int32_t>{102});
  const auto scrolls = client.Last<Incoming::PurchasedScrollsMessage>(T::ScrollsOwned);
  ASSERT_EQ(scrolls->Data->ScrollsOwned.size(), 2u);
  EXPECT_EQ(scrolls->Data->ScrollsOwned[0].ScrollID, 2);
  EXPECT_EQ(scrolls->Data->ScrollsOwned[0].Quantity, 4);
  EXPECT_EQ(scrolls->Data->ScrollsOwned[1].ScrollID, 101);
}

TEST_F(HomeTestServerTest, UnknownPlayerRegistersAndLogsInAgain) {
  HomeTestServerOptions options;
  // A player ID named here is refused at login until it registers, which is what lets the third
  // step of this test succeed.
  options.unregisteredPlayerIds = {"new-player"};
  ASSERT_NO_FATAL_FAILURE(StartServer(options));
  HomeClient client(server->Port());
  auto login = PhoneLogin("new-player");
  client.Send(login);
  ASSERT_TRUE(client.WaitFor(T::LoginResult));
  // The status for an unknown account is this one for a phone login too, whatever platform its
  // name mentions.
  EXPECT_EQ(client.Last<Incoming::LoginResultsMessage>(T::LoginResult)->Data->Status, LoginStatus::SteamAccountNotCreated);
  // Comparing the whole list shows that a refused login is followed by none of the account state.
  EXPECT_EQ(client.Types(), std::vector<T>{T::LoginResult});

  // Registers the same player ID that was just refused. That links the three steps: the later
  // login finds the account under this ID and shows the name chosen here.
  Outgoing::RegisterAccountMessage registration("Newbie", "", "new-player", "", Shared::Enums::Platform::ANDROID, 1,
                                                "secret-auth-code", "");
  client.Send(registration);
  ASSERT_TRUE(client.WaitFor(T::RegistrationResult));
  EXPECT_EQ(client.Last<Incoming::RegistrationResultMessage>(T::RegistrationResult)->Data->Status,
            Shared::Enums::RegistrationStatus::Success);

  auto again = PhoneLogin("new-player");
  client.Send(again);
  ASSERT_TRUE(client.WaitFor(T::LoadHomePage));
  EXPECT_EQ(client.Last<Incoming::UserInformationMessage>(T::UserInformation)->Data->AccountName, "Newbie");
}

TEST_F(HomeTestServerTest, GameRequestsAreAnsweredWithTheGameServersAddress) {
  HomeTestServerOptions options;
  // A first value that must not turn up in the answers. The port set after the start replaces it,
  // so a running server can be pointed at a game server that came up later.
  options.gameServerPort = 1;
  ASSERT_NO_FATAL_FAILURE(StartServer(options));
  server->SetGameServerPort(45678);
  HomeClient client(server->Port());
  // No login comes before this: the server answers game requests on a connection that has not
  // signed in. This also means that the two answers are the client's only frames.
  Outgoing::RequestGameMessage request;
  request.Data.GameType = 1;
  client.Send(request);
  Outgoing::CreateGameMessage create;
  create.Data.GameType = 2;
  client.Send(create);
  // Waits for both answers, since Last would otherwise read the first one and find GameType 1
  // where 2 is expected.
  ASSERT_TRUE(client.WaitFor(T::ConnectToCell, 2));
  const auto cell = client.Last<Incoming::ConnectToCellMessage>(T::ConnectToCell);
  EXPECT_EQ(cell->Data->Status, "Success");
  EXPECT_EQ(cell->Data->IP, "127.0.0.1");
  EXPECT_EQ(cell->Data->Port, 45678);
  EXPECT_EQ(cell->Data->GameType, 2);
  // Index 0 is the answer to the first request, because nothing else was sent to this client. The
  // two game types prove that each answer belongs to its own request and that the order is kept.
  const auto first = std::make_unique<Incoming::ConnectToCellMessage>(client.frames[0]);
  EXPECT_EQ(first->Data->GameType, 1);
}

TEST_F(HomeTestServerTest, EncryptedReconnectIsOpenedAndAnswered) {
  ASSERT_NO_FATAL_FAILURE(StartServer());
  HomeClient first(server->Port());
  auto login = PhoneLogin("player-1");
  first.Send(login);
  ASSERT_TRUE(first.WaitFor(T::LoadHomePage));
  // Kept as a copy, since the reconnects below go out on other connections and need this session's
  // UUID.
  const std::string uuid = first.Last<Incoming::UserInformationMessage>(T::UserInformation)->Data->UUID;

  // The drop ends the connection but not the session. The first case below shows that its UUID
  // still opens the account.
  server->DropConnection();
  ASSERT_TRUE(first.WaitClosed());

  struct Case {
    std::string uuid;
    Shared::Enums::ReconnectStatus expected;
  };
  // Each case uses a fresh connection. A wrong UUID and an empty one are told apart in the answer:
  // the first is expired or invalid, the second is reported as empty.
  for (const Case& c : {Case{uuid, Shared::Enums::ReconnectStatus::Success},
                        Case{"not-the-session", Shared::Enums::ReconnectStatus::UuidExpiredOrInvalid},
                        Case{"", Shared::Enums::ReconnectStatus::UuidEmpty}}) {
    HomeClient client(server->Port());
    Outgoing::ReconnectMessage reconnect(c.uuid, "LocalPlayer");
    ASSERT_TRUE(reconnect.IsEncrypted());
    client.Send(reconnect);
    ASSERT_TRUE(client.WaitFor(T::ReconnectResult));
    EXPECT_EQ(client.Last<Incoming::ReconnectResultMessage>(T::ReconnectResult)->Data->Status, c.expected) << c.uuid;
  }
  // Three reconnects have been recorded by now, and this call yields the first, the one with the
  // valid UUID that the expected body is built from.
  const auto opened = server->WaitForReceived(OutgoingMessageType::Reconnect);
  ASSERT_TRUE(opened);
  EXPECT_TRUE(opened->wasEncrypted);
  // The recorded body is the opened JSON and not the envelope, and it is compared as text, so the
  // order of the fields matters.
  EXPECT_EQ(opened->body, R"({"UUID":")" + uuid + R"(","AccountName":"LocalPlayer"})");
}

TEST_F(HomeTestServerTest, EnvelopeUnderAnotherKeyIsAnsweredAsUnreadable) {
  ASSERT_NO_FATAL_FAILURE(StartServer());
  const auto otherKey = platform::crypto::RsaPrivateKey::Generate(2048);
  // From here on the client encrypts for a key whose private half the server does not have, so it
  // must be set before the message is sent. SetUp restores the usual key for the next test.
  ASSERT_TRUE(Utils::Crypto::SetPublicKey(platform::crypto::Base64Encode(otherKey.PublicKey().ToSubjectPublicKeyInfo())));
  HomeClient client(server->Port());
  Outgoing::ReconnectMessage reconnect("whatever", "LocalPlayer");
  client.Send(reconnect);
  ASSERT_TRUE(client.WaitFor(T::ReconnectResult));
  // The server cannot open the envelope but still answers, so a client is told of the failure and
  // does not wait in vain.
  EXPECT_EQ(client.Last<Incoming::ReconnectResultMessage>(T::ReconnectResult)->Data->Status,
            Shared::Enums::ReconnectStatus::JsonError);
  // A message that could not be opened is answered but leaves no entry in the record.
  EXPECT_TRUE(server->Received().empty());
}

TEST_F(HomeTestServerTest, DeveloperLoginIsOpenedAndLogsInTheStaffAccount) {
  const std::unique_ptr<HomeClient> client = SignedInStaff();
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(client->Last<Incoming::UserInformationMessage>(T::UserInformation)->Data->AccountName, "staff");
}

// The server carries out a staff command from the same level on as the client opens the admin
// scene, so an account just below it gets nothing done by sending the frame itself.
TEST_F(HomeTestServerTest, ABanOverTheWireIsCarriedOutFromTheStaffLevelOn) {
  const int32_t staff = Home::Data::kStaffUserLevel;
  // Pins the constant, because the loop compares with a literal 5. If the level is ever moved,
  // this stops the test before the loop gives misleading results.
  ASSERT_EQ(staff, 5) << "the admin scene opens above level 4";
  // With a staff level of 5 these are 1, 3, 4, 5 and 6: an ordinary player, then two steps below
  // the border, the border itself and one above it.
  for (const int32_t level : {1, staff - 2, staff - 1, staff, staff + 1}) {
    SCOPED_TRACE("user level " + std::to_string(level));
    EXPECT_EQ(Home::Data::IsStaffUserLevel(level), level >= 5);
    HomeTestServerOptions options;
    options.userLevel = level;
    // The user level is an option fixed at the start, so each level gets a server of its own,
    // stopped and reset at the end of the round.
    ASSERT_NO_FATAL_FAILURE(StartServer(options));
    HomeClient client(server->Port());
    auto login = PhoneLogin("player-1");
    client.Send(login);
    ASSERT_TRUE(client.WaitFor(T::LoadHomePage));
    Outgoing::SystemCommandMessage ban(Shared::Enums::SystemCommand::Ban, "LocalPlayer", 1, "testing the gate");
    client.Send(ban);
    // The kind of message tells the outcome: a command carried out is answered with a
    // ModeratorMessage, a refused one with a SystemMessage. At level 4 the second is expected, at
    // level 5 the first.
    const T answer = level >= staff ? T::ModeratorMessage : T::SystemMessage;
    ASSERT_TRUE(client.WaitFor(answer));
    // Read after the answer has come, when the server has dealt with the command. A refused
    // command must not be listed.
    EXPECT_EQ(server->AcceptedSystemCommands().size(), level >= staff ? 1u : 0u);
    // The other kind of answer must be missing, or a refusal could come along with a ban that went
    // through.
    EXPECT_EQ(client.CountOf(level >= staff ? T::SystemMessage : T::ModeratorMessage), 0u);
    server->Stop();
    server.reset();
  }
}

// The staff member's password for database access comes in an envelope and is checked once
// opened; the same command with the password in the clear is refused unchecked.
TEST_F(HomeTestServerTest, TheStaffPasswordCommandIsOpenedAndAClearOneRefused) {
  const std::unique_ptr<HomeClient> signedIn = SignedInStaff();
  ASSERT_NE(signedIn, nullptr);
  HomeClient& client = *signedIn;
  Outgoing::SystemCommandMessage password(Shared::Enums::SystemCommand::DatabaseAccessPassword, std::string("pa55"));
  client.Send(password);
  ASSERT_TRUE(client.WaitFor(T::ModeratorMessage));
  EXPECT_EQ(client.Last<Incoming::ModeratorMessage>(T::ModeratorMessage)->Data->Status, Shared::Enums::ModStatus::SuccessfulPassword);
  ASSERT_EQ(server->AcceptedSystemCommands().size(), 1u);
  // The server notes whether the command came in an envelope, which is the one difference between
  // this command and the one sent next.
  EXPECT_TRUE(server->AcceptedSystemCommands()[0].wasEncrypted);

  // Put together by hand, because the message class sends this command in an envelope. The
  // password is the right one, so the refusal can only be due to the missing envelope.
  const std::string clear = R"({"SystemCommandID":13,"Password":"pa55"})";
  // A plain frame is the type byte, the JSON text and a closing zero; the splitter on the other
  // end needs that zero to find where the frame ends.
  std::vector<uint8_t> frame{static_cast<uint8_t>(OutgoingMessageType::SystemCommand)};
  frame.insert(frame.end(), clear.begin(), clear.end());
  frame.push_back(0);
  client.Write(frame);
  ASSERT_TRUE(client.WaitFor(T::SystemMessage));
  // Still the one accepted before.
  EXPECT_EQ(server->AcceptedSystemCommands().size(), 1u);
  EXPECT_TRUE(logger.Has(testsupport::Level::Warning, "HomeTestServer: refused a system command that carries a password in the clear"));
}

TEST_F(HomeTestServerTest, ScriptedRefusalsDropsAndPushes) {
  ASSERT_NO_FATAL_FAILURE(StartServer());
  // A refused connection is closed at once.
  server->RefuseNextConnection();
  HomeClient refused(server->Port());
  // The order matters: the refusal is armed before this client connects, and it is used up by it,
  // so the next client gets in.
  ASSERT_TRUE(refused.WaitClosed());
  EXPECT_TRUE(refused.frames.empty());

  // A refused login gets only its status.
  HomeClient client(server->Port());
  // Holds for one login. The same message sent again below is accepted on the same connection, so
  // a refused login does not close it.
  server->RefuseNextLogin(LoginStatus::InvalidClientVersion);
  auto login = PhoneLogin("player-1");
  client.Send(login);
  ASSERT_TRUE(client.WaitFor(T::LoginResult));
  EXPECT_EQ(client.Last<Incoming::LoginResultsMessage>(T::LoginResult)->Data->Status, LoginStatus::InvalidClientVersion);
  client.Send(login);
  ASSERT_TRUE(client.WaitFor(T::LoadHomePage));

  // A silent server records but answers nothing; a push goes out on cue.
  server->StopAnswering();
  Outgoing::RequestGameMessage request;
  client.Send(request);
  // The client has nothing to wait for while the server is silent, so the wait is on the server's
  // side. Without it, the check for no ConnectToCell could pass simply because the request had not
  // arrived yet.
  ASSERT_TRUE(server->WaitForReceived(OutgoingMessageType::RequestGame));
  Incoming::ServerDisconnectPayload disconnect;
  disconnect.Status = 7;
  // A push is not an answer, so it goes out although answering is stopped.
  ASSERT_TRUE(server->Send(T::ServerDisconnect, disconnect));
  ASSERT_TRUE(client.WaitFor(T::ServerDisconnect));
  EXPECT_EQ(client.CountOf(T::ConnectToCell), 0u);
  EXPECT_EQ(client.Last<Incoming::ServerDisconnectMessage>(T::ServerDisconnect)->Data->Status, 7);
  server->ResumeAnswering();

  // Dropped on cue: the client sees the end of the stream, the server waits for the next one.
  server->DropConnection();
  ASSERT_TRUE(client.WaitClosed());
  EXPECT_TRUE(server->WaitForNoClient());
  // With no client left there is nobody to send to, and the call says so by returning false.
  EXPECT_FALSE(server->SendRaw(T::SystemMessage, "{}"));
  HomeClient next(server->Port());
  // The refused connection counts as well: refused, client and next make three.
  ASSERT_TRUE(server->WaitForConnections(3));
  EXPECT_EQ(server->Connections(), 3);
}

}  // namespace

namespace {

TEST_F(HomeTestServerTest, OnCueGameRequestsAreRefusedWithTheirReason) {
  HomeTestServerOptions options;
  options.refuseGameRequests = Shared::Enums::ConnectMessageReason::GameIsFull;
  ASSERT_NO_FATAL_FAILURE(StartServer(options));
  HomeClient client(server->Port());
  Outgoing::RequestGameMessage request;
  request.Data.GameType = 1;
  client.Send(request);
  Outgoing::CreateGameMessage create;
  create.Data.GameType = 8;
  client.Send(create);
  ASSERT_TRUE(client.WaitFor(T::ConnectToCell, 2));
  // No login was sent, so each frame here is an answer to a game request and can be read as one.
  for (const SharedBytes& frame : client.frames) {
    const Incoming::ConnectToCellMessage cell(frame);
    EXPECT_EQ(cell.Data->Status, "Failure");
    EXPECT_EQ(cell.Data->Reason, Shared::Enums::ConnectMessageReason::GameIsFull);
  }
  // A refusal still carries the type that was asked for, so a client can match it to its request.
  EXPECT_EQ(client.Last<Incoming::ConnectToCellMessage>(T::ConnectToCell)->Data->GameType, 8);
}

TEST_F(HomeTestServerTest, ADemandedNameChangeIsAnsweredTakenRefusedOrDoneAndThenNoLongerDemanded) {
  using Shared::Enums::NameChangeResultCode;
  HomeTestServerOptions options;
  options.demandNameChange = true;
  options.takenNames = {"Taken"};
  options.refusedNames = {"Rude"};
  ASSERT_NO_FATAL_FAILURE(StartServer(options));
  HomeClient client(server->Port());
  auto login = PhoneLogin("player-1");
  client.Send(login);
  ASSERT_TRUE(client.WaitFor(T::LoadHomePage));
  // The demand comes just before the home page, so the home scene knows of it when it starts.
  const auto types = client.Types();
  const auto page = std::find(types.begin(), types.end(), T::LoadHomePage);
  // Guards the step back on the next line, which would leave the vector if the home page were the
  // first message.
  ASSERT_NE(page, types.begin());
  EXPECT_EQ(*(page - 1), T::ForceNameChange);

  // The accepted name comes last, because it is the one that ends the demand. The two before it
  // show that a refused name leaves the player free to try again.
  const std::pair<std::string, NameChangeResultCode> answers[] = {
      {"Taken", NameChangeResultCode::NameUnavailable},
      {"Rude", NameChangeResultCode::UserNameContainsProfanity},
      {"Wanderer", NameChangeResultCode::Success},
  };
  size_t count = 0;
  for (const auto& [name, code] : answers) {
    Outgoing::RequestNameChangeMessage change(name);
    client.Send(change);
    // Answers pile up in frames, so the count rises with each name: 1, 2, 3. Waiting for one
    // answer each time would return at once on the second name, and Last would read the old code.
    ASSERT_TRUE(client.WaitFor(T::NameChangeResult, ++count)) << name;
    EXPECT_EQ(client.Last<Incoming::NameChangeResultMessage>(T::NameChangeResult)->Data->Status, code) << name;
  }

  // Forgets the first login, so that the wait below is for the new home page and the count at the
  // end covers the second login alone.
  client.frames.clear();
  auto again = PhoneLogin("player-1");
  client.Send(again);
  ASSERT_TRUE(client.WaitFor(T::LoadHomePage));
  EXPECT_EQ(client.Last<Incoming::UserInformationMessage>(T::UserInformation)->Data->AccountName, "Wanderer");
  client.Read();
  EXPECT_EQ(client.CountOf(T::ForceNameChange), 0u);
}

}  // namespace

namespace {

TEST_F(HomeTestServerTest, SeveralClientsAreServedAtOnceEachUnderItsOwnAccount) {
  HomeTestServerOptions options;
  options.accountName = "Alice";
  ASSERT_NO_FATAL_FAILURE(StartServer(options));
  HomeClient alice(server->Port());
  HomeClient bob(server->Port());
  // Waits until both are connected before the logins, so that the server truly holds two clients
  // at the same time.
  ASSERT_TRUE(server->WaitForConnections(2));
  auto aliceLogin = PhoneLogin("player-a");
  alice.Send(aliceLogin);
  // Alice's login is completed before Bob's starts, because the configured account name goes to
  // the player who signs in first. The second player ID gets an account with another name, ID and
  // session.
  ASSERT_TRUE(alice.WaitFor(T::LoadHomePage));
  auto bobLogin = PhoneLogin("player-b");
  bob.Send(bobLogin);
  ASSERT_TRUE(bob.WaitFor(T::LoadHomePage));
  EXPECT_EQ(server->ClientCount(), 2);

  const auto aliceUser = alice.Last<Incoming::UserInformationMessage>(T::UserInformation);
  const auto bobUser = bob.Last<Incoming::UserInformationMessage>(T::UserInformation);
  EXPECT_EQ(aliceUser->Data->AccountName, "Alice");
  EXPECT_NE(bobUser->Data->AccountName, "Alice");
  EXPECT_NE(bobUser->Data->AccountID, aliceUser->Data->AccountID);
  EXPECT_NE(bobUser->Data->UUID, aliceUser->Data->UUID);
  // Each login's answers went to its own connection only.
  EXPECT_EQ(alice.CountOf(T::UserInformation), 1u);
  EXPECT_EQ(bob.CountOf(T::UserInformation), 1u);

  // A request is answered on the connection it came on.
  Outgoing::RequestGameMessage request;
  bob.Send(request);
  ASSERT_TRUE(bob.WaitFor(T::ConnectToCell));
  // Takes in whatever has reached Alice by now; without this the count would be zero just because
  // nothing had been read.
  alice.Read();
  EXPECT_EQ(alice.CountOf(T::ConnectToCell), 0u);

  // The same player id logs in again elsewhere: the older connection is closed, the account
  // stays the same.
  HomeClient bobAgain(server->Port());
  auto again = PhoneLogin("player-b");
  bobAgain.Send(again);
  ASSERT_TRUE(bobAgain.WaitFor(T::LoadHomePage));
  // The wait is on the older connection: the new login is answered first, and the test then looks
  // for the close on the one it replaced.
  EXPECT_TRUE(bob.WaitClosed());
  EXPECT_EQ(bobAgain.Last<Incoming::UserInformationMessage>(T::UserInformation)->Data->AccountName,
            bobUser->Data->AccountName);
  // Reads once more, so that a close meant for Bob's account but sent to Alice would be noticed.
  alice.Read();
  EXPECT_FALSE(alice.closed);

  // Both sessions stay valid for a reconnect until replaced; the replaced one is not.
  HomeClient reconnecting(server->Port());
  // Sent while Alice's first connection is still open, so the session's UUID is good before any
  // drop. The reconnect then takes the account over from that connection.
  Outgoing::ReconnectMessage reconnect(aliceUser->Data->UUID, "Alice");
  reconnecting.Send(reconnect);
  ASSERT_TRUE(reconnecting.WaitFor(T::ReconnectResult));
  EXPECT_EQ(reconnecting.Last<Incoming::ReconnectResultMessage>(T::ReconnectResult)->Data->Status,
            Shared::Enums::ReconnectStatus::Success);
  EXPECT_TRUE(alice.WaitClosed()) << "the reconnect replaces the account's older connection";

  // Drops each connected client, not just the latest: bobAgain and the reconnected one are both
  // open at this point.
  server->DropConnection();
  EXPECT_TRUE(server->WaitForNoClient());
  EXPECT_TRUE(bobAgain.WaitClosed());
}

}  // namespace

namespace {

TEST_F(HomeTestServerTest, CustomGamesAndFriendFramesPassBetweenClients) {
  ASSERT_NO_FATAL_FAILURE(StartServer());
  server->SetGameServerPort(45678);
  HomeClient host(server->Port());
  HomeClient guest(server->Port());
  auto hostLogin = PhoneLogin("player-host");
  host.Send(hostLogin);
  ASSERT_TRUE(host.WaitFor(T::LoadHomePage));
  auto guestLogin = PhoneLogin("player-guest");
  guest.Send(guestLogin);
  ASSERT_TRUE(guest.WaitFor(T::LoadHomePage));
  const std::string hostName = host.Last<Incoming::UserInformationMessage>(T::UserInformation)->Data->AccountName;
  const std::string guestName = guest.Last<Incoming::UserInformationMessage>(T::UserInformation)->Data->AccountName;

  Outgoing::CreateGameMessage create;
  create.Data.GameType = static_cast<int32_t>(GameType::Custom);
  host.Send(create);
  ASSERT_TRUE(host.WaitFor(T::ConnectToCell));
  EXPECT_EQ(host.Last<Incoming::ConnectToCellMessage>(T::ConnectToCell)->Data->Port, 45678);

  Outgoing::RequestGameBrowserInfoMessage list;
  guest.Send(list);
  ASSERT_TRUE(guest.WaitFor(T::GameBrowserInfo));
  const auto info = guest.Last<Incoming::GameBrowserInfoMessage>(T::GameBrowserInfo);
  // Asserted because back() on an empty list is undefined.
  ASSERT_FALSE(info->Data->Games.empty());
  // The game just created is taken to be the last in the list; Host and CanJoin confirm it. This
  // refers into info, which must live as long as it is used.
  const auto& created = info->Data->Games.back();
  EXPECT_EQ(created.Host, hostName);
  EXPECT_TRUE(created.CanJoin);

  struct Case {
    int32_t gameId;
    const char* status;
  };
  size_t answers = 0;
  // The first ID is the one from the list, the second belongs to no game. Joining an unknown game
  // is answered with a Failure and not passed over in silence.
  for (const Case& c : {Case{created.GameID, "Success"}, Case{987654, "Failure"}}) {
    Outgoing::RequestGameFromBrowserMessage join;
    join.Data.GameID = c.gameId;
    guest.Send(join);
    // Counts the guest's own answers; the host's ConnectToCell went to the host's connection and
    // does not add to them.
    ASSERT_TRUE(guest.WaitFor(T::ConnectToCell, ++answers));
    EXPECT_EQ(guest.Last<Incoming::ConnectToCellMessage>(T::ConnectToCell)->Data->Status, c.status) << c.gameId;
  }

  // A friend request reaches the other connection as a notification.
  Outgoing::SendFriendMessage request(guestName, Friends::FriendMessageType::Add, "", Friends::FriendStatus::ONLINE);
  host.Send(request);
  ASSERT_TRUE(guest.WaitFor(T::FriendMessage));
  // Reads the newest frame, which is the notification, as nothing else is sent to the guest after
  // the joins.
  const Incoming::FriendMessage notification(guest.frames.back());
  EXPECT_EQ(notification.Data->Type, Friends::FriendMessageType::Notification);
  // The request names the guest as its target, but the notification names the sender, so the guest
  // learns who is asking.
  EXPECT_EQ(notification.Data->AccountName, hostName);
}

TEST_F(HomeTestServerTest, TheWardrobeFlagStocksTheAccountAndAStoredLookComesBackAtTheNextLogin) {
  HomeTestServerOptions options;
  options.wardrobe = true;
  ASSERT_NO_FATAL_FAILURE(StartServer(options));
  HomeClient client(server->Port());
  // A look from a connection that has not signed in is nobody's.
  Outgoing::CustomizationSettingsMessage early{PlayerCustomizationSelections{}};
  // Sent before the login on purpose. It is recorded like the others and so counts in the wait for
  // three further down.
  client.Send(early);
  auto login = PhoneLogin("player-1");
  client.Send(login);
  ASSERT_TRUE(client.WaitFor(T::LoadHomePage));
  EXPECT_EQ(client.Last<Incoming::PurchasedCharactersMessage>(T::PurchasedCharacters)->Data->CharactersOwned,
            (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(client.Last<Incoming::PurchasedPetsMessage>(T::PurchasedPets)->Data->PetsOwned, std::vector<int32_t>{1});
  EXPECT_EQ(client.Last<Incoming::PurchasedHousesMessage>(T::HousesOwned)->Data->HousesOwned, std::vector<int32_t>{1});
  EXPECT_FALSE(client.Last<Incoming::PurchasedScrollsMessage>(T::ScrollsOwned)->Data->ScrollsOwned.empty());
  const auto items = client.Last<Incoming::PurchasedAccountItemsMessage>(T::PurchasedAccountItems);
  // Asserted because the next line reads the first item.
  ASSERT_EQ(items->Data->AccountItemsOwned.size(), 2u);
  EXPECT_EQ(items->Data->AccountItemsOwned[0].AccountItem, 1);
  EXPECT_EQ(client.Last<Incoming::OwnedAccountFeaturesMessage>(T::AccountFeatures)->Data->AccountFeaturesOwned, std::vector<int32_t>{3});
  EXPECT_EQ(client.Last<Incoming::PurchasedTrinketMessage>(T::PurchasedTrinket)->Data->Trinket.Level, 3);
  const auto first = client.Last<Incoming::UserInformationMessage>(T::UserInformation);
  // The starting value, to be compared with the 2 that the second login shows once a look has been
  // stored.
  EXPECT_EQ(first->Data->CharacterSkinSelection, 0);

  // The values differ from one another where the fields could be mixed up, such as character 3,
  // skin 2 and trinket role 4, so a swapped pair would show.
  PlayerCustomizationSelections look;
  look.characterId = 3;
  look.skinId = 2;
  look.houseId = 1;
  look.increaseScrollEquip1 = 1;
  look.trinketRoleSelection = 4;
  Outgoing::CustomizationSettingsMessage settings(look);
  client.Send(settings);
  // A body that does not read is dropped and leaves the kept look alone.
  const std::string broken = std::string(1, static_cast<char>(OutgoingMessageType::CustomizationSettingsMessage)) + "{\"House";
  // Sends one byte more than the text holds: the zero that c_str() guarantees at the end, which
  // closes the frame. The frame itself is thus whole and just its JSON is cut off.
  client.Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(broken.c_str()), broken.size() + 1));
  // The early look, the good one and the broken one make three. The two that are dropped are still
  // recorded, so this wait shows that the server has received them all before the next login.
  ASSERT_TRUE(server->WaitForReceived(OutgoingMessageType::CustomizationSettingsMessage, 3));

  auto again = PhoneLogin("player-1");
  client.Send(again);
  // The first home page is still in frames, so the wait is for the second.
  ASSERT_TRUE(client.WaitFor(T::LoadHomePage, 2));
  const auto user = client.Last<Incoming::UserInformationMessage>(T::UserInformation);
  // The stored look comes back as part of the user information. That these are the values of the
  // good message shows that the broken one after it changed nothing.
  EXPECT_EQ(user->Data->CharacterSelection, 3);
  EXPECT_EQ(user->Data->CharacterSkinSelection, 2);
  EXPECT_EQ(user->Data->HouseSelection, 1);
  EXPECT_EQ(user->Data->IncreaseScrollEquip1, 1);
  EXPECT_EQ(user->Data->TrinketRoleSelection, 4);
  // Stopped before the log is searched, so the warnings are complete and no more lines come in.
  // TearDown stops the server once more, which has to remain allowed.
  server->Stop();
  EXPECT_TRUE(logger.Has(testsupport::Level::Warning, "HomeTestServer: dropped CustomizationSettings from a connection that is not signed in"));
  EXPECT_TRUE(logger.Has(testsupport::Level::Warning,
                         "HomeTestServer: a CustomizationSettings body of LocalPlayer does not read; the look is not kept"));
}

}  // namespace
