/*
 * Turns a card record and a display entry into plain values for the panels: strings, keys,
 * template indices, colours and stamps. The free functions keep no state and touch no control, so
 * they can be called in any order; PlanInfoButtons may also write a log line. HideRestore is the
 * exception: it carries two flags from one play phase to the next, so it must be told of the
 * phases in the order they happen.
 */
#include "client/roles/RoleCardRules.h"

#include "client/shell/ClientRoleExtensions.h"
#include "client/shell/TextKeys.h"
#include "platform/core/EnumNames.h"
#include "platform/core/PlatformLog.h"
#include "rules/roles/RoleExtensions.h"

namespace RoleCardRules {

namespace {

std::string Colored(std::string_view color, const std::string& text) {
  return "<color=" + std::string(color) + ">" + text + "</color>";
}

// Drops whatever stands between '<' and '>', so "<b>Ann</b><br>(VIP)" becomes "Ann (VIP)". A '<'
// that is never closed swallows the rest of the text.
std::string WithoutMarkup(std::string_view text) {
  std::string out;
  bool inTag = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Tested before the '<' opens a tag, so a line break leaves a space and the words around it do
    // not run together. Only this exact spelling counts.
    if (text.substr(i, 4) == "<br>") out += ' ';
    if (c == '<') inTag = true;
    else if (c == '>') inTag = false;
    else if (!inTag) out += c;
  }
  return out;
}

}  // namespace

// A tier outside 1 to 3 gives an empty gauge, not a full one: 4 yields 0, just as -1 does.
float GaugeFill(int32_t tier) {
  switch (tier) {
    case 1: return 0.33f;
    case 2: return 0.66f;
    case 3: return 1.0f;
    default: return 0.0f;
  }
}

// Falls back to the "none" text for the same tiers that GaugeFill leaves empty, so gauge and
// tooltip agree.
std::string_view AttackTooltipKey(int32_t attack) {
  switch (attack) {
    case 1: return "GUI_ROLE_CARD_BASIC_ATTACK_TOOLTIP";
    case 2: return "GUI_ROLE_CARD_POWERFUL_ATTACK_TOOLTIP";
    case 3: return "GUI_ROLE_CARD_UNSTOPPABLE_ATTACK_TOOLTIP";
    default: return "GUI_ROLE_CARD_NONE_ATTACK_TOOLTIP";
  }
}

std::string_view DefenseTooltipKey(int32_t defense) {
  switch (defense) {
    case 1: return "GUI_ROLE_CARD_BASIC_DEFENSE_TOOLTIP";
    case 2: return "GUI_ROLE_CARD_POWERFUL_DEFENSE_TOOLTIP";
    case 3: return "GUI_ROLE_CARD_INVINCIBLE_DEFENSE_TOOLTIP";
    default: return "GUI_ROLE_CARD_NONE_DEFENSE_TOOLTIP";
  }
}

// Both special roles are tested before the tier, so their own text wins whatever attack the record
// holds.
std::string_view PopupAttackTooltipKey(const RoleCardData& card) {
  if (card.roleId == static_cast<int32_t>(Role::HIDDEN)) return "GUI_ROLE_CARD_HIDDEN_ATTACK_TOOLTIP";
  if (card.roleId == static_cast<int32_t>(Role::STONED)) return "GUI_ROLE_CARD_STONED_ATTACK_TOOLTIP";
  return AttackTooltipKey(card.attack);
}

// Unlike the attack, a stoned card's defense speaks by tier first: with defense 3 it gets the
// invincible text, and its own text appears only for a tier outside 1 to 3. The hidden card
// overrides every tier.
std::string_view PopupDefenseTooltipKey(const RoleCardData& card) {
  if (card.roleId == static_cast<int32_t>(Role::HIDDEN)) return "GUI_ROLE_CARD_HIDDEN_DEFENSE_TOOLTIP";
  if (card.defense >= 1 && card.defense <= 3) return DefenseTooltipKey(card.defense);
  if (card.roleId == static_cast<int32_t>(Role::STONED)) return "GUI_ROLE_CARD_STONED_DEFENSE_TOOLTIP";
  return DefenseTooltipKey(card.defense);
}

// Needs a callable l10n, as an empty std::function throws when called. The second line is joined
// with a <br>, which WithoutMarkup later turns into a space.
std::string Title(const RoleCardData& card, const Localize& l10n) {
  const Role role = static_cast<Role>(card.roleId);
  const std::string_view color = ClientRoleExtensions::GetFactionColor(RoleExtensions::GetFaction(role));
  std::string title = Colored(color, l10n(TextKeys::Numbered(TextKeys::kRoleName, card.roleId)));
  auto secondLine = [&](std::string_view lineColor, std::string_view key) {
    title += "<br><color=" + std::string(lineColor) + "><size=85%>(" + l10n(key) + ")</size></color>";
  };
  if (card.modifier == ROLE_MODIFIER::TRAITOR)
    secondLine(ClientRoleExtensions::GetFactionColor(FactionType::ZERA), "GUI_ROLENAME_202");
  else if (card.modifier == ROLE_MODIFIER::VIP)
    secondLine(color, "GUI_ROLENAME_201");
  return title;
}

// Takes no record and therefore no modifier, so it never has a second line.
std::string PlainTitle(Role role, const Localize& l10n) {
  return Colored(ClientRoleExtensions::GetFactionColor(RoleExtensions::GetFaction(role)),
                 l10n(TextKeys::RoleName(role)));
}

// With five templates, 3 uses give index 3 and unlimited gives 4, while 5 uses give 5, which the
// caller rejects. Other negative totals become SIZE_MAX, so the caller's single upper bound test
// catches them too.
size_t AbilityTemplateIndex(int32_t normalAbilityTotal) {
  if (normalAbilityTotal == RoleCardData::INFINITE) return 4;
  return normalAbilityTotal < 0 ? SIZE_MAX : static_cast<size_t>(normalAbilityTotal);
}

std::vector<InfoButton> PlanInfoButtons(const UIRoleDataInstance* entry, int32_t normalAbilityTotal,
                                        bool necronomicon, const std::string& necronomiconIcon,
                                        size_t templateCount) {
  std::vector<InfoButton> plan;
  // Without an entry the plan is empty, even for a card that would have the Necronomicon.
  if (entry == nullptr) return plan;
  if (!entry->abilityIcon.empty()) {
    const size_t index = AbilityTemplateIndex(normalAbilityTotal);
    if (index < templateCount) {
      plan.push_back({InfoButtonKind::Ability, index, entry->abilityIcon});
    } else {
      // Only this button is lost; the ones below still join the plan and move up one place.
      platform::PlatformLog(platform::LogLevel::Error, "DetermineFrameAndSlots_AbilityIcon Failed to find template at numOfUses " +
                                                           std::to_string(normalAbilityTotal == RoleCardData::INFINITE ? 4 : normalAbilityTotal));
    }
  }
  // The remaining kinds have no use count and take template 0, which is built without pips.
  if (!entry->abilityIcon2.empty()) plan.push_back({InfoButtonKind::Ability2, 0, entry->abilityIcon2});
  if (!entry->attributeIcon.empty()) plan.push_back({InfoButtonKind::Attribute, 0, entry->attributeIcon});
  // The flag alone decides: an empty icon name still takes a slot, unlike the icons above.
  if (necronomicon) plan.push_back({InfoButtonKind::Necronomicon, 0, necronomiconIcon});
  return plan;
}

// Compares only these four fields, so a change in normal ability uses does not count. A new field
// that the button depends on must be added here, or the button keeps stale data.
bool SpecialAbilityChanged(const std::optional<RoleCardData>& cached, const RoleCardData& card) {
  if (!cached) return true;
  return cached->powerUp != card.powerUp || cached->specialAbilityAvailable != card.specialAbilityAvailable ||
         cached->specialAbilityRemaining != card.specialAbilityRemaining || cached->deadStatus != card.deadStatus;
}

Stamp StampOf(DEAD_STATUS status) {
  if (status == DEAD_STATUS::DEAD) return Stamp::Dead;
  if (status == DEAD_STATUS::LEFT_ZERA) return Stamp::LeftTown;
  return Stamp::None;
}

// At quality 0 a colour of {0.8, 0.4, 0.2, 0.5} becomes {0.4, 0.2, 0.1, 0.75}. The quality test
// comes first, so a missing entry shows grey only at the lowest quality.
UIRoleColor FaceColor(int32_t quality, const UIRoleDataInstance* entry) {
  if (quality > 0) return {1, 1, 1, 1};
  if (entry == nullptr) return {0.5f, 0.5f, 0.5f, 1};
  const UIRoleColor& c = entry->roleColor;
  return {c.r / 2, c.g / 2, c.b / 2, (c.a + 1) / 2};
}

Role BackgroundRole(Role role, POWER_UP_TYPE powerUp) {
  return powerUp == POWER_UP_TYPE::HORSEMAN ? UIRoleData::BaseToHorseman(role) : role;
}

std::string CardLine(const RoleCardData& card, std::string_view name) {
  std::string line = WithoutMarkup(name);
  line += " attack " + std::to_string(card.attack) + " defense " + std::to_string(card.defense);
  // The unlimited marker is tested before the count so that it is never printed as a number. One
  // use left of three reads "uses 1/3"; a total of 0 adds nothing.
  if (card.normalAbilityTotal == RoleCardData::INFINITE)
    line += " uses unlimited";
  else if (card.normalAbilityTotal > 0)
    line += " uses " + std::to_string(card.normalAbilityRemaining) + "/" + std::to_string(card.normalAbilityTotal);
  const Stamp stamp = StampOf(card.deadStatus);
  if (stamp == Stamp::Dead) line += " [dead]";
  if (stamp == Stamp::LeftTown) line += " [left town]";
  return line;
}

// False means hide, true means show. A panel showing at WHO_DIED_AND_HOW gets false; at
// DISCUSSION, now hidden, it gets true; NIGHT_START after that changes nothing.
std::optional<bool> HideRestore::OnPlayPhase(PlayPhase phase, bool showing, bool keepUIOpen, bool canRestore) {
  auto restore = [&]() -> std::optional<bool> {
    const bool wasAnnouncing = didWDAH_;
    // Cleared even when the restore is refused, so a panel held back by canRestore is not brought
    // up by a later phase.
    didWDAH_ = false;
    if (wasAnnouncing && canRestore && showingBefore_ && !showing) return true;
    return std::nullopt;
  };
  switch (phase) {
    case PlayPhase::WHO_DIED_AND_HOW:
      // Records the visibility before asking to hide; afterwards the panel would report itself
      // hidden and never return. With keepUIOpen the panel stays up, and the restore finds nothing
      // to do.
      showingBefore_ = showing;
      didWDAH_ = true;
      if (!keepUIOpen && showing) return false;
      return std::nullopt;
    case PlayPhase::DAY_KILL:
      showingBefore_ = showing;
      didWDAH_ = true;
      return std::nullopt;
    case PlayPhase::DISCUSSION:
    case PlayPhase::NIGHT_START:
    case PlayPhase::PRE_DISCUSSION:
      return restore();
    // Other phases leave both flags alone, so a pending restore survives them.
    default:
      return std::nullopt;
  }
}

}  // namespace RoleCardRules
