#pragma once
// The lobby's deck view: the deck of the coming game as a list (modifier cards, the entries
// grouped by alignment, then the bans), the player and role counts, the per-alignment counters,
// the host's instructions over an empty custom deck, and the start button with the reason the
// game cannot start yet. It keeps no deck of its own and redraws whenever the server's deck
// changes. Rows are made as the deck needs them, so every entry of a deck shows.
//
// RoleDeckController shows the panel in the lobby and steps it aside while another panel holds
// the right side of the screen.

#include <cstdint>
#include <vector>

#include "client/game/GameInterfaceService.h"
#include "client/roles/RoleDeckListItem.h"
#include "client/roles/RoleDeckPanelRules.h"
#include "client/ui/Tooltips.h"
#include "client/ui/UIController.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/TextLabel.h"
#include "protocol/game/LobbyMessages.h"
#include "rules/decks/RoleDeckBuilder.h"
#include "rules/observations/GameObservations.h"

class RoleDeckPanelController final : public UIController {
 public:
  platform::Ref<platform::GameObject> lobbyInstructionsGO;
  platform::Ref<platform::GameObject> deckView;
  // Said in the list's place while a lobby without a host has no roles yet.
  platform::Ref<platform::TextLabel> dealtAtStartText;
  platform::Ref<platform::LayoutGroup> cardDeckLayoutGroup;
  platform::Ref<RoleDeckListItem> deckListItemTemplate;
  platform::Ref<platform::TextLabel> rolesCountText;
  platform::Ref<platform::TextLabel> playersCountText;
  platform::Ref<platform::TextLabel> covenCountText;
  platform::Ref<platform::TextLabel> zeraCountText;
  platform::Ref<platform::TextLabel> neutralCountText;
  platform::Ref<platform::TextLabel> anyCountText;
  platform::Ref<platform::TextLabel> waitingText;  // optional
  platform::Ref<platform::GameObject> splatIcon;
  platform::Ref<TooltipTrigger> splatTooltipTrigger;  // on splatIcon
  platform::Ref<platform::GameObject> waitText;
  platform::Ref<platform::Button> startButton;
  platform::Ref<platform::CanvasGroup> canvas;
  platform::Ref<platform::CanvasScaler> scaler;
  std::vector<platform::Ref<RoleDeckListItem>> roleDeckListItems;
  static constexpr size_t MAX_ITEMS = RoleDeckPanelRules::kInitialRows;

  int32_t m_zeraCount = 0, m_covenCount = 0, m_neutralCount = 0;
  int32_t m_playerCount = 0;
  GamePhase m_gamePhase = GamePhase::NONE;
  float startTop = 0;

  void Start() override;

  void PopulateDeckItems();
  std::vector<Role> GetSortedRoleDeck() const;
  void UpdateRoleHeaderLabel();
  void UpdateInstructionsLabel();
  void ValidateStartButtonState();
  void AdjustSizeBasedOnRolesAdded();
  void StartGame();

  void CapabilityUpdated(Capability capability);
  void OnFullRoleDeck(const RoleDeckBuilder& deck);
  void HandleOnPlayerCountChanged(int32_t count);
  void HandleOnGameModeChanged(const GameMode& mode);
  void HandleOnGameInfoChanged(const GameInfo& info);

  // Rows on screen and enabled, separators included.
  int32_t ActiveRowCount() const;

 private:
  void Redraw();
  // Makes rows from the template until there are `count`.
  void EnsureRows(size_t count);
  // Shows the panel when `shown`; a lobby without a host whose deck is still empty (its roles
  // come with the deal) says so in its box instead of an empty list and its counts.
  void SetPanelShown(bool shown);
  void ApplyPanelShown();
  bool panelWanted_ = true;
};

class RoleDeckController final : public UIController, public IBlockElement {
 public:
  platform::Ref<platform::GameObject> RoleDeckPanel;
  bool isShown = false;

  BlockElementLocation blockLocation() const override { return BlockElementLocation::Right; }

  void Start() override;
  void OnDestroy() override;

  void ValidateScreens();
  void ValidatePanelVisibility();
  void ShowRoleDeckPanel();
  void HideRoleDeckPanel();

 private:
  // The controller's object and the panel, shown or hidden together.
  void Apply(bool visible);
};

void RegisterRoleDeckPanelTemplates();
// The deck view in the role deck slot of the lobby's game-options column.
enum class HudCanvas : uint8_t;
void BuildRoleDeckPanels(HudCanvas canvas, platform::GameObject& root);
