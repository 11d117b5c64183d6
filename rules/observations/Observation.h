#pragma once
// The observation frame: one typed piece of game state that the game server owns and streams.
//
//   IObservation       what the factory, the carrying message and the store see of any kind
//   ObservationBase    the untyped machinery: the frame, read in place as FramedBytes
//   Observation<T>     the data record T (shared, never copied) and the two change events
//
// Frame: ushort type, the kind's body, the footer byte 0. There is no length field; the
// carrying message puts one in front. A kind overrides type, GetMessageBodyByteCount,
// WriteBody and ReadFromInternal and nothing else.
//
// Reading never copies the received array: the body is read in place through byteOffset. A
// read past the end of the bytes throws DecodeError, placed in the observation's field
// ("observation GAME_INFO field 4: read of ..."), which ReadFrom does not catch: the game
// message reader reports the whole message as unreadable and logs that text. A body the kind refuses, or a footer
// that is not 0, makes ReadFrom return false. Either way only the freshly made observation has
// been touched; a stored observation changes only through Synchronize.
//
// Main thread only. Event handlers run synchronously; they must not destroy the observation
// that is broadcasting.

#include <cstdint>
#include <memory>
#include <string_view>

#include "foundation/codec/ByteCodec.h"
#include "foundation/codec/DecodePool.h"
#include "foundation/codec/FramedBytes.h"
#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "rules/FieldListing.h"
#include "rules/observations/ObservationEnums.h"

class IObservation {
 public:
  IObservation() = default;
  IObservation(const IObservation&) = delete;
  IObservation& operator=(const IObservation&) = delete;
  virtual ~IObservation() = default;

  // The send time of the game message that carried the observation; the minimum date and
  // time until one arrived.
  platform::DateTime serverTimestamp{};
  platform::Event<IObservation&> OnChanged;
  virtual ObservationType type() const = 0;
  // False when the observation came over the unsequenced channel; set by the receiver.
  bool isReliable = true;
  // Carried by the framing message, not by the observation bytes.
  ObservationStatus observationStatus = ObservationStatus::NONE;
  // The data record, untyped, for callers that hold only an IObservation.
  virtual std::shared_ptr<void> GetGenericData() const = 0;
  // The data record's fields by name, for the developer tools.
  virtual std::vector<FieldLine> ListFields() const = 0;
  // The frame as a new byte array (also kept in Bytes); always GetTotalByteCount() long.
  virtual const ByteArray& Write() = 0;
  // Reads the frame starting at `offset` (its type is not checked again: the factory chose the
  // class by it). False when the body was refused or the footer is not 0; DecodeError when the
  // bytes end early.
  virtual bool ReadFrom(std::shared_ptr<const ByteArray> bytes, int32_t offset) = 0;
  // The same for a frame that takes the bytes [offset, end) of larger bytes (a message's), read
  // in place as if it had been cut out: a failed read names offsets from the frame's start.
  // The observation keeps a share of `bytes`; the caller keeps its own.
  virtual bool ReadFromWithin(const std::shared_ptr<const ByteArray>& bytes, int32_t offset, int32_t end) = 0;
  virtual int32_t GetTotalByteCount() const = 0;

  // STARTED or UPDATED.
  bool IsActive() const {
    return observationStatus == ObservationStatus::STARTED || observationStatus == ObservationStatus::UPDATED;
  }
};

class ObservationBase : public IObservation, public FramedBytes {
 public:
  static constexpr int32_t GetMessageHeaderByteCount() { return 2; }
  static constexpr int32_t GetMessageFooterByteCount() { return 1; }

  virtual int32_t GetMessageBodyByteCount() const { return 0; }
  virtual void WriteBody(WriteBuffer& /*writer*/) const {}
  virtual bool ReadFromInternal() { return true; }

  int32_t GetTotalByteCount() const final {
    return GetMessageHeaderByteCount() + GetMessageBodyByteCount() + GetMessageFooterByteCount();
  }
  const ByteArray& Write() final;
  bool ReadFrom(std::shared_ptr<const ByteArray> bytes, int32_t offset) final { return ReadAt(bytes, offset, -1); }
  bool ReadFromWithin(const std::shared_ptr<const ByteArray>& bytes, int32_t offset, int32_t end) final {
    return ReadAt(bytes, offset, end);
  }

  // The frame's type number at `offset`, without moving anything. DecodeError when fewer than
  // two bytes are there.
  static uint16_t PeekHeader(std::span<const uint8_t> bytes, int32_t offset) {
    if (offset >= 0 && static_cast<size_t>(offset) < bytes.size() && bytes.size() - static_cast<size_t>(offset) >= 2)
      [[likely]]
      return static_cast<uint16_t>(bytes[static_cast<size_t>(offset)] | (bytes[static_cast<size_t>(offset) + 1] << 8));
    return PeekHeaderChecked(bytes, offset);
  }

 private:
  // The codec's read, which throws with its text.
  static uint16_t PeekHeaderChecked(std::span<const uint8_t> bytes, int32_t offset);
  // end -1: the frame starts at 0 and reads to the end of the bytes.
  bool ReadAt(const std::shared_ptr<const ByteArray>& bytes, int32_t offset, int32_t end);

 public:
  static int32_t GetStringByteCount(std::string_view text) { return WriteBuffer::GetStringHeaderLength(text); }
};

template <typename T>
class Observation : public ObservationBase {
 public:
  using DataType = T;

  // Handlers receive the record itself, the same object the observation holds.
  platform::Event<const std::shared_ptr<T>&> OnDataChanged;
  // Never null. Setting it directly raises nothing. The first record and its count share one
  // recycled block: a received observation makes one, and most are dropped within the poll.
  std::shared_ptr<T> Data = std::allocate_shared<T>(decode_pool::Allocator<T>());

  const std::shared_ptr<T>& GetData() const { return Data; }
  std::shared_ptr<void> GetGenericData() const override { return Data; }
  std::vector<FieldLine> ListFields() const override { return ListRecordFields(*Data); }

  void SetData(std::shared_ptr<T> data) {
    SetDataQuietly(std::move(data));
    Broadcast();
  }
  // A null record is ignored: every kind's body is written from its record.
  void SetDataQuietly(std::shared_ptr<T> data) {
    if (data) Data = std::move(data);
  }

  // Merges a newly received observation of this kind: its status, its time stamp, then its
  // record itself (no copy), and raises both events once, also when nothing changed.
  // isReliable and Bytes stay as they were.
  void Synchronize(const Observation<T>& incomingObservation) {
    observationStatus = incomingObservation.observationStatus;
    serverTimestamp = incomingObservation.serverTimestamp;
    SetData(incomingObservation.Data);
  }
  void SynchronizeQuietly(const Observation<T>& incomingObservation) {
    observationStatus = incomingObservation.observationStatus;
    serverTimestamp = incomingObservation.serverTimestamp;
    SetDataQuietly(incomingObservation.Data);
  }

  // OnChanged(this), then OnDataChanged(Data).
  void Broadcast() {
    OnChanged.Raise(static_cast<IObservation&>(*this));
    // Every data handler gets the same record, even if one of them replaces Data.
    const std::shared_ptr<T> data = Data;
    OnDataChanged.Raise(data);
  }

  void GetInvocationCounts(int32_t& onChangedCount, int32_t& onDataChangedCount) const {
    onChangedCount = static_cast<int32_t>(OnChanged.HandlerCount());
    onDataChangedCount = static_cast<int32_t>(OnDataChanged.HandlerCount());
  }
};
