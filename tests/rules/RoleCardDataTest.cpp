/*
 * Checks the fixed 24-byte form of a role card: writing, reading, short input and copying. A
 * sample card and its golden hex string are the shared pair that most tests compare against, so a
 * changed field, width or order means changing both together. Reading must store nothing until the
 * whole card has been read.
 */
#include "rules/roles/RoleCardData.h"

#include <gtest/gtest.h>

#include "tests/support/Bytes.h"

namespace {

using testsupport::Hex;
using testsupport::ToHex;

RoleCardData SampleCard() {
  RoleCardData card;
  card.roleId = 46;
  card.normalAbilityRemaining = 1;
  card.normalAbilityTotal = 2;
  card.specialAbilityRemaining = -1;
  card.specialAbilityTotal = 3;
  card.specialAbilityAvailable = true;
  card.attack = 3;
  card.defense = 258;
  card.powerUp = POWER_UP_TYPE::HORSEMAN;
  card.deadStatus = DEAD_STATUS::LEFT_ZERA;
  card.modifier = ROLE_MODIFIER::TRAITOR;
  card.powerLevelCurrent = 1;
  card.powerLevelMax = 2;
  return card;
}

// Role id takes four bytes, then the four ability counts two each, the available flag one, attack
// and defense two each, three enumeration bytes at 17 to 19, and two power levels of two bytes.
// Defense 258 shows the low byte first (02 01), and -1 becomes FF FF.
constexpr const char* kSampleHex = "2E 00 00 00 01 00 02 00 FF FF 03 00 01 03 00 02 01 02 02 02 01 00 02 00";

TEST(RoleCardDataTest, WritesTheFieldsInWireWidths) {
  ByteArray bytes;
  WriteBuffer writer(bytes);
  SampleCard().Write(writer);
  EXPECT_EQ(ToHex(bytes), kSampleHex);
  EXPECT_EQ(static_cast<int32_t>(bytes.size()), SampleCard().GetByteCount());

  ByteArray defaults;
  WriteBuffer defaultWriter(defaults);
  RoleCardData{}.Write(defaultWriter);
  EXPECT_EQ(ToHex(defaults), "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 FF FF");
}

TEST(RoleCardDataTest, ReadsWhatItWrites) {
  const ByteArray bytes = Hex(kSampleHex);
  ReadBuffer reader(bytes, 0);
  RoleCardData card;
  card.Read(reader);
  EXPECT_EQ(card, SampleCard());
  EXPECT_EQ(reader.byteOffset(), 24);
}

TEST(RoleCardDataTest, UnknownEnumerationBytesStayNumbers) {
  ByteArray bytes = Hex(kSampleHex);
  bytes[17] = 9;  // powerUp
  ReadBuffer reader(bytes, 0);
  RoleCardData card;
  card.Read(reader);
  EXPECT_EQ(static_cast<int>(card.powerUp), 9);
  EXPECT_EQ(ToString(card.powerUp), "9");
  EXPECT_EQ(ToString(card.deadStatus), "LEFT_ZERA");
}

TEST(RoleCardDataTest, AShortRecordThrowsAndLeavesTheCardAlone) {
  ByteArray bytes = Hex(kSampleHex);
  // One byte short of 24 ends inside the last field, after all the others could have been read.
  // The id still being 7 shows that they were not stored early.
  bytes.resize(23);
  ReadBuffer reader(bytes, 0);
  RoleCardData card;
  card.roleId = 7;
  EXPECT_THROW(card.Read(reader), DecodeError);
  EXPECT_EQ(card.roleId, 7);
  EXPECT_EQ(card.powerLevelMax, -1);
}

TEST(RoleCardDataTest, CloneCopiesEveryField) {
  const RoleCardData original = SampleCard();
  RoleCardData copy = original.Clone();
  EXPECT_EQ(copy, original);
  copy.attack = 0;
  EXPECT_EQ(original.attack, 3);
}

}  // namespace
