#pragma once
// The two reward-track popups' rules: the step a granted reward stands for, the bar's start
// and end on the track's checkpoints, the bar's animation, the line under the header and which
// markers a reward item shows.

#include <cstdint>
#include <string>
#include <vector>

#include "client/shell/catalogs/HomePopups.h"

namespace RewardTrack {

inline constexpr int32_t PLAGUEBEARER_FREE_SKIN_REWARD = 601800;
inline constexpr int32_t THREE_BLESSED_SCROLL_FREE_REWARD = 603400;
inline constexpr int32_t THREE_CURSED_SCROLL_FREE_REWARD = 603500;
inline constexpr int32_t ZERA_POINTS_FREE_REWARD = 100700;
inline constexpr int32_t kLastNewUserStep = 5;

// The new-user step a granted reward reaches; `current` for a reward off the track or a popup
// of another type.
int32_t NewUserStep(int32_t id, LoginPopupType type, int32_t current);

// The checkpoint at `index`, the index clamped to the list; 0 for an empty list.
float Checkpoint(const std::vector<float>& checkpoints, int32_t index);

// The bar's animation: from the start value up to the target at a fixed rate.
class BarTween {
 public:
  void Start(float from, float to);
  void ShowAtOnce(float value);
  // One frame; true in the frame the bar reaches its target.
  bool Step(float deltaTime, float rate);
  bool isTweening() const { return isTweening_; }
  float current() const { return current_; }
  float target() const { return target_; }

 private:
  bool isTweening_ = false;
  float current_ = 0;
  float target_ = 0;
};

// The sub-header's key; `overItem` is -1 when no item is under the pointer.
std::string NewUserSubHeaderKey(int32_t rewardedReward, int32_t overItem);
std::string ReferAFriendSubHeaderKey(int32_t overItem);

struct Markers {
  bool owned = false;
  bool justGot = false;
};
Markers NewUserMarkers(int32_t rewardNum, int32_t rewardedReward);
// While the bar runs towards a newly reached reward, that reward is not shown as owned yet.
Markers ReferAFriendMarkers(int32_t rewardNum, int32_t numFriends, bool gotNewFriend, bool isTweening);

}  // namespace RewardTrack
