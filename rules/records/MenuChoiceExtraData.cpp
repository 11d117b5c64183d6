#include "rules/records/MenuChoiceExtraData.h"

void MenuChoicePlayerRoleGuessData::ReadBody(ReadBuffer& reader) {
  const uint8_t target = reader.ReadByte();
  const auto guessed = static_cast<Role>(reader.ReadByte());
  targetId = target;
  role = guessed;
}

void MenuChoicePlayerRoleGuessData::WriteBody(WriteBuffer& writer) const {
  writer.WriteByte(static_cast<uint8_t>(targetId));
  writer.WriteByte(static_cast<uint8_t>(role));
}

void MenuChoiceThreePlayersRoleGuessData::ReadBody(ReadBuffer& reader) {
  auto read = choices;
  for (auto& [seat, guessed] : read) {
    seat = reader.ReadByte();
    guessed = static_cast<Role>(reader.ReadByte());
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
  const auto forged = static_cast<Role>(reader.ReadByte());
  std::string will = reader.ReadString();
  role = forged;
  forgedLastWill = std::move(will);
}

void MenuChoiceForgedRoleAndWillData::WriteBody(WriteBuffer& writer) const {
  writer.WriteByte(static_cast<uint8_t>(role));
  writer.Write(forgedLastWill);
}

const std::map<MenuChoiceExtraDataType, MenuChoiceExtraDataFactory::Creator>& MenuChoiceExtraDataFactory::Rows() {
  static const std::map<MenuChoiceExtraDataType, Creator> rows = [] {
    std::map<MenuChoiceExtraDataType, Creator> table;
    table.emplace(MenuChoiceExtraDataType::None, [] { return std::unique_ptr<MenuChoiceExtraDataBase>(); });
    table.emplace(MenuChoiceExtraDataType::Pick1RoleAndPlayer,
                  [] { return std::make_unique<MenuChoicePlayerRoleGuessData>(); });
    table.emplace(MenuChoiceExtraDataType::Pick3RolesAndPlayers,
                  [] { return std::make_unique<MenuChoiceThreePlayersRoleGuessData>(); });
    table.emplace(MenuChoiceExtraDataType::ForgedRoleAndWill,
                  [] { return std::make_unique<MenuChoiceForgedRoleAndWillData>(); });
    return table;
  }();
  return rows;
}

std::unique_ptr<MenuChoiceExtraDataBase> MenuChoiceExtraDataFactory::CreateExtraData(MenuChoiceExtraDataType type) {
  const auto& rows = Rows();
  const auto it = rows.find(type);
  return it == rows.end() ? nullptr : it->second();
}
