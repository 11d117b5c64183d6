/*
 * Runs the lobby's player list as a view that is rebuilt from the simulation's state instead of
 * being patched. Game events, tab clicks and Show all lead to ValidateScreen, which destroys the
 * old rows, copies new ones from the templates and rewrites both captions. Show and Hide switch
 * the canvas group and tell the scene's popup controller whether the list is open and where its
 * role list popup anchors. Interface triggers pass through PlayerListRows::OnTrigger, which
 * decides between showing, hiding and doing nothing. A row keeps just its seat position and looks
 * up the seat's state when it is clicked.
 */
#include "client/hud/PlayerListPanel.h"

#include "client/game/GameInterfaceService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/game/RichText.h"
#include "client/hud/HudGame.h"
#include "client/hud/PlayerPopupRules.h"
#include "client/shell/HomeApplicationService.h"
#include "client/ui/PopupController.h"
#include "foundation/extensions/EngineExtensions.h"
#include "platform/core/GameObject.h"

namespace {

// Each row is deactivated before it is destroyed, so it can't show beside the new rows even if the
// object lives on past this call. Refs that are already empty are skipped, and the vector ends up
// empty either way.
template <typename T>
void DestroyRows(std::vector<platform::Ref<T>>& rows) {
  for (const auto& row : rows) {
    if (!row) continue;
    row->gameObject()->SetActive(false);
    platform::Object::Destroy(row->gameObject());
  }
  rows.clear();
}

// A copy of a row template beside it, or null when the template has no place.
template <typename T>
T* NewRow(const platform::Ref<T>& templ) {
  platform::Transform* parent = templ ? templ->gameObject()->transform()->parent() : nullptr;
  // The copy goes under the template's own parent, so new rows land in the same container as the
  // template.
  return parent ? UIController::CreateFromTemplate(*templ, *parent) : nullptr;
}

}  // namespace

// ---- PlayerListPlayerItem

void PlayerListPlayerItem::Start() {
  if (RightClickable* button = playerButton.Get()) {
    subscriptions_ += button->onRightClick().Subscribe([this] { OnClickPlayerButton(PointerButton::Right); });
    subscriptions_ += button->onLeftClick().Subscribe([this] { OnClickPlayerButton(PointerButton::Left); });
  }
}

void PlayerListPlayerItem::SetData(int32_t position, bool) {
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim()) {
    // The display name comes escaped for rich text, or is a character name of our own tables.
    if (playerName) playerName->SetText(sim->GetDisplayName(position));
    const std::string headshot = sim->GetPlayerHeadshot(position);
    // A seat without a headshot key keeps the image the row template came with.
    if (playerImage && !headshot.empty()) playerImage->SetSprite(platform::Sprite::Create(headshot, {96, 96}));
  }
  // Stored even when there is no simulation to read a name from, since a click uses this position
  // to find the seat.
  _characterPosition = position;
  gameObject()->SetActive(true);
}

// The seat is looked up at click time, so the popup rules see its present state and not the one
// from when the row was built. The sound comes before the lookup, so a left or right click is
// heard even when the seat has no state and nothing is broadcast.
void PlayerListPlayerItem::OnClickPlayerButton(PointerButton button) {
  if (button == PointerButton::Middle) return;
  PlaySound(kClickSound);
  GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  const DiscussionPlayerState* state =
      sim && sim->observations ? sim->observations->GetDiscussionPlayer(_characterPosition) : nullptr;
  if (!state) return;
  // RowClick may return nothing for this state, button and held keys; the click then ends here.
  if (auto click = PlayerPopupRules::RowClick(*state, button, PlayerPopupRules::HeldKeys())) {
    HudGame().Interface().BroadcastPlayerClicked(*click);
  }
}

// ---- PlayerListRecentPlayerItem

void PlayerListRecentPlayerItem::Init(const GameRecentPlayers::Entry& entry) {
  accountName = entry.accountName;
  // The label is escaped here because it is built from raw player or account names, whose markup
  // characters would otherwise be read as rich text. The rows of current players get their display
  // name already escaped.
  if (playerName) playerName->SetText(RichText::EscapeMarkup(PlayerListRows::RecentLabel(entry)));
  gameObject()->SetActive(true);
}

// ---- PlayerListPanel

PlayerListPanel::PlayerListPanel() {
  // Held as a function and asked again on each trigger, so it can be replaced after construction
  // without touching the application service.
  isMobilePlatform = [] { return HudGame().Application().IsMobilePlatform(); };
}

void PlayerListPanel::Awake() {
  ValidateScreen();
  Hide();
}

void PlayerListPanel::Start() {
  Hide();
  // The tab buttons are set to agree with isShowingRecentPlayers, which is reset to false below.
  if (FWK_Button* current = CurrentPlayersButton.Get(); current && !current->selected()) current->Select();
  if (FWK_Button* recent = RecentPlayersButton.Get()) recent->Deselect();
  // The templates stay in the scene as hidden sources for NewRow. SetData and Init activate each
  // copy, so a row appears once it has been filled.
  if (PlayerItemTemplate) PlayerItemTemplate->gameObject()->SetActive(false);
  if (RecentPlayerItemTemplate) RecentPlayerItemTemplate->gameObject()->SetActive(false);
  isShowingRecentPlayers = false;
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim()) {
    if (GameObservations* store = sim->observations.get()) {
      subscriptions_ += store->gameInfo.OnDataChanged.Subscribe([this](const auto&) {
        if (IsOpen()) Hide();
      });
      // Seat updates rebuild the list while it is closed too, so the captions and rows follow the
      // game regardless of visibility.
      subscriptions_ += store->OnDiscussionPlayerUpdated.Subscribe(
          [this](int32_t, const DiscussionPlayerState&) { ValidateScreen(); });
    }
    subscriptions_ += sim->capability.OnChanged.Subscribe([this](const auto&) { ValidateScreen(); });
    subscriptions_ += sim->recentPlayers.OnRecentPlayersUpdate.Subscribe(
        [this](const std::vector<GameRecentPlayers::Entry>&) { ValidateScreen(); });
  }
  subscriptions_ += HudGame().Interface().OnTrigger.Subscribe(
      [this](InterfaceTrigger trigger) { HandleInterfaceTrigger(trigger); });
  ValidateScreen();
  Hide();
}

// The popup controller may still hold this panel's anchor as a plain pointer, so the registration
// is withdrawn along with the subscriptions.
void PlayerListPanel::OnDestroy() {
  subscriptions_.Clear();
  UnregisterPopup();
}

void PlayerListPanel::Show() {
  if (panelCanvas) CanvasGroupExtensions::EnableRenderingAndInteraction(*panelCanvas);
  ValidateScreen();
  RegisterPopup();
}

// May be called on a list that is already closed, as Awake and Start do; it then just repeats the
// same resets.
void PlayerListPanel::Hide() {
  UnregisterPopup();
  if (panelCanvas) CanvasGroupExtensions::DisableRenderingAndInteraction(*panelCanvas);
}

void PlayerListPanel::ShowCurrentPlayers() {
  isShowingRecentPlayers = false;
  ValidateScreen();
}

void PlayerListPanel::ShowRecentPlayers() {
  isShowingRecentPlayers = true;
  ValidateScreen();
}

void PlayerListPanel::HandleOnCloseClicked() {
  PlaySound(kClickSound);
  Hide();
}

// Rebuilds everything from the current state. Both row lists are emptied, but only the chosen tab
// gets new rows, while both captions get their counts. With 7 valid seats and 2 recent players on
// the current tab, the captions are given 7 and 2 and seven rows are made. Without a simulation
// both counts are 0 and no row is made.
void PlayerListPanel::ValidateScreen() {
  ResetPlayersList();
  GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  std::vector<DiscussionPlayerState> seats;
  if (sim && sim->observations) {
    for (const auto& seat : sim->observations->discussionPlayers) {
      // Seats that have no data yet are passed over; the others are copied for CurrentSeats, which
      // drops the invalid ones.
      if (seat.Data) seats.push_back(*seat.Data);
    }
  }
  const std::vector<int32_t> current = PlayerListRows::CurrentSeats(seats);
  if (!isShowingRecentPlayers) {
    for (int32_t position : current) {
      PlayerListPlayerItem* row = NewRow(PlayerItemTemplate);
      // A missing template or parent would fail the same way for every further seat, so the loop
      // stops.
      if (!row) break;
      row->SetData(position, false);
      playersListItems.emplace_back(row);
    }
  }
  // A static empty list lets `recent` be a reference in both cases, without copying the recent
  // players.
  static const std::vector<GameRecentPlayers::Entry> kNone;
  const std::vector<GameRecentPlayers::Entry>& recent = sim ? sim->recentPlayers.recentPlayersList : kNone;
  if (CurrentPlayersText) CurrentPlayersText->SetText(PlayerListRows::Caption(l10n("GUI_NUM_PLAYERLIST"), current.size()));
  if (RecentPlayersText) RecentPlayersText->SetText(PlayerListRows::Caption(l10n("GUI_PLAYERLIST_RECENT"), recent.size()));
  if (isShowingRecentPlayers) {
    for (const GameRecentPlayers::Entry& entry : recent) {
      PlayerListRecentPlayerItem* row = NewRow(RecentPlayerItemTemplate);
      if (!row) break;
      row->Init(entry);
      recentPlayerItems.emplace_back(row);
    }
  }
}

void PlayerListPanel::ResetPlayersList() {
  DestroyRows(playersListItems);
  DestroyRows(recentPlayerItems);
}

void PlayerListPanel::RegisterPopup() {
  // The popup controller lives on the game scene; a list shown without one has nothing to
  // tell it.
  PopupController* popups = HudGame().Interface().popupController;
  if (!popups) return;
  // The update call takes no arguments, so the flag and the anchor have to be in place before it.
  // UnregisterPopup keeps the same order.
  popups->IsLobbyPlayerListOpen = true;
  popups->PlayerListRoleListPopupAnchor = RoleListPopupAnchor.Get();
  popups->UpdateRoleListPopupAnchor();
}

void PlayerListPanel::UnregisterPopup() {
  PopupController* popups = HudGame().Interface().popupController;
  if (!popups) return;
  popups->IsLobbyPlayerListOpen = false;
  popups->PlayerListRoleListPopupAnchor = nullptr;
  popups->UpdateRoleListPopupAnchor();
}

void PlayerListPanel::HandleInterfaceTrigger(InterfaceTrigger trigger) {
  // Whether the list is open is read from the canvas group through IsOpen, so there is no separate
  // flag to keep in step with Show and Hide.
  switch (PlayerListRows::OnTrigger(trigger, isMobilePlatform(), IsOpen(),
                                    HudGame().Interface().rightSideUIs)) {
    case PlayerListRows::TriggerAction::Show:
      Show();
      return;
    case PlayerListRows::TriggerAction::Hide:
      Hide();
      return;
    case PlayerListRows::TriggerAction::None:
      return;
  }
}
