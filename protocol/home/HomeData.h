#pragma once
// Account records that the home messages fill and the application keeps.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonSerialization.h"
#include "protocol/home/HomeMessageEnums.h"
#include "protocol/home/HomeRecordFields.h"
#include "protocol/home/OwnedItemsJson.h"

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

// The ten counters of UserStats, in wire order.
#define ZIRE_USER_STATS_FIELDS(X)                                                                                   \
  X(int32_t, GamesWon) X(int32_t, GamesLost) X(int32_t, GamesDrawn) X(int32_t, GamesDisconnected)                   \
      X(int32_t, RankedPracticeGamesPlayed) X(int32_t, RankedGamesPlayed) X(int32_t, RankedGamesWon)                \
          X(int32_t, RankedGamesLost) X(int32_t, RankedGamesDrawn) X(int32_t, RankedGamesDisconnected)

// The members of a report-review answer, in wire order; Response is a TrialResponse in the
// record and a number in its pod.
#define ZIRE_TRIAL_MESSAGE_FIELDS(X, ResponseType)                                                                   \
  X(ResponseType, Response) X(std::string, Error) X(std::string, Username) X(std::string, ProcessorUsername)         \
      X(int32_t, Status) X(int32_t, Reason) X(int32_t, ReportID) X(int32_t, ReportTime) X(std::string, ReportDetails) \
          X(std::string, Report) X(std::vector<std::string>, Usernames) X(std::vector<int32_t>, NumberOfReports)      \
              X(std::vector<int32_t>, Reasons) X(std::vector<int32_t>, ReportIDs) X(std::vector<int32_t>, ReportTimes)

// The account's game counters, kept from the UserStats message.
struct UserStats {
  ZIRE_USER_STATS_FIELDS(ZIRE_HOME_DECLARE_FIELD)

  bool operator==(const UserStats&) const = default;
};

// The answer to a report-review query; which fields are filled depends on Response.
struct TrialMessageInfo {
  ZIRE_TRIAL_MESSAGE_FIELDS(ZIRE_HOME_DECLARE_FIELD, Shared::Enums::TrialResponse)

  bool operator==(const TrialMessageInfo&) const = default;
};

// The answer to a staff command. The lists are absent unless the status carries them.
struct ModeratorMessageInfo {
  Shared::Enums::ModStatus Status{};
  bool IsDeveloperModeOnly = false;
  std::optional<std::vector<std::string>> ColumnNames;
  std::optional<std::vector<std::string>> TableData;
  std::optional<std::vector<std::string>> RedeemCodes;

  bool operator==(const ModeratorMessageInfo&) const = default;
};

struct PurchasedAccountItems {
  std::vector<AccountItemOwned> AccountItemsOwned;
  ZIRE_JSON_FIELDS(AccountItemsOwned)

  bool operator==(const PurchasedAccountItems& other) const { return SameItems(AccountItemsOwned, other.AccountItemsOwned); }
};

struct PurchasedScrolls {
  std::vector<::ScrollsOwned> ScrollsOwned;
  ZIRE_JSON_FIELDS(ScrollsOwned)

  bool operator==(const PurchasedScrolls& other) const { return SameItems(ScrollsOwned, other.ScrollsOwned); }
};

// One custom game of the game browser.
struct GameBrowserGameEntry {
  int32_t CurrentUsers = 0;
  std::string Description;
  int32_t GameID = 0;
  int32_t Icon = 0;
  std::string Host;
  std::vector<int32_t> HostOptions;
  std::vector<int32_t> RoleBans;
  std::vector<int32_t> RoleList;
  std::vector<int32_t> ModifierCards;
  bool CanJoin = false;
  ZIRE_JSON_FIELDS(CurrentUsers, Description, GameID, Icon, Host, HostOptions, RoleBans, RoleList, ModifierCards, CanJoin)

  bool operator==(const GameBrowserGameEntry&) const = default;
};

}  // namespace Home::Data
