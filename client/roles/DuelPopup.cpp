/*
 * Runs the duel popup from two observations of the current game: effects updates open it, choose
 * the side or hide it, and game info closes it at the night's wrap-up. Taking a side enables that
 * side's buttons and picks option 1 through the same path as a click, so a choice is sent before
 * the player touches anything. The active selection mark is the only record of the pick, so
 * clearing the marks also forgets it.
 */
#include "client/roles/DuelPopup.h"

#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/roles/RolesGame.h"
#include "client/roles/SpecialAbilityPopupBase.h"
#include "platform/core/GameObject.h"
#include "protocol/game/ActionMessages.h"

namespace DuelRules {

// Each tint on the other side says how that button fares against the pick. Weapon 2 gives Default,
// Selected, Default for the weapons and LosesAgainst, WinsAgainst, LosesAgainst for the defences;
// defence 2 gives WinsAgainst, LosesAgainst, WinsAgainst and then Default, Selected, Default.
std::array<Tint, 2 * kOptions> Tints(Pick pick) {
  std::array<Tint, 2 * kOptions> tints{};
  for (int n = 1; n <= kOptions; ++n) {
    const bool same = n == pick.option;
    const auto weapon = static_cast<size_t>(n - 1);
    const auto defense = static_cast<size_t>(kOptions + n - 1);
    if (pick.weapon) {
      tints[weapon] = same ? Tint::Selected : Tint::Default;
      tints[defense] = same ? Tint::WinsAgainst : Tint::LosesAgainst;
    } else {
      tints[weapon] = same ? Tint::LosesAgainst : Tint::WinsAgainst;
      tints[defense] = same ? Tint::Selected : Tint::Default;
    }
  }
  return tints;
}

StanceAction OnEffects(const RoleAlteringEffectsState& effects, bool shown, bool isAttacker) {
  if (!effects.bIsDueled && !effects.bIsDueling) return StanceAction::Hide;
  // Being dueled takes precedence: with both flags set the player defends.
  const bool attacker = !effects.bIsDueled;
  if (shown && attacker == isAttacker) return StanceAction::Keep;
  return attacker ? StanceAction::Attack : StanceAction::Defend;
}

}  // namespace DuelRules

// Subscribes only if a simulation exists at this moment. The handlers capture this object, which
// is why OnDestroy clears the subscriptions, and they skip an update that carries no data.
void DuelPopup::Start() {
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim()) {
    subs_ += sim->observations->gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>& info) {
      if (info) HandleGameInfoChanged(*info);
    });
    subs_ += sim->observations->roleAlteringEffectsObservation.OnDataChanged.Subscribe(
        [this](const std::shared_ptr<RoleAlteringEffectsState>& effects) {
          if (effects) HandleRoleAlteringEffects(*effects);
        });
  }
  DeselectAll();
}

// A popup object that is not set counts as hidden.
bool DuelPopup::Shown() const {
  const platform::GameObject* popup = duelPopup.Get();
  return popup && popup->activeSelf();
}

void DuelPopup::HandleRoleAlteringEffects(const RoleAlteringEffectsState& state) {
  const DuelRules::StanceAction action = DuelRules::OnEffects(state, Shown(), isAttacker);
  // A new duel starts from no pick, so its default pick is sent even when the last duel ended on it.
  if (!Shown() && action != DuelRules::StanceAction::Hide) DeselectAll();
  switch (action) {
    case DuelRules::StanceAction::Keep:
      break;
    case DuelRules::StanceAction::Hide:
      if (platform::GameObject* popup = duelPopup.Get()) popup->SetActive(false);
      break;
    case DuelRules::StanceAction::Attack:
      SetStance(true);
      break;
    case DuelRules::StanceAction::Defend:
      SetStance(false);
      break;
  }
}

// Stores the side first, since the next effects update compares against it to decide whether to
// keep the pick.
void DuelPopup::SetStance(bool attacker) {
  isAttacker = attacker;
  if (platform::GameObject* popup = duelPopup.Get()) popup->SetActive(true);
  for (const auto& ref : weapons)
    if (platform::Button* button = ref.Get()) button->SetInteractable(attacker);
  for (const auto& ref : defenses)
    if (platform::Button* button = ref.Get()) button->SetInteractable(!attacker);
  if (attacker) {
    // The default goes through the click handler, so it is marked, tinted and sent like the
    // player's own pick.
    OnWeaponClicked(1);
  } else {
    OnDefenseClicked(1);
    if (platform::TextLabel* header = headerText.Get()) header->SetText(std::string(kDefenderHeader));
  }
}

// This only ever hides; opening the popup is left to the effects updates.
void DuelPopup::ValidateVisibility(const GameInfo& info) {
  if (info.playPhase != PlayPhase::NIGHT_WRAP_UP) return;
  if (platform::GameObject* popup = duelPopup.Get()) popup->SetActive(false);
}

// Takes the same numbering as the tints: 0 to 2 are weapons and 3 to 5 defences, so 4 is
// defenses[1]. Returns null when the button, its object or its image is missing, and callers skip
// that entry.
platform::Image* DuelPopup::ImageOf(size_t button) const {
  const auto& ref = button < DuelRules::kOptions ? weapons[button] : defenses[button - DuelRules::kOptions];
  const platform::Button* b = ref.Get();
  return b && b->gameObject() ? b->gameObject()->GetComponent<platform::Image>() : nullptr;
}

// Resets marks and tints without sending anything.
void DuelPopup::DeselectAll() {
  for (const auto& mark : selectionImages)
    if (platform::Image* image = mark.Get(); image && image->gameObject()) image->gameObject()->SetActive(false);
  for (size_t i = 0; i < 2 * DuelRules::kOptions; ++i)
    if (platform::Image* image = ImageOf(i)) image->SetColor(defaultColor);
}

std::optional<DuelRules::Pick> DuelPopup::CurrentPick() const {
  for (size_t i = 0; i < selectionImages.size() && i < 2 * DuelRules::kOptions; ++i) {
    const platform::Image* image = selectionImages[i].Get();
    if (!image || !image->gameObject() || !image->gameObject()->activeSelf()) continue;
    const int n = static_cast<int>(i);
    // The inverse of Pick::Mark: index 4 is not below 3, so it is a defence, and 4 % 3 + 1 makes
    // it option 2.
    return DuelRules::Pick{n < DuelRules::kOptions, n % DuelRules::kOptions + 1};
  }
  return std::nullopt;
}

void DuelPopup::OnPicked(DuelRules::Pick pick) {
  const auto mark = static_cast<size_t>(pick.Mark());
  platform::Image* markImage = mark < selectionImages.size() ? selectionImages[mark].Get() : nullptr;
  // A click on the option already marked ends here, so the same choice is not sent again.
  if (markImage && markImage->gameObject() && markImage->gameObject()->activeSelf()) return;
  // Clearing before the new mark is set keeps at most one mark active, and CurrentPick relies on
  // that because it returns the first active one.
  DeselectAll();
  if (markImage && markImage->gameObject()) markImage->gameObject()->SetActive(true);
  const auto tints = DuelRules::Tints(pick);
  for (size_t i = 0; i < tints.size(); ++i) {
    platform::Image* image = ImageOf(i);
    if (!image) continue;
    switch (tints[i]) {
      case DuelRules::Tint::Default:
        image->SetColor(defaultColor);
        break;
      case DuelRules::Tint::Selected:
        image->SetColor(selectedColor);
        break;
      case DuelRules::Tint::LosesAgainst:
        image->SetColor(losesAgainstColor);
        break;
      case DuelRules::Tint::WinsAgainst:
        image->SetColor(winsAgainstColor);
        break;
    }
  }
  // The option number is cast straight to the message's enum, so renumbering the options would
  // change what is sent.
  PirateDuelChoiceMessage message(static_cast<PirateDuelChoiceMessage::DuelChoiceType>(pick.option));
  SpecialAbilityMessages::Send(message);
}
