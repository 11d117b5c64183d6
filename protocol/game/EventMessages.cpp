#include "protocol/game/EventMessages.h"

#include "foundation/codec/DecodePool.h"

#include "rules/observations/ObservationFactory.h"
#include "rules/RecordCodec.h"

namespace {

// The status byte and the int byte count in front of the observation; the int byte count and
// the type byte in front of the cinematic entry.
constexpr int32_t kFramingBytes = 5;

}  // namespace

int32_t ObservationMessage::GetMessageBodyByteCount() const {
  return kFramingBytes + (observation ? observation->GetTotalByteCount() : 0);
}

void ObservationMessage::WriteBody(WriteBuffer& writer) const {
  writer.WriteByte(static_cast<uint8_t>(status));
  if (!observation) {
    writer.WriteInt(0);
    return;
  }
  const ByteArray& bytes = observation->Write();
  writer.WriteInt(static_cast<int32_t>(bytes.size()));
  writer.WriteBytes(bytes);
}

bool ObservationMessage::ReadFromInternal() {
  const auto [statusByte, length] = ReadFields<uint8_t, int32_t>();
  const auto receivedStatus = static_cast<ObservationStatus>(statusByte);
  bool read = false;
  // Read in place: the observation shares the message's bytes and reads its own frame of them.
  const int32_t at = SkipBytes(length);
  std::shared_ptr<IObservation> received = ObservationFactory::ReadObservationWithin(Bytes, ReadLogger(), read, at, at + length);
  if (!read || !received) return false;
  received->observationStatus = receivedStatus;
  status = receivedStatus;
  observation = std::move(received);
  return true;
}

int32_t PlayCinematicMessage::GetMessageBodyByteCount() const {
  return kFramingBytes + (entry ? entry->GetByteCount() : 0);
}

void PlayCinematicMessage::WriteBody(WriteBuffer& writer) const {
  if (!entry) {
    writer.WriteInt(0);
    writer.WriteByte(0);
    return;
  }
  writer.WriteInt(entry->GetByteCount());
  writer.WriteByte(static_cast<uint8_t>(entry->type()));
  entry->WriteBody(writer);
}

bool PlayCinematicMessage::ReadFromInternal() {
  const int32_t length = ReadInt();
  const auto type = rules_codec::ReadAsSent<CinematicType>(ReadByte(), "type");
  // The entry reads its own frame of the message's bytes, as if it had been cut out.
  const ReadBuffer frame = CreateReadBuffer();
  SkipBytes(length);
  std::unique_ptr<ICinematicEntry> received = CinematicEntryFactory::CreateEntry(type);
  if (!received) throw DecodeError("cinematic type " + ToString(type) + " has no entry");
  ReadBuffer reader(frame.Bytes().subspan(static_cast<size_t>(frame.byteOffset()), static_cast<size_t>(length)), 0);
  received->ReadBody(reader);
  entry = std::move(received);
  return true;
}

bool ChatLogMessage::ReadFromInternal() {
  ReadBuffer reader = CreateReadBuffer();
  std::unique_ptr<ChatLogEntryBase> received = ChatLogEntryFactory::ReadEntry(reader);
  AdvanceTo(reader);
  // The share count comes from the decoder's recycled blocks: a chat line then costs the heap
  // only its entry and the text that does not fit in place.
  entry = std::shared_ptr<ChatLogEntryBase>(received.release(), std::default_delete<ChatLogEntryBase>(),
                                            decode_pool::Allocator<ChatLogEntryBase>());
  return true;
}

std::vector<MessageFieldLine> ObservationMessage::ListFields() const {
  std::vector<MessageFieldLine> lines;
  lines.push_back({"status", "Byte", std::string(ObservationStatusName(status)) + " (" + std::to_string(static_cast<int32_t>(status)) + ")", false, {}});
  if (observation) {
    const ObservationType type = observation->type();
    lines.push_back({"observation", "ObservationType",
                     std::string(ObservationTypeName(type)) + " (" + std::to_string(static_cast<int32_t>(type)) + ")", false, {}});
    lines.push_back({"isReliable", "Boolean", observation->isReliable ? "True" : "False", false, {}});
  }
  return lines;
}
