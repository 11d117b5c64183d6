/*
 * Turns the three lists of a deck into bytes and back. Write and Read must go through the lists in
 * the same order, since nothing in the bytes tells one list from another.
 */
#include "rules/decks/RoleDeckBuilder.h"
#include "rules/RecordCodec.h"

#include <utility>

namespace {

void WriteList(WriteBuffer& w, const std::vector<Role>& list) {
  const size_t n = RoleDeckBuilder::WireCount(list);
  w.WriteByte(static_cast<uint8_t>(n));
  for (size_t i = 0; i < n; ++i) w.WriteByte(static_cast<uint8_t>(list[i]));
}

// Appends to the list, so the caller passes an empty one. A count of 0 adds nothing.
void ReadList(ReadBuffer& r, std::vector<Role>& list) {
  const uint8_t count = r.ReadByte();
  for (uint8_t i = 0; i < count; ++i) list.push_back(rules_codec::ReadAsSent<Role>(r.ReadByte(), "role"));
}

}  // namespace

void RoleDeckBuilder::Write(WriteBuffer& writer) const {
  WriteList(writer, roles);
  WriteList(writer, bannedRoles);
  WriteList(writer, modifierCards);
}

void RoleDeckBuilder::Read(ReadBuffer& reader) {
  // Read all three lists before replacing any, so a body cut short leaves the deck it was.
  std::vector<Role> readRoles, readBans, readCards;
  ReadList(reader, readRoles);
  ReadList(reader, readBans);
  ReadList(reader, readCards);
  roles = std::move(readRoles);
  bannedRoles = std::move(readBans);
  modifierCards = std::move(readCards);
}
