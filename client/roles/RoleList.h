#pragma once
// The game's role list on the HUD, beside the graveyard: a roles tab (the deck sorted by
// alignment) and a modifier tab (the modifier cards, then the bans below a divider). Each row
// shows the role's name in its faction colour; a shift and right click strikes it through (the
// player's own bookkeeping) and every click is broadcast as a role click for the role card, the
// role menu, the random-role list or a chat mention. The controller decides which of the role
// list and the graveyard shows, follows the interface triggers, steps both aside for the death
// announcements and the chat log, and opens the graveyard by itself after the first death.

#include <functional>
#include <string>
#include <vector>

#include "client/game/GameInterfaceService.h"
#include "client/game/UIRoleData.h"
#include "client/ui/GameCanvasTable.h"
#include "client/roles/RoleListRules.h"
#include "client/ui/InputMasks.h"
#include "client/ui/seams/GraveyardPanelSeam.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "rules/observations/GameObservations.h"

class RoleListItem final : public UIController {
 public:
  platform::Ref<platform::TextLabel> roleLabel;
  Role role = Role::NONE;
  platform::Ref<RightClickable> roleButton;
  platform::Event<Role, PointerButton> OnRoleClicked;
  bool isCrossedOut = false;

  void Start() override;
  void OnDestroy() override { subs_.Clear(); }

  void SetRole(Role newRole, bool isBanned = false);
  // The click with the keys held now; the second form takes them from the caller.
  void OnClickRoleButton(PointerButton button) { OnClickRoleButton(button, RoleClickRouting::CurrentKeys()); }
  void OnClickRoleButton(PointerButton button, const RoleClickRouting::Keys& keys);
  void OnCrossOutInRoleMenuClicked();
  void ValidateCrossOut();

 private:
  std::string name_;
  platform::SubscriptionSet subs_;
};

class HudRoleListPanel final : public UIController {
 public:
  platform::Ref<RoleListItem> itemTemplate;
  platform::Ref<RoleListItem> separatorItem;
  std::vector<platform::Ref<RoleListItem>> roleListItems;
  std::vector<platform::Ref<RoleListItem>> modifierListItems;
  platform::Ref<platform::GameObject> panel;
  platform::Ref<platform::TextLabel> titleText;
  platform::Ref<platform::TextLabel> noModifiersText;
  platform::Ref<platform::RectTransform> RoleListPopupAnchor;
  bool isShowingGameModifiers = false;

  void Start() override;
  void OnDestroy() override;

  void Show();
  void Hide();
  void Toggle();
  bool IsShowing() const;
  void UpdateRoleList();
  void OnShowRolesClick();
  void OnShowGameModifiersClick();
  void ClearListItems();
  // The role rows' roles in their order on screen.
  std::vector<Role> RoleRowsOnScreen() const;

 private:
  void ShowRoles();
  void ShowModifiers();
  RoleListItem* MakeRow(Role role, bool modifierRow);
  void SortRoleRows();
  void HandleRowClicked(Role role, PointerButton button);

  platform::SubscriptionSet subs_;
};

class HudRoleListAndGraveyardController final : public UIController {
 public:
  platform::Ref<platform::CanvasGroup> panelCanvas;
  platform::Ref<HudRoleListPanel> roleListPanel;
  platform::Ref<IGraveyardPanelSeam> graveyardPanel;
  platform::Ref<platform::Image> ownBackground, roleListPanelBackground, graveyardPanelBackground;
  platform::Ref<platform::GameObject> maximizeRoleListButtonGO, maximizeGraveyardButtonGO;
  RoleListRules::Switch state;
  std::function<bool()> isMobilePlatform;
  std::function<bool()> keepUIOpen;

  void Start() override;
  void OnDestroy() override { subs_.Clear(); }

  void RoleListToggle();
  void GraveyardToggle();
  void Hide();
  void ValidateVisibility();
  void PlayClickSound();
  void HandleInterfaceTrigger(InterfaceTrigger trigger);
  void HandleOnGameInfoChanged(const GameInfo& info);
  void HandleChatLogOpenChanged(bool open);

 private:
  bool Mobile() const;
  bool KeepUIOpen() const;
  RoleListRules::Switch::Shown Current() const;
  void Apply(RoleListRules::Switch::Shown shown);

  platform::SubscriptionSet subs_;
};

void RegisterRoleListTemplates();
// The role list and its controller on the role-list-and-graveyard canvas.
void BuildRoleListPanels(HudCanvas canvas, platform::GameObject& root);
