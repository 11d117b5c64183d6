#pragma once
// Account records that the home messages fill and the application keeps.

#include <cstdint>
#include <string>

// The members the home server sends in UserInformation, in wire order, with their types.
#define ZIRE_USER_INFORMATION_PAYLOAD(X) \
  X(std::string, AccountName) \
  X(int32_t, AccountID) \
  X(int32_t, UserLevel) \
  X(int32_t, ZeraPoints) \
  X(int32_t, FriendsReferred) \
  X(std::string, UUID) \
  X(int32_t, CharacterSelection) \
  X(int32_t, CharacterSkinSelection) \
  X(int32_t, HouseSelection) \
  X(int32_t, MapSelection) \
  X(int32_t, PetSelection) \
  X(int32_t, LawnDecorationASelection) \
  X(int32_t, LawnDecorationBSelection) \
  X(int32_t, PathwaySelection) \
  X(int32_t, WallpaperSelection) \
  X(int32_t, FlooringSelection) \
  X(int32_t, TrimSelection) \
  X(int32_t, WallDecorationASelection) \
  X(int32_t, WallDecorationBSelection) \
  X(int32_t, WallDecorationCSelection) \
  X(int32_t, FloorDecorationSelection) \
  X(int32_t, CornerDecorationASelection) \
  X(int32_t, CornerDecorationBSelection) \
  X(int32_t, CornerDecorationCSelection) \
  X(int32_t, CornerDecorationDSelection) \
  X(int32_t, DeathAnimationSelection) \
  X(bool, StreamerMode) \
  X(int32_t, IncreaseScrollEquip1) \
  X(int32_t, IncreaseScrollEquip2) \
  X(int32_t, IncreaseScrollEquip3) \
  X(int32_t, IncreaseScrollEquip4) \
  X(int32_t, IncreaseScrollEquip5) \
  X(int32_t, DecreaseScrollEquip1) \
  X(int32_t, DecreaseScrollEquip2) \
  X(int32_t, DecreaseScrollEquip3) \
  X(int32_t, DecreaseScrollEquip4) \
  X(int32_t, DecreaseScrollEquip5) \
  X(bool, IsOffseason) \
  X(int32_t, TrinketRoleSelection)

#define ZIRE_USER_INFORMATION_DECLARE(type, name) type name{};

namespace Home::Data {

// The logged-in account, kept from the UserInformation message. UUID is the reconnect
// identifier: a session secret that must never be logged.
struct UserInformation {
  ZIRE_USER_INFORMATION_PAYLOAD(ZIRE_USER_INFORMATION_DECLARE)
  int32_t GhostPoints = 0;  // not carried by UserInformation; kept from currency updates

  // A record counts as valid once it carries a reconnect identifier.
  bool IsValid() const { return !UUID.empty(); }

  bool operator==(const UserInformation&) const = default;
};

}  // namespace Home::Data
