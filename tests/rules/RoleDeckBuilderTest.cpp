/*
 * Pins the byte form of a deck: three lists, each a count byte followed by one byte per role, in
 * the order roles, banned roles, modifier cards. Encode writes a deck and also holds GetByteCount
 * to the size really written. The reading tests feed bytes through a ReadBuffer and check the
 * deck, the offset reached and what the deck holds after a failed read.
 */
#include "rules/decks/RoleDeckBuilder.h"

#include <gtest/gtest.h>

#include "tests/support/Bytes.h"

using testsupport::Hex;
using testsupport::ToHex;

namespace {

std::string Encode(const RoleDeckBuilder& deck) {
  ByteArray out;
  WriteBuffer w(out);
  deck.Write(w);
  EXPECT_EQ(static_cast<int32_t>(out.size()), deck.GetByteCount());
  return ToHex(out);
}

TEST(RoleDeckBuilder, GoldenBytes) {
  EXPECT_EQ(Encode(RoleDeckBuilder()), "00 00 00");
  RoleDeckBuilder deck;
  deck.roles = {Role::JAILOR, Role::RANDOM_ZERA};
  deck.modifierCards = {Role::VIP};
  // Two roles, 9 for JAILOR and hex 64 (100) for RANDOM_ZERA, then no bans, then one card, hex C9
  // (201) for VIP.
  EXPECT_EQ(Encode(deck), "02 09 64 00 01 C9");
}

TEST(RoleDeckBuilder, ReadReplacesExistingEntries) {
  RoleDeckBuilder deck;
  deck.roles = {Role::JAILOR, Role::JAILOR, Role::JAILOR};
  deck.bannedRoles = {Role::VIP};
  const ByteArray bytes = Hex("01 09 00 01 C9");
  ReadBuffer r(bytes, 0);
  deck.Read(r);
  EXPECT_EQ(deck.roles, std::vector<Role>{Role::JAILOR});
  EXPECT_TRUE(deck.bannedRoles.empty());
  EXPECT_EQ(deck.modifierCards, std::vector<Role>{Role::VIP});
  EXPECT_EQ(r.byteOffset(), 5);
}

TEST(RoleDeckBuilder, CountsAreUnsignedAndShortBodiesThrow) {
  // 200 is above 127, so a count read as a signed byte would come out as -56.
  ByteArray bytes = {200};
  bytes.resize(1 + 200, static_cast<uint8_t>(Role::JAILOR));
  bytes.push_back(0);
  bytes.push_back(0);
  ReadBuffer r(bytes, 0);
  RoleDeckBuilder deck;
  deck.Read(r);
  EXPECT_EQ(deck.roles.size(), 200u);

  // Cut short anywhere, the read fails and the deck keeps what it held.
  const ByteArray full = Hex("02 09 64 01 11 01 C9");
  for (size_t length = 0; length < full.size(); ++length) {
    const ByteArray cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
    ReadBuffer rc(cut, 0);
    // The deck still holds the 200 Jailors read above, so a partly applied read would show.
    const RoleDeckBuilder before = deck;
    EXPECT_THROW(deck.Read(rc), DecodeError) << "length " << length;
    EXPECT_EQ(deck, before) << "length " << length;
  }
}

TEST(RoleDeckBuilder, OverlongListIsCutToWhatItsCountSays) {
  RoleDeckBuilder deck;
  // 256 would wrap to 0 in a count byte. Instead 255 entries are written, 258 bytes with the three
  // counts.
  deck.roles.assign(256, Role::JAILOR);
  ByteArray out;
  WriteBuffer w(out);
  deck.Write(w);
  EXPECT_EQ(static_cast<int32_t>(out.size()), deck.GetByteCount());
  ReadBuffer r(out, 0);
  RoleDeckBuilder back;
  back.Read(r);
  EXPECT_EQ(back.roles.size(), 255u);
  EXPECT_EQ(r.byteOffset(), static_cast<int32_t>(out.size()));
}

}  // namespace
