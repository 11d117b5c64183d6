#include "protocol/game/EventMessages.h"

#include "rules/observations/ObservationFactory.h"

namespace {

// The status byte and the int byte count in front of the observation; the int byte count and
// the type byte in front of the cinematic entry.
constexpr int32_t kFramingBytes = 5;

// A copy of the next `count` bytes of the message, for a record that reads its own frame.
std::shared_ptr<const ByteArray> CopyNext(GameMessage& m, int32_t count) {
  return std::make_shared<const ByteArray>(m.ReadBytes(count));
}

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
  const auto receivedStatus = static_cast<ObservationStatus>(ReadByte());
  const int32_t length = ReadInt();
  bool read = false;
  std::unique_ptr<IObservation> received = ObservationFactory::ReadObservation(CopyNext(*this, length), ReadLogger(), read, 0);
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
  const auto type = static_cast<CinematicType>(ReadByte());
  const std::shared_ptr<const ByteArray> body = CopyNext(*this, length);
  std::unique_ptr<ICinematicEntry> received = CinematicEntryFactory::CreateEntry(type);
  if (!received) throw DecodeError("cinematic type " + ToString(type) + " has no entry");
  ReadBuffer reader(*body, 0);
  received->ReadBody(reader);
  entry = std::move(received);
  return true;
}

bool ChatLogMessage::ReadFromInternal() {
  ReadBuffer reader = CreateReadBuffer();
  std::unique_ptr<ChatLogEntryBase> received = ChatLogEntryFactory::ReadEntry(reader);
  AdvanceTo(reader);
  entry = std::move(received);
  return true;
}
