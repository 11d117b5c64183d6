#pragma once
// The home scene's server-left messages: the popup a login message asks for (refer-a-friend
// progress, a staff package, a processed report, the season's ranked rewards), the new-user
// package popup, and the banner with the account name and its Zire Points. Which popup a
// pending record shows is the rules' (HomePopups.h); these components make it from its
// template under its area, and each record is shown once and cleared.

#include <cstdint>
#include <string>
#include <vector>

#include "client/home/popups/RewardTrackPopups.h"
#include "client/shell/catalogs/HomePopups.h"
#include "client/ui/UIController.h"
#include "platform/core/Object.h"
#include "platform/ui/UiElements.h"

// Closes the popup it sits on.
class LoginPopupCloseController final : public UIController {
 public:
  void OnClose();
};

class LoginPopupRankedRewardsController final : public UIController {
 public:
  std::vector<platform::Ref<platform::GameObject>> rankedRewardsList;
  platform::Ref<platform::GameObject> mainPanel;

  void Init();
  void SetRankedRewards(int32_t rewardLevel);
  void OnClose();

 private:
  void Apply();
  RankedRewardsPopupState state_;
};

class LoginPopupController final : public UIController {
 public:
  // The editor values of the test entry (CreatePopup).
  LoginPopupRules rules;
  platform::Ref<platform::RectTransform> parentArea;
  platform::Ref<platform::RectTransform> AdminParentArea;
  std::string referAFriendTemplate;
  std::string staffPackageTemplate;
  std::string reportProcessedTemplate;
  std::string rankedRewardsTemplate;

  void Start() override;
  void HandleLoginPopup();
  void CreatePopup(LoginPopupType type);

 private:
  void Show(const LoginPopupAction& action);
};

class NUEPopupController final : public UIController {
 public:
  NuePopupRules rules;
  platform::Ref<platform::RectTransform> NUEParentArea;
  std::string nuePopupTemplate;

  void Start() override;
  void HandleOnNUEPopup();
  void CreatePopup(LoginPopupType type);

 private:
  void Show(const NuePopupAction& action);
};

class HomeBannerController final : public UIController {
 public:
  platform::Ref<platform::TextLabel> usernameText;
  platform::Ref<platform::TextLabel> zeraPointText;

  void Start() override;
  void HandleUsernameOrZeraPointsUpdated(const Home::Data::UserInformation& userInformation);
  void OnCurrencyUpdated();

 private:
  void Apply();
  HomeBannerRules rules_;
};

// The home scene's banner, popup controllers and their popup templates.
void RegisterHomePopupsTemplates();
void BuildHomePopups(platform::Scene& scene);
