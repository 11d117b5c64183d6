#pragma once
// Account records that the home messages fill and the application keeps.

#include <cstdint>
#include <string>

namespace Home::Data {

// The logged-in account, kept from the UserInformation message. UUID is the reconnect
// identifier: a session secret that must never be logged.
struct UserInformation {
  std::string AccountName;
  int32_t AccountID = 0;
  int32_t UserLevel = 0;
  int32_t ZeraPoints = 0;
  int32_t GhostPoints = 0;  // not carried by UserInformation; kept from currency updates
  int32_t FriendsReferred = 0;
  std::string UUID;
  int32_t CharacterSelection = 0;
  int32_t CharacterSkinSelection = 0;
  int32_t HouseSelection = 0;
  int32_t MapSelection = 0;
  int32_t PetSelection = 0;
  int32_t LawnDecorationASelection = 0;
  int32_t LawnDecorationBSelection = 0;
  int32_t PathwaySelection = 0;
  int32_t WallpaperSelection = 0;
  int32_t FlooringSelection = 0;
  int32_t TrimSelection = 0;
  int32_t WallDecorationASelection = 0;
  int32_t WallDecorationBSelection = 0;
  int32_t WallDecorationCSelection = 0;
  int32_t FloorDecorationSelection = 0;
  int32_t CornerDecorationASelection = 0;
  int32_t CornerDecorationBSelection = 0;
  int32_t CornerDecorationCSelection = 0;
  int32_t CornerDecorationDSelection = 0;
  int32_t DeathAnimationSelection = 0;
  bool StreamerMode = false;
  int32_t IncreaseScrollEquip1 = 0;
  int32_t IncreaseScrollEquip2 = 0;
  int32_t IncreaseScrollEquip3 = 0;
  int32_t IncreaseScrollEquip4 = 0;
  int32_t IncreaseScrollEquip5 = 0;
  int32_t DecreaseScrollEquip1 = 0;
  int32_t DecreaseScrollEquip2 = 0;
  int32_t DecreaseScrollEquip3 = 0;
  int32_t DecreaseScrollEquip4 = 0;
  int32_t DecreaseScrollEquip5 = 0;
  bool IsOffseason = false;
  int32_t TrinketRoleSelection = 0;

  // A record counts as valid once it carries a reconnect identifier.
  bool IsValid() const { return !UUID.empty(); }

  bool operator==(const UserInformation&) const = default;
};

}  // namespace Home::Data
