/*
 * Decides which roles a picker offers and in what order, draws one role's icon with its faction
 * background, and lays the icons out in a ring. A popup takes a role list from
 * SpecialAbilityRoleOrder and hands it to Build, which copies the template once per role, names
 * the copy and wires its click and hover. The copy's name links the two halves:
 * RoleWithDisplayName turns it back into a role after a click. The picker keeps the icons and
 * their click subscriptions until Destroy.
 */
#include "client/roles/SpecialAbilityPopupRadialIcon.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "client/ui/DockHoverTriggers.h"
#include "client/shell/ClientRoleExtensions.h"
#include "client/ui/FWK_Button.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "rules/roles/RoleExtensions.h"

namespace {

// Roles are walked as plain numbers from kFirstRole to kLastRole, both included. A role with a
// value outside this range is neither offered by Order nor found by name.
constexpr int kFirstRole = 1;
constexpr float kRadialRadius = 200.0f;
constexpr int kLastRole = 55;

bool Offered(Role role) { return role != Role::VAMPIRE && role != Role::CURSED_SOUL; }

std::string Lower(std::string_view text) {
  std::string out(text);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

void Warn(const std::string& line) { platform::PlatformLog(platform::LogLevel::Warning, line); }

}  // namespace

namespace SpecialAbilityRoleOrder {

// Zera roles come first, sorted by name; the others follow in the order of their enum values. An
// empty filter admits every offered role, while a given filter can only narrow the list further.
std::vector<Role> Order(const std::function<bool(Role)>& filter) {
  std::vector<Role> zera;
  std::vector<Role> others;
  for (int value = kFirstRole; value <= kLastRole; ++value) {
    const auto role = static_cast<Role>(value);
    if (!Offered(role) || (filter && !filter(role))) continue;
    (RoleExtensions::GetFaction(role) == FactionType::ZERA ? zera : others).push_back(role);
  }
  std::sort(zera.begin(), zera.end(), [](Role a, Role b) { return RoleName(a) < RoleName(b); });
  zera.insert(zera.end(), others.begin(), others.end());
  return zera;
}

// Matches the start of the name and ignores case: "sh" enables a role named Sheriff, while "riff"
// does not. An empty search enables every role.
bool SearchEnables(Role role, std::string_view search) {
  if (search.empty()) return true;
  return Lower(RoleName(role)).starts_with(Lower(search));
}

// Compares display names exactly, so it must use the same ToDisplayString as Build. If two roles
// shared a name, the one with the lower value would be returned; no match gives NONE.
Role RoleWithDisplayName(const std::string& displayName) {
  for (int value = kFirstRole; value <= kLastRole; ++value) {
    const auto role = static_cast<Role>(value);
    if (ClientRoleExtensions::ToDisplayString(role) == displayName) return role;
  }
  return Role::NONE;
}

bool RitualistOffers(Role role) {
  return !RoleExtensions::IsCovenAligned(role) &&
         RoleExtensions::GetRoleData(role).subAlignment != SubAlignment::INVESTIGATIVE;
}

std::vector<Role> DoomsayerRoles() {
  // Never offered: the non-roles, the modifier cards, the buckets but the four extras, the
  // investigative roles and the special identities.
  static constexpr std::array kExcluded = {
      Role::NONE,        Role::UNKNOWN,      Role::ANONYMOUS_VOTES,    Role::FAST_MODE,
      Role::GHOST_ZERA,  Role::HANGMAN,      Role::KILLER_ROLES_HIDDEN, Role::NO_ZERA_HANGED,
      Role::ONE_TRIAL_PER_DAY, Role::ROLES_ON_DEATH_HIDDEN, Role::SLOW_MODE, Role::ZERA_TRAITOR,
      Role::VIP,         Role::ROLE_COUNT,   Role::ZERA_INVESTIGATIVE, Role::ZERA_KILLING,
      Role::ZERA_POWER,  Role::ZERA_PROTECTIVE, Role::ZERA_SUPPORT,    Role::SHERIFF,
      Role::SEER,        Role::INVESTIGATOR, Role::SPY,                Role::PSYCHIC,
      Role::CORONER,     Role::TRACKER,      Role::LOOKOUT,            Role::ANY,
      Role::HIDDEN,      Role::STONED,       Role::CURSED_SOUL,        Role::VAMPIRE,
  };
  // These are appended after Order has run, so they bypass the filter and the sorting and stand
  // last in just this order.
  static constexpr std::array kExtra = {Role::RANDOM_COVEN, Role::NEUTRAL_APOCALYPSE, Role::NEUTRAL_EVIL,
                                        Role::NEUTRAL_KILLING};
  // Both arrays are static, so the lambda can read kExcluded without capturing it.
  std::vector<Role> roles = Order([](Role role) {
    return std::find(kExcluded.begin(), kExcluded.end(), role) == kExcluded.end() &&
           RoleExtensions::GetFaction(role) != FactionType::COVEN && !RoleExtensions::IsNeutralAligned(role);
  });
  roles.insert(roles.end(), kExtra.begin(), kExtra.end());
  return roles;
}

}  // namespace SpecialAbilityRoleOrder

// Starts from the role's own alignment and lets a bucket's alignment override it.
// NEUTRAL_APOCALYPSE is the one role compared by name: when it is a bucket of neutral alignment it
// gets Apocalypse, where other neutral buckets get Neutral.
RadialBackground RadialBackgroundFor(Role role) {
  RadialBackground shown = RadialBackground::None;
  if (RoleExtensions::IsZeraAligned(role))
    shown = RadialBackground::Zera;
  else if (RoleExtensions::IsCovenAligned(role))
    shown = RadialBackground::Coven;
  else if (RoleExtensions::IsNeutralAligned(role))
    shown = RadialBackground::Neutral;
  if (!RoleExtensions::IsBucket(role)) return shown;
  switch (RoleExtensions::GetRoleBucket(role).roleAlignment) {
    case RoleAlignment::ZERA:
      return RadialBackground::Zera;
    case RoleAlignment::COVEN:
      return RadialBackground::Coven;
    case RoleAlignment::NEUTRAL:
      return role == Role::NEUTRAL_APOCALYPSE ? RadialBackground::Apocalypse : RadialBackground::Neutral;
    default:
      // A bucket with no alignment of its own keeps the background found above, which may be None.
      return role == Role::NEUTRAL_APOCALYPSE ? RadialBackground::Apocalypse : shown;
  }
}

void SpecialAbilityPopupRadialIcon::SetData(std::shared_ptr<platform::Sprite> icon, Role forRole) {
  // All the checks run before anything is changed, so a rejected call leaves the icon exactly as
  // it was.
  if (!icon) return Warn("SpecialAbilityPopupRadialIcon: a_roleIcon is null. Early out.");
  if (!roleIcon) return Warn("SpecialAbilityPopupRadialIcon: roleIcon is null. Early out.");
  if (forRole == Role::NONE || forRole == Role::UNKNOWN)
    return Warn("SpecialAbilityPopupRadialIcon: a_role is Role.NONE or Role.UNKNOWN. Early out.");
  const std::array<std::pair<const platform::Ref<platform::GameObject>*, const char*>, 4> backgrounds = {
      std::pair{&ZeraBG, "ZeraBG"}, {&CovenBG, "CovenBG"}, {&NeutralBG, "NeutralBG"}, {&ApocBG, "ApocBG"}};
  for (const auto& [background, name] : backgrounds)
    if (!background->Get()) return Warn("SpecialAbilityPopupRadialIcon: " + std::string(name) + " is null. Early out.");
  // All four are switched off first, so an icon that is given a second role does not show two
  // backgrounds at once.
  for (const auto& [background, name] : backgrounds) SetActive(*background, false);
  role = forRole;
  roleIcon->SetSprite(std::move(icon));
  switch (RadialBackgroundFor(forRole)) {
    case RadialBackground::Zera:
      SetActive(ZeraBG, true);
      break;
    case RadialBackground::Coven:
      SetActive(CovenBG, true);
      break;
    case RadialBackground::Neutral:
      SetActive(NeutralBG, true);
      break;
    case RadialBackground::Apocalypse:
      SetActive(ApocBG, true);
      break;
    case RadialBackground::None:
      break;
  }
}

void SpecialAbilityPopupRadialIcon::Fade(bool fade) {
  // A faded icon is one that cannot be clicked; it stays visible and keeps its place.
  if (FWK_Button* button = roleButton.Get()) button->SetInteractable(!fade);
}

// ---- the picker ----------------------------------------------------------------------------

void SpecialAbilityRadialPicker::Build(const std::vector<Role>& roles, const UIRoleData* data,
                                       std::function<void(SpecialAbilityPopupRadialIcon&)> onClick, bool joinGroup) {
  // Appends to buttons without clearing it, so a caller must build only into an empty picker or
  // call Destroy first.
  const SpecialAbilityPopupRadialIcon* templ = roleButtonTemplate.Get();
  platform::GameObject* container = roleButtonRadialContainer.Get();
  if (!templ || !templ->gameObject() || !container) {
    Warn("The role picker has no button template or container");
    return;
  }
  const FWK_Button* templateButton = templ->roleButton.Get();
  // The group is the one the template's own button belongs to; without it the icons work as
  // independent buttons.
  FWK_ButtonGroup* group = joinGroup && templateButton ? templateButton->buttonGroup.Get() : nullptr;
  // The angle between neighbours is a full turn in radians divided by the number of roles, with a
  // guard against dividing by zero for an empty list.
  const float step = roles.empty() ? 0.0f : 6.2831853f / static_cast<float>(roles.size());
  for (size_t n = 0; n < roles.size(); ++n) {
    const Role role = roles[n];
    platform::GameObject* copy = platform::Templates::InstantiateCopy(*templ->gameObject(), container->transform());
    auto* icon = copy ? copy->GetComponent<SpecialAbilityPopupRadialIcon>() : nullptr;
    if (!icon) continue;
    const std::string name = ClientRoleExtensions::ToDisplayString(role);
    copy->SetName(name);
    icon->role = role;  // the search reads it even when the icon's art is missing
    if (data)
      if (const UIRoleDataInstance* entry = UIRoleData::Find(data->roleDataList, role))
        icon->SetData(entry->roleIcon.empty() ? nullptr : platform::Sprite::Create(entry->roleIcon, {64, 64}), role);
    if (FWK_Button* button = icon->roleButton.Get()) {
      // The handler holds a Ref instead of the raw pointer, so a click that comes after the icon
      // is gone does nothing.
      const platform::Ref<SpecialAbilityPopupRadialIcon> ref(icon);
      clicks_.push_back(button->onClick().Subscribe([ref, onClick] {
        if (SpecialAbilityPopupRadialIcon* clicked = ref.Get()) onClick(*clicked);
      }));
      if (group) {
        button->buttonGroup = group;
        group->RegisterButtonWithGroup(*button);
      }
    }
    auto* hover = copy->GetComponent<DockHoverTriggers>();
    if (!hover) hover = copy->AddComponent<DockHoverTriggers>();
    // A copy may bring the template's triggers along; clearing them leaves just the two handlers
    // added below. Those capture the picker by raw pointer, so it must outlive its icons.
    hover->Clear();
    hover->Add(DockHoverTriggers::Kind::PointerEnter, [this, copy, name] { OnPointerEnterRole(name, *copy); });
    hover->Add(DockHoverTriggers::Kind::PointerExit, [this] { OnPointerExitRole(); });
    // Round the container's centre, the first at the top.
    if (auto* rect = copy->GetComponent<platform::RectTransform>()) {
      // Sine gives x and cosine gives y, so the ring runs clockwise. With four roles the step is
      // about 1.57, and the icons land near (0, 200), (200, 0), (0, -200) and (-200, 0).
      const float angle = static_cast<float>(n) * step;
      rect->SetAnchoredPosition({kRadialRadius * std::sin(angle), kRadialRadius * std::cos(angle)});
    }
    // The template may be hidden, as in the Enchanter's popup, so each copy is switched on
    // explicitly.
    copy->SetActive(true);
    buttons.emplace_back(icon);
  }
}

void SpecialAbilityRadialPicker::OnPointerEnterRole(const std::string& text, const platform::GameObject& at) {
  platform::GameObject* tooltip = tooltipGO.Get();
  if (!tooltip) return;
  // The tooltip takes the icon's position and text before it is shown, so it does not appear at
  // the previous icon first.
  tooltip->transform()->SetPosition(at.transform()->position());
  if (platform::TextLabel* label = tooltipText.Get()) label->SetText(text);
  tooltip->SetActive(true);
}

void SpecialAbilityRadialPicker::OnPointerExitRole() { UIController::SetActive(tooltipGO, false); }

// Only the buttons' interactable state changes. Icons that do not match keep their place, so the
// ring does not rearrange itself while the player types.
void SpecialAbilityRadialPicker::ApplySearch(std::string_view search) {
  for (const auto& ref : buttons)
    if (SpecialAbilityPopupRadialIcon* icon = ref.Get())
      if (FWK_Button* button = icon->roleButton.Get())
        button->SetInteractable(SpecialAbilityRoleOrder::SearchEnables(icon->role, search));
}

void SpecialAbilityRadialPicker::Destroy() {
  // Click handlers go first, so none can run while the icons are being taken down.
  clicks_.clear();
  for (auto& ref : buttons)
    if (SpecialAbilityPopupRadialIcon* icon = ref.Get()) {
      // A button leaves its group before its object is destroyed, so the group is not left with a
      // dead member.
      if (FWK_Button* button = icon->roleButton.Get(); button && button->buttonGroup.Get())
        button->buttonGroup->UnregisterButtonWithGroup(*button);
      if (icon->gameObject()) platform::Object::Destroy(*icon->gameObject());
    }
  // An empty list is also what tells the Enchanter's popup that the ring has to be built.
  buttons.clear();
}
