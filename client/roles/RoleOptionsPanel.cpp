/*
 * Fills two grids of role cards and steps one host option back. Both panels take the same path:
 * Awake calls FollowGameMode, a mode of a new game type rebuilds the tabs, and a tab click stores
 * its filter, clears the tiles and makes new ones. PopulateListItems starts a reveal that Update
 * carries on, while RoleGridLayout places whichever children are active. The steps share
 * filterPredicate and roleCardListItems, so a refill sets the filter first, then removes, then
 * populates.
 */
#include "client/roles/RoleOptionsPanel.h"

#include <algorithm>

#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/game/RoleService.h"
#include "client/roles/RolesGame.h"
#include "client/shell/ClientRoleExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "platform/ui/RectTransform.h"
#include "rules/roles/RoleExtensions.h"

namespace {

// A copy of a hidden template under the template's own parent, shown.
template <typename T>
T* ShownCopyOf(T& original) {
  platform::GameObject* made =
      platform::Templates::InstantiateCopy(*original.gameObject(), original.transform()->parent());
  // Null when no copy was made, or from the last line when the copy carries no T. Both CreateTab
  // methods test for it and add no tab.
  if (!made) return nullptr;
  made->SetActive(true);
  return made->GetComponent<T>();
}

void SetFirstLabel(platform::Component& tab, const std::string& text) {
  if (platform::TextLabel* label = tab.gameObject()->GetComponentInChildren<platform::TextLabel>(true)) label->SetText(text);
}

}  // namespace

// ---- rules ------------------------------------------------------------------------------

// ---- the shared grid --------------------------------------------------------------------

namespace detail {

void RoleGridBase::Update() {
  if (roleRevealRoutine_) ShowRoleCardsOverTime();
}

// Only adds tiles. Callers run RemoveAllCardItems first, or the previous filter's tiles would stay
// beside the new ones.
void RoleGridBase::PopulateListItems() {
  const auto& catalogue = RolesGame().Roles().roleInfos;
  const std::vector<RoleInfo> entries = RoleGridRules::Entries(catalogue, filterPredicate, selectedSort, BucketsByNumber());
  RoleCardListItem* original = cardListItemTemplate.Get();
  platform::Transform* parent = cardViewLayoutGroup ? cardViewLayoutGroup->transform() : nullptr;
  if (!original) {
    platform::PlatformLog(platform::LogLevel::Warning, "Role grid has no tile template.");
    return;
  }
  for (const RoleInfo& info : entries) {
    platform::GameObject* made = platform::Templates::InstantiateCopy(*original->gameObject(), parent);
    RoleCardListItem* tile = made ? made->GetComponent<RoleCardListItem>() : nullptr;
    if (!tile) continue;
    made->SetActive(true);
    roleCardListItems.push_back(tile);
    // Named after the push, so the numbers start at 1 and start again once the list has been
    // cleared.
    made->SetName("Role Deck Card " + std::to_string(roleCardListItems.size()));
    LogTile(info.role);
    tile->SetData(info.role);
    // Comes after SetData, so the callback gets a tile that already has its role.
    if (onTileMade) onTileMade(*tile);
  }
  // Assigned, not emplaced: clang 14 judges the nested aggregate not default-constructible.
  roleRevealRoutine_ = Reveal{};
  // Takes the hiding step at once instead of at the next Update, since the loop above left the new
  // tiles active.
  ShowRoleCardsOverTime();
}

// One step per call. With three tiles, the call from PopulateListItems hides them all, the next
// three Updates show tiles 0, 1 and 2, and the third of these also ends the reveal, so IsRevealing
// turns false along with the last tile.
void RoleGridBase::ShowRoleCardsOverTime() {
  if (!roleRevealRoutine_) return;
  Reveal& reveal = *roleRevealRoutine_;
  if (!reveal.started) {
    reveal.started = true;
    reveal.tiles = roleCardListItems;
    for (const auto& tile : reveal.tiles)
      if (tile) tile->gameObject()->SetActive(false);
    if (reveal.tiles.empty()) roleRevealRoutine_.reset();
    return;
  }
  if (reveal.next < reveal.tiles.size()) {
    // A tile that is gone by now is passed over but still uses up its step, because the index
    // moves on either way.
    if (RoleCardListItem* tile = reveal.tiles[reveal.next].Get()) tile->gameObject()->SetActive(true);
    ++reveal.next;
  }
  if (reveal.next >= reveal.tiles.size()) roleRevealRoutine_.reset();
}

void RoleGridBase::RemoveAllCardItems() {
  for (const auto& tile : roleCardListItems)
    if (RoleCardListItem* item = tile.Get()) {
      // Arrange skips inactive children, so a tile switched off here takes no cell even if it is
      // still under the parent at the next layout.
      item->gameObject()->SetActive(false);
      platform::Object::Destroy(item->gameObject());
    }
  roleCardListItems.clear();
}

void RoleGridBase::FollowGameMode(platform::SubscriptionSet& subs) {
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  // Without a game simulation there is nothing to follow: no subscription is made and no tabs are
  // built.
  if (!sim) return;
  GameObservations& store = *sim->observations;
  subs += store.gameMode.OnDataChanged.Subscribe(
      [this](const std::shared_ptr<GameMode>& mode) { HandleOnGameModeChangedImpl(mode); });
  // The subscription reports changes, so the mode already in the store is handed over by hand. It
  // may be null, which TakeGameMode turns down.
  HandleOnGameModeChangedImpl(store.gameMode.Data);
}

// tabsGameType starts as GameType::None, so a first mode of that type builds no tabs. A later mode
// of the same type as the last one taken is turned down too, which keeps the player's tab and
// filter through a refresh.
bool RoleGridBase::TakeGameMode(const std::shared_ptr<GameMode>& mode) {
  // The store refreshes its record in place, so the game type alone tells a new mode.
  if (!mode || mode->gameType == tabsGameType) return false;
  tabsGameType = mode->gameType;
  m_gameMode = mode;
  return true;
}

}  // namespace detail

// ---- RoleOptionsPanel -------------------------------------------------------------------

std::vector<RoleGridRules::Tab> RoleOptionsPanel::Tabs() {
  return {{"All", RoleGridRules::EveryRole},
          {"Townies", RoleGridRules::Town},
          {"Coven", RoleGridRules::Coven},
          {"Neutrals", RoleGridRules::Neutral},
          {"Random", RoleGridRules::Bucket}};
}

void RoleOptionsPanel::Awake() {
  filterPredicate = RoleGridRules::EveryRole;
  if (cardListItemTemplate && cardListItemTemplate->gameObject()->activeSelf())
    cardListItemTemplate->gameObject()->SetActive(false);
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim())
    subs_ += sim->capability.OnChanged.Subscribe([this](const Capability& c) { CapabilityUpdated(c); });
  if (tabTemplate) tabTemplate->gameObject()->SetActive(false);
  // Builds the tabs and fills the grid before returning when a mode is there, so Awake needs no
  // fill of its own.
  FollowGameMode(subs_);
  SetActive(roleOptionsPanel, true);
  SetActive(AvailableCardsView, true);
}

void RoleOptionsPanel::OnEnable() { SetActive(AvailableCardsView, true); }

void RoleOptionsPanel::LogTile(Role role) const {
  platform::PlatformLog(platform::LogLevel::Info, "Set Data for role " + std::string(RoleName(role)));
}

platform::Button* RoleOptionsPanel::CreateTab(const std::string& label, RoleGridRules::Filter filter) {
  if (!tabTemplate) return nullptr;
  platform::Button* tab = ShownCopyOf(*tabTemplate);
  if (!tab) return nullptr;
  SetFirstLabel(*tab, label);
  // The listener owns its filter and copies it out on a click, so the tab can be clicked again and
  // again.
  tab->onClick.AddListener([this, filter = std::move(filter)] {
    filterPredicate = filter;
    RemoveAllCardItems();
    PopulateListItems();
  });
  tabInstances.push_back(tab);
  return tab;
}

void RoleOptionsPanel::HandleOnGameModeChangedImpl(const std::shared_ptr<GameMode>& mode) {
  if (!TakeGameMode(mode)) return;
  for (const auto& tab : tabInstances)
    if (tab) platform::Object::Destroy(tab->gameObject());
  tabInstances.clear();
  // The tab that set the old filter has just been destroyed, so the new set starts from every
  // role.
  filterPredicate = RoleGridRules::EveryRole;
  for (RoleGridRules::Tab& tab : Tabs()) CreateTab(tab.label, std::move(tab.filter));
  if (roleDeckSaveLoadButton) roleDeckSaveLoadButton->gameObject()->SetActive(true);
  RemoveAllCardItems();
  PopulateListItems();
}

void RoleOptionsPanel::CapabilityUpdated(Capability) {
  // A minimized panel is not refilled. Otherwise any capability change rebuilds the tiles without
  // reading the value, and filterPredicate is left alone, so the chosen tab's view stays.
  if (!roleOptionsPanel || !roleOptionsPanel->activeSelf()) return;
  SetActive(AvailableCardsView, true);
  RemoveAllCardItems();
  PopulateListItems();
}

void RoleOptionsPanel::HandleOnMinimizeClick() {
  PlaySound(kClickSound);
  SetActive(roleOptionsPanel, false);
}

void RoleOptionsPanel::HandleOnMaximizeClick() {
  PlaySound(kClickSound);
  SetActive(roleOptionsPanel, true);
  SetActive(AvailableCardsView, true);
}

// ---- RoleGridLayout ---------------------------------------------------------------------

void RoleGridLayout::Arrange() {
  platform::Transform* self = transform();
  // At least one column, because the count is a divisor below.
  const int32_t columns = std::max(1, constraintCount);
  int32_t index = 0;
  for (int i = 0; i < self->childCount(); ++i) {
    platform::Transform* child = self->GetChild(i);
    // Inactive children get no cell and don't advance the index, so during a reveal the shown
    // tiles fill the grid from the top left without gaps.
    if (!child || !child->gameObject()->activeSelf()) continue;
    auto* rect = dynamic_cast<platform::RectTransform*>(child);
    if (!rect) continue;
    // With 9 columns, cells of 58 by 175 and spacing of 37 by 0, index 10 is column 1, row 1 and
    // lands at (95, -175). Y is negated so that rows run downwards.
    const int32_t column = index % columns, row = index / columns;
    rect->SetSizeDelta(cellSize);
    rect->SetAnchoredPosition({static_cast<float>(column) * (cellSize.x + spacing.x),
                               -static_cast<float>(row) * (cellSize.y + spacing.y)});
    ++index;
  }
}

// ---- RoleSelectionPanel -----------------------------------------------------------------

std::vector<RoleSelectionPanel::SelectionTab> RoleSelectionPanel::Tabs() {
  // Townies has to stay first: HandleOnGameModeChangedImpl selects the front tab and sets the Town
  // filter to match. The keys are localized there, when the tabs are made.
  return {{"GUI_ROLE_LIST_TOWNIES", RoleGridRules::Town, FilterType::Townies},
          {"GUI_ROLE_LIST_COVEN", RoleGridRules::Coven, FilterType::Coven},
          {"GUI_ROLE_LIST_NEUTRALS", RoleGridRules::NeutralWithoutHorsemen, FilterType::Neutrals},
          {"GUI_ROLE_LIST_RANDOM", RoleGridRules::Bucket, FilterType::Random},
          {"GUI_ROLE_LIST_MODIFIERS", RoleGridRules::Modifier, FilterType::Modifiers}};
}

RoleSelectionPanel::GridShape RoleSelectionPanel::ShapeOf(FilterType type) const {
  switch (type) {
    // The default shapes give full rows of nearly equal width: townies 8 * (58 + 37) + 58 = 818,
    // coven 4 * 175 + 100 = 800, neutrals 3 * 235 + 100 = 805. Changing a column count calls for
    // new spacing to keep that.
    case FilterType::Townies: return {townieCellSizeX, townieCellSizeY, townieSpacingX, townieSpacingY, townieColumnCount};
    case FilterType::Coven: return {covenCellSizeX, covenCellSizeY, covenSpacingX, covenSpacingY, covenColumnCount};
    case FilterType::Neutrals:
      return {neutralsCellSizeX, neutralsCellSizeY, neutralsSpacingX, neutralsSpacingY, neutralsColumnCount};
    case FilterType::Random: return {randomCellSizeX, randomCellSizeY, randomSpacingX, randomSpacingY, randomColumnCount};
    case FilterType::Modifiers:
      return {modifierCellSizeX, modifierCellSizeY, modifierSpacingX, modifierSpacingY, modifierColumnCount};
  }
  // Reached only by a value outside the enumerators, which gets the townie shape.
  return {townieCellSizeX, townieCellSizeY, townieSpacingX, townieSpacingY, townieColumnCount};
}

void RoleSelectionPanel::ApplyShape(FilterType type) {
  RoleGridLayout* grid = gridLayoutGroup.Get();
  if (!grid) return;
  const GridShape shape = ShapeOf(type);
  // Only stores the numbers. The tiles move when the grid's next LateUpdate runs Arrange.
  grid->cellSize = {static_cast<float>(shape.cellSizeX), static_cast<float>(shape.cellSizeY)};
  grid->spacing = {static_cast<float>(shape.spacingX), static_cast<float>(shape.spacingY)};
  grid->constraintCount = shape.columnCount;
}

void RoleSelectionPanel::Awake() {
  filterPredicate = RoleGridRules::EveryRole;
  if (cardListItemTemplate && cardListItemTemplate->gameObject()->activeSelf())
    cardListItemTemplate->gameObject()->SetActive(false);
  subs_ += RolesGame().Interface().OnTrigger.Subscribe([this](InterfaceTrigger t) { HandleInterfaceTrigger(t); });
  if (tabTemplate) tabTemplate->gameObject()->SetActive(false);
  FollowGameMode(subs_);
  // Comes after FollowGameMode, so the tabs and tiles are already being prepared while the picker
  // starts out closed.
  Hide();
}

FWK_Button* RoleSelectionPanel::CreateTab(const std::string& label, RoleGridRules::Filter filter, FilterType type) {
  if (!tabTemplate) return nullptr;
  FWK_Button* tab = ShownCopyOf(*tabTemplate);
  if (!tab) return nullptr;
  SetFirstLabel(*tab, label);
  if (platform::Transform* parent = tabTemplate->transform()->parent())
    if (FWK_ButtonGroup* group = parent->gameObject()->GetComponentInParent<FWK_ButtonGroup>()) {
      // The group is kept on the tab as well, because HandleOnGameModeChangedImpl needs it to
      // unregister the button later.
      tab->buttonGroup = group;
      group->RegisterButtonWithGroup(*tab);
    }
  tab->onClick().AddListener([this, filter = std::move(filter), type] {
    PlaySound(kClickSound);
    filterPredicate = filter;
    ApplyShape(type);
    RemoveAllCardItems();
    PopulateListItems();
  });
  tabInstances.push_back(tab);
  return tab;
}

void RoleSelectionPanel::HandleOnGameModeChangedImpl(const std::shared_ptr<GameMode>& mode) {
  if (!TakeGameMode(mode)) return;
  for (const auto& tab : tabInstances)
    if (FWK_Button* button = tab.Get()) {
      // Unregistered before it is destroyed, so the group doesn't go on listing a dead button.
      if (button->buttonGroup) button->buttonGroup->UnregisterButtonWithGroup(*button);
      platform::Object::Destroy(button->gameObject());
    }
  tabInstances.clear();
  filterPredicate = RoleGridRules::Town;
  for (SelectionTab& tab : Tabs()) CreateTab(l10n(tab.key), std::move(tab.filter), tab.type);
  if (!tabInstances.empty() && tabInstances.front()) tabInstances.front()->Select();
  RemoveAllCardItems();
  PopulateListItems();
}

void RoleSelectionPanel::HandleInterfaceTrigger(InterfaceTrigger trigger) {
  // The player list trigger leaves the picker as it is. The role deck trigger opens a closed
  // picker, and whatever else arrives closes it, including the role deck trigger when the picker
  // is open.
  if (trigger == InterfaceTrigger::TOGGLE_PLAYER_LIST || !panelCanvas) return;
  if (trigger == InterfaceTrigger::TOGGLE_ROLE_DECK && !panelCanvas->interactable())
    Show();
  else
    Hide();
}

void RoleSelectionPanel::HandleOnMinimizeClick() {
  PlaySound(kClickSound);
  // Closes by way of the trigger, not by calling Hide: HandleInterfaceTrigger finds the panel
  // interactable and hides it, and other subscribers hear of the toggle too.
  RolesGame().Interface().OnTrigger.Raise(InterfaceTrigger::TOGGLE_ROLE_DECK);
}

void RoleSelectionPanel::Show() {
  if (platform::CanvasGroup* group = panelCanvas.Get()) {
    group->SetAlpha(1);
    group->SetInteractable(true);
    group->SetBlocksRaycasts(true);
  }
}

void RoleSelectionPanel::Hide() {
  if (platform::CanvasGroup* group = panelCanvas.Get()) {
    group->SetAlpha(0);
    // The interactable flag doubles as the open state that IsShown and HandleInterfaceTrigger
    // read, so Show and Hide must both set it. No object is deactivated, so a reveal can run on
    // while the picker is closed.
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
  }
}

// ---- RoleOptionsListItem ----------------------------------------------------------------

const HostOptions* RoleOptionsListItem::options() { return RolesGame().Game().GetCurrentHostOptions(); }

void RoleOptionsListItem::Start() {
  // A capability change may come with a change of host, so the button is checked again then, and
  // once below for the state at the start.
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim())
    subs_ += sim->capability.OnChanged.Subscribe([this](const Capability&) { ValidateButtons(); });
  if (left) subs_ += left->onClick.Subscribe([this] { OnClickLeft(); });
  ValidateButtons();
}

void RoleOptionsListItem::ValidateButtons() {
  if (left) left->gameObject()->SetActive(RolesGame().Game().AmIHost());
}

void RoleOptionsListItem::OnClickLeft() {
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  const HostOptions* current = options();
  if (!sim || !current) return;
  // Sends the previous value to the simulation and leaves bodyText alone, which changes at the
  // next SetData.
  sim->SetHostOption(optionType, current->Prev(optionType));
}

void RoleOptionsListItem::SetData(HostOptions::Type type) {
  optionType = type;
  const HostOptions* current = options();
  // The title depends on the type alone, but the description needs the current options, so without
  // a game the body keeps its old text.
  if (headerText) headerText->SetText(HostOptions::GetTitle(type));
  if (bodyText && current) bodyText->SetText(current->GetDescription(type));
}
