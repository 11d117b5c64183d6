/*
 * Shows the lobby's role deck panel and decides when it is visible. RoleDeckPanelController
 * follows the simulation's deck, capability, player count, game mode and game info, and redraws a
 * pool of reusable rows with counts, labels and the start button. What the rows, sizes and button
 * states should be comes from RoleDeckPanelRules; this code applies the answers to the widgets.
 * RoleDeckController switches the whole panel on and off by phase and by what else occupies the
 * right side, and registers itself as a block element while shown.
 */
#include "client/roles/RoleDeckPanelController.h"

#include <string>

#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/roles/RolesGame.h"
#include "client/shell/audio/Sounds.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiElements.h"

namespace {

constexpr std::string_view kJoinSound = Sounds::JOIN;

void SetText(platform::TextLabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

// Falls back to a static empty deck, so the drawing code works the same with or without a
// simulation. The reference belongs to the simulation and is meant for immediate use.
const RoleDeckBuilder& CurrentDeck() {
  static const RoleDeckBuilder empty;
  const GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  return sim && sim->roleDeckBuilder.Data() ? *sim->roleDeckBuilder.Data() : empty;
}

}  // namespace

// ---- RoleDeckPanelController ------------------------------------------------------------

void RoleDeckPanelController::Start() {
  // The template is a row object itself, so it is hidden to keep it from appearing beside the rows
  // made from it.
  if (deckListItemTemplate && deckListItemTemplate->gameObject()->activeSelf()) SetActive(deckListItemTemplate.Get(), false);
  SetActive(splatIcon.Get(), false);
  // Rows are made before anything is subscribed, so the first redraw already finds them.
  EnsureRows(MAX_ITEMS);
  if (deckView)
    if (auto* rect = deckView->GetComponent<platform::RectTransform>()) startTop = -rect->offsetMax().y;
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  if (!sim) {
    platform::PlatformLog(platform::LogLevel::Warning, "RoleDeckPanelController: no game to follow.");
    return;
  }
  GameObservations& store = *sim->observations;
  Listen(sim->capability.OnChanged, [this](const Capability& c) { CapabilityUpdated(c); });
  Listen(sim->roleDeckBuilder.OnChanged, [this](const std::shared_ptr<RoleDeckBuilder>& deck) {
    if (deck) OnFullRoleDeck(*deck);
  });
  Listen(sim->validPlayerCount.OnChanged, [this](const int32_t& count) { HandleOnPlayerCountChanged(count); });
  Listen(store.gameMode.OnDataChanged, [this](const std::shared_ptr<GameMode>& mode) {
    if (mode) HandleOnGameModeChanged(*mode);
  });
  Listen(store.gameInfo.OnDataChanged, [this](const std::shared_ptr<GameInfo>& info) {
    if (info) HandleOnGameInfoChanged(*info);
  });
  // These two calls bring the panel to the present state without waiting for a change. The mode
  // sets whether the panel is wanted; the capability call then fills it if the game is in the
  // lobby.
  HandleOnGameModeChanged(RolesGame().Game().GetCurrentGameMode());
  CapabilityUpdated(sim->capability.Data());
}

// The pool only grows: rows are reused and never destroyed here. It can stop short when the
// template or layout group is missing or a row can't be made, so callers must check the size they
// got.
void RoleDeckPanelController::EnsureRows(size_t count) {
  if (!deckListItemTemplate || !cardDeckLayoutGroup) return;
  platform::Transform* parent = cardDeckLayoutGroup->gameObject()->transform();
  while (roleDeckListItems.size() < count) {
    RoleDeckListItem* row = CreateFromTemplate(*deckListItemTemplate, *parent);
    if (!row) return;
    // Rows are numbered from 0 in the order they are made, which is also their index in the pool.
    row->gameObject()->SetName("Deck Item " + std::to_string(roleDeckListItems.size()));
    row->Reset();
    row->gameObject()->SetActive(false);
    roleDeckListItems.emplace_back(row);
  }
}

// The capability passed in isn't read: the redraw looks up host rights and deck afresh. Outside
// the lobby phase nothing is drawn.
void RoleDeckPanelController::CapabilityUpdated(Capability) {
  if (RolesGame().Game().GetGamePhase() == GamePhase::LOBBY) Redraw();
}

void RoleDeckPanelController::OnFullRoleDeck(const RoleDeckBuilder&) { Redraw(); }

// The order matters. The rows come first because the size is worked out from the active ones, and
// ApplyPanelShown comes last because it may hide counts that PopulateDeckItems has just shown.
void RoleDeckPanelController::Redraw() {
  PopulateDeckItems();
  UpdateRoleHeaderLabel();
  UpdateInstructionsLabel();
  ValidateStartButtonState();
  AdjustSizeBasedOnRolesAdded();
  ApplyPanelShown();
}

std::vector<Role> RoleDeckPanelController::GetSortedRoleDeck() const {
  return RoleDeckPanelRules::GetSortedRoleDeck(CurrentDeck().roles);
}

void RoleDeckPanelController::PopulateDeckItems() {
  using Kind = RoleDeckPanelRules::Row::Kind;
  const RoleDeckPanelRules::Layout layout = RoleDeckPanelRules::LayOut(CurrentDeck());
  // Every row the deck needs: a deck the rules allow needs at most 35, a bad one from the
  // server more, and each is shown rather than cut off.
  EnsureRows(layout.rows.size());
  size_t index = 0;
  // Bounded by both lists, since the pool may hold fewer rows than the layout wants.
  for (; index < layout.rows.size() && index < roleDeckListItems.size(); ++index) {
    RoleDeckListItem* row = roleDeckListItems[index].Get();
    if (!row) continue;
    const RoleDeckPanelRules::Row& want = layout.rows[index];
    if (want.kind == Kind::Entry) {
      row->SetData(want.role, want.isBan);
      // Has to follow SetData, whose Reset hides the background.
      if (want.background) row->ShowBackground();
    } else {
      row->EnableSeparator(true, want.kind == Kind::BannedSeparator);
    }
  }
  // Reached with rows missing only when the pool could not grow far enough; the rows that exist
  // are still drawn.
  if (index < layout.rows.size())
    platform::PlatformLog(platform::LogLevel::Warning, "RoleDeckPanelController: only " + std::to_string(index) + " of " +
                                                           std::to_string(layout.rows.size()) + " deck rows could be made");
  // `index` carries on from the drawing loop, so each row beyond the layout is hidden. If a deck
  // shrinks from 12 rows to 9, the rows from index 9 on are cleared and no longer count towards
  // the size.
  for (; index < roleDeckListItems.size(); ++index) {
    if (RoleDeckListItem* row = roleDeckListItems[index].Get()) {
      row->gameObject()->SetActive(false);
      row->Reset();
    }
  }
  m_zeraCount = layout.zera;
  m_covenCount = layout.coven;
  m_neutralCount = layout.neutral;
  SetText(zeraCountText.Get(), std::to_string(layout.zera));
  SetText(covenCountText.Get(), std::to_string(layout.coven));
  SetText(neutralCountText.Get(), std::to_string(layout.neutral));
  SetText(anyCountText.Get(), std::to_string(layout.any));
  // The count of random entries is shown only when it is above zero.
  SetActive(anyCountText.Get(), layout.any > 0);
}

void RoleDeckPanelController::UpdateRoleHeaderLabel() {
  const GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  // Without a simulation the player count reads 0.
  SetText(playersCountText.Get(), std::to_string(sim ? sim->validPlayerCount.Data() : 0));
  SetText(rolesCountText.Get(), std::to_string(CurrentDeck().roles.size()));
}

void RoleDeckPanelController::UpdateInstructionsLabel() {
  const GameView game = RolesGame().Game();
  SetActive(lobbyInstructionsGO.Get(),
            RoleDeckPanelRules::InstructionsShown(game.GetCurrentGameType(), game.AmIHost(), CurrentDeck()));
}

void RoleDeckPanelController::ValidateStartButtonState() {
  const GameView game = RolesGame().Game();
  // The rule gets a callback for localising, so it can build the splat text without knowing this
  // controller.
  const RoleDeckPanelRules::StartState state =
      RoleDeckPanelRules::StartButton(game.GetCurrentGameMode(), game.InHostedLobby(), game.AmIHost(),
                                      [this](std::string_view key) { return l10n(key); });
  if (startButton) {
    startButton->SetInteractable(state.interactable);
    SetActive(startButton.Get(), state.buttonShown);
  }
  // The tooltip text is replaced only while the splat is to be shown, and before the icon appears.
  if (state.splatShown && splatTooltipTrigger) splatTooltipTrigger->NonLocalizedString = state.splatText;
  SetActive(splatIcon.Get(), state.splatShown);
  SetActive(waitText.Get(), state.waitTextShown);
}

// Looks at each row's own active flag, so the result doesn't depend on whether the panel around it
// is showing. Separators count as well, since they take up space.
int32_t RoleDeckPanelController::ActiveRowCount() const {
  int32_t count = 0;
  for (const auto& row : roleDeckListItems)
    if (row && row->gameObject()->activeSelf() && row->enabled()) ++count;
  return count;
}

void RoleDeckPanelController::AdjustSizeBasedOnRolesAdded() {
  // `startTop` is the value Start measured, not the current offset, so repeated redraws don't add
  // up.
  const RoleDeckPanelRules::Size size = RoleDeckPanelRules::SizeFor(ActiveRowCount(), startTop);
  if (deckView)
    if (auto* rect = deckView->GetComponent<platform::RectTransform>()) {
      const platform::Vector2 max = rect->offsetMax();
      // The offset is stored with its sign flipped: a measured offset of -120 gives a startTop of
      // 120, and a size.top of 120 is written back as -120. The x value stays as it was.
      rect->SetOffsetMax({max.x, -size.top});
    }
  if (scaler) scaler->SetMatchWidthOrHeight(size.match);
}

void RoleDeckPanelController::HandleOnGameModeChanged(const GameMode& mode) {
  // A lobby without a host starts on its timer: this client has no vote to start to send, so
  // the vote line would claim a vote nobody cast. A guest of a hosted lobby waits on the host.
  SetText(waitingText.Get(), GameTypeExtensions::IsNonHostedGameMode(mode.gameType) ? std::string() : l10n("GUI_WAITING_ON_HOST"));
  if (!canvas) return;
  // The tutorial hides the panel; other modes show it and refresh the start button, whose state
  // depends on the mode.
  if (mode.gameType == GameType::Tutorial) {
    SetPanelShown(false);
  } else {
    SetPanelShown(true);
    ValidateStartButtonState();
  }
}

void RoleDeckPanelController::HandleOnGameInfoChanged(const GameInfo& info) {
  // Leaving the lobby hides the panel, but only the step into the lobby shows it. Further updates
  // within the lobby change nothing, so they don't undo a hide made by the game mode.
  if (info.gamePhase != GamePhase::LOBBY)
    SetPanelShown(false);
  else if (m_gamePhase != GamePhase::LOBBY)
    SetPanelShown(true);
  // Stored last, because the test above needs the previous phase.
  m_gamePhase = info.gamePhase;
}

// The wish is remembered as well as applied, so each redraw can apply it again without knowing who
// set it.
void RoleDeckPanelController::SetPanelShown(bool shown) {
  panelWanted_ = shown;
  ApplyPanelShown();
}

void RoleDeckPanelController::ApplyPanelShown() {
  if (!canvas) return;
  // The three settings go together: transparency alone would leave an unseen panel taking clicks
  // from whatever lies behind it.
  canvas->SetAlpha(panelWanted_ ? 1.0f : 0.0f);
  canvas->SetInteractable(panelWanted_);
  canvas->SetBlocksRaycasts(panelWanted_);
  // A lobby without a host deals its roles at the start: until then the list and its counts
  // have nothing to show, and the box says when the roles come.
  const bool empty = GameTypeExtensions::IsNonHostedGameMode(RolesGame().Game().GetCurrentGameType()) &&
                     CurrentDeck().roles.empty();
  SetActive(deckView.Get(), !empty);
  for (platform::TextLabel* count :
       {rolesCountText.Get(), playersCountText.Get(), covenCountText.Get(), zeraCountText.Get(), neutralCountText.Get()})
    if (count) count->gameObject()->SetActive(!empty);
  // The random roles' count shows by its own rule, only when there are some.
  if (empty && anyCountText) anyCountText->gameObject()->SetActive(false);
  // The notice is the counterpart of the list: it shows exactly when the deck view is hidden as
  // empty.
  if (dealtAtStartText) {
    dealtAtStartText->gameObject()->SetActive(empty);
    if (empty) dealtAtStartText->SetText(l10n("GUI_ROLE_DECK_DEALT_AT_START"));
  }
}

void RoleDeckPanelController::HandleOnPlayerCountChanged(int32_t count) {
  // The sound plays only when the number differs from the last one seen, in either direction. The
  // labels and the start button are refreshed regardless.
  if (count != m_playerCount) {
    m_playerCount = count;
    PlaySound(kJoinSound);
  }
  UpdateRoleHeaderLabel();
  ValidateStartButtonState();
}

void RoleDeckPanelController::StartGame() {
  PlaySound(kClickSound);
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim()) sim->HostStart();
  // Disabled at once so that a second click doesn't send another start; the next
  // ValidateStartButtonState sets it again by the rules.
  if (startButton) startButton->SetInteractable(false);
}

// ---- RoleDeckController -----------------------------------------------------------------

void RoleDeckController::Start() {
  isShown = false;
  SetActive(RoleDeckPanel.Get(), false);
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim()) {
    GameObservations& store = *sim->observations;
    Listen(store.gameMode.OnDataChanged, [this](const auto&) { ValidatePanelVisibility(); });
    Listen(sim->capability.OnChanged, [this](const Capability&) { ValidateScreens(); });
    Listen(store.gameInfo.OnDataChanged, [this](const auto&) { ValidatePanelVisibility(); });
  }
  // Other panels opening or closing change this list, and so do this controller's own calls to
  // AddBlockElement and RemoveBlockElement.
  Listen(RolesGame().Interface().BlockElements.OnChanged,
         [this](const std::vector<IBlockElement*>&) { ValidatePanelVisibility(); });
  ValidateScreens();
}

void RoleDeckController::OnDestroy() {
  // The block list holds plain pointers, so an element that is still registered must leave it
  // before it is destroyed.
  if (isShown) RolesGame().Interface().RemoveBlockElement(this);
  isShown = false;
}

// Goes by the phase alone; ValidatePanelVisibility also weighs the other elements on the right.
void RoleDeckController::ValidateScreens() { Apply(RolesGame().Game().GetGamePhase() == GamePhase::LOBBY); }

void RoleDeckController::ValidatePanelVisibility() {
  bool otherOnRight = false;
  // The controller skips itself: once shown it is in this list and must not count as a rival for
  // its own place.
  for (IBlockElement* element : RolesGame().Interface().BlockElements.Data())
    if (element && element != this && element->blockLocation() == BlockElementLocation::Right) otherOnRight = true;
  Apply(RolesGame().Game().GetGamePhase() == GamePhase::LOBBY && !otherOnRight);
}

// Safe to call with an unchanged answer: the show and hide steps return early when `isShown`
// already matches, so the block element is added and removed once per change.
void RoleDeckController::Apply(bool visible) {
  SetActive(gameObject(), visible);
  if (visible)
    ShowRoleDeckPanel();
  else
    HideRoleDeckPanel();
}

void RoleDeckController::ShowRoleDeckPanel() {
  if (isShown) return;
  // Set before AddBlockElement, whose change notice can lead back here through
  // ValidatePanelVisibility; the nested call then returns at once and nothing is added twice.
  isShown = true;
  SetActive(RoleDeckPanel.Get(), true);
  RolesGame().Interface().AddBlockElement(this);
}

void RoleDeckController::HideRoleDeckPanel() {
  if (!isShown) return;
  // Cleared before the removal for the same reason, so a nested call doesn't remove the element
  // again.
  isShown = false;
  SetActive(RoleDeckPanel.Get(), false);
  RolesGame().Interface().RemoveBlockElement(this);
}
