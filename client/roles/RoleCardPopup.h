#pragma once
// The card of any role, opened by a left click on the role wherever it shows (a link, a role
// list row, a random-role row, a revealed role): the role's catalogue card, not the live state
// of the local one. One container in the popup layer owns at most one popup: a click on
// another role replaces it, a second click on the same role, a player click or the move to
// name picking closes it, and a click on a bucket closes it unless the bucket holds its role.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/game/GameInterfaceService.h"
#include "client/game/UIRoleData.h"
#include "client/hud/PopupController.h"
#include "client/roles/RoleCardPanel.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/TextLabel.h"

namespace RoleCardPopupRules {

struct Route {
  bool close = false;  // close the open popup
  bool open = false;   // then open one of the clicked role
  bool operator==(const Route&) const = default;
};
// What a role click does to the popup; `openRole` is the open popup's role, none when closed.
Route OnRoleClick(const RoleClickData& click, std::optional<Role> openRole, bool hasTemplate);

}  // namespace RoleCardPopupRules

class RoleCardPopupPanelBackground final : public UIController {
 public:
  platform::Ref<platform::Image> stillBackgroundImage;
  FactionType currentFaction = FactionType::NONE;

  void Start() override {
    if (currentFaction != FactionType::NONE) SetFaction(currentFaction);
  }
  void SetFaction(FactionType faction);
  void SetRoleAndFaction(Role, FactionType faction) { SetFaction(faction); }
  void SetRole(Role) {}
};

class RoleCardPopupPanel final : public UIController, public IRoleCardPopupPanelSeam {
 public:
  platform::Ref<platform::TextLabel> roleNameText;
  platform::Ref<platform::GameObject> roleDescGO;
  platform::Ref<platform::TextLabel> roleDescText;
  platform::Ref<platform::Image> roleIcon;
  platform::Ref<platform::Image> attackIcon, defenseIcon, attackGlow, defenseGlow;
  std::vector<platform::Ref<RoleCardInfoButton>> roleInfoButtonTemplates;
  std::vector<std::shared_ptr<platform::Sprite>> infoSlots;
  platform::Ref<platform::Image> infoSlot;
  platform::Ref<PipController> pips;
  platform::Ref<RoleCardPopupPanelBackground> rolecardBG;
  platform::Ref<platform::GameObject> specialAbilityPanelGO;
  ISpecialAbilityPanelSeam* specialAbilityPanel = nullptr;  // on specialAbilityPanelGO
  std::shared_ptr<const UIRoleData> roleData;
  const UIRoleDataInstance* myData = nullptr;
  RoleCardData roleCardData;
  std::vector<platform::Ref<RoleCardInfoButton>> roleInfoButtons;
  int32_t infoButtonsShowing = 0;
  std::function<bool()> isMobilePlatform;

  Role CurrentRole() const { return currentRole_; }

  void Start() override;
  void OnDestroy() override;

  void SetRole(Role role);
  void ShowRole(Role role, bool) override { SetRole(role); }

  void OnClickRoleDesc();
  void OnClickRoleAttributes();
  void OnClickRoleAbility();
  void OnClickRoleAbility2();
  void OnClickNecronomicon();
  void OnRollOverSpecialAbility(const std::string& text) { ShowDesc(text); }
  void OnMouseOverRoleAttack();
  void OnMouseOverRoleDefense();
  void OnRollOut();

 private:
  bool Mobile() const;
  void ShowDesc(const std::string& text);
  void DetermineFrameAndSlots(Role role);

  Role currentRole_ = Role::NONE;
};

// One open popup; closing destroys it.
class RoleCardPopupController final : public UIController {
 public:
  platform::Ref<RoleCardPopupPanel> roleCardPopupPanel;

  void OnDestroy() override;
  void Show(Role role);
  void OnClickClose();
  void Close();
};

class RoleCardPopupElementsPanel final : public UIController, public IRoleCardPopupSeam {
 public:
  platform::Ref<RoleCardPopupController> RoleCardPopupTemplate;

  RoleCardPopupController* roleCardPopupControllerInstance() const { return instance_.Get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void CloseRoleCardIfOpen() override;
  void UpdateRoleCardPopupAnchorRect(platform::RectTransform& anchor);
  void HandleOnRoleClicked(const RoleClickData& click);
  void HandleOnGameInfoChanged(const GameInfo& info);

 private:
  platform::Ref<RoleCardPopupController> instance_;
  platform::SubscriptionSet subs_;
};

// The role card popup's container and its hidden popup on the popup canvas.
void BuildRoleCardPopupPanels(HudCanvas canvas, platform::GameObject& root);
