#include "protocol/home/OutgoingAccountMessages.h"

#include "foundation/text/TextCompare.h"
#include "platform/core/PlatformLog.h"

namespace Home::Messages::Outgoing {

using Shared::Enums::LoginType;
using Shared::Enums::Platform;

RegisterAccountMessage::RegisterAccountMessage(std::string username, std::string referFriendName, std::string userId,
                                               std::string authTicket, Platform platformType, int32_t queLang,
                                               std::string authCode, std::string linkCode)
    : OutgoingHomeMessage(Type) {
  record_.Username = std::move(username);
  record_.Referer = std::move(referFriendName);
  switch (platformType) {
    case Platform::STEAM:
      record_.SteamID = std::move(userId);
      record_.SteamAuthTicket = std::move(authTicket);
      record_.LinkToken = std::move(linkCode);
      record_.QueueLanguage = queLang;
      record_.LoginType = LoginType::Steam;
      break;
    case Platform::ANDROID:
    case Platform::IOS:
    case Platform::EPIC:
      record_.AuthCode = std::move(authCode);
      record_.PlayerID = std::move(userId);
      record_.QueueLanguage = queLang;
      record_.LinkToken = std::move(linkCode);
      record_.LoginType = platformType == Platform::ANDROID ? LoginType::Android
                          : platformType == Platform::IOS   ? LoginType::IOS
                                                            : LoginType::Epic;
      break;
    default:
      platform::PlatformLog(platform::LogLevel::Warning,
                            "Invalid AccountType sent to RegisterAccountMessage: " + Shared::Enums::ToString(platformType));
      break;
  }
}

void RegisterAccountMessage::SerializeData(WriteBuffer& writer) const {
  const std::string json = JsonSerialization::Serialize(record_);
  writer.WriteBytes(std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()));
}

RequestNameChangeMessage::RequestNameChangeMessage(std::string_view newUsername) : OutgoingPayloadMessage(Type) {
  Data.NewUsername = std::string(TextCompare::TrimWhiteSpace(newUsername));
}

CustomizationSettingsMessage::CustomizationSettingsMessage(const PlayerCustomizationSelections& selections)
    : OutgoingPayloadMessage(Type) {
  Data.CharacterSelection = selections.characterId;
  Data.CharacterSkinSelection = selections.skinId;
  Data.HouseSelection = selections.houseId;
  Data.MapSelection = selections.mapId;
  Data.PetSelection = selections.petId;
  Data.LawnDecorationASelection = selections.lawnDecorationA;
  Data.LawnDecorationBSelection = selections.lawnDecorationB;
  Data.PathwaySelection = selections.pathwaySelection;
  Data.WallpaperSelection = selections.wallSelection;
  Data.FlooringSelection = selections.floorSelection;
  Data.TrimSelection = selections.trimSelection;
  Data.WallDecorationASelection = selections.wallDecorationA;
  Data.WallDecorationBSelection = selections.wallDecorationB;
  Data.WallDecorationCSelection = selections.wallDecorationC;
  Data.FloorDecorationSelection = selections.floorDecoration;
  Data.CornerDecorationASelection = selections.cornerA;
  Data.CornerDecorationBSelection = selections.cornerB;
  Data.CornerDecorationCSelection = selections.cornerC;
  Data.CornerDecorationDSelection = selections.cornerD;
  Data.DeathAnimationSelection = selections.deathAnimation;
  Data.StreamerMode = selections.streamerMode;
  Data.IncreaseScrollEquip1 = selections.increaseScrollEquip1;
  Data.IncreaseScrollEquip2 = selections.increaseScrollEquip2;
  Data.IncreaseScrollEquip3 = selections.increaseScrollEquip3;
  Data.IncreaseScrollEquip4 = selections.increaseScrollEquip4;
  Data.IncreaseScrollEquip5 = selections.increaseScrollEquip5;
  Data.DecreaseScrollEquip1 = selections.decreaseScrollEquip1;
  Data.DecreaseScrollEquip2 = selections.decreaseScrollEquip2;
  Data.DecreaseScrollEquip3 = selections.decreaseScrollEquip3;
  Data.DecreaseScrollEquip4 = selections.decreaseScrollEquip4;
  Data.DecreaseScrollEquip5 = selections.decreaseScrollEquip5;
  Data.TrinketRoleSelection = selections.trinketRoleSelection;
}

}  // namespace Home::Messages::Outgoing
