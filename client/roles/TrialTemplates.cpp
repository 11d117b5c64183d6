// The trial's templates: the judgment buttons with the Lady Justice figure on the judgment
// canvas, the trial block, the defendant's bubble and the will view on the trial canvas.
// Plain coloured placeholder art.

#include "client/roles/RolesGame.h"
#include "client/ui/NoteViewTemplates.h"
#include "client/roles/TrialPanels.h"
#include "client/ui/AnimatorControllerBuilder.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "client/ui/UiStyle.h"
#include "platform/core/Templates.h"

namespace {

// The trial block's placeholder art: the defendant at the stand, a portrait and the name
// between the two voice indicators, so the block says whose trial it is.
class TrialStandView final : public platform::Component {
 public:
  platform::Ref<platform::Image> portrait;
  platform::Ref<platform::TextLabel> nameText;

  void Update() override {
    const GameView game = RolesGame().Game();
    const TrialData* trial = game.GetCurrentTrialData();
    const int32_t seat = trial ? trial->defendantPosition : -1;
    if (seat == shown_) return;
    shown_ = seat;
    const DiscussionPlayerState* player = seat >= 0 ? game.GetDiscussionPlayerByPosition(seat) : nullptr;
    if (nameText) nameText->SetText(player ? player->gameName : std::string());
    if (portrait) portrait->SetEnabled(player != nullptr);
  }

 private:
  int32_t shown_ = -2;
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
  GameObject& object = Panel(parent, name, {x, -120}, {180, 70}, color);
  Label(object, "Text", Vector2::Zero(), {170, 60})->SetText(name);
  auto* button = object.AddComponent<FWK_Button>();
  button->SetTargetGraphic(object.GetComponent<platform::Image>());
  // A second tap on the chosen side withdraws the vote.
  button->allowDeselect = true;
  button->buttonGroup = &group;
  group.RegisterButtonWithGroup(*button);
  return button;
}

void BuildJudgmentPanel(GameObject& root) {
  GameObject& object = Panel(root, "HudJudgmentPanel", {0, -300}, {520, 360}, UiPalette::Panel);
  auto* panel = object.AddComponent<HudJudgmentPanelController>();
  panel->votingButtons = object.AddComponent<FWK_ButtonGroup>();
  panel->guiltyButton = VoteButton(object, "Guilty", -120, *panel->votingButtons, {0.7f, 0.2f, 0.2f, 1});
  panel->innocentbutton = VoteButton(object, "Innocent", 120, *panel->votingButtons, {0.2f, 0.6f, 0.3f, 1});
  GameObject& lady = Child(object, "LadyJustice", {0, 60}, {120, 160});
  lady.AddComponent<platform::Image>();
  panel->ladyJusticeAnimator = AnimatorControllerBuilder("LadyJustice").Int("State").State("Idle").AddTo(lady);
  GameObject& twitch = Child(object, "TwitchPanel", {0, 150}, {480, 40});
  panel->_twitchPanel = &twitch;
  panel->_guiltyVoteText = Label(twitch, "Guilty", {-160, 0}, {150, 36});
  panel->_innocentVoteText = Label(twitch, "Innocent", {0, 0}, {150, 36});
  panel->_abstainVoteText = Label(twitch, "Abstain", {160, 0}, {150, 36});
  twitch.SetActive(false);
}

constexpr const char* kBubbleKey = "Hud/TrialSpeechBubble";

void BuildBubble(GameObject& bubble) {
  bubble.AddComponent<platform::RectTransform>()->SetSizeDelta({160, 60});
  bubble.AddComponent<platform::Image>()->SetColor({1, 1, 1, 0.9f});
  bubble.GetComponent<platform::RectTransform>()->SetAnchoredPosition({0, 100});
  auto* speech = bubble.AddComponent<HudTrialSpeechBubble>();
  speech->speechBubbleAnimator =
      AnimatorControllerBuilder("SpeechBubble").Bool("Typing").Bool("Submitted").Bool("Expired").State("Idle").AddTo(bubble);
  speech->speechText = Label(bubble, "Text", Vector2::Zero(), {150, 50});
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
  auto* portrait = Child(elements, "DefendantPortrait", {0, 30}, {72, 72}).AddComponent<platform::Image>();
  portrait->SetSprite(platform::Sprite::Create("Cast/Skin0", {72, 72}));
  portrait->SetRaycastTarget(false);
  stand->portrait = portrait;
  platform::TextLabel* name = TemplateParts::NameLabel(elements, "DefendantName", {0, -40}, {320, 48});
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
