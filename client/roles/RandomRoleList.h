#pragma once
// The candidates of a random-role bucket: a left click on a bucket opens a popup naming it and
// listing every role it can become, the deck's banned roles greyed out; a click on a candidate
// opens its role card while the list stays open, a click on any other role closes it. The
// popup attaches to whichever panel is open (the popup controller picks the anchor) and moves
// when that changes. One container in the popup layer owns at most one popup.

#include <memory>
#include <optional>
#include <vector>

#include "client/game/GameInterfaceService.h"
#include "client/game/UIRoleData.h"
#include "client/ui/PopupController.h"
#include "client/ui/GameCanvasTable.h"
#include "client/ui/PopupController.h"
#include "client/ui/Lists.h"
#include "client/ui/PopupHost.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "rules/decks/RoleDeckBuilder.h"
#include "rules/roles/SharedRoleData.h"

namespace RandomRoleRules {

// Never among the candidates of the ANY bucket, whatever its catalogue list holds.
const std::vector<Role>& DisallowedFromAnyBucket();
// The roles a click on `role` lists: a bucket's candidates in catalogue order (none for an
// unknown bucket), or the role itself.
std::vector<Role> Candidates(Role role);

struct Route {
  bool close = false;
  bool open = false;
  bool operator==(const Route&) const = default;
};
// What a role click does to the list; `openBucket` is the open popup's bucket with its rows.
Route OnRoleClick(const RoleClickData& click, std::optional<Role> openBucket, const std::vector<Role>& openRows,
                  bool hasTemplate);

}  // namespace RandomRoleRules

class RandomRoleListItemController final : public ListItem<const RoleData*> {
 public:
  platform::Ref<platform::TextLabel> RoleNameLabel;
  platform::Ref<platform::Button> RoleButton;
  platform::Ref<platform::GameObject> BannedPanelGO;
  const RoleData* m_roleData = nullptr;

  void Start() override;
  void OnDestroy() override { subs_.Clear(); }

  void OnDataSet(const RoleData* data) override;
  void HandleOnRoleDeckBuilderChanged(const RoleDeckBuilder& deck);
  // The click with the button pressed this frame and the keys held now.
  void OnRoleButtonClick();
  void OnRoleButtonClick(PointerButton button, const RoleClickRouting::Keys& keys);
  bool Banned() const { return BannedPanelGO && BannedPanelGO->activeSelf(); }

 private:
  void Redraw(bool banned);
  platform::SubscriptionSet subs_;
};

class RoleListController final : public SimpleListController<const RoleData*> {};

class RandomRoleListController final : public UIController {
 public:
  platform::Ref<RoleListController> roleListController;

  void BuildList(Role role);
  std::vector<Role> Roles() const;
};

class RoleListPopupController final : public UIController {
 public:
  platform::Ref<platform::TextLabel> RoleNameLabel;
  platform::Ref<RandomRoleListController> randomRoleListController;
  platform::Ref<platform::RectTransform> DefaultRoleListPopupAnchor;

  Role role() const { return role_; }

  void OnEnable() override;
  void OnDisable() override;

  void Show(Role bucket);
  void OnClickClose();
  void Close();

 private:
  void Anchor();
  Role role_ = Role::NONE;
};

class RoleListPopupElementsPanel final : public UIController,
                                         public IRoleListPopupSeam,
                                         public PopupHost<RoleListPopupController> {
 public:
  platform::Ref<RoleListPopupController> RoleListPopupTemplate;
  RoleClickData m_roleClickData;

  RoleListPopupController* roleListPopupControllerInstance() const { return OpenPopup(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  Role GetRoleListBucket() const;
  void CloseRoleListPopupIfOpen();
  void UpdateRoleListAnchorRect(platform::RectTransform& anchor) override;
  void HandleOnRoleClicked(const RoleClickData& click);

 private:
  platform::SubscriptionSet subs_;
};

void RegisterRandomRoleListTemplates();
// The random-role list's container and its hidden popup on the popup canvas.
void BuildRandomRoleListPanels(HudCanvas canvas, platform::GameObject& root);
