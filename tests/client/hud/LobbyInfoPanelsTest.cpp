// The lobby information panels on their canvases in a live game: the host's description checks
// and what they send, the code line hidden and shown, the icon table's bounds, the banner by
// game type, the host line's lookup and escaping, the restart and ending notice on the manual
// clock, and the promote and kick buttons of the lobby player rows.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/game/GameModelWrites.h"
#include "client/game/GameServices.h"
#include "client/hud/LobbyInfoPanels.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/GameModeService.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/Templates.h"
#include "protocol/game/LobbyMessages.h"
#include "tests/client/hud/HudTestMessages.h"
#include "tests/client/hud/HudTestSupport.h"
#include "tests/support/EngineScope.h"

namespace {

// Runs the lobby information panels against a live lobby and checks both what they show and what
// they send. The constructor prepares user settings, logging and texts. Tests fill the shared
// store through Lobby and Seat, build a panel with Make, then call its handlers or click its
// buttons. Writing to the store's Data notifies nobody, so such a write is followed by Broadcast,
// or by Frame for values a panel polls. Outgoing messages are read back from gameMessages and
// decoded.
struct LobbyInfoTest : hudtest::HudFixture {
  LobbyInfoTest() {
    Service::Home().UserService().Init(0, Service::Home().NetworkService(), &homeLog,
                                       Home::Shared::Enums::Platform::ANDROID);
    GameServices::Instance().Logging().Init(gameLog);
    StartGame();
    // Keys left out of this table come back as the key itself, which is why checks below compare
    // with texts such as GUI_HIDDEN.
    localization->Set({{"GUI_HOST", "Host: %name%"},
                       {"GUI_LOBBY_CODE", "Code: %x%"},
                       {"GUI_PARTY_BANNER", "%name%'s party"},
                       {"GUI_GAME_RESTARTING_IN", "Restarting in {NUM_SECS}"},
                       {"GUI_GAME_ENDING_IN", "Ending in {NUM_SECS}"}});
  }

  // host and me are seat numbers. iHaveStart is passed separately, so a test can hold the start
  // capability apart from the seats.
  void Lobby(GameType type, int32_t host, int32_t me, bool iHaveStart) {
    store().lobby.Data->code = "ABCD";
    store().lobby.Data->description = "Old";
    EnterLobby(type, host, me, iHaveStart);
  }
  // Replaces the seat's whole state without a broadcast, so a panel already on screen needs a
  // later one to show the new name. position is used directly as a zero-based index and must not
  // be negative.
  void Seat(int32_t position, std::string gameName, std::string accountName) {
    auto state = std::make_shared<DiscussionPlayerState>();
    state->gameName = std::move(gameName);
    state->accountName = std::move(accountName);
    store().discussionPlayers[static_cast<size_t>(position)].Data = state;
  }
  // The search includes inactive children, so a panel that starts hidden is still found. The
  // result is null when the canvas or the component is missing, hence the null checks in the
  // tests.
  template <typename T>
  T* Make(HudCanvas canvas) {
    platform::GameObject* root = platform::Templates::Instantiate(HudCanvasKey(canvas, phone));
    Frame();
    return root ? root->GetComponentInChildren<T>(true) : nullptr;
  }
  LobbyInfoPanel* Hosted() { return Make<LobbyInfoPanel>(HudCanvas::LobbyInfoElementsCanvas); }
  LobbyInfoClassicPanel* Classic() { return Make<LobbyInfoClassicPanel>(HudCanvas::LobbyClassicElementsCanvas); }
  UserSettings& Settings() { return *Service::Home().UserService().Settings(); }
  std::vector<SetLobbyIsPublicMessage> LobbyChanges() {
    std::vector<SetLobbyIsPublicMessage> changes;
    for (const auto& sent : gameMessages.sent)
      if (sent.type == MessageType::SET_LOBBY_IS_PUBLIC) changes.push_back(hudtest::DecodeSent<SetLobbyIsPublicMessage>(sent));
    return changes;
  }
  // Looks at the object's own active flag and not at its parents'. A null pointer counts as not
  // shown, so only an expected true also proves that the object exists.
  static bool Shown(const platform::Component* c) { return c && c->gameObject()->activeSelf(); }
  static bool Shown(const platform::GameObject* o) { return o && o->activeSelf(); }
};

TEST_F(LobbyInfoTest, TheHostsDescriptionIsCheckedBeforeItIsSent) {
  struct Case {
    std::string typed;
    std::optional<std::string> refusal;  // none: sent as typed
  };
  // A lone angle bracket as in a < b passes, while tags, escaped tags, a web address and an empty
  // pair of brackets are refused. Surrounding spaces are not trimmed from what is sent.
  const std::vector<Case> cases = {
      {"  Night owls only  ", std::nullopt},
      {"a < b", std::nullopt},
      {"   ", "GUI_LOBBY_NAME_CANNOT_BE_EMPTY"},
      {"", "GUI_LOBBY_NAME_CANNOT_BE_EMPTY"},
      {"<b>bold</b>", "GUI_LOBBY_NAME_NO_LINKS"},
      {"&lt;b&gt;", "GUI_LOBBY_NAME_NO_LINKS"},
      {"join www.example.org", "GUI_LOBBY_NAME_NO_LINKS"},
      {"  <>  ", "GUI_LOBBY_NAME_NO_LINKS"},  // markup is looked at before emptiness
  };
  Lobby(GameType::Custom, 0, 0, true);
  LobbyInfoPanel* panel = Hosted();
  ASSERT_NE(panel, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each round starts from the same description, empty message and sound lists and a blank
    // feedback message, so a refusal left by the round before cannot satisfy the checks.
    store().lobby.Data->description = "Old";
    gameMessages.Clear();
    sounds.Clear();
    GameModelWrites::Of(sim()->clientFeedbackMessage).Set(std::make_shared<ClientFeedbackMessage>());
    panel->HandleSubmitLobbyDescription(c.typed);
    panel->HandleOnEndEditLobbyDescription(c.typed);  // enter ends the edit too: still one change
    const auto changes = LobbyChanges();
    if (!c.refusal) {
      ASSERT_EQ(changes.size(), 1u);
      EXPECT_EQ(changes[0].description, c.typed);
      EXPECT_TRUE(sounds.Played().empty());
    } else {
      EXPECT_TRUE(changes.empty());
      EXPECT_EQ(sim()->clientFeedbackMessage.Data()->feedbackMessage, *c.refusal);
      EXPECT_EQ(sim()->clientFeedbackMessage.Data()->feedbackType, ClientFeedbackType::Warning);
      // Both handlers run the check, so one refused text gives two error sounds, although an
      // accepted one gives a single message.
      EXPECT_EQ(sounds.Played(), (std::vector<std::string>{"Audio/UI/Error.wav", "Audio/UI/Error.wav"}));
      EXPECT_EQ(panel->lobbyDescriptionInput->text(), "Old") << "the lobby's description is put back";
    }
  }
}

TEST_F(LobbyInfoTest, EverybodyButTheHostSeesTheControlsLockedAndSendsNothing) {
  Lobby(GameType::Custom, 1, 0, false);
  LobbyInfoPanel* panel = Hosted();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->lobbyDescriptionInput->interactable());
  EXPECT_FALSE(panel->publicPrivateButton->interactable());
  EXPECT_FALSE(Shown(panel->activeWhenHost[0].Get()));
  panel->OnClickedLobbyIcon();
  EXPECT_FALSE(Shown(panel->lobbyIconPanel.Get()));
  EXPECT_EQ(panel->chooseIconTooltipTrigger->NonLocalizedString, "GUI_LOBBY_ICON");
  gameMessages.Clear();
  panel->HandleSubmitLobbyDescription("Mine now");
  EXPECT_TRUE(LobbyChanges().empty());

  // Only the capability changes; the host is still seat 1. The controls unlock at once, without a
  // broadcast or a frame, so they follow the capability and not the seat.
  GameModelWrites::Of(sim()->capability).Set(Capability::START);
  EXPECT_TRUE(panel->lobbyDescriptionInput->interactable());
  EXPECT_TRUE(panel->publicPrivateButton->interactable());
  EXPECT_TRUE(Shown(panel->activeWhenHost[0].Get()));
  EXPECT_EQ(panel->chooseIconTooltipTrigger->NonLocalizedString, "GUI_CHOOSE_ICON");
  panel->OnClickedLobbyIcon();
  EXPECT_TRUE(Shown(panel->lobbyIconPanel.Get()));
}

TEST_F(LobbyInfoTest, TheSwitchSendsTheStateJustChosenAndThePrivateNoticeFollowsTheLobby) {
  Lobby(GameType::Custom, 0, 0, true);
  store().lobby.Data->isPublic = false;
  store().lobby.Broadcast();
  LobbyInfoPanel* panel = Hosted();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Shown(panel->notificationPanel.Get()));
  EXPECT_EQ(panel->publicPrivateText->text(), "GUI_GAME_OPTIONS_PRIVATE");
  gameMessages.Clear();
  // The lobby is private, so the click asks for the opposite and the message carries true, with
  // the unchanged description beside it. The test then plays the server's part by storing true and
  // broadcasting, which moves the text and the notice.
  panel->publicPrivateButton->ForceButtonClick();
  auto changes = LobbyChanges();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_TRUE(changes[0].isPublic);
  EXPECT_EQ(changes[0].description, "Old");

  store().lobby.Data->isPublic = true;
  store().lobby.Broadcast();
  EXPECT_FALSE(Shown(panel->notificationPanel.Get()));
  EXPECT_EQ(panel->publicPrivateText->text(), "GUI_GAME_OPTIONS_PUBLIC");
}

TEST_F(LobbyInfoTest, TheCodeLineIsHiddenOrShownAndTheCopyAlwaysTakesTheRealCode) {
  Lobby(GameType::Custom, 0, 0, true);
  LobbyInfoPanel* hosted = Hosted();
  LobbyInfoClassicPanel* classic = Classic();
  ASSERT_NE(hosted, nullptr);
  ASSERT_NE(classic, nullptr);
  struct Case {
    bool hide;
    const char* line;
  };
  for (const Case c : {Case{false, "Code: ABCD"}, Case{true, "Code: GUI_HIDDEN"}, Case{false, "Code: ABCD"}}) {
    SCOPED_TRACE(c.hide);
    // The handler toggles the setting, so it is called only when the setting differs from the
    // wanted value.
    if (Settings().HideLobbyCodes != c.hide) hosted->HandleClickHideCodeButton();
    EXPECT_EQ(Settings().HideLobbyCodes, c.hide);
    EXPECT_EQ(hosted->codeText->text(), c.line);
    EXPECT_EQ(classic->codeText->text(), c.line) << "the setting's change event redraws the other panel";
    // Emptied before each copy, so that the second panel cannot pass on the text the first one
    // left.
    clipboard.SetText("");
    hosted->HandleOnClickLobbyCodeCopy();
    EXPECT_EQ(clipboard.GetText(), "ABCD");
    clipboard.SetText("");
    classic->HandleOnClickLobbyCodeCopy();
    EXPECT_EQ(clipboard.GetText(), "ABCD");
  }
  store().lobby.Data->code = "<i>X</i>";
  store().lobby.Broadcast();
  EXPECT_EQ(hosted->codeText->text(), "Code: &lt;i&gt;X&lt;/i&gt;") << "the server's code is shown, never parsed";
}

TEST_F(LobbyInfoTest, TheRankedLobbyHidesTheCodeAndTheFirstOneShowsOnlyTheWaitingText) {
  Lobby(GameType::Ranked, 0, 0, false);
  LobbyInfoClassicPanel* panel = Classic();
  ASSERT_NE(panel, nullptr);
  // Visibility here is the alpha of three canvas groups and not the active flag, so Shown would
  // not tell these states apart.
  EXPECT_EQ(panel->lobbyCodeCanvasGroup->alpha(), 0);
  EXPECT_EQ(panel->rankedWaitingTextCanvasGroup->alpha(), 1);
  EXPECT_EQ(panel->mainCanvasGroup->alpha(), 0);

  // Shutting down swaps the waiting text for the main group, but the code group goes by the game
  // type and stays at 0 until the type becomes Classic below.
  store().lobby.Data->isShuttingDown = true;
  store().lobby.Broadcast();
  EXPECT_EQ(panel->rankedWaitingTextCanvasGroup->alpha(), 0);
  EXPECT_EQ(panel->mainCanvasGroup->alpha(), 1);
  EXPECT_EQ(panel->lobbyCodeCanvasGroup->alpha(), 0) << "never a code in a ranked game";

  store().gameMode.Data->gameType = GameType::Classic;
  store().gameMode.Broadcast();
  EXPECT_EQ(panel->lobbyCodeCanvasGroup->alpha(), 1);
}

TEST_F(LobbyInfoTest, TheIconNumberIsClampedToTheTable) {
  Lobby(GameType::Custom, 0, 0, true);
  LobbyInfoPanel* panel = Hosted();
  ASSERT_NE(panel, nullptr);
  std::vector<std::shared_ptr<platform::Sprite>> sprites;
  // Three different sprites, so comparing pointers tells which index was chosen. Valid numbers are
  // 0 to 2: -5 gives sprite 0, while 3 and 1000 both give sprite 2.
  for (const char* key : {"Icons/0", "Icons/1", "Icons/2"}) sprites.push_back(platform::Sprite::Create(key, {64, 64}));
  panel->lobbyIcons->sprites = sprites;
  struct Case {
    int32_t icon;
    size_t shown;
  };
  for (const Case c : {Case{-5, 0}, Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{1000, 2}}) {
    SCOPED_TRACE(c.icon);
    store().lobby.Data->icon = c.icon;
    store().lobby.Broadcast();
    EXPECT_EQ(panel->currentLobbyIconImage->sprite(), sprites[c.shown]);
  }
  // With a count of 0 there is no last index to clamp to, so the result is -1 and not 0.
  EXPECT_EQ(LobbyInfoRules::ClampIcon(4, 0), -1) << "an empty table shows nothing";
}

TEST_F(LobbyInfoTest, TheIconPickerListsEveryIconAndSendsThePickedOne) {
  Lobby(GameType::Custom, 0, 0, true);
  LobbyInfoPanel* panel = Hosted();
  ASSERT_NE(panel, nullptr);
  LobbyIconPanel& picker = *panel->lobbyIconPanel;
  // Null sprites are enough, since the picker makes one entry for each slot in the table and
  // numbers it by index: the third has iconId 2.
  picker.lobbyIcons->sprites = {nullptr, nullptr, nullptr};
  panel->OnClickedLobbyIcon();
  Frame();
  ASSERT_EQ(picker.instances.size(), 3u);
  EXPECT_FALSE(Shown(picker.lobbyIconTemplate.Get()));
  EXPECT_EQ(picker.instances[2]->iconId, 2);
  gameMessages.Clear();
  picker.OnClickedLobbyIcon(*picker.instances[2]);
  const auto changes = LobbyChanges();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].icon, 2);
  EXPECT_EQ(changes[0].description, "Old");
  EXPECT_FALSE(Shown(&picker));
}

TEST_F(LobbyInfoTest, TheBannerFollowsTheGameType) {
  struct Case {
    GameType type;
    const char* banner;
  };
  // One panel lives through the whole loop, so each banner comes from a broadcast to an existing
  // panel and not from its first drawing.
  Lobby(GameType::Custom, 0, 0, true);
  LobbyInfoPanel* panel = Hosted();
  ASSERT_NE(panel, nullptr);
  for (const Case c : {Case{GameType::Tutorial, "GUI_TUTORIAL_BANNER"}, Case{GameType::Custom, "GUI_CUSTOM_MODE_BANNER"},
                       Case{GameType::Classic, "GUI_CLASSIC_MODE_BANNER"}, Case{GameType::Ranked, "GUI_CLASSIC_MODE_BANNER"}}) {
    SCOPED_TRACE(platform::EnumName(c.type));
    store().gameMode.Data->gameType = c.type;
    store().gameMode.Broadcast();
    EXPECT_EQ(panel->lobbyTypeText->text(), c.banner);
  }
}

TEST_F(LobbyInfoTest, TheClassicBannerComesFromTheDisplayDataOrNamesThePartyLeader) {
  GameModeData data;
  // Only Classic has an entry. The Party type further down finds none, and its banner is built
  // from the host seat's name instead.
  data.displayData.push_back({GameType::Classic, "GUI_CLASSIC_TITLE", "", "Banners/Classic"});
  Service::Home().GameMode().gameModeData = data;
  Lobby(GameType::Classic, 3, 0, false);
  LobbyInfoClassicPanel* panel = Classic();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->lobbyTypeText->text(), "GUI_CLASSIC_TITLE");

  engineLog.lines.clear();
  store().gameMode.Data->gameType = GameType::Party;
  // Seat 3 is the host seat given to Lobby. Its game name is empty here; the next Seat call
  // supplies both names, and then the game name wins, with its markup escaped.
  Seat(3, "", "leader42");
  store().gameMode.Broadcast();
  EXPECT_TRUE(testsupport::HasLine(engineLog, "Failed to find display data for game type Party"));
  EXPECT_EQ(panel->lobbyTypeText->text(), "leader42's party") << "the account name stands in for a missing game name";
  Seat(3, "<color=red>Boss</color>", "leader42");
  store().gameMode.Broadcast();
  EXPECT_EQ(panel->lobbyTypeText->text(), "&lt;color=red&gt;Boss&lt;/color&gt;'s party");
}

TEST_F(LobbyInfoTest, TheHostLineNamesTheHostEscapedAndNobodyForAPositionOutsideTheSeats) {
  Lobby(GameType::Custom, 2, 0, false);
  Seat(2, "<b>Ada</b>", "ada");
  LobbyInfoPanel* panel = Hosted();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->hostName->text(), "Host: &lt;b&gt;Ada&lt;/b&gt;");
  // One position below the range, one far outside it and the limit itself, which is already past
  // the last seat. Seat 2 still holds Ada, so a name left over from before would be noticed.
  for (const int32_t host : {-1, 200, GameObservations::kMaxPositions}) {
    SCOPED_TRACE(host);
    store().gameInfo.Data->hostPosition = host;
    store().gameInfo.Broadcast();
    EXPECT_EQ(panel->hostName->text(), "Host: ");
  }
}

TEST_F(LobbyInfoTest, TheRestartNoticeCountsDownOnTheClockAndGoesWhenItRoundsToNothing) {
  Lobby(GameType::Classic, 0, 0, false);
  LobbyInfoClassicPanel* panel = Classic();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(Shown(panel->notificationPanel.Get()));
  // Set without a broadcast, because the panel reads the timer on each frame. Seconds are rounded
  // to the nearest whole number: 2.2 shows 2 and, 1.1 s later, about 1.1 shows 1.
  store().lobby.Data->restartTimer.SetSeconds(2.2f);
  Frame();
  EXPECT_TRUE(Shown(panel->notificationPanel.Get()));
  EXPECT_EQ(panel->notificationText->text(), "Restarting in 2");
  RunFor(1.1);
  EXPECT_EQ(panel->notificationText->text(), "Restarting in 1");
  store().lobby.Data->isShuttingDown = true;
  Frame();
  EXPECT_EQ(panel->notificationText->text(), "Ending in 1") << "rewritten every frame";
  RunFor(0.7);  // 0.4 s left: rounds to 0
  EXPECT_FALSE(Shown(panel->notificationPanel.Get()));
}

TEST_F(LobbyInfoTest, TheRowsGiveTheHostPromoteAndKickForEveryOtherPlayer) {
  struct Case {
    GameType type;
    bool host;
    bool isMe;
    bool shown;
  };
  // Each case after the first changes one thing from it: the row is the local player's own, the
  // local player lacks the start capability, or the lobby is Classic. One such change is enough to
  // hide both buttons.
  const std::vector<Case> cases = {
      {GameType::Custom, true, false, true},
      {GameType::Custom, true, true, false},
      {GameType::Custom, false, false, false},
      {GameType::Classic, true, false, false},
  };
  platform::GameObject& object = platform::GameObject::Create("Row");
  auto* row = object.AddComponent<LobbyPlayerListItem>();
  row->playerName = platform::GameObject::Create("Name", *object.transform()).AddComponent<platform::TextLabel>();
  row->promoteButton = platform::GameObject::Create("Promote", *object.transform()).AddComponent<platform::Button>();
  row->kickButton = platform::GameObject::Create("Kick", *object.transform()).AddComponent<platform::Button>();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << platform::EnumName(c.type) << c.host << c.isMe);
    Lobby(c.type, 0, 0, c.host);
    Seat(4, "Bo", "bo_account");
    row->SetData(4, c.isMe);
    EXPECT_EQ(Shown(row->promoteButton.Get()), c.shown);
    EXPECT_EQ(Shown(row->kickButton.Get()), c.shown);
    EXPECT_TRUE(row->IsReviewed);
    if (!c.shown) continue;
    gameMessages.Clear();
    row->promoteButton->onClick.Invoke();
    row->kickButton->onClick.Invoke();
    ASSERT_EQ(gameMessages.sent.size(), 2u);
    // Promote was clicked first, so it is message 0. The message names the player by account name
    // and not by seat or game name.
    const auto promote = hudtest::DecodeSent<HostActionMessage>(gameMessages.sent[0]);
    const auto kick = hudtest::DecodeSent<HostActionMessage>(gameMessages.sent[1]);
    EXPECT_EQ(promote.accountName, "bo_account");
    EXPECT_EQ(promote.actionType, HostActionType::Promote);
    EXPECT_EQ(kick.actionType, HostActionType::Kick);
  }
  // A seat without an account name: the placeholder, which names nobody.
  Lobby(GameType::Custom, 0, 0, true);
  Seat(4, "Bo", "");
  row->SetData(4, false);
  row->SetData(4, false);  // a second SetData leaves one listener per button
  gameMessages.Clear();
  row->kickButton->onClick.Invoke();
  ASSERT_EQ(gameMessages.sent.size(), 1u);
  EXPECT_EQ(hudtest::DecodeSent<HostActionMessage>(gameMessages.sent[0]).accountName, "@@@InvalidAccountName@@@");
}

}  // namespace
