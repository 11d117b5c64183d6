#pragma once
// The vocabulary of a menu choice (a vote, a night ability, a special ability) and the
// optional extra data some abilities send with the target seat: a guess of one player's role,
// guesses of three players' roles, or a forged role with a forged last will. The records
// write only their bodies; the carrier writes the extra-data type byte in front and, reading,
// asks MenuChoiceExtraDataFactory for the record of the type it read.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/codec/ByteCodec.h"
#include "platform/core/EnumNames.h"
#include "platform/core/TypeTable.h"
#include "rules/roles/RoleEnums.h"

#define ZIRE_MENU_CHOICE_TYPES(X) \
  X(None, 0)                      \
  X(Vote, 1)                      \
  X(NightAbility, 2)              \
  X(NightAbility2, 3)             \
  X(SpecialAbility, 4)            \
  X(Count, 5)
// Which list of choices a choice belongs to.
ZIRE_ENUM(MenuChoiceType, uint8_t, ZIRE_MENU_CHOICE_TYPES)

#define ZIRE_MENU_CHOICE_MODES(X) \
  X(None, 0)                      \
  X(Cancel, 1)                    \
  X(TargetPosition, 2)
// Whether a choice picks the target seat or withdraws the earlier pick.
ZIRE_ENUM(MenuChoiceMode, uint8_t, ZIRE_MENU_CHOICE_MODES)

#define ZIRE_MENU_CHOICE_EXTRA_DATA_TYPES(X) \
  X(None, 0)                                 \
  X(Pick1RoleAndPlayer, 1)                   \
  X(Pick3RolesAndPlayers, 2)                 \
  X(ForgedRoleAndWill, 3)
// One unsigned byte on the wire.
ZIRE_ENUM(MenuChoiceExtraDataType, int32_t, ZIRE_MENU_CHOICE_EXTRA_DATA_TYPES)

class MenuChoiceExtraDataBase {
 public:
  virtual ~MenuChoiceExtraDataBase() = default;
  virtual MenuChoiceExtraDataType type() const = 0;
  virtual void ReadBody(ReadBuffer& /*reader*/) {}
  virtual void WriteBody(WriteBuffer& /*writer*/) const {}
  virtual int32_t GetByteCount() const { return 0; }
};

// A guess of one player's role. Seats travel as one byte: a seat above 255 keeps its low
// byte, and a read seat is 0 to 255.
class MenuChoicePlayerRoleGuessData : public MenuChoiceExtraDataBase {
 public:
  MenuChoicePlayerRoleGuessData() = default;
  MenuChoicePlayerRoleGuessData(int32_t target, Role guessedRole) : targetId(target), role(guessedRole) {}

  int32_t targetId = 0;
  Role role = Role::NONE;

  MenuChoiceExtraDataType type() const override { return MenuChoiceExtraDataType::Pick1RoleAndPlayer; }
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  int32_t GetByteCount() const override { return 2; }
};

// Guesses of three players' roles, as (seat, role) pairs 0, 1, 2.
class MenuChoiceThreePlayersRoleGuessData : public MenuChoiceExtraDataBase {
 public:
  std::array<std::pair<int32_t, Role>, 3> choices{};

  MenuChoiceExtraDataType type() const override { return MenuChoiceExtraDataType::Pick3RolesAndPlayers; }
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  int32_t GetByteCount() const override { return 6; }
};

// A forged role and a forged last will.
class MenuChoiceForgedRoleAndWillData : public MenuChoiceExtraDataBase {
 public:
  MenuChoiceForgedRoleAndWillData() = default;
  MenuChoiceForgedRoleAndWillData(Role forgedRole, std::string forgedWill)
      : role(forgedRole), forgedLastWill(std::move(forgedWill)) {}

  Role role = Role::NONE;
  std::string forgedLastWill;

  MenuChoiceExtraDataType type() const override { return MenuChoiceExtraDataType::ForgedRoleAndWill; }
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  // Role byte plus the will as a codec string.
  int32_t GetByteCount() const override { return 1 + WriteBuffer::GetStringHeaderLength(forgedLastWill); }
};

class MenuChoiceExtraDataFactory {
 public:
  using Creator = std::unique_ptr<MenuChoiceExtraDataBase> (*)();
  using Table = platform::TypeTable<MenuChoiceExtraDataType, Creator>;

  // A new default record for the type, or null for None and for any number without a row.
  static std::unique_ptr<MenuChoiceExtraDataBase> CreateExtraData(MenuChoiceExtraDataType type);

  // The table, built on first use: rows 0 to 3, the row of None making no record.
  static const Table& Rows();
};
