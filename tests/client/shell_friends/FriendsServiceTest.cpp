// The friends service's message flows: requests and answers, statuses, conversations with their
// read state and length limit, invites, login notifications, the sends, and bad data.

#include <gtest/gtest.h>

#include "tests/client/shell_friends/FriendsTestSupport.h"

namespace {

using namespace friendstest;
using testsupport::Level;
using T = FriendMessageType;
using S = FriendStatus;

using FriendsServiceTest = FriendsFixture;

// Each friend list from the server replaces the last one whole, so Ann and Bob are gone after the
// second feed. Of the statuses 1, 5 and 6, the first does not count as online, which gives 2 of
// the 3 friends.
TEST_F(FriendsServiceTest, InitLogsAndTheFriendListReplacesTheFriends) {
  EXPECT_TRUE(friendsLog.Has(Level::Info, "Initializing Friends Service..."));
  Record();
  FeedFriendList({"Ann", "Bob"}, {2, 1});
  FeedFriendList({"Cid", "Dee", "Eve"}, {1, 5, 6});
  ASSERT_EQ(friends.GetFriends().size(), 3u);
  EXPECT_EQ(friends.GetFriends()[1].friendName, "Dee");
  EXPECT_EQ(friends.GetFriends()[1].friendStatus, S::ACTIVE_GAME);
  EXPECT_EQ(friends.GetOnlineAndActiveFriendsCount(), 2);
  // Friend lookups ignore case, so "eve" finds Eve. GetFriend gives nullptr for a name that left
  // with the old list.
  EXPECT_TRUE(friends.HasFriend("eve"));
  EXPECT_EQ(friends.GetFriend("ANN"), nullptr);
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"friends", "friends"}));
}

// A request passes through three states: sent but not recorded, recorded as a session request once
// the server reports Add_Success, and turned into a friend by Confirm. The events are taken after
// each step, so each comparison covers that step alone.
TEST_F(FriendsServiceTest, FriendRequestFlowFromSendToConfirm) {
  Record();
  friends.SendFriendRequest("bob");
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, 15);
  // The dump is compared as text, so the order of the fields counts as well as their values. The
  // spelling is the one the player typed; the server's own spelling arrives with its answer.
  EXPECT_EQ(sent[0].body.dump(), R"({"AccountName":"bob","Type":0,"Message":"","Status":2})");
  EXPECT_TRUE(friends.GetSessionFriendRequests().empty());
  EXPECT_TRUE(TakeEvents().empty());

  FeedFriend("Bob", T::Add_Success);
  EXPECT_TRUE(friends.HasSessionFriendRequest("bob"));
  // The added event comes first, then the list event, then the count and refresh pair. The count
  // stays 0, since a request the player sent is not a notification.
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"add succeeded Bob", "friends", "count 0", "refresh"}));

  // The friend takes its name and status from the confirm itself. No notification stood under Bob,
  // so no count or refresh event follows here, unlike when an incoming request is answered.
  FeedFriend("Bob", T::Confirm, S::ACTIVE);
  ASSERT_EQ(friends.GetFriends().size(), 1u);
  EXPECT_EQ(friends.GetFriends()[0].friendName, "Bob");
  EXPECT_EQ(friends.GetFriends()[0].friendStatus, S::ACTIVE);
  EXPECT_FALSE(friends.HasSessionFriendRequest("bob"));
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"accepted Bob", "friends"}));
}

// Add_Failed removes the session request whatever the case of the name: "BOB" clears the one
// recorded as "Bob". The fixture's player is "Me", so an Add_Success for "me" is about the player
// and records nothing.
TEST_F(FriendsServiceTest, AFailedOrOwnAddLeavesNoSentRequest) {
  Record();
  FeedFriend("Bob", T::Add_Success);
  FeedFriend("BOB", T::Add_Failed);
  EXPECT_FALSE(friends.HasSessionFriendRequest("Bob"));
  FeedFriend("me", T::Add_Success);
  EXPECT_TRUE(friends.GetSessionFriendRequests().empty());
  const auto events = TakeEvents();
  // Only the presence of the failure event is checked, with the name as the server spelled it in
  // that message. The other events of the three messages are left open.
  EXPECT_NE(std::find(events.begin(), events.end(), "add failed BOB"), events.end());
  // A confirm under the player's own name raises no acceptance.
  FeedFriend("ME", T::Confirm);
  // The earlier events were already taken, so the loop sees only what the confirm raised.
  for (const auto& e : TakeEvents()) EXPECT_EQ(e.find("accepted"), std::string::npos) << e;
}

TEST_F(FriendsServiceTest, AnIncomingRequestCountsUntilItIsAnswered) {
  for (const T answer : {T::Decline, T::Confirm}) {
    SCOPED_TRACE(Friends::ToString(answer));
    // An empty login list clears the notifications left by the round before. It is fed ahead of
    // Record so that its own events stay out of the comparison below.
    FeedLoginNotifications({}, {});
    Record();
    FeedFriend("Cid", T::Notification);
    EXPECT_EQ(friends.GetNotificationsCount(), 1);
    // The list, count and refresh events all come before the event that carries the new
    // notification. The last line ends in a space because Record appends the code, and a friend
    // request has none.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"notifications FriendRequest", "count 1", "refresh",
                                                      "notification FriendRequest Cid "}));
    // A chat marker of the same name goes with the answer too.
    FeedFriend("Cid", T::Message, S::ONLINE, "hello");
    // The two entries are the friend request and the chat marker. One "cid" answer in another case
    // removes both.
    ASSERT_EQ(friends.GetNotifications().size(), 2u);
    FeedFriend("cid", answer);
    EXPECT_TRUE(friends.GetNotifications().empty());
    EXPECT_EQ(friends.GetNotificationsCount(), 0);
    const auto events = TakeEvents();
    ASSERT_GE(events.size(), 3u);
    // The chat message has events of its own in front, and a confirm adds the acceptance and the
    // new friend. Only the last three events are the same for both answers, so only the tail is
    // compared.
    EXPECT_EQ(std::vector<std::string>(events.end() - 3, events.end()),
              (std::vector<std::string>{"notifications NotSet", "count 0", "refresh"}));
    // Without this the second round's Record would add a second set of handlers, and each event
    // would be listed twice.
    subs.Clear();
  }
}

// Removal matches without regard to case and takes the chat marker along with the friend. The
// conversation stays under the key "Bob", with its one line.
TEST_F(FriendsServiceTest, RemoveDropsTheFriendAndKeepsTheConversation) {
  FeedFriendList({"Bob", "Ann"}, {2, 2});
  FeedFriend("Bob", T::Message, S::ONLINE, "hi");
  Record();
  FeedFriend("bob", T::Remove);
  EXPECT_FALSE(friends.HasFriend("Bob"));
  EXPECT_TRUE(friends.HasFriend("Ann"));
  EXPECT_TRUE(friends.GetNotifications().empty());
  EXPECT_EQ(friends.GetFriendMessages().at("Bob").size(), 1u);
  // Dropping the marker here raises no notifications event, only the count and refresh that follow
  // the friends event. A failed removal raises that same pair although nothing in the lists
  // changed.
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"friends", "count 0", "refresh"}));
  FeedFriend("bob", T::Remove_Failed);
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"remove failed", "count 0", "refresh"}));
}

TEST_F(FriendsServiceTest, ChatMessagesMakeOneUncountedMarkerAndReadingClearsIt) {
  FeedFriendList({"Bob"}, {2});
  Record();
  FeedFriend("Bob", T::Message, S::ONLINE, "one");
  FeedFriend("Bob", T::Message, S::ONLINE, "two");
  // The first message creates Bob's marker and so brings the notification events. The second finds
  // the marker in place and raises only its two message events.
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"messages", "message Bob: one", "notifications Message", "count 0", "refresh",
                                                    "messages", "message Bob: two"}));
  ASSERT_EQ(friends.GetNotifications().size(), 1u);
  EXPECT_EQ(friends.GetNotifications()[0].type, NotificationType::Message);
  // The list holds one entry while the count is 0: chat markers are kept in the list but left out
  // of the number.
  EXPECT_EQ(friends.GetNotificationsCount(), 0);
  EXPECT_TRUE(friends.DoesFriendHaveUnreadChatMessage("Bob"));
  EXPECT_FALSE(friends.DoesFriendHaveUnreadChatMessage("bob"));  // conversations are keyed exactly
  EXPECT_TRUE(friends.IsAnyUnreadFriendMessages());

  // Reading marks the conversation's lines as read and removes the marker. The count and refresh
  // pair appears twice in the events, once after the marker goes and once after the friend event.
  // A second call finds nothing unread and raises nothing.
  friends.SetMessagesAsRead("Bob");
  EXPECT_FALSE(friends.IsAnyUnreadFriendMessages());
  EXPECT_TRUE(friends.GetNotifications().empty());
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"notifications NotSet", "count 0", "refresh", "friend Bob", "count 0", "refresh"}));
  friends.SetMessagesAsRead("Bob");
  EXPECT_TRUE(TakeEvents().empty());

  // The player's own name is never a correspondent.
  FeedFriend("ME", T::Message, S::ONLINE, "echo");
  // The name is compared without regard to case, since the player is "Me" and the message came
  // from "ME". It is dropped before a conversation or an event comes of it.
  EXPECT_EQ(friends.GetFriendMessages().count("ME"), 0u);
  EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(FriendsServiceTest, TheHundredAndFirstMessageLeavesTheNoticeAndTheElevenNewest) {
  for (int i = 1; i <= 101; ++i) FeedFriend("Bob", T::Message, S::ONLINE, "line " + std::to_string(i));
  const auto& conversation = friends.GetFriendMessages().at("Bob");
  ASSERT_EQ(conversation.size(), 12u);
  // The notice is entered as already read, while the messages kept behind it stay unread.
  EXPECT_EQ(conversation[0].state, FriendMessageContents::READ);
  EXPECT_EQ(conversation[0].from, "Bob");
  EXPECT_EQ(conversation[0].message, "GUI_FRIEND_CHAT_DISCARDED");
  EXPECT_EQ(conversation[0].type, FriendMessageContents::FriendMessageContentsType::FriendMessageContents_Notice)
      << "the client's notice is a line kind of its own, not markup in a message";
  EXPECT_EQ(conversation[1].message, "line 91");
  EXPECT_EQ(conversation[11].message, "line 101");
  EXPECT_EQ(conversation[11].state, FriendMessageContents::UNREAD);
  // All 101 messages share the one marker, and cutting the conversation adds none.
  EXPECT_EQ(friends.GetNotifications().size(), 1u);
}

// An invite is a duplicate when sender and code both match, with the sender's case ignored. The
// "bob" invite with ABCD is therefore dropped, while WXYZ from the same friend is kept.
TEST_F(FriendsServiceTest, AnInviteIsKeptOncePerCode) {
  Record();
  FeedFriend("Bob", T::Game_Invite, S::ONLINE, "", "ABCD");
  FeedFriend("bob", T::Game_Invite, S::ONLINE, "", "ABCD");
  FeedFriend("Bob", T::Game_Invite, S::ONLINE, "", "WXYZ");
  ASSERT_EQ(friends.GetNotifications().size(), 2u);
  EXPECT_EQ(friends.GetNotifications()[1].code, "WXYZ");
  // Invites count towards the number, unlike chat markers, so two kept invites give 2.
  EXPECT_EQ(friends.GetNotificationsCount(), 2);
  const auto& conversation = friends.GetFriendMessages().at("Bob");
  ASSERT_EQ(conversation.size(), 2u);
  EXPECT_EQ(conversation[0].type, FriendMessageContents::FriendMessageContentsType::FriendMessageContents_GameInvite);
  EXPECT_EQ(conversation[0].code, "ABCD");
  EXPECT_EQ(conversation[0].state, FriendMessageContents::UNREAD);
  // Each kept invite also adds an unread line to the conversation, hence the messages event in
  // front. The duplicate leaves no trace between the two groups.
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"messages", "notifications GameInvite", "count 1", "refresh",
                                                    "notification GameInvite Bob ABCD", "messages", "notifications GameInvite",
                                                    "count 2", "refresh", "notification GameInvite Bob WXYZ"}));
  friends.JoinFriendGame();
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"join"}));
}

TEST_F(FriendsServiceTest, StatusUpdatesChangeOnlyFriendsAndOfflineDropsTheMarker) {
  FeedFriendList({"Bob"}, {2});
  FeedFriend("Bob", T::Message, S::ONLINE, "hi");
  Record();
  // Zed is not in the friend list, so the update neither adds a friend nor raises an event.
  FeedFriend("Zed", T::Update, S::IN_LOBBY, "", "LOBBY1");
  EXPECT_TRUE(TakeEvents().empty());

  FeedFriend("bob", T::Update, S::IN_LOBBY, "", "LOBBY1");
  EXPECT_EQ(friends.GetFriends()[0].friendStatus, S::IN_LOBBY);
  // The Code field of a status update becomes the friend's game code.
  EXPECT_EQ(friends.GetFriends()[0].gameCode, "LOBBY1");
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"friend Bob", "friends"}));

  FeedFriend("Bob", T::Update, S::OFFLINE);
  EXPECT_TRUE(friends.GetNotifications().empty());
  // Going offline drops the marker but does not mark the line as read. The unread question is
  // answered from the conversation, not from the notification list.
  EXPECT_TRUE(friends.DoesFriendHaveUnreadChatMessage("Bob"));
  EXPECT_EQ(friends.GetOnlineAndActiveFriendsCount(), 0);
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"friend Bob", "friends", "notifications NotSet", "count 0", "refresh"}));
}

TEST_F(FriendsServiceTest, LoginNotificationsReplaceTheListOrAreRefusedWhole) {
  // Types 4, 8 and 10 become a chat marker, a friend request and a game invite. Type 3 has no
  // notification of its own, so its entry stays in the list as NotSet with a warning. Only the
  // request and the invite count, which gives 2 of 4.
  FeedLoginNotifications({"Ann", "Bob", "Cid", "Dee"}, {4, 8, 10, 3});
  ASSERT_EQ(friends.GetNotifications().size(), 4u);
  EXPECT_EQ(friends.GetNotifications()[0].type, NotificationType::Message);
  EXPECT_EQ(friends.GetNotifications()[1].type, NotificationType::FriendRequest);
  EXPECT_EQ(friends.GetNotifications()[2].type, NotificationType::GameInvite);
  EXPECT_EQ(friends.GetNotifications()[3].type, NotificationType::NotSet);
  EXPECT_TRUE(friendsLog.Has(Level::Warning, "Unknown friendMessageType: Remove"));
  EXPECT_EQ(friends.GetNotificationsCount(), 2);
  // A chat marker from the login list tells only that something was written; no conversation is
  // created for it.
  EXPECT_TRUE(friends.GetFriendMessages().empty());

  Record();
  // Three names against two types cannot be paired, so the frame is refused before the list is
  // touched: the four old entries stay and no event is raised.
  FeedLoginNotifications({"X", "Y", "Z"}, {8, 8});
  EXPECT_TRUE(friendsLog.Has(Level::Error, "ReceivedLoginNotificationsList text count doesn't equal types count"));
  EXPECT_EQ(friends.GetNotifications().size(), 4u);
  EXPECT_TRUE(TakeEvents().empty());

  FeedLoginNotifications({"Y"}, {8});
  ASSERT_EQ(friends.GetNotifications().size(), 1u);
  // The event for a replaced list carries NotSet whatever the entries are; here the one entry is a
  // friend request.
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"notifications NotSet", "count 1", "refresh"}));
}

TEST_F(FriendsServiceTest, NotificationsUnderTheOwnNameAreNotCounted) {
  FeedLoginNotifications({"me", "Bob"}, {8, 10});
  // The entry for "me" is the player under another case, so of the request and the invite only
  // Bob's invite is counted.
  EXPECT_EQ(friends.GetNotificationsCount(), 1);
}

TEST_F(FriendsServiceTest, EveryOperationSendsOneFriendMessage) {
  struct Case {
    std::function<void()> send;
    std::string body;
  };
  // The Type numbers are 0 for a request, 1 and 2 for accepting and declining, 3 for removal, 4
  // for chat, 5 for the player's status and 10 for an invite. A status update alone names the
  // player's own account and sets a Status other than 2. Chat text goes out unchanged.
  const std::vector<Case> cases = {
      {[&] { friends.SendFriendRequest("Bob"); }, R"({"AccountName":"Bob","Type":0,"Message":"","Status":2})"},
      {[&] { friends.SendFriendRequestResponse("Bob", true); }, R"({"AccountName":"Bob","Type":1,"Message":"","Status":2})"},
      {[&] { friends.SendFriendRequestResponse("Bob", false); }, R"({"AccountName":"Bob","Type":2,"Message":"","Status":2})"},
      {[&] { friends.RemoveFriend("Bob"); }, R"({"AccountName":"Bob","Type":3,"Message":"","Status":2})"},
      {[&] { friends.SendFriendMessage("Bob", "hi <b>there</b>"); },
       R"({"AccountName":"Bob","Type":4,"Message":"hi <b>there</b>","Status":2})"},
      {[&] { friends.SendMyStatusUpdate(S::IN_LOBBY); }, R"({"AccountName":"Me","Type":5,"Message":"","Status":6})"},
      {[&] { friends.SendGameInvite("Bob"); }, R"({"AccountName":"Bob","Type":10,"Message":"","Status":2})"},
  };
  for (const Case& c : cases) {
    // Clearing the socket first lets each case require exactly one frame of its own.
    socket->sent.clear();
    c.send();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << c.body;
    EXPECT_EQ(sent[0].type, 15);
    EXPECT_EQ(sent[0].body.dump(), c.body);
  }
  // Sending leaves the local lists as they were, so a sent chat line does not appear in the
  // conversation by itself either.
  EXPECT_TRUE(friends.GetFriends().empty());
  EXPECT_TRUE(friends.GetNotifications().empty());
  EXPECT_TRUE(friends.GetFriendMessages().empty());
}

TEST_F(FriendsServiceTest, LocalListOperations) {
  friends.AddOpenConversation("Bob");
  friends.AddOpenConversation("Bob");
  friends.AddOpenConversation("bob");
  // Open conversations are compared exactly, as the conversations are, so "Bob" and "bob" are two
  // entries. Session requests ignore case, so "ANN" adds nothing and "ann" removes "Ann".
  EXPECT_EQ(friends.GetOpenConversations(), (std::vector<std::string>{"Bob", "bob"}));
  friends.AddSessionFriendRequest("Ann");
  friends.AddSessionFriendRequest("ANN");
  EXPECT_EQ(friends.GetSessionFriendRequests().size(), 1u);
  friends.RemoveSessionFriendRequest("ann");
  EXPECT_TRUE(friends.GetSessionFriendRequests().empty());

  FeedLoginNotifications({"Bob", "Bob"}, {4, 8});
  Record();
  // Bob has a chat marker and a friend request. Only the marker goes, and it goes without any
  // event.
  friends.RemoveMessageNotificationsForFriend("bob");
  ASSERT_EQ(friends.GetNotifications().size(), 1u);
  EXPECT_TRUE(TakeEvents().empty());
  const Notification copy = friends.GetNotifications()[0];
  friends.RemoveNotification(copy);  // not the record in the list
  EXPECT_EQ(friends.GetNotifications().size(), 1u);
  // A notification is removed by identity, not by equal contents, so callers must pass the record
  // held in the list. The equal copy above removed nothing and raised nothing.
  friends.RemoveNotification(friends.GetNotifications()[0]);
  EXPECT_TRUE(friends.GetNotifications().empty());
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"count 0", "refresh"}));
}

TEST_F(FriendsServiceTest, BadFriendMessagesAreLoggedAndDropped) {
  FeedFriendList({"Bob"}, {2});
  Record();
  FeedFriend("Bob", T::Add);
  // Add is a type the client sends, and it is refused when it comes in. A number without a name,
  // such as 42, is logged as the number.
  EXPECT_TRUE(friendsLog.Has(Level::Error, "HandleFriendMessage type not supported Bob Add"));
  FeedFriend("Bob", static_cast<T>(42));
  EXPECT_TRUE(friendsLog.Has(Level::Error, "HandleFriendMessage type not supported Bob 42"));
  FeedFriend("Bob", T::Not_Set);
  EXPECT_TRUE(friendsLog.Has(Level::Info, "HandleFriendMessage type not set for Bob"));
  Feed(29, "null");
  EXPECT_TRUE(friendsLog.Has(Level::Info, "HandleFriendMessage friend message data is null"));
  Feed(30, "null");
  EXPECT_TRUE(friendsLog.Has(Level::Info, "ReceivedLoginNotificationsList message data is null"));
  // A name is what every list entry is shown and answered by.
  for (const T type : {T::Confirm, T::Message, T::Add_Success, T::Notification, T::Game_Invite}) FeedFriend("", type);
  // The check on the name comes before the handling of the type, so none of the five types fed
  // with an empty name reaches a list or raises an event.
  EXPECT_TRUE(friendsLog.Has(Level::Warning, "HandleFriendMessage Confirm without an account name; dropped"));
  EXPECT_EQ(friends.GetFriends().size(), 1u);
  EXPECT_TRUE(friends.GetNotifications().empty());
  EXPECT_TRUE(friends.GetFriendMessages().empty());
  EXPECT_TRUE(friends.GetSessionFriendRequests().empty());
  EXPECT_TRUE(TakeEvents().empty());
  // Unreadable frames go to the connection's bug report and leave the lists alone.
  Feed(28, R"({"AccountNames":["A","B"],"Status":[2]})");
  EXPECT_EQ(friends.GetFriends().size(), 1u);
}

TEST_F(FriendsServiceTest, AnotherAccountOnTheSameRunStartsFromEmptyLists) {
  FeedFriendList({"Bob"}, {2});
  FeedFriend("Bob", T::Message, S::ONLINE, "secret plans");
  friends.AddOpenConversation("Bob");
  FeedFriend("Cid", T::Add_Success);
  // The same account again (a reconnect, a name change) keeps everything.
  LogIn("Me", 42);
  // The account id decides whether the lists are kept, not the name: 42 stays 42 through the
  // rename.
  LogIn("MeRenamed", 42);
  EXPECT_EQ(friends.GetFriendMessages().size(), 1u);
  EXPECT_TRUE(friends.HasSessionFriendRequest("Cid"));

  Record();
  // The id changes from 42 to 77, and all five lists are emptied as part of the login. The events
  // tell the views to redraw from empty lists.
  LogIn("Other", 77);
  EXPECT_TRUE(friends.GetFriends().empty());
  EXPECT_TRUE(friends.GetNotifications().empty());
  EXPECT_TRUE(friends.GetFriendMessages().empty());
  EXPECT_TRUE(friends.GetOpenConversations().empty());
  EXPECT_TRUE(friends.GetSessionFriendRequests().empty());
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"friends", "messages", "notifications NotSet", "count 0", "refresh"}));
  friends.SendMyStatusUpdate(S::ACTIVE);
  // The name in a status update is that of the account logged in now, not the one the service was
  // set up under.
  EXPECT_EQ(Sent().back().body["AccountName"], "Other");
}

}  // namespace
