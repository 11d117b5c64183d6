/*
 * Turns the arguments of the staff tools into the flat payload of a system command or a report
 * request. Each longer constructor first delegates to the one that takes just the command or
 * request, so message type and command are set before an argument is placed, and untouched fields
 * keep their zero, empty or false defaults. Where a player may be given by number or by text,
 * SetAccountOrName decides. Some forms choose the field by the command and others store what they
 * get, so a command passed to a form that does not list it goes out without its argument instead
 * of raising an error.
 */
#include "protocol/home/OutgoingStaffMessages.h"

#include "foundation/text/NumberText.h"
#include "platform/text/Utf.h"

namespace Home::Messages::Outgoing {

namespace {

using Shared::Enums::SystemCommand;
using Shared::Enums::TrialCommands;

// Redeem codes are exactly this many characters; a query by code is told from a query by name
// by its length alone.
constexpr size_t kRedeemCodeLength = 20;

}  // namespace

// Writes exactly one of the two fields: "12345" sets AccountID and leaves Username empty, while
// "3000000000" does not fit 32 bits, fails to parse and is kept as a name. A name made of digits
// within range is therefore read as an account id.
void SystemCommandMessage::SetAccountOrName(std::string text) {
  if (const auto id = NumberText::ParseInt32(text))
    Data.AccountID = *id;
  else
    Data.Username = std::move(text);
}

SystemCommandMessage::SystemCommandMessage(SystemCommand command) : OutgoingPayloadMessage(Type) { Data.SystemCommandID = command; }

SystemCommandMessage::SystemCommandMessage(SystemCommand command, std::string strData) : SystemCommandMessage(command) {
  switch (command) {
    case SystemCommand::Ban: case SystemCommand::Suspend: case SystemCommand::Unban: case SystemCommand::ForceNameChange:
    case SystemCommand::KickUser: case SystemCommand::Unsuspend:
      // These commands take the text as a name even when it is a number: "123" stays in Username
      // and AccountID stays 0.
      Data.Username = std::move(strData);
      break;
    case SystemCommand::DeveloperOnlyLogin: Data.DevLoginMode = std::move(strData); break;
    case SystemCommand::ReloadConfig: Data.ConfigFile = std::move(strData); break;
    // A non-empty Password is what makes CarriesSecret answer true, so no SetEncrypted call is
    // needed here as it is in the developer login.
    case SystemCommand::DatabaseAccessPassword: Data.Password = std::move(strData); break;
    case SystemCommand::QueryUserTable: case SystemCommand::QueryCurrencyLog: case SystemCommand::QuerySteamPurchases:
    case SystemCommand::QueryTransactionLog: case SystemCommand::QueryUserLoginTable:
    case SystemCommand::QueryUsernameChangeLog: case SystemCommand::QueryCauldronRewardLog:
    case SystemCommand::QueryPackages: case SystemCommand::QueryModeratorLog: case SystemCommand::QueryUserAccountItems:
    case SystemCommand::QueryUserAchievements: case SystemCommand::QueryUserCharacters: case SystemCommand::QueryUserPets:
    case SystemCommand::QueryUserCharacterSkins: case SystemCommand::QuerySuspensions:
    case SystemCommand::QueryUserLawnDecorations: case SystemCommand::QueryUserPathways:
    case SystemCommand::QueryUserWallpapers: case SystemCommand::QueryUserFlooring: case SystemCommand::QueryUserTrim:
    case SystemCommand::QueryUserWallDecorations: case SystemCommand::QueryUserFloorDecorations:
    case SystemCommand::QueryUserCornerDecorations: case SystemCommand::QueryUserHouses:
    case SystemCommand::QueryUserScrolls: case SystemCommand::QueryUserDeathAnimations:
    case SystemCommand::QueryUserAccountFeatures: case SystemCommand::QueryUserMaps:
    case SystemCommand::QueryUserRankedProfile: case SystemCommand::UnlinkAccount:
      SetAccountOrName(std::move(strData));
      break;
    case SystemCommand::QueryRedeemCodes:
      // The number is tried first, then the length. The length counts UTF-16 units and not bytes:
      // a name of ten two-byte letters fills 20 bytes but counts 10, so it stays a name.
      if (const auto id = NumberText::ParseInt32(strData))
        Data.AccountID = *id;
      else if (platform::text::Utf16Length(strData) == kRedeemCodeLength)
        Data.RedeemCode = std::move(strData);
      else
        Data.Username = std::move(strData);
      break;
    case SystemCommand::CreateCharacter: case SystemCommand::CreateAccountItem: case SystemCommand::CreatePet:
    case SystemCommand::CreateLawnDecoration: case SystemCommand::CreatePathway: case SystemCommand::CreateWallpaper:
    case SystemCommand::CreateFlooring: case SystemCommand::CreateTrim: case SystemCommand::CreateWallDecoration:
    case SystemCommand::CreateFloorDecoration: case SystemCommand::CreateCornerDecoration: case SystemCommand::CreateHouse:
    case SystemCommand::CreateDeathAnimation: case SystemCommand::CreateMap:
      Data.Description = std::move(strData);
      break;
    case SystemCommand::GlobalMessage: Data.Message = std::move(strData); break;
    case SystemCommand::PrivateMessage:
      // Copied and not moved, because the next call still reads strData.
      Data.Message = strData;
      SetAccountOrName(std::move(strData));
      break;
    // For a command not listed above the text is dropped and just the command id is set.
    default: break;
  }
}

SystemCommandMessage::SystemCommandMessage(SystemCommand command, std::string strData, int32_t id) : SystemCommandMessage(command) {
  // The command picks the number's field first, so an unlisted command returns before either
  // argument is stored, and target cannot be null after the switch.
  int32_t* target = nullptr;
  switch (command) {
    case SystemCommand::GrantPackage: target = &Data.PackageID; break;
    case SystemCommand::GrantAchievement: target = &Data.AchievementID; break;
    case SystemCommand::SetRankedPracticeGamesPlayed: target = &Data.RankedPracticeGamesPlayed; break;
    case SystemCommand::ForcePromotion: target = &Data.PromotionProductID; break;
    default: return;
  }
  *target = id;
  SetAccountOrName(std::move(strData));
}

SystemCommandMessage::SystemCommandMessage(SystemCommand command, std::string packageDescription,
                                           std::vector<PackageItem> packageItems)
    : SystemCommandMessage(command) {
  Data.Description = std::move(packageDescription);
  Data.PackageItems = std::move(packageItems);
}

// Number before text is what tells this form from the one for grants, which takes text before
// number: swapping the arguments at a call selects the other constructor.
SystemCommandMessage::SystemCommandMessage(SystemCommand command, int32_t id, std::string description)
    : SystemCommandMessage(command) {
  if (command != SystemCommand::CreateCharacterSkin) return;
  Data.CharacterID = id;
  Data.Description = std::move(description);
}

SystemCommandMessage::SystemCommandMessage(SystemCommand command, std::string productDescription, int32_t currencyType,
                                           std::string epicproductid, int32_t price, int32_t discount, int32_t packageid,
                                           bool enabled)
    : SystemCommandMessage(command) {
  // Stored whatever the command is, and with no range check on price or discount.
  Data.Description = std::move(productDescription);
  Data.CurrencyType = currencyType;
  Data.EpicProductID = std::move(epicproductid);
  Data.Price = price;
  Data.Discount = discount;
  Data.PackageID = packageid;
  Data.Enabled = enabled;
}

SystemCommandMessage::SystemCommandMessage(SystemCommand command, std::string productDescription, int32_t price,
                                           int32_t productid, bool enabled)
    : SystemCommandMessage(command) {
  // This form names a product by its id; CurrencyType, EpicProductID, Discount and PackageID stay
  // zero or empty.
  Data.Description = std::move(productDescription);
  Data.Price = price;
  Data.ProductID = productid;
  Data.Enabled = enabled;
}

SystemCommandMessage::SystemCommandMessage(SystemCommand command, std::string userinfo, int32_t reason, std::string message)
    : SystemCommandMessage(command) {
  // Here a numeric userinfo becomes AccountID for every command, unlike the single-text form,
  // where Ban and Suspend keep it as a name.
  SetAccountOrName(std::move(userinfo));
  Data.Message = std::move(message);
  Data.Reason = reason;
}

SystemCommandMessage::SystemCommandMessage(SystemCommand command, int32_t packageid, int32_t quantity)
    : SystemCommandMessage(command) {
  Data.PackageID = packageid;
  Data.Quantity = quantity;
  // Both numbers already lie in the general fields, so PackageID has to be overwritten: with (7,
  // 3) BucketID becomes 7 and PackageID 3, while Quantity keeps the 3 as well.
  if (command == SystemCommand::RemoveCauldronBucketPackage) {
    Data.BucketID = packageid;
    Data.PackageID = quantity;
  }
}

// The three numbers share one type, so the compiler cannot notice a swapped pair: the order is
// level, tier, progress.
SystemCommandMessage::SystemCommandMessage(SystemCommand command, int32_t level, int32_t tier, int32_t currentprogressxp)
    : SystemCommandMessage(command) {
  Data.Level = level;
  Data.Tier = tier;
  Data.CurrentProgressXP = currentprogressxp;
}

SystemCommandMessage::SystemCommandMessage(SystemCommand command, std::string userInfo, std::string message)
    : SystemCommandMessage(command) {
  // Both users stay text here, so "123" goes out as a name and not as an AccountID; the early
  // return keeps them out of the account and message fields.
  if (command == SystemCommand::ReferAFriendLink) {
    Data.UserRewarded = std::move(userInfo);
    Data.UserReferring = std::move(message);
    return;
  }
  SetAccountOrName(std::move(userInfo));
  Data.Message = std::move(message);
}

SystemCommandMessage::SystemCommandMessage(SystemCommand command, int32_t bucketID, int32_t packageID, std::string probability)
    : SystemCommandMessage(command) {
  Data.BucketID = bucketID;
  Data.PackageID = packageID;
  // Passed on as text without being parsed, so a malformed number is not noticed here.
  Data.Probability = std::move(probability);
}

TrialMessage::TrialMessage(TrialCommands nRequestType) : OutgoingPayloadMessage(Type) { Data.RequestType = nRequestType; }

// AllReportsAgainstPlayer has no case below: a number given with it is dropped, and the text form
// is the one that serves it.
TrialMessage::TrialMessage(TrialCommands nRequestType, int32_t nID) : TrialMessage(nRequestType) {
  switch (nRequestType) {
    case TrialCommands::OpenReportsAgainstPlayer: Data.AccountID = nID; break;
    case TrialCommands::GetReportByID:
    case TrialCommands::ReportGuiltyBan:
    case TrialCommands::ReportGuiltySuspend:
    case TrialCommands::ReportInnocent: Data.ReportID = nID; break;
    case TrialCommands::GetReportsByCategory: Data.Reason = nID; break;
    default: break;
  }
}

TrialMessage::TrialMessage(TrialCommands nRequestType, std::string data) : TrialMessage(nRequestType) {
  // The text is not tested for being a number: "123" is sent as a name, so a caller that holds an
  // account id uses the number form. Other requests drop the text.
  if (nRequestType == TrialCommands::OpenReportsAgainstPlayer || nRequestType == TrialCommands::AllReportsAgainstPlayer)
    Data.Username = std::move(data);
}

}  // namespace Home::Messages::Outgoing
