// The party lobby's panel on its canvas in a live game: the leader's controls following the host
// seat, the code entry's length gate and masking, the mode description and its preview, every
// party request with its transition kind and bytes, the custom game's id checks and the
// placement-failure dialog.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/game/GameModelWrites.h"
#include "client/game/GameServices.h"
#include "client/hud/PartyLobbyPanel.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/GameModeService.h"
#include "client/ui/DialogController.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/Templates.h"
#include "protocol/game/LobbyMessages.h"
#include "tests/client/hud/HudTestMessages.h"
#include "tests/client/hud/HudTestSupport.h"

namespace {

using Home::Messages::Incoming::ConnectToCellPayload;
using Home::Shared::Enums::ConnectMessageReason;

struct PartyLobbyTest : hudtest::HudFixture {
  PartyLobbyTest() {
    Service::Home().UserService().Init(0, Service::Home().NetworkService(), &homeLog,
                                       Home::Shared::Enums::Platform::ANDROID);
    GameServices::Instance().Logging().Init(gameLog);
    platform::GameObject& appObject = platform::GameObject::Create("ApplicationController");
    // Switched off before the component is added, so the controller is never live here and serves
    // to hold state such as the pending transition.
    appObject.SetActive(false);
    context = appObject.AddComponent<ApplicationController>();
    ApplicationController::ApplicationContext = context;
    StartGame();
  }
  // The static pointer outlives the fixture; left set, it would lead the next test to this test's
  // controller.
  ~PartyLobbyTest() override { ApplicationController::ApplicationContext = nullptr; }

  // The party lobby with the leader at `host` and the local player at `me`.
  PartyLobbyPanel* Open(int32_t host, int32_t me) {
    // The local seat is written before the lobby is entered, so the panel sees both seats when it
    // starts. The local player leads when `me` equals `host`.
    store().myDiscussionPlayer.Data->position = me;
    EnterLobby(GameType::Party, host, me, false);
    platform::GameObject* root = platform::Templates::Instantiate(HudCanvasKey(HudCanvas::PartyLobbyElementsCanvas, phone));
    Frame();
    return root ? root->GetComponentInChildren<PartyLobbyPanel>(true) : nullptr;
  }
  // Decodes the party requests in the order they were sent since the list was last cleared,
  // skipping every other message type.
  std::vector<PartyRequestGameMessage> Requests() {
    std::vector<PartyRequestGameMessage> requests;
    for (const auto& sent : gameMessages.sent)
      if (sent.type == MessageType::PARTY_REQUEST_GAME) requests.push_back(hudtest::DecodeSent<PartyRequestGameMessage>(sent));
    return requests;
  }
  // Null counts as not shown, so a false result can also mean that the object is absent. Only the
  // object's own flag is read, not whether its parents are active.
  static bool Shown(const platform::GameObject* o) { return o && o->activeSelf(); }
  static bool Shown(const platform::Component* c) { return c && c->gameObject()->activeSelf(); }
  UserSettings& Settings() { return *Service::Home().UserService().Settings(); }

  ApplicationController* context = nullptr;
};

TEST_F(PartyLobbyTest, OnlyTheLeaderSeesTheControlsAndAHostChangeMovesThemAtOnce) {
  PartyLobbyPanel* panel = Open(2, 2);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Shown(panel->PartyLeaderPanelGO.Get()));
  EXPECT_TRUE(Shown(panel->gameModChoicePanel.Get()));
  EXPECT_FALSE(Shown(panel->gameModDescPopup.Get()));
  EXPECT_FALSE(Shown(panel->gameModeListView.Get()));
  EXPECT_FALSE(Shown(panel->joinWithCodeObj.Get()));
  EXPECT_FALSE(Shown(panel->chooseRankedOptionBtn.Get()));
  EXPECT_FALSE(Shown(panel->gameBrowserController.Get()));
  // This group is hidden by its alpha while its object may stay active, so interaction and
  // raycasts have to be off as well or it could still take clicks.
  EXPECT_EQ(panel->zeraElderCanvasGroup->alpha(), 0);
  EXPECT_FALSE(panel->zeraElderCanvasGroup->interactable());
  EXPECT_FALSE(panel->zeraElderCanvasGroup->blocksRaycasts());

  // The host seat is changed in place, and the Broadcast is what tells the panel.
  store().gameInfo.Data->hostPosition = 5;
  store().gameInfo.Broadcast();
  EXPECT_FALSE(Shown(panel->PartyLeaderPanelGO.Get())) << "the old leader loses them";
  // This change is not broadcast. The capability written next is what makes the panel compare the
  // seats again and find that 5 is now both host and local seat.
  store().myDiscussionPlayer.Data->position = 5;
  GameModelWrites::Of(sim()->capability).Set(Capability::START);
  EXPECT_TRUE(Shown(panel->PartyLeaderPanelGO.Get())) << "the new leader gets them";
}

TEST_F(PartyLobbyTest, TheCodeButtonWaitsForAWholeCodeAndTheCodeIsMaskedWhileCodesAreHidden) {
  PartyLobbyPanel* panel = Open(0, 0);
  ASSERT_NE(panel, nullptr);
  FWK_InputField& field = *panel->lobbyCodeInput;
  const size_t limit = static_cast<size_t>(field.characterLimit);
  // With a limit above 1, the case one character short is a real partial code and not a repeat of
  // the empty one.
  ASSERT_GT(limit, 1u);
  struct Case {
    std::string code;
    bool interactable;
  };
  // Only a full-length code enables the button. The last case goes back to one short, so the
  // button must also switch off again.
  for (const Case& c : {Case{"", false}, Case{std::string(limit - 1, 'A'), false}, Case{std::string(limit, 'A'), true},
                        Case{std::string(limit - 1, 'B'), false}}) {
    SCOPED_TRACE(c.code);
    field.SetText(c.code);
    EXPECT_EQ(panel->joinWithCodeBtn->interactable(), c.interactable);
  }

  field.SetText(std::string(limit, 'C'));
  ASSERT_FALSE(Settings().HideLobbyCodes);
  EXPECT_EQ(field.contentType(), FWK_InputField::ContentType::Standard);
  panel->HandleClickToggleLobbyCodeVisibility();
  EXPECT_TRUE(Settings().HideLobbyCodes);
  EXPECT_EQ(field.contentType(), FWK_InputField::ContentType::Password);
  // One star for each character, so the length still shows while the code does not.
  EXPECT_EQ(field.DisplayText(), std::u16string(limit, u'*'));
  panel->HandleClickToggleLobbyCodeVisibility();
  EXPECT_EQ(field.contentType(), FWK_InputField::ContentType::Standard);
  EXPECT_EQ(field.DisplayText(), std::u16string(limit, u'C')) << "shown again at once";
  // Changed through the settings and not the button: the field follows the setting's own signal.
  // No click sound belongs to it, which is why only the two toggles are counted below.
  Settings().SetHideLobbyCodes(true);
  EXPECT_EQ(field.contentType(), FWK_InputField::ContentType::Password) << "the setting changed elsewhere";
  EXPECT_EQ(sounds.Played(), (std::vector<std::string>{"Audio/UI/ClickSound.wav", "Audio/UI/ClickSound.wav"}));
}

TEST_F(PartyLobbyTest, ChoosingAModeShowsItsDescriptionAndPresetList) {
  GameModeData data;
  RoleListData allAny;
  allAny.gameType = GameType::AllAny;
  allAny.roles = {Role::SHERIFF, Role::CLERIC};
  allAny.bans = {Role::JESTER};
  allAny.hostOptions = {Role::VIP};
  // A copy with the same roles, bans and options, so the empty preview expected for quick play
  // comes from the mode and not from a lack of data.
  RoleListData quick = allAny;
  quick.gameType = GameType::QuickPlay;
  data.roleListDataCollection.roleLists = {allAny, quick};
  Service::Home().GameMode().gameModeData = data;
  PartyLobbyPanel* panel = Open(0, 0);
  ASSERT_NE(panel, nullptr);
  // A cast to a reference throws if the canvas holds another kind of preview, so the test stops
  // here instead of reading the wrong object.
  auto& preview = dynamic_cast<StandInGameBrowserRoleDeck&>(*panel->gameModeListView);

  panel->OnClickJoinStaticModeAsParty(static_cast<int32_t>(GameType::AllAny));
  EXPECT_TRUE(Shown(panel->gameModDescPopup.Get()));
  EXPECT_TRUE(Shown(panel->joinSelectedGameModeObj.Get()));
  EXPECT_TRUE(Shown(&preview));
  ASSERT_TRUE(preview.shownDeck);
  // The mode's bans arrive as bannedRoles and its host options as modifierCards.
  EXPECT_EQ(preview.shownDeck->roles, allAny.roles);
  EXPECT_EQ(preview.shownDeck->bannedRoles, allAny.bans);
  EXPECT_EQ(preview.shownDeck->modifierCards, allAny.hostOptions);
  // The key ends in the game type's number, 5 for AllAny and 20 for QuickPlay. No text is set for
  // it, so the key itself is displayed.
  EXPECT_EQ(panel->gameModDescText->text(), "GUI_GAME_TYPE_DESC_5");

  panel->OnClickJoinStaticModeAsParty(static_cast<int32_t>(GameType::QuickPlay));
  EXPECT_TRUE(Shown(&preview));
  EXPECT_FALSE(preview.shownDeck) << "quick play's preview is always empty";
  EXPECT_EQ(panel->gameModDescText->text(), "GUI_GAME_TYPE_DESC_20");

  panel->OnClickChangeGameType();
  EXPECT_FALSE(Shown(panel->gameModDescPopup.Get()));
  EXPECT_FALSE(Shown(&preview));

  // Must be set before the click, which takes its mode from here and leads to the same preview as
  // choosing that mode directly.
  Service::Home().UserService().DailyActiveGameMode.Set(GameType::AllAny);
  panel->OnClickRotatingGameModeAsParty();
  EXPECT_EQ(panel->gameModeSelection, GameType::AllAny);
  EXPECT_TRUE(Shown(&preview));
  // One sound for each of the four clicks: two mode choices, the change of type and the rotating
  // mode.
  EXPECT_EQ(sounds.Played().size(), 4u);
}

TEST_F(PartyLobbyTest, EveryRequestCarriesItsChoiceAndSetsItsTransition) {
  PartyLobbyPanel* panel = Open(0, 0);
  ASSERT_NE(panel, nullptr);
  // As long as the field allows, since joining by code waits for a whole one.
  const std::string code(static_cast<size_t>(panel->lobbyCodeInput->characterLimit), 'Z');
  struct Case {
    const char* what;
    std::function<void()> act;
    GameType type;
    int32_t gameId;
    std::string code;
    CutoutTransitionType transition;
  };
  // The cases run in order on one panel. "custom 255" relies on the browser opened by the case
  // before it, and 255 is the largest id that fits the request's single byte.
  const std::vector<Case> cases = {
      {"all any", [&] { panel->OnClickJoinStaticModeAsParty(5); panel->OnClickJoinSelectedGameType(); },
       GameType::AllAny, 0, "", CutoutTransitionType::ALL_ANY},
      {"classic", [&] { panel->OnClickJoinStaticModeAsParty(1); panel->OnClickJoinSelectedGameType(); },
       GameType::Classic, 0, "", CutoutTransitionType::CLASSIC},
      {"code", [&] { panel->OnClickShowJoinWithCode(); panel->lobbyCodeInput->SetText(code); panel->OnClickJoinWithCode(); },
       GameType::None, 0, code, CutoutTransitionType::CODE},
      {"custom", [&] { panel->OnClickShowCustomBrowser(); dynamic_cast<StandInGameBrowser&>(*panel->gameBrowserController).selectedGameId = 42;
                       panel->OnClickJoinSelectedCustomGame(); },
       GameType::Custom, 42, "", CutoutTransitionType::CUSTOM},
      {"custom 255", [&] { dynamic_cast<StandInGameBrowser&>(*panel->gameBrowserController).selectedGameId = 255; panel->OnClickJoinSelectedCustomGame(); },
       GameType::Custom, 255, "", CutoutTransitionType::CUSTOM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gameMessages.Clear();
    // Reset for each case, so the transition found afterwards must have been set by that case's
    // own request.
    context->pendingTransitionType = CutoutTransitionType::NONE;
    c.act();
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].gameType, c.type);
    EXPECT_EQ(requests[0].gameID, c.gameId);
    EXPECT_EQ(requests[0].gameCode, c.code);
    EXPECT_EQ(context->pendingTransitionType, c.transition);
    // The body ends with the game type and the game id, one byte each, before the zero byte
    // that closes every message.
    const ByteArray& bytes = gameMessages.sent.back().bytes;
    // Guards the subtractions below: size() is unsigned, so a body under three bytes would wrap to
    // a huge index.
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes[bytes.size() - 3], static_cast<uint8_t>(c.type));
    EXPECT_EQ(bytes[bytes.size() - 2], static_cast<uint8_t>(c.gameId));
    EXPECT_EQ(bytes[bytes.size() - 1], 0);
  }
}

TEST_F(PartyLobbyTest, ACustomGameIdTheRequestCannotCarryIsRefusedNotCut) {
  PartyLobbyPanel* panel = Open(0, 0);
  ASSERT_NE(panel, nullptr);
  panel->OnClickShowCustomBrowser();
  struct Case {
    int32_t id;
    const char* line;
  };
  // -1 gets a message of its own, and the other three do not fit one unsigned byte. Cut down to a
  // byte, 256 would become 0, 300 would become 44 and -7 would become 249, each naming a different
  // game, so nothing may be sent.
  for (const Case c : {Case{-1, "PartyLobbyPanel - OnClickJoinSelectedCustomGame - gameID is -1"},
                       Case{256, "gameID 256 does not fit the party request"},
                       Case{300, "gameID 300 does not fit the party request"},
                       Case{-7, "gameID -7 does not fit the party request"}}) {
    SCOPED_TRACE(c.id);
    gameMessages.Clear();
    // Cleared for each case so that a line logged for an earlier id cannot satisfy the check.
    engineLog.lines.clear();
    // A value that a custom join does not set, so both a reset and a wrongly started transition
    // would show.
    context->pendingTransitionType = CutoutTransitionType::CLASSIC;
    dynamic_cast<StandInGameBrowser&>(*panel->gameBrowserController).selectedGameId = c.id;
    panel->OnClickJoinSelectedCustomGame();
    EXPECT_TRUE(Requests().empty());
    EXPECT_TRUE(testsupport::HasLine(engineLog, c.line));
    EXPECT_EQ(context->pendingTransitionType, CutoutTransitionType::CLASSIC) << "no transition is left pending";
  }
}

TEST_F(PartyLobbyTest, TheBrowserReplacesTheModeChoiceAndAsksForTheListAsItOpens) {
  PartyLobbyPanel* panel = Open(0, 0);
  ASSERT_NE(panel, nullptr);
  // Emptied after the panel has opened; the comparison below is exact, so opening the browser must
  // send one list request and nothing else.
  homeMessages->sent.clear();
  panel->OnClickShowCustomBrowser();
  EXPECT_TRUE(Shown(panel->gameBrowserController.Get()));
  EXPECT_EQ(dynamic_cast<StandInGameBrowser&>(*panel->gameBrowserController).view, HomeView::BROWSER);
  EXPECT_FALSE(Shown(panel->gameModChoicePanel.Get()));
  EXPECT_FALSE(Shown(panel->joinSelectedGameModeObj.Get()));
  EXPECT_EQ(homeMessages->Types(), std::vector<Home::OutgoingMessageType>{Home::OutgoingMessageType::RequestGameBrowserInfo});
  // Going back also returns the browser to its default view, besides hiding it and restoring the
  // mode choice.
  panel->OnClickGoBackFromBrowser();
  EXPECT_TRUE(Shown(panel->gameModChoicePanel.Get()));
  EXPECT_EQ(dynamic_cast<StandInGameBrowser&>(*panel->gameBrowserController).view, HomeView::DEFAULT);
  EXPECT_FALSE(Shown(panel->gameBrowserController.Get()));
}

TEST_F(PartyLobbyTest, AFailedPlacementExplainsItselfAndClearsThePendingTransition) {
  RegisterDialogTemplates();
  localization->Set({{"GUI_CONNECT_REASON_9", "The game is full"},
                     {"GUI_CONNECT_REASON_0", "Could not join"},
                     {"GUI_NOTIFICATION_GAME_NO_LONGER_EXISTS", "Gone"}});
  PartyLobbyPanel* panel = Open(0, 0);
  ASSERT_NE(panel, nullptr);
  struct Case {
    ConnectMessageReason reason;
    const char* message;
  };
  // The three reasons take three paths: a notification text of its own, the text for its reason
  // number, and the general text under number 0, because the last reason has no text set here.
  for (const Case c : {Case{ConnectMessageReason::GameNoLongerExists, "Gone"},
                       Case{ConnectMessageReason::GameIsFull, "The game is full"},
                       Case{ConnectMessageReason::NotEnoughRoomForParty, "Could not join"}}) {
    SCOPED_TRACE(c.message);
    context->pendingTransitionType = CutoutTransitionType::CUSTOM;
    ConnectToCellPayload payload;
    payload.Status = ConnectToCellPayload::Failure;
    payload.Reason = c.reason;
    Service::Home().UserService().OnFailedToJoinGame.Raise(payload);
    DialogController* dialog = nullptr;
    // Dialogs from earlier cases may still exist in an inactive state, so only an active one is
    // accepted.
    for (DialogController* d : platform::Object::FindObjectsOfType<DialogController>())
      if (d->gameObject()->activeInHierarchy()) dialog = d;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->details().message, c.message);
    EXPECT_EQ(dialog->details().iconType, DialogDetails::IconType::INFORMATION);
    EXPECT_EQ(context->pendingTransitionType, CutoutTransitionType::NONE);
    // Answers the dialog and steps a frame, so the next case finds its own dialog and not this
    // one.
    dialog->OnButtonActivated.Raise(1);
    Frame();
  }
  // The lookup says yes to every key, so reason 12 gets the notification key by rule and not
  // because its numbered key was missing.
  EXPECT_EQ(PartyLobbyRules::FailureKey(12, [](std::string_view) { return true; }), "GUI_NOTIFICATION_GAME_NO_LONGER_EXISTS");
}

}  // namespace
