/*
 * Builds each enum from an X-macro list handed to ZIRE_ENUM, then answers yes-or-no questions
 * about game types and play phases. Each question is a single Contains call on a constexpr
 * EnumSet, so the sets hold the whole policy and the functions add no logic, state or call order.
 * To change an answer, edit the set. A value that a set does not list simply gets false, which is
 * how None, Tutorial and Party come out of every game type test.
 */
#pragma once
// Enumerator names keep the mixed spellings both sides share: they are fixed by the wire format.
// The phases a game moves through and the kinds of game, with the fixed sets that classify
// them. The numbers travel in observations and game messages (mostly as one byte), so they
// never change; PlayPhase values are not in the order the phases follow one another.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/EnumNames.h"
#include "rules/EnumSet.h"

// Each row hands X a name and an explicit number, so moving or inserting a row leaves the other
// values alone. The backslashes join the rows into one line before comments are stripped, so a //
// comment placed inside a row would swallow the rows below it.
#define ZIRE_GAME_PHASES(X) \
  X(NONE, 0)                \
  X(LOBBY, 1)               \
  X(PICK_NAMES, 2)          \
  X(ROLE_REVEAL, 3)         \
  X(PLAY, 4)                \
  X(RESULTS, 5)
ZIRE_ENUM(GamePhase, int32_t, ZIRE_GAME_PHASES)

#define ZIRE_PLAY_PHASES(X)            \
  X(NONE, 0)                           \
  X(DAY, 1)                            \
  X(WHO_DIED_AND_HOW, 2)               \
  X(DISCUSSION, 3)                     \
  X(VOTING, 4)                         \
  X(VOTING_RESULTS, 5)                 \
  X(PROSECUTION, 6)                    \
  X(TRIAL, 7)                          \
  X(PRE_DISCUSSION_DOOM, 8)            \
  X(POST_DISCUSSION_DOOM, 9)           \
  X(POST_TRIAL_DOOM, 10)               \
  X(POST_TRIAL_WHO_DIED_AND_HOW, 11)   \
  X(NIGHT_START, 12)                   \
  X(NIGHT, 13)                         \
  X(NIGHT_END_CINEMATIC, 14)           \
  X(FIRST_DAY, 15)                     \
  X(FIRST_DISCUSSION, 16)              \
  X(DAY_KILL, 17)                      \
  X(PIRATE_SIMPLY_LEAVES, 18)          \
  X(MAYOR_REVEAL, 19)                  \
  X(PRE_DISCUSSION, 20)                \
  X(NIGHT_WRAP_UP, 21)                 \
  X(TRIBUNAL, 22)
ZIRE_ENUM(PlayPhase, int32_t, ZIRE_PLAY_PHASES)

#define ZIRE_TRIAL_PHASES(X)           \
  X(NONE, 0)                           \
  X(STARTING, 1)                       \
  X(PROSECUTION, 2)                    \
  X(PRE_DEFENSE, 3)                    \
  X(DEFENSE, 4)                        \
  X(VOTING, 5)                         \
  X(RESULTS, 6)                        \
  X(LAST_WORDS, 7)                     \
  X(PROSECUTION_LAST_WORDS, 8)         \
  X(EXECUTION, 9)                      \
  X(EXECUTION_REVEAL, 10)              \
  X(EXECUTION_LAST_WILL, 11)           \
  X(RETURNING, 12)                     \
  X(EXECUTIONER_REVEAL, 13)            \
  X(HANGMAN, 14)                       \
  X(HANGMAN_RESULTS, 15)               \
  X(HANGMAN_EXECUTION, 16)             \
  X(HANGMAN_EXECUTION_REVEAL, 17)      \
  X(HANGMAN_EXECUTION_LAST_WILL, 18)
ZIRE_ENUM(TrialPhase, uint8_t, ZIRE_TRIAL_PHASES)

#define ZIRE_RESULTS_PHASES(X) \
  X(NONE, 0)                   \
  X(VICTORY, 1)                \
  X(WRAP_UP, 2)                \
  X(CLEAN_UP, 3)
ZIRE_ENUM(ResultsPhase, int32_t, ZIRE_RESULTS_PHASES)

#define ZIRE_LOBBY_PHASES(X) \
  X(NONE, 0)                 \
  X(JOINING, 1)              \
  X(STARTING, 2)
ZIRE_ENUM(LobbyPhase, int32_t, ZIRE_LOBBY_PHASES)

// Game types keep the mixed-case names they have everywhere else (home server, catalogues).
#define ZIRE_GAME_TYPES(X)   \
  X(None, 0)                 \
  X(Classic, 1)              \
  X(Custom, 2)               \
  X(Tutorial, 3)             \
  X(FourHorsemen, 4)         \
  X(AllAny, 5)               \
  X(DraculasPalace, 6)       \
  X(CursedSouls, 7)          \
  X(Party, 8)                \
  X(RankedPractice, 9)       \
  X(Ranked, 10)              \
  X(ZeraTraitor, 11)         \
  X(VIP, 12)                 \
  X(NoZeraHanged, 13)        \
  X(AnonymousVotes, 14)      \
  X(NoRoleReveal, 15)        \
  X(HiddenKillers, 16)       \
  X(GhostZera, 17)           \
  X(OneTrialPerDay, 18)      \
  X(NewPlayerClassic, 19)    \
  X(QuickPlay, 20)
ZIRE_ENUM(GameType, int32_t, ZIRE_GAME_TYPES)

class GameTypeExtensions {
 public:
  // Differs from ClassicModeVariants by four types: Custom and QuickPlay are only here, Ranked and
  // NewPlayerClassic only there. Neither set is derived from the other, so a new game type has to
  // be considered for each.
  static constexpr EnumSet<GameType> PartyJoinableTypes{
      GameType::Classic,        GameType::Custom,       GameType::FourHorsemen,   GameType::AllAny,
      GameType::DraculasPalace, GameType::CursedSouls,  GameType::RankedPractice, GameType::ZeraTraitor,
      GameType::VIP,            GameType::NoZeraHanged, GameType::AnonymousVotes, GameType::NoRoleReveal,
      GameType::HiddenKillers,  GameType::GhostZera,    GameType::OneTrialPerDay, GameType::QuickPlay};
  // Also the source of NonHostedVariants, so a type added here turns IsNonHostedGameMode true as
  // well.
  static constexpr EnumSet<GameType> ClassicModeVariants{
      GameType::Classic,     GameType::FourHorsemen, GameType::AllAny,         GameType::DraculasPalace,
      GameType::CursedSouls, GameType::RankedPractice, GameType::Ranked,       GameType::ZeraTraitor,
      GameType::VIP,         GameType::NoZeraHanged, GameType::AnonymousVotes, GameType::NoRoleReveal,
      GameType::HiddenKillers, GameType::GhostZera,  GameType::OneTrialPerDay, GameType::NewPlayerClassic};
  // HostedVariants, CustomModeVariants and CanSetPublic hold the same single type but answer
  // separate questions, so one can grow without changing the others.
  static constexpr EnumSet<GameType> HostedVariants{GameType::Custom};
  // Copied at compile time, which requires ClassicModeVariants to be declared above this line.
  static constexpr EnumSet<GameType> NonHostedVariants = ClassicModeVariants;
  static constexpr EnumSet<GameType> CustomModeVariants{GameType::Custom};
  static constexpr EnumSet<GameType> CanSetPublic{GameType::Custom};

  static constexpr bool IsHostedGameMode(GameType gameType) { return HostedVariants.Contains(gameType); }
  // Not the negation of IsHostedGameMode: None, Tutorial, Party and QuickPlay give false for both.
  static constexpr bool IsNonHostedGameMode(GameType gameType) { return NonHostedVariants.Contains(gameType); }
  static constexpr bool IsClassicVariant(GameType gameType) { return ClassicModeVariants.Contains(gameType); }
  static constexpr bool IsCustomVariant(GameType gameType) { return CustomModeVariants.Contains(gameType); }
  static constexpr bool HostCanSetPublic(GameType gameType) { return CanSetPublic.Contains(gameType); }
  // RankedPractice (9) gives true but Ranked (10) gives false, so the two ranked types must not be
  // treated alike here.
  static constexpr bool CanJoinFromParty(GameType gameType) { return PartyJoinableTypes.Contains(gameType); }
};

// Groups play phases of one kind that occur at different points of a game, so callers need not
// list them. The two sets share no phase, so at most one of the tests is true for a given value.
class PlayPhaseExtensions {
 public:
  // The numbers are consecutive (8 to 10), but membership goes by name, so a doom phase with a
  // distant number could be added without touching IsDoomPhase.
  static constexpr EnumSet<PlayPhase> doomPhases{PlayPhase::PRE_DISCUSSION_DOOM, PlayPhase::POST_DISCUSSION_DOOM,
                                                 PlayPhase::POST_TRIAL_DOOM};
  // Numbers 2 and 11, with voting, trial and doom phases between them, so a range comparison could
  // not replace this set.
  static constexpr EnumSet<PlayPhase> whoDiedPhases{PlayPhase::WHO_DIED_AND_HOW, PlayPhase::POST_TRIAL_WHO_DIED_AND_HOW};

  static constexpr bool IsDoomPhase(PlayPhase playPhase) { return doomPhases.Contains(playPhase); }
  static constexpr bool IsWhoDiedAndHowPhase(PlayPhase playPhase) { return whoDiedPhases.Contains(playPhase); }
};
