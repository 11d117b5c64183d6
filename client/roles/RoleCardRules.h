#pragma once
// What the role cards show, worked out from the card record and the role display table alone,
// so the panels only copy the answers onto their controls: gauge fills, tooltip keys, the
// title's markup, which info buttons a card lays out (in order, with the template each is made
// from and the frame that fits them), when the special-ability button must be given new data,
// which stamp a dead card wears, and the card face's tint at the lowest graphics quality.
//
// HideRestore is the small state machine of a HUD panel that steps aside while the deaths of
// the night are announced and comes back afterwards.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/game/UIRoleData.h"
#include "rules/records/GamePhases.h"
#include "rules/roles/RoleCardData.h"
#include "rules/roles/RoleEnums.h"

namespace RoleCardRules {

using Localize = std::function<std::string(std::string_view key)>;

// The share of a gauge a tier fills: tiers 1 to 3 a third each, anything else none.
float GaugeFill(int32_t tier);

// Tooltips of the local card's gauges, by tier.
std::string_view AttackTooltipKey(int32_t attack);
std::string_view DefenseTooltipKey(int32_t defense);
// Tooltips of a role's catalogue card, where the hidden and stoned cards speak for themselves.
std::string_view PopupAttackTooltipKey(const RoleCardData& card);
std::string_view PopupDefenseTooltipKey(const RoleCardData& card);

// "<color=#..>Name</color>" in the role's faction colour, with a second smaller line for a
// traitor (in the town's colour) or a VIP (in the role's own colour).
std::string Title(const RoleCardData& card, const Localize& l10n);
// The title of a role without a live card: its name in its faction colour.
std::string PlainTitle(Role role, const Localize& l10n);

enum class InfoButtonKind : uint8_t { Ability, Ability2, Attribute, Necronomicon };
struct InfoButton {
  InfoButtonKind kind;
  size_t templateIndex;
  std::string icon;
  bool operator==(const InfoButton&) const = default;
};
// The template of the first ability's button: one per use count, the unlimited one shares the
// template of four.
size_t AbilityTemplateIndex(int32_t normalAbilityTotal);
// The info buttons of an entry in their order: first ability, second ability, attribute,
// Necronomicon. A first ability whose template is missing (`templateCount` too small) is left
// out and logged; the frame is the one at the count of buttons placed.
std::vector<InfoButton> PlanInfoButtons(const UIRoleDataInstance* entry, int32_t normalAbilityTotal,
                                        bool necronomicon, const std::string& necronomiconIcon,
                                        size_t templateCount);

// Whether the special-ability button must be handed the card again.
bool SpecialAbilityChanged(const std::optional<RoleCardData>& cached, const RoleCardData& card);

enum class Stamp : uint8_t { None, Dead, LeftTown };
Stamp StampOf(DEAD_STATUS status);

// The card face: white above the lowest quality; at it, the role's colour halfway to opaque
// black, or grey without an entry.
UIRoleColor FaceColor(int32_t quality, const UIRoleDataInstance* entry);

// The silhouette a card shows: a base apocalypse role turns into its horseman with the power-up.
Role BackgroundRole(Role role, POWER_UP_TYPE powerUp);

// One line that tells what the card shows: the role's name (markup stripped), the gauges,
// the uses and the stamp.
std::string CardLine(const RoleCardData& card, std::string_view name);

// A panel that hides for the death announcements and comes back after them.
class HideRestore {
 public:
  // The visibility the panel should take at the start of a play phase, or none for no change.
  // `canRestore` says whether a restore may show the panel now (the chat log may forbid it).
  std::optional<bool> OnPlayPhase(PlayPhase phase, bool showing, bool keepUIOpen, bool canRestore = true);
  bool announcing() const { return didWDAH_; }

 private:
  bool showingBefore_ = false;
  bool didWDAH_ = false;
};

}  // namespace RoleCardRules
