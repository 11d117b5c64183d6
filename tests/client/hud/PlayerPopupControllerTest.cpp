// The player popup and its host on the popup canvas in a live game: a click opens, replaces or
// closes the popup; its elements read the game's state and follow it; it closes when the
// context changes; and its actions reach the game, the chat, the read-only will view and the
// friends service.

#include "client/game/GameModelWrites.h"
#include "client/hud/PlayerPopupController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/game/HudMessageService.h"
#include "client/shell/friends/FriendsService.h"
#include "client/shell/ClientRoleExtensions.h"
#include "client/ui/DialogController.h"
#include "client/ui/PopupDim.h"
#include "platform/ui/Layout.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "rules/records/KillReasons.h"
#include "rules/roles/RoleExtensions.h"
#include "tests/client/hud/NotesTestSupport.h"

namespace {

// The tests compare the full list of played sounds with these paths, so they have to match what
// the popup plays character for character.
constexpr const char* kClick = "Audio/UI/ClickSound.wav";
constexpr const char* kError = "Audio/UI/Error.wav";

// Builds a game with seats 1 to 3 filled and the popup host on its canvas, then records the HUD
// messages and chat notices the popup causes. Seats come first so that a click finds a player
// behind each number.
struct PlayerPopupControllerTest : hudtest::NotesFixture {
  PlayerPopupControllerTest() {
    // The empty change still does work: Seat marks the player valid, connected and alive, gives an
    // account name such as "acc1" and raises the update.
    for (int32_t seat : {1, 2, 3}) Seat(seat, [](DiscussionPlayerState&) {});
    // Seat 2 already has "acc2" from the loop, so both names are set here to make the account and
    // game names tell apart in later checks.
    Seat(2, [](DiscussionPlayerState& s) {
      s.gameName = "Ann";
      s.accountName = "ann1";
    });
    host = Make<PlayerPopupElementsPanel>(HudCanvas::PlayerPopupElementsCanvas);
    hudMessages_ = GameServices::Instance().HudMessage().OnHudMessageSent.Subscribe(
        [this](const HudMessage& m) { hudMessages.push_back(m.Text); });
    // Keeps only entries that carry custom text; for other kinds of chat entry the cast gives null
    // and they are passed over.
    notices_ = sim()->incomingChatMessage.OnChanged.Subscribe([this](const auto& m) {
      if (auto* entry = dynamic_cast<ChatLogCustomTextEntry*>(m->entry.get())) notices.push_back(entry->customText);
    });
    // Drops what was played during set-up, so a test sees only the sounds it causes itself.
    sounds.Clear();
  }
  // Gives the store's own state, not a copy, so a write through it changes the game at once but
  // tells no listener. The seat must be a valid index, as nothing checks it.
  DiscussionPlayerState& State(int32_t seat) { return *store().discussionPlayers[static_cast<size_t>(seat)].Data; }
  // Sets the usual values first and applies the change last, so a change can override them. Each
  // call makes the seat alive and connected again, while names last: a player made dead by one
  // call is alive after the next unless that call says otherwise.
  void Seat(int32_t seat, const std::function<void(DiscussionPlayerState&)>& change) {
    DiscussionPlayerState& s = State(seat);
    s.position = seat;
    s.valid = s.connected = s.alive = true;
    if (s.accountName.empty()) s.accountName = "acc" + std::to_string(seat);
    change(s);
    // The state was written in place, so listeners such as an open popup learn of it only through
    // this event.
    store().OnDiscussionPlayerUpdated.Raise(seat, s);
  }
  // Sends a click through the hub, the way the host hears of clicks, rather than calling the host.
  // It leaves prevPosition alone, though the rule that toggles the popup depends on it.
  void Click(int32_t seat, PointerButton button = PointerButton::Left, bool mention = false) {
    PlayerClickData click;
    click.discussionPlayerState = State(seat);
    click.button = button;
    click.isMention = mention;
    GameServices::Instance().Interface().BroadcastPlayerClicked(click);
  }
  // The seat whose popup is open, or -1.
  int32_t OpenSeat() const {
    PlayerPopupController* popup = host->OpenPopup();
    return popup ? popup->Shown().position : -1;
  }
  // Gives a freshly opened popup for the seat. Closing first matters, because a click on the seat
  // already shown would shut the popup instead. The click has to open one, as the result is
  // dereferenced, and the reference must not be used once the popup has closed.
  PlayerPopupController& Open(int32_t seat) {
    host->ClosePlayerPopupIfOpen();
    Frame();  // the closed popup goes
    Click(seat);
    // Forgets the sound of opening, so that Played() lists only what the tested action adds.
    sounds.Clear();
    return *host->OpenPopup();
  }
  // An element that was never set counts as not shown, so a check for false passes for a null
  // reference as well as for an inactive object.
  static bool Shown(const platform::Ref<platform::GameObject>& object) { return object && object->activeSelf(); }

  PlayerPopupElementsPanel* host = nullptr;
  std::vector<std::string> hudMessages;
  std::vector<std::string> notices;

 private:
  // Both subscriptions are declared after the vectors their callbacks fill, so they are destroyed
  // before them.
  platform::Subscription hudMessages_;
  platform::Subscription notices_;
};

TEST_F(PlayerPopupControllerTest, ClickOpensReplacesOrClosesThePopup) {
  ASSERT_NE(host, nullptr);
  GameInterfaceService& hub = GameServices::Instance().Interface();
  // One click or broadcast and the seat whose popup must be open after it, with -1 for none.
  struct Step {
    const char* name;
    std::function<void()> act;
    int32_t openSeat;
  };
  // The steps run on one host and build on each other, so their order is part of the test. The
  // mention and middle clicks on seat 3 open nothing, yet they count as the latest click: seat 2,
  // clicked next, gets a new popup instead of being toggled shut.
  const std::vector<Step> steps = {
      {"a click opens", [&] { Click(1); }, 1},
      {"the same player again only closes", [&] { Click(1, PointerButton::Right); }, -1},
      {"and once more opens", [&] { Click(1); }, 1},
      {"another player replaces", [&] { Click(2, PointerButton::Right); }, 2},
      {"a mention click leaves it", [&] { Click(3, PointerButton::Left, true); }, 2},
      {"the middle button leaves it", [&] { Click(3, PointerButton::Middle); }, 2},
      {"after another's click the same player opens anew", [&] { Click(2); }, 2},
      {"a role click closes", [&] { hub.BroadcastRoleClicked(RoleClickData{}); }, -1},
      {"reopened", [&] { Click(3); }, 3},
      {"a keyword click closes", [&] { hub.BroadcastKeywordClicked(KeywordClickData{}); }, -1},
  };
  size_t popups = 0;
  for (const Step& step : steps) {
    PlayerPopupController* before = host->OpenPopup();
    step.act();
    EXPECT_EQ(OpenSeat(), step.openSeat) << step.name;
    // Counts a popup only when the pointer differs from the one before the step, so a popup that
    // was left alone is not counted twice.
    if (host->OpenPopup() && host->OpenPopup() != before) ++popups;
    // A closed popup goes with the frame, so the search for leftover objects has to come after it.
    Frame();
    EXPECT_EQ(platform::Object::FindObjectsOfType<PlayerPopupController>(false).size(), step.openSeat < 0 ? 0u : 1u)
        << step.name << ": one popup at most, and none left behind";
  }
  // Seat 1 opens twice, seat 2 twice and seat 3 once. The second popup of seat 2 shows that the
  // step replaced the old one, which the seat number alone could not tell.
  EXPECT_EQ(popups, 5u);
}

// Adds up the heights of the active lines and holds the popup's own height against the sum, from
// below and from above.
TEST_F(PlayerPopupControllerTest, ThePopupIsAsTallAsTheLinesItShows) {
  ASSERT_NE(host, nullptr);
  PlayerPopupController& popup = Open(2);
  // Laid out as a frame's draw lays it out.
  platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*popup.GetComponent<platform::RectTransform>());
  // Every shown line keeps its own height; the popup ends under the last of them.
  float lines = 0;
  int shown = 0;
  platform::Transform* column = popup.transform();
  for (int i = 0; i < column->childCount(); ++i) {
    platform::GameObject* line = column->GetChild(i)->gameObject();
    // Hidden lines are left out of both the sum and the count, since the popup must not reserve
    // room for them.
    if (!line->activeSelf()) continue;
    const float height = line->GetComponent<platform::RectTransform>()->rect().height;
    EXPECT_LE(height, 60.0f) << line->name() << " is stretched";
    lines += height;
    ++shown;
  }
  // With no line or a single one the bounds below would prove little, so the test stops here.
  ASSERT_GT(shown, 1);
  const float popupHeight = popup.GetComponent<platform::RectTransform>()->rect().height;
  // The allowance is 8 for each shown line and 24 on top. Five lines of 150 in total would allow
  // any height from 150 to just under 214.
  EXPECT_LT(popupHeight, lines + 8.0f * static_cast<float>(shown) + 24) << "the popup runs on below its lines";
  EXPECT_GE(popupHeight, lines);
}

// Puts the game into a state, opens the popup and checks which elements are active and what they
// say. It covers the step from the live game to the elements, which the tests of the pure rules do
// not reach.
TEST_F(PlayerPopupControllerTest, ElementsReadTheGameState) {
  ASSERT_NE(host, nullptr);
  // %x% is filled with the record's day, so day 2 gives "Left on day 2".
  localization->Set({{"GUI_GAME_LEFT_ZERA_DAY_X", "Left on day %x%"}});
  auto leftOnDay2 = std::make_shared<KillRecord>();
  leftOnDay2->playerId = 2;
  leftOnDay2->dayNumber = 2;
  // This reason picks the text for leaving; other reasons give a text for dying.
  leftOnDay2->killedByReasons = {KilledByReason::LEAVING_ZERA};
  struct Case {
    const char* name;
    std::function<void()> setUp;
    int32_t seat;
    std::function<void(PlayerPopupController&)> check;
  };
  // The cases share one game and their changes add up: the phase set in the second case lasts to
  // the end, and the seat muted in the fourth is still muted in the fifth. Moving a case can
  // change what the later ones see.
  const std::vector<Case> cases = {
      {"the lobby host sees promote and kick, the account name and no seat number",
       [&] {
         EnterLobby(GameType::Custom, 3, 3, true);
         Seat(1, [](DiscussionPlayerState& s) { s.gameName = ""; });
       },
       1,
       [](PlayerPopupController& p) {
         EXPECT_TRUE(Shown(p.PromoteHostPanelGO));
         EXPECT_TRUE(Shown(p.KickFromLobbyPanelGO));
         EXPECT_FALSE(Shown(p.PositionPanelGO));
         // The game name was emptied for this case, and in the lobby the account name takes its
         // place.
         EXPECT_EQ(p.PlayerNameLabel->text(), "acc1");
       }},
      {"in play the seat number shows and the host actions do not",
       [&] { SetGamePhase(GamePhase::PLAY, PlayPhase::DAY); },
       1,
       [](PlayerPopupController& p) {
         EXPECT_TRUE(Shown(p.PositionPanelGO));
         // Seats are counted from zero and shown from one, so seat 1 reads "2.".
         EXPECT_EQ(p.PositionLabel->text(), "2.");
         EXPECT_FALSE(Shown(p.PromoteHostPanelGO));
       }},
      {"a name from the server is escaped",
       [&] { Seat(1, [](DiscussionPlayerState& s) { s.gameName = "<b>Bo"; }); },
       1,
       [](PlayerPopupController& p) { EXPECT_EQ(p.PlayerNameLabel->text(), "&lt;b&gt;Bo"); }},
      {"a muted seat offers unignore",
       [&] { store().muteObservation.Data->chatMutedPlayers.Add(2); },
       2,
       [](PlayerPopupController& p) {
         EXPECT_TRUE(Shown(p.UnignoreButtonGO));
         EXPECT_FALSE(Shown(p.IgnoreButtonGO));
       }},
      {"a player who left on day 2 with a will",
       [&] {
         Seat(2, [](DiscussionPlayerState& s) { s.alive = false; });
         GameModelWrites::Of(sim()->killRecords).Set({leftOnDay2});
         // Set before the popup opens, so that the popup finds the will when it reads the state.
         sim()->playerLastWills[2] = "my will";
       },
       2,
       [](PlayerPopupController& p) {
         EXPECT_TRUE(Shown(p.DeathInfoPanelGO));
         EXPECT_EQ(p.DeathInfoLabel->text(), "Left on day 2");
         EXPECT_TRUE(Shown(p.KilledByPanelGO));
         EXPECT_TRUE(Shown(p.LastWillPanelGO));
         // The set-up adds a kill record and a will but no death note, so this panel has to stay
         // hidden beside the other two.
         EXPECT_FALSE(Shown(p.DeathNotePanelGO));
         EXPECT_TRUE(Shown(p.AddFriendPanelGO));  // the dead can be friended during play
       }},
      {"my own popup offers nothing on myself",
       [] {},
       3,
       [](PlayerPopupController& p) {
         EXPECT_TRUE(Shown(p.RolePanelGO));
         // Holds pointers to the references so that one loop can check five elements of the popup.
         for (const auto* object : {&p.ReportPanelGO, &p.IgnorePanelGO, &p.WhisperPanelGO, &p.AddFriendPanelGO,
                                    &p.ElderTellPanelGO})
           EXPECT_FALSE(Shown(*object));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.setUp();
    // Opens a new popup after the set-up, so each check sees elements read from the state as it
    // now stands.
    c.check(Open(c.seat));
  }
}

// Keeps one popup open while its player changes, to show that it is refreshed in place, then goes
// through the changes that close it.
TEST_F(PlayerPopupControllerTest, PopupFollowsThePlayerAndClosesWhenTheContextChanges) {
  ASSERT_NE(host, nullptr);
  PlayerPopupController& popup = Open(2);
  EXPECT_FALSE(Shown(popup.DisconnectedPanelGO));
  EXPECT_TRUE(Shown(popup.WhisperPanelGO));
  // Both seats report through the same event, so the popup has to compare the seat before it takes
  // over a state.
  Seat(1, [](DiscussionPlayerState& s) { s.connected = false; });
  EXPECT_FALSE(Shown(popup.DisconnectedPanelGO)) << "another seat's change is not this popup's";
  Seat(2, [](DiscussionPlayerState& s) { s.connected = false; });
  EXPECT_TRUE(Shown(popup.DisconnectedPanelGO));
  // Whispering needs a connected player, so the same update that shows the disconnected mark takes
  // the whisper panel away.
  EXPECT_FALSE(Shown(popup.WhisperPanelGO));

  GameModelWrites::Of(sim()->capability).Set(Capability::START);
  EXPECT_EQ(OpenSeat(), -1) << "a change of host powers closes it";
  // The capability change closed the first popup, so the reference taken at the top is no longer
  // used from here on.
  Open(2);
  // Going to night leaves the popup open, which shows that the close below comes from the who-died
  // phase and not from just any phase change.
  SetGamePhase(GamePhase::PLAY, PlayPhase::NIGHT);
  EXPECT_EQ(OpenSeat(), 2);
  SetGamePhase(GamePhase::PLAY, PlayPhase::WHO_DIED_AND_HOW);
  EXPECT_EQ(OpenSeat(), -1) << "the who-died phase closes it";
}

// Calls each action's handler directly on a fresh popup of seat 2, then compares the sounds,
// whether the popup is still open and the effect outside it.
TEST_F(PlayerPopupControllerTest, ActionsReachTheGameAndCloseOrStayOpen) {
  ASSERT_NE(host, nullptr);
  std::vector<std::pair<std::string, std::string>> reports;
  auto reportSubscription = sim()->onReportPlayer.Subscribe(
      [&](const std::string& account, const std::string& name) { reports.emplace_back(account, name); });
  // The sounds are the whole list in order, so an extra sound fails the case as well as a missing
  // one.
  struct Case {
    const char* name;
    std::function<void(PlayerPopupController&)> act;
    std::vector<std::string> sounds;
    bool staysOpen;
    std::function<void()> check;
  };
  // The promote case calls the handler although the popup does not offer the button, so the
  // refusal must come from the handler: it plays the error sound, sends nothing and still closes.
  // A missing will or role also gives the error sound but leaves the popup open.
  const std::vector<Case> cases = {
      {"ignore mutes and notes it in the chat", [](PlayerPopupController& p) { p.OnClickIgnorePlayer(); }, {kClick}, false,
       [&] {
         EXPECT_EQ(Sent(MessageType::HOST_ACTION), 1u);
         // No text is set for this key, so the key itself arrives as the notice.
         EXPECT_EQ(notices, (std::vector<std::string>{"GUI_XHAS_BEEN_IGNORED"}));
       }},
      {"whisper turns the chat to the player", [](PlayerPopupController& p) { p.OnClickWhisperPlayer(); }, {kClick}, false,
       [&] { EXPECT_EQ(sim()->whisperingTo.Data(), 2); }},
      {"report asks for the report dialog", [](PlayerPopupController& p) { p.OnClickReportPlayer(); }, {kClick}, false,
       [&] { EXPECT_EQ(reports, (std::vector<std::pair<std::string, std::string>>{{"ann1", "Ann"}})); }},
      {"no will to read", [](PlayerPopupController& p) { p.OnClickLastWillButton(); }, {kError}, true, [] {}},
      {"no role to show", [](PlayerPopupController& p) { p.OnClickRoleButton(); }, {kError}, true, [] {}},
      {"a stale promote button sends nothing", [](PlayerPopupController& p) { p.OnClickPromoteToHostButton(); }, {kError},
       false, [&] { EXPECT_EQ(Sent(MessageType::HOST_ACTION), 0u); }},
      {"insert mention asks the chat for a mention", [](PlayerPopupController& p) { p.OnClickInsertMentionButton(); },
       {kClick}, false, [&] {
         // The hub keeps the last click, so the flag can be read after the popup has closed.
         EXPECT_TRUE(GameServices::Instance().Interface().OnPlayerClicked.Data().isMention);
         EXPECT_EQ(OpenSeat(), -1) << "the mention click opens no popup";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPopupController& popup = Open(2);
    // Cleared after Open, so that messages and notices from opening or from the case before are
    // not counted.
    gameMessages.Clear();
    notices.clear();
    c.act(popup);
    EXPECT_EQ(sounds.Played(), c.sounds);
    EXPECT_EQ(OpenSeat(), c.staysOpen ? 2 : -1);
    c.check();
  }
}

TEST_F(PlayerPopupControllerTest, ReadingAWillShowsItReadOnly) {
  ASSERT_NE(host, nullptr);
  Seat(2, [](DiscussionPlayerState& s) { s.alive = false; });
  sim()->playerLastWills[2] = "I was the doctor";
  PlayerPopupController& popup = Open(2);
  // Stops here if the will was not found, since the click would then only give the error sound.
  ASSERT_TRUE(Shown(popup.LastWillPanelGO));
  popup.OnClickLastWillButton();
  EXPECT_EQ(OpenSeat(), -1);
  // The view belongs to the host and not to the popup, which is why it can be read after the popup
  // has closed.
  LastWillCommonElementsPanel& view = *host->lastWillCommonElementsPanel;
  EXPECT_TRUE(view.IsReadOnlyShowing());
  EXPECT_EQ(view.readOnlyText->text(), "I was the doctor");
  view.OnClickCloseReadOnly.Raise();
  // Closing hides the view by its alpha and does not destroy it, so the alpha is what gets
  // checked.
  EXPECT_EQ(view.canvasGroup->alpha(), 0.0f);
}

// The popup and a will read from it open over the canvas's dim; the read-only views the host
// keeps built but faded out between uses leave the screen undimmed.
TEST_F(PlayerPopupControllerTest, TheScreenDimsWhileThePopupOrAWillReadFromItIsUp) {
  ASSERT_NE(host, nullptr);
  // The dim sits on the canvas, which is the parent of the host.
  const PopupDim* dim = host->transform()->parent()->GetComponent<PopupDim>();
  ASSERT_NE(dim, nullptr);
  Frame();
  EXPECT_FALSE(dim->shown()) << "nothing open";
  Seat(2, [](DiscussionPlayerState& s) { s.alive = false; });
  sim()->playerLastWills[2] = "I was the doctor";
  PlayerPopupController& popup = Open(2);
  Frame();
  EXPECT_TRUE(dim->shown()) << "the popup";
  popup.OnClickLastWillButton();
  // In this frame the popup goes and the will takes its place, and the dim must stay on across the
  // change.
  Frame();
  EXPECT_TRUE(dim->shown()) << "the will read from it";
  host->lastWillCommonElementsPanel->OnClickCloseReadOnly.Raise();
  Frame();
  EXPECT_FALSE(dim->shown()) << "all closed";
}

// Goes through the outcomes in turn: no account, a request already pending, then the question,
// answered once with cancel and once with OK.
TEST_F(PlayerPopupControllerTest, AddFriendChecksThenAsksAndSendsOnlyOnOk) {
  ASSERT_NE(host, nullptr);
  RegisterDialogTemplates();
  localization->Set({{"GUI_FRIEND_INVITE_PENDING", "Already asked %name%"}, {"GUI_FRIEND_REQUEST", "Befriend %name%?"}});
  // Dead, because during play a living player is not offered as a friend.
  Seat(2, [](DiscussionPlayerState& s) { s.alive = false; });
  FriendsService& friends = Service::Home().Friends().Init(Service::Home().NetworkService(), &homeLog);

  // A single space is not empty, so Seat would not replace it with a default name, yet the popup
  // must treat it as no account.
  Seat(1, [](DiscussionPlayerState& s) { s.accountName = " "; });
  Open(1).OnClickAddFriend();
  EXPECT_EQ(sounds.Played(), (std::vector<std::string>{kClick, kError}));
  EXPECT_EQ(OpenSeat(), 1) << "no account: stays open";

  friends.AddSessionFriendRequest("ann1");
  Open(2).OnClickAddFriend();
  // The text names the account, while the question further down uses the game name. The list holds
  // one message, so the attempt without an account added none.
  EXPECT_EQ(hudMessages, (std::vector<std::string>{"Already asked ann1"}));
  EXPECT_EQ(OpenSeat(), 2) << "a pending request: stays open";
  // Taken back, or the loop below would meet the pending request again and never reach the dialog.
  friends.RemoveSessionFriendRequest("ann1");

  // Cancel comes first, so being asked again in the second round also shows that a refusal leaves
  // no request pending.
  for (int32_t answer : {DialogDetails::Button::CANCEL, DialogDetails::Button::OK}) {
    SCOPED_TRACE(answer);
    Open(2).OnClickAddFriend();
    EXPECT_EQ(OpenSeat(), -1) << "asking closes the popup";
    auto* dialog = platform::Object::FindObjectOfType<DialogController>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->details().title.value_or(""), "GUI_FRIEND_ADD");
    EXPECT_EQ(dialog->details().message, "Befriend <color=#FFBE00>Ann</color>?");
    Frame();  // the popup goes; the dialog stays
    // Only the growth from here on counts, so messages sent earlier do not matter.
    const size_t before = homeMessages->sent.size();
    dialog->OnButtonActivated.Raise(answer);
    EXPECT_EQ(homeMessages->sent.size() - before, answer == DialogDetails::Button::OK ? 1u : 0u);
    // Gives the answered dialog a frame to go before the next round looks for one.
    Frame();
  }
}

// Follows the role line from empty, to a role known while the player lives, to a dead player whose
// record holds a shown and a hidden role.
TEST_F(PlayerPopupControllerTest, RoleLineNamesTheKnownOrHiddenRoleAndItsClickGoesToTheRolePopups) {
  ASSERT_NE(host, nullptr);
  // The two roles only have to differ; the expected texts are built from the same values.
  const Role seen = static_cast<Role>(1);
  const Role real = static_cast<Role>(2);
  PlayerPopupController& popup = Open(2);
  EXPECT_FALSE(Shown(popup.RolePanelGO));
  // Set while the popup is open and with no change to the seat, so the popup has to listen to the
  // known roles as well.
  GameModelWrites::Of(sim()->knownRolesAndFactions).Set({{2, {seen, RoleExtensions::GetFaction(seen)}}});
  ASSERT_TRUE(Shown(popup.RolePanelGO)) << "a change of the known roles re-reads the seat";
  EXPECT_EQ(popup.RoleLabel->text(), ClientRoleExtensions::ToColorizedDisplayString(seen));

  std::vector<RoleClickData> roles;
  auto roleClicks = GameServices::Instance().Interface().OnRoleClicked.OnChanged.Subscribe(
      [&](const RoleClickData& c) { roles.push_back(c); });
  Seat(2, [](DiscussionPlayerState& s) { s.alive = false; });
  auto record = std::make_shared<KillRecord>();
  record->playerId = 2;
  record->playerRole = seen;
  record->hiddenPlayerRole = real;
  GameModelWrites::Of(sim()->killRecords).Set({record});
  // The record was added after the player died, so a new popup is opened to read both together.
  PlayerPopupController& dead = Open(2);
  // The hidden role comes first and the role that was seen follows in brackets.
  EXPECT_EQ(dead.RoleLabel->text(), ClientRoleExtensions::ToColorizedDisplayString(real) + " (" +
                                        sim()->GetRoleIconAndNameInlineString(seen, RoleExtensions::GetFaction(seen)) +
                                        ")");
  dead.OnClickRoleButton();
  ASSERT_EQ(roles.size(), 1u);
  EXPECT_EQ(roles[0].role, real) << "the hidden role is the one offered";
  EXPECT_TRUE(roles[0].allowAdd);
  EXPECT_EQ(OpenSeat(), -1) << "the host closes the popup on a role click";
}

}  // namespace
