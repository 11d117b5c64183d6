/*
 * Runs the lobby's options column, the host option rows and the panel that holds them. The Start
 * methods subscribe to the simulation that is current at that moment, and a change leads back to a
 * refresh method that rereads the game state, so the handlers ignore the values they are given. A
 * host's dropdown change goes to the simulation through SetHostOption, and the other players' rows
 * update from the simulation's hostOptions event.
 */
#include "client/hud/GameOptionsController.h"

#include "client/game/GameInterfaceService.h"
#include "client/game/GameLoggingService.h"
#include "client/game/GameSimulation.h"
#include "client/game/LobbyStartRules.h"
#include "client/hud/HudGame.h"
#include "client/shell/audio/Sounds.h"
#include "client/ui/DialogController.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"

namespace {

constexpr std::string_view kHostChangedOption = Sounds::CLICK3;
// The button id that ends the return-home dialog with leaving the game; other ids do nothing here.
constexpr int32_t kYes = 3;

// Returns the component's own transform, for use as the parent of new children, and null for a
// missing component or object.
platform::Transform* ParentOf(const platform::Component* component) {
  return component && component->gameObject() ? component->gameObject()->transform() : nullptr;
}

}  // namespace

// ---- GameOptions ---------------------------------------------------------------------------

void GameOptions::Start() {
  // The column starts on the role deck with every other panel closed.
  SetActive(GameOptionsPanel, false);
  SetActive(RoleOptionsPanel, false);
  SetActive(RoleDeckPanel, true);
  SetActive(ExpandedRoleCardPanel, false);
  SetActive(minimizeButton.Get(), false);
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim()) {
    GameObservations& store = *sim->observations;
    Listen(sim->capability.OnChanged, [this](const Capability&) { ValidateScreens(); });
    Listen(store.gameInfo.OnDataChanged, [this](const auto&) { ValidateScreens(); });
    Listen(store.lobby.OnDataChanged, [this](const auto&) { UpdateStartButton(); });
    Listen(store.gameMode.OnDataChanged, [this](const auto&) { UpdateStartButton(); });
    Listen(sim->validPlayerCount.OnChanged, [this](const int32_t&) { UpdateStartButton(); });
    Listen(store.OnDiscussionPlayerUpdated, [this](int32_t, const DiscussionPlayerState&) { UpdateStartButton(); });
    Listen(store.roleDeckBuilder.OnDataChanged, [this](const auto&) { UpdateStartButton(); });
  } else {
    platform::PlatformLog(platform::LogLevel::Warning, "GameOptions: no game to follow.");
  }
  if (IExpandedRoleCardSeam* card = expandedRoleCardPanelController.Get())
    Listen(card->OnExpandedRoleCardShown, [this] { HandleOnExpandedRoleCardPanelShown(); });
  Listen(HudGame().Interface().OnTrigger, [this](InterfaceTrigger t) { HandleInterfaceTrigger(t); });
  ValidateScreens();
}

void GameOptions::ValidateScreens() {
  const bool lobby = HudGame().Game().IsLobbyPhase();
  if (gameObject()) gameObject()->SetActive(lobby);
  if (lobby) UpdateStartButton();
}

// Refreshes the notice line, the save button and the start controls from the current game mode and
// lobby. The first two come before the early return, so they stay current when the deck view owns
// the start button.
void GameOptions::UpdateStartButton() {
  const GameView game = HudGame().Game();
  UpdateHostMessage();
  const GameMode& mode = game.GetCurrentGameMode();
  const LobbyStartRules::StartControls controls =
      LobbyStartRules::StartButton(game.AmIHost(), mode.blockedReasons, game.GetCurrentLobby().isStarting);
  SetActive(saveLoadButton.Get(), CanShowRoleDeckSavePanel());
  // After UseStartButton the deck view shows and enables the button, so writing to it here would
  // fight over its state.
  if (startButtonFromDeck_) return;
  if (platform::Button* button = startButton.Get()) {
    SetActive(button, controls.startButtonShown);
    button->SetInteractable(controls.startButtonInteractable);
  }
  // With nothing in the way the marker hides and its tooltip keeps its last text.
  if (controls.blockedMarkerShown && splatTooltipTrigger) splatTooltipTrigger->NonLocalizedString = GetNonStartableReason();
  SetActive(splatImage.Get(), controls.blockedMarkerShown);
}

// Hands the start button over to the deck view. The column's own button is hidden and destroyed
// unless it is the very one passed in, and the flag then stops UpdateStartButton from touching the
// new button or marker.
void GameOptions::UseStartButton(platform::Button& button, platform::GameObject& marker) {
  if (platform::Button* own = startButton.Get(); own && own != &button) {
    own->gameObject()->SetActive(false);
    platform::Object::Destroy(own->gameObject());
  }
  startButton = &button;
  splatImage = marker.GetComponent<platform::Image>();
  splatTooltipTrigger = marker.GetComponent<TooltipTrigger>();
  startButtonFromDeck_ = true;
}

std::string GameOptions::GetNonStartableReason() const {
  const GameMode& mode = HudGame().Game().GetCurrentGameMode();
  return LobbyStartRules::NonStartableReason(mode.blockedReasons, mode.minPlayers,
                                             [this](std::string_view key) { return l10n(key); });
}

void GameOptions::UpdateHostMessage() {
  const GameView game = HudGame().Game();
  GameSimulation* sim = game.GetCurrentGameSim();
  if (!sim) return;
  LobbyStartRules::HostNoticeState state;
  state.phase = game.GetGamePhase();
  state.gameType = game.GetCurrentGameType();
  state.isStarting = game.GetCurrentLobby().isStarting;
  state.amIHost = game.AmIHost();
  state.hostPosition = game.GetCurrentHostId();
  state.myPosition = game.GetMyPosition();
  const std::optional<std::string> line = LobbyStartRules::HostNotice(
      state, [this](std::string_view key) { return l10n(key); },
      [sim](int32_t position) { return sim->GetDisplayName(position); });
  // Without a line the label keeps its last text.
  if (line && HostInfoText) HostInfoText->SetText(*line);
}

void GameOptions::StartGame() {
  PlayClickSound();
  // The button's interactable state is the only guard: the server decides.
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim()) sim->HostStart();
}

void GameOptions::SetCloseButtonShown(bool shown) {
  if (IExpandedRoleCardSeam* card = expandedRoleCardPanelController.Get()) SetActive(card->closeButton, shown);
}

// Game options and role options are exclusive: opening one closes the other. The expanded card's
// close button shows with game options and hides with role options.
void GameOptions::OpenGameOptionsPanel() {
  SetActive(RoleOptionsPanel, false);
  SetCloseButtonShown(true);
  SetActive(GameOptionsPanel, true);
  SetActive(minimizeButton.Get(), true);
}

// Closes the expanded card as well, which CloseRoleOptionsPanel and the minimize button get
// through this method.
void GameOptions::CloseGameAndRoleOptionsPanels() {
  SetActive(GameOptionsPanel, false);
  SetActive(RoleOptionsPanel, false);
  SetActive(ExpandedRoleCardPanel, false);
  SetActive(minimizeButton.Get(), false);
}

void GameOptions::ToggleGameOptionsPanel() {
  GameLoggingService& log = HudGame().Logging();
  if (IsGameOptionsPanelOpen()) {
    log.Log("Toggling Game Options Off");
    CloseGameAndRoleOptionsPanels();
  } else {
    log.Log("Toggling Game Options On");
    OpenGameOptionsPanel();
  }
}

void GameOptions::OpenRoleOptionsPanel() {
  SetActive(GameOptionsPanel, false);
  SetActive(RoleOptionsPanel, true);
  SetCloseButtonShown(false);
  SetActive(minimizeButton.Get(), true);
}

void GameOptions::HandleOnMinimizeClick() {
  PlayClickSound();
  CloseGameAndRoleOptionsPanels();
}

void GameOptions::HandleOnMaximizeClick() {
  PlayClickSound();
  OpenRoleOptionsPanel();
}

void GameOptions::CloseExpandedRoleCardPanel() {
  if (IsExpandedRoleCardPanelOpen()) SetActive(ExpandedRoleCardPanel, false);
}

// A card shown while role options are open gets no close button, matching OpenRoleOptionsPanel.
void GameOptions::HandleOnExpandedRoleCardPanelShown() { SetCloseButtonShown(!IsRoleOptionsPanelOpen()); }

void GameOptions::OnClickSaveLoadDeckButton() {
  platform::PlatformLog(platform::LogLevel::Info, "Clicked Save Load Button");
  HudGame().Interface().OnTrigger.Raise(InterfaceTrigger::TOGGLE_SAVE_LOAD_ROLEDECK);
}

void GameOptions::HandleOnReturnToHomeClicked() {
  PlayClickSound();
  // The provider's template is filled on first use, and only if it is unset and the dialog's key
  // is registered.
  if (DialogProvider* provider = dialogProvider.Get();
      provider && !provider->Template.IsValid() && platform::Templates::IsRegistered(DialogController::TemplateKey))
    provider->Template = platform::Templates::Get(DialogController::TemplateKey);
  DialogController* dialog = ShowDialog(dialogProvider.Get(), l10n("GUI_SETTINGS_RETURN_HOME_TITLE"),
                                        l10n("GUI_SETTINGS_RETURN_HOME_BLURB"), IconType::QUESTION, Preset::YES_NO);
  dialogController = dialog;
  if (!dialog) return;
  platform::Transform* mine = ParentOf(this);
  // Moving the dialog beside the column instead of under it keeps it visible when ValidateScreens
  // deactivates the column.
  if (platform::Transform* parent = mine ? mine->parent() : nullptr) dialog->gameObject()->transform()->SetParent(parent, false);
  dialogSubscription_ = dialog->AutoClose()->OnButtonActivated.Subscribe([](int32_t id) {
    if (id == kYes) HudGame().LeaveGame();
  });
}

// ---- OptionListItem ------------------------------------------------------------------------

void OptionListItem::SetData(const HostOptions::Data& choice, int32_t option) {
  optionData = choice;
  if (optionLabel)
    optionLabel->SetText(l10n(HostOptions::GetTitle(choice.type)));
  if (option == -1 && optionDropdown) {
    std::vector<platform::Dropdown::OptionData> entries;
    // A null pair still gets an empty entry, so the dropdown index keeps matching the index in
    // choice.options.
    for (const auto& pair : choice.options) entries.push_back({pair ? pair->key : std::string(), nullptr});
    optionDropdown->SetOptions(std::move(entries));
    // Set silently, or a host's row could send the start index to the simulation as a choice.
    // UpdateSelection then overrides it with the known selection: start index 2 and selection 4
    // end on 4.
    optionDropdown->SetValueWithoutNotify(choice.startIdx);
  }
  UpdateSelection();
  SetDropdownEnablement();
}

// Also the non-host row's answer to hostOptions changes. The silent setter keeps the update from
// counting as a user's choice.
void OptionListItem::UpdateSelection() {
  const GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  if (!sim || !optionDropdown) return;
  const int32_t selection = sim->GetHostOptionSelection(optionData.type);
  // Without a known selection the row keeps what it shows.
  if (selection != -1 && selection != optionDropdown->value()) optionDropdown->SetValueWithoutNotify(selection);
}

// Gives the row one of two roles: the host's dropdown sends changes, and everyone else's is locked
// and follows the simulation. Both earlier hookups are removed first, so repeated calls do not
// stack listeners and a change of host leaves no old one behind.
void OptionListItem::SetDropdownEnablement() {
  const GameView game = HudGame().Game();
  platform::Dropdown* dropdown = optionDropdown.Get();
  if (!dropdown) return;
  dropdown->onValueChanged.RemoveAllListeners();
  hostOptionsSubscription_.Reset();
  const bool host = game.AmIHost();
  GameSimulation* sim = game.GetCurrentGameSim();
  if (host) {
    // The listener captures the type by value and looks the simulation up on each change, so it
    // depends on neither the row nor a simulation that has been replaced.
    const HostOptions::Type type = optionData.type;
    dropdown->onValueChanged.AddListener([type](int value) {
      if (GameSimulation* current = HudGame().Game().GetCurrentGameSim())
        current->SetHostOption(type, static_cast<uint8_t>(value));
    });
  } else if (sim) {
    hostOptionsSubscription_ = sim->hostOptions.OnChanged.Subscribe([this](const auto&) { HandleOnHostOptionsChanged(); });
  }
  dropdown->SetInteractable(host);
  if (dropdownArrowGO) dropdownArrowGO->SetActive(host);
}

// ---- GameOptionsPanel ----------------------------------------------------------------------

void GameOptionsPanel::Start() {
  // From here on OnEnable may fill the list; before Start it does nothing, so the rows are not
  // built ahead of the template being hidden.
  isInitialized = true;
  if (listTemplate && listTemplate->gameObject()->activeSelf()) listTemplate->gameObject()->SetActive(false);
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim()) {
    // Capability changes rebuild the rows, so each one is wired again by SetDropdownEnablement for
    // the player's present host state.
    Listen(sim->capability.OnChanged, [this](const Capability&) { PopulateOptionItems(); });
    Listen(sim->hostOptions.OnChanged, [this](const auto&) { HandleOnHostOptionsChanged(); });
  }
  PopulateOptionItems();
}

void GameOptionsPanel::OnEnable() {
  if (isInitialized) PopulateOptionItems();
}

void GameOptionsPanel::PopulateOptionItems() {
  // The old rows are hidden before they are destroyed, so they leave the screen at once and do not
  // sit beside the new ones.
  for (auto it = optionList.rbegin(); it != optionList.rend(); ++it)
    if (OptionListItem* row = it->Get()) {
      row->gameObject()->SetActive(false);
      platform::Object::Destroy(row->gameObject());
    }
  optionList.clear();
  if (!listTemplate || !layoutGroup) return;
  platform::Transform* parent = ParentOf(layoutGroup.Get());
  for (const HostOptions::Data& choice : HostOptions::choices()) {
    OptionListItem* row = CreateFromTemplate(*listTemplate, *parent);
    if (!row) continue;
    row->gameObject()->SetActive(true);
    optionList.emplace_back(row);
    // The size already includes this row, so names start at 1, and a row that could not be created
    // leaves no gap.
    row->gameObject()->SetName("Option Item " + std::to_string(optionList.size()));
    row->SetData(choice, -1);
  }
}

// Only plays the sound; the rows refresh their own selection. The host hears nothing, and neither
// does a player whose panel is hidden.
void GameOptionsPanel::HandleOnHostOptionsChanged() {
  if (gameObject() && gameObject()->activeInHierarchy() && !HudGame().Game().AmIHost()) PlaySound(kHostChangedOption);
}

// ---- HostElements --------------------------------------------------------------------------

void HostElements::Start() {
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim()) {
    Listen(sim->capability.OnChanged, [this](const Capability&) { ValidateButtons(); });
    Listen(sim->observations->gameInfo.OnDataChanged, [this](const auto&) { ValidateButtons(); });
  }
  ValidateButtons();
}

// Follows the phase in both directions, so the panel returns when the lobby phase does.
void HostElements::ValidateButtons() {
  if (::GameOptionsPanel* panel = optionsPanel.Get()) panel->gameObject()->SetActive(HudGame().Game().IsLobbyPhase());
}
