// The judgment buttons and the trial panel on their canvases in a game without a server: the
// votes a juror's taps send, the figure and the buttons, the insanity lock, the defendant's
// speech bubbles and the executed player's will on the manual clock.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/game/GameModelWrites.h"
#include "client/game/GameServices.h"
#include "client/game/ProfanityFilterService.h"
#include "client/roles/TrialPanels.h"
#include "tests/client/roles/RolesTestSupport.h"

namespace {

using V = JudgmentVote::JudgmentVoteEnum;

// Every test begins inside the TRIAL phase. From there SetTrial moves the trial from step to step
// and SetInsane changes the juror's state, the panels react to these writes, and the helpers read
// the result from the sent messages and the animator.
struct TrialPanelsTest : rolestest::RolesFixture {
  TrialPanelsTest() { EnterPhase(PlayPhase::TRIAL); }
  void SetTrial(TrialPhase phase, int32_t defendant = 3) {
    // Builds a new TrialData on every call. Setting VOTING twice is therefore a new vote and not
    // an unchanged value, which the reset test below depends on.
    GameModelWrites::Of(sim()->trialData).Set(std::make_shared<TrialData>(defendant, -1, phase, 10.0f, TrialVerdict::NONE, false));
  }
  void SetInsane(bool insane) {
    auto data = std::make_shared<RoleAlteringEffectsState>();
    data->bIsInsane = insane;
    store().roleAlteringEffectsObservation.SetData(data);
  }
  std::vector<V> SentVotes() const {
    std::vector<V> votes;
    for (const auto& sent : gameMessages.sent)
      if (sent.type == MessageType::VOTE_JUDGMENT && sent.bytes.size() > 18) votes.push_back(static_cast<V>(sent.bytes[18]));
    return votes;
  }
  HudJudgmentPanelController* MakeJudgment() {
    // Voting is already open when the panel is made, so a tap counts from the start.
    SetTrial(TrialPhase::VOTING);
    return Make<HudJudgmentPanelController>(HudCanvas::JudgmentElementsCanvas);
  }
  // The tests below pin the states: 0 before any choice, 1 for abstaining, 2 for guilty, 3 for
  // innocent and 4 while insanity locks the buttons.
  static int Figure(const HudJudgmentPanelController& panel) { return panel.ladyJusticeAnimator->GetInteger("State"); }
};

TEST_F(TrialPanelsTest, EachTapSendsOneVoteAndASecondTapOnTheSameSideWithdrawsIt) {
  struct Case {
    const char* name;
    std::vector<bool> taps;  // true: Guilty, false: Innocent
    std::vector<V> sent;
    int figure;
    bool guiltySelected, innocentSelected;
    const char* picture;  // the figure's mark of the choice
  } cases[] = {
      {"guilty twice", {true, true}, {V::GUILTY, V::ABSTAIN}, 1, false, false, "TrialReportIcons/Abstain"},
      {"guilty then innocent", {true, false}, {V::GUILTY, V::INNOCENT}, 3, false, true, "TrialReportIcons/Innocent"},
      {"innocent then guilty", {false, true}, {V::INNOCENT, V::GUILTY}, 2, true, false, "TrialReportIcons/Guilty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases run in one fixture, so without this the votes of an earlier case would still be in
    // the list.
    gameMessages.Clear();
    HudJudgmentPanelController* panel = MakeJudgment();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Figure(*panel), 0);  // no choice yet
    for (bool guilty : c.taps) TapButton(guilty ? *panel->guiltyButton : *panel->innocentbutton);
    EXPECT_EQ(SentVotes(), c.sent);
    EXPECT_EQ(Figure(*panel), c.figure);
    EXPECT_EQ(panel->guiltyButton->selected(), c.guiltySelected);
    EXPECT_EQ(panel->innocentbutton->selected(), c.innocentSelected);
    ASSERT_TRUE(panel->ladyJustice && panel->ladyJustice->sprite());
    EXPECT_EQ(panel->ladyJustice->sprite()->name(), c.picture);
    // Removes this case's panel with its root and gives the removal a frame, so that the next case
    // works with a panel of its own.
    platform::Object::Destroy(roots.back());
    Frame();
  }
}

TEST_F(TrialPanelsTest, ANewVotingPhaseResetsTheChoiceAndATapOutsideTheVoteSendsNothing) {
  HudJudgmentPanelController* panel = MakeJudgment();
  ASSERT_NE(panel, nullptr);
  TapButton(*panel->guiltyButton);
  SetTrial(TrialPhase::VOTING);
  // The figure goes to 1, as after an abstention, and not to the 0 of a fresh panel. The reset is
  // local: no ABSTAIN is among the sent votes at the end.
  EXPECT_EQ(Figure(*panel), 1);
  EXPECT_FALSE(panel->guiltyButton->selected());
  SetTrial(TrialPhase::RESULTS);
  // Cleared so that the list holds only the sound of the next tap, which still clicks although its
  // vote is not sent.
  sounds.Clear();
  TapButton(*panel->innocentbutton);
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/ClickSound.wav"});
  EXPECT_EQ(SentVotes(), std::vector<V>{V::GUILTY});
}

TEST_F(TrialPanelsTest, InsanityLocksTheButtonsAndTheLastVoteStands) {
  HudJudgmentPanelController* panel = MakeJudgment();
  ASSERT_NE(panel, nullptr);
  TapButton(*panel->innocentbutton);
  SetInsane(true);
  EXPECT_EQ(Figure(*panel), 4);
  EXPECT_FALSE(panel->guiltyButton->interactable());
  EXPECT_FALSE(panel->innocentbutton->interactable());
  EXPECT_FALSE(panel->innocentbutton->selected());
  // The lock takes the selection off the button without sending an ABSTAIN, so the vote already
  // given still counts.
  EXPECT_EQ(SentVotes(), std::vector<V>{V::INNOCENT});
  SetInsane(false);
  // The choice was kept while the buttons were locked: the figure returns to innocent and its
  // button is selected again without a new tap.
  EXPECT_EQ(Figure(*panel), 3);
  EXPECT_TRUE(panel->innocentbutton->selected());
}

struct TrialPanelTest : TrialPanelsTest {
  TrialPanel* MakeTrial() {
    // The defence is set before the panel is made, so its trial block and bubbles can be used from
    // the first check on.
    SetTrial(TrialPhase::DEFENSE);
    TrialPanel* panel = Make<TrialPanel>(HudCanvas::TrialElementsCanvas);
    Frame();
    return panel;
  }
  // Seat 3 is also SetTrial's default defendant, so a status without a seat comes from the
  // defendant. Change both defaults together.
  void Status(ChatStatus status, int32_t seat = 3) {
    GameModelWrites::Of(sim()->chatStatusMessage).Set(std::make_shared<ChatStatusMessage>(static_cast<uint8_t>(seat), status));
  }
  static bool Flag(HudTrialSpeechBubble* bubble, const char* name) {
    // A missing bubble reads as false, so a false flag alone does not prove that a bubble exists;
    // the test asserts the pointer first.
    return bubble && bubble->speechBubbleAnimator->GetBool(name);
  }
  std::vector<std::string> BubbleNames(const TrialPanel& panel) const {
    std::vector<std::string> names;
    std::vector<HudTrialSpeechBubble*> bubbles;
    panel.trialElements->GetComponentsInChildren(bubbles, false);
    for (auto* b : bubbles) names.push_back(b->gameObject()->name());
    return names;
  }
};

TEST_F(TrialPanelTest, TheTrialBlockShowsInTheSpeakingVotingAndResultPhases) {
  TrialPanel* panel = MakeTrial();
  ASSERT_NE(panel, nullptr);
  // Shown, its caption says that this is a trial and which step of it, over the defendant.
  struct Case {
    TrialPhase phase;
    bool shown;
    const char* caption;
  } cases[] = {
      {TrialPhase::DEFENSE, true, "GUI_TRIAL_STAND_DEFENSE"},
      {TrialPhase::LAST_WORDS, true, "GUI_TRIAL_STAND_LAST_WORDS"},
      {TrialPhase::VOTING, true, "GUI_TRIAL_STAND_JUDGMENT"},
      {TrialPhase::PROSECUTION, true, "GUI_TRIAL_STAND_PROSECUTION"},
      {TrialPhase::RESULTS, true, "GUI_TRIAL_STAND_VERDICT"},
      {TrialPhase::PRE_DEFENSE, false, nullptr},
      {TrialPhase::EXECUTION, false, nullptr},
      {TrialPhase::STARTING, false, nullptr},
      {TrialPhase::PROSECUTION_LAST_WORDS, false, nullptr},
  };
  // The caption is found by its name among the block's direct lookups, so renaming that object
  // breaks this test and not the build.
  platform::Transform* caption = panel->trialElements->transform()->Find("TrialCaption");
  ASSERT_NE(caption, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.phase));
    SetTrial(c.phase);
    EXPECT_EQ(panel->trialElements->activeSelf(), c.shown);
    // Rows with a hidden block have no caption to compare, only the visibility above.
    if (!c.caption) continue;
    Frame();
    // The expected texts are the localization keys themselves, as this test sets no translations.
    EXPECT_EQ(caption->gameObject()->GetComponent<platform::TextLabel>()->text(), c.caption);
  }
}

TEST_F(TrialPanelTest, TheDefendantsBubbleTypesIsSentAndExpires) {
  TrialPanel* panel = MakeTrial();
  ASSERT_NE(panel, nullptr);
  Status(ChatStatus::TYPING);
  HudTrialSpeechBubble* typing = panel->typingSpeechBubbleDefense.Get();
  ASSERT_NE(typing, nullptr);
  EXPECT_TRUE(Flag(typing, "Typing"));
  Status(ChatStatus::NONE);
  EXPECT_FALSE(Flag(typing, "Typing"));
  Status(ChatStatus::TYPING);
  EXPECT_EQ(panel->typingSpeechBubbleDefense.Get(), typing);  // the same bubble again
  EXPECT_EQ(BubbleNames(*panel), std::vector<std::string>{"TypingSpeechBubbleDefense"});

  // Another player, or a phase the defendant cannot write in, moves nothing.
  Status(ChatStatus::SUBMITTED, 2);
  SetTrial(TrialPhase::PRE_DEFENSE);
  Status(ChatStatus::SUBMITTED);
  EXPECT_EQ(panel->typingSpeechBubbleDefense.Get(), typing);
  EXPECT_EQ(panel->submittedSpeechBubbleDefense.Get(), nullptr);

  SetTrial(TrialPhase::DEFENSE);
  Status(ChatStatus::SUBMITTED);
  // Submitting moves the existing bubble from the typing field to the submitted one; the pointer
  // is the same and no second bubble is made.
  EXPECT_EQ(panel->submittedSpeechBubbleDefense.Get(), typing);
  EXPECT_TRUE(Flag(typing, "Submitted"));
  // With no bubble left in the typing field, another submission makes a new one, and the earlier
  // bubble is renamed and marked as expired.
  Status(ChatStatus::SUBMITTED);
  HudTrialSpeechBubble* second = panel->submittedSpeechBubbleDefense.Get();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, typing);
  EXPECT_TRUE(Flag(typing, "Expired"));
  EXPECT_EQ(BubbleNames(*panel), (std::vector<std::string>{"ExpiredSpeechBubble", "SubmittedSpeechBubbleDefense"}));
  // The expired bubble is still there after 1.9 seconds and gone after 2.1, which brackets its
  // lifetime; the submitted one stays.
  RunFor(1.9);
  EXPECT_EQ(BubbleNames(*panel).size(), 2u);
  RunFor(0.2);
  EXPECT_EQ(BubbleNames(*panel), std::vector<std::string>{"SubmittedSpeechBubbleDefense"});

  // A new trial begins without the bubbles of the last.
  EnterPhase(PlayPhase::VOTING);
  EnterPhase(PlayPhase::TRIAL);
  EXPECT_EQ(panel->submittedSpeechBubbleDefense.Get(), nullptr);
  Frame();
  EXPECT_TRUE(BubbleNames(*panel).empty());
}

TEST_F(TrialPanelTest, TheExecutedPlayersWillShowsAfterItsWaitAndASecondWillReplacesTheFirst) {
  localization->Set({{"GUI_REDACTED", "Redacted"}});
  GameServices::Instance().ProfanityFilter().filteredWords = {{"darn", "", true, false}};
  TrialPanel* panel = MakeTrial();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->IsLastWillShowing());
  sim()->executedPlayerLastWill.Raise(3, "first will");
  // The first will has waited 2 seconds when the second arrives. At 4 seconds the first would be
  // past the wait of at most 3.1 seconds, yet nothing shows. The second has then waited only 2,
  // and appears once it has waited 3.1.
  RunFor(2);
  sim()->executedPlayerLastWill.Raise(3, "second will");
  RunFor(2);
  EXPECT_FALSE(panel->IsLastWillShowing());  // the first one's wait was stopped
  RunFor(1.1);
  EXPECT_TRUE(panel->IsLastWillShowing());
  EXPECT_EQ(panel->lastWill->readOnlyEncodedText, "second will");
  EXPECT_FALSE(panel->lastWill->CloseButtonGO->activeSelf());

  // A blocked word shows the redaction in capitals.
  sim()->executedPlayerLastWill.Raise(3, "darn it");
  RunFor(3.1);
  // The whole text is replaced, not just the blocked word, and the translation "Redacted" is put
  // into capitals.
  EXPECT_EQ(panel->lastWill->readOnlyEncodedText, "REDACTED");
  // Until its reveal time has run, an executioner's reveal closes it.
  SetTrial(TrialPhase::EXECUTIONER_REVEAL);
  EXPECT_FALSE(panel->IsLastWillShowing());
  // An empty will shows nothing.
  sim()->executedPlayerLastWill.Raise(3, "");
  // Longer than the 3.1 seconds after which the other wills were showing, so a closed panel here
  // means that no will is coming and not that it is late.
  RunFor(4);
  EXPECT_FALSE(panel->IsLastWillShowing());
}

}  // namespace
