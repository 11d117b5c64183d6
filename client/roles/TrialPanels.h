#pragma once
// The trial on the HUD. HudJudgmentPanelController is where a juror judges the defendant:
// Guilty and Innocent buttons, a second tap withdrawing the vote, and the Lady Justice figure
// showing the local choice (or the lock of an insane player). TrialPanel shows the trial block
// in the phases that have one, a speech bubble while the defendant types and after a line is
// sent, and the executed player's will a moment after the execution. Neither keeps game state
// beyond what it shows; the server counts the votes (JudgmentRules.h and TrialRules.h
// hold the rules).

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "client/game/GameSimulation.h"
#include "client/ui/GameCanvasTable.h"
#include "client/ui/LastWillCommonElementsPanel.h"
#include "client/shell/TwitchVoteTallies.h"
#include "client/ui/FWK_Button.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Animator.h"
#include "platform/ui/UiElements.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/records/GamePhases.h"
#include "rules/records/TrialRecords.h"

class HudJudgmentPanelController final : public UIController {
 public:
  platform::Ref<FWK_ButtonGroup> votingButtons;
  platform::Ref<FWK_Button> guiltyButton;
  platform::Ref<FWK_Button> innocentbutton;
  platform::Ref<platform::Animator> ladyJusticeAnimator;
  platform::Ref<platform::Image> ladyJustice;
  JudgmentVote::JudgmentVoteEnum currentVote = JudgmentVote::JudgmentVoteEnum::NONE;
  // The viewers' counts; shown only while a streamer link is connected.
  platform::Ref<platform::GameObject> _twitchPanel;
  platform::Ref<platform::TextLabel> _guiltyVoteText;
  platform::Ref<platform::TextLabel> _innocentVoteText;
  platform::Ref<platform::TextLabel> _abstainVoteText;

  void Start() override;
  void OnDestroy() override { subscriptions_.Clear(); }

  void OnGuiltyClick();
  void OnInnoClick();
  void Vote(JudgmentVote::JudgmentVoteEnum vote);
  bool AmIInsane() const;
  void UpdateLadyJustice();
  void UpdateVotingButtons();
  void UpdateHud() { UpdateVotingVisuals(); }
  void UpdateVotingVisuals() {
    UpdateLadyJustice();
    UpdateVotingButtons();
  }
  void ValidateTwitchPanel();
  void UpdateJudgementVotesUI(const TwitchJudgementVoteStats& stats);
  void HandleTrialDataChanged(const TrialData& data);
  void HandleRoleAlteringEffects() { UpdateVotingVisuals(); }

 private:
  platform::SubscriptionSet subscriptions_;
};

class HudTrialSpeechBubble final : public UIController {
 public:
  static constexpr double kExpiredSeconds = 2;
  platform::Ref<platform::Animator> speechBubbleAnimator;
  platform::Ref<platform::TextLabel> speechText;

  void Reset();
  void SetUntyping() { SetFlags(false, false, false); }
  void SetTyping() { SetFlags(true, false, false); }
  void SetSubmitted() { SetFlags(false, true, false); }
  // Shows the expiry and destroys the bubble's object two seconds later.
  void SetExpired();
  void SetText(const std::string& text);

 private:
  void SetFlags(bool typing, bool submitted, bool expired);
  platform::Routine DestroyIn();
};

// A juror's vote with the voter's headshot, for lists of the trial's votes.
class HudVoteItem final : public platform::Component {
 public:
  platform::Ref<platform::Image> Headshot;
  JudgmentVote TrialVoteEntry;
};

class TrialPanel final : public UIController {
 public:
  platform::Ref<platform::GameObject> trialElements;
  platform::Ref<HudTrialSpeechBubble> speechBubbleTemplateDefense;
  platform::Ref<HudTrialSpeechBubble> submittedSpeechBubbleDefense;
  platform::Ref<HudTrialSpeechBubble> typingSpeechBubbleDefense;
  platform::Ref<platform::GameObject> voiceIndicatorBubbleDefense;
  platform::Ref<platform::GameObject> prosVoiceIndicatorBubble;
  platform::Ref<platform::Animator> voiceBubbleAnimator;
  platform::Ref<platform::Animator> prosVoiceBubbleAnimator;
  platform::Ref<LastWillCommonElementsPanel> lastWill;
  platform::RoutineHandle lastWillHideRoutine;
  bool removalPending = false;
  bool prosRemovalPending = false;
  float removalDelay = 0.35f;

  void Start() override;
  void OnDestroy() override;

  void UpdateHud();
  bool ShouldShowTrialElementsUI() const;
  void EnsureDefenseTypingBubble();
  void CloseLastWill();
  void RemoveTalkingIndicator();
  void RemoveProsTalkingIndicator();
  static bool CanParticipateInTrial();
  static std::string GetNameColor(int32_t) { return "#FFBF00"; }

  void HandlePlayPhaseChanged(const PlayPhaseState& state);
  void HandleTrialDataChanged(const TrialData& data);
  void HandleChatStatusMessageChanged(const ChatStatusMessage& message);
  void HandleExecutedPlayerLastWill(int32_t position, const std::string& text);

  // Whether the executed player's will is showing.
  bool IsLastWillShowing() const;

 private:
  platform::Routine StartWhenReady();
  platform::Routine ShowLastWill(std::string text);
  static void DestroyBubble(platform::Ref<HudTrialSpeechBubble>& bubble);
  void HideLastWill();
  platform::SubscriptionSet subscriptions_;
};

void RegisterTrialTemplates();
void BuildTrialPanels(HudCanvas canvas, platform::GameObject& root);
