/*
 * Turns the town observations into message bodies and back. Fields travel without names or tags,
 * so a WriteBody and its ReadFromInternal must keep the same order and widths, and the fixed byte
 * counts in the header must follow them. The fixed-size bodies are read into the record already
 * held, while a bet is read into a new record chosen by its leading type byte.
 */
#include "rules/observations/ZireObservations.h"
#include "rules/RecordCodec.h"

namespace {

void WriteLocation(WriteBuffer& writer, const Location& location) {
  writer.WriteFloat(location.x);
  writer.WriteFloat(location.y);
  writer.WriteFloat(location.z);
}

// Three separate statements keep the order x, y, z. As arguments of one constructor call, the
// reads could be evaluated in any order and swap the coordinates.
Location ReadLocation(ObservationBase& observation) {
  Location location;
  location.x = observation.ReadFloat();
  location.y = observation.ReadFloat();
  location.z = observation.ReadFloat();
  return location;
}

}  // namespace

// ---- AVATAR ----

void AvatarObservation::WriteBody(WriteBuffer& writer) const {
  writer.WriteInt(Data->guid);
  // One unsigned byte, so positions 0 to 255 come back unchanged. The zone goes signed, so its -1
  // for none also survives the trip.
  writer.WriteByte(static_cast<uint8_t>(Data->playerPosition));
  writer.WriteSbyte(static_cast<int8_t>(Data->zoneId));
  WriteLocation(writer, Data->location);
  writer.WriteBool(Data->moving);
}

// The type list is the wire layout and must match WriteBody: 4 + 1 + 1 + 3 × 4 + 1 = 19 bytes. The
// names bind by position, so swapping two of them would compile and mix up the fields.
bool AvatarObservation::ReadFromInternal() {
  // One bounds check for the whole record: most of a busy second's traffic is this.
  const auto [guid, position, zone, x, y, z, moving] = ReadFields<int32_t, uint8_t, int8_t, float, float, float, bool>();
  AvatarState& data = *Data;
  data.guid = guid;
  data.playerPosition = position;
  data.zoneId = zone;
  data.location = Location(x, y, z);
  data.moving = moving;
  return true;
}

// ---- SILHOUETTE_AVATAR ----

void SilhouetteAvatarState::FromOther(const SilhouetteAvatarState& other) {
  // Fields are listed by hand, so one added to the state must be added here too; the defaulted
  // operator== picks it up by itself.
  silhouetteRole = other.silhouetteRole;
  guid = other.guid;
  zoneId = other.zoneId;
  location = other.location;
  moving = other.moving;
}

void SilhouetteAvatarObservation::WriteBody(WriteBuffer& writer) const {
  writer.WriteInt(Data->guid);
  writer.WriteSbyte(static_cast<int8_t>(Data->zoneId));
  WriteLocation(writer, Data->location);
  writer.WriteBool(Data->moving);
  writer.WriteByte(static_cast<uint8_t>(Data->silhouetteRole));
  writer.WriteBool(Data->isMe);
}

// The role and isMe are read last, as WriteBody sends them, although the record declares them
// first.
bool SilhouetteAvatarObservation::ReadFromInternal() {
  Data->guid = ReadInt();
  Data->zoneId = ReadSByte();
  Data->location = ReadLocation(*this);
  Data->moving = ReadBool();
  Data->silhouetteRole = rules_codec::ReadAsSent<Role>(ReadByte(), "silhouetteRole");
  Data->isMe = ReadBool();
  return true;
}

// ---- DEAD_BODY ----

void DeadBodyObservation::WriteBody(WriteBuffer& writer) const {
  // Signed here, unlike the avatar's position byte, so the default -1 reads back as -1 and not
  // 255.
  writer.WriteSbyte(Data->playerPosition);
  writer.WriteByte(static_cast<uint8_t>(Data->killType));
}

bool DeadBodyObservation::ReadFromInternal() {
  Data->playerPosition = ReadSByte();
  Data->killType = rules_codec::ReadAsSent<KillType>(ReadByte(), "killType");
  return true;
}

// ---- MOVE_TOKEN ----

void MoveTokenObservation::WriteBody(WriteBuffer& writer) const {
  writer.WriteUShort(Data->token);
  writer.WriteFloat(Data->speed);
  // Sent as time left and not as a point in time, so the clocks of the two sides need not agree.
  writer.WriteFloat(Data->timer.GetSecondsRemaining());
}

bool MoveTokenObservation::ReadFromInternal() {
  Data->token = ReadUShort();
  Data->speed = ReadFloat();
  Data->timer.SetSeconds(ReadFloat());
  return true;
}

void MoveTokenObservation::Next() {
  // The sum is done in int: 65535 + 1 gives 65536, which the cast brings back to 0.
  Data->token = static_cast<uint16_t>(Data->token + 1);
  Data->timer.SetSeconds(0.0f);
  // Comes last so that the new token and its timer go out together; speed is left as it was.
  Broadcast();
}

// ---- INTERACTABLE ----

void InteractableObservation::WriteBody(WriteBuffer& writer) const {
  writer.WriteInt(Data->guid);
  // The ids and the position are ints in the record but one byte each on the wire, so only 0 to
  // 255 survive: 256 would arrive as 0. guid and state keep all four bytes.
  writer.WriteByte(static_cast<uint8_t>(Data->decorationId));
  writer.WriteByte(static_cast<uint8_t>(Data->interactableId));
  writer.WriteByte(static_cast<uint8_t>(Data->interactableType));
  writer.WriteByte(static_cast<uint8_t>(Data->location));
  writer.WriteByte(static_cast<uint8_t>(Data->playerPosition));
  writer.WriteInt(Data->state);
  writer.WriteBool(Data->editorOnly);
}

bool InteractableObservation::ReadFromInternal() {
  Data->guid = ReadInt();
  Data->decorationId = ReadByte();
  Data->interactableId = ReadByte();
  Data->interactableType = rules_codec::ReadAsSent<InteractableType>(ReadByte(), "interactableType");
  Data->location = rules_codec::ReadAsSent<InteractableLocation>(ReadByte(), "location");
  Data->playerPosition = ReadByte();
  Data->state = ReadInt();
  Data->editorOnly = ReadBool();
  return true;
}

// ---- BET_INFO ----

void BetInfoObservation::WriteBody(WriteBuffer& writer) const { Data->Write(writer); }

bool BetInfoObservation::ReadFromInternal() {
  // Taken before the record exists, because the factory needs the type to pick the kind of record.
  const auto betType = static_cast<BetType>(ReadByte());
  std::shared_ptr<BetInfo> record = BetInfoFactory::Create(betType);
  if (!record) return false;
  SetDataQuietly(record);
  ReadBuffer reader = CreateReadBuffer();
  const bool read = record->Read(reader);
  // The record read through its own reader, so this observation must be moved to where that reader
  // stopped before anything else is read. This happens whether or not Read succeeded.
  AdvanceTo(reader);
  return read;
}

// ---- BET_ESCROW ----

void BettingEscrowObservation::WriteBody(WriteBuffer& writer) const { writer.WriteInt(Data->GhostPointsInUse); }

bool BettingEscrowObservation::ReadFromInternal() {
  Data->GhostPointsInUse = ReadInt();
  return true;
}
