#pragma once
// The pirate's duel on the HUD: shown while the role-altering effects say the local player duels
// (the attacker picks a weapon) or is dueled (the defender picks a defence). Each pick is sent at
// once; the tints show which options of the other side win or lose against it. The stance and
// its default pick are applied only when the duel starts or the side changes, so a later effects
// update during the same duel keeps the player's pick.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"
#include "rules/observations/GameObservations.h"
#include "rules/observations/PlayerObservations.h"

namespace DuelRules {

inline constexpr int kOptions = 3;

enum class Tint : uint8_t { Default, Selected, LosesAgainst, WinsAgainst };

// A pick: weapon or defence 1 to 3.
struct Pick {
  bool weapon = true;
  int option = 1;
  // Its selection mark: 0 to 2 for the weapons, 3 to 5 for the defences.
  int Mark() const { return (weapon ? 0 : kOptions) + option - 1; }
};

// The six buttons' tints for a pick, weapons 1 to 3 then defences 1 to 3: defence N beats
// weapon N and loses to the two others.
std::array<Tint, 2 * kOptions> Tints(Pick pick);

enum class StanceAction : uint8_t { Keep, Hide, Attack, Defend };
// What an effects update does: hide without a duel flag; take a side when the duel starts
// (the popup hidden) or the side changes; else keep the pick.
StanceAction OnEffects(const RoleAlteringEffectsState& effects, bool shown, bool isAttacker);

}  // namespace DuelRules

class DuelPopup final : public UIController {
 public:
  static constexpr std::string_view kDefenderHeader = "Choose Yer Defense";

  std::array<platform::Ref<platform::Button>, DuelRules::kOptions> weapons;
  std::array<platform::Ref<platform::Button>, DuelRules::kOptions> defenses;
  platform::Color defaultColor{1, 1, 1, 1};
  platform::Color selectedColor{0.3f, 0.8f, 0.3f, 1};
  platform::Color losesAgainstColor{0.8f, 0.25f, 0.25f, 1};
  platform::Color winsAgainstColor{0.3f, 0.5f, 0.9f, 1};
  // Selection marks: 0 to 2 for weapons 1 to 3, 3 to 5 for defences 1 to 3.
  std::vector<platform::Ref<platform::Image>> selectionImages;
  platform::Ref<platform::TextLabel> headerText;
  platform::Ref<platform::GameObject> duelPopup;
  bool isAttacker = false;

  void Start() override;
  void OnDestroy() override { subs_.Clear(); }

  void OnWeaponClicked(int option) { OnPicked({true, option}); }
  void OnDefenseClicked(int option) { OnPicked({false, option}); }
  void HandleRoleAlteringEffects(const RoleAlteringEffectsState& state);
  void HandleGameInfoChanged(const GameInfo& info) { ValidateVisibility(info); }
  void SetStance(bool attacker);
  void ValidateVisibility(const GameInfo& info);
  void DeselectAll();
  bool Shown() const;
  // The pick whose mark shows; none before the first.
  std::optional<DuelRules::Pick> CurrentPick() const;

 private:
  void OnPicked(DuelRules::Pick pick);
  platform::Image* ImageOf(size_t button) const;

  platform::SubscriptionSet subs_;
};
