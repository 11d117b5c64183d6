#pragma once
// One row of the lobby's deck view: a modifier card, a deck entry or a banned role with its
// coloured name and icon, or a separator. The host of a custom game gets a plus button (another
// copy, when the deck rules would take it) and a minus button (one copy fewer, or the unban);
// a control and left click removes at once. Any other click is a role click for the role card,
// the role menu, the expanded card or a mention. The row changes nothing itself: every edit is
// sent to the server, whose answer redraws the view.

#include <memory>

#include "client/game/UIRoleData.h"
#include "client/ui/InputMasks.h"
#include "client/ui/UIController.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"
#include "rules/roles/RoleEnums.h"

class RoleDeckListItem final : public UIController {
 public:
  platform::Ref<platform::TextLabel> roleName;
  platform::Ref<platform::Button> addRole;
  platform::Ref<platform::Button> removeRole;
  platform::Ref<platform::Button> listItemButton;
  Role role = Role::NONE;
  bool isBan = false;
  platform::Ref<platform::Image> roleImage;
  platform::Ref<platform::GameObject> separatorGO;
  platform::Ref<platform::GameObject> separatorBannedGO;
  std::shared_ptr<platform::Sprite> bannedSprite;
  platform::Ref<platform::GameObject> background;
  platform::Ref<RightClickable> roleButton;
  std::shared_ptr<const UIRoleData> uiRoleData;
  bool bCanHaveAddButton = false;
  bool bCanHaveMinusButton = false;

  void Start() override;
  void OnDestroy() override;

  void SetData(Role newRole, bool newIsBan);
  void EnableSeparator(bool enable, bool banned);
  void Reset();
  void ShowBackground();
  // Hover: the allowed buttons show; leaving the row hides both.
  void ShowButtons();
  void OnPointerExit();
  void ValidateButtons();
  // The click with the keys held now; the second form takes them from the caller.
  void OnClickRoleButton(PointerButton button) { OnClickRoleButton(button, RoleClickRouting::CurrentKeys()); }
  void OnClickRoleButton(PointerButton button, const RoleClickRouting::Keys& keys);
  bool IsSeparator() const;

 private:
  void SendAdd();
  void SendRemove();
  void RemoveAllButtonListeners();

  platform::Subscription capability_;
  platform::Subscription leftClick_;
  platform::Subscription rightClick_;
};
