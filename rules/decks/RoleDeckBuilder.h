#pragma once
// The lobby's role deck as the host composed it: deck entries in the host's order (resolved
// roles and random-role buckets), banned roles and modifier cards. A plain value holder; what
// it may contain is decided by the deck checks and the resolver, not here.
//
// Binary form: for each of the three lists, a count byte then one byte per entry.

#include <cstdint>
#include <vector>

#include "foundation/codec/ByteCodec.h"
#include "rules/FieldListing.h"
#include "rules/RecordCodec.h"
#include "rules/roles/RoleEnums.h"

class RoleDeckBuilder {
 public:
  RoleDeckBuilder() {
    roles.reserve(15);
    bannedRoles.reserve(3);
    modifierCards.reserve(3);
  }

  std::vector<Role> roles;
  std::vector<Role> bannedRoles;
  std::vector<Role> modifierCards;

  int32_t GetByteCount() const {
    return 3 + static_cast<int32_t>(WireCount(roles) + WireCount(bannedRoles) + WireCount(modifierCards));
  }
  // A count byte holds at most 255: a longer list (never a real deck) is written cut to 255
  // entries, so the count always matches the entries that follow it.
  static size_t WireCount(const std::vector<Role>& list) { return rules_codec::WireCount(list.size()); }
  void Write(WriteBuffer& writer) const;
  // Replaces the three lists with what the bytes hold. Throws DecodeError when the bytes run
  // out, and the deck then keeps the lists it had.
  void Read(ReadBuffer& reader);

  friend bool operator==(const RoleDeckBuilder&, const RoleDeckBuilder&) = default;
};
ZIRE_LISTED_FIELDS_OF(RoleDeckBuilder, roles, bannedRoles, modifierCards)
