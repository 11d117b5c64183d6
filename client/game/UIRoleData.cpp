/*
 * Turns the role table's JSON into typed rows, looks rows up for the different screens, and
 * decides which listener a role click belongs to. Load fetches and parses the text, and FromJson
 * checks it field by field through the Read helpers, where one bad row refuses the whole table.
 * The Find methods differ only in which lists they search and in what order. The click rules are
 * pure functions of the click record, apart from CurrentKeys, which reads the keyboard.
 */
#include "client/game/UIRoleData.h"

#include "platform/content/ContentSystem.h"
#include "platform/core/PlatformLog.h"
#include "platform/input/InputSource.h"
#include "rules/roles/RoleExtensions.h"

namespace {

void Warn(std::string_view text) { platform::PlatformLog(platform::LogLevel::Warning, text); }

// A missing text field reads as empty; a field of the wrong type refuses the row.
bool ReadText(const nlohmann::json& row, const char* field, std::string& out) {
  auto it = row.find(field);
  // An explicit null counts as missing too, and the output keeps the value it had.
  if (it == row.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

// A missing colour keeps the default white. Unlike the text fields, an explicit null is refused,
// as is a list that is not exactly four numbers. A failure at a later part leaves the earlier ones
// written, which does no harm because the caller drops the row.
bool ReadColor(const nlohmann::json& row, UIRoleColor& out) {
  auto it = row.find("roleColor");
  if (it == row.end()) return true;
  if (!it->is_array() || it->size() != 4) return false;
  float* parts[] = {&out.r, &out.g, &out.b, &out.a};
  for (size_t i = 0; i < 4; ++i) {
    if (!(*it)[i].is_number()) return false;
    *parts[i] = (*it)[i].get<float>();
  }
  return true;
}

bool ReadInstance(const nlohmann::json& row, UIRoleDataInstance& out) {
  if (!row.is_object()) return false;
  auto role = row.find("role");
  // The role is the one required field. It must be a JSON integer: 3 passes, while 3.0 and "3" are
  // refused.
  if (role == row.end() || !role->is_number_integer()) return false;
  const int64_t number = role->get<int64_t>();
  // The range is tested on the 64-bit value before it is narrowed. Otherwise 4294967297 would
  // become 1 in the cast and could pass as a known role.
  if (number < 0 || number > 255 || !platform::IsKnownEnumNumber<Role>(static_cast<int32_t>(number))) return false;
  out.role = static_cast<Role>(number);
  if (auto death = row.find("hasDeathNote"); death != row.end()) {
    if (!death->is_boolean()) return false;
    out.hasDeathNote = death->get<bool>();
  }
  // The chain stops at the first bad field, so the row may be half filled when this returns false.
  return ReadColor(row, out.roleColor) && ReadText(row, "elementName", out.elementName) &&
         ReadText(row, "roleName", out.roleName) && ReadText(row, "roleIcon", out.roleIcon) &&
         ReadText(row, "roleDesc", out.roleDesc) && ReadText(row, "attributeIcon", out.attributeIcon) &&
         ReadText(row, "attributeText", out.attributeText) && ReadText(row, "abilityIcon", out.abilityIcon) &&
         ReadText(row, "abilityVerb", out.abilityVerb) && ReadText(row, "abilityText", out.abilityText) &&
         ReadText(row, "abilityIcon2", out.abilityIcon2) && ReadText(row, "abilityVerb2", out.abilityVerb2) &&
         ReadText(row, "abilityText2", out.abilityText2) && ReadText(row, "specialAbilityIcon", out.specialAbilityIcon) &&
         ReadText(row, "specialAbilityVerb", out.specialAbilityVerb) &&
         ReadText(row, "specialAbilityDesc", out.specialAbilityDesc);
}

bool ReadList(const nlohmann::json& content, const char* field, std::vector<UIRoleDataInstance>& out) {
  auto it = content.find(field);
  if (it == content.end()) return true;  // an absent list is an empty one
  if (!it->is_array()) {
    Warn(std::string("UIRoleData: ") + field + " is not a list");
    return false;
  }
  for (size_t i = 0; i < it->size(); ++i) {
    UIRoleDataInstance entry;
    if (!ReadInstance((*it)[i], entry)) {
      // The index in the message counts from zero, so "entry 2" is the third row.
      Warn(std::string("UIRoleData: entry ") + std::to_string(i) + " of " + field + " is malformed");
      return false;
    }
    out.push_back(std::move(entry));
  }
  return true;
}

}  // namespace

std::optional<UIRoleData> UIRoleData::FromJson(const nlohmann::json& content) {
  if (!content.is_object()) {
    Warn("UIRoleData: the table is not an object");
    return std::nullopt;
  }
  UIRoleData table;
  // An absent general entry leaves the defaults. One that is present goes through the same row
  // check, so it needs a valid "role" as well, even though the entry does not depend on a role.
  if (auto general = content.find("generalData"); general != content.end()) {
    if (!ReadInstance(*general, table.generalData) || !ReadText(*general, "attackIcon", table.generalData.attackIcon) ||
        !ReadText(*general, "defenseIcon", table.generalData.defenseIcon)) {
      Warn("UIRoleData: generalData is malformed");
      return std::nullopt;
    }
  }
  // The lists are read in this order and the first bad one ends the reading, so the log names one
  // fault at a time.
  if (!ReadList(content, "roleDataList", table.roleDataList) ||
      !ReadList(content, "horsemenRoleDataList", table.horsemenRoleDataList) ||
      !ReadList(content, "roleBucketDataList", table.roleBucketDataList) ||
      !ReadList(content, "hostOptionsDataList", table.hostOptionsDataList) ||
      !ReadList(content, "powerLevelRoleDataList", table.powerLevelRoleDataList)) {
    return std::nullopt;
  }
  return table;
}

std::optional<UIRoleData> UIRoleData::Load() {
  std::optional<std::string> text = platform::content::CurrentContent().LoadText(kContentKey);
  if (!text) {
    Warn(std::string("UIRoleData: failed to load ") + kContentKey);
    return std::nullopt;
  }
  // With exceptions turned off, bad JSON comes back as a discarded value instead of being thrown,
  // so it must be tested before use.
  nlohmann::json content = nlohmann::json::parse(*text, nullptr, false);
  if (content.is_discarded()) {
    Warn(std::string("UIRoleData: ") + kContentKey + " is not JSON");
    return std::nullopt;
  }
  return FromJson(content);
}

// The result points into the list itself, so it stays valid only while that list is neither
// changed nor destroyed.
const UIRoleDataInstance* UIRoleData::Find(const std::vector<UIRoleDataInstance>& list, Role role) {
  for (const UIRoleDataInstance& entry : list)
    if (entry.role == role) return &entry;
  return nullptr;
}

// The role's kind picks exactly one list. A modifier card or bucket missing from its own list
// gives null and is not looked for among the roles.
const UIRoleDataInstance* UIRoleData::FindDeckEntry(Role role) const {
  if (RoleExtensions::IsModifierCard(role)) return Find(hostOptionsDataList, role);
  if (RoleExtensions::IsBucket(role)) return Find(roleBucketDataList, role);
  return Find(roleDataList, role);
}

const UIRoleDataInstance* UIRoleData::FindForCard(Role role) const {
  if (const UIRoleDataInstance* entry = Find(roleDataList, role)) return entry;
  return Find(hostOptionsDataList, role);
}

const UIRoleDataInstance* UIRoleData::FindForRoleMenu(Role role) const {
  if (role == Role::UNKNOWN) return nullptr;
  if (RoleExtensions::IsBucket(role)) return Find(roleBucketDataList, role);
  // Modifier cards are reached here through the fallback in FindForCard.
  return FindForCard(role);
}

const UIRoleDataInstance* UIRoleData::FindLocalRole(Role role, bool horsemanPowerUp) const {
  // The horsemen's rows are stored under base roles, so the role is converted first: FAMINE is
  // searched as BAKER. A role that is already BAKER maps to itself and finds the same row.
  if (horsemanPowerUp) return Find(horsemenRoleDataList, HorsemanToBase(role));
  return Find(roleDataList, role);
}

Role UIRoleData::HorsemanToBase(Role role) {
  switch (role) {
    case Role::FAMINE: return Role::BAKER;
    case Role::WAR: return Role::BERSERKER;
    case Role::PESTILENCE: return Role::PLAGUEBEARER;
    case Role::DEATH: return Role::SOULCOLLECTOR;
    default: return role;
  }
}

// The inverse of HorsemanToBase for the four pairs; a pair added to one switch must be added to
// the other.
Role UIRoleData::BaseToHorseman(Role role) {
  switch (role) {
    case Role::BAKER: return Role::FAMINE;
    case Role::BERSERKER: return Role::WAR;
    case Role::PLAGUEBEARER: return Role::PESTILENCE;
    case Role::SOULCOLLECTOR: return Role::DEATH;
    default: return role;
  }
}

// ---- RoleClickRouting ----------------------------------------------------------------------

namespace RoleClickRouting {

Keys CurrentKeys() {
  using platform::input::KeyCode;
  const platform::input::IInputSource& input = platform::input::CurrentInput();
  return Keys{input.GetKey(KeyCode::LeftShift), input.GetKey(KeyCode::RightShift), input.GetKey(KeyCode::LeftControl),
              input.GetKey(KeyCode::RightControl)};
}

bool IsMention(PointerButton button, const Keys& keys) {
  return keys.rightShift || (button == PointerButton::Left && keys.leftShift);
}

// Shift and control are recorded alongside the mention flag because the listeners need both. Left
// shift with the right button gives isShift without isMention, and that click is then refused by
// the card popup, the random-role list and the role menu.
RoleClickData FromLink(Role role, PointerButton button, const Keys& keys, platform::Component* popupOwner) {
  RoleClickData click;
  click.role = role;
  click.button = button;
  click.isShift = keys.shift();
  click.isControl = keys.control();
  click.isMention = IsMention(button, keys);
  click.allowAdd = true;
  click.popupOwner = popupOwner;
  return click;
}

namespace {
bool Plain(const RoleClickData& click) { return !click.isShift && !click.isControl; }
}  // namespace

// NONE and UNKNOWN name no role to mention, so such a click inserts nothing even with the mention
// keys held.
bool ChatBoxInsertsMention(const RoleClickData& click) {
  return click.isMention && click.role != Role::NONE && click.role != Role::UNKNOWN;
}

bool RoleCardPopupTakes(const RoleClickData& click) {
  return !click.isMention && click.button == PointerButton::Left && Plain(click);
}

// Modifiers matter only for the right button here. Control with a left click is taken, though
// RoleCardPopupTakes refuses it; control with a right click is not.
bool RandomRoleListTakes(const RoleClickData& click) {
  if (click.isMention || click.button == PointerButton::Middle) return false;
  return !(click.button == PointerButton::Right && !Plain(click));
}

// No mention test is needed for records made by FromLink: a right-button mention requires right
// shift, which already makes the click not plain.
bool RoleMenuOpens(const RoleClickData& click) { return click.button == PointerButton::Right && Plain(click); }

bool ExpandedRoleCardPreviews(const RoleClickData& click, bool inLobby) {
  return inLobby && RoleCardPopupTakes(click);
}

// Narrows the card popup's rule, so every click taken here also satisfies RoleCardPopupTakes.
bool ModifierPopupTakes(const RoleClickData& click) {
  return RoleCardPopupTakes(click) && RoleExtensions::IsModifierCard(click.role);
}

}  // namespace RoleClickRouting
