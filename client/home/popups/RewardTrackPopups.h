#pragma once
// The two reward-track popups of the home scenes: the new-user track (opened at login when the
// server reports a reward reached, and for a staff package) and the refer-a-friend track (at
// login for a newly referred friend, or from the shop). Each draws a bar along a row of reward
// items, animates it from the previous step to the new one, and explains the track or the item
// under the pointer in its sub-header.

#include <cstdint>
#include <vector>

#include "client/home/popups/RewardTrackRules.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiElements.h"

// What both popups share: the bar, its checkpoints and the item under the pointer.
class RewardTrackPopup : public UIController {
 public:
  platform::Event<> OnFinishedTween;
  platform::Event<> OnSelfDestruct;
  int32_t currentlyOverItem = -1;
  platform::Ref<platform::TextLabel> SubHeaderText;
  platform::Ref<platform::Image> progresBarFill;
  std::vector<float> progressFillCheckpoints;
  float progressBarFillRate = 1;

  void Update() override;
  void OnClose();
  void OnOverItem(int32_t rewardIdx);
  void OnOutItem(int32_t rewardIdx);
  bool isTweening() const { return bar_.isTweening(); }
  float currentFillValue() const { return bar_.current(); }
  float targetFillValue() const { return bar_.target(); }

 protected:
  void StartBar(int32_t fromStep, int32_t toStep, bool animate);
  virtual void RedrawSubHeader() = 0;

 private:
  void ShowFill();
  RewardTrack::BarTween bar_;
};

class NewUserExperiencePopupController final : public RewardTrackPopup {
 public:
  int32_t rewardedReward = 0;

  void Show(int32_t id, LoginPopupType type);

 private:
  void RedrawSubHeader() override;
};

class ReferAFriendPopupConroller final : public RewardTrackPopup {
 public:
  int32_t numFriends = 0;
  bool gotNewFriend = false;

  void Show(int32_t friends, bool newFriend);

 private:
  void RedrawSubHeader() override;
};

// One reward on a track: its markers follow the popup's state, and the pointer over it
// explains it in the sub-header.
class RewardTrackListItem : public UIController, public platform::IPointerEnterHandler, public platform::IPointerExitHandler {
 public:
  int32_t RewardNum = 0;
  platform::Ref<platform::GameObject> EnableThisWhenOver, EnableThisWhenOwned, EnableThisWhenJustGot;

  void Start() override;
  void OnPointerEnter(platform::PointerEventData& eventData) override;
  void OnPointerExit(platform::PointerEventData& eventData) override;
  void Refresh();

 protected:
  virtual RewardTrackPopup* Popup() const = 0;
  virtual RewardTrack::Markers Markers() const = 0;
};

class NewUserExperienceListItem final : public RewardTrackListItem {
 public:
  platform::Ref<NewUserExperiencePopupController> PopupController;

 private:
  RewardTrackPopup* Popup() const override { return PopupController.Get(); }
  RewardTrack::Markers Markers() const override;
};

class ReferAFriendListItem final : public RewardTrackListItem {
 public:
  platform::Ref<ReferAFriendPopupConroller> PopupConroller;

 private:
  RewardTrackPopup* Popup() const override { return PopupConroller.Get(); }
  RewardTrack::Markers Markers() const override;
};

// The templates of both popups, under the keys the home popups make them from.
void RegisterRewardTrackPopupTemplates(const char* referAFriendKey, const char* newUserExperienceKey);
