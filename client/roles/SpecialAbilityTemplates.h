#pragma once
// The special-ability button's content: its use-button templates (one per total number of uses),
// the popup templates, the role-to-popup map, and the button on its two hosts, the role card and
// the dock's special-ability item.

#include <cstdint>
#include <optional>

#include "client/ui/GameCanvasTable.h"
#include "platform/core/GameObject.h"
#include "rules/roles/RoleEnums.h"

// The popup a role's special opens.
enum class SpecialAbilityPopupKind : uint8_t {
  Generic,
  Pirate,
  DayConfirm,
  Mayor,
  Ritualist,
  Doomsayer,
  Enchanter,
  PotionMaster,
};

// The role-to-popup map; none for a role whose special is a toggle at the player's own seat.
std::optional<SpecialAbilityPopupKind> SpecialAbilityPopupFor(Role role);

// The largest total number of uses a use-button template exists for.
inline constexpr int32_t kSpecialAbilityMaxUses = 5;

void RegisterSpecialAbilityTemplates();
// The display-only face of the special-ability button on the role card popup's card.
class RoleCardPopupPanel;
void BuildSpecialAbilityOnRoleCardPopup(RoleCardPopupPanel& card);
void BuildSpecialAbilityPanels(HudCanvas canvas, platform::GameObject& root);
