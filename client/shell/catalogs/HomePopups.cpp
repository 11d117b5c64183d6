/*
 * Decides which popup to show after login and with what data, and prepares the ranked reward panel
 * and the banner texts. The popup rules draw nothing themselves: they return an action and clear
 * the caller's pending popup. The Handle methods take the type from the pending popup, while the
 * CreatePopup methods are given it and fill the action from the rule object's own fields.
 */
#include "client/shell/catalogs/HomePopups.h"

#include "client/shell/catalogs/CatalogSupport.h"
#include "foundation/text/Replace.h"

namespace {

LoginPopupAction Of(LoginPopupAction::Kind kind) {
  LoginPopupAction a;
  a.kind = kind;
  return a;
}

}  // namespace

// The subtraction relies on the RANKED_REWARDS values being consecutive: RANKED_REWARDS_3 gives
// level 3, and a type outside 0 to 5 gives none.
std::optional<int32_t> LoginPopupRules::RankedRewardLevel(LoginPopupType type) {
  const int32_t value = static_cast<int32_t>(type);
  if (value < static_cast<int32_t>(LoginPopupType::RANKED_REWARDS_0) || value > static_cast<int32_t>(LoginPopupType::RANKED_REWARDS_5))
    return std::nullopt;
  return value - static_cast<int32_t>(LoginPopupType::RANKED_REWARDS_0);
}

LoginPopupAction LoginPopupRules::HandleLoginPopup(std::optional<LoginPopupData>& pending, int32_t friendsReferred) {
  if (!pending) return {};
  const LoginPopupType type = pending->PopupID;
  // The type is copied first because reset destroys the data. The pending popup is used up here
  // whatever its type, even when the action returned is empty.
  pending.reset();
  using Kind = LoginPopupAction::Kind;
  if (auto level = RankedRewardLevel(type)) {
    LoginPopupAction a = Of(Kind::RankedRewards);
    a.rankedRewardLevel = *level;
    return a;
  }
  switch (type) {
    case LoginPopupType::RAF: {
      LoginPopupAction a = Of(Kind::ReferAFriend);
      a.numFriends = friendsReferred;
      a.gotNewFriend = true;
      return a;
    }
    case LoginPopupType::ADMIN: {
      LoginPopupAction a = Of(Kind::AdminDialog);
      a.titleKey = "GUI_CONGRATULATIONS";
      a.bodyKey = "GUI_GOT_ADMIN_PACKAGE";
      return a;
    }
    case LoginPopupType::REPORT_PROCESSED: return Of(Kind::ReportProcessed);
    default: return {};  // NUE arrives through the new-user popup instead
  }
}

// Unlike HandleLoginPopup, an ADMIN popup here carries a package id instead of text keys, and a
// type without an action leaves `pending` untouched.
LoginPopupAction LoginPopupRules::CreatePopup(LoginPopupType type, std::optional<LoginPopupData>& pending) const {
  using Kind = LoginPopupAction::Kind;
  LoginPopupAction a;
  if (auto level = RankedRewardLevel(type)) {
    a = Of(Kind::RankedRewards);
    a.rankedRewardLevel = *level;
  } else if (type == LoginPopupType::RAF) {
    a = Of(Kind::ReferAFriend);
    a.numFriends = numFriends;
    a.gotNewFriend = gotNewFriend;
  } else if (type == LoginPopupType::ADMIN) {
    a = Of(Kind::StaffPackage);
    a.packageId = adminID;
    a.popupType = LoginPopupType::ADMIN;
  } else if (type == LoginPopupType::REPORT_PROCESSED) {
    a = Of(Kind::ReportProcessed);
  } else {
    return a;  // nothing shown, nothing cleared
  }
  pending.reset();
  return a;
}

// Ids 1, 2, 3 and 5 have a package; any other, 4 included, gives 0, and CreatePopup still returns
// an action with that 0.
int32_t NuePopupRules::PackageForTestId(int32_t id) {
  switch (id) {
    case 1: return 601800;
    case 2: return 603400;
    case 3: return 603500;
    case 5: return 100700;
    default: return 0;
  }
}

std::optional<NuePopupAction> NuePopupRules::HandleOnNUEPopup(std::optional<LoginPopupData>& pending) {
  if (!pending) return std::nullopt;
  std::optional<NuePopupAction> action;
  // Built before the reset because popupData is read from the pending popup. Another type gives no
  // action but is cleared all the same.
  if (pending->PopupID == LoginPopupType::NUE) action = NuePopupAction{pending->popupData, LoginPopupType::NUE};
  pending.reset();
  return action;
}

std::optional<NuePopupAction> NuePopupRules::CreatePopup(LoginPopupType type, std::optional<LoginPopupData>& pending) const {
  if (type != LoginPopupType::NUE) return std::nullopt;
  pending.reset();
  return NuePopupAction{PackageForTestId(nueID), LoginPopupType::NUE};
}

void RankedRewardsPopupState::Init() {
  mainPanelVisible = false;
  rewardVisible.fill(false);
}

// Levels add up until Init hides them: 2 and then 4 leaves both rewards visible. A level out of
// range still opens the main panel, with no reward added.
void RankedRewardsPopupState::SetRankedRewards(int32_t rewardLevel) {
  if (rewardLevel >= 0 && rewardLevel < kLevels) rewardVisible[static_cast<size_t>(rewardLevel)] = true;
  mainPanelVisible = true;
}

void HomeBannerRules::HandleUsernameOrZeraPointsUpdated(const Home::Data::UserInformation& userInformation,
                                                        std::string_view localizedAmount) {
  usernameText = userInformation.AccountName;
  // The amount replaces each %x% in the localized text: "%x% points" with 250 becomes "250
  // points".
  zeraPointText = ReplaceAll(std::string(localizedAmount), "%x%", std::to_string(userInformation.ZeraPoints));
}

void HomeBannerRules::OnCurrencyUpdated(const Home::Data::UserInformation& current, std::string_view localizedAmount) {
  zeraPointText = ReplaceAll(std::string(localizedAmount), "%x%", std::to_string(current.ZeraPoints));
}
