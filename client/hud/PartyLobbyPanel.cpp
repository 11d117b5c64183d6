/*
 * Turns the leader's clicks into party requests to the current game simulation and switches the
 * parts of the panel that belong to each way of choosing a game. Start puts the panel in its
 * opening state and subscribes to the lobby, capability, game info, game mode and settings
 * signals, which lead back into ValidateInfo and SetLobbyCodeInputType. A chosen mode is kept in
 * gameModeSelection until the join click sends it, while a code or custom game id is read at the
 * click. Each request first records a pending transition in the application context, and a failed
 * placement resets it.
 */
#include "client/hud/PartyLobbyPanel.h"

#include "client/game/GameSimulation.h"
#include "client/hud/HudGame.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/TextKeys.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/GameModeService.h"
#include "client/ui/DialogController.h"
#include "foundation/extensions/EngineExtensions.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"

namespace {

// The loading transition the client shows while the party moves to its next lobby.
void SetPendingTransition(CutoutTransitionType type) {
  if (ApplicationController* context = ApplicationController::ApplicationContext.Get()) context->pendingTransitionType = type;
}

void RequestGame(GameType type, int32_t gameId, const std::string& code) {
  // Without a running simulation the request is dropped silently.
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim()) sim->SendPartyRequestGame(type, gameId, code);
}

}  // namespace

// Sets the opening view before subscribing, then validates once by hand, because the signals only
// report later changes. The template must have filled the references by now, though most of them
// are checked before use.
void PartyLobbyPanel::Start() {
  SetActive(gameModChoicePanel, true);
  SetActive(gameModDescPopup, false);
  ShowPreview(false);
  SetActive(joinWithCodeObj, false);
  if (gameBrowserController) gameBrowserController->OnViewChanged(HomeView::DEFAULT);
  // Called directly so the join button matches the field's initial text, before any change event
  // arrives.
  OnLobbyCodeInputValueChanged();
  SetLobbyCodeInputType();
  if (FWK_InputField* field = lobbyCodeInput.Get())
    Listen(field->onValueChanged, [this](const std::string&) { OnLobbyCodeInputValueChanged(); });
  // The generic parameter pack lets one lambda serve signals with different payloads; ValidateInfo
  // reads the current state itself and ignores what they carry.
  const auto validate = [this](const auto&...) { ValidateInfo(); };
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim()) {
    GameObservations& store = *sim->observations;
    Listen(store.lobby.OnDataChanged, validate);
    Listen(sim->capability.OnChanged, validate);
    Listen(store.gameInfo.OnDataChanged, validate);
    Listen(store.gameMode.OnDataChanged, validate);
  }
  if (UserSettings* settings = HudGame().Settings()) Listen(settings->OnUserSettingsChanged, [this] { HandleOnUserSettingsChanged(); });
  if (HudGame().HasHome())
    Listen(HudGame().User().OnFailedToJoinGame,
           [this](const Home::Messages::Incoming::ConnectToCellPayload& payload) { HandleGameFullOrStarted(payload); });
  ValidateInfo();
  if (chooseRankedOptionBtn) chooseRankedOptionBtn->gameObject()->SetActive(false);
  // Alpha alone would leave the group in the way of clicks, so raycasts and interaction are
  // switched off too.
  if (platform::CanvasGroup* group = zeraElderCanvasGroup.Get()) {
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
  }
}

// Shows the leader's controls only while the local player's position equals the current host id.
// Without a local player they stay hidden, and a change of host moves them through the
// subscriptions made in Start.
void PartyLobbyPanel::ValidateInfo() {
  const GameView game = HudGame().Game();
  const DiscussionPlayerState* me = game.GetMyDiscussionPlayer();
  SetActive(PartyLeaderPanelGO, me && game.GetCurrentHostId() == me->position);
}

// Enables the join button only for a text of exactly the field's limit. With the template's limit
// of 6, five characters leave it disabled and six enable it; without a field it is disabled.
void PartyLobbyPanel::OnLobbyCodeInputValueChanged() {
  if (!joinWithCodeBtn) return;
  const FWK_InputField* field = lobbyCodeInput.Get();
  // The field's limit is the length every lobby code has.
  joinWithCodeBtn->SetInteractable(field && field->text().size() == static_cast<size_t>(field->characterLimit));
}

// Masks the code when the user's setting hides lobby codes; missing settings count as not hidden.
// The label is refreshed explicitly so that text already in the field is redrawn in the new form.
void PartyLobbyPanel::SetLobbyCodeInputType() {
  FWK_InputField* field = lobbyCodeInput.Get();
  if (!field) return;
  const UserSettings* settings = HudGame().Settings();
  const bool hide = settings && settings->HideLobbyCodes;
  field->SetContentType(hide ? FWK_InputField::ContentType::Password : FWK_InputField::ContentType::Standard);
  field->ForceLabelUpdate();
}

void PartyLobbyPanel::HandleClickToggleLobbyCodeVisibility() {
  PlaySound(kClickSound);
  // The choice is written to the user settings rather than kept in the panel, so the field's look
  // is derived from one place.
  if (UserSettings* settings = HudGame().Settings()) settings->SetHideLobbyCodes(!settings->HideLobbyCodes);
  SetLobbyCodeInputType();
}

void PartyLobbyPanel::OnClickJoinStaticModeAsParty(int32_t type) {
  PlaySound(kClickSound);
  SetSelectedGameMode(static_cast<GameType>(type));
}

void PartyLobbyPanel::OnClickRotatingGameModeAsParty() {
  // Without the home services the mode of the day is None, and None is then selected like any
  // other mode.
  const GameType daily = HudGame().HasHome() ? HudGame().User().DailyActiveGameMode.Data() : GameType::None;
  PlaySound(kClickSound);
  SetSelectedGameMode(daily);
}

void PartyLobbyPanel::ShowPreview(bool show) {
  if (gameModeListView) gameModeListView->gameObject()->SetActive(show);
}

// Makes a mode the current selection and shows its description, without sending anything:
// OnClickJoinSelectedGameType sends it. The code entry and the join button for a selected mode
// exclude each other, so one is hidden as the other is shown.
void PartyLobbyPanel::SetSelectedGameMode(GameType type) {
  SetActive(joinWithCodeObj, false);
  SetActive(joinSelectedGameModeObj, true);
  gameModeSelection = type;
  SetActive(gameModDescPopup, true);
  const RoleDeckBuilder deck = PartyLobbyRules::PreviewDeck(type);
  // Quick play opens the preview with no rows. Even if it has a preset list, the check further
  // down keeps that deck from being shown.
  if (type == GameType::QuickPlay) {
    ShowPreview(true);
    if (gameModeListView) gameModeListView->ClearItems();
  }
  // A mode without a preset list leaves the preview as the last mode left it.
  if (!deck.roles.empty()) {
    ShowPreview(true);
    if (type != GameType::QuickPlay && gameModeListView) gameModeListView->SetData(deck);
  }
  // The text key is built from the mode's number, so renumbering GameType would pair modes with
  // the wrong descriptions.
  if (gameModDescText) gameModDescText->SetText(l10n(TextKeys::Numbered(TextKeys::kGameTypeDescription, static_cast<int32_t>(type))));
}

void PartyLobbyPanel::OnClickChangeGameType() {
  PlaySound(kClickSound);
  SetActive(gameModDescPopup, false);
  ShowPreview(false);
  SetActive(joinWithCodeObj, false);
}

void PartyLobbyPanel::OnClickJoinSelectedGameType() {
  // The mode's number is reused as the transition's number, so both enums have to stay aligned for
  // the modes that can be selected.
  SetPendingTransition(static_cast<CutoutTransitionType>(static_cast<int32_t>(gameModeSelection)));
  RequestGame(gameModeSelection, 0, "");
}

void PartyLobbyPanel::OnClickShowJoinWithCode() {
  SetActive(joinWithCodeObj, true);
  SetActive(joinSelectedGameModeObj, false);
  ShowPreview(false);
}

void PartyLobbyPanel::OnClickJoinWithCode() {
  SetPendingTransition(CutoutTransitionType::CODE);
  // A code request carries None and game id 0, leaving the code as the only thing that names the
  // target.
  RequestGame(GameType::None, 0, lobbyCodeInput ? lobbyCodeInput->text() : std::string());
}

void PartyLobbyPanel::OnClickShowCustomBrowser() {
  if (gameBrowserController) {
    // The object is activated before the view change, so the browser is already active when it
    // handles the switch and asks for its list.
    gameBrowserController->gameObject()->SetActive(true);
    gameBrowserController->OnViewChanged(HomeView::BROWSER);
  }
  SetActive(joinWithCodeObj, false);
  SetActive(joinSelectedGameModeObj, false);
  ShowPreview(false);
  SetActive(gameModChoicePanel, false);
}

void PartyLobbyPanel::OnClickGoBackFromBrowser() {
  SetActive(gameModChoicePanel, true);
  if (gameBrowserController) gameBrowserController->OnViewChanged(HomeView::DEFAULT);
}

void PartyLobbyPanel::OnClickJoinSelectedCustomGame() {
  // A missing browser is treated like an empty selection, and both end at the warning below.
  const int32_t id = gameBrowserController ? gameBrowserController->GetSelectedGameID() : -1;
  if (id == -1) {
    platform::PlatformLog(platform::LogLevel::Warning, "PartyLobbyPanel - OnClickJoinSelectedCustomGame - gameID is -1");
    return;
  }
  // The request names the game in one byte; a wider id would reach the server as another game.
  if (!PartyLobbyRules::CustomGameIdFits(id)) {
    // For example, id 255 passes the check, while 256 stops here; cut to one byte it would read as
    // 0.
    platform::PlatformLog(platform::LogLevel::Error,
                          "PartyLobbyPanel - OnClickJoinSelectedCustomGame - gameID " + std::to_string(id) +
                              " does not fit the party request");
    return;
  }
  SetPendingTransition(CutoutTransitionType::CUSTOM);
  RequestGame(GameType::Custom, id, "");
}

// Explains a refused placement. FailureKey maps reason 12 to its own text; any other reason uses
// its numbered key if the string tables hold it, and otherwise the key numbered 0.
void PartyLobbyPanel::HandleGameFullOrStarted(const Home::Messages::Incoming::ConnectToCellPayload& payload) {
  const std::string key = PartyLobbyRules::FailureKey(static_cast<int32_t>(payload.Reason),
                                                      [this](std::string_view k) { return l10nStringExists(k); });
  // Fills in the dialog template only if the provider has none yet, so a template set while the
  // panel was built is kept.
  if (DialogProvider* provider = GetComponent<DialogProvider>();
      provider && !provider->Template.IsValid() && platform::Templates::IsRegistered(DialogController::TemplateKey))
    provider->Template = platform::Templates::Get(DialogController::TemplateKey);
  if (DialogController* dialog = ShowDialog(l10n(key), IconType::INFORMATION, Preset::OK)) dialog->AutoClose();
  // Takes back the transition recorded with the request, since the party stays where it is.
  SetPendingTransition(CutoutTransitionType::NONE);
}
