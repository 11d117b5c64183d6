#pragma once
// The lobby's role grids: every role, bucket and modifier card of the role catalogue as tiles,
// filtered by tabs made for the game type, sorted by name (buckets last) and revealed one tile
// per frame. RoleOptionsPanel is the grid of the game options column's role view;
// RoleSelectionPanel is the role picker that the role deck trigger opens and closes, with a
// grid shape per tab. RoleOptionsListItem shows one host option and steps it back. None keeps
// game state: tiles ask the deck, the catalogue comes from the role service.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/game/GameCatalogs.h"
#include "client/game/GameInterfaceService.h"
#include "client/ui/GameCanvasTable.h"
#include "client/roles/RoleCardListItem.h"
#include "client/roles/RoleGridRules.h"
#include "client/ui/FWK_Button.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/TextLabel.h"
#include "protocol/game/LobbyMessages.h"
#include "rules/decks/HostOptions.h"
#include "rules/observations/GameObservations.h"
#include "rules/records/GamePhases.h"

namespace detail {

// The grid both panels share: tiles made from a template for the filtered catalogue, and the
// reveal that hides them all and then shows one per frame.
class RoleGridBase : public UIController {
 public:
  // The tiles' parent; its layout arranges them.
  platform::Ref<platform::Component> cardViewLayoutGroup;
  platform::Ref<RoleCardListItem> cardListItemTemplate;
  platform::Color roleNameColor{1, 1, 1, 1};
  platform::Color traitorRoleNameColor{1, 1, 1, 1};
  std::vector<platform::Ref<RoleCardListItem>> roleCardListItems;
  RoleGridRules::Filter filterPredicate = RoleGridRules::EveryRole;
  SortType selectedSort = SortType::ALPHA;
  std::shared_ptr<GameMode> m_gameMode;
  GameType tabsGameType = GameType::None;
  // Called for every tile made, before the reveal starts (the lobby wires hover previews).
  std::function<void(RoleCardListItem&)> onTileMade;

  void Update() override;

  void PopulateListItems();
  void RemoveAllCardItems();
  void UpdateRoleList() {
    RemoveAllCardItems();
    PopulateListItems();
  }
  void ShowRoleCardsOverTime();
  bool IsRevealing() const { return roleRevealRoutine_.has_value(); }

 protected:
  virtual bool BucketsByNumber() const = 0;
  virtual void LogTile(Role) const {}
  // Subscribes to the game mode observation and builds the tabs for the current mode.
  void FollowGameMode(platform::SubscriptionSet& subs);
  virtual void HandleOnGameModeChangedImpl(const std::shared_ptr<GameMode>& mode) = 0;
  // True (and the mode remembered) when the mode asks for new tabs.
  bool TakeGameMode(const std::shared_ptr<GameMode>& mode);

 private:
  struct Reveal {
    std::vector<platform::Ref<RoleCardListItem>> tiles;
    size_t next = 0;
    bool started = false;
  };
  std::optional<Reveal> roleRevealRoutine_;
};

}  // namespace detail

class RoleOptionsPanel final : public detail::RoleGridBase {
 public:
  platform::Ref<platform::GameObject> gameOptions;
  platform::Ref<platform::GameObject> roleOptionsPanel;
  platform::Ref<platform::GameObject> AvailableCardsView;
  platform::Ref<platform::Button> roleDeckSaveLoadButton;
  platform::Ref<platform::Button> tabTemplate;
  std::vector<platform::Ref<platform::Button>> tabInstances;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override { subs_.Clear(); }

  static std::vector<RoleGridRules::Tab> Tabs();
  platform::Button* CreateTab(const std::string& label, RoleGridRules::Filter filter);
  void HandleOnGameModeChanged(const std::shared_ptr<GameMode>& mode) { HandleOnGameModeChangedImpl(mode); }
  void CapabilityUpdated(Capability capability);
  void HandleOnMinimizeClick();
  void HandleOnMaximizeClick();

 protected:
  bool BucketsByNumber() const override { return false; }
  void LogTile(Role role) const override;
  void HandleOnGameModeChangedImpl(const std::shared_ptr<GameMode>& mode) override;

 private:
  platform::SubscriptionSet subs_;
};

// The grid's shape: cell size, spacing and columns, laid out from the top left.
class RoleGridLayout final : public platform::Component {
 public:
  platform::Vector2 cellSize{100, 175};
  platform::Vector2 spacing{0, 0};
  int32_t constraintCount = 4;

  void LateUpdate() override { Arrange(); }
  void Arrange();
};

class RoleSelectionPanel final : public detail::RoleGridBase {
 public:
  enum class FilterType : int32_t { Townies = 0, Coven = 1, Neutrals = 2, Random = 3, Modifiers = 4 };

  struct GridShape {
    int32_t cellSizeX, cellSizeY, spacingX, spacingY, columnCount;
    bool operator==(const GridShape&) const = default;
  };

  platform::Ref<FWK_Button> tabTemplate;
  std::vector<platform::Ref<FWK_Button>> tabInstances;
  platform::Ref<RoleGridLayout> gridLayoutGroup;
  platform::Ref<platform::CanvasGroup> panelCanvas;
  int32_t townieCellSizeX = 58, townieCellSizeY = 175, townieSpacingX = 37, townieSpacingY = 0, townieColumnCount = 9;
  int32_t covenCellSizeX = 100, covenCellSizeY = 175, covenSpacingX = 75, covenSpacingY = 0, covenColumnCount = 5;
  int32_t neutralsCellSizeX = 100, neutralsCellSizeY = 175, neutralsSpacingX = 135, neutralsSpacingY = 0,
          neutralsColumnCount = 4;
  int32_t randomCellSizeX = 100, randomCellSizeY = 175, randomSpacingX = 40, randomSpacingY = 0, randomColumnCount = 6;
  int32_t modifierCellSizeX = 100, modifierCellSizeY = 175, modifierSpacingX = 135, modifierSpacingY = 0,
          modifierColumnCount = 4;

  void Awake() override;
  void OnDestroy() override { subs_.Clear(); }

  struct SelectionTab {
    std::string key;
    RoleGridRules::Filter filter;
    FilterType type;
  };
  static std::vector<SelectionTab> Tabs();
  GridShape ShapeOf(FilterType type) const;
  FWK_Button* CreateTab(const std::string& label, RoleGridRules::Filter filter, FilterType type);
  void HandleOnGameModeChanged(const std::shared_ptr<GameMode>& mode) { HandleOnGameModeChangedImpl(mode); }
  void HandleInterfaceTrigger(InterfaceTrigger trigger);
  void HandleOnMinimizeClick();
  void Show();
  void Hide();
  bool IsShown() const { return panelCanvas && panelCanvas->interactable(); }

 protected:
  bool BucketsByNumber() const override { return true; }
  void HandleOnGameModeChangedImpl(const std::shared_ptr<GameMode>& mode) override;

 private:
  void ApplyShape(FilterType type);

  platform::SubscriptionSet subs_;
};

class RoleOptionsListItem final : public UIController {
 public:
  platform::Ref<platform::TextLabel> headerText;
  platform::Ref<platform::TextLabel> bodyText;
  platform::Ref<platform::Button> left;
  HostOptions::Type optionType{};

  void Start() override;
  void OnDestroy() override { subs_.Clear(); }

  void SetData(HostOptions::Type type);
  void ValidateButtons();
  void OnClickLeft();
  // The lobby's host options now; none without a game.
  static const HostOptions* options();

 private:
  platform::SubscriptionSet subs_;
};

void RegisterRoleGridTemplates();
// The role grids: the role options grid inside the game options column, with the expanded role
// card there; the role picker on the deck builder canvas.
void BuildRoleGridPanels(HudCanvas canvas, platform::GameObject& root);
