/*
 * Reads and writes the extra data that goes with a menu choice, and creates the right kind of
 * object for a type number. Each WriteBody emits fields in the order its ReadBody takes them, so
 * the two must change together. The reads go into locals first, and the members are assigned once
 * all have returned, so an exception partway leaves the object unchanged.
 */
#include "rules/records/MenuChoiceExtraData.h"
#include "rules/RecordCodec.h"

void MenuChoicePlayerRoleGuessData::ReadBody(ReadBuffer& reader) {
  const uint8_t target = reader.ReadByte();
  const auto guessed = rules_codec::ReadAsSent<Role>(reader.ReadByte(), "guessed");
  targetId = target;
  role = guessed;
}

void MenuChoicePlayerRoleGuessData::WriteBody(WriteBuffer& writer) const {
  // Only the low byte is sent, so targetId must lie in 0 to 255 to read back the same.
  writer.WriteByte(static_cast<uint8_t>(targetId));
  writer.WriteByte(static_cast<uint8_t>(role));
}

void MenuChoiceThreePlayersRoleGuessData::ReadBody(ReadBuffer& reader) {
  // Starts as a copy of choices to get its number of entries. No count is on the wire, so reader
  // and writer must hold equally many pairs.
  auto read = choices;
  for (auto& [seat, guessed] : read) {
    seat = reader.ReadByte();
    guessed = rules_codec::ReadAsSent<Role>(reader.ReadByte(), "guessed");
  }
  choices = read;
}

void MenuChoiceThreePlayersRoleGuessData::WriteBody(WriteBuffer& writer) const {
  for (const auto& [seat, guessed] : choices) {
    writer.WriteByte(static_cast<uint8_t>(seat));
    writer.WriteByte(static_cast<uint8_t>(guessed));
  }
}

void MenuChoiceForgedRoleAndWillData::ReadBody(ReadBuffer& reader) {
  const auto forged = rules_codec::ReadAsSent<Role>(reader.ReadByte(), "forged");
  std::string will = reader.ReadString();
  role = forged;
  forgedLastWill = std::move(will);
}

void MenuChoiceForgedRoleAndWillData::WriteBody(WriteBuffer& writer) const {
  writer.WriteByte(static_cast<uint8_t>(role));
  writer.Write(forgedLastWill);
}

namespace {
// Gives None a table row like the other types, with a null result, so callers must check the
// pointer before using it.
std::unique_ptr<MenuChoiceExtraDataBase> MakeNone() { return nullptr; }
}  // namespace

const MenuChoiceExtraDataFactory::Table& MenuChoiceExtraDataFactory::Rows() {
  // Built on the first call and kept for the rest of the program; the language makes that
  // initialization thread-safe.
  static const Table rows = {
      {MenuChoiceExtraDataType::None, &MakeNone},
      {MenuChoiceExtraDataType::Pick1RoleAndPlayer, &platform::MakeUnique<MenuChoiceExtraDataBase, MenuChoicePlayerRoleGuessData>},
      {MenuChoiceExtraDataType::Pick3RolesAndPlayers,
       &platform::MakeUnique<MenuChoiceExtraDataBase, MenuChoiceThreePlayersRoleGuessData>},
      {MenuChoiceExtraDataType::ForgedRoleAndWill, &platform::MakeUnique<MenuChoiceExtraDataBase, MenuChoiceForgedRoleAndWillData>},
  };
  return rows;
}

std::unique_ptr<MenuChoiceExtraDataBase> MenuChoiceExtraDataFactory::CreateExtraData(MenuChoiceExtraDataType type) {
  return Rows().Invoke(type, platform::IgnoreUnknown{});
}
