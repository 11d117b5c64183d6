#pragma once
// Messages the client sends about the account: registration, name change, what others see of
// the player, the elder switch, the link code request and account deletion.

#include <cstdint>
#include <string>
#include <string_view>

#include "protocol/home/HomeMessageKinds.h"
#include "rules/records/Customization.h"

namespace Home::Messages::Outgoing {

// First-time registration of a user name. The body is the record below, filled by platform:
// Steam sends its id and ticket, the phone and other stores their auth code and player id.
class RegisterAccountMessage : public OutgoingHomeMessage {
 public:
  struct InternalJSON {
    std::string Username;
    std::string Referer;
    std::string SteamID;
    std::string SteamAuthTicket;
    int32_t QueueLanguage = 0;
    std::string AuthCode;
    Shared::Enums::LoginType LoginType{};
    std::string PlayerID;
    std::string LinkToken;
    ZIRE_JSON_FIELDS(Username, Referer, SteamID, SteamAuthTicket, QueueLanguage, AuthCode, LoginType, PlayerID, LinkToken)
  };

  static constexpr OutgoingMessageType Type = OutgoingMessageType::RegisterAccount;
  // A platform without a login type logs a warning and sends only the name and the referrer.
  RegisterAccountMessage(std::string username, std::string referFriendName, std::string userId, std::string authTicket,
                         Shared::Enums::Platform platformType, int32_t queLang, std::string authCode, std::string linkCode);

  const InternalJSON& Record() const { return record_; }
  void SerializeData(WriteBuffer& writer) const override;

 private:
  InternalJSON record_;
};

struct RequestNameChangePayload : OutgoingMessagePayload {
  std::string NewUsername;
  ZIRE_JSON_FIELDS(NewUsername)
};

class RequestNameChangeMessage : public OutgoingPayloadMessage<RequestNameChangePayload> {
 public:
  static constexpr OutgoingMessageType Type = OutgoingMessageType::RequestNameChange;
  // White space at either end of the name is not sent.
  explicit RequestNameChangeMessage(std::string_view newUsername);
};

// The selections of CustomizationSettingsMessagePayload, in wire order.
#define ZIRE_CUSTOMIZATION_SETTINGS_MEMBERS                                                                              \
  CharacterSelection, CharacterSkinSelection, HouseSelection, MapSelection, PetSelection, LawnDecorationASelection,      \
      LawnDecorationBSelection, PathwaySelection, WallpaperSelection, FlooringSelection, TrimSelection,                 \
      WallDecorationASelection, WallDecorationBSelection, WallDecorationCSelection, FloorDecorationSelection,            \
      CornerDecorationASelection, CornerDecorationBSelection, CornerDecorationCSelection, CornerDecorationDSelection,   \
      DeathAnimationSelection, StreamerMode, IncreaseScrollEquip1, IncreaseScrollEquip2, IncreaseScrollEquip3,          \
      IncreaseScrollEquip4, IncreaseScrollEquip5, DecreaseScrollEquip1, DecreaseScrollEquip2, DecreaseScrollEquip3,     \
      DecreaseScrollEquip4, DecreaseScrollEquip5, TrinketRoleSelection

struct CustomizationSettingsMessagePayload : OutgoingMessagePayload {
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
  int32_t TrinketRoleSelection = 0;
  ZIRE_JSON_FIELDS(ZIRE_CUSTOMIZATION_SETTINGS_MEMBERS)
};

// What others see of the player. The record's player position is not sent.
class CustomizationSettingsMessage : public OutgoingPayloadMessage<CustomizationSettingsMessagePayload> {
 public:
  static constexpr OutgoingMessageType Type = OutgoingMessageType::CustomizationSettingsMessage;
  explicit CustomizationSettingsMessage(const PlayerCustomizationSelections& selections);
};

struct SetIsZeraElderPayload : OutgoingMessagePayload {
  bool IsZeraElder = false;
  ZIRE_JSON_FIELDS(IsZeraElder)
};

class SetIsZeraElderMessage : public OutgoingPayloadMessage<SetIsZeraElderPayload> {
 public:
  static constexpr OutgoingMessageType Type = OutgoingMessageType::SetZeraElder;
  explicit SetIsZeraElderMessage(bool isZeraElder) : OutgoingPayloadMessage(Type) { Data.IsZeraElder = isZeraElder; }
};

using RequestLinkCodeMessage = OutgoingEmptyMessageOf<OutgoingMessageType::RequestLinkCode>;

struct AccountDeleteMessagePayload : OutgoingMessagePayload {
  ZIRE_JSON_FIELDS()
};

// Its body is the empty JSON object.
class AccountDeleteMessage : public OutgoingPayloadMessage<AccountDeleteMessagePayload> {
 public:
  static constexpr OutgoingMessageType Type = OutgoingMessageType::AccountDelete;
  AccountDeleteMessage() : OutgoingPayloadMessage(Type) {}
};

}  // namespace Home::Messages::Outgoing
