// The lobby-start panels on their canvases in a live game: the host's start button, its marker
// and notice line as the lobby changes; the column's panel switching; the option rows for the
// host and for everybody else; the host options' arrows; the host announcements in the chat;
// the start countdown on the manual clock; the game-mode tips.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/game/GameModelWrites.h"
#include "client/game/GameServices.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/ui/DialogController.h"
#include "client/hud/GameModeTipsController.h"
#include "client/hud/GameOptionsController.h"
#include "client/hud/HostMessageController.h"
#include "client/hud/HostOptionsController.h"
#include "client/hud/LobbyTimerController.h"
#include "platform/core/Templates.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "tests/client/hud/HudTestSupport.h"

namespace {

using R = GameStartBlockedReason;

// Runs the lobby-start panels against a live lobby. EnterLobby takes the game type, the host's
// seat, the local player's seat and whether the local player holds the start capability. The
// helpers then play the server: Blocked and Starting change the shared store and broadcast, while
// Name only stores, so its callers notify the panels themselves. Outgoing messages and sounds are
// collected by the base fixture and compared as whole lists, so a test that measures one step
// clears them first. HostMessagesTest adds a listener for chat lines to the same setup.
struct LobbyStartTest : hudtest::HudFixture {
  LobbyStartTest() {
    GameServices::Instance().Logging().Init(gameLog);
    StartGame();
    localization->Set({{"GUI_GAME_HOST_IS", "Host: %name%"},
                       {"GUI_GAME_START_REASON_4", "Needs %num% players"},
                       {"GUI_GAME_STARTING_IN", "Starting in {NUM_SECS}"}});
  }

  // Replaces the whole list of reasons, so an empty list unblocks the start. minPlayers fills the
  // %num% in the text for too few players.
  void Blocked(std::vector<R> reasons, int32_t minPlayers = 7) {
    store().gameMode.Data->blockedReasons = std::move(reasons);
    store().gameMode.Data->minPlayers = minPlayers;
    store().gameMode.Broadcast();
  }
  // Flag and timer are both set before the single broadcast, so a listener does not see the
  // countdown started with an old time. A repeated call with true stands for a resent timer.
  void Starting(bool starting, float seconds = 10) {
    store().lobby.Data->isStarting = starting;
    store().lobby.Data->startTimer.SetSeconds(seconds);
    store().lobby.Broadcast();
  }
  void Name(int32_t position, std::string name) {
    auto state = std::make_shared<DiscussionPlayerState>();
    state->gameName = std::move(name);
    store().discussionPlayers[static_cast<size_t>(position)].Data = state;
  }
  // Searches inactive children too, since a panel may start hidden. A missing canvas or component
  // gives null.
  template <typename T>
  T* Make(HudCanvas canvas) {
    platform::GameObject* root = platform::Templates::Instantiate(HudCanvasKey(canvas, phone));
    Frame();
    return root ? root->GetComponentInChildren<T>(true) : nullptr;
  }
  static bool Shown(const platform::Component* c) { return c && c->gameObject()->activeSelf(); }
  static bool Shown(const platform::GameObject* o) { return o && o->activeSelf(); }
};

TEST_F(LobbyStartTest, TheStartButtonFollowsTheHostTheBlockedReasonsAndTheCountdown) {
  EnterLobby(GameType::Custom, 2, 2, true);
  GameOptions* options = Make<GameOptions>(HudCanvas::LobbyRoleDeckElementsCanvas);
  ASSERT_NE(options, nullptr);
  platform::Button& start = *options->startButton;
  EXPECT_TRUE(Shown(options));
  EXPECT_TRUE(Shown(&start) && start.interactable());
  EXPECT_FALSE(Shown(options->splatImage.Get()));
  EXPECT_EQ(options->HostInfoText->text(), "GUI_GAME_YOU_ARE_HOST");
  EXPECT_TRUE(Shown(options->saveLoadButton.Get())) << "the host of a custom lobby may load decks";

  // Each reason becomes one line, in the order given. A reason without an entry in the text table
  // shows its key, which ends in a number; the one ending in 4 has an entry and shows the minimum,
  // here the default 7.
  Blocked({R::PLAYERS_NOT_READY, R::NOT_ENOUGH_PLAYERS, R::LOBBY_IS_CLOSING});
  EXPECT_TRUE(Shown(&start));
  EXPECT_FALSE(start.interactable());
  EXPECT_TRUE(Shown(options->splatImage.Get()));
  const std::string reasons = "\xE2\x80\xA2 GUI_GAME_START_REASON_1\n\xE2\x80\xA2 Needs 7 players\n\xE2\x80\xA2 GUI_GAME_START_REASON_10";
  EXPECT_EQ(options->splatTooltipTrigger->NonLocalizedString, reasons);

  Blocked({});
  EXPECT_TRUE(start.interactable());
  EXPECT_FALSE(Shown(options->splatImage.Get()));
  EXPECT_EQ(options->splatTooltipTrigger->NonLocalizedString, reasons) << "the hidden marker's tooltip keeps its last text";

  Starting(true);
  EXPECT_TRUE(Shown(&start)) << "visible to the host during the countdown";
  EXPECT_FALSE(start.interactable());
  EXPECT_EQ(options->HostInfoText->text(), "") << "a custom game's countdown empties the notice";

  Starting(false);
  GameModelWrites::Of(sim()->capability).Set(Capability::NONE);
  EXPECT_FALSE(Shown(&start)) << "nobody else sees it";
  EXPECT_FALSE(Shown(options->saveLoadButton.Get()));
  Name(2, "Ada");
  // Name does not notify, so the player update is raised by hand to redraw the notice. The
  // expected text asks the simulation for the display name, which keeps the check independent of
  // how such names are formed.
  store().OnDiscussionPlayerUpdated.Raise(2, *store().discussionPlayers[2].Data);
  EXPECT_EQ(options->HostInfoText->text(), "GUI_GAME_WAITING_FOR_HOST Host: " + sim()->GetDisplayName(2));

  SetGamePhase(GamePhase::PICK_NAMES);
  EXPECT_FALSE(Shown(options)) << "the column is the lobby's alone";
}

TEST_F(LobbyStartTest, TheStartButtonSendsTheRequestWheneverItIsClicked) {
  EnterLobby(GameType::Custom, 0, 0, true);
  GameOptions* options = Make<GameOptions>(HudCanvas::LobbyRoleDeckElementsCanvas);
  ASSERT_NE(options, nullptr);
  gameMessages.Clear();
  sounds.Clear();
  options->startButton->onClick.Invoke();
  EXPECT_EQ(gameMessages.Types(), std::vector<MessageType>{MessageType::SET_GAME_PHASE});
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/ClickSound.wav"});
}

TEST_F(LobbyStartTest, AClassicLobbyKeepsItsNoticeThroughTheCountdown) {
  EnterLobby(GameType::Classic, 4, 2, false);
  GameOptions* options = Make<GameOptions>(HudCanvas::LobbyRoleDeckElementsCanvas);
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->HostInfoText->text(), "GUI_GAME_MORE_VOTES_TO_START");
  EXPECT_FALSE(Shown(options->saveLoadButton.Get()));
  // The capability is granted in the middle of the countdown. Outside a countdown that gives the
  // host line, as the end of this test shows, but a classic lobby holds its old text until the
  // countdown stops.
  Starting(true);
  GameModelWrites::Of(sim()->capability).Set(Capability::START);
  EXPECT_EQ(options->HostInfoText->text(), "GUI_GAME_MORE_VOTES_TO_START") << "left unchanged while starting";
  Starting(false);
  Name(4, "Bo");
  store().lobby.Broadcast();
  EXPECT_EQ(options->HostInfoText->text(), "Host: " + sim()->GetDisplayName(4)) << "the local host reads the host seat's name";
}

TEST_F(LobbyStartTest, PanelSwitchingSetsExactlyItsObjects) {
  EnterLobby(GameType::Custom, 0, 0, true);
  GameOptions* options = Make<GameOptions>(HudCanvas::LobbyRoleDeckElementsCanvas);
  ASSERT_NE(options, nullptr);
  // The five flags in order are game options, role options, expanded card, minimize button and
  // role deck. The deck is true in each expected view, because opening another panel does not
  // switch it off.
  const auto view = [&] {
    return std::vector<bool>{options->IsGameOptionsPanelOpen(), options->IsRoleOptionsPanelOpen(),
                             options->IsExpandedRoleCardPanelOpen(), Shown(options->minimizeButton.Get()),
                             Shown(options->RoleDeckPanel.Get())};
  };
  const std::vector<bool> deckView{false, false, false, false, true};
  EXPECT_EQ(view(), deckView) << "the column starts on the role deck";
  IExpandedRoleCardSeam& card = *options->expandedRoleCardPanelController;

  options->ToggleGameOptionsPanel();
  EXPECT_EQ(view(), (std::vector<bool>{true, false, false, true, true}));
  EXPECT_TRUE(Shown(card.closeButton.Get()));
  options->ToggleGameOptionsPanel();
  EXPECT_EQ(view(), deckView) << "toggling twice returns to the role deck";
  EXPECT_TRUE(gameLog.Has(testsupport::Level::Info, "Toggling Game Options On"));
  EXPECT_TRUE(gameLog.Has(testsupport::Level::Info, "Toggling Game Options Off"));

  // Maximize opens the role options and minimize returns to the deck. The card is shown once in
  // each state, because its close button depends on whether the role options are open.
  options->HandleOnMaximizeClick();
  EXPECT_EQ(view(), (std::vector<bool>{false, true, false, true, true}));
  card.Show();
  EXPECT_TRUE(options->IsExpandedRoleCardPanelOpen());
  EXPECT_FALSE(Shown(card.closeButton.Get())) << "inside the role options the card closes through them";
  options->HandleOnMinimizeClick();
  EXPECT_EQ(view(), deckView);
  card.Show();
  EXPECT_TRUE(Shown(card.closeButton.Get()));
  options->CloseExpandedRoleCardPanel();
  EXPECT_FALSE(options->IsExpandedRoleCardPanelOpen());
  // The sounds were not cleared in this test, so two clicks is the total for the steps above and
  // not the result of the last one.
  EXPECT_EQ(sounds.Played(), (std::vector<std::string>{"Audio/UI/ClickSound.wav", "Audio/UI/ClickSound.wav"}));

  std::vector<InterfaceTrigger> triggers;
  auto heard = GameServices::Instance().Interface().OnTrigger.Subscribe([&](InterfaceTrigger t) { triggers.push_back(t); });
  options->saveLoadButton->onClick.Invoke();
  // The click is passed on as one interface trigger. Comparing the whole list would also catch a
  // repeated or an additional one.
  EXPECT_EQ(triggers, std::vector<InterfaceTrigger>{InterfaceTrigger::TOGGLE_SAVE_LOAD_ROLEDECK});
}

TEST_F(LobbyStartTest, TheHostEditsOptionRowsAndEverybodyElseFollowsWithASound) {
  EnterLobby(GameType::Custom, 0, 0, true);
  GameOptions* options = Make<GameOptions>(HudCanvas::LobbyRoleDeckElementsCanvas);
  ASSERT_NE(options, nullptr);
  // The panel is opened and given a frame before its rows are read. One option is offered,
  // SHOW_NAMES, where 0 is Show and 1 is Hide.
  options->OpenGameOptionsPanel();
  Frame();
  GameOptionsPanel& panel = *options->GameOptionsPanel->GetComponent<GameOptionsPanel>();
  ASSERT_EQ(panel.optionList.size(), 1u);
  OptionListItem& row = *panel.optionList[0];
  EXPECT_EQ(row.gameObject()->name(), "Option Item 1");
  EXPECT_EQ(row.optionLabel->text(), "GUI_GAME_OPTIONS_DESC_0");
  ASSERT_EQ(row.optionDropdown->options().size(), 2u);
  EXPECT_EQ(row.optionDropdown->options()[0].text, "Show");
  EXPECT_EQ(row.optionDropdown->options()[1].text, "Hide");
  EXPECT_TRUE(row.optionDropdown->interactable());
  EXPECT_TRUE(Shown(row.dropdownArrowGO.Get()));

  gameMessages.Clear();
  sounds.Clear();
  // Changes the dropdown as the host would. One message goes out, and the local selection is
  // already 1 without waiting for an answer.
  row.optionDropdown->SetValue(1);
  EXPECT_EQ(gameMessages.Types(), std::vector<MessageType>{MessageType::HOST_OPTIONS});
  EXPECT_EQ(sim()->GetHostOptionSelection(HostOptions::Type::SHOW_NAMES), 1);
  EXPECT_TRUE(sounds.Played().empty()) << "the host hears no echo of its own change";

  // Losing the start capability rebuilds the rows read-only; the host's next choice arrives.
  GameModelWrites::Of(sim()->capability).Set(Capability::NONE);
  ASSERT_EQ(panel.optionList.size(), 1u);
  // Taken from the list again, because the rebuild replaced the rows and the earlier reference
  // must not be used after it. The new row still has the choice made before, 1.
  OptionListItem& follower = *panel.optionList[0];
  EXPECT_FALSE(follower.optionDropdown->interactable());
  EXPECT_FALSE(Shown(follower.dropdownArrowGO.Get()));
  EXPECT_EQ(follower.optionDropdown->value(), 1);
  gameMessages.Clear();
  HostOptionsMessage fromServer;
  fromServer.hostOptions.SetOption(HostOptions::Type::SHOW_NAMES, 0);
  // Handed straight to the simulation as if it came from the server. The dropdown goes from 1 to
  // 0, and this change must not count as a user's edit, or a follower would send the host's choice
  // back.
  sim()->HandleHostOptions(fromServer);
  EXPECT_EQ(follower.optionDropdown->value(), 0);
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/ClickSound3.wav"});
  EXPECT_TRUE(gameMessages.sent.empty()) << "following the host sends nothing";

  options->CloseGameAndRoleOptionsPanels();
  sounds.Clear();
  sim()->HandleHostOptions(fromServer);
  EXPECT_TRUE(sounds.Played().empty()) << "no sound while the panel is closed";

  SetGamePhase(GamePhase::PICK_NAMES);
  SetGamePhase(GamePhase::LOBBY);
  EXPECT_TRUE(Shown(options));
}

TEST_F(LobbyStartTest, GoingHomeAsksFirstAndOnlyYesLeaves) {
  RegisterDialogTemplates();
  EnterLobby(GameType::Custom, 0, 0, true);
  GameOptions* options = Make<GameOptions>(HudCanvas::LobbyRoleDeckElementsCanvas);
  ASSERT_NE(options, nullptr);
  int leaves = 0;
  auto home = Service::Home().ApplicationService().OnReturnToHome.Subscribe([&] { ++leaves; });
  const struct {
    int32_t button;
    // expectedLeaves is a running total, since the counter is not reset between answers. Yes comes
    // last, so a leave caused by No or Cancel would show up as a 1 where 0 is expected.
    int expectedLeaves;
  } answers[] = {{4 /* NO */, 0}, {2 /* CANCEL */, 0}, {3 /* YES */, 1}};
  for (const auto& answer : answers) {
    options->HandleOnReturnToHomeClicked();
    DialogController* dialog = options->dialogController.Get();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->details().title.value_or(""), "GUI_SETTINGS_RETURN_HOME_TITLE");
    EXPECT_EQ(dialog->details().message, "GUI_SETTINGS_RETURN_HOME_BLURB");
    EXPECT_EQ(dialog->details().iconType, DialogDetails::IconType::QUESTION);
    // The dialog hangs beside the column under the same parent, not inside it.
    EXPECT_EQ(dialog->gameObject()->transform()->parent(), options->gameObject()->transform()->parent());
    dialog->OnButtonActivated.Raise(answer.button);
    EXPECT_EQ(leaves, answer.expectedLeaves) << answer.button;
    Frame();
  }
}

TEST_F(LobbyStartTest, HostElementsKeepTheOptionsPanelToTheLobby) {
  EnterLobby(GameType::Custom, 0, 0, false);
  platform::GameObject& panelObject = platform::GameObject::Create("GameOptionsPanel");
  auto* panel = panelObject.AddComponent<GameOptionsPanel>();
  auto* elements = platform::GameObject::Create("HostElements").AddComponent<HostElements>();
  elements->optionsPanel = panel;
  // Switched off before the first frame, so the check that follows proves that HostElements turned
  // it on. optionsPanel has to be linked before that frame as well.
  panelObject.SetActive(false);
  Frame();
  EXPECT_TRUE(panelObject.activeSelf()) << "shown when it starts in the lobby";
  SetGamePhase(GamePhase::PICK_NAMES);
  EXPECT_FALSE(panelObject.activeSelf());
  SetGamePhase(GamePhase::LOBBY);
  GameModelWrites::Of(sim()->capability).Set(Capability::START);
  EXPECT_TRUE(panelObject.activeSelf());
}

TEST_F(LobbyStartTest, HostOptionArrowsWrapAndOnlyTheHostSeesThem) {
  EnterLobby(GameType::Custom, 0, 0, true);
  HostOptionsPanel* panel = Make<HostOptionsPanel>(HudCanvas::LobbyInfoElementsCanvas);
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->listItems.size(), 1u);
  HostOptionsListItem& row = *panel->listItems[0];
  EXPECT_EQ(row.gameObject()->name(), "Host Option 1");
  EXPECT_EQ(row.headerText->text(), "GUI_GAME_OPTIONS_DESC_0");
  EXPECT_EQ(row.bodyText->text(), "Show");
  EXPECT_TRUE(Shown(row.left.Get()) && Shown(row.right.Get()));

  // There are two choices, 0 and 1, so each direction is pressed twice: right goes from 0 to 1 and
  // wraps to 0, then left wraps from 0 to 1 and goes back to 0.
  const struct {
    bool right;
    int32_t expected;
    const char* shown;
  } steps[] = {{true, 1, "Hide"}, {true, 0, "Show"}, {false, 1, "Hide"}, {false, 0, "Show"}};
  for (const auto& step : steps) {
    gameMessages.Clear();
    (step.right ? row.right : row.left)->onClick.Invoke();
    EXPECT_EQ(sim()->GetHostOptionSelection(HostOptions::Type::SHOW_NAMES), step.expected);
    EXPECT_EQ(row.bodyText->text(), step.shown);
    EXPECT_EQ(gameMessages.Types(), std::vector<MessageType>{MessageType::HOST_OPTIONS});
  }
  EXPECT_TRUE(sounds.Played().empty()) << "the arrows play no sound of their own";

  // The row reference stays in use below: here, losing the capability hides the arrows and keeps
  // the row, while in the game options panel it rebuilds the rows.
  GameModelWrites::Of(sim()->capability).Set(Capability::NONE);
  EXPECT_FALSE(Shown(row.left.Get()) || Shown(row.right.Get()));
  HostOptionsMessage fromServer;
  fromServer.hostOptions.SetOption(HostOptions::Type::SHOW_NAMES, 1);
  sim()->HandleHostOptions(fromServer);
  EXPECT_EQ(row.bodyText->text(), "Hide") << "the server's choice redraws the row";

  // Closing and opening again must keep the single row and its text, not add a second row.
  panel->HandleOnMinimizeClick();
  EXPECT_FALSE(Shown(panel->HostControlsPanel.Get()));
  panel->HandleOnMaximizeClick();
  EXPECT_TRUE(Shown(panel->HostControlsPanel.Get()));
  EXPECT_EQ(panel->listItems.size(), 1u);
  EXPECT_EQ(row.bodyText->text(), "Hide");
}

struct HostMessagesTest : LobbyStartTest {
  // Checks each chat entry as it arrives and keeps its text. A null message or another entry type
  // fails the assertion, which leaves only the callback, so no line is recorded for it.
  HostMessagesTest() {
    chat = sim()->incomingChatMessage.OnChanged.Subscribe([this](const std::shared_ptr<ChatLogMessage>& m) {
      auto* entry = dynamic_cast<ChatLogCustomTextEntry*>(m ? m->entry.get() : nullptr);
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->style, "system");
      EXPECT_TRUE(entry->showInChat);
      EXPECT_FALSE(entry->showInChatLog);
      EXPECT_EQ(entry->recipients, 0);
      lines.push_back(entry->customText);
    });
  }
  // Hands over the collected lines and leaves the list empty, so each check sees only what was
  // announced since the last call.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
  std::vector<std::string> lines;
  // Declared after lines, so it is destroyed before the list its callback writes to.
  platform::Subscription chat;
};

TEST_F(HostMessagesTest, CustomAndPartyLobbiesAnnounceEachHostOnceClassicNever) {
  // The host is in seat 3, counted from zero, while the mention in the chat text counts from one
  // and so reads [[@4]].
  const struct {
    const char* name;
    GameType type;
    std::vector<std::string> expected;
  } kinds[] = {{"custom", GameType::Custom, {"Host: [[@4]]"}},
               {"party", GameType::Party, {"Host: [[@4]]"}},
               {"classic", GameType::Classic, {}},
               {"ranked", GameType::Ranked, {}}};
  for (const auto& kind : kinds) {
    // The interface state is shared and outlives a round, so the flag is put back before the next
    // controller is made. Left at true, it would allow an announcement before the check for
    // silence.
    GameServices::Instance().Interface().IsChatInitialized.Set(false);
    EnterLobby(kind.type, 3, 0, false);
    // Built without Make because the root object is needed for destroying it below. A controller
    // left over from one round could also announce in the next.
    platform::GameObject* root = platform::Templates::Instantiate(HudCanvasKey(HudCanvas::LobbyTimerElementsCanvas, phone));
    Frame();
    EXPECT_TRUE(Take().empty()) << kind.name << ": nothing before the chat is ready";
    GameServices::Instance().Interface().IsChatInitialized.Set(true);
    store().lobby.Broadcast();
    EXPECT_EQ(Take(), kind.expected) << kind.name;
    platform::Object::Destroy(root);
    Frame();
  }
}

TEST_F(HostMessagesTest, HostChangesAreAnnouncedButNotDuringTheCountdown) {
  GameServices::Instance().Interface().IsChatInitialized.Set(true);
  EnterLobby(GameType::Custom, 3, 0, false);
  ASSERT_NE(Make<HostMessageController>(HudCanvas::LobbyTimerElementsCanvas), nullptr);
  EXPECT_EQ(Take(), std::vector<std::string>{"Host: [[@4]]"});
  store().lobby.Broadcast();
  GameModelWrites::Of(sim()->validPlayerCount).Set(5);
  EXPECT_TRUE(Take().empty()) << "the same host again";

  // The change to seat 6 during the countdown is held back, not dropped: the broadcast that ends
  // the countdown announces it, as [[@7]].
  Starting(true);
  store().gameInfo.Data->hostPosition = 6;
  store().gameInfo.Broadcast();
  EXPECT_TRUE(Take().empty()) << "not while the lobby starts";
  Starting(false);
  EXPECT_EQ(Take(), std::vector<std::string>{"Host: [[@7]]"});

  // No broadcast follows this write; the capability change is what makes the controller look
  // again. The local player is now the host, so the line names no seat.
  store().gameInfo.Data->hostPosition = 0;
  GameModelWrites::Of(sim()->capability).Set(Capability::START);
  EXPECT_EQ(Take(), std::vector<std::string>{"GUI_GAME_YOU_ARE_HOST"});
}

TEST_F(LobbyStartTest, TheCountdownTicksAndTocksEachSecondDownToZero) {
  EnterLobby(GameType::Custom, 0, 0, true);
  LobbyTimer* timer = Make<LobbyTimer>(HudCanvas::LobbyTimerElementsCanvas);
  ASSERT_NE(timer, nullptr);
  EXPECT_FALSE(Shown(timer->canvas.Get()));
  sounds.Clear();
  Starting(true, 10);
  EXPECT_TRUE(Shown(timer->canvas.Get()));
  EXPECT_EQ(timer->timerText->text(), "Starting in 10");
  std::vector<std::string> shown{timer->timerText->text()};
  // These 720 frames run past the end of the ten seconds. Each change of text is recorded once,
  // which gives the 11 texts from 10 down to 0.
  for (int frame = 0; frame < 12 * 60; ++frame) {
    Frame();
    if (timer->timerText->text() != shown.back()) shown.push_back(timer->timerText->text());
    // Lobby updates keep arriving while it counts (players join, the timer is resent).
    if (frame % 45 == 0) store().lobby.Broadcast();
  }
  EXPECT_EQ(shown.size(), 11u);
  EXPECT_EQ(shown.back(), "Starting in 0");
  std::vector<std::string> expected;
  // The starting number 10 makes no sound, so ten are expected: 9 is odd and gives Tock, 8 gives
  // Tick, and so on down to Tick for 0.
  for (int s = 9; s >= 0; --s) expected.push_back(s % 2 == 0 ? "Audio/Sfx/Tick.wav" : "Audio/Sfx/Tock.wav");
  EXPECT_EQ(sounds.Played(), expected) << "one sound per second, never doubled by lobby updates";
  EXPECT_FALSE(timer->IsCounting());
}

TEST_F(LobbyStartTest, AStoppedCountdownHidesAtOnceAndARestartCountsAfresh) {
  EnterLobby(GameType::Custom, 0, 0, true);
  LobbyTimer* timer = Make<LobbyTimer>(HudCanvas::LobbyTimerElementsCanvas);
  ASSERT_NE(timer, nullptr);
  Starting(true, 5);
  RunFor(2.2);
  sounds.Clear();
  // 2.8 is what is left of 5 s after 2.2 s. The canvas must hide on the broadcast itself, before
  // another frame runs.
  Starting(false, 2.8f);
  EXPECT_FALSE(Shown(timer->canvas.Get()));
  Frame();
  EXPECT_FALSE(timer->IsCounting()) << "ends at its next frame with an unchanged count";
  EXPECT_TRUE(sounds.Played().empty());

  Starting(true, 3);
  // A second start while counting must not begin a second count. Counting from 3 gives sounds for
  // 2, 1 and 0, so a doubled count would show up as additional sounds.
  Starting(true, 3);
  EXPECT_EQ(timer->timerText->text(), "Starting in 3");
  RunFor(3.6);
  EXPECT_EQ(sounds.Played(),
            (std::vector<std::string>{"Audio/Sfx/Tick.wav", "Audio/Sfx/Tock.wav", "Audio/Sfx/Tick.wav"}));

  sounds.Clear();
  // A negative time is shown as 0 and not as a negative number.
  Starting(true, -4);
  RunFor(0.5);
  EXPECT_EQ(timer->timerText->text(), "Starting in 0");
  EXPECT_TRUE(sounds.Played().empty()) << "a timer already past its end plays nothing";
}

TEST_F(LobbyStartTest, TipsAreReplacedWholeAndHoveredOneAtATime) {
  EnterLobby(GameType::Classic, 0, 0, false);
  GameModeTipsController* tips = Make<GameModeTipsController>(HudCanvas::LobbyClassicElementsCanvas);
  ASSERT_NE(tips, nullptr);
  GameModeTipExpandedDescription& expanded = *tips->ExpandedDescription;
  EXPECT_TRUE(tips->TipInstances.empty());
  EXPECT_FALSE(Shown(&expanded));
  EXPECT_FALSE(Shown(tips->TipTemplate.Get()));

  StateProperty<std::vector<GameModeTipData>>& list = GameServices::Instance().Interface().GameModeTips;
  list.Set({{"a", "A", "about a"}, {"b", "B", "about b"}});
  ASSERT_EQ(tips->TipInstances.size(), 2u);
  // These references are good only until the list is set again, because that replaces the lines.
  GameModeTip& a = *tips->TipInstances[0];
  GameModeTip& b = *tips->TipInstances[1];
  EXPECT_EQ(a.DescriptionText->text(), "a");
  EXPECT_EQ(b.DescriptionText->text(), "b");

  platform::PointerEventData pointer(nullptr);
  a.OnPointerEnter(pointer);
  EXPECT_TRUE(Shown(&expanded));
  EXPECT_EQ(expanded.Title->text(), "A");
  // The pointer enters b before the exit from a arrives. Only the exit of the tip now described
  // may close the description, so a's exit has no effect.
  b.OnPointerEnter(pointer);
  a.OnPointerExit(pointer);
  EXPECT_TRUE(Shown(&expanded)) << "a late exit of the earlier tip leaves the new one open";
  EXPECT_EQ(expanded.Title->text(), "B");
  EXPECT_EQ(expanded.Description->text(), "about b");

  list.Set({{"c", "C", "about c"}});
  EXPECT_FALSE(Shown(&expanded)) << "replacing the list under the pointer closes the description";
  EXPECT_EQ(expanded.Title->text(), "");
  ASSERT_EQ(tips->TipInstances.size(), 1u);
  EXPECT_EQ(tips->TipInstances[0]->DescriptionText->text(), "c");
  // A frame passes before the count, so that the removed lines are out of the hierarchy. The
  // search skips inactive objects, which keeps the hidden template out of the count.
  Frame();
  std::vector<GameModeTip*> lines;
  tips->gameObject()->GetComponentsInChildren(lines, false);
  EXPECT_EQ(lines.size(), 1u) << "the old lines are gone";

  list.Set({});
  EXPECT_TRUE(tips->TipInstances.empty());
  EXPECT_FALSE(Shown(&expanded));
}

}  // namespace
