// The friends panel, its notifications tab and the message window built from their templates,
// fed by the friends service over the home connection: rows sorted and grouped, the add-friend
// checks, answers to notifications with the badge following, message send rules, and markup
// from other players shown as text.

#include <gtest/gtest.h>

#include <utility>

#include "client/home/HomeInstall.h"
#include "client/home/friends/FriendsController.h"
#include "client/home/friends/FriendsMessageController.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/ui/DialogController.h"
#include "client/ui/FWK_InputField.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "protocol/home/HomeNetworkService.h"
#include "tests/support/ScreenFixture.h"

namespace {

using Home::OutgoingMessageType;
using T = FriendMessageType;
using S = FriendStatus;

// Drives the friends panel the way the server would: a test builds a frame of one type byte and a
// JSON body, passes it to the home network service, and then reads the rows, badge, dialogs and
// message window. Clicks go the other way and are checked through the frames recorded as sent. The
// fixture has to register the templates, start the user and friends services and feed the player's
// own account before it creates the panel. Reading the sent messages also empties the record, so
// each check sees only what happened since the last one.
SharedBytes Frame(uint8_t type, const std::string& body) {
  auto bytes = std::make_shared<ByteArray>();
  bytes->push_back(type);
  bytes->insert(bytes->end(), body.begin(), body.end());
  return bytes;
}

// Escapes only quotes and backslashes, so a"b becomes "a\"b". Control characters such as line
// breaks pass through unescaped and would make the JSON invalid.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

struct FriendsPanelTest : testsupport::ScreenFixture {
  FriendsPanelTest() {
    // Templates come first, because the panel below is instantiated by its key.
    RegisterDialogTemplates();
    RegisterFriendsTemplates();
    auto& home = Service::Home();
    home.UserService().Init(0, home.NetworkService(), &homeLog, Home::Shared::Enums::Platform::ANDROID);
    home.Friends().Init(home.NetworkService(), &homeLog);
    // Makes "Me" the player's own account; the add-friend check against one's own name and the
    // sender of outgoing messages rely on it.
    Feed(9, R"({"AccountName":"Me","AccountID":42,"UUID":"u"})");
    platform::GameObject& root = platform::GameObject::Create("Area");
    root.AddComponent<platform::RectTransform>()->SetSizeDelta({1600, 1200});
    root.AddComponent<platform::Canvas>();
    platform::GameObject& appObject = platform::GameObject::Create("ApplicationController");
    // Deactivated before the component is added, so the controller does not start the client and
    // serves only as the application context.
    appObject.SetActive(false);
    ApplicationController::ApplicationContext = appObject.AddComponent<ApplicationController>();
    panel = platform::Templates::Instantiate<FriendsController>(IFriendsPanelSeam::TemplateKey, root.GetComponent<platform::RectTransform>());
    Frame();
    // Drops whatever the set-up sent, so tests start from an empty record.
    homeMessages->sent.clear();
  }
  // The qualified name is needed: inside the fixture, plain Frame is the member that advances one
  // frame and hides the function that builds the bytes.
  void Feed(uint8_t type, const std::string& body) { Service::Home().NetworkService().ProcessMessages(::Frame(type, body)); }
  void FeedFriend(const std::string& name, T type, S status = S::ONLINE, const std::string& message = "", const std::string& code = "") {
    Feed(29, "{\"AccountName\":" + Quoted(name) + ",\"Type\":" + std::to_string(static_cast<int>(type)) + ",\"Message\":" + Quoted(message) +
                 ",\"Code\":" + Quoted(code) + ",\"Status\":" + std::to_string(static_cast<int>(status)) + "}");
  }
  // The friend messages sent, as "type name".
  std::vector<std::string> SentFriendMessages() {
    std::vector<std::string> out;
    for (const ByteArray& f : homeMessages->sent) {
      // The first byte is the message type. Empty frames are skipped before it is read, and frames
      // of other types are ignored.
      if (f.empty() || static_cast<OutgoingMessageType>(f[0]) != OutgoingMessageType::SendFriendMessage) continue;
      const std::string body(f.begin() + 1, f.end());
      // The offsets 15 and 7 are the lengths of the searched texts, so each position lands on the
      // first character of the value.
      const size_t name = body.find("\"AccountName\":\"") + 15;
      const size_t type = body.find("\"Type\":") + 7;
      // The type ends at the next comma and the name at the next quote. This works only while
      // another field follows the type and the name contains no escaped quote.
      out.push_back(body.substr(type, body.find(',', type) - type) + " " + body.substr(name, body.find('"', name) - name));
    }
    // Clears frames of every type, not just the friend messages returned, so a second call gives
    // only newer ones.
    homeMessages->sent.clear();
    return out;
  }
  // Reads the order from the sibling indexes, which decide the order under the parent, and not
  // from the order of friendsList. The divider appears as "--" only while it is active.
  std::vector<std::string> RowNames() {
    std::vector<std::pair<int, std::string>> rows;
    for (auto& row : panel->friendsList) rows.push_back({row->transform()->GetSiblingIndex(), row->friendName->text()});
    if (panel->divider->activeSelf()) rows.push_back({panel->divider->transform()->GetSiblingIndex(), "--"});
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> names;
    for (auto& [index, name] : rows) names.push_back(name);
    return names;
  }
  static DialogController* OpenDialog() {
    auto dialogs = platform::Object::FindObjectsOfType<DialogController>();
    return dialogs.empty() ? nullptr : dialogs.front();
  }
  // The context is static and would otherwise keep pointing at this test's controller.
  ~FriendsPanelTest() override { ApplicationController::ApplicationContext = nullptr; }
  FriendsController* panel = nullptr;
};

TEST_F(FriendsPanelTest, FriendsShowSortedAndGroupedWithTheOnlineCountAndNamesAsText) {
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->IsShown()) << "hidden in the home scene until opened";
  // Statuses pair with names by position: bob 2, Amy 5, carl 1, dave 6, eve 1. Status 1 puts carl
  // and eve below the divider, and 5 puts Amy in a group after bob and dave, so the count is 3.
  Feed(28, R"({"AccountNames":["bob","Amy","carl","dave","<i>eve</i>"],"Status":[2,5,1,6,1]})");
  panel->Show();
  // Sorted by the names as written ("<" before letters), shown as text.
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"bob", "dave", "Amy", "--", "&lt;i&gt;eve&lt;/i&gt;", "carl"}));
  EXPECT_EQ(panel->friendCount->text(), "3");
  // The code follows the status text after a space. No code is known for this friend yet, which
  // leaves the space at the end.
  EXPECT_EQ(panel->friendsList[1]->location->text(), "GUI_FRIEND_STATUS_LOOKUP_INLOBBY ");

  // A status change while shown rebuilds the list: bob moves to the in-game group.
  FeedFriend("bob", T::Update, S::ACTIVE_GAME, "", "ABC123");
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"dave", "Amy", "bob", "--", "&lt;i&gt;eve&lt;/i&gt;", "carl"}));
  EXPECT_EQ(panel->friendsList[2]->location->text(), "GUI_FRIEND_STATUS_LOOKUP_INGAME ABC123");
}

TEST_F(FriendsPanelTest, TheAddFriendChecksRunInOrderAndOnlyAGoodNameIsSent) {
  Feed(28, R"({"AccountNames":["Bob"],"Status":[2]})");
  panel->Show();
  FWK_InputField& field = *panel->addFriendInputText;
  struct Case {
    const char* typed;
    bool sent;
    const char* left;  // the field's text afterwards
  };
  FeedFriend("Cid", T::Add_Success);  // a request to Cid is pending from this run
  // Throws away anything sent so far, so the first case is judged on its own click.
  SentFriendMessages();
  // The refusals cover a blank name, an existing friend, a pending request and the player's own
  // name. "bob" matches Bob and " ME " matches Me, so case and outer spaces do not count. " Dee "
  // passes and goes out trimmed, as "0 Dee".
  for (const Case& c : {Case{"   ", false, "   "}, Case{"bob", false, "bob"}, Case{"cid", false, "cid"}, Case{" ME ", false, " ME "},
                        Case{" Dee ", true, ""}}) {
    sounds.Clear();
    field.SetText(c.typed);
    panel->AddFriendButtonClicked();
    EXPECT_EQ(SentFriendMessages(), c.sent ? std::vector<std::string>{"0 Dee"} : std::vector<std::string>{}) << c.typed;
    // A refused name stays exactly as typed, spaces included; a sent one empties the field.
    EXPECT_EQ(field.text(), c.left) << c.typed;
    if (!c.sent) {
      EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/Error.wav"}) << c.typed;
    }
  }
}

TEST_F(FriendsPanelTest, ARequestIsAnsweredFromItsRowAndTheBadgeFollowsTheCount) {
  FriendNotificationSplatController* badge = nullptr;
  for (auto* b : platform::Object::FindObjectsOfType<FriendNotificationSplatController>()) badge = b;
  ASSERT_NE(badge, nullptr);
  panel->Show();
  panel->ShowNotificationsList();
  FeedFriend("bob", T::Notification);
  ASSERT_EQ(panel->notificationsList.size(), 1u);
  EXPECT_EQ(panel->notificationsList[0]->requestText->text(), "GUI_FRIEND_FRIEND_REQUEST");
  EXPECT_TRUE(badge->splatGO->activeSelf());

  // Declining asks first; Cancel keeps the row and sends nothing.
  panel->notificationsList[0]->OnDenyClick();
  DialogController* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  // The second button is Cancel here.
  ASSERT_TRUE(dialog->button2->Click());
  Frame();
  EXPECT_TRUE(SentFriendMessages().empty());
  EXPECT_EQ(panel->notificationsList.size(), 1u);

  // Accepting a request needs no dialog: the answer goes out at once and the row disappears.
  panel->notificationsList[0]->OnConfirmClick();
  EXPECT_EQ(SentFriendMessages(), std::vector<std::string>{"1 bob"});
  EXPECT_TRUE(panel->notificationsList.empty());
  // The service's count and the badge must agree, since the badge is hidden once no notification
  // is left.
  EXPECT_EQ(Service::Home().Friends().GetNotificationsCount(), 0);
  EXPECT_FALSE(badge->splatGO->activeSelf());
}

TEST_F(FriendsPanelTest, AnInviteAcceptedAtHomeCachesItsCodeAndAsksTheHomeSceneToJoin) {
  Feed(28, R"({"AccountNames":["Rowan"],"Status":[6]})");
  int joins = 0;
  auto sub = Service::Home().Friends().OnJoinFriendGame.Subscribe([&] { ++joins; });
  panel->Show();
  panel->ShowNotificationsList();
  FeedFriend("Rowan", T::Game_Invite, S::IN_LOBBY, "", "CUSTOM150");
  ASSERT_EQ(panel->notificationsList.size(), 1u);
  EXPECT_EQ(panel->notificationsList[0]->requestText->text(), "GUI_GAME_INVITE CUSTOM150");
  panel->notificationsList[0]->OnConfirmClick();
  DialogController* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  // The first button confirms; until then nothing has been joined.
  ASSERT_TRUE(dialog->button1->Click());
  Frame();
  EXPECT_EQ(joins, 1);
  ASSERT_NE(ApplicationController::ApplicationContext.Get(), nullptr);
  // The event carries no data, so the code has to be in the application context for whoever
  // handles the join.
  EXPECT_EQ(ApplicationController::ApplicationContext.Get()->CachedGameCode, "CUSTOM150");
  EXPECT_TRUE(panel->notificationsList.empty());
  EXPECT_TRUE(SentFriendMessages().empty()) << "accepting an invite sends nothing home";
}

// The window's Join and Decline answer the open conversation's newest invite the way the
// invite's own notification row does: Decline drops it at once, Join asks first and then joins.
TEST_F(FriendsPanelTest, TheMessageWindowAnswersAnInviteAsItsNotificationRowDoes) {
  Feed(28, R"({"AccountNames":["Rowan","Sage"],"Status":[6,6]})");
  FriendsService& friends = Service::Home().Friends();
  int joins = 0;
  auto sub = friends.OnJoinFriendGame.Subscribe([&] { ++joins; });
  panel->Show();
  FriendsMessageController& window = *panel->messageController;
  window.ToggleMessages(true);
  // Counts an invite in both places it is kept, so 2 means it arrived fully and 0 means no half of
  // it was left behind.
  auto invites = [&](const std::string& from) {
    int n = 0;
    for (const Notification& note : friends.GetNotifications()) n += note.type == NotificationType::GameInvite && note.text == from;
    // as_const picks the read-only accessor, and find() copes with a sender who has no
    // conversation.
    const auto& conversations = std::as_const(friends).GetFriendMessages();
    if (const auto found = conversations.find(from); found != conversations.end())
      for (const FriendMessageContents& line : found->second)
        n += line.type == FriendMessageContents::FriendMessageContentsType::FriendMessageContents_GameInvite;
    return n;  // the notification and the conversation's line each count once
  };
  struct Case {
    const char* from;
    const char* code;
    bool accept;
  };
  // Declining comes first so that joins is still 0 when it is checked; the accepted invite then
  // brings the total to exactly 1.
  for (const Case& c : {Case{"Rowan", "CUSTOM150", false}, Case{"Sage", "CUSTOM151", true}}) {
    SCOPED_TRACE(c.from);
    // The buttons act on the open conversation, so the sender is selected before the invite
    // arrives.
    window.SelectMessageRecipient(*friends.GetFriend(c.from));
    FeedFriend(c.from, T::Game_Invite, S::IN_LOBBY, "", c.code);
    ASSERT_EQ(invites(c.from), 2);
    if (!c.accept) {
      window.OnDenyClick();
      EXPECT_EQ(OpenDialog(), nullptr) << "declining an invite asks nothing";
      EXPECT_EQ(invites(c.from), 0);
      EXPECT_EQ(joins, 0);
      continue;
    }
    window.OnConfirmClick();
    DialogController* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr) << "joining asks first";
    ASSERT_TRUE(dialog->button1->Click());
    Frame();
    EXPECT_EQ(joins, 1);
    EXPECT_EQ(ApplicationController::ApplicationContext.Get()->CachedGameCode, c.code);
    EXPECT_EQ(invites(c.from), 0);
  }
  EXPECT_TRUE(SentFriendMessages().empty()) << "answering an invite sends nothing home";
}

TEST_F(FriendsPanelTest, MessagesFromFriendsShowAsTextAndTheSendRulesHold) {
  Feed(28, R"({"AccountNames":["Bob","Carl"],"Status":[2,1]})");
  panel->Show();
  FriendsMessageController& window = *panel->messageController;
  window.ToggleMessages(true);
  // Takes a copy, which stays valid however the service changes its list afterwards.
  const Friend bob = *Service::Home().Friends().GetFriend("Bob");
  window.SelectMessageRecipient(bob);
  FeedFriend("Bob", T::Message, S::ONLINE, "<color=red>hi</color>");
  ASSERT_FALSE(window.messagesList.empty());
  // Markup is escaped for display, so a friend's text cannot colour or format the line.
  EXPECT_EQ(window.messagesList.back()->text->text(), "&lt;color=red&gt;hi&lt;/color&gt;");
  EXPECT_EQ(window.messagesList.back()->kind, FriendChatLine::Kind::Other);

  FWK_InputField& input = *window.messageInputText;
  input.SetText("see www.example.com");
  // A text with a link is stopped before sending: a notice line is added to the conversation, and
  // the input stays for the player to edit.
  window.SendFriendMessage();
  EXPECT_TRUE(SentFriendMessages().empty());
  EXPECT_EQ(input.text(), "see www.example.com") << "a blocked text stays";
  EXPECT_EQ(window.messagesList.back()->kind, FriendChatLine::Kind::Notice);
  EXPECT_EQ(window.messagesList.back()->text->text(), "GUI_CHAT_LINK_BLOCKED");

  input.SetText("hello");
  window.SendFriendMessage();
  EXPECT_EQ(SentFriendMessages(), std::vector<std::string>{"4 Bob"});
  EXPECT_EQ(input.text(), "");
  const auto& conversation = Service::Home().Friends().GetFriendMessages().at("Bob");
  EXPECT_EQ(conversation.back().from, "Me");
  // The player's own line is stored as read at once, so it does not count as a new message.
  EXPECT_EQ(conversation.back().state, FriendMessageContents::READ);

  // Carl was fed with status 1, the offline one, so the same send path now ends in a notice.
  window.SelectMessageRecipient(*Service::Home().Friends().GetFriend("Carl"));
  input.SetText("still there?");
  window.SendFriendMessage();
  EXPECT_TRUE(SentFriendMessages().empty()) << "nothing goes to an offline friend";
  EXPECT_EQ(window.messagesList.back()->text->text(), "GUI_FRIEND_CHAT_OFFLINE");
}

}  // namespace
