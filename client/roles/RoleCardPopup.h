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
#include "client/ui/PopupController.h"
#include "client/roles/RoleCardPanel.h"
#include "client/ui/PopupHost.h"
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

// The card's ground for a faction's colour: the faction's hue over the card's dark ground,
// opaque, so that what the card covers (the name tags of the town) never shows through its text,
// and the role's name, in the faction's full colour, still stands out from it.
platform::Color BackgroundColor(platform::Color factionColor);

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

// The card of a role as the catalogue has it.
class RoleCardPopupPanel final : public RoleCardFace, public IRoleCardPopupPanelSeam {
 public:
  platform::Ref<RoleCardPopupPanelBackground> rolecardBG;
  RoleCardData roleCardData;

  Role CurrentRole() const { return currentRole_; }

  void Start() override;

  void SetRole(Role role);
  void ShowRole(Role role, bool) override { SetRole(role); }

  void OnMouseOverRoleAttack();
  void OnMouseOverRoleDefense();
  void OnRollOut();

 private:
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

class RoleCardPopupElementsPanel final : public UIController,
                                         public IRoleCardPopupSeam,
                                         public PopupHost<RoleCardPopupController> {
 public:
  platform::Ref<RoleCardPopupController> RoleCardPopupTemplate;

  RoleCardPopupController* roleCardPopupControllerInstance() const { return OpenPopup(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void CloseRoleCardIfOpen() override;
  void UpdateRoleCardPopupAnchorRect(platform::RectTransform& anchor);
  void HandleOnRoleClicked(const RoleClickData& click);
  void HandleOnGameInfoChanged(const GameInfo& info);

 private:
  platform::SubscriptionSet subs_;
};

// The role card popup's container and its hidden popup on the popup canvas.
void BuildRoleCardPopupPanels(HudCanvas canvas, platform::GameObject& root);
