/*
 * Works out what a reward-track popup shows from plain numbers: the step reached, the bar's
 * position, the sub-header's key and the markers. The free functions keep no state. BarTween does,
 * and its Step moves nothing until Start has been called.
 */
#include "client/home/popups/RewardTrackRules.h"

#include <algorithm>

#include "foundation/text/Replace.h"

namespace RewardTrack {

int32_t NewUserStep(int32_t id, LoginPopupType type, int32_t current) {
  if (type != LoginPopupType::NUE) return current;
  switch (id) {
    case ZERA_POINTS_FREE_REWARD: return 5;
    case PLAGUEBEARER_FREE_SKIN_REWARD: return 1;
    case THREE_BLESSED_SCROLL_FREE_REWARD: return 2;
    case THREE_CURSED_SCROLL_FREE_REWARD: return 3;
    default: return current;
  }
}

float Checkpoint(const std::vector<float>& checkpoints, int32_t index) {
  if (checkpoints.empty()) return 0;
  const int32_t last = static_cast<int32_t>(checkpoints.size()) - 1;
  return checkpoints[static_cast<size_t>(std::clamp(index, 0, last))];
}

void BarTween::Start(float from, float to) {
  current_ = from;
  target_ = to;
  isTweening_ = true;
}

// Making both ends equal and clearing the flag leaves Step with nothing to do until the next
// Start.
void BarTween::ShowAtOnce(float value) {
  current_ = target_ = value;
  isTweening_ = false;
}

bool BarTween::Step(float deltaTime, float rate) {
  if (!isTweening_) return false;
  // The clamp lands an overshoot exactly on the target, which the equality test below relies on:
  // from 0.9 with a step of 0.3 towards 1, current_ becomes 1 and not 1.2.
  current_ = std::clamp(current_ + rate * deltaTime, 0.0f, target_);
  if (current_ != target_) return false;
  isTweening_ = false;
  return true;
}

std::string NewUserSubHeaderKey(int32_t rewardedReward, int32_t overItem) {
  if (overItem < 0) return rewardedReward == kLastNewUserStep ? "GUI_NEU_REWARD_COMPELETE" : "GUI_NEU_HOW_TO";
  return "GUI_NEU_REWARD_" + std::to_string(overItem);
}

std::string ReferAFriendSubHeaderKey(int32_t overItem) {
  if (overItem < 0) return "GUI_RAFHOW_TO";
  return ReplaceFirst("GUI_RAFREWARD{0}", "{0}", std::to_string(overItem));
}

Markers NewUserMarkers(int32_t rewardNum, int32_t rewardedReward) {
  return {rewardedReward >= rewardNum, rewardNum == rewardedReward};
}

Markers ReferAFriendMarkers(int32_t rewardNum, int32_t numFriends, bool gotNewFriend, bool isTweening) {
  const bool justReached = numFriends == rewardNum && gotNewFriend && !isTweening;
  Markers markers;
  markers.justGot = justReached;
  // With 3 friends, the third just gained, reward 2 is owned at once, while reward 3 gets neither
  // marker until the bar stops.
  markers.owned = justReached || (gotNewFriend ? rewardNum < numFriends : numFriends >= rewardNum);
  return markers;
}

}  // namespace RewardTrack
