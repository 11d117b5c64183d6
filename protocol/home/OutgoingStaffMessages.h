#pragma once
// Messages of the staff tools: customer-service commands (SystemCommandMessage) and report
// review (TrialMessage). Each constructor form puts its arguments where the command expects
// them; an argument the command does not use is dropped.
//
// "An account or name" below is a text that goes to AccountID when it is a 32-bit decimal
// integer (optional sign, white space around it allowed) and to Username otherwise.

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/home/HomeMessageEnums.h"
#include "protocol/home/HomeMessageKinds.h"

namespace Home::Messages::Outgoing {

// One item of a package made with CreatePackage.
struct PackageItem {
  Shared::Enums::ItemTypeCategory ItemType{};
  int32_t ItemID = 0;
  int32_t Quantity = 0;
  int32_t OwnershipLimit = 0;
  ZIRE_JSON_FIELDS(ItemType, ItemID, Quantity, OwnershipLimit)
};

// The command may carry the staff password (DatabaseAccessPassword): never logged.
struct SystemCommandPayload : OutgoingMessagePayload {
  Shared::Enums::SystemCommand SystemCommandID{};
  std::string Username;
  std::string ConfigFile;
  std::string Password;
  std::string DevLoginMode;
  int32_t PackageID = 0;
  int32_t ProductID = 0;
  int32_t AchievementID = 0;
  int32_t AccountID = 0;
  int32_t CharacterID = 0;
  int32_t PetID = 0;
  int32_t CharacterSkinID = 0;
  std::string Description;
  std::vector<PackageItem> PackageItems;
  int32_t CurrencyType = 0;
  std::string EpicProductID;
  int32_t Price = 0;
  int32_t Discount = 0;
  bool Enabled = false;
  std::string Message;
  int32_t Reason = 0;
  int32_t Quantity = 0;
  std::string RedeemCode;
  std::string UserRewarded;
  std::string UserReferring;
  int32_t BucketID = 0;
  std::string Probability;
  int32_t RankedPracticeGamesPlayed = 0;
  int32_t PromotionProductID = 0;
  int32_t Level = 0;
  int32_t Tier = 0;
  int32_t CurrentProgressXP = 0;
  ZIRE_JSON_FIELDS(SystemCommandID, Username, ConfigFile, Password, DevLoginMode, PackageID, ProductID, AchievementID, AccountID,
                   CharacterID, PetID, CharacterSkinID, Description, PackageItems, CurrencyType, EpicProductID, Price, Discount,
                   Enabled, Message, Reason, Quantity, RedeemCode, UserRewarded, UserReferring, BucketID, Probability,
                   RankedPracticeGamesPlayed, PromotionProductID, Level, Tier, CurrentProgressXP)
};

class SystemCommandMessage : public OutgoingPayloadMessage<SystemCommandPayload> {
 public:
  using SystemCommand = Shared::Enums::SystemCommand;
  static constexpr OutgoingMessageType Type = OutgoingMessageType::SystemCommand;

  explicit SystemCommandMessage(SystemCommand command);
  // The text goes where the command reads its one argument (a name, a file, a password, a
  // description, a message, an account or name, or a redeem code). A command that carries a
  // password travels encrypted.
  SystemCommandMessage(SystemCommand command, std::string strData);
  // An account or name and a number: a package, an achievement, a games count or a promotion.
  SystemCommandMessage(SystemCommand command, std::string strData, int32_t id);
  SystemCommandMessage(SystemCommand command, std::string packageDescription, std::vector<PackageItem> packageItems);
  // CreateCharacterSkin: the character and the skin's description.
  SystemCommandMessage(SystemCommand command, int32_t id, std::string description);
  SystemCommandMessage(SystemCommand command, std::string productDescription, int32_t currencyType, std::string epicproductid,
                       int32_t price, int32_t discount, int32_t packageid, bool enabled);
  SystemCommandMessage(SystemCommand command, std::string productDescription, int32_t price, int32_t productid, bool enabled);
  SystemCommandMessage(SystemCommand command, std::string userinfo, int32_t reason, std::string message);
  // RemoveCauldronBucketPackage reads the first number as the bucket and the second as the package.
  SystemCommandMessage(SystemCommand command, int32_t packageid, int32_t quantity);
  SystemCommandMessage(SystemCommand command, int32_t level, int32_t tier, int32_t currentprogressxp);
  // ReferAFriendLink: the rewarded and the referring user; otherwise an account or name and a message.
  SystemCommandMessage(SystemCommand command, std::string userInfo, std::string message);
  SystemCommandMessage(SystemCommand command, int32_t bucketID, int32_t packageID, std::string probability);

 protected:
  // The staff member's own password (database access) travels in an envelope, as a developer
  // login does, however the payload was filled.
  bool CarriesSecret() const override { return !Data.Password.empty(); }

 private:
  void SetAccountOrName(std::string text);
};

struct TrialPayload : OutgoingMessagePayload {
  Shared::Enums::TrialCommands RequestType{};
  int32_t AccountID = 0;
  int32_t ReportID = 0;
  int32_t Status = 0;
  int32_t Reason = 0;
  std::string Username;
  ZIRE_JSON_FIELDS(RequestType, AccountID, ReportID, Status, Reason, Username)
};

class TrialMessage : public OutgoingPayloadMessage<TrialPayload> {
 public:
  using TrialCommands = Shared::Enums::TrialCommands;
  static constexpr OutgoingMessageType Type = OutgoingMessageType::TrialInfo;

  explicit TrialMessage(TrialCommands nRequestType);
  // The number is the account (OpenReportsAgainstPlayer), the report (GetReportByID and the
  // three verdicts) or the category (GetReportsByCategory).
  TrialMessage(TrialCommands nRequestType, int32_t nID);
  // The player's name, for OpenReportsAgainstPlayer and AllReportsAgainstPlayer.
  TrialMessage(TrialCommands nRequestType, std::string data);
};

}  // namespace Home::Messages::Outgoing
