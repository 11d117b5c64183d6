#pragma once
// What the in-game player list decides, as pure rules: which target buttons a row shows from
// the server's choice lists, which seats can be targeted, which rows a filter admits, which
// filter a phase chooses, the verb and icon the buttons wear, and the menu choice a tap on a
// target button sends. The panel and its rows only read the game and apply these.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/game/AbilityIconOverride.h"
#include "client/game/UIRoleData.h"
#include "client/shell/TwitchVoteTallies.h"
#include "rules/observations/ObservationEnums.h"
#include "rules/records/MenuChoiceExtraData.h"
#include "rules/records/GamePhases.h"
#include "rules/roles/RoleCardData.h"
#include "rules/roles/RoleEnums.h"

class GameObservations;

namespace PlayerListRules {

#define ZIRE_PLAYER_LIST_FILTERS(X) \
  X(SHOW_ALL, 0)                    \
  X(SHOW_LIVING, 1)                 \
  X(SHOW_FACTION, 2)                \
  X(SHOW_DEAD, 3)                   \
  X(SHOW_TARGETABLE, 4)
ZIRE_ENUM(FilterType, int32_t, ZIRE_PLAYER_LIST_FILTERS)

// A role the local player may filter by: anything but NONE, UNKNOWN, HIDDEN and STONED.
bool IsRoleKnown(Role role);
// VOTING and TRIBUNAL: the phases in which the first button votes.
bool IsVotingPhase(PlayPhase phase);

// The server's choice lists of the moment.
struct ChoiceLists {
  std::vector<int32_t> vote;
  std::vector<int32_t> night;
  std::vector<int32_t> night2;
  // Whether the night lists are live (STARTED or UPDATED): a stopped list shows no buttons,
  // yet its seats still count as targetable.
  bool nightLive = false;
  bool night2Live = false;

  static ChoiceLists From(const GameObservations& store);
};

// Seats are compared as the one byte they travel as.
bool Holds(const std::vector<int32_t>& seats, int32_t seat);

// The first button follows the vote list while voting, the live night list otherwise; the
// second always the live second night list.
bool HasFirstButton(int32_t seat, PlayPhase phase, const ChoiceLists& lists);
bool HasSecondButton(int32_t seat, const ChoiceLists& lists);

// While voting every other living player; at any phase the seats of either night list, live
// or not.
bool IsTargetable(int32_t seat, PlayPhase phase, int32_t mySeat, bool seatAlive, const ChoiceLists& lists);

// What a filter reads of a row.
struct RowFacts {
  bool alive = false;
  Role knownRole = Role::NONE;
  bool targetable = false;
};
// Any value past SHOW_DEAD filters as SHOW_TARGETABLE.
bool Admits(FilterType filter, const RowFacts& row, FactionType myFaction);

// The filter a phase chooses, or none to keep the current one. `infoPhase` is the game
// information's play phase, `statePhase` the simulation's play-phase state.
std::optional<FilterType> AutoFilter(Role myRole, bool targetsAvailable, PlayPhase statePhase, PlayPhase infoPhase,
                                     FilterType selected);

// The override a row works out at a rebuild. Outside voting it also names the value the
// simulation's override property takes (quietly) first, when the role card calls for one.
struct RowOverride {
  OverrideAbilityType value = OverrideAbilityType::NONE;
  std::optional<OverrideAbilityType> store;
};
RowOverride WorkOutOverride(PlayPhase phase, Role myRole, POWER_UP_TYPE powerUp, bool fullMoonNight,
                            OverrideAbilityType current);

// A button's verb (a localisation key) and icon (a content key).
struct ButtonFace {
  std::string verbKey;
  std::string icon;
  bool operator==(const ButtonFace&) const = default;
};
// The faces the override gives; a missing face leaves that button as it was.
struct ButtonFaces {
  std::optional<ButtonFace> first;
  std::optional<ButtonFace> second;
};
ButtonFaces FacesFor(OverrideAbilityType override, const UIRoleDataInstance& entry, const UIRoleData& table,
                     Role myRole, Role myIdentityRole);

// The menu choice a tap on a target button makes. `selected` is the button's selection after
// the tap: selected picks, unselected cancels.
struct ChoiceTap {
  bool send = false;
  MenuChoiceType type = MenuChoiceType::NightAbility;
  MenuChoiceMode mode = MenuChoiceMode::TargetPosition;
  int32_t target = 0;
  bool setAltering = false;            // an Enchanter marks the seat for altering
  bool deselectSpecialAbility = false;  // the special-ability button drops its selection
};
ChoiceTap FirstChoiceTap(int32_t seat, bool selected, PlayPhase phase, int32_t mySeat, Role myRole);
ChoiceTap SecondChoiceTap(int32_t seat, bool selected);

// The audience's share of hang votes per seat, leading seat first, while the streamer link is
// connected in DISCUSSION, VOTING or TRIBUNAL; none otherwise (every bar then shows 0).
std::vector<std::pair<int32_t, float>> HangVoteShares(const TwitchHangVoteStats& stats, bool connected, PlayPhase phase);

// The weight of the votes cast against a seat.
int32_t VoteTally(const GameObservations& store, int32_t seat);

}  // namespace PlayerListRules
