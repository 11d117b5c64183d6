/*
 * Writes and reads the bodies of the observations about one player. Each WriteBody puts the fields
 * of Data on the wire in a fixed order, and the matching ReadFromInternal takes them back in that
 * same order and width. The body carries no field names, so a change to one side needs the same
 * change to the other and to GetMessageBodyByteCount. Lists of seats, effects and phases go
 * through the shared counted-bytes helpers. UpdateData and HandleDeath instead change the data
 * locally and then broadcast.
 */
#include "rules/observations/PlayerObservations.h"

#include <array>
#include <utility>

#include "rules/observations/ObservationBodies.h"
#include "rules/RecordCodec.h"

using observation_bodies::CountedBytesSize;
using observation_bodies::ReadCountedBytes;
using observation_bodies::WriteCountedBytes;

// ---- OWN_INFO ----

void OwnInfoObservation::WriteBody(WriteBuffer& writer) const {
  // A signed byte keeps the -1 of "no player": it travels as 0xFF and is read back as -1.
  // Positions above 127 do not fit.
  writer.WriteSbyte(static_cast<int8_t>(Data->myPosition));
  writer.WriteBool(Data->isChangingPosition);
}

bool OwnInfoObservation::ReadFromInternal() {
  Data->myPosition = ReadSByte();
  Data->isChangingPosition = ReadBool();
  return true;
}

// ---- PLAYER_IDENTITY ----

void PlayerIdentityObservation::WriteBody(WriteBuffer& writer) const {
  writer.WriteInt(Data->position);
  writer.WriteByte(static_cast<uint8_t>(Data->role));
  writer.WriteByte(static_cast<uint8_t>(Data->faction));
}

// memoryType is not part of the body, so reading leaves it as it was.
bool PlayerIdentityObservation::ReadFromInternal() {
  Data->position = ReadInt();
  Data->role = rules_codec::ReadAsSent<Role>(ReadByte(), "role");
  Data->faction = rules_codec::ReadAsSent<FactionType>(ReadByte(), "faction");
  return true;
}

// ---- DISCUSSION_PLAYER ----

int32_t DiscussionPlayerObservation::GetMessageBodyByteCount() const {
  // The 6 is one byte each for position, lobbyIcon, the three flags and nametag. Adding a field to
  // WriteBody means raising it.
  return 6 + GetStringByteCount(Data->gameName) + GetStringByteCount(Data->accountName);
}

void DiscussionPlayerObservation::WriteBody(WriteBuffer& writer) const {
  // Position and icon are cut to their low 8 bits, so only 0 to 255 come back unchanged.
  writer.WriteByte(static_cast<uint8_t>(Data->position));
  writer.WriteByte(static_cast<uint8_t>(Data->lobbyIcon));
  writer.WriteBool(Data->valid);
  writer.WriteBool(Data->connected);
  writer.WriteBool(Data->alive);
  writer.WriteByte(static_cast<uint8_t>(Data->nametag));
  writer.Write(Data->gameName);
  writer.Write(Data->accountName);
}

bool DiscussionPlayerObservation::ReadFromInternal() {
  Data->position = ReadByte();
  Data->lobbyIcon = ReadByte();
  Data->valid = ReadBool();
  Data->connected = ReadBool();
  Data->alive = ReadBool();
  Data->nametag = rules_codec::ReadAsSent<NameTagState>(ReadByte(), "nametag");
  Data->gameName = ReadString();
  Data->accountName = ReadString();
  return true;
}

// ---- MUTES ----

int32_t PlayerMuteObservation::GetMessageBodyByteCount() const { return CountedBytesSize(Data->chatMutedPlayers); }

void PlayerMuteObservation::WriteBody(WriteBuffer& writer) const { WriteCountedBytes(writer, Data->chatMutedPlayers); }

// Seats keep the order in which they arrive, but the set drops repeats: a count of 3 with seats 4,
// 4, 7 leaves 4, 7.
bool PlayerMuteObservation::ReadFromInternal() {
  Data->chatMutedPlayers.Clear();
  ReadCountedBytes(*this, [this](uint8_t seat) { Data->chatMutedPlayers.Add(seat); });
  return true;
}

// ---- PLAYER_CUSTOMIZATIONS ----

namespace {
// The numbers that travel, in their wire order (the same list names them for the tools).
#define ZIRE_CUSTOMIZATION_FIELD_ADDRESS(field) &s.field,
// Serves both directions: a const record yields pointers to const for writing, a mutable one
// yields pointers that reading can store through. The array's element type is deduced from the
// list, so the listed fields must all have the same type. The pointers are valid only as long as
// the record.
template <typename Selections>
auto CustomizationFields(Selections& s) {
  return std::array{ZIRE_CUSTOMIZATION_WIRE_FIELDS(ZIRE_CUSTOMIZATION_FIELD_ADDRESS)};
}
#undef ZIRE_CUSTOMIZATION_FIELD_ADDRESS
// Ties the list to the fixed body size, since 21 shorts make the 42 bytes that
// GetMessageBodyByteCount returns. Adding or dropping a field means changing both numbers.
static_assert(std::tuple_size_v<decltype(CustomizationFields(std::declval<PlayerCustomizationSelections&>()))> == 21);
}  // namespace

void PlayerCustomizationSelectionsObservation::WriteBody(WriteBuffer& writer) const {
  // Values from -32768 to 32767 survive the trip. A larger one loses its high bits: 70000 is sent
  // as 4464.
  for (const int32_t* field : CustomizationFields(*Data)) writer.WriteShort(static_cast<int16_t>(*field));
}

bool PlayerCustomizationSelectionsObservation::ReadFromInternal() {
  for (int32_t* field : CustomizationFields(*Data)) *field = ReadShort();
  return true;
}

// ---- ROLE_CARD ----

void RoleCardObservation::WriteBody(WriteBuffer& writer) const { Data->Write(writer); }

// The card decodes itself from a separate reader. AdvanceTo then brings this observation's own
// read position up to where the card stopped, so that whatever follows the body is read from the
// right place.
bool RoleCardObservation::ReadFromInternal() {
  ReadBuffer reader = CreateReadBuffer();
  Data->Read(reader);
  AdvanceTo(reader);
  return true;
}

// ---- LWDN ----

void LwdnObservation::WriteBody(WriteBuffer& writer) const {
  writer.WriteBool(Data->hasLastWill);
  writer.WriteBool(Data->hasDeathNote);
}

bool LwdnObservation::ReadFromInternal() {
  Data->hasLastWill = ReadBool();
  Data->hasDeathNote = ReadBool();
  return true;
}

// Both flags are set before the broadcast, so a listener never sees one new flag beside one old
// one.
void LwdnObservation::UpdateData(bool hasLastWill, bool hasDeathNote) {
  Data->hasLastWill = hasLastWill;
  Data->hasDeathNote = hasDeathNote;
  Broadcast();
}

// ---- MENU_CHOICE ----

int32_t MenuChoiceObservation::GetMessageBodyByteCount() const { return 1 + CountedBytesSize(Data->choices); }

void MenuChoiceObservation::WriteBody(WriteBuffer& writer) const {
  writer.WriteByte(static_cast<uint8_t>(Data->choiceType));
  WriteCountedBytes(writer, Data->choices);
}

// choiceType is replaced, but the seats are added to those already held: reading 5, 8 into a list
// holding 3 gives 3, 5, 8. The result equals the body only when the list starts empty, as in a
// newly made observation. Repeated seats are kept, unlike in the mutes.
bool MenuChoiceObservation::ReadFromInternal() {
  Data->choiceType = rules_codec::ReadAsSent<MenuChoiceType>(ReadByte(), "choiceType");
  ReadCountedBytes(*this, [this](uint8_t seat) { Data->choices.push_back(seat); });
  return true;
}

// ---- PLAYER_VOTING ----

void PlayerVotingObservation::WriteBody(WriteBuffer& writer) const {
  // The weight goes first on the wire although the state declares it last. Signed shorts carry the
  // -1 of a missing voter or target unchanged.
  writer.WriteShort(static_cast<int16_t>(Data->voteWeight));
  writer.WriteShort(static_cast<int16_t>(Data->playerPosition));
  writer.WriteShort(static_cast<int16_t>(Data->targetPosition));
}

bool PlayerVotingObservation::ReadFromInternal() {
  // The values come back in wire order. All three have the same type, so the compiler would not
  // notice swapped names here.
  const auto [weight, position, target] = ReadFields<int16_t, int16_t, int16_t>();
  Data->voteWeight = weight;
  Data->playerPosition = position;
  Data->targetPosition = target;
  return true;
}

// ---- ROLE_ALERTING_EFFECTS ----

void RoleAlteringEffectsObservation::WriteBody(WriteBuffer& writer) const {
  writer.WriteBool(Data->bIsJailed);
  writer.WriteBool(Data->bIsJailing);
  writer.WriteBool(Data->bIsDueled);
  writer.WriteBool(Data->bIsDueling);
  writer.WriteBool(Data->bIsInsane);
}

// Five bytes of one type follow each other, so only the order of these lines decides which flag
// gets which byte.
bool RoleAlteringEffectsObservation::ReadFromInternal() {
  Data->bIsJailed = ReadBool();
  Data->bIsJailing = ReadBool();
  Data->bIsDueled = ReadBool();
  Data->bIsDueling = ReadBool();
  Data->bIsInsane = ReadBool();
  return true;
}

// ---- EXE_TARGET ----

void ExecutionerTargetObservation::WriteBody(WriteBuffer& writer) const { writer.WriteInt(Data->targetPosition); }

// The position travels as a full int, so -1 for no target comes back as it was.
bool ExecutionerTargetObservation::ReadFromInternal() {
  Data->targetPosition = ReadInt();
  return true;
}

// ---- PLAYER_EFFECTS ----

int32_t PlayerEffectsObservation::GetMessageBodyByteCount() const { return 1 + CountedBytesSize(Data->effects); }

void PlayerEffectsObservation::WriteBody(WriteBuffer& writer) const {
  writer.WriteByte(static_cast<uint8_t>(Data->playerPosition));
  WriteCountedBytes(writer, Data->effects);
}

// Effects are appended like the menu choices, in the order sent and with repeats kept, while
// playerPosition is overwritten.
bool PlayerEffectsObservation::ReadFromInternal() {
  Data->playerPosition = ReadByte();
  ReadCountedBytes(*this, [this](uint8_t effect) { Data->effects.push_back(rules_codec::ReadAsSent<EffectType>(effect, "effects")); });
  return true;
}

// ---- SPECIAL_ABILITY_ACTIVE_PHASES ----

SpecialAbilityObservation::SpecialAbilityObservation(bool isDayAbility) {
  // Fills the data directly without a broadcast. A day ability gives a body of 4 bytes, the count
  // and three phases; a night ability gives 2.
  if (isDayAbility) {
    Data->usableStages = {PlayPhase::DISCUSSION, PlayPhase::VOTING, PlayPhase::TRIBUNAL};
  } else {
    Data->usableStages = {PlayPhase::NIGHT};
  }
}

int32_t SpecialAbilityObservation::GetMessageBodyByteCount() const { return CountedBytesSize(Data->usableStages); }

void SpecialAbilityObservation::WriteBody(WriteBuffer& writer) const { WriteCountedBytes(writer, Data->usableStages); }

bool SpecialAbilityObservation::ReadFromInternal() {
  // The object may already hold phases from its constructor. Without this, reading NIGHT into a
  // day ability would leave four phases instead of one.
  Data->usableStages.clear();
  ReadCountedBytes(*this, [this](uint8_t phase) { Data->usableStages.push_back(rules_codec::ReadAsSent<PlayPhase>(phase, "usableStages")); });
  return true;
}

// Broadcasts even when the list was already empty. The body written afterwards is the single count
// byte, 0.
void SpecialAbilityObservation::HandleDeath() {
  Data->usableStages.clear();
  Broadcast();
}

// ---- ENTERTAIN ----

void EntertainObservation::WriteBody(WriteBuffer& writer) const { writer.WriteBool(Data->bIsEntertaining); }

bool EntertainObservation::ReadFromInternal() {
  Data->bIsEntertaining = ReadBool();
  return true;
}
