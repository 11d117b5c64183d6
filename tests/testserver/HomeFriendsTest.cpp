// The home server's custom games and friends on their own: what each account is sent for
// requests, answers, messages, invites and presence, and the scripted friend's replies.

#include "testserver/HomeFriends.h"

#include <gtest/gtest.h>

#include "foundation/json/JsonSerialization.h"
#include "protocol/home/OutgoingFriendMessages.h"
#include "tests/support/CapturingLogger.h"

using testserver::HomeFriends;
using testserver::HomeFriendsOptions;
using Friends::FriendMessageType;
using Friends::FriendStatus;
using Payload = Home::Messages::Incoming::FriendMessagePayload;

namespace {

// One payload that was delivered, with the account it went to.
struct Sent {
  std::string to;
  Payload payload;
};

class HomeFriendsTest : public ::testing::Test {
 protected:
  testsupport::CapturingLogger logger;
  std::vector<Sent> sent;
  // The accounts the send callback can reach. A frame for any other name, the scripted friend's
  // included, is answered with false and not recorded.
  std::set<std::string> connected = {"Alice", "Bob"};
  std::unique_ptr<HomeFriends> friends;

  // Creates the object under test with a callback that stands in for the connections: it records
  // what is sent and returns whether the account could be reached. Both accounts are then signed
  // in, and whatever that caused is cleared, so each test starts with an empty record.
  void Make(HomeFriendsOptions options = {}) {
    friends = std::make_unique<HomeFriends>(logger, options, [this](const std::string& to, Home::IncomingMessageType type, const std::string& json) {
      EXPECT_EQ(type, Home::IncomingMessageType::FriendMessage);
      if (!connected.count(to)) return false;
      const std::optional<Payload> payload = JsonSerialization::Deserialize<Payload>(json);
      EXPECT_TRUE(payload.has_value()) << json;
      if (payload) sent.push_back(Sent{to, *payload});
      return true;
    });
    friends->SignedIn("Alice");
    friends->SignedIn("Bob");
    sent.clear();
  }
  // Sends a message the way a client does: the outgoing message is built for its data, and only
  // that data is handed over as JSON. The sender is passed separately, since the body names only
  // the recipient.
  void From(const std::string& from, const std::string& to, FriendMessageType type, const std::string& text = {}) {
    Home::Messages::Outgoing::SendFriendMessage message(to, type, text, FriendStatus::ONLINE);
    friends->HandleFriendMessage(from, JsonSerialization::Serialize(message.Data));
  }
  // What each account was sent, as "to:type:about".
  std::vector<std::string> Log() {
    std::vector<std::string> lines;
    for (const Sent& s : sent) lines.push_back(s.to + ":" + Friends::ToString(s.payload.Type) + ":" + s.payload.AccountName);
    // Reading empties the record, so each call shows only what was sent since the last one. Tests
    // look at payload fields before calling this, and call it alone to discard what a setup step
    // sent.
    sent.clear();
    return lines;
  }
};

TEST_F(HomeFriendsTest, ARequestIsAcceptedOrDeclinedAndOnlyFriendsExchangeMessages) {
  Make();
  From("Alice", "bob", FriendMessageType::Add);  // names match without regard to case
  // The answer carries the account's own spelling, "Bob", not the "bob" that was typed. Alice
  // hears that the request went out, and Bob hears who asked.
  EXPECT_EQ(Log(), (std::vector<std::string>{"Alice:Add_Success:Bob", "Bob:Notification:Alice"}));
  EXPECT_EQ(friends->LoginNotificationsOf("Bob").AccountNames, std::vector<std::string>{"Alice"});

  From("Alice", "Bob", FriendMessageType::Message, "hello");
  EXPECT_TRUE(Log().empty()) << "no message before the friendship";

  From("Bob", "Alice", FriendMessageType::Confirm);
  // Both sides are told, each about the other, beginning with the one who confirmed.
  EXPECT_EQ(Log(), (std::vector<std::string>{"Bob:Confirm:Alice", "Alice:Confirm:Bob"}));
  EXPECT_TRUE(friends->AreFriends("Alice", "Bob"));
  EXPECT_TRUE(friends->LoginNotificationsOf("Bob").AccountNames.empty());
  // The first Confirm used up the request, so a repeated one finds nothing pending and sends
  // nothing to either side.
  From("Bob", "Alice", FriendMessageType::Confirm);
  EXPECT_TRUE(Log().empty()) << "an answer to no pending request";

  From("Alice", "Bob", FriendMessageType::Message, "<b>hi</b>");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].payload.Message, "<b>hi</b>") << "relayed as sent; the receiving client escapes it";
  Log();

  From("Bob", "Alice", FriendMessageType::Remove);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Bob:Remove:Alice", "Alice:Remove:Bob"}));
  EXPECT_FALSE(friends->AreFriends("Alice", "Bob"));

  From("Alice", "Bob", FriendMessageType::Add);
  Log();
  From("Bob", "Alice", FriendMessageType::Decline);
  // Unlike a Confirm, a Decline is reported only to the account that asked.
  EXPECT_EQ(Log(), (std::vector<std::string>{"Alice:Decline:Bob"}));
}

TEST_F(HomeFriendsTest, RequestsThatCannotBeMetFailAndBadBodiesAreDropped) {
  Make();
  // An unknown account, the sender itself and an empty name all fail alike, and the answer repeats
  // the name as it was given: for the empty one the line ends after the colon.
  for (const char* to : {"Nobody", "Alice", ""}) {
    From("Alice", to, FriendMessageType::Add);
    EXPECT_EQ(Log(), std::vector<std::string>{std::string("Alice:Add_Failed:") + to}) << to;
  }
  From("Alice", "Bob", FriendMessageType::Remove);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Alice:Remove_Failed:Bob"}));
  friends->HandleFriendMessage("Alice", "not json");
  // This body is valid JSON, but there is no sender to answer.
  friends->HandleFriendMessage("", "{}");
  EXPECT_TRUE(Log().empty());
}

TEST_F(HomeFriendsTest, InvitesCarryTheSendersCustomGameCodeAndPresenceReachesFriends) {
  Make();
  From("Alice", "Bob", FriendMessageType::Add);
  From("Bob", "Alice", FriendMessageType::Confirm);
  Log();
  From("Alice", "Bob", FriendMessageType::Game_Invite);
  EXPECT_TRUE(Log().empty()) << "Alice is in no custom game";
  const auto* game = friends->CreateGame("Alice");
  ASSERT_NE(game, nullptr);
  // Copied, so that the later checks do not depend on the pointer into the friends object staying
  // valid.
  const std::string code = game->code;
  From("Alice", "Bob", FriendMessageType::Game_Invite);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].payload.Code, code);
  Log();
  const auto joined = friends->JoinByCode("Bob", code);
  // Two things are checked: that the code was known at all, and that the join was not refused.
  ASSERT_TRUE(joined && joined->game);
  // Alice, who created the game, and Bob make two.
  EXPECT_EQ(joined->game->entry.CurrentUsers, 2);

  friends->SignedOut("Alice");
  // Only the friend is told. Alice stays in Bob's list below with her status turned to offline.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].to, "Bob");
  EXPECT_EQ(sent[0].payload.Type, FriendMessageType::Update);
  EXPECT_EQ(sent[0].payload.Status, FriendStatus::OFFLINE);
  EXPECT_EQ(friends->FriendListOf("Bob").Status, std::vector<FriendStatus>{FriendStatus::OFFLINE});
}

TEST_F(HomeFriendsTest, TheBrowserListsStandingGamesOneClosedAndJoinsAnswerWithTheirReason) {
  Make();
  const auto entries = friends->BrowserEntries();
  // No test account has created a game yet, so these are the ones the server offers by itself.
  ASSERT_GE(entries.size(), 3u);
  EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const auto& e) { return !e.CanJoin; }));
  for (const auto& e : entries) {
    const auto result = friends->JoinById("Bob", e.GameID);
    // What the browser promises must match what a join does: a game comes back exactly when the
    // entry said it can be joined.
    EXPECT_EQ(result.game != nullptr, e.CanJoin) << e.GameID;
    if (!e.CanJoin) {
      EXPECT_EQ(result.refusal, Home::Shared::Enums::ConnectMessageReason::GameIsFull);
    }
  }
  EXPECT_EQ(friends->JoinById("Bob", 9999).refusal, Home::Shared::Enums::ConnectMessageReason::GameNoLongerExists);
  // An unknown code yields no result at all, whereas an unknown id above yields a result with a
  // refusal reason.
  EXPECT_FALSE(friends->JoinByCode("Bob", "NOSUCHCODE"));
  const int32_t created = friends->CreateGame("Alice")->entry.GameID;
  // A newly created game is listed after the standing ones.
  EXPECT_EQ(friends->BrowserEntries().back().GameID, created);
  friends->CloseGame(created);
  EXPECT_EQ(friends->JoinById("Bob", created).refusal, Home::Shared::Enums::ConnectMessageReason::GameNoLongerExists);
}

TEST_F(HomeFriendsTest, TheScriptedFriendAcceptsAnswersAndInvitesOnce) {
  HomeFriendsOptions options;
  options.scriptedFriend = "Rowan";
  Make(options);
  From("Alice", "rowan", FriendMessageType::Add);
  // The scripted friend confirms within the same call, so both lines are there without any further
  // step.
  EXPECT_EQ(Log(), (std::vector<std::string>{"Alice:Add_Success:Rowan", "Alice:Confirm:Rowan"}));
  EXPECT_EQ(friends->FriendListOf("Alice").Status, std::vector<FriendStatus>{FriendStatus::ONLINE});
  From("Alice", "Rowan", FriendMessageType::Message, "hi");
  // Copied first, because Log empties the record and the invite's code is needed afterwards.
  const auto first = sent;
  EXPECT_EQ(Log(), (std::vector<std::string>{"Alice:Message:Rowan", "Alice:Game_Invite:Rowan"}));
  ASSERT_EQ(first.size(), 2u);
  const auto joined = friends->JoinByCode("Alice", first[1].payload.Code);
  EXPECT_TRUE(joined && joined->game) << "the invite's code is a joinable custom game";
  From("Alice", "Rowan", FriendMessageType::Message, "again");
  // The reply comes again, but the invite was given with the first message only.
  EXPECT_EQ(Log(), (std::vector<std::string>{"Alice:Message:Rowan"}));
}

}  // namespace
