#pragma once
// The game's shared timing and limits. The server runs its phase clock with them; the client
// times its cinematics and overlays with them and shows some on the HUD. Times are seconds
// unless the name says otherwise; counts are whole numbers.

#include <cstdint>

#include "rules/records/Geometry.h"

struct Tuning {
  static constexpr float FIRST_DISCUSSION_TIME = 15.0f;
  static constexpr float RAPID_MODE_DISCUSSION_TIME = 10.0f;
  static constexpr float DISCUSSION_TIME = 45.0f;
  static constexpr float PRE_DISCUSSION_TIME = 0.5f;
  static constexpr float VOTE_START_ANNOUNCEMENT_TIME = 3.0f;
  static constexpr float RAPID_MODE_VOTING_TIME = 10.0f;
  static constexpr float VOTING_TIME = 30.0f;
  static constexpr float TRIBUNAL_VOTING_TIME = 66.0f;
  static constexpr float VOTING_RESULTS_TIME = 2.0f;
  static constexpr float TRIAL_STARTING_TIME = 1.0f;
  static constexpr float TRIAL_PROSECUTION_TIME = 18.0f;
  static constexpr float TRIAL_HANGMAN_TIME = 5.0f;
  static constexpr float TRIAL_PRE_DEFENSE_TIME = 5.0f;
  static constexpr float TRIAL_DEFENSE_TIME = 18.0f;
  static constexpr float JUDGMENT_VOTING_TIME = 18.0f;
  static constexpr float JUDGMENT_RESULTS_TIME = 6.0f;
  static constexpr float JUDGMENT_LAST_WORDS_TIME = 6.0f;
  static constexpr float JUDGMENT_PROSECUTION_RESULTS_TIME = 3.0f;
  static constexpr float JUDGMENT_EXECUTION_TIME = 7.0f;
  static constexpr float JUDGMENT_EXECUTION_REVEAL_TIME = 6.0f;
  static constexpr float ZERA_MEETING_START_BELL = 5.0f;
  static constexpr float ZERA_MEETING_START_BODY = 5.0f;
  static constexpr float REVEAL_TIME_START = 0.5f;
  static constexpr float REVEAL_TIME_PER_PLAYER = 5.0f;
  // Extra reveal time for each killed-by reason after the first.
  static constexpr float REVEAL_TIME_PER_ADDL_KILLED_BY_REASON = 2.0f;
  static constexpr float NO_LAST_WILL_FOUND_TIME = 3.0f;
  static constexpr float LAST_WILL_FOUND_TIME = 3.0f;
  static constexpr float LAST_WILL_REVEAL_TIME = 7.0f;
  static constexpr float DEATH_NOTE_REVEAL_TIME = 8.0f;
  static constexpr float WHO_DIED_ROLE_REVEAL_TIME = 5.0f;
  static constexpr float WHO_DIED_BETWEEN_TIME = 2.0f;
  static constexpr float WHO_DIED_PIRATE_TIME = 15.0f;
  // Spelled as the server spells it.
  static constexpr float PIRTE_SIMPLY_LEAVES_TIME = 10.0f;
  static constexpr float NIGHT_WRAP_UP = 5.0f;
  static constexpr float DAY_KILL_OUTRO = 0.5f;
  static constexpr float DOOM_TIME_START = 1.0f;
  static constexpr float DOOM_TIME_PER_PLAYER = 5.0f;
  static constexpr float TRIAL_RETURNING_TIME = 4.0f;
  static constexpr float MINIMUM_PHASE_TIME_AFTER_INTERRUPT = 6.0f;
  static constexpr float PROPOSAL_INTRO_TIME = 5.0f;
  static constexpr float PROPOSAL_TIME_CHOOSE = 5.0f;
  static constexpr float PROPOSAL_TIME_RESULT = 5.0f;
  static constexpr float PROPOSAL_TIME_TOTAL = 15.0f;
  static constexpr float CONJURER_KILL_TIME = 11.0f;
  static constexpr float DEPUTY_KILL_TIME = 6.0f;
  static constexpr float HANGMAN_INTRO_TIME = 6.0f;
  static constexpr float GHOST_TIME = 1.0f;
  static constexpr float ROLE_REVEAL_TIME = 14.0f;
  static constexpr float PROSECUTION_CINEMATIC_TIME = 4.0f;
  static constexpr float FIRST_RANKED_LOBBY_TIME = 40.0f;
  static constexpr float PICK_NAMES_TIME = 21.0f;
  static constexpr float TRANSFORM_TIME = 6.0f;
  static constexpr float VISIT_TIME = 10.0f;
  static constexpr float ATTACK_TIME = 10.0f;
  // Also the tribunal cinematic.
  static constexpr float MAYOR_REVEAL_TIME = 6.0f;
  static constexpr float PIRATE_LEAVES_TIME = 12.0f;
  static constexpr float PIRATE_LEAVES_SHORT_TIME = 8.0f;
  static constexpr float EXECUTIONER_LEAVES_TIME = 11.0f;
  static constexpr float TOWNIE_GUILT_LEAVES_TIME = 6.0f;
  static constexpr float DOOMSAYER_LEAVES_TIME = 6.0f;
  static constexpr float YOU_GOT_ATTACKED_TIME = 10.0f;
  static constexpr float KNIGHTED_TIME = 6.0f;
  static constexpr float ENTITY_UPDATE_TIME = 0.03f;
  static constexpr float ENTITY_UPDATE_TIME_MAX_FRAME = 0.4f;
  static constexpr float RUNEBOARD_UPDATE_TIME = 1.0f;
  static constexpr float SEANCE_UPDATE_TIME = 1.0f;
  static constexpr float VICTORY_CINEMATIC_TIME = 10.0f;
  static constexpr float VICTORY_CINEMATIC_TIME_COVEN = 10.0f;
  static constexpr float VICTORY_CINEMATIC_TIME_ZERA = 10.0f;
  static constexpr float VICTORY_CINEMATIC_TIME_ARSONISTS = 15.0f;
  static constexpr float VICTORY_CINEMATIC_TIME_SHROUDS = 15.0f;
  static constexpr float VICTORY_CINEMATIC_TIME_WEREWOLVES = 10.0f;
  static constexpr float VICTORY_CINEMATIC_TIME_SERIALKILLERS = 12.0f;
  static constexpr float VICTORY_CINEMATIC_TIME_APOCOLYPSE = 15.0f;
  static constexpr float VICTORY_CINEMATIC_TIME_VAMPIRES = 15.0f;
  static constexpr float ENDGAME_TRANSITION_TIME = 0.5f;
  static constexpr float HEX_BOMB_WIN_TIME = 10.0f;
  static constexpr float MASS_DEATH_TIME = 15.0f;
  static constexpr float BANISH_WIN_TIME = 8.0f;
  static constexpr float KILL_WIN_TIME = 6.0f;
  static constexpr float HANGING_WIN_TIME = 4.0f;
  static constexpr float OTHER_WIN_TIME = 4.0f;
  static constexpr float DAY_START_TIME = 5.0f;
  static constexpr float NIGHT_START_TIME = 5.0f;
  static constexpr float RAPID_MODE_NIGHT_TIME = 15.0f;
  static constexpr float NIGHT_TIME = 38.0f;
  // Wrap-up cinematics (normal and ranked) and the end-of-game and role-reveal overlays.
  static constexpr float WRAPUP_TIME = 10.0f;
  static constexpr float CLEANUP_TIME = 0.0f;
  static constexpr float FINAL_KILL_TEXT_ANIMATION_TIME = 0.0f;
  static constexpr float TRANSITION_INTERACT_TIME = 2.0f;
  static constexpr float DAYTIME_SWITCH_TIME = 60.0f;
  static constexpr float CLASSIC_LOBBY_RESTART_TIME = 30.0f;
  static constexpr float SERVER_AUTOSHUTDOWN_TIME = 60.0f;
  static constexpr float LOBBY_START_TIME = 10.0f;
  // World units.
  static constexpr float EXTRA_ABILITY_DISTANCE = 3.0f;
  static constexpr int32_t MAX_RECENT_PLAYERS = 35;
  // The client's recent-players list is cut down to this many entries.
  static constexpr int32_t MAX_RECENT_PLAYERS_OFFLINE_ONLY = 20;
  // A recent player is dropped after this many games offline (at or above).
  static constexpr int32_t PURGE_RECENT_PLAYERS_NUMGAMES = 2;
  static constexpr int32_t LOBBY_ICONS_RANDOM_MAX = 77;
  static constexpr int32_t TOTAL_REPORTS_REQUIRED_TO_FILE = 1;
  static constexpr int32_t USERS_REPORTS_REQUIRED_TO_FILE = 2;
  // Milliseconds, as a float.
  static constexpr float LOGIN_AUTOKICK_TIME_MS = 90000.0f;
  // The HUD shows the phase clock only for phases longer than this.
  static constexpr float HIDE_PHASE_TIMER_TIME = 5.0f;
  static constexpr int32_t STALEMATE_ROUNDS = 3;
  static constexpr int32_t WARNING_ROUNDS = 2;

  static constexpr bool ZERA_TRAITOR_USES_FACTION_LIMIT = false;
  // Zone ids: the streets outside every house, nowhere, and the jail. The house zones lie
  // between; OUTSIDE_ZONE is -1, not 0.
  static constexpr int32_t OUTSIDE_ZONE = -1;
  static constexpr int32_t NOWHERE_ZONE = 100;
  static constexpr int32_t JAIL_ZONE = 101;
  static constexpr Location JAIL_CELL{-30.0f, 2.0f, 30.0f};
};

// Distances of the in-world simulation, in world units.
struct SimulationTuning {
  static constexpr float ABILITY_DISTANCE = 25.0f;
  // Stands for no reach.
  static constexpr float NO_ABILITY_DISTANCE = -1.0f;
  static constexpr float INTERACT_DISTANCE = 20.0f;
  // Added to INTERACT_DISTANCE.
  static constexpr float INTERACT_DISTANCE_PADDING = 4.0f;
  static constexpr float INTERACT_HEIGHT = 25.0f;
  static constexpr bool SPAWN_NPCS = true;
};
