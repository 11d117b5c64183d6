/*
 * Gives the special-ability popups their common behaviour: showing and closing, sending a choice,
 * raising signals and filling seat rows. A popup that closes through CloseReporting raises a
 * signal on the simulation, which the button panel answers by validating its selection. SendChoice
 * sends the player's choice out, while TargetSeats reads the chosen seats from the observations,
 * and the row helpers use those to mark or filter seats. Without a current simulation, sending,
 * raising and walking the seats do nothing.
 */
#include "client/roles/SpecialAbilityPopupBase.h"

#include "client/game/GameLoggingService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/roles/RolesGame.h"
#include "platform/core/GameObject.h"
#include "protocol/game/ActionMessages.h"

void SpecialAbilityPopupBase::SetShown(bool shown) {
  if (platform::GameObject* object = gameObject()) object->SetActive(shown);
}

bool SpecialAbilityPopupBase::IsShown() const {
  const platform::GameObject* object = gameObject();
  return object && object->activeSelf();
}

// True keeps the button selected through ForceSelect, false releases it. The signal goes out
// before the popup hides; if the panel's validation has already hidden it, the last call changes
// nothing.
void SpecialAbilityPopupBase::CloseReporting(bool choiceStands) {
  PlaySound(kClickSound);
  SpecialAbilityMessages::Raise(choiceStands ? SpecialAbilityMessages::Signal::ForceSelect
                                             : SpecialAbilityMessages::Signal::Deselect);
  SetShown(false);
}

namespace SpecialAbilityMessages {

// With no simulation or no network the message is dropped and the caller is not told.
void Send(GameMessage& message) {
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  if (sim && sim->context().network) sim->context().network->Send(message);
}

void SendChoice(MenuChoiceMode mode, int32_t targetIndex, std::shared_ptr<MenuChoiceExtraDataBase> extraData) {
  MenuChoiceMessage message;
  message.choiceType = MenuChoiceType::SpecialAbility;
  message.choiceMode = mode;
  message.targetIndex = targetIndex;
  message.extraData = std::move(extraData);
  Send(message);
}

// A gap at any level, from the observations down to their data, gives an empty set, so callers
// need not tell "no choice" from "nothing received yet".
std::set<int32_t> TargetSeats(const GameSimulation& sim) {
  std::set<int32_t> seats;
  if (!sim.observations) return seats;
  const auto& all = sim.observations->menuChoiceObservations;
  auto found = all.find(MenuChoiceType::SpecialAbility);
  if (found == all.end() || !found->second || !found->second->Data) return seats;
  seats.insert(found->second->Data->choices.begin(), found->second->Data->choices.end());
  return seats;
}

void Raise(Signal signal) {
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  if (!sim) return;
  switch (signal) {
    case Signal::Deselect:
      sim->RaiseAbilitySignal(GameSimulation::AbilitySignal::DeselectSpecialAbility);
      break;
    case Signal::ForceSelect:
      sim->RaiseAbilitySignal(GameSimulation::AbilitySignal::ForceSelectSpecialAbility);
      break;
    case Signal::DeselectNightTarget:
      sim->RaiseAbilitySignal(GameSimulation::AbilitySignal::DeselectNightTarget);
      break;
  }
}

}  // namespace SpecialAbilityMessages

void SpecialAbilityRowFace::Fill(const UIController& owner, int32_t position, const std::string& playerName,
                                 const std::string& headshotKey, const UIRoleData* data) const {
  if (name) name->SetText(playerName);
  if (headshot && !headshotKey.empty()) headshot->SetSprite(platform::Sprite::Create(headshotKey, {128, 128}));
  // Seats count from 0 but are shown from 1: position 0 reads "1.".
  if (number) number->SetText(std::to_string(position + 1) + ".");
  // The name, headshot and number are already set, so a row without role data is still usable;
  // only its verb and icon keep what they had.
  if (!data) return;
  const Role me = RolesGame().Game().GetMyCurrentIdentity().role;
  for (const UIRoleDataInstance& entry : data->roleDataList) {
    if (entry.role != me) continue;
    if (verb) verb->SetText(owner.l10n(entry.specialAbilityVerb));
    if (icon && !entry.specialAbilityIcon.empty()) icon->SetSprite(platform::Sprite::Create(entry.specialAbilityIcon, {128, 128}));
    return;
  }
}

namespace SpecialAbilityRows {

// Empty seats are skipped without renumbering: with seats 0 and 2 taken, make is called with 0 and
// 2. The last argument tells whether the seat is a current target. Targets are read once before
// the loop, so a choice made inside make does not affect this pass.
void ForEachSeat(const std::function<void(int32_t, const std::string&, const std::string&, bool)>& make) {
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  if (!sim) return;
  const std::set<int32_t> targets = SpecialAbilityMessages::TargetSeats(*sim);
  const auto& seats = sim->observations->discussionPlayers;
  for (size_t i = 0; i < seats.size(); ++i) {
    if (!seats[i].Data || !seats[i].Data->valid) continue;
    const auto seat = static_cast<int32_t>(i);
    make(seat, sim->GetDisplayName(seat), sim->GetPlayerHeadshot(seat), targets.contains(seat));
  }
}

// Visits only occupied seats that are current targets, in seat order and not in the order they
// were chosen. The log line comes before the filter, so it also names seats that get no row.
void ForEachTarget(const std::function<void(int32_t, const std::string&, const std::string&)>& make) {
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  if (!sim) return;
  const std::set<int32_t> targets = SpecialAbilityMessages::TargetSeats(*sim);
  const auto& seats = sim->observations->discussionPlayers;
  for (size_t i = 0; i < seats.size(); ++i) {
    RolesGame().Logging().Log("creating player item for " + std::to_string(i));
    const auto seat = static_cast<int32_t>(i);
    if (seats[i].Data && seats[i].Data->valid && targets.contains(seat))
      make(seat, sim->GetDisplayName(seat), sim->GetPlayerHeadshot(seat));
  }
}

}  // namespace SpecialAbilityRows
