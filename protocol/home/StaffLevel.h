#pragma once
// Who counts as staff, for the client and the home server alike: the one number both sides
// compare an account's user level with, so that what the client offers (the admin scene) and
// what the home server carries out (system commands, developer logins, report review) start
// at the same level.

#include <cstdint>

namespace Home::Data {

// The lowest user level counted as staff.
inline constexpr int32_t kStaffUserLevel = 5;

constexpr bool IsStaffUserLevel(int32_t userLevel) { return userLevel >= kStaffUserLevel; }

}  // namespace Home::Data
