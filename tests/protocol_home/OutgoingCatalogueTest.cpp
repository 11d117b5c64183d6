// Every message the client sends to the home server: each constructor call and the exact body it
// produces, and the outgoing type table.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "protocol/home/HomeMessageTable.h"
#include "protocol/home/OutgoingAccountMessages.h"
#include "protocol/home/OutgoingFriendMessages.h"
#include "protocol/home/OutgoingGameMessages.h"
#include "protocol/home/OutgoingMessages.h"
#include "protocol/home/OutgoingShopMessages.h"
#include "protocol/home/OutgoingStaffMessages.h"
#include "tests/support/TestEnv.h"

using namespace Home;
using namespace Home::Messages::Outgoing;
using namespace Home::Shared::Enums;
using Friends::FriendMessageType;
using Friends::FriendStatus;

namespace {

// The body of a staff command with nothing set. All members travel whatever the command is, so a
// case names just the ones its constructor fills in. The order here is the order expected on the
// wire, because bodies are compared as text; moving a member breaks each staff command case at
// once.
constexpr const char* kSystemCommandDefaults =
    R"({"SystemCommandID":0,"Username":"","ConfigFile":"","Password":"","DevLoginMode":"","PackageID":0,"ProductID":0,)"
    R"("AchievementID":0,"AccountID":0,"CharacterID":0,"PetID":0,"CharacterSkinID":0,"Description":"","PackageItems":[],)"
    R"("CurrencyType":0,"EpicProductID":"","Price":0,"Discount":0,"Enabled":false,"Message":"","Reason":0,"Quantity":0,)"
    R"("RedeemCode":"","UserRewarded":"","UserReferring":"","BucketID":0,"Probability":"","RankedPracticeGamesPlayed":0,)"
    R"("PromotionProductID":0,"Level":0,"Tier":0,"CurrentProgressXP":0})";

// A report request likewise sends all six members, with zero or an empty string for the ones the
// request does not use.
constexpr const char* kTrialDefaults = R"({"RequestType":0,"AccountID":0,"ReportID":0,"Status":0,"Reason":0,"Username":""})";

// Registration fills these by platform. For STEAM the third and fourth arguments land in SteamID
// and SteamAuthTicket and the code is left out. For ANDROID, IOS and EPIC the third argument
// becomes PlayerID, the code goes to AuthCode and the ticket is left out. A platform value of 9
// matches none of them, so just Username and Referer are kept and even the queue language 2 stays
// 0.
constexpr const char* kRegisterDefaults =
    R"({"Username":"","Referer":"","SteamID":"","SteamAuthTicket":"","QueueLanguage":0,"AuthCode":"","LoginType":0,)"
    R"("PlayerID":"","LinkToken":""})";

// The default body with some members replaced, keeping the member order: the exact text a
// constructor must produce when it sets only those members.
std::string With(const char* defaults, std::string_view overrides) {
  // The ordered variant of the JSON type keeps members in the order they were read. The plain one
  // would sort them by name, and the text comparison would then fail for correct messages.
  nlohmann::ordered_json body = nlohmann::ordered_json::parse(defaults);
  const nlohmann::ordered_json changed = nlohmann::ordered_json::parse(overrides);
  for (const auto& [key, value] : changed.items()) {
    // Assigning to a key that does not exist would append it at the end of the body. The check
    // reports a misspelt member by its name, which is easier to trace than a long text mismatch.
    EXPECT_TRUE(body.contains(key)) << "no member " << key;
    // Replacing the value of an existing key keeps its position, so overrides may be listed in any
    // order. With {"RequestType":3,"ReportID":7} over the trial defaults, ReportID is still
    // written third, after an AccountID of 0.
    body[key] = value;
  }
  // Without arguments, dump writes no spaces or line breaks and leaves non-ASCII characters as
  // UTF-8 instead of escaping them. The expected text of the accented redeem code depends on both.
  return body.dump();
}
// Arguments that a command has no use for leave the defaults in place: Restart given the text
// "Ann" still yields nothing but SystemCommandID 2. The target of a text depends on the command
// too, so "pw" fills Password for DatabaseAccessPassword while "on" fills DevLoginMode for
// DeveloperOnlyLogin.
std::string Sys(std::string_view overrides) { return With(kSystemCommandDefaults, overrides); }
// The request decides which member receives the number: 42 becomes AccountID for request 2, 7
// becomes ReportID for requests 3, 6, 7 and 8, and 3 becomes Reason for request 5. Request 4 drops
// it. A name is kept for requests 2 and 9 and dropped for request 3.
std::string Trial(std::string_view overrides) { return With(kTrialDefaults, overrides); }

using Make = std::function<std::unique_ptr<OutgoingHomeMessage>()>;

// Returns a factory instead of a message, so a table row can be copied and each call builds a
// fresh object. The argument types are deduced and select the constructor overload: after the same
// TrialCommands value, an int and a std::string reach different ones. Text is therefore passed as
// std::string, since a bare literal would be deduced and stored as a pointer.
template <class M, class... A>
Make New(A... args) {
  // Captures the arguments by value because the lambda runs long after New has returned; captured
  // references would dangle. The message is created as its concrete class and handed out through
  // the base pointer, which gives all rows the same type.
  return [=] { return std::unique_ptr<OutgoingHomeMessage>(std::make_unique<M>(args...)); };
}

// One row of the table: how to build a message and what it must look like. Several rows may share
// a type, since a class with many constructors needs many rows.
struct OutgoingCase {
  // Shown in failure traces, and also used as the row's identity in the encryption test, where
  // names are collected in a set. Two rows with the same name would merge there, so keep names
  // distinct.
  std::string name;
  Make make;
  // The number that must appear both as the message's MessageId and as the first byte of its
  // frame.
  int type;
  std::string body;  // the plain body; empty for a message without one
};

// The numbers sent run from 1 to 31 in the order of the body, each used for one member. If two
// fields were swapped in the serializer, two numbers would trade places in the text and the case
// would fail, which equal values would hide.
PlayerCustomizationSelections Selections() {
  PlayerCustomizationSelections s;
  // The body is compared whole, so an additional member holding the position would fail the case
  // even though the value 7 also occurs for a lawn decoration.
  s.playerPosition = 7;  // never sent
  s.characterId = 1;
  s.skinId = 2;
  s.houseId = 3;
  s.mapId = 4;
  s.petId = 5;
  s.lawnDecorationA = 6;
  s.lawnDecorationB = 7;
  s.pathwaySelection = 8;
  s.wallSelection = 9;
  s.floorSelection = 10;
  s.trimSelection = 11;
  s.wallDecorationA = 12;
  s.wallDecorationB = 13;
  s.wallDecorationC = 14;
  s.floorDecoration = 15;
  s.cornerA = 16;
  s.cornerB = 17;
  s.cornerC = 18;
  s.cornerD = 19;
  s.deathAnimation = 20;
  // Written as a JSON boolean between the death animation, 20, and the first scroll, 21, so it
  // takes no number from the sequence.
  s.streamerMode = true;
  s.increaseScrollEquip1 = 21;
  s.increaseScrollEquip2 = 22;
  s.increaseScrollEquip3 = 23;
  s.increaseScrollEquip4 = 24;
  s.increaseScrollEquip5 = 25;
  s.decreaseScrollEquip1 = 26;
  s.decreaseScrollEquip2 = 27;
  s.decreaseScrollEquip3 = 28;
  s.decreaseScrollEquip4 = 29;
  s.decreaseScrollEquip5 = 30;
  s.trinketRoleSelection = 31;
  return s;
}

// Builds the table the tests below loop over. No message is constructed here; that happens when a
// row's make is called. A message type added to the protocol needs at least one row, because the
// type table test compares the types covered here with the full list.
std::vector<OutgoingCase> Cases() {
  using SC = SystemCommand;
  // Twenty characters is the length that makes a text a redeem code when redeem codes are queried.
  // A number that fits an id is tried first, then the length, then the text counts as a name: "77"
  // gives AccountID 77, these twenty letters give RedeemCode, and the same letters without the
  // first, nineteen of them, give Username.
  const std::string redeem20 = "ABCDEFGHIJKLMNOPQRST";
  // Twenty characters of two bytes each: the length counts characters, not bytes.
  std::string accented20;
  // Each pass appends one accented letter, leaving 40 bytes that hold 20 characters. A rule
  // looking for twenty bytes would miss this text and file it as a name.
  for (int i = 0; i < 20; ++i) accented20 += "\xC3\xA9";
  // For commands that take an account, a text that is wholly a signed 32-bit number goes to
  // AccountID and anything else to Username. Surrounding blanks and one sign are accepted: " \t-7
  // " gives -7 and "+5" gives 5. The largest id is 2147483647; 2147483648 no longer fits and is
  // sent as a name, as are "12ab" and "+-3". Other commands, such as Ban and Unsuspend, take the
  // text as a name even when it is "42".
  return {
      // sign-in and plain game requests
      {"Login", New<LoginMessage>(0ull, std::string(), LoginType::Android, Platform::ANDROID, 59, 3, std::string("code"),
                                  std::string("p1")),
       1,
       R"({"SteamID":"0","SteamAuthTicket":"","LoginType":3,"Platform":2,"BuildID":59,"QueueLanguage":3,"AuthCode":"code",)"
       R"("PlayerID":"p1"})"},
      {"DeveloperLogin", New<DeveloperLoginMessage>(std::string("staff"), std::string("pw"), 5ull, 1), 4,
       R"({"Username":"staff","Password":"pw","SteamID":"5","QueueLanguage":1})"},
      {"Reconnect", New<ReconnectMessage>(std::string("uuid"), std::string("Ann")), 5, R"({"UUID":"uuid","AccountName":"Ann"})"},
      {"RequestGame", New<RequestGameMessage>(), 9, R"({"Code":"","Server":"","GameType":0})"},
      {"CreateGame", New<CreateGameMessage>(), 10, R"({"GameType":0,"Server":""})"},
      {"Ping", New<PingMessage>(), 127, ""},

      // account
      {"Register steam",
       New<RegisterAccountMessage>(std::string("Ann"), std::string("Bob"), std::string("7656"), std::string("ticket"),
                                   Platform::STEAM, 2, std::string("code"), std::string("link")),
       2,
       With(kRegisterDefaults, R"({"Username":"Ann","Referer":"Bob","SteamID":"7656","SteamAuthTicket":"ticket",)"
                               R"("QueueLanguage":2,"LoginType":1,"LinkToken":"link"})")},
      {"Register android",
       New<RegisterAccountMessage>(std::string("Ann"), std::string(), std::string("player-9"), std::string("ticket"),
                                   Platform::ANDROID, 2, std::string("code"), std::string("link")),
       2,
       With(kRegisterDefaults, R"({"Username":"Ann","QueueLanguage":2,"AuthCode":"code","LoginType":3,)"
                               R"("PlayerID":"player-9","LinkToken":"link"})")},
      {"Register ios",
       New<RegisterAccountMessage>(std::string("Ann"), std::string(), std::string("p"), std::string(), Platform::IOS, 0,
                                   std::string("c"), std::string()),
       2, With(kRegisterDefaults, R"({"Username":"Ann","AuthCode":"c","LoginType":4,"PlayerID":"p"})")},
      {"Register epic",
       New<RegisterAccountMessage>(std::string("Ann"), std::string(), std::string("p"), std::string(), Platform::EPIC, 0,
                                   std::string("c"), std::string()),
       2, With(kRegisterDefaults, R"({"Username":"Ann","AuthCode":"c","LoginType":5,"PlayerID":"p"})")},
      {"Register unknown platform",
       New<RegisterAccountMessage>(std::string("Ann"), std::string("Bob"), std::string("p"), std::string("t"),
                                   static_cast<Platform>(9), 2, std::string("c"), std::string("l")),
       2, With(kRegisterDefaults, R"({"Username":"Ann","Referer":"Bob"})")},
      {"RequestNameChange trims", New<RequestNameChangeMessage>(std::string(" \t\xE3\x80\x80New Name\xC2\xA0\n")), 6,
       R"({"NewUsername":"New Name"})"},
      {"RequestNameChange blank", New<RequestNameChangeMessage>(std::string("   ")), 6, R"({"NewUsername":""})"},
      {"CustomizationSettings", New<CustomizationSettingsMessage>(Selections()), 16,
       R"({"CharacterSelection":1,"CharacterSkinSelection":2,"HouseSelection":3,"MapSelection":4,"PetSelection":5,)"
       R"("LawnDecorationASelection":6,"LawnDecorationBSelection":7,"PathwaySelection":8,"WallpaperSelection":9,)"
       R"("FlooringSelection":10,"TrimSelection":11,"WallDecorationASelection":12,"WallDecorationBSelection":13,)"
       R"("WallDecorationCSelection":14,"FloorDecorationSelection":15,"CornerDecorationASelection":16,)"
       R"("CornerDecorationBSelection":17,"CornerDecorationCSelection":18,"CornerDecorationDSelection":19,)"
       R"("DeathAnimationSelection":20,"StreamerMode":true,"IncreaseScrollEquip1":21,"IncreaseScrollEquip2":22,)"
       R"("IncreaseScrollEquip3":23,"IncreaseScrollEquip4":24,"IncreaseScrollEquip5":25,"DecreaseScrollEquip1":26,)"
       R"("DecreaseScrollEquip2":27,"DecreaseScrollEquip3":28,"DecreaseScrollEquip4":29,"DecreaseScrollEquip5":30,)"
       R"("TrinketRoleSelection":31})"},
      {"SetIsZeraElder", New<SetIsZeraElderMessage>(true), 22, R"({"IsZeraElder":true})"},
      {"RequestLinkCode", New<RequestLinkCodeMessage>(), 23, ""},
      {"AccountDelete", New<AccountDeleteMessage>(), 26, "{}"},

      // games
      {"RequestGameBrowserInfo", New<RequestGameBrowserInfoMessage>(), 11, R"({"NumberOfAny":"Any"})"},
      {"RequestGameFromBrowser", New<RequestGameFromBrowserMessage>(), 12, R"({"GameID":0})"},
      {"RankedQueueResponse accept", New<RankedQueueResponseMessage>(RankedQueueResponseMessage::ResponseType::AcceptQueue), 21,
       R"({"Response":1})"},
      {"RankedQueueResponse leave", New<RankedQueueResponseMessage>(RankedQueueResponseMessage::ResponseType::LeaveQueue), 21,
       R"({"Response":2})"},

      // shop
      {"PurchaseProduct", New<PurchaseProductMessage>(301, 2), 8, R"({"ProductID":301,"Quantity":2})"},
      {"RedeemCode", New<RedeemCodeMessage>(redeem20), 7, R"({"RedeemCode":"ABCDEFGHIJKLMNOPQRST"})"},
      {"ContentCreatorCode", New<ContentCreatorCodeMessage>(std::string("CREATOR")), 17, R"({"Code":"CREATOR"})"},
      {"RequestCauldronStatus", New<RequestCauldronStatusMessage>(), 18, ""},
      {"RequestCauldronComplete", New<RequestCauldronCompleteMessage>(), 19, ""},

      // friends
      {"SendFriendMessage",
       New<SendFriendMessage>(std::string("Ann"), FriendMessageType::Update, std::string(), FriendStatus::ACTIVE), 15,
       R"({"AccountName":"Ann","Type":5,"Message":"","Status":3})"},
      {"SendFriendMessage text",
       New<SendFriendMessage>(std::string("Bob"), FriendMessageType::Message, std::string("hi \"there\""), FriendStatus::ONLINE),
       15, R"({"AccountName":"Bob","Type":4,"Message":"hi \"there\"","Status":2})"},

      // report review
      {"Trial bare", New<TrialMessage>(TrialCommands::MostOpenReports), 14, Trial(R"({"RequestType":1})")},
      {"Trial account", New<TrialMessage>(TrialCommands::OpenReportsAgainstPlayer, 42), 14,
       Trial(R"({"RequestType":2,"AccountID":42})")},
      {"Trial report", New<TrialMessage>(TrialCommands::GetReportByID, 7), 14, Trial(R"({"RequestType":3,"ReportID":7})")},
      {"Trial ban", New<TrialMessage>(TrialCommands::ReportGuiltyBan, 7), 14, Trial(R"({"RequestType":6,"ReportID":7})")},
      {"Trial suspend", New<TrialMessage>(TrialCommands::ReportGuiltySuspend, 7), 14, Trial(R"({"RequestType":7,"ReportID":7})")},
      {"Trial innocent", New<TrialMessage>(TrialCommands::ReportInnocent, 7), 14, Trial(R"({"RequestType":8,"ReportID":7})")},
      {"Trial category", New<TrialMessage>(TrialCommands::GetReportsByCategory, 3), 14, Trial(R"({"RequestType":5,"Reason":3})")},
      {"Trial unused number", New<TrialMessage>(TrialCommands::ClearGamethrowingReports, 3), 14, Trial(R"({"RequestType":4})")},
      {"Trial name", New<TrialMessage>(TrialCommands::OpenReportsAgainstPlayer, std::string("Ann")), 14,
       Trial(R"({"RequestType":2,"Username":"Ann"})")},
      {"Trial all by name", New<TrialMessage>(TrialCommands::AllReportsAgainstPlayer, std::string("Ann")), 14,
       Trial(R"({"RequestType":9,"Username":"Ann"})")},
      {"Trial unused name", New<TrialMessage>(TrialCommands::GetReportByID, std::string("Ann")), 14, Trial(R"({"RequestType":3})")},

      // staff commands: (command)
      {"Sys bare", New<SystemCommandMessage>(SC::Restart), 3, Sys(R"({"SystemCommandID":2})")},
      // (command, text)
      {"Sys name", New<SystemCommandMessage>(SC::Ban, std::string("Ann")), 3, Sys(R"({"SystemCommandID":1,"Username":"Ann"})")},
      {"Sys name for unsuspend", New<SystemCommandMessage>(SC::Unsuspend, std::string("42")), 3,
       Sys(R"({"SystemCommandID":12,"Username":"42"})")},
      {"Sys dev login mode", New<SystemCommandMessage>(SC::DeveloperOnlyLogin, std::string("on")), 3,
       Sys(R"({"SystemCommandID":6,"DevLoginMode":"on"})")},
      {"Sys config", New<SystemCommandMessage>(SC::ReloadConfig, std::string("game.cfg")), 3,
       Sys(R"({"SystemCommandID":9,"ConfigFile":"game.cfg"})")},
      {"Sys password", New<SystemCommandMessage>(SC::DatabaseAccessPassword, std::string("pw")), 3,
       Sys(R"({"SystemCommandID":13,"Password":"pw"})")},
      {"Sys account id", New<SystemCommandMessage>(SC::QueryUserTable, std::string("42")), 3,
       Sys(R"({"SystemCommandID":14,"AccountID":42})")},
      {"Sys account id signed and spaced", New<SystemCommandMessage>(SC::UnlinkAccount, std::string(" \t-7 ")), 3,
       Sys(R"({"SystemCommandID":98,"AccountID":-7})")},
      {"Sys account id plus", New<SystemCommandMessage>(SC::QueryUserMaps, std::string("+5")), 3,
       Sys(R"({"SystemCommandID":93,"AccountID":5})")},
      {"Sys account name", New<SystemCommandMessage>(SC::QueryUserPets, std::string("Ann")), 3,
       Sys(R"({"SystemCommandID":27,"Username":"Ann"})")},
      {"Sys too big for an id", New<SystemCommandMessage>(SC::QueryUserPets, std::string("2147483648")), 3,
       Sys(R"({"SystemCommandID":27,"Username":"2147483648"})")},
      {"Sys largest id", New<SystemCommandMessage>(SC::QueryUserPets, std::string("2147483647")), 3,
       Sys(R"({"SystemCommandID":27,"AccountID":2147483647})")},
      {"Sys digits then text", New<SystemCommandMessage>(SC::QuerySuspensions, std::string("12ab")), 3,
       Sys(R"({"SystemCommandID":44,"Username":"12ab"})")},
      {"Sys two signs", New<SystemCommandMessage>(SC::QuerySuspensions, std::string("+-3")), 3,
       Sys(R"({"SystemCommandID":44,"Username":"+-3"})")},
      // Twenty digits are too many for an id, so they are a code.
      {"Sys redeem query by long number", New<SystemCommandMessage>(SC::QueryRedeemCodes, std::string("12345678901234567890")), 3,
       Sys(R"({"SystemCommandID":20,"RedeemCode":"12345678901234567890"})")},
      {"Sys redeem query by small id", New<SystemCommandMessage>(SC::QueryRedeemCodes, std::string("77")), 3,
       Sys(R"({"SystemCommandID":20,"AccountID":77})")},
      {"Sys redeem query by code", New<SystemCommandMessage>(SC::QueryRedeemCodes, redeem20), 3,
       Sys(R"({"SystemCommandID":20,"RedeemCode":"ABCDEFGHIJKLMNOPQRST"})")},
      {"Sys redeem query by accented code", New<SystemCommandMessage>(SC::QueryRedeemCodes, accented20), 3,
       Sys(R"({"SystemCommandID":20,"RedeemCode":")" + accented20 + "\"}")},
      {"Sys redeem query by name", New<SystemCommandMessage>(SC::QueryRedeemCodes, redeem20.substr(1)), 3,
       Sys(R"({"SystemCommandID":20,"Username":"BCDEFGHIJKLMNOPQRST"})")},
      {"Sys description", New<SystemCommandMessage>(SC::CreateMap, std::string("Map 4")), 3,
       Sys(R"({"SystemCommandID":91,"Description":"Map 4"})")},
      {"Sys global message", New<SystemCommandMessage>(SC::GlobalMessage, std::string("Restart soon")), 3,
       Sys(R"({"SystemCommandID":47,"Message":"Restart soon"})")},
      {"Sys private message to id", New<SystemCommandMessage>(SC::PrivateMessage, std::string("42")), 3,
       Sys(R"({"SystemCommandID":48,"AccountID":42,"Message":"42"})")},
      {"Sys private message to name", New<SystemCommandMessage>(SC::PrivateMessage, std::string("Ann")), 3,
       Sys(R"({"SystemCommandID":48,"Username":"Ann","Message":"Ann"})")},
      {"Sys text unused", New<SystemCommandMessage>(SC::Restart, std::string("Ann")), 3, Sys(R"({"SystemCommandID":2})")},
      // (command, account or name, number)
      {"Sys grant package", New<SystemCommandMessage>(SC::GrantPackage, std::string("Ann"), 5), 3,
       Sys(R"({"SystemCommandID":10,"Username":"Ann","PackageID":5})")},
      {"Sys grant achievement", New<SystemCommandMessage>(SC::GrantAchievement, std::string("42"), 7), 3,
       Sys(R"({"SystemCommandID":31,"AchievementID":7,"AccountID":42})")},
      {"Sys ranked practice", New<SystemCommandMessage>(SC::SetRankedPracticeGamesPlayed, std::string("Bob"), 3), 3,
       Sys(R"({"SystemCommandID":94,"Username":"Bob","RankedPracticeGamesPlayed":3})")},
      {"Sys force promotion", New<SystemCommandMessage>(SC::ForcePromotion, std::string("Bob"), 9), 3,
       Sys(R"({"SystemCommandID":99,"Username":"Bob","PromotionProductID":9})")},
      {"Sys name and number unused", New<SystemCommandMessage>(SC::Ban, std::string("Ann"), 5), 3,
       Sys(R"({"SystemCommandID":1})")},
      // (command, description, package items)
      {"Sys create package",
       New<SystemCommandMessage>(SC::CreatePackage, std::string("Starter"),
                                 std::vector<PackageItem>{{ItemTypeCategory::Character, 1, 2, 3}, {ItemTypeCategory::ZeraPoints, 0, 500, 0}}),
       3,
       Sys(R"({"SystemCommandID":28,"Description":"Starter","PackageItems":[{"ItemType":3,"ItemID":1,"Quantity":2,)"
           R"("OwnershipLimit":3},{"ItemType":1,"ItemID":0,"Quantity":500,"OwnershipLimit":0}]})")},
      // (command, id, description)
      {"Sys create skin", New<SystemCommandMessage>(SC::CreateCharacterSkin, 4, std::string("Red coat")), 3,
       Sys(R"({"SystemCommandID":41,"CharacterID":4,"Description":"Red coat"})")},
      {"Sys id and description unused", New<SystemCommandMessage>(SC::CreatePet, 4, std::string("Cat")), 3,
       Sys(R"({"SystemCommandID":37})")},
      // products
      {"Sys create product",
       New<SystemCommandMessage>(SC::CreateProduct, std::string("Bundle"), 1, std::string("epic-1"), 100, 10, 7, true), 3,
       Sys(R"({"SystemCommandID":29,"PackageID":7,"Description":"Bundle","CurrencyType":1,"EpicProductID":"epic-1",)"
           R"("Price":100,"Discount":10,"Enabled":true})")},
      {"Sys update product", New<SystemCommandMessage>(SC::UpdateProduct, std::string("Bundle"), 120, 12, false), 3,
       Sys(R"({"SystemCommandID":97,"ProductID":12,"Description":"Bundle","Price":120})")},
      // (command, account or name, reason, message)
      {"Sys suspend with reason", New<SystemCommandMessage>(SC::Suspend, std::string("Ann"), 3, std::string("spam")), 3,
       Sys(R"({"SystemCommandID":4,"Username":"Ann","Message":"spam","Reason":3})")},
      // (command, two numbers)
      {"Sys bucket package", New<SystemCommandMessage>(SC::QueryCauldronBucketPackages, 5, 6), 3,
       Sys(R"({"SystemCommandID":87,"PackageID":5,"Quantity":6})")},
      {"Sys remove bucket package", New<SystemCommandMessage>(SC::RemoveCauldronBucketPackage, 5, 6), 3,
       Sys(R"({"SystemCommandID":86,"PackageID":6,"Quantity":6,"BucketID":5})")},
      // (command, level, tier, xp)
      {"Sys tome of fate", New<SystemCommandMessage>(SC::SetTomeOfFate, 3, 2, 150), 3,
       Sys(R"({"SystemCommandID":102,"Level":3,"Tier":2,"CurrentProgressXP":150})")},
      // (command, user, message)
      {"Sys refer a friend", New<SystemCommandMessage>(SC::ReferAFriendLink, std::string("Ann"), std::string("Bob")), 3,
       Sys(R"({"SystemCommandID":83,"UserRewarded":"Ann","UserReferring":"Bob"})")},
      {"Sys message to id", New<SystemCommandMessage>(SC::PrivateMessage, std::string("42"), std::string("hello")), 3,
       Sys(R"({"SystemCommandID":48,"AccountID":42,"Message":"hello"})")},
      {"Sys message to name", New<SystemCommandMessage>(SC::KickUser, std::string("Ann"), std::string("bye")), 3,
       Sys(R"({"SystemCommandID":8,"Username":"Ann","Message":"bye"})")},
      // (command, bucket, package, probability)
      {"Sys add bucket package", New<SystemCommandMessage>(SC::AddCauldronBucketPackage, 2, 9, std::string("0.25")), 3,
       Sys(R"({"SystemCommandID":85,"PackageID":9,"BucketID":2,"Probability":"0.25"})")},
  };
}

// Calls SerializeData directly, which bypasses the type byte, the terminator and encryption, so
// the body of an encrypted message can be checked like the others. A message without a body gives
// an empty string, which differs from AccountDelete's "{}".
std::string PlainBody(const OutgoingHomeMessage& m) {
  ByteArray bytes;
  // The writer puts its output into bytes, so the array has to be declared first and is read only
  // after serializing.
  WriteBuffer writer(bytes);
  m.SerializeData(writer);
  // Built from the byte range, not from a pointer, so a stray zero byte in the body would be kept
  // and show up as a difference instead of cutting the text short.
  return std::string(bytes.begin(), bytes.end());
}

// Checks each row at two levels: first the body alone, then, for messages sent in the clear, the
// complete frame around it.
TEST(OutgoingCatalogue, EveryConstructorWritesItsExactBody) {
  testsupport::PlatformLogCapture log;  // the unknown platform's warning stays out of the output
  // The loop keeps the temporary vector alive until it ends, so the reference to each row stays
  // valid throughout.
  for (const OutgoingCase& c : Cases()) {
    // Adds the row's name to any failure in this pass; without it, the failures of all rows would
    // point at the same few lines.
    SCOPED_TRACE(c.name);
    const std::unique_ptr<OutgoingHomeMessage> m = c.make();
    EXPECT_EQ(static_cast<int>(m->MessageId), c.type);
    EXPECT_EQ(PlainBody(*m), c.body);
    // An encrypted frame does not contain the plain text, so there is no fixed expectation to
    // compare it with. Its type and plain body have been checked by this point.
    if (m->IsEncrypted()) continue;
    // The message must outlive this reference, which may point to a buffer inside it; m is held
    // until the end of the pass.
    const ByteArray& frame = m->Serialize();
    // A frame is one type byte, the body and one zero byte. Ping, type 127 with no body, is
    // therefore 7F 00. The count-and-character constructor is needed to turn the number into a
    // single raw byte instead of its decimal digits.
    std::string expected(1, static_cast<char>(c.type));
    expected += c.body;
    // Appended as a character. A string literal holding just a zero would append nothing, because
    // its length is taken up to the first zero.
    expected += '\0';
    EXPECT_EQ(std::string(frame.begin(), frame.end()), expected);
  }
}

// Encryption is a property of the single message, not of its type: of all the staff command rows,
// which share type 3, just the one carrying the database password is encrypted. The rows are
// therefore asked one by one.
TEST(OutgoingCatalogue, OnlyTheSignInSecretsAndTheStaffPasswordTravelEncrypted) {
  // Each message is built again here, so the warning for the unknown platform would be logged
  // again as well.
  testsupport::PlatformLogCapture log;
  std::set<std::string> encrypted;
  for (const OutgoingCase& c : Cases())
    if (c.make()->IsEncrypted()) encrypted.insert(c.name);
  // Comparing whole sets fails in both directions, for a listed message that is no longer
  // encrypted and for one that newly is. The extra parentheses keep the macro from splitting the
  // braced list at its commas.
  EXPECT_EQ(encrypted, (std::set<std::string>{"DeveloperLogin", "Reconnect", "Sys password"}));
}

// Holds three lists together: the numbers written out here, the table in HomeMessageTable and the
// types that the rows of Cases cover. Adding a type means changing all three.
TEST(OutgoingCatalogue, TheTypeTableHoldsExactlyTheClassesOfTheProtocol) {
  // The numbers have gaps: 13, 20, 24 and 25 are absent, and Ping stands apart at 127.
  const std::set<int> expected = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 21, 22, 23, 26, 127};
  std::set<int> table;
  // insert reports false in second when the number is already present, so a type listed twice in
  // the table fails here; the set comparison alone would hide the repetition.
  for (OutgoingMessageType t : Services::HomeMessageTable::OutgoingTypes()) EXPECT_TRUE(table.insert(static_cast<int>(t)).second);
  EXPECT_EQ(table, expected);
  std::set<int> covered;
  // Rows that share a type collapse into one entry, so what counts is that each type has a row,
  // not how many it has.
  for (const OutgoingCase& c : Cases()) covered.insert(c.type);
  EXPECT_EQ(covered, expected);
  // The two named types without a class.
  EXPECT_EQ(ToString(OutgoingMessageType::ModderApiQuery), "ModderApiQuery");
  EXPECT_EQ(table.count(24), 0u);
}

// Spells the frames out byte by byte, independent of the helper logic above, for the two kinds of
// emptiness: no body at all and an empty JSON object.
TEST(OutgoingCatalogue, TheWireFormsOfEmptyMessages) {
  RequestCauldronStatusMessage status;
  // 0x12 is type 18; with no body, the terminator follows it directly.
  EXPECT_EQ(status.Serialize(), (ByteArray{0x12, 0x00}));
  AccountDeleteMessage del;
  // 0x1A is type 26, and the two braces are sent even though the record has no members.
  EXPECT_EQ(del.Serialize(), (ByteArray{0x1A, '{', '}', 0x00}));
}

// The constructor neither throws nor refuses a platform it does not know. It logs one warning,
// leaves the login type at 0 and produces a message that can still be serialized.
TEST(OutgoingCatalogue, AnUnknownRegistrationPlatformIsLoggedAndStillSendable) {
  // Has to exist before the message is constructed, because the warning is written by the
  // constructor and not by Serialize.
  testsupport::PlatformLogCapture log;
  RegisterAccountMessage m("Ann", "Bob", "id", "ticket", static_cast<Platform>(9), 2, "code", "link");
  // Stops the test when the count is wrong, since the next lines index the first entry.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].level, platform::LogLevel::Warning);
  EXPECT_EQ(log.lines[0].text, "Invalid AccountType sent to RegisterAccountMessage: 9");
  EXPECT_EQ(static_cast<int>(m.Record().LoginType), 0);
  // Just the type byte is checked; the exact body for this platform is covered by the "Register
  // unknown platform" row.
  EXPECT_EQ(m.Serialize().front(), 0x02);
}

// The mark is given per type, not per message, so SystemCommand counts as a whole although few of
// its commands carry a password or code.
TEST(OutgoingCatalogue, SecretBearingTypesAreMarkedForTheTrafficLog) {
  // Every type whose record holds a ticket, password, session identifier or redeem code.
  for (OutgoingMessageType t : {OutgoingMessageType::Login, OutgoingMessageType::RegisterAccount, OutgoingMessageType::SystemCommand,
                                OutgoingMessageType::DeveloperLogin, OutgoingMessageType::Reconnect, OutgoingMessageType::RedeemCode})
    EXPECT_TRUE(CarriesCredentials(t)) << ToString(t);
  // The counterpart: without types that must answer false, a function that marked everything would
  // pass.
  for (OutgoingMessageType t : {OutgoingMessageType::PurchaseProduct, OutgoingMessageType::SendFriendMessage,
                                OutgoingMessageType::CustomizationSettingsMessage})
    EXPECT_FALSE(CarriesCredentials(t)) << ToString(t);
}

// Values with a name print that name and values without one print their number, so a log line
// stays readable for a number the enumeration does not know. 89 is such a gap among the staff
// commands.
TEST(OutgoingCatalogue, EnumerationsPrintTheirNamesOrNumbers) {
  EXPECT_EQ(ToString(SystemCommand::SetTomeOfFate), "SetTomeOfFate");
  EXPECT_EQ(ToString(static_cast<SystemCommand>(89)), "89");
  EXPECT_EQ(ToString(TrialCommands::AllReportsAgainstPlayer), "AllReportsAgainstPlayer");
  EXPECT_EQ(ToString(FriendMessageType::Not_Set), "Not_Set");
  EXPECT_EQ(ToString(RankedQueueResponseMessage::ResponseType::LeaveQueue), "LeaveQueue");
}

}  // namespace
