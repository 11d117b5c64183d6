/*
 * Connects the user service's pending messages and account data to what the home scene shows. The
 * popup controllers ask their rules for an action and carry it out in Show, which makes a popup
 * from its template and fills it. The banner and the ranked rewards popup keep their state in a
 * rules object and copy it to the scene with Apply after a change.
 */
#include "client/home/HomePopupsController.h"

#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/ui/DialogController.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"

namespace {

HomeUserService& User() { return Service::Home().UserService(); }

// A popup made from its template under its area; null with a log line when there is none.
template <typename T>
T* MakePopup(const std::string& key, const platform::Ref<platform::RectTransform>& area) {
  // The key and area are set from outside, so either may be missing; a caller must expect null and
  // skip filling the popup.
  if (key.empty() || !area) {
    platform::PlatformLog(platform::LogLevel::Warning, "Home popups: no template or area for the popup " + key);
    return nullptr;
  }
  T* popup = platform::Templates::Instantiate<T>(key, area.Get());
  if (!popup) platform::PlatformLog(platform::LogLevel::Warning, "Home popups: the template " + key + " made no popup");
  return popup;
}

}  // namespace

// ---- the popups

void LoginPopupCloseController::OnClose() {
  PlayClickSound();
  // Closing only deactivates the popup; the object is not destroyed here.
  gameObject()->SetActive(false);
}

// Changing state_ shows nothing by itself, so each change is followed by Apply.
void LoginPopupRankedRewardsController::Init() {
  state_.Init();
  Apply();
}

void LoginPopupRankedRewardsController::SetRankedRewards(int32_t rewardLevel) {
  state_.SetRankedRewards(rewardLevel);
  Apply();
}

void LoginPopupRankedRewardsController::OnClose() {
  PlayClickSound();
  state_.OnClose();
  gameObject()->SetActive(false);
}

void LoginPopupRankedRewardsController::Apply() {
  if (mainPanel) mainPanel->SetActive(state_.mainPanelVisible);
  // The loop stops at the shorter of the two lists, so a template with fewer reward objects than
  // the state has levels is still handled. Unset entries are skipped.
  for (size_t i = 0; i < rankedRewardsList.size() && i < state_.rewardVisible.size(); ++i)
    if (rankedRewardsList[i]) rankedRewardsList[i]->SetActive(state_.rewardVisible[i]);
}

// ---- the controllers

void LoginPopupController::Start() {
  // The first call picks up a message that was already pending before this component started, for
  // which no event would arrive any more. The listener covers later ones.
  HandleLoginPopup();
  Listen(User().OnLoginPopup, [this] { HandleLoginPopup(); });
}

void LoginPopupController::HandleLoginPopup() {
  HomeUserService& user = User();
  Show(LoginPopupRules::HandleLoginPopup(user.LoginPopup, user.UserInfo().FriendsReferred));
}

// Uses this component's own rules with their editor values, whereas HandleLoginPopup works from
// the user's pending record alone.
void LoginPopupController::CreatePopup(LoginPopupType type) { Show(rules.CreatePopup(type, User().LoginPopup)); }

void LoginPopupController::Show(const LoginPopupAction& action) {
  using Kind = LoginPopupAction::Kind;
  switch (action.kind) {
    case Kind::Nothing:
      return;
    case Kind::ReferAFriend:
      if (auto* popup = MakePopup<ReferAFriendPopupConroller>(referAFriendTemplate, parentArea))
        popup->Show(action.numFriends, action.gotNewFriend);
      return;
    case Kind::AdminDialog:
      // Shown as a shared dialog, not from a template, so it needs no area. The dialog may be
      // null.
      if (DialogController* dialog = ShowDialog(l10n(action.titleKey), l10n(action.bodyKey), nullptr, DialogDetails::Preset::OK))
        dialog->AutoClose();
      return;
    case Kind::StaffPackage:
      // Staff packages use the same popup class as new-user packages but appear under the admin
      // area.
      if (auto* popup = MakePopup<NewUserExperiencePopupController>(staffPackageTemplate, AdminParentArea))
        popup->Show(action.packageId, action.popupType);
      return;
    case Kind::ReportProcessed:
      // This popup has nothing to fill in, so the result is not needed.
      MakePopup<LoginPopupCloseController>(reportProcessedTemplate, parentArea);
      return;
    case Kind::RankedRewards:
      if (auto* popup = MakePopup<LoginPopupRankedRewardsController>(rankedRewardsTemplate, parentArea)) {
        // The state is initialised before the level is set; the other way round, Init would run
        // over the level just chosen.
        popup->Init();
        popup->SetRankedRewards(action.rankedRewardLevel);
      }
      return;
  }
}

void NUEPopupController::Start() {
  HandleOnNUEPopup();
  Listen(User().OnNUEPopup, [this] { HandleOnNUEPopup(); });
}

void NUEPopupController::HandleOnNUEPopup() {
  // The rules return an empty result when there is nothing to show.
  if (auto action = NuePopupRules::HandleOnNUEPopup(User().NUEPopup)) Show(*action);
}

void NUEPopupController::CreatePopup(LoginPopupType type) {
  if (auto action = rules.CreatePopup(type, User().NUEPopup)) Show(*action);
}

void NUEPopupController::Show(const NuePopupAction& action) {
  if (auto* popup = MakePopup<NewUserExperiencePopupController>(nuePopupTemplate, NUEParentArea))
    popup->Show(action.packageId, action.popupType);
}

void HomeBannerController::Start() {
  HomeUserService& user = User();
  Listen(user.OnUserInformationChanged, [this](const Home::Data::UserInformation& info) { HandleUsernameOrZeraPointsUpdated(info); });
  Listen(user.OnCurrencyUpdated, [this](int32_t, auto, auto) { OnCurrencyUpdated(); });
  // The events report only changes, so the banner is filled once from the current account data.
  HandleUsernameOrZeraPointsUpdated(user.UserInfo());
}

void HomeBannerController::HandleUsernameOrZeraPointsUpdated(const Home::Data::UserInformation& userInformation) {
  // The label text is looked up on every update and passed in, so the rules do not depend on the
  // localisation service.
  rules_.HandleUsernameOrZeraPointsUpdated(userInformation, l10n(HomeBannerRules::kZeraPointKey));
  Apply();
}

void HomeBannerController::OnCurrencyUpdated() {
  // The update's own amount is ignored: the account's balance is what the banner shows.
  rules_.OnCurrencyUpdated(User().UserInfo(), l10n(HomeBannerRules::kZeraPointKey));
  Apply();
}

void HomeBannerController::Apply() {
  if (usernameText) usernameText->SetText(rules_.usernameText);
  if (zeraPointText) zeraPointText->SetText(rules_.zeraPointText);
}
