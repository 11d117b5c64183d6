/*
 * Lists text keys assembled at run time from a stem and a number, as well as the step keys that
 * the RewardTrack functions return.
 */
#include "client/home/settings/SettingsTextKeys.h"

#include "client/home/popups/RewardTrackRules.h"

namespace SettingsTextKeys {

std::vector<std::string> Composed() {
  std::vector<std::string> keys;
  // Numbers from zero: a count of 4 yields the stem followed by 0, 1, 2 and 3.
  auto family = [&keys](const std::string& stem, int count) {
    for (int i = 0; i < count; ++i) keys.push_back(stem + std::to_string(i));
  };
  family("GUI_SETTINGS_UI_TEXT_SIZE_LABEL_", 4);
  family("GUI_SETTINGS_SPEAKER_EFFECTS_LABEL_", 3);
  family("GUI_SETTINGS_PLAYER_EFFECTS_LABEL_", 3);
  family("GUI_SETTINGS_ROLE_EFFECTS_LABEL_", 2);
  family("GUI_SETTINGS_MENTION_PLAYER_EFFECTS_LABEL_", 3);
  family("GUI_SETTINGS_MENTION_ROLE_EFFECTS_LABEL_", 2);
  // Steps begin at 1 and include the last one.
  for (int step = 1; step <= RewardTrack::kLastNewUserStep; ++step) {
    keys.push_back(RewardTrack::NewUserSubHeaderKey(0, step));
    keys.push_back(RewardTrack::ReferAFriendSubHeaderKey(step));
  }
  return keys;
}

}  // namespace SettingsTextKeys
