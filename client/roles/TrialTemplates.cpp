// The trial's templates: the judgment buttons with the Lady Justice figure on the judgment
// canvas, the trial block, the defendant's bubble and the will view on the trial canvas.
// Plain coloured placeholder art.

#include "client/roles/RolesGame.h"
#include "client/ui/NoteViewTemplates.h"
#include "client/roles/TrialPanels.h"
#include "client/roles/TrialRules.h"
#include "client/ui/AnimatorControllerBuilder.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "client/ui/UiStyle.h"
#include "platform/core/Templates.h"

namespace {

// The trial block's placeholder art: the defendant at the stand, a portrait and the name
// between the two voice indicators, so the block says whose trial it is.
class TrialStandView final : public UIController {
 public:
  platform::Ref<platform::Image> portrait;
  platform::Ref<platform::TextLabel> nameText;
  platform::Ref<platform::TextLabel> captionText;

  void Update() override {
    const GameView game = RolesGame().Game();
    const TrialData* trial = game.GetCurrentTrialData();
    const int32_t seat = trial ? trial->defendantPosition : -1;
    const TrialPhase phase = trial ? trial->trialPhase : TrialPhase::NONE;
    if (seat == shown_ && phase == shownPhase_) return;
    shown_ = seat;
    shownPhase_ = phase;
    const DiscussionPlayerState* player = seat >= 0 ? game.GetDiscussionPlayerByPosition(seat) : nullptr;
    if (nameText) nameText->SetText(player ? player->gameName : std::string());
    if (portrait) portrait->SetEnabled(player != nullptr);
    if (captionText) captionText->SetText(l10n(TrialRules::StandCaptionKey(phase)));
  }

 private:
  int32_t shown_ = -2;
  TrialPhase shownPhase_ = TrialPhase::NONE;
};

using platform::GameObject;
using platform::Vector2;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Panel;

// One state's animator with the one bool the voice bubbles play on.
platform::Animator* VoiceAnimator(GameObject& object) {
  return AnimatorControllerBuilder("Voice").Bool("Voice").State("Idle").AddTo(object);
}

FWK_Button* VoteButton(GameObject& parent, const char* name, float x, FWK_ButtonGroup& group, platform::Color color) {
  GameObject& object = Panel(parent, name, {x, 0}, {180, 70}, color);
  Label(object, "Text", Vector2::Zero(), {170, 60}, platform::TextAnchor::MiddleCenter)->SetText(name);
  auto* button = object.AddComponent<FWK_Button>();
  button->SetTargetGraphic(object.GetComponent<platform::Image>());
  // A second tap on the chosen side withdraws the vote.
  button->allowDeselect = true;
  button->buttonGroup = &group;
  group.RegisterButtonWithGroup(*button);
  return button;
}

// Under the defendant's block and above the chat window, the buttons either side of the figure
// that shows the local choice.
void BuildJudgmentPanel(GameObject& root) {
  GameObject& object = Panel(root, "HudJudgmentPanel", {0, 60}, {600, 120}, UiPalette::Panel);
  auto* panel = object.AddComponent<HudJudgmentPanelController>();
  panel->votingButtons = object.AddComponent<FWK_ButtonGroup>();
  panel->guiltyButton = VoteButton(object, "Guilty", -160, *panel->votingButtons, {0.7f, 0.2f, 0.2f, 1});
  panel->innocentbutton = VoteButton(object, "Innocent", 160, *panel->votingButtons, {0.2f, 0.6f, 0.3f, 1});
  GameObject& lady = Child(object, "LadyJustice", Vector2::Zero(), {72, 72});
  auto* figure = lady.AddComponent<platform::Image>();
  figure->SetRaycastTarget(false);
  panel->ladyJustice = figure;
  panel->ladyJusticeAnimator = AnimatorControllerBuilder("LadyJustice").Int("State").State("Idle").AddTo(lady);
  GameObject& twitch = Child(object, "TwitchPanel", {0, 85}, {480, 40});
  panel->_twitchPanel = &twitch;
  panel->_guiltyVoteText = Label(twitch, "Guilty", {-160, 0}, {150, 36});
  panel->_innocentVoteText = Label(twitch, "Innocent", {0, 0}, {150, 36});
  panel->_abstainVoteText = Label(twitch, "Abstain", {160, 0}, {150, 36});
  twitch.SetActive(false);
}

constexpr const char* kBubbleKey = "Hud/TrialSpeechBubble";

// The defendant's bubble over the block: a framed panel whose dots say the defendant has
// something to say (the line itself comes in the chat).
void BuildBubble(GameObject& bubble) {
  bubble.AddComponent<platform::RectTransform>()->SetSizeDelta({160, 60});
  TemplateParts::Frame(*bubble.AddComponent<platform::Image>(), UiPalette::Panel);
  bubble.GetComponent<platform::RectTransform>()->SetAnchoredPosition({0, 110});
  auto* speech = bubble.AddComponent<HudTrialSpeechBubble>();
  speech->speechBubbleAnimator =
      AnimatorControllerBuilder("SpeechBubble").Bool("Typing").Bool("Submitted").Bool("Expired").State("Idle").AddTo(bubble);
  speech->speechText = Label(bubble, "Text", Vector2::Zero(), {150, 50}, platform::TextAnchor::MiddleCenter);
  speech->speechText->SetText("...");
}

void BuildTrialPanel(GameObject& root) {
  GameObject& object = Child(root, "TrialPanel", Vector2::Zero(), {1600, 1200});
  auto* panel = object.AddComponent<TrialPanel>();
  GameObject& elements = Panel(object, "TrialElements", {0, 300}, {600, 160}, UiPalette::Panel);
  panel->trialElements = &elements;
  // Bubbles are fresh builds of the template the hidden one came from. Without the template (it
  // logged why) the trial shows no speech bubbles rather than the canvas failing to build.
  if (GameObject* bubble = platform::Templates::Instantiate(kBubbleKey, elements.transform())) {
    bubble->SetName("SpeechBubbleTemplateDefense");
    panel->speechBubbleTemplateDefense = bubble->GetComponent<HudTrialSpeechBubble>();
    bubble->SetActive(false);
  }
  GameObject& defense = Child(elements, "VoiceIndicatorDefense", {-200, 0}, {40, 40});
  panel->voiceIndicatorBubbleDefense = &defense;
  panel->voiceBubbleAnimator = VoiceAnimator(defense);
  GameObject& prosecution = Child(elements, "VoiceIndicatorProsecution", {200, 0}, {40, 40});
  panel->prosVoiceIndicatorBubble = &prosecution;
  panel->prosVoiceBubbleAnimator = VoiceAnimator(prosecution);
  auto* stand = elements.AddComponent<TrialStandView>();
  // Top down: what this is (a trial, and its step), the defendant's portrait and name.
  platform::TextLabel* caption = Label(elements, "TrialCaption", {0, 56}, {560, 32}, platform::TextAnchor::MiddleCenter);
  caption->SetColor(UiPalette::Accent);
  stand->captionText = caption;
  auto* portrait = Child(elements, "DefendantPortrait", {0, 6}, {60, 60}).AddComponent<platform::Image>();
  portrait->SetSprite(platform::Sprite::Create("Cast/Skin0", {60, 60}));
  portrait->SetRaycastTarget(false);
  stand->portrait = portrait;
  platform::TextLabel* name = TemplateParts::NameLabel(elements, "DefendantName", {0, -52}, {320, 44});
  name->SetAlignment(platform::TextAnchor::MiddleCenter);
  name->SetFontSize(UiStyle::Type::Heading);
  stand->nameText = name;
  panel->lastWill = NotesTemplatesDetail::BuildNoteView<LastWillCommonElementsPanel>(object);
}

}  // namespace

void BuildTrialPanels(HudCanvas canvas, GameObject& root) {
  if (canvas == HudCanvas::JudgmentElementsCanvas) BuildJudgmentPanel(root);
  if (canvas == HudCanvas::TrialElementsCanvas) BuildTrialPanel(root);
}

void RegisterTrialTemplates() {
  platform::Templates::Register(kBubbleKey, BuildBubble);
}
