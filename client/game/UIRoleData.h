#pragma once
// How every screen shows a role: its tint, icon, description, attribute and ability icons with
// their button verbs and tooltip keys, and its special ability. One table, read from the
// content "UIRoleData.json", with a list for the roles, the four horsemen (keyed by their base
// apocalypse role), the random-role buckets and the modifier cards, and a role-independent
// entry carrying the vote and Necronomicon icons. Shown names never come from here: they are
// "GUI_ROLENAME_" followed by the role number.
//
// Users search the table when they need an entry (first match in list order wins) and keep
// non-owning pointers; the table outlives them and a lookup never changes it.
//
// RoleClickRouting holds the rules by which the producers of a role click fill the record and
// by which each listener decides whether a broadcast click is meant for it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "client/game/GameInterfaceService.h"
#include "rules/roles/RoleEnums.h"

#define ZIRE_ATTACK_TYPES(X) \
  X(NONE, 0)                 \
  X(BASIC, 1)                \
  X(POWERFUL, 2)             \
  X(UNSTOPPABLE, 3)          \
  X(ASTRAL, 4)
ZIRE_ENUM(AttackType, int32_t, ZIRE_ATTACK_TYPES)

#define ZIRE_DEFENSE_TYPES(X) \
  X(NONE, 0)                  \
  X(BASIC, 1)                 \
  X(POWERFUL, 2)              \
  X(INVINCIBLE, 3)
ZIRE_ENUM(DefenseType, int32_t, ZIRE_DEFENSE_TYPES)

struct UIRoleColor {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const UIRoleColor&) const = default;
};

// Sprites are content keys; an empty key means the slot is not shown.
struct UIRoleDataInstance {
  std::string elementName;  // editor label
  Role role = Role::NONE;
  std::string roleName;  // editor label; shown names come from the localisation
  UIRoleColor roleColor;
  std::string roleIcon;
  std::string roleDesc;
  std::string attributeIcon;
  std::string attributeText;
  std::string abilityIcon;
  std::string abilityVerb;
  std::string abilityText;
  std::string abilityIcon2;
  std::string abilityVerb2;
  std::string abilityText2;
  std::string specialAbilityIcon;
  std::string specialAbilityVerb;
  std::string specialAbilityDesc;
  bool hasDeathNote = false;
  bool operator==(const UIRoleDataInstance&) const = default;
};

// The role-independent entry: abilityVerb and abilityIcon are the vote button's, abilityIcon2
// the Necronomicon (attack) icon.
struct GeneralUIRoleDataInstance : UIRoleDataInstance {
  std::string attackIcon;
  std::string defenseIcon;
  bool operator==(const GeneralUIRoleDataInstance&) const = default;
};

class UIRoleData {
 public:
  static constexpr const char* kContentKey = "UIRoleData.json";

  GeneralUIRoleDataInstance generalData;
  std::vector<UIRoleDataInstance> roleDataList;
  std::vector<UIRoleDataInstance> horsemenRoleDataList;
  std::vector<UIRoleDataInstance> roleBucketDataList;
  std::vector<UIRoleDataInstance> hostOptionsDataList;
  std::vector<UIRoleDataInstance> powerLevelRoleDataList;

  // The table from its content form; none (logged) when its shape is wrong or a row names no
  // known role, so a screen never shows half a table.
  static std::optional<UIRoleData> FromJson(const nlohmann::json& content);
  // Reads kContentKey through the current content system.
  static std::optional<UIRoleData> Load();

  // The first entry of the role in a list, or null.
  static const UIRoleDataInstance* Find(const std::vector<UIRoleDataInstance>& list, Role role);

  // A deck entry shown by its icon: modifier cards and buckets from their own lists, anything
  // else from the role list.
  const UIRoleDataInstance* FindDeckEntry(Role role) const;
  // A role opened in a card or popup: the role list, then the modifier cards.
  const UIRoleDataInstance* FindForCard(Role role) const;
  // A role opened in the role menu: buckets from their list only; else as a card. UNKNOWN has
  // no entry (the menu shows its own sprite).
  const UIRoleDataInstance* FindForRoleMenu(Role role) const;
  // The local player's role; a horseman while the power-up is HORSEMAN, by its base role.
  const UIRoleDataInstance* FindLocalRole(Role role, bool horsemanPowerUp) const;
  // Any other role shown by its icon.
  const UIRoleDataInstance* FindIcon(Role role) const { return Find(roleDataList, role); }

  // FAMINE, WAR, PESTILENCE and DEATH and their base roles BAKER, BERSERKER, PLAGUEBEARER and
  // SOULCOLLECTOR; any other value maps to itself.
  static Role HorsemanToBase(Role role);
  static Role BaseToHorseman(Role role);
};

namespace RoleClickRouting {

// The keyboard state a producer reads at the click.
struct Keys {
  bool leftShift = false, rightShift = false, leftControl = false, rightControl = false;
  bool shift() const { return leftShift || rightShift; }
  bool control() const { return leftControl || rightControl; }
};

// The keys as they are held now.
Keys CurrentKeys();
// Right shift asks for a mention with any button; left shift only with the left button.
bool IsMention(PointerButton button, const Keys& keys);
// The record of a click on a role link in a text, a HUD role list row or a random-role row.
RoleClickData FromLink(Role role, PointerButton button, const Keys& keys, platform::Component* popupOwner = nullptr);

// The listeners' rules.
bool ChatBoxInsertsMention(const RoleClickData& click);
bool RoleCardPopupTakes(const RoleClickData& click);
bool RandomRoleListTakes(const RoleClickData& click);
bool RoleMenuOpens(const RoleClickData& click);
bool ExpandedRoleCardPreviews(const RoleClickData& click, bool inLobby);
bool ModifierPopupTakes(const RoleClickData& click);

}  // namespace RoleClickRouting
