/*
 * Each panel subscribes once, in Start, and then redraws itself whole through ValidateInfo
 * whenever the lobby, capability, game information or game mode changes. Choosing an icon, editing
 * the description and switching public or private do not store the new value here: they call
 * SetLobbyInfo on the simulation, and the panel shows what the current lobby holds at the next
 * redraw. Two things are polled in Update instead, the focus of the description field and the
 * restart countdown. Copying and hiding the code stay local, touching the clipboard and the user
 * settings.
 */
#include "client/hud/LobbyInfoPanels.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "client/game/GameSimulation.h"
#include "client/game/RichText.h"
#include "client/hud/HudGame.h"
#include "client/hud/LastWillController.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/GameModeService.h"
#include "foundation/extensions/EngineExtensions.h"
#include "foundation/settings/UserSettings.h"
#include "foundation/text/Replace.h"
#include "foundation/text/SharedUtils.h"
#include "foundation/text/StringUtils.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/ui/Animator.h"
#include "platform/ui/UiInput.h"

namespace {

// Without user settings the code counts as not hidden and is shown.
bool HideCodes() {
  const UserSettings* settings = HudGame().Settings();
  return settings && settings->HideLobbyCodes;
}

bool IsActive(const platform::Ref<platform::GameObject>& object) { return object && object->activeSelf(); }
void SetText(const platform::Ref<platform::TextLabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// The lobby code line of either panel; the code is the server's text and is escaped.
std::string CodeLine(const UIController& panel) {
  // Only the server's code is escaped; the localized hidden text goes in as it is. With a text of
  // "Code: %x%" and the code AB12 the line reads "Code: AB12".
  const std::string code = HideCodes() ? panel.l10n("GUI_HIDDEN") : RichText::EscapeMarkup(HudGame().Game().GetCurrentLobby().code);
  return ReplaceAll(panel.l10n("GUI_LOBBY_CODE"), "%x%", code);
}

// Copies the real code unescaped, whatever the hide setting says, so a hidden code can still be
// passed on.
void CopyCode() { platform::CurrentClipboard().SetText(HudGame().Game().GetCurrentLobby().code); }

void FlipHideCodes() {
  if (UserSettings* settings = HudGame().Settings()) settings->SetHideLobbyCodes(!settings->HideLobbyCodes);
}

// A template because each panel declares its own ValidateInfo and SetLobbyCodeVisibility. The
// handlers hold the panel by reference and are registered through the panel's own Listen.
template <typename Panel>
void SubscribeRedraw(Panel& panel) {
  // Accepts and ignores any arguments, so one handler fits events with different payloads;
  // ValidateInfo reads the current state afresh.
  const auto validate = [&panel](const auto&...) { panel.ValidateInfo(); };
  // The simulation current at this moment is the one followed, so Start has to run while there is
  // one for lobby changes to reach the panel.
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim()) {
    GameObservations& store = *sim->observations;
    panel.Listen(store.lobby.OnDataChanged, validate);
    panel.Listen(sim->capability.OnChanged, validate);
    panel.Listen(store.gameInfo.OnDataChanged, validate);
    panel.Listen(store.gameMode.OnDataChanged, validate);
  }
  // A settings change can affect only the code line here, so the rest of the panel is not redrawn.
  if (UserSettings* settings = HudGame().Settings()) panel.Listen(settings->OnUserSettingsChanged, [&panel] { panel.SetLobbyCodeVisibility(); });
}

}  // namespace

// ---- LobbyIconPanel

void LobbyIconPanel::Start() {
  if (lobbyIconTemplate) lobbyIconTemplate->gameObject()->SetActive(false);
  Populate();
}

// Makes one clickable copy of the template per sprite, placed beside the template under the same
// parent.
void LobbyIconPanel::Populate() {
  if (!lobbyIcons || !lobbyIconTemplate) return;
  platform::Transform* parent = lobbyIconTemplate->gameObject()->transform()->parent();
  if (!parent) return;
  for (size_t i = 0; i < lobbyIcons->sprites.size(); ++i) {
    LobbyIconItem* item = UIController::CreateFromTemplate(*lobbyIconTemplate, *parent);
    if (!item) continue;
    // Start has switched the template off, so each copy is switched on explicitly.
    item->gameObject()->SetActive(true);
    if (auto* button = item->gameObject()->GetComponent<platform::Button>())
      KeepSubscription(button->onClick.Subscribe([this, item] { OnClickedLobbyIcon(*item); }));
    // The sprite's index becomes the row's iconId, which is sent as the lobby icon and later used
    // by SetLobbyIcon as an index. The order of the sprites therefore matters: the third sprite is
    // icon 2.
    item->SetData(lobbyIcons->sprites[i], static_cast<int32_t>(i));
    instances.emplace_back(item);
  }
}

// SetLobbyInfo takes icon and description together, so the current description is sent along to
// keep it unchanged. The picker closes even when there is no simulation to send to.
void LobbyIconPanel::OnClickedLobbyIcon(const LobbyIconItem& item) {
  const GameView game = HudGame().Game();
  if (GameSimulation* sim = game.GetCurrentGameSim()) sim->SetLobbyInfo(item.iconId, game.GetCurrentLobby().description);
  gameObject()->SetActive(false);
}

void LobbyIconPanel::OnClickedClose() { gameObject()->SetActive(false); }

// ---- LobbyInfoPanel

void LobbyInfoPanel::Start() {
  SetActive(notificationPanel, false);
  // Submitting and leaving the field end in the same handler, so text is committed even when the
  // host clicks away without submitting.
  if (FWK_InputField* field = lobbyDescriptionInput.Get()) {
    Listen(field->onSubmit, [this](const std::string& text) { HandleSubmitLobbyDescription(text); });
    Listen(field->onEndEdit, [this](const std::string& text) { HandleOnEndEditLobbyDescription(text); });
  }
  SubscribeRedraw(*this);
  // The events report later changes only; this call draws the state that already exists.
  ValidateInfo();
}

void LobbyInfoPanel::OnDestroy() {
  // A panel destroyed while its field has focus would otherwise leave its mask behind, still
  // blocking the game input layer.
  if (_isMasked) IInputMaskExtentions::RemoveInputMask(*this);
  _isMasked = false;
}

// Compares the field's focus with _isMasked on each frame, so that the mask is added once when
// typing starts and removed once when it ends, keeping the calls paired.
void LobbyInfoPanel::Update() {
  const FWK_InputField* field = lobbyDescriptionInput.Get();
  if (field && field->isFocused()) {
    if (!_isMasked) {
      IInputMaskExtentions::AddInputMask(*this);
      _isMasked = true;
    }
    if (SafeAreaController* safeArea = _safeAreaController.Get()) safeArea->SetInputFocus(true);
  } else if (_isMasked) {
    IInputMaskExtentions::RemoveInputMask(*this);
    _isMasked = false;
  }
}

// Redraws everything from the current lobby and can be called at any time; each widget is
// optional.
void LobbyInfoPanel::ValidateInfo() {
  const GameView game = HudGame().Game();
  const LobbyInfo& lobby = game.GetCurrentLobby();
  const bool host = game.AmIHost();
  SetText(lobbyTypeText, l10n(LobbyInfoRules::BannerKey(game.GetCurrentGameType())));
  FWK_InputField* field = lobbyDescriptionInput.Get();
  // In other phases the field keeps the interactable state it last had.
  if (field && (game.IsLobbyPhase() || game.IsNonePhase())) field->SetInteractable(host);
  for (const auto& object : activeWhenHost) SetActive(object, host);
  if (chooseIconTooltipTrigger) chooseIconTooltipTrigger->NonLocalizedString = l10n(host ? "GUI_CHOOSE_ICON" : "GUI_LOBBY_ICON");
  SetText(hostName, ReplaceAll(l10n("GUI_HOST"), "%name%", LobbyInfoRules::HostName(game.GetCurrentHostId())));
  // While the host types, lobby updates leave the typed text alone.
  if (field && !field->isFocused()) field->SetTextWithoutNotify(lobby.description);
  SetLobbyCodeVisibility();
  SetLobbyIcon(lobby.icon);
  ValidatePublicPrivateLobbyButton();
}

void LobbyInfoPanel::SetLobbyCodeVisibility() { SetText(codeText, CodeLine(*this)); }

void LobbyInfoPanel::SetLobbyIcon(int32_t iconIndex) {
  if (!lobbyIcons || !currentLobbyIconImage) return;
  // An icon beyond the table shows the last sprite; -1, for an empty table, leaves the picture as
  // it is.
  const int32_t i = LobbyInfoRules::ClampIcon(iconIndex, lobbyIcons->sprites.size());
  if (i >= 0) currentLobbyIconImage->SetSprite(lobbyIcons->sprites[static_cast<size_t>(i)]);
}

// Resets the markers and tooltips first, then applies the lobby's state, then the lobby-phase
// exceptions. The order matters, since the last step may hide the notice that the middle one
// showed.
void LobbyInfoPanel::ValidatePublicPrivateLobbyButton() {
  const GameView game = HudGame().Game();
  const LobbyInfo& lobby = game.GetCurrentLobby();
  SetActive(splatIconGood, false);
  SetActive(splatIconBad, false);
  if (splatIconBad)
    if (auto* trigger = splatIconBad->GetComponent<TooltipTrigger>()) trigger->SetEnabled(false);
  if (publicPrivateButton)
    if (auto* trigger = publicPrivateButton->gameObject()->GetComponent<TooltipTrigger>()) trigger->SetEnabled(false);
  SetActive(notificationPanel, !lobby.isPublic);
  SetText(publicPrivateText, l10n(lobby.isPublic ? "GUI_GAME_OPTIONS_PUBLIC" : "GUI_GAME_OPTIONS_PRIVATE"));
  if (!lobby.isPublic) SetText(notificationText, l10n("GUI_GAME_OPTIONS_PRIVATE_DESC"));
  if (publicPrivateButton)
    if (auto* animator = publicPrivateButton->gameObject()->GetComponent<platform::Animator>())
      animator->SetBool("IsPublic", lobby.isPublic);
  // Outside the lobby phase the switch keeps its last interactable state and no marker is lit.
  if (!game.IsLobbyPhase()) return;
  if (publicPrivateButton) publicPrivateButton->SetInteractable(game.AmIHost());
  if (GameTypeExtensions::HostCanSetPublic(game.GetCurrentGameType())) {
    // In classic mode a private lobby's notice, shown a few steps above, is hidden again; in other
    // modes the good marker is lit and the notice stays as set.
    if (game.IsClassicMode())
      SetActive(notificationPanel, false);
    else
      SetActive(splatIconGood, true);
  }
}

void LobbyInfoPanel::HandleSubmitLobbyDescription(const std::string& description) {
  const GameView game = HudGame().Game();
  GameSimulation* sim = game.GetCurrentGameSim();
  if (!sim) return;
  const LobbyInfo& lobby = game.GetCurrentLobby();
  // A refused text never reaches the simulation. The field goes back to the lobby's description
  // without raising its change event, and the host hears a sound and gets the reason as a warning.
  if (const auto refusal = LobbyInfoRules::DescriptionRefusal(description)) {
    PlaySound(kErrorSound);
    if (lobbyDescriptionInput) lobbyDescriptionInput->SetTextWithoutNotify(lobby.description);
    RaiseNoteWarning(*sim, l10n(*refusal));
    return;
  }
  // Sends only when the description differs, so the end of edit after a submit sends nothing.
  sim->SetLobbyInfo(lobby.icon, description);
  if (lobbyDescriptionInput) lobbyDescriptionInput->ForceLabelUpdate();
  if (SafeAreaController* safeArea = _safeAreaController.Get()) safeArea->SetInputFocus(false);
}

void LobbyInfoPanel::HandleOnClickQuillIcon() {
  FWK_InputField* field = lobbyDescriptionInput.Get();
  // ValidateInfo makes the field interactable for the host only; the click checks both conditions
  // again.
  if (!HudGame().Game().AmIHost() || !field || !field->interactable()) return;
  PlaySound(kClickSound);
  field->Select();
  field->ActivateInputField();
}

void LobbyInfoPanel::OnClickedLobbyIcon() {
  if (HudGame().Game().AmIHost() && lobbyIconPanel) lobbyIconPanel->gameObject()->SetActive(true);
}

void LobbyInfoPanel::HandleOnClickPublicPrivateLobbyButton() {
  const GameView game = HudGame().Game();
  PlaySound(kClickSound);
  GameSimulation* sim = game.GetCurrentGameSim();
  if (!sim || !publicPrivateButton) return;
  const LobbyInfo& lobby = game.GetCurrentLobby();
  // This overload also carries the public flag, taken from the button's selected state; icon and
  // description are repeated unchanged.
  sim->SetLobbyInfo(publicPrivateButton->selected(), lobby.icon, lobby.description);
}

void LobbyInfoPanel::HandleOnClickLobbyCodeCopy() { CopyCode(); }

void LobbyInfoPanel::HandleClickHideCodeButton() {
  FlipHideCodes();
  // Redraws directly, so the new state shows without relying on the settings event.
  ValidateInfo();
}

// ---- LobbyInfoClassicPanel

void LobbyInfoClassicPanel::Start() {
  SetActive(notificationPanel, false);
  SubscribeRedraw(*this);
  ValidateInfo();
}

void LobbyInfoClassicPanel::ValidateInfo() {
  const GameView game = HudGame().Game();
  const bool firstRanked = game.IsFirstRankedLobby();
  // The waiting text and the main content exclude each other: exactly one of the two groups is
  // shown.
  ShowGroup(rankedWaitingTextCanvasGroup, firstRanked);
  ShowGroup(mainCanvasGroup, !firstRanked);
  const GameType type = game.GetCurrentGameType();
  // Without home services there is no display data, which takes the same path as an unknown game
  // type: the picture and banner stay and a warning is logged.
  const GameModeDisplayData* data = HudGame().HasHome() ? HudGame().GameModes().GetGameModeDisplayData(type) : nullptr;
  if (data) {
    if (gameTypeImageClassic) gameTypeImageClassic->SetSprite(platform::Sprite::Create(data->sprite, {256, 128}));
    SetText(lobbyTypeText, l10n(data->bannerL10n));
  } else {
    platform::PlatformLog(platform::LogLevel::Warning,
                          "Failed to find display data for game type " + std::string(platform::EnumName(type)));
  }
  // Must follow the display data step, because it replaces the banner set there with one naming
  // the host.
  if (type == GameType::Party)
    SetText(lobbyTypeText, ReplaceAll(l10n("GUI_PARTY_BANNER"), "%name%",
                                                       LobbyInfoRules::HostName(game.GetCurrentHostId())));
  SetLobbyCodeVisibility();
}

void LobbyInfoClassicPanel::SetLobbyCodeVisibility() {
  // Ranked lobbies hide the whole code group; the text beneath is still kept current.
  ShowGroup(lobbyCodeCanvasGroup, HudGame().Game().GetCurrentGameType() != GameType::Ranked);
  SetText(codeText, CodeLine(*this));
}

// Polled because the countdown moves between lobby events. At 12 whole seconds the notice says 12,
// and once the count reaches 0 the panel is closed.
void LobbyInfoClassicPanel::Update() {
  const GameView game = HudGame().Game();
  if (!game.GetCurrentGameSim()) return;
  const LobbyInfo& lobby = game.GetCurrentLobby();
  const int32_t seconds = lobby.restartTimer.GetWholeSecondsRemaining();
  if (seconds > 0) {
    // The panel is opened and the markers cleared only on the first frame of a countdown; the text
    // is rewritten on every frame.
    if (!IsActive(notificationPanel)) {
      SetActive(notificationPanel, true);
      SetActive(splatIconGood, false);
      SetActive(splatIconBad, false);
    }
    SetText(notificationText, ReplaceAll(l10n(lobby.isShuttingDown ? "GUI_GAME_ENDING_IN" : "GUI_GAME_RESTARTING_IN"),
                                                          "{NUM_SECS}", std::to_string(seconds)));
  } else if (IsActive(notificationPanel)) {
    SetActive(notificationPanel, false);
  }
}

void LobbyInfoClassicPanel::HandleOnClickLobbyCodeCopy() { CopyCode(); }

void LobbyInfoClassicPanel::HandleClickHideCodeButton() {
  FlipHideCodes();
  ValidateInfo();
}

// ---- LobbyPlayerListItem

void LobbyPlayerListItem::SetData(int32_t position, bool isMe) {
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim()) {
    SetText(playerName, RichText::EscapeMarkup(sim->GetDisplayName(position)));
    const std::string headshot = sim->GetPlayerHeadshot(position);
    // An empty headshot leaves the current picture in place.
    if (playerImage && !headshot.empty()) playerImage->SetSprite(platform::Sprite::Create(headshot, {96, 96}));
  }
  m_position = position;
  m_isMe = isMe;
  IsReviewed = true;
  gameObject()->SetActive(true);
  // Has to come after m_isMe is stored, since it decides from that whether the buttons show.
  EnableButtons();
}

// Can run repeatedly on the same row: each run decides visibility anew and replaces the click
// handlers.
void LobbyPlayerListItem::EnableButtons() {
  const GameView game = HudGame().Game();
  const bool shown = game.IsCustomMode() && game.AmIHost() && !m_isMe;
  const auto wire = [this, shown](platform::Button* button, platform::Subscription& click, HostActionType action) {
    // Drops the former subscription first; otherwise a row filled twice would send its action
    // twice per click.
    click = {};
    if (!button) return;
    button->gameObject()->SetActive(shown);
    if (!shown) return;
    click = button->onClick.Subscribe([this, action] {
      PlaySound(kClickSound);
      GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
      if (!sim) return;
      // The seat is looked up at the click, not when wiring, so the action names whoever the
      // observations hold there then. A missing seat or an empty account name sends
      // kInvalidAccountName.
      const DiscussionPlayerState* state = sim->observations->GetDiscussionPlayer(m_position);
      const bool named = state && !state->accountName.empty();
      sim->SendHostAction(named ? state->accountName : std::string(kInvalidAccountName), action);
    });
  };
  wire(promoteButton.Get(), promoteClick_, HostActionType::Promote);
  wire(kickButton.Get(), kickClick_, HostActionType::Kick);
}

// The click handlers capture this row, so they are released together with it.
void LobbyPlayerListItem::OnDestroy() {
  promoteClick_ = {};
  kickClick_ = {};
}
