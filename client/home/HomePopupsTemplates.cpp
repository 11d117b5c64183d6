// The home scene's popups in placeholder art: the banner across the top with the account name
// and the Zire Points, and the popups a login or new-user message opens in the middle, each with
// its close button.

#include <string>

#include "client/home/HomePopupsController.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using TemplateParts::Child;
using TemplateParts::Label;

// These keys join the two halves of this code: the templates are registered under them, and
// BuildHomePopups gives the same keys to the controllers. A key that differs between the two would
// make no popup, only a log line.
constexpr const char* kReferAFriendKey = "Home/Popups/ReferAFriend";
constexpr const char* kNewUserExperienceKey = "Home/Popups/NewUserExperience";
constexpr const char* kReportProcessedKey = "Home/Popups/ReportProcessed";
constexpr const char* kRankedRewardsKey = "Home/Popups/RankedRewards";
constexpr Vector2 kPopupSize{600, 400};

// Gives the root the popup's size and puts a panel of the same size in it. The caller adds its
// component to the root and its contents to the returned body.
GameObject& PopupBody(GameObject& root, const char* title) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta(kPopupSize);
  GameObject& body = TemplateParts::Panel(root, "Body", Vector2::Zero(), kPopupSize, UiPalette::Panel);
  Label(body, "Title", {0, 150}, {560, 60})->SetText(title);
  return body;
}

// The close button of a popup: the closing component's own, or the given action.
template <typename F>
void CloseButton(GameObject& parent, F onClose) {
  // Sits in the upper right corner of the 600 by 400 body: centred at 260, 160 and 50 wide, it
  // reaches 285 of 300 to the right and 185 of 200 upwards.
  GameObject& close = Child(parent, "CloseButton", {260, 160}, {50, 50});
  close.AddComponent<platform::Image>()->SetColor(UiPalette::Close);
  Label(close, "Text", Vector2::Zero(), {50, 50})->SetText("X");
  close.AddComponent<platform::Button>()->onClick.AddPersistentListener(std::move(onClose));
}

void BuildReportProcessed(GameObject& root) {
  GameObject& body = PopupBody(root, "Your report was processed");
  // The component goes on the root, not the body, because OnClose deactivates the object it sits
  // on and the whole popup has to go. The button's listener can keep a plain pointer to it, as
  // both belong to the same popup.
  auto* close = root.AddComponent<LoginPopupCloseController>();
  CloseButton(body, [close] { close->OnClose(); });
}

void BuildRankedRewards(GameObject& root) {
  GameObject& body = PopupBody(root, "Ranked rewards");
  auto* popup = root.AddComponent<LoginPopupRankedRewardsController>();
  // The rewards are children of this panel, so hiding it hides them as well, whatever their own
  // state.
  popup->mainPanel = &body;
  // One panel for each level, named "Reward0", "Reward1" and so on. They all take the same place,
  // so the popup relies on the state to decide which are visible.
  for (int level = 0; level < RankedRewardsPopupState::kLevels; ++level) {
    const std::string name = "Reward" + std::to_string(level);
    GameObject& reward = TemplateParts::Panel(body, name.c_str(), {0, -20}, {400, 200}, UiPalette::Row);
    Label(reward, "Text", Vector2::Zero(), {380, 60})->SetText("Level " + std::to_string(level));
    // The position in this list is the level: entry 2 follows rewardVisible[2]. The panels must
    // therefore be added in level order.
    popup->rankedRewardsList.emplace_back(&reward);
  }
  CloseButton(body, [popup] { popup->OnClose(); });
}

}  // namespace

void RegisterHomePopupsTemplates() {
  // The refer-a-friend and package popups are built elsewhere; only the keys are chosen here, so
  // that they match those given to the controllers below.
  RegisterRewardTrackPopupTemplates(kReferAFriendKey, kNewUserExperienceKey);
  platform::Templates::Register(kReportProcessedKey, BuildReportProcessed);
  platform::Templates::Register(kRankedRewardsKey, BuildRankedRewards);
}

void BuildHomePopups(platform::Scene&) {
  GameObject& root = GameObject::Create("HomePopupsCanvas");
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({1600, 1200});
  root.AddComponent<platform::Canvas>();

  // The canvas is 1200 high, so its top edge is 600 above the centre. A banner 80 high centred at
  // 560 covers 520 to 600 and touches that edge.
  GameObject& banner = TemplateParts::Panel(root, "HomeBanner", {0, 560}, {1600, 80}, UiPalette::Panel);
  auto* bannerController = banner.AddComponent<HomeBannerController>();
  bannerController->usernameText = Label(banner, "Username", {-500, 0}, {500, 60});
  bannerController->zeraPointText = Label(banner, "ZeraPoints", {500, 0}, {500, 60});

  // The three areas share one place and size, but stay separate objects so that each kind of popup
  // has its own parent.
  auto* area = Child(root, "PopupArea", Vector2::Zero(), kPopupSize).GetComponent<platform::RectTransform>();
  auto* adminArea = Child(root, "AdminPopupArea", Vector2::Zero(), kPopupSize).GetComponent<platform::RectTransform>();
  auto* nueArea = Child(root, "NUEPopupArea", Vector2::Zero(), kPopupSize).GetComponent<platform::RectTransform>();

  // The controller object has no size because it draws nothing. Its areas and template keys have
  // to be set before its Start runs, since Start may show a pending message at once.
  auto* login = Child(root, "LoginPopupController", Vector2::Zero(), {0, 0}).AddComponent<LoginPopupController>();
  login->parentArea = area;
  login->AdminParentArea = adminArea;
  login->referAFriendTemplate = kReferAFriendKey;
  login->staffPackageTemplate = kNewUserExperienceKey;
  login->reportProcessedTemplate = kReportProcessedKey;
  login->rankedRewardsTemplate = kRankedRewardsKey;

  auto* nue = Child(root, "NUEPopupController", Vector2::Zero(), {0, 0}).AddComponent<NUEPopupController>();
  nue->NUEParentArea = nueArea;
  // The same template serves staff packages and new-user packages; the package and popup type
  // passed to Show make the difference.
  nue->nuePopupTemplate = kNewUserExperienceKey;
}
