#pragma once
// The panel with which a ghost challenges another ghost or the house to a bet (a death guess
// or a dice duel), or accepts a challenge another ghost sent: the kind, the opponent, the
// guess and the wager, then a confirmation. The record goes to the server as a bet action;
// what becomes of it comes back as bet observations, which the bet list shows.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/roles/SeatRow.h"
#include "client/ui/FWK_Button.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/UiElements.h"
#include "rules/observations/BetInfo.h"

class GhostPlayViewBets;

// One opponent or one guess in the creation panel.
class DeathGuessListItem final : public SeatRow<FWK_Button> {
 public:
  void Awake() override;
  void OnDestroy() override { click_.Reset(); }
  // `headshot` is the sprite's content key (empty: keep the template's).
  void SetData(int32_t position, const std::string& name, const std::string& headshot, const std::string& buttonLabel);
  void OnClickBet();

 private:
  platform::Subscription click_;
};

class GhostPlayCreateBetUI final : public UIController {
 public:
  platform::Ref<GhostPlayViewBets> viewBetsUI;
  platform::Ref<DeathGuessListItem> challengePlayerItemTemplate;
  platform::Ref<DeathGuessListItem> guessItemTemplate;
  platform::Ref<platform::GameObject> confirmPopupGO;
  platform::Ref<platform::TextLabel> challengerConfirmText;
  platform::Ref<platform::TextLabel> choiceConfirmText;
  platform::Ref<platform::TextLabel> wagerMaxText;
  platform::Ref<FWK_ButtonGroup> challengePlayersButtongroup;
  platform::Ref<FWK_ButtonGroup> guessButtongroup;
  platform::Ref<FWK_InputField> wagerInput;
  platform::Ref<platform::TextLabel> ghostPointsText;
  platform::Ref<FWK_Button> deathGuessButton;
  platform::Ref<FWK_Button> deathRollButton;
  platform::Ref<platform::TextLabel> challengeTitleText;
  platform::Ref<platform::TextLabel> guessText;
  platform::Ref<platform::Button> submitButton;
  platform::Ref<platform::Button> denyButton;
  platform::Ref<platform::Button> closeButton;
  std::string MaudryHeadshot;  // content key of the house's headshot

  bool acceptingChallenge = false;
  std::vector<DeathGuessListItem*> challengePlayerListPlayers;
  std::vector<DeathGuessListItem*> guessListPlayers;
  int32_t chosenBetTarget = -1;
  int32_t chosenGuessTarget = -1;
  std::shared_ptr<BetInfo> acceptedChallengeInfo;
  BetType betType = BetType::DEATH_BET;

  void Start() override { EnsureSetUp(); }
  void OnDestroy() override;

  void ShowCreateGameUI();
  void ShowCreateGameUI(std::shared_ptr<BetInfo> challenge, BetType kind);
  void SetGameTypeDeathBet() { SetGameType(BetType::DEATH_BET); }
  void SetGameTypeDeathRoll() { SetGameType(BetType::DEATH_ROLL); }
  void OnWagerChanged();
  void OnSubmitBetClick();
  void OnDenyClick();
  void OnCloseClick();
  void OnClose();

  void ValidateList();
  void SetBetTarget(int32_t seat);
  void SetGuessTarget(int32_t seat);
  void AcceptBet(int32_t guessTarget);
  void SubmitBet(int32_t wager, int32_t betTarget, int32_t guessTarget);

  bool IsConfirmShowing() const { return confirmPopupGO && confirmPopupGO->activeSelf(); }

 private:
  // The set-up a created panel runs once, also when it is first opened before its first frame.
  void EnsureSetUp();
  void SetGameType(BetType kind);
  void ClearTargets();
  void DestroyRows();
  void CreateListItems();
  void ValidateUI();
  void ValidateTypeButtons();
  void SetGhostPointsText();
  void ShowConfirmPopup(bool showGuess);
  DeathGuessListItem* AddRow(DeathGuessListItem& templ, std::vector<DeathGuessListItem*>& rows, FWK_ButtonGroup* group,
                             int32_t seat, const std::string& label, bool guess);
  int32_t Wager() const;

  bool setUp_ = false;
  platform::SubscriptionSet subscriptions_;
  platform::SubscriptionSet rowSubscriptions_;
};

namespace GhostPlayRules {
struct Seat;
}
// The ghost points the local player can bet: the account's, less what open bets hold.
int32_t GhostPlayBalance();
// The discussion players in seat order, as the lists see them.
std::vector<GhostPlayRules::Seat> GhostPlaySeats();
