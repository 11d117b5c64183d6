#pragma once
// The end-of-game overlays: the local player's character, won or lost, and the Zire Points of
// the game line by line with their sources, rolled up from their base to the multiplied amount
// when the account has a multiplier. The unranked wrap-up adds the first-win and elder notes
// and the trinket's experience bar; the ranked one the result, the rating change, the rank (and
// a rank-up or the end of the placements) and the season's counts. Both show the roster of who
// was what under it and last WRAPUP_TIME.

#include <memory>
#include <string>
#include <vector>

#include "client/cinematics/AnimationWrapper.h"
#include "client/cinematics/CinematicPlayer.h"
#include "client/cinematics/CinematicTextPlayer.h"
#include "client/cinematics/WrapUpRoster.h"
#include "client/game/GameSimulation.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"
#include "rules/records/Timers.h"

namespace platform::render {
class ParticleSystem;
}

// A value that eases to a target over a time after a delay, then calls back; the bar's tweens.
struct BarTween {
  float from = 0, to = 0, delay = 0, duration = 1, elapsed = 0;
  bool running = false;
  bool easeOutQuart = true;
  std::function<void()> onComplete;
  // The value now; false once finished (it has called back).
  bool Step(float delta, float& value);
};

// The Zire Points lines both wrap-ups show and roll up.
class ZeraPointsWrapUpPlayer : public CinematicPlayer {
 public:
  platform::Ref<CinematicTextPlayer> titleText;
  float elapsedDuration = 0;
  std::vector<CallbackTimer> callbackTimers;
  platform::Ref<platform::GameObject> tpContainer;
  platform::Ref<platform::TextLabel> tpWonTemplate;
  platform::Ref<platform::TextLabel> tpTotalText;
  platform::Ref<platform::TextLabel> multiplierText;
  platform::Ref<platform::Image> headshot;
  platform::Ref<AnimationWrapper> characterWrapper;
  platform::Ref<WrapUpRoster> roster;
  std::vector<platform::Ref<platform::TextLabel>> tpItemsList;
  float progress = 0;
  bool shouldRollUpTP = false;

  ZeraPointsWrapUpPlayer() { totalDuration = Tuning::WRAPUP_TIME; }
  bool isInWorld() const override { return false; }
  bool hidesGameUi() const override { return true; }
  void Update() override;
  void Cleanup() override;

  void TriggerAnim(float delay);
  // The line of an award: "GUI_TP_AMT_ADDED" with the amount shown, and its source's text.
  std::string LineText(int32_t shown, Server::Shared::State::CurrencySource source) const;
  // The account's multiplier m (the factor shown and applied is m + 1).
  static int32_t Multiplier();
  static std::vector<GameSimulation::CurrencyEarned> ZeraPointEntries();
  // Raised with the title when a wrap-up starts and with each of its lines as it ends (what the
  // headless client prints).
  static platform::Event<const std::string&>& OnLineShown();

 protected:
  // Steps 1 of both Inits: the lines, the multiplier, the character and the headshot. False (with
  // the log line) without the spawned characters.
  bool SetUpCommon(const std::vector<bool>& didWin);
  // Whether the local player's entry of the record says won (false outside the list).
  static bool LocalPlayerWon(const std::vector<bool>& didWin);
  int32_t sumEarned_ = 0;
  bool dailyWin_ = false;

 private:
  platform::Routine TriggerAfter(float delay);
  void RollUp();
};

class WrapupCinematicPlayer final : public ZeraPointsWrapUpPlayer {
 public:
  std::shared_ptr<const WrapUpCinematicData> cinematicData;
  platform::Ref<platform::TextLabel> winOfTheDayText;
  platform::Ref<platform::CanvasGroup> zeraPointsEarnedCanvasGroup, trinketCanvasGroup;
  platform::Ref<platform::Image> trinketImage;
  platform::Ref<platform::TextLabel> trinketLevelText;
  platform::Ref<platform::GameObject> trinketLevelUpGO;
  platform::Ref<platform::TextLabel> trinketLevelUpText;
  platform::Ref<platform::TextLabel> trinketThisLevelIncreaseText, trinketNextLevelIncreaseText;
  platform::Ref<platform::TextLabel> trinketTierText;
  platform::Ref<platform::GameObject> trinketTierUpGO;
  platform::Ref<platform::TextLabel> trinketTierUpText;
  platform::Ref<platform::TextLabel> trinketThisTierIncreaseText, trinketNextTierIncreaseText;
  platform::Ref<platform::TextLabel> trinketProgressXPText, trinketEarnedXPText, trinketBonusXPText;
  platform::Ref<platform::Image> ProgressXPBarProgress;
  platform::Ref<platform::GameObject> ProgressLevelUpParticles;
  int32_t currentXP = 0, totalXPForLevel = 0, xpGainedThisRound = 0;

  void Init(const std::shared_ptr<const ICinematicData>& data) override;
  void Update() override;
  void SetupTrinket();
  void NextTrinketXPFillAmountTween();
  void NextTrinketXPColorTween();
  // currentXP over totalXPForLevel less `levels`, kept in 0..1; a level that needs no experience
  // counts as full.
  float XPFraction(int levels = 0) const;

 private:
  BarTween fill_, tint_;
};

class RankedWrapUpCinematicPlayer final : public ZeraPointsWrapUpPlayer {
 public:
  std::shared_ptr<const RankedWrapUpCinematicData> cinematicData;
  platform::Ref<platform::CanvasGroup> eloChangedPositive, eloChangedNegative;
  platform::Ref<platform::TextLabel> eloChangedPositiveText, eloChangedNegativeText;
  platform::Ref<platform::TextLabel> eloTotalText, seasonHighEloTotalText;
  platform::Ref<platform::TextLabel> totalWinsText, totalLossesText, totalDrawsText;
  platform::Ref<platform::CanvasGroup> winsChanged, lossesChanged, drawsChanged;
  platform::Ref<platform::CanvasGroup> rankUpElements;
  platform::Ref<platform::TextLabel> placementGamesText;
  platform::Ref<platform::CanvasGroup> placementGamesTextElements;
  platform::Ref<platform::GameObject> currentRankAssetParent;
  platform::Ref<platform::TextLabel> currentRankText;
  platform::Ref<platform::CanvasGroup> currentRankElements;
  platform::Ref<platform::GameObject> rankUpNextRankAssetParent, rankUpPreviousRankAssetParent;
  platform::Ref<platform::TextLabel> rankUpNextRankText, rankUpPreviousRankText, rankUpText;
  platform::Ref<platform::CanvasGroup> eloTextElements;

  enum class Result { Won, Drawn, Lost };
  Result result = Result::Lost;

  void Init(const std::shared_ptr<const ICinematicData>& data) override;
  void ShowEloTextAfterRankIfPlacements();
};
