// Which popup a pending login or new-user record shows, and the banner's texts.

#include <gtest/gtest.h>

#include "client/shell/catalogs/HomePopups.h"

namespace {

using Kind = LoginPopupAction::Kind;

// Checks the rules that turn an optional pending record into a popup to show. The rules take the
// record by reference and may empty it, so the tests look at the returned action and at whether
// the record is still set. The static handlers act on the record's own type and clear it even when
// nothing is shown; CreatePopup acts on the type it is given and on the rule object's fields, and
// clears the record only when it shows something. The last test covers how the banner fills its
// name and balance texts.
std::optional<LoginPopupData> Pending(int32_t type, int32_t data = 0) { return LoginPopupData{static_cast<LoginPopupType>(type), data}; }

TEST(LoginPopups, EachTypeShowsItsPopupAndTheRecordIsClearedWhateverItWas) {
  struct Case {
    int32_t type;
    Kind kind;
  };
  // The ranked range runs from 600 to 605 inclusive, with 606 as the first value outside it. Type
  // 200 shows nothing here because NuePopupRules handles it.
  for (const Case& c : std::vector<Case>{{100, Kind::ReferAFriend},
                                         {200, Kind::Nothing},
                                         {300, Kind::AdminDialog},
                                         {500, Kind::ReportProcessed},
                                         {600, Kind::RankedRewards},
                                         {605, Kind::RankedRewards},
                                         {606, Kind::Nothing},
                                         {0, Kind::Nothing}}) {
    auto pending = Pending(c.type);
    EXPECT_EQ(LoginPopupRules::HandleLoginPopup(pending, 4).kind, c.kind) << c.type;
    EXPECT_FALSE(pending) << c.type;
  }
  auto raf = Pending(100);
  auto action = LoginPopupRules::HandleLoginPopup(raf, 4);
  EXPECT_EQ(action.numFriends, 4);
  EXPECT_TRUE(action.gotNewFriend);
  auto admin = Pending(300);
  action = LoginPopupRules::HandleLoginPopup(admin, 0);
  EXPECT_EQ(action.titleKey, "GUI_CONGRATULATIONS");
  EXPECT_EQ(action.bodyKey, "GUI_GOT_ADMIN_PACKAGE");
}

TEST(LoginPopups, ARankedRewardShowsOnlyItsLevel) {
  auto pending = Pending(603);
  auto action = LoginPopupRules::HandleLoginPopup(pending, 0);
  ASSERT_EQ(action.kind, Kind::RankedRewards);
  RankedRewardsPopupState popup;
  popup.Init();
  popup.SetRankedRewards(action.rankedRewardLevel);
  EXPECT_TRUE(popup.mainPanelVisible);
  // Type 603 gives level 3 (603 - 600), so the flag at index 3 is the one switched on.
  for (int level = 0; level < RankedRewardsPopupState::kLevels; ++level) EXPECT_EQ(popup.rewardVisible[level], level == 3);
  popup.OnClose();
  EXPECT_FALSE(popup.active);
}

TEST(LoginPopups, TwoEventsForOneRecordShowItOnce) {
  auto pending = Pending(500);
  EXPECT_EQ(LoginPopupRules::HandleLoginPopup(pending, 0).kind, Kind::ReportProcessed);
  // The first call emptied the record, so the handler must accept an empty one and answer Nothing.
  EXPECT_EQ(LoginPopupRules::HandleLoginPopup(pending, 0).kind, Kind::Nothing);
}

TEST(LoginPopups, TheTestEntryUsesTheEditorValuesAndClearsOnlyWhatItShows) {
  LoginPopupRules rules;
  rules.numFriends = 2;
  rules.gotNewFriend = false;
  rules.adminID = 77;
  auto pending = Pending(500);
  // The requested type decides, not the record's type 500. This class shows nothing for NUE, so
  // the record survives for another handler.
  auto action = rules.CreatePopup(LoginPopupType::NUE, pending);
  EXPECT_EQ(action.kind, Kind::Nothing);
  EXPECT_TRUE(pending);
  action = rules.CreatePopup(LoginPopupType::ADMIN, pending);
  // The test entry answers ADMIN with StaffPackage and the id from adminID, whereas a pending
  // record of type 300 gives AdminDialog with text keys.
  EXPECT_EQ(action.kind, Kind::StaffPackage);
  EXPECT_EQ(action.packageId, 77);
  EXPECT_EQ(action.popupType, LoginPopupType::ADMIN);
  EXPECT_FALSE(pending);
  // The record is already empty here; the popup is still built, from the rule's own fields.
  EXPECT_FALSE(rules.CreatePopup(LoginPopupType::RAF, pending).gotNewFriend);
}

TEST(NuePopups, OnlyANewUserRecordShowsItsPackage) {
  // For a new-user record the data value is itself the package id.
  auto nue = Pending(200, 603400);
  auto shown = NuePopupRules::HandleOnNUEPopup(nue);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->packageId, 603400);
  EXPECT_FALSE(nue);
  auto other = Pending(300, 5);
  EXPECT_FALSE(NuePopupRules::HandleOnNUEPopup(other));
  // A record of another type shows nothing here but is consumed all the same.
  EXPECT_FALSE(other);

  NuePopupRules rules;
  // The package follows from nueID, since the record's data is 0. An id without a package, such as
  // 4, still returns a popup, with package 0.
  for (auto [id, package] : std::vector<std::pair<int, int>>{{1, 601800}, {2, 603400}, {3, 603500}, {5, 100700}, {4, 0}}) {
    rules.nueID = id;
    auto pending = Pending(200);
    EXPECT_EQ(rules.CreatePopup(LoginPopupType::NUE, pending)->packageId, package) << id;
    EXPECT_FALSE(pending);
  }
  auto pending = Pending(200);
  EXPECT_FALSE(rules.CreatePopup(LoginPopupType::RAF, pending));
  EXPECT_TRUE(pending);
}

TEST(HomeBanner, TheBalanceComesFromTheAccountNotFromTheUpdate) {
  HomeBannerRules banner;
  Home::Data::UserInformation info;
  info.AccountName = "Ada";
  info.ZeraPoints = 120;
  // The balance replaces the %x% mark in the given format, so 120 becomes "120 ZP".
  banner.HandleUsernameOrZeraPointsUpdated(info, "%x% ZP");
  EXPECT_EQ(banner.usernameText, "Ada");
  EXPECT_EQ(banner.zeraPointText, "120 ZP");
  info.ZeraPoints = 95;
  banner.OnCurrencyUpdated(info, "%x% ZP");
  EXPECT_EQ(banner.zeraPointText, "95 ZP");
}

}  // namespace
