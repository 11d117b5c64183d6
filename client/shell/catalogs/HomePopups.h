#pragma once
// The rules of the home scene's server-left messages: which popup a pending login popup or
// new-user popup record shows (each record is shown at most once and cleared however it was
// handled), the ranked-rewards popup's visible level, and the banner's texts. The home scene's
// components instantiate and draw what these decide.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/shell/audio/Sounds.h"
#include "protocol/home/HomeData.h"
#include "protocol/home/IncomingAccountMessages.h"

using LoginPopupType = Home::Messages::Incoming::LoginPopupType;
using LoginPopupData = Home::Messages::Incoming::LoginPopupData;

inline constexpr std::string_view kPopupClickSound = Sounds::CLICK1;

// What a login popup shows.
struct LoginPopupAction {
  enum class Kind {
    Nothing,
    ReferAFriend,     // the refer-a-friend popup under parentArea: numFriends, gotNewFriend
    AdminDialog,      // an OK dialog: titleKey, bodyKey
    StaffPackage,     // the staff-package popup under AdminParentArea: packageId, popupType ADMIN
    ReportProcessed,  // the report-processed popup under parentArea
    RankedRewards,    // the ranked-rewards popup under parentArea: Init, then rankedRewardLevel
  };
  Kind kind = Kind::Nothing;
  int32_t numFriends = 0;
  bool gotNewFriend = false;
  std::string titleKey;
  std::string bodyKey;
  int32_t packageId = 0;
  LoginPopupType popupType = LoginPopupType::None;
  int32_t rankedRewardLevel = 0;
};

// LoginPopupController's rules; the fields are the editor-set values of its test entry.
class LoginPopupRules {
 public:
  bool testMe = false;
  LoginPopupType popupType = LoginPopupType::None;
  int32_t numFriends = 0;
  bool gotNewFriend = false;
  int32_t nueID = 0;
  int32_t adminID = 0;

  // HandleLoginPopup: the popup of the pending record (HomeUserService.LoginPopup), which is
  // cleared whatever its type. `friendsReferred` is the account's FriendsReferred.
  static LoginPopupAction HandleLoginPopup(std::optional<LoginPopupData>& pending, int32_t friendsReferred);
  // CreatePopup: a popup from the editor values; clears the pending record for the types it shows.
  LoginPopupAction CreatePopup(LoginPopupType type, std::optional<LoginPopupData>& pending) const;

  // The reward level of a ranked-rewards type (600..605 give 0..5), or none.
  static std::optional<int32_t> RankedRewardLevel(LoginPopupType type);
};

// What a new-user popup shows: the new-user-experience popup under NUEParentArea.
struct NuePopupAction {
  int32_t packageId = 0;
  LoginPopupType popupType = LoginPopupType::NUE;
};

// NUEPopupController's rules.
class NuePopupRules {
 public:
  bool testMe = false;
  int32_t nueID = 0;

  // HandleOnNUEPopup: shows a pending NUE record with its package id; clears any pending record.
  static std::optional<NuePopupAction> HandleOnNUEPopup(std::optional<LoginPopupData>& pending);
  // CreatePopup: only for NUE, with the package chosen by nueID; clears the pending record.
  std::optional<NuePopupAction> CreatePopup(LoginPopupType type, std::optional<LoginPopupData>& pending) const;
  static int32_t PackageForTestId(int32_t nueID);
};

// LoginPopupRankedRewardsController's state: one reward object per level, one shown at a time.
class RankedRewardsPopupState {
 public:
  static constexpr int32_t kLevels = 6;
  void Init();
  // Shows the level's object (a level outside 0..5 shows none) and the main panel.
  void SetRankedRewards(int32_t rewardLevel);
  // Closing deactivates the popup; the caller plays kPopupClickSound.
  void OnClose() { active = false; }

  bool active = true;
  bool mainPanelVisible = false;
  std::array<bool, kLevels> rewardVisible{};
};

// HomeBannerController's texts.
class HomeBannerRules {
 public:
  static constexpr std::string_view kZeraPointKey = "GUI_TP_AMT";

  // HandleUsernameOrZeraPointsUpdated; `localizedAmount` is the localized text of kZeraPointKey.
  void HandleUsernameOrZeraPointsUpdated(const Home::Data::UserInformation& userInformation, std::string_view localizedAmount);
  // OnCurrencyUpdated: the update's own values are ignored; the account's current balance is shown.
  void OnCurrencyUpdated(const Home::Data::UserInformation& current, std::string_view localizedAmount);

  std::string usernameText;
  std::string zeraPointText;
};
