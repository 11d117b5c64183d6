/*
 * Turns the server's observations and the local player's role into what the player list shows and
 * sends. ChoiceLists::From copies the seat lists out of the store, and the button and target
 * checks read that copy. Admits filters on facts the caller has gathered for a row.
 * WorkOutOverride picks the override that FacesFor turns into verbs and icons, and the tap
 * functions fill in a menu choice without sending it. The functions keep no state of their own, so
 * a caller needs a fresh ChoiceLists after the store changes.
 */
#include "client/roles/PlayerListRules.h"

#include <algorithm>

#include "client/game/GameObservations.h"
#include "rules/roles/RoleExtensions.h"

namespace PlayerListRules {

bool IsRoleKnown(Role role) {
  return role != Role::NONE && role != Role::UNKNOWN && role != Role::HIDDEN && role != Role::STONED;
}

bool IsVotingPhase(PlayPhase phase) { return phase == PlayPhase::VOTING || phase == PlayPhase::TRIBUNAL; }

ChoiceLists ChoiceLists::From(const GameObservations& store) {
  ChoiceLists lists;
  auto read = [&store](MenuChoiceType type, std::vector<int32_t>& seats, bool* live) {
    // A missing or null observation leaves the list empty and its live flag false, so the checks
    // below find no seat in it.
    const auto it = store.menuChoiceObservations.find(type);
    if (it == store.menuChoiceObservations.end() || !it->second) return;
    seats = it->second->Data->choices;
    if (live) *live = it->second->IsActive();
  };
  // The vote list is read without a live flag, so HasFirstButton goes by its seats alone.
  read(MenuChoiceType::Vote, lists.vote, nullptr);
  read(MenuChoiceType::NightAbility, lists.night, &lists.nightLive);
  read(MenuChoiceType::NightAbility2, lists.night2, &lists.night2Live);
  return lists;
}

bool Holds(const std::vector<int32_t>& seats, int32_t seat) {
  // The cast keeps the low eight bits: 260 becomes 4 and matches seat 4, and -1 matches 255.
  const auto byte = static_cast<uint8_t>(seat);
  return std::any_of(seats.begin(), seats.end(), [byte](int32_t s) { return static_cast<uint8_t>(s) == byte; });
}

bool HasFirstButton(int32_t seat, PlayPhase phase, const ChoiceLists& lists) {
  if (IsVotingPhase(phase)) return Holds(lists.vote, seat);
  return lists.nightLive && Holds(lists.night, seat);
}

bool HasSecondButton(int32_t seat, const ChoiceLists& lists) { return lists.night2Live && Holds(lists.night2, seat); }

bool IsTargetable(int32_t seat, PlayPhase phase, int32_t mySeat, bool seatAlive, const ChoiceLists& lists) {
  if (IsVotingPhase(phase) && seat != mySeat && seatAlive) return true;
  // During voting the player's own seat and dead seats still reach this test, so they count as
  // targetable if a night list holds them.
  return Holds(lists.night2, seat) || Holds(lists.night, seat);
}

bool Admits(FilterType filter, const RowFacts& row, FactionType myFaction) {
  switch (filter) {
    case FilterType::SHOW_ALL:
      return true;
    case FilterType::SHOW_LIVING:
      return row.alive;
    case FilterType::SHOW_FACTION:
      // The role test comes first, so a row whose role is still NONE or HIDDEN drops out before
      // its faction is looked up.
      return IsRoleKnown(row.knownRole) && RoleExtensions::GetFaction(row.knownRole) == myFaction;
    case FilterType::SHOW_DEAD:
      return !row.alive;
    default:
      return row.targetable;
  }
}

std::optional<FilterType> AutoFilter(Role myRole, bool targetsAvailable, PlayPhase statePhase, PlayPhase infoPhase,
                                     FilterType selected) {
  // Later assignments win. For a NECROMANCER with statePhase at NIGHT_WRAP_UP and SHOW_TARGETABLE
  // selected, the first block picks SHOW_LIVING, but an infoPhase still at NIGHT turns that back
  // to SHOW_TARGETABLE. If no test matches, the result stays empty.
  std::optional<FilterType> chosen;
  if (myRole == Role::NECROMANCER || myRole == Role::RETRIBUTIONIST) {
    if (targetsAvailable && statePhase == PlayPhase::NIGHT)
      chosen = FilterType::SHOW_TARGETABLE;
    else if (statePhase == PlayPhase::NIGHT_WRAP_UP && selected == FilterType::SHOW_TARGETABLE)
      chosen = FilterType::SHOW_LIVING;
  }
  // At night the targets are shown even when there is none to show.
  if (infoPhase == PlayPhase::VOTING) chosen = FilterType::SHOW_LIVING;
  if (infoPhase == PlayPhase::NIGHT) chosen = FilterType::SHOW_TARGETABLE;
  return chosen;
}

RowOverride WorkOutOverride(PlayPhase phase, Role myRole, POWER_UP_TYPE powerUp, bool fullMoonNight,
                            OverrideAbilityType current) {
  // Voting returns with an empty store, so the vote's override is shown without naming a new value
  // for the simulation's property.
  if (IsVotingPhase(phase)) return {OverrideAbilityType::VOTING, std::nullopt};
  // The order of the tests sets the priority: a WEREWOLF with the NECRONOMICON gets NECRO_ATTACK
  // whatever the moon.
  std::optional<OverrideAbilityType> store;
  // A Potion Master holding the book keeps its potion override.
  if (powerUp == POWER_UP_TYPE::NECRONOMICON && myRole != Role::POTIONMASTER)
    store = OverrideAbilityType::NECRO_ATTACK;
  else if (powerUp == POWER_UP_TYPE::HORSEMAN)
    store = OverrideAbilityType::HORSEMAN;
  else if (myRole == Role::WEREWOLF)
    store = fullMoonNight ? OverrideAbilityType::NONE : OverrideAbilityType::WEREWOLF_NON_FULL_MOON;
  // An empty store falls back to current, while a stored NONE replaces it. A WEREWOLF without
  // either power-up therefore goes from WEREWOLF_NON_FULL_MOON to NONE on a full moon instead of
  // keeping the old value.
  return {store.value_or(current), store};
}

ButtonFaces FacesFor(OverrideAbilityType override, const UIRoleDataInstance& entry, const UIRoleData& table,
                     Role myRole, Role myIdentityRole) {
  const GeneralUIRoleDataInstance& general = table.generalData;
  ButtonFaces faces;
  switch (override) {
    case OverrideAbilityType::VOTING:
      faces.first = ButtonFace{general.abilityVerb, general.abilityIcon};
      break;
    case OverrideAbilityType::POTIONMASTER_HEAL:
      faces.first = ButtonFace{entry.abilityVerb, entry.abilityIcon};
      break;
    case OverrideAbilityType::POTIONMASTER_REVEAL:
      faces.first = ButtonFace{entry.abilityVerb2, entry.abilityIcon2};
      break;
    case OverrideAbilityType::POTIONMASTER_ATTACK:
      faces.first = ButtonFace{"GUI_ROLE_ABILITY3_POTIONMASTER_VERB", general.abilityIcon2};
      break;
    case OverrideAbilityType::POISONER_POISON:
    case OverrideAbilityType::SHROUD:
    case OverrideAbilityType::INVESTIGATOR:
      faces.first = ButtonFace{entry.specialAbilityVerb, entry.specialAbilityIcon};
      break;
    case OverrideAbilityType::NECRO_ATTACK: {
      const ButtonFace book{"GUI_ROLE_CARD_NECRONOMICON_ABILITY", general.abilityIcon2};
      // The Illusionist's book attack is its second ability.
      (myRole == Role::ILLUSIONIST ? faces.second : faces.first) = book;
      break;
    }
    case OverrideAbilityType::HORSEMAN: {
      const Role base = UIRoleData::HorsemanToBase(myIdentityRole);
      // Without an entry for the base role both faces stay empty, so the buttons keep what they
      // wore. A BERSERKER gets the same face on both buttons.
      if (const UIRoleDataInstance* horseman = UIRoleData::Find(table.horsemenRoleDataList, base)) {
        faces.first = ButtonFace{horseman->abilityVerb, horseman->abilityIcon};
        if (base == Role::BERSERKER) faces.second = faces.first;
      }
      break;
    }
    case OverrideAbilityType::WEREWOLF_NON_FULL_MOON:
      faces.first = ButtonFace{"GUI_ROLE_ABILITY2_WEREWOLF_VERB", entry.abilityIcon2};
      break;
    default:  // NONE and any value past the known ones
      faces.first = ButtonFace{entry.abilityVerb, entry.abilityIcon};
      faces.second = ButtonFace{entry.abilityVerb2, entry.abilityIcon2};
      break;
  }
  return faces;
}

ChoiceTap FirstChoiceTap(int32_t seat, bool selected, PlayPhase phase, int32_t mySeat, Role myRole) {
  ChoiceTap tap;
  tap.send = true;
  tap.target = seat;
  tap.mode = selected ? MenuChoiceMode::TargetPosition : MenuChoiceMode::Cancel;
  if (IsVotingPhase(phase)) {
    // Nobody votes for themself; the server would refuse it anyway.
    if (seat == mySeat) tap.send = false;
    tap.type = MenuChoiceType::Vote;
  } else if (phase == PlayPhase::NIGHT) {
    // Both flags stay false outside NIGHT. At night an ENCHANTER gets setAltering true and
    // deselectSpecialAbility false, and a WEREWOLF gets the reverse.
    tap.setAltering = myRole == Role::ENCHANTER;
    tap.deselectSpecialAbility = myRole != Role::SERIALKILLER && myRole != Role::SHROUD &&
                                 myRole != Role::INVESTIGATOR && myRole != Role::POISONER &&
                                 myRole != Role::COVENLEADER && myRole != Role::ENCHANTER;
  }
  return tap;
}

ChoiceTap SecondChoiceTap(int32_t seat, bool selected) {
  ChoiceTap tap;
  tap.send = true;
  // The type is set whatever the phase, and the two side flags keep their false defaults.
  tap.type = MenuChoiceType::NightAbility2;
  tap.target = seat;
  tap.mode = selected ? MenuChoiceMode::TargetPosition : MenuChoiceMode::Cancel;
  return tap;
}

std::vector<std::pair<int32_t, float>> HangVoteShares(const TwitchHangVoteStats& stats, bool connected, PlayPhase phase) {
  std::vector<std::pair<int32_t, float>> shares;
  const bool window = phase == PlayPhase::DISCUSSION || IsVotingPhase(phase);
  // The total is tested before the division below: 3 votes of 12 give 0.25, and a total of 0 gives
  // an empty list.
  if (!connected || !window || stats.TotalHangVotes <= 0) return shares;
  for (const auto& entry : stats.SortedEntries)
    if (entry) shares.emplace_back(entry->PlayerPositon, static_cast<float>(entry->NumVotes) / static_cast<float>(stats.TotalHangVotes));
  return shares;
}

int32_t VoteTally(const GameObservations& store, int32_t seat) {
  int32_t sum = 0;
  // Weights are added, votes are not counted: two votes of weight 1 and 3 against seat 4 give 4.
  for (const PlayerVotingObservation& vote : store.playerVotingObservations)
    if (vote.Data->targetPosition == seat) sum += vote.Data->voteWeight;
  return sum;
}

}  // namespace PlayerListRules
