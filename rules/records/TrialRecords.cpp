/*
 * Builds trial state and moves trial, executioner and meeting records to and from message bodies.
 * Each writer and its reader must keep the same field order and widths, because the bodies carry
 * no field tags. Readers collect values in locals and assign them last, so a throwing read changes
 * nothing.
 */
#include "rules/records/TrialRecords.h"

#include <algorithm>
#include <utility>

#include "rules/RecordCodec.h"
#include "rules/records/Timers.h"

// ---- TrialData

TrialData::TrialData(int32_t defendant, int32_t prosecutor, TrialPhase phase, platform::DateTime endTime,
                     TrialVerdict verdict, bool tribunal)
    : defendantPosition(defendant),
      prosecutorPosition(prosecutor),
      trialPhase(phase),
      phaseEndTime(endTime),
      trialVerdict(verdict),
      isTribunal(tribunal) {}

TrialData::TrialData(int32_t defendant, int32_t prosecutor, TrialPhase phase, float phaseEndsIn, TrialVerdict verdict,
                     bool tribunal)
    : TrialData(defendant, prosecutor, phase, AddSecondsRounded(platform::CurrentClock().UtcNow(), phaseEndsIn), verdict,
                tribunal) {}

// Sends a remaining time instead of the end time, so the reader can rebuild the end on its own
// clock. A phase already over is sent as 0, not as a negative number.
void TrialData::WriteBody(WriteBuffer& writer) const {
  const float secondsLeft = SecondsBetween(platform::CurrentClock().UtcNow(), phaseEndTime);
  writer.WriteInt(defendantPosition);
  writer.WriteInt(prosecutorPosition);
  writer.WriteByte(static_cast<uint8_t>(trialPhase));
  writer.WriteFloat(std::max(secondsLeft, 0.0f));
  writer.WriteByte(static_cast<uint8_t>(trialVerdict));
}

void TrialData::ReadBody(ReadBuffer& reader) {
  // Read everything before changing anything, so a short body leaves the record as it was.
  const int32_t defendant = reader.ReadInt();
  const int32_t prosecutor = reader.ReadInt();
  const auto phase = rules_codec::ReadAsSent<TrialPhase>(reader.ReadByte(), "phase");
  const float secondsLeft = reader.ReadFloat();
  const auto verdict = rules_codec::ReadAsSent<TrialVerdict>(reader.ReadByte(), "verdict");
  defendantPosition = defendant;
  prosecutorPosition = prosecutor;
  trialPhase = phase;
  trialVerdict = verdict;
  // Reading 12.5 sets the end 12,500 ms after the read. isTribunal keeps its earlier value, as the
  // body does not carry it.
  phaseEndTime = AddSecondsRounded(platform::CurrentClock().UtcNow(), secondsLeft);
}

// ---- TrialExecutionerData

int32_t TrialExecutionerData::GetByteCount() const { return 1 + 2 * rules_codec::WireCount(executionEntries.size()); }

// The loop is bound by the count written, not by the vector's size, so the count byte matches the
// pairs that follow. Three entries take 1 + 2 * 3 = 7 bytes.
void TrialExecutionerData::WriteBody(WriteBuffer& writer) const {
  const uint8_t count = rules_codec::WireCount(executionEntries.size());
  writer.WriteByte(count);
  for (size_t i = 0; i < count; ++i) {
    // Seats from -128 to 127 survive the signed byte, so -1 reads back as -1.
    writer.WriteSbyte(static_cast<int8_t>(executionEntries[i].executionerId));
    writer.WriteSbyte(static_cast<int8_t>(executionEntries[i].targetId));
  }
}

void TrialExecutionerData::ReadBody(ReadBuffer& reader) {
  const uint8_t count = reader.ReadByte();
  rules_codec::RequireItems(reader, count, 2, "TrialExecutionerData");
  std::vector<Entry> entries;
  entries.reserve(count);
  for (int i = 0; i < count; ++i) {
    Entry entry;
    entry.executionerId = reader.ReadSbyte();
    entry.targetId = reader.ReadSbyte();
    entries.push_back(entry);
  }
  executionEntries = std::move(entries);
}

// ---- ZeraMeetingInfo

void ZeraMeetingInfo::Start(int32_t reporter, int32_t target, KillType type) {
  reporterId = reporter;
  targetId = target;
  killType = type;
  isActive = true;
}

// Resets the ids too. The target then equals BELL_ID, so isActive has to tell an ended meeting
// from one the bell called.
void ZeraMeetingInfo::End() { *this = ZeraMeetingInfo{}; }

void ZeraMeetingInfo::WriteBody(WriteBuffer& writer) const {
  writer.WriteInt(reporterId);
  writer.WriteInt(targetId);
  writer.WriteByte(static_cast<uint8_t>(killType));
  writer.WriteBool(isActive);
}

void ZeraMeetingInfo::ReadBody(ReadBuffer& reader) {
  // Replacing the whole record loses nothing here, since all four fields are in the body.
  ZeraMeetingInfo read;
  read.reporterId = reader.ReadInt();
  read.targetId = reader.ReadInt();
  read.killType = rules_codec::ReadAsSent<KillType>(reader.ReadByte(), "killType");
  read.isActive = reader.ReadBool();
  *this = read;
}
