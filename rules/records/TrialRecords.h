#pragma once
// The records of a trial: its current state (TrialData), the verdict, one player's trial vote
// and judgment vote, the executioners bound to it, and the town meeting called by a reported
// body or the bell. TrialData, TrialExecutionerData and ZeraMeetingInfo read and write the
// bodies of the messages that carry them; a read that runs out of bytes throws DecodeError and
// leaves the record as it was.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/codec/ByteCodec.h"
#include "platform/core/Clock.h"
#include "platform/core/EnumNames.h"
#include "rules/records/GamePhases.h"
#include "rules/records/KillReasons.h"

#define ZIRE_TRIAL_VERDICTS(X) \
  X(NONE, 0)                   \
  X(GUILTY, 1)                 \
  X(INNOCENT, 2)
ZIRE_ENUM(TrialVerdict, uint8_t, ZIRE_TRIAL_VERDICTS)

// P0 to P16 are votes against the player in that seat.
#define ZIRE_TRIAL_VOTE_VALUES(X) \
  X(P0, 0)                        \
  X(P1, 1)                        \
  X(P2, 2)                        \
  X(P3, 3)                        \
  X(P4, 4)                        \
  X(P5, 5)                        \
  X(P6, 6)                        \
  X(P7, 7)                        \
  X(P8, 8)                        \
  X(P9, 9)                        \
  X(P10, 10)                      \
  X(P11, 11)                      \
  X(P12, 12)                      \
  X(P13, 13)                      \
  X(P14, 14)                      \
  X(P15, 15)                      \
  X(P16, 16)                      \
  X(NONE, 100)                    \
  X(SKIP, 101)                    \
  X(FINALRESULT, 102)

#define ZIRE_JUDGMENT_VOTE_VALUES(X) \
  X(NONE, 0)                         \
  X(ABSTAIN, 1)                      \
  X(GUILTY, 2)                       \
  X(INNOCENT, 3)

struct TrialVote {
  enum class TrialVoteEnum : uint8_t { ZIRE_TRIAL_VOTE_VALUES(ZIRE_ENUM_MEMBER) };

  TrialVoteEnum vote = TrialVoteEnum::NONE;
  int32_t voteWeight = 1;
  bool hasVoted = false;

  friend bool operator==(const TrialVote&, const TrialVote&) = default;
};
ZIRE_ENUM_NAMES(TrialVote::TrialVoteEnum, TrialVoteEnum, ZIRE_TRIAL_VOTE_VALUES)

struct TrialVoteEnumUtils {
  // A vote against a seat (P0 to P16), not NONE, SKIP or FINALRESULT.
  static constexpr bool IsPlayerResult(TrialVote::TrialVoteEnum trialVote) { return static_cast<uint8_t>(trialVote) <= 16; }
};

struct JudgmentVote {
  enum class JudgmentVoteEnum : uint8_t { ZIRE_JUDGMENT_VOTE_VALUES(ZIRE_ENUM_MEMBER) };

  JudgmentVoteEnum vote = JudgmentVoteEnum::ABSTAIN;
  int32_t voteWeight = 1;
  bool hasVoted = false;
  bool isChanged = false;
  bool isAnonymous = false;

  friend bool operator==(const JudgmentVote&, const JudgmentVote&) = default;
};
ZIRE_ENUM_NAMES(JudgmentVote::JudgmentVoteEnum, JudgmentVoteEnum, ZIRE_JUDGMENT_VOTE_VALUES)

// The state of the current trial. A new record holds no trial (as Invalid()).
class TrialData {
 public:
  // The prosecutor seat of a trial the hangman opened (the HANGMAN role value).
  static constexpr int32_t HangmanProsecutor = 240;
  // Body of the trial-state message: defendant int, prosecutor int, phase byte, seconds left
  // float, verdict byte. Whether the trial is a tribunal is not on the wire.
  static constexpr int32_t ByteCount = 14;

  int32_t defendantPosition = -1;
  int32_t prosecutorPosition = -1;
  TrialPhase trialPhase = TrialPhase::NONE;
  platform::DateTime phaseEndTime{0};
  TrialVerdict trialVerdict = TrialVerdict::NONE;
  bool isTribunal = false;

  TrialData() = default;
  TrialData(int32_t defendant, int32_t prosecutor, TrialPhase phase, platform::DateTime endTime, TrialVerdict verdict,
            bool tribunal);
  // The phase ends `phaseEndsIn` seconds from now.
  TrialData(int32_t defendant, int32_t prosecutor, TrialPhase phase, float phaseEndsIn, TrialVerdict verdict,
            bool tribunal);

  static TrialData Invalid() { return {}; }

  bool IsValid() const { return defendantPosition >= 0; }
  // A prosecutor in seat 0 to 15 opened it (not the hangman, not nobody).
  bool IsProsecution() const { return prosecutorPosition >= 0 && prosecutorPosition <= 15; }
  bool IsHangman() const { return prosecutorPosition == HangmanProsecutor; }

  int32_t GetByteCount() const { return ByteCount; }
  // Writes the seconds from now to the end time, at least 0.
  void WriteBody(WriteBuffer& writer) const;
  // Fills the wire fields; the end time becomes now plus the seconds read.
  void ReadBody(ReadBuffer& reader);

  friend bool operator==(const TrialData&, const TrialData&) = default;
};

// Who executes whom in the current trial.
struct TrialExecutionerData {
  struct Entry {
    int32_t executionerId = 0;
    int32_t targetId = 0;
    friend bool operator==(const Entry&, const Entry&) = default;
  };

  std::vector<Entry> executionEntries;

  // Count byte, then per entry the two seats as signed bytes.
  int32_t GetByteCount() const;
  void WriteBody(WriteBuffer& writer) const;
  // Replaces the entries with those read.
  void ReadBody(ReadBuffer& reader);

  friend bool operator==(const TrialExecutionerData&, const TrialExecutionerData&) = default;
};

// A town meeting, called by a player who reported a body or rang the bell.
struct ZeraMeetingInfo {
  // The target of a meeting the bell called.
  static constexpr int32_t BELL_ID = -1;
  // reporter int, target int, kill type byte, active bool.
  static constexpr int32_t ByteCount = 10;

  int32_t reporterId = -1;
  int32_t targetId = -1;
  KillType killType = KillType::NONE;
  bool isActive = false;

  void Start(int32_t reporter, int32_t target, KillType type);
  void End();

  int32_t GetByteCount() const { return ByteCount; }
  void WriteBody(WriteBuffer& writer) const;
  void ReadBody(ReadBuffer& reader);

  friend bool operator==(const ZeraMeetingInfo&, const ZeraMeetingInfo&) = default;
};
