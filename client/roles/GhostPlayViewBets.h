#pragma once
// The list of ghost bets in the ghost-play window: one row per bet the server reports (death
// guesses and dice duels), the balance on top, a filter that keeps the local player's own
// bets, and the way into the creation panel. Dice duels are played in their rows: each side
// presses its die on its turn and the row shows the roll as the server reports it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/ui/AnimatorStateController.h"
#include "client/roles/GhostPlayRules.h"
#include "client/ui/FWK_Button.h"
#include "client/ui/InputMasks.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/UiElements.h"
#include "rules/observations/ZireObservations.h"

class GhostPlayCreateBetUI;
class GhostPlayViewBets;

// The digits of a rolling number: one sprite per digit of the other side's roll.
class GhostPlayDiceRollAnimItem final : public platform::Component {
 public:
  std::vector<platform::Ref<platform::GameObject>> rollingSprites;
  void SetMax(int32_t max);
};

// What a row needs of the bet it shows.
struct BetRowData {
  std::string ownerName, ownerHeadshot, opponentName, opponentHeadshot;
};

// The parts the two row kinds share.
class BetRowBase : public UIController {
 public:
  platform::Ref<GhostPlayViewBets> viewBetsUI;
  platform::Ref<platform::Image> playerHeadshot;
  platform::Ref<platform::Image> playerHeadshot2;
  platform::Ref<platform::TextLabel> playerName;
  platform::Ref<platform::TextLabel> playerName2;
  platform::Ref<platform::TextLabel> wagerText;
  platform::Ref<platform::TextLabel> pendingChallengeText;
  platform::Ref<platform::Button> acceptButton;
  platform::Ref<platform::Button> declineButton;
  platform::Ref<platform::Image> buttonTimerImage;
  platform::Ref<platform::Image> pendingTimerImage;
  platform::Ref<platform::GameObject> ownerWonAnimGO;
  platform::Ref<platform::GameObject> opponentWonAnimGO;
  platform::Ref<platform::GameObject> drawAnimGO;
  int32_t guid = -1;
  float timerStartDuration = 0;

  virtual std::shared_ptr<BetInfo> Bet() const = 0;
  void OnDestroy() override { subscriptions_.Clear(); }

 protected:
  void WireButtons();
  void FillNames(const BetRowData& data);
  void ShowOpponent(bool shown);
  void ShowRing(GhostPlayRules::Ring ring);
  void ShowResult(GhostPlayRules::Result result);
  // Sounds of a row are heard only while the window is open and the list and the row show.
  bool IsHeard() const;
  float SecondsLeft() const;
  virtual void OnClickAcceptBet() = 0;
  virtual void OnClickDeclineBet() = 0;
  platform::SubscriptionSet subscriptions_;
};

// A death guess.
class BetListItem final : public BetRowBase {
 public:
  platform::Ref<platform::TextLabel> ownerDeathGuessText;
  platform::Ref<platform::TextLabel> opponentDeathGuessText;
  std::shared_ptr<DeathBetInfo> betInfo;

  void Awake() override { WireButtons(); }
  void Update() override;
  void SetData(const BetRowData& data, std::shared_ptr<DeathBetInfo> bet);
  std::shared_ptr<BetInfo> Bet() const override { return betInfo; }
  void OnClickAcceptBet() override;
  void OnClickDeclineBet() override;
};

// A dice duel.
class DeathRollListItem final : public BetRowBase {
 public:
  platform::Ref<platform::TextLabel> rollText;
  platform::Ref<platform::TextLabel> rollText2;
  platform::Ref<FWK_Button> diceButton;
  platform::Ref<FWK_Button> diceButton2;
  platform::Ref<platform::Image> diceTimer;
  platform::Ref<platform::GameObject> diceBacking;
  platform::Ref<platform::Image> diceTimer2;
  platform::Ref<platform::GameObject> dice2Backing;
  platform::Ref<platform::GameObject> ownerTurnImage;
  platform::Ref<platform::GameObject> opponentTurnImage;
  platform::Ref<GhostPlayDiceRollAnimItem> ownerRollingEffects;
  platform::Ref<GhostPlayDiceRollAnimItem> opponentRollingEffects;
  platform::Ref<platform::GameObject> rollNowGO;
  std::shared_ptr<DeathRollInfo> betInfo;
  bool isOurTurn = false;
  GhostPlayRules::DiceFlicker rng;

  void Awake() override;
  void Update() override;
  void SetData(const BetRowData& data, std::shared_ptr<DeathRollInfo> bet);
  std::shared_ptr<BetInfo> Bet() const override { return betInfo; }
  void OnClickRoll();
  void OnClickAcceptBet() override;
  void OnClickDeclineBet() override;

 private:
  void Apply(const GhostPlayRules::DiceRowLook& look);
};

class GhostPlayViewBets final : public UIController {
 public:
  platform::Ref<GhostPlayCreateBetUI> createBetUI;
  platform::Ref<BetListItem> betItemTemplate;
  platform::Ref<DeathRollListItem> deathRollItemTemplate;
  platform::Ref<platform::TextLabel> ghostPointsText;
  std::string MaudryHeadshot;
  platform::Ref<ToggleCustomClick> showOnlyMyGamesToggle;
  platform::Ref<AnimatorStateController> ghostPointsAnimatorStateController;
  platform::Ref<platform::Button> createBetButton;
  std::vector<BetListItem*> betListItems;
  std::vector<DeathRollListItem*> deathRollListItems;
  bool showOnlyMyGames = true;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  void ValidateList();
  void OnBetInfoObservation(const BetInfoObservation& observation);
  void FilterGames();
  void CheckAnimation(const BetInfo& bet);
  void OnCreateBetClick();
  void OnAcceptChallenge(std::shared_ptr<BetInfo> bet, BetType kind);
  void OnToggleClick();
  void HandleFilterToggleValueChanged(bool value);

 private:
  void RefreshBalance();
  bool started_ = false;
  platform::SubscriptionSet subscriptions_;
};
