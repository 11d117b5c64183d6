#pragma once
// The radial role picker of the role-guessing popups: the role order every role picker shares,
// the prefix search over role names, a role button with its faction background, and the picker
// itself (the buttons built from a template, their clicks, the role-name tooltip and the search).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/game/UIRoleData.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"
#include "rules/roles/RoleEnums.h"

class FWK_Button;
class FWK_ButtonGroup;

namespace SpecialAbilityRoleOrder {

// The resolved roles (1 to 55, without VAMPIRE and CURSED_SOUL) that pass `filter`: the Zire
// faction's sorted by enumeration name, then every other faction's in value order.
std::vector<Role> Order(const std::function<bool(Role)>& filter);

// Whether the search enables a role: every role for an empty text, else those whose lower-case
// enumeration name starts with the lower-cased text.
bool SearchEnables(Role role, std::string_view search);

// The first resolved role whose display name is `displayName`; NONE when there is none.
Role RoleWithDisplayName(const std::string& displayName);

// The Ritualist guesses any role but a Coven-aligned or investigative one.
bool RitualistOffers(Role role);
// The Doomsayer's role list: the Zire roles it may guess, then the four buckets.
std::vector<Role> DoomsayerRoles();

}  // namespace SpecialAbilityRoleOrder

// The background of a role button: by the role's alignment, or a bucket's by the bucket's.
enum class RadialBackground : uint8_t { None, Zera, Coven, Neutral, Apocalypse };
RadialBackground RadialBackgroundFor(Role role);

class SpecialAbilityPopupRadialIcon final : public UIController {
 public:
  platform::Ref<platform::Image> roleIcon;
  platform::Ref<platform::GameObject> ZeraBG;
  platform::Ref<platform::GameObject> CovenBG;
  platform::Ref<platform::GameObject> NeutralBG;
  platform::Ref<platform::GameObject> ApocBG;
  platform::Ref<FWK_Button> roleButton;
  Role role = Role::NONE;

  // Shows the role's icon and background; a missing part or sprite, or no role, is logged and
  // leaves the icon as the template made it.
  void SetData(std::shared_ptr<platform::Sprite> icon, Role forRole);
  void Fade(bool fade);
};

// The role buttons of one popup. The popup hands in its template, container and handlers and
// keeps the picker for its life.
class SpecialAbilityRadialPicker {
 public:
  platform::Ref<SpecialAbilityPopupRadialIcon> roleButtonTemplate;
  platform::Ref<platform::GameObject> roleButtonRadialContainer;
  platform::Ref<platform::TextLabel> tooltipText;
  platform::Ref<platform::GameObject> tooltipGO;
  std::vector<platform::Ref<SpecialAbilityPopupRadialIcon>> buttons;

  // One button per role in order, named after the role's display name and showing its icon from
  // `data`; a click calls `onClick`. With `joinGroup` the buttons join their template's group.
  void Build(const std::vector<Role>& roles, const UIRoleData* data,
             std::function<void(SpecialAbilityPopupRadialIcon&)> onClick, bool joinGroup);
  void OnPointerEnterRole(const std::string& text, const platform::GameObject& at);
  void OnPointerExitRole();
  // Makes each button interactable exactly when the search enables its role.
  void ApplySearch(std::string_view search);
  void Destroy();

 private:
  std::vector<platform::Subscription> clicks_;
};
