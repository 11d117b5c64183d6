#pragma once
// First-time-user tips: whether a tip may be shown, and which tips the player has seen. Screens
// send a trigger when a tip's moment comes; the service raises OnTutorialTrigger only while tips
// are on and the tip is unseen. Seen tips and the switch live in the local store.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/logging/Logging.h"
#include "platform/core/Event.h"

namespace Home::Services {
class HomeNetworkService;
}

enum class TutorialTip : int32_t {
  WelcomeNewUser = 0,
  HasSeenGhostPlayExplainer = 1,
  FirstSpecialAbility = 2,
  RoleCard = 3,
  NightAbility = 4,
  LastWillAndMore = 5,
  Voting = 6,
  Count = 7
};
std::string_view TutorialTipName(TutorialTip tip);

class FTUEService {
 public:
  static constexpr std::string_view TutorialPrefix = "Tutorial_";
  static constexpr std::string_view ShowTutorialTipsSuffix = "ShowTips";

  virtual ~FTUEService() = default;
  virtual FTUEService& Init(Home::Services::HomeNetworkService& networkService, ILogger* logger);
  bool HasSeenTutorialTip(TutorialTip tip) const;
  void MarkTutorialTipAsSeen(TutorialTip tip);
  void SendTutorialTrigger(TutorialTip tip);
  void SetShowTutorialTips(bool val);
  static bool LessThan10GamesPlayed(int32_t gamesPlayed) { return gamesPlayed < 10; }
  void RaiseOnTutorialTrigger(TutorialTip tip) { OnTutorialTrigger.Raise(tip); }

  platform::Event<TutorialTip> OnTutorialTrigger;
  bool ShowTutorialTips = true;
  bool HasATipOpen = false;

 private:
  void LoadTutorialStatus();
  void Log(const std::string& line) const {
    if (logger_) logger_->Log(line);
  }
  ILogger* logger_ = nullptr;
};
