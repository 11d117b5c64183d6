#pragma once
// Enumerator names keep the mixed spellings both sides share: they are fixed by the wire format.
// Deaths and their aftermath: the record of one death (KillRecord), how a kill looks
// (KillData), a player marked for doom, a fact revealed before discussion, the result of a
// game, and a few records of role actions. KillRecord, PlayerDoom, PreDiscussionInfoRecord
// and GameResults read and write the bodies their messages and chat-log entries carry; a read
// that runs out of bytes throws DecodeError and leaves the record as it was.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/codec/ByteCodec.h"
#include "rules/roles/Abilities.h"
#include "platform/core/EnumNames.h"
#include "rules/records/KillReasons.h"
#include "rules/roles/RoleEnums.h"
#include "rules/records/Timers.h"

// The steps of the who-died-and-how phase.
#define ZIRE_WHO_DIED_AND_HOW_SUBPHASES(X) \
  X(None, 0)                               \
  X(WhoDied, 1)                            \
  X(LastWill, 2)                           \
  X(DeathNote, 3)                          \
  X(Role, 4)                               \
  X(Pirate, 5)                             \
  X(Next, 6)                               \
  X(Exit, 7)
ZIRE_ENUM(WhoDiedAndHowSubphase, uint8_t, ZIRE_WHO_DIED_AND_HOW_SUBPHASES)

#define ZIRE_CHARACTER_ANIMATIONS(X) \
  X(NONE, 0)                         \
  X(KILL, 1)                         \
  X(KILLED, 2)                       \
  X(DEAD, 3)                         \
  X(POISONED, 4)                     \
  X(BURN, 5)                         \
  X(BURNED, 6)                       \
  X(LYNCHED, 7)                      \
  X(DESCEND, 8)                      \
  X(EMERGE, 9)                       \
  X(IDLE, 10)                        \
  X(VICTORY, 11)                     \
  X(GASP, 12)
ZIRE_ENUM(CharacterAnimation, int32_t, ZIRE_CHARACTER_ANIMATIONS)

#define ZIRE_OVERRIDE_FACINGS(X) \
  X(NONE, 0)                     \
  X(LEFT_FACE, 1)                \
  X(RIGHT_FACE, 2)
ZIRE_ENUM(OverrideFacing, int32_t, ZIRE_OVERRIDE_FACINGS)

#define ZIRE_DOOM_STAGES(X) \
  X(NONE, 0)                \
  X(NEW, 1)                 \
  X(FINAL, 2)
ZIRE_ENUM(DoomStage, uint8_t, ZIRE_DOOM_STAGES)

#define ZIRE_DOOM_TYPES(X) \
  X(NONE, 0)               \
  X(VIGILANTE_GUILT, 1)    \
  X(EXE_CURSE, 2)          \
  X(EXE_LEAVES, 3)         \
  X(PROSECUTOR_GUILT, 4)   \
  X(DEPUTY_GUILT, 5)       \
  X(DOOMSAYER_LEAVES, 6)
ZIRE_ENUM(DoomType, int32_t, ZIRE_DOOM_TYPES)

#define ZIRE_INFO_RECORD_TYPES(X) \
  X(NONE, 0)                      \
  X(PLAYER_KNIGHTED, 1)

#define ZIRE_GAME_RESULTS_PLAYER_TYPES(X) \
  X(NONE, 0)                              \
  X(KILLER, 1)                            \
  X(VICTIM, 2)

// How a game was won.
#define ZIRE_WIN_TYPES(X)     \
  X(NOT_SET, 0)               \
  X(HEX_BOMB, 1)              \
  X(HEX_TOTEM, 2)             \
  X(BANISH, 3)                \
  X(COVEN_KILL, 4)            \
  X(ZERA_KILL, 5)             \
  X(HANGING, 6)               \
  X(CULTIST_CONVERSION, 7)    \
  X(APOCALYPSE_KILL, 8)       \
  X(NEUTRAL_KILL, 9)          \
  X(DRAW, 10)                 \
  X(OTHER, 11)
ZIRE_ENUM(WinType, int32_t, ZIRE_WIN_TYPES)

// One death.
struct KillRecord {
  // The seat byte of no player.
  static constexpr uint8_t NONE = 255;

  uint8_t playerId = NONE;
  // The role shown for the dead player.
  Role playerRole = Role::NONE;
  // The real role where it differs from the one shown; NONE or HIDDEN when there is none.
  Role hiddenPlayerRole = Role::NONE;
  FactionType playerFaction = FactionType::NONE;
  FactionType hiddenPlayerFaction = FactionType::NONE;
  std::vector<KilledByReason> killedByReasons;
  uint16_t dayNumber = 0;
  bool isDay = true;
  bool wasSent = false;
  bool recentlyDead = true;

  // Five role and faction bytes, day number ushort, isDay bool, count byte, then one byte per
  // reason: 9 + count.
  int32_t GetByteCount() const;
  void WriteBody(WriteBuffer& writer) const;
  // Replaces the record with a new one holding what was read.
  void ReadBody(ReadBuffer& reader);

  friend bool operator==(const KillRecord&, const KillRecord&) = default;
};

// How a kill is shown.
struct KillData {
  KillType killType = KillType::NONE;
  CharacterAnimation killerAnimation = CharacterAnimation::NONE;
  CharacterAnimation targetAnimation = CharacterAnimation::NONE;
  bool destroysCorpse = false;
  float destroyCorpseTime = 0.0f;
  bool createsCorpse = true;

  static KillData TraitorKill();
  static KillData DoomKill();
  // A doom kill that leaves no corpse.
  static KillData GuiltKill();

  friend bool operator==(const KillData&, const KillData&) = default;
};

struct PlayerAnimation {
  int32_t playerId = -1;
  int32_t otherPlayerId = -1;
  bool isInvisible = false;
  CharacterAnimation characterAnimation = CharacterAnimation::NONE;
  OverrideFacing overrideFacing = OverrideFacing::NONE;

  friend bool operator==(const PlayerAnimation&, const PlayerAnimation&) = default;
};

// A player marked to die.
struct PlayerDoom {
  // position int, stage byte, type byte.
  static constexpr int32_t ByteCount = 6;

  int32_t playerPosition = -1;
  DoomStage doomStage = DoomStage::NONE;
  DoomType doomType = DoomType::NONE;

  int32_t GetByteCount() const { return ByteCount; }
  void WriteBody(WriteBuffer& writer) const;
  void ReadBody(ReadBuffer& reader);

  friend bool operator==(const PlayerDoom&, const PlayerDoom&) = default;
};

// A fact revealed to the player before discussion.
struct PreDiscussionInfoRecord {
  enum class InfoRecordType : int32_t { ZIRE_INFO_RECORD_TYPES(ZIRE_ENUM_MEMBER) };
  // type int, target byte; playerId is not on the wire.
  static constexpr int32_t ByteCount = 5;

  InfoRecordType infoRecordType = InfoRecordType::NONE;
  uint8_t playerId = 255;
  uint8_t targetApparentId = 255;
  bool wasSent = false;

  int32_t GetByteCount() const { return ByteCount; }
  void WriteBody(WriteBuffer& writer) const;
  // Replaces the record with a new one: playerId keeps its default.
  void ReadBody(ReadBuffer& reader);

  friend bool operator==(const PreDiscussionInfoRecord&, const PreDiscussionInfoRecord&) = default;
};
ZIRE_ENUM_NAMES(PreDiscussionInfoRecord::InfoRecordType, InfoRecordType, ZIRE_INFO_RECORD_TYPES)

struct GameResults {
  enum class PlayerType : int32_t { ZIRE_GAME_RESULTS_PLAYER_TYPES(ZIRE_ENUM_MEMBER) };

  struct PlayerEntry {
    int32_t playerId = 0;
    Role role = Role::NONE;
    FactionType factionType = FactionType::NONE;
    bool won = false;
    PlayerType playerType = PlayerType::NONE;
    bool isAlive = false;

    friend bool operator==(const PlayerEntry&, const PlayerEntry&) = default;
  };

  std::vector<PlayerEntry> entries;
  WinType winType = WinType::NOT_SET;
  FactionType winningFaction = FactionType::NONE;

  // winning faction, win type, count (bytes), then six bytes per entry: 3 + 6 × count.
  int32_t GetByteCount() const;
  void WriteBody(WriteBuffer& writer) const;
  // Replaces the record with a new one holding what was read.
  void ReadBody(ReadBuffer& reader);

  friend bool operator==(const GameResults&, const GameResults&) = default;
};
ZIRE_ENUM_NAMES(GameResults::PlayerType, GameResultsPlayerType, ZIRE_GAME_RESULTS_PLAYER_TYPES)

struct InquisitorResult {
  int32_t inquistorPlayerId = 0;
  int32_t targetId = 0;
  Role role = Role::NONE;
};

struct SeanceState {
  struct Entry {
    uint8_t playerId = 0;
    bool isGhost = false;
  };
  std::vector<Entry> entries;
};

struct ActiveSpellData {
  AbilityType abilityType = AbilityType::NONE;
  Timer duration;
  bool wasInterrupted = false;
};

struct FinishedSpell {
  FinishedSpell(AbilityType spellAbilityType, bool wasInterrupted)
      : SpellAbilityType(spellAbilityType), WasInterrupted(wasInterrupted) {}

  AbilityType SpellAbilityType;
  bool WasInterrupted;
};
