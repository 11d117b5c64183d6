// Our own placeholder art for the name entry, the phase clock, the timer panel, the player
// details and the console: plain coloured panels and labels.

#include "client/hud/HudClockTemplates.h"

#include "client/hud/HudDebugPanel.h"
#include "client/hud/HudTimeChangePanel.h"
#include "client/hud/HudTimerPanelController.h"
#include "client/hud/PickNamesPanel.h"
#include "client/hud/PlayerDetailsPanelController.h"
#include "client/hud/SmallHudComponents.h"
#include "client/ui/AnimatorControllerBuilder.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/LocalizedLabels.h"
#include "client/ui/StandardInputValidator.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/TimedBehavior.h"
#include "client/ui/UiPalette.h"
#include "platform/ui/Animator.h"
#include "platform/ui/RectClip.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;

using TemplateParts::Child;

// Centres the text, so callers give only a place and a size.
platform::TextLabel* Label(GameObject& parent, const char* name, Vector2 position, Vector2 size) {
  return TemplateParts::Label(parent, name, position, size, platform::TextAnchor::MiddleCenter);
}

// The clock's face: the sun or the moon drawn faint, and over it the same picture in full,
// filled round like a clock hand as the phase's time runs out.
constexpr Vector2 kFaceSize{80, 80};
constexpr float kFaintAlpha = 0.25f;

// Builds two siblings from one sprite, the faint one first so that the full one is drawn over it.
// Only the upper image is returned, because its fill amount is what changes with the time; the
// faint one stays whole and shows the part already run out.
platform::Image* Fill(GameObject& parent, const char* name, const char* sprite) {
  auto face = platform::Sprite::Create(sprite, kFaceSize);
  auto* faint = Child(parent, "Faint", {0, 0}, kFaceSize).AddComponent<platform::Image>();
  faint->SetSprite(face);
  faint->SetColor({1, 1, 1, kFaintAlpha});
  // Decoration only, so it must not catch the pointer.
  faint->SetRaycastTarget(false);
  auto* image = Child(parent, name, {0, 0}, kFaceSize).AddComponent<platform::Image>();
  // The sprite is moved here on its last use; the faint image has to take its copy before this.
  image->SetSprite(std::move(face));
  image->SetType(platform::Image::Type::Filled);
  image->SetFillMethod(platform::Image::FillMethod::Radial360);
  // Starts as a full circle; 0.25 would show a quarter of it.
  image->SetFillAmount(1);
  return image;
}

// A framed ground of the palette for a HUD block.
platform::Image& Ground(GameObject& object, Color color) {
  auto* image = object.AddComponent<platform::Image>();
  image->SetColor(color);
  TemplateParts::Frame(*image, color);
  return *image;
}

FWK_InputField* Field(GameObject& parent, const char* name, Vector2 position, Vector2 size) {
  GameObject& object = Child(parent, name, position, size);
  object.AddComponent<platform::Image>()->SetColor(UiPalette::Field);
  auto* field = object.AddComponent<FWK_InputField>();
  // The label is inset from the field: a field of 500 by 60 gets a label of 480 by 50, which
  // leaves 10 at each side and 5 above and below.
  field->textComponent = Label(object, "Text", {0, 0}, {size.x - 20, size.y - 10});
  field->textComponent->SetColor({0.1f, 0.1f, 0.1f, 1});
  return field;
}

}  // namespace

// Positions count from the parent's centre, with y upwards. Day and night lie on the same spot, so
// only one of them should be active at a time; the clock starts with the day.
void BuildPhaseClock(GameObject& parent) {
  GameObject& object = Child(parent, "HudTimeChangePanel", {0, 520}, {300, 120});
  Ground(object, UiPalette::Panel);
  auto* clock = object.AddComponent<HudTimeChangePanel>();
  GameObject& day = Child(object, "Day", {-100, 0}, {80, 80});
  clock->dayGO = &day;
  clock->dayFill = Fill(day, "DayFill", "Chat/DayIcon");
  GameObject& night = Child(object, "Night", {-100, 0}, {80, 80});
  clock->nightGO = &night;
  clock->nightFill = Fill(night, "NightFill", "Chat/NightIcon");
  night.SetActive(false);
  GameObject& moon = Child(object, "FullMoon", {-40, 30}, {30, 30});
  moon.AddComponent<platform::Image>()->SetSprite(platform::Sprite::Create("Chat/FullMoon", {30, 30}));
  clock->fullMoon = &moon;
  // Hidden until the phase clock's component turns it on.
  moon.SetActive(false);
  clock->timeRemaining = Label(object, "TimeRemaining", {20, 0}, {80, 60});
  // Sits right below the clock: the panel is 120 high and ends at -60, and this strip of 40 around
  // -80 covers -60 to -100.
  GameObject& element = Child(object, "DayNightElement", {0, -80}, {300, 40});
  clock->_dayNightHUDElementGO = &element;
  clock->_dayNightText = Label(element, "DayNightText", {0, 0}, {300, 40});
}

// The controller goes on the outer object and the visible panel is its child, so hiding TimerPanel
// does not deactivate the controller with it.
void BuildHudTimerPanel(GameObject& parent) {
  GameObject& object = Child(parent, "HudTimerPanel", {600, 520}, {360, 100});
  auto* controller = object.AddComponent<HudTimerPanelController>();
  GameObject& panel = Child(object, "TimerPanel", {0, 0}, {360, 100});
  Ground(panel, UiPalette::Panel);
  controller->TimerPanel = &panel;
  controller->CurrentTimerPanelIcon = Child(panel, "Icon", {-140, 0}, {60, 60}).AddComponent<platform::Image>();
  controller->TimerTypeLabel = Label(panel, "TimerType", {20, 25}, {260, 40});
  GameObject& bar = Child(panel, "Progress", {20, -10}, {260, 16});
  auto* progressImage = bar.AddComponent<platform::Image>();
  progressImage->SetColor(UiPalette::Button);
  // As a filled image the bar can show a share of its width; a plain one would show all of it
  // whatever the fill amount.
  progressImage->SetType(platform::Image::Type::Filled);
  progressImage->SetFillMethod(platform::Image::FillMethod::Horizontal);
  auto* progress = bar.AddComponent<ProgressTimer>();
  progress->ProgressImage = progressImage;
  controller->ProgressTimer = progress;
  platform::TextLabel* time = Label(panel, "TimeLeft", {20, -35}, {260, 30});
  // The timer component shares the object of the label, and the controller holds the timer, not
  // the label.
  controller->TextTimer = time->gameObject()->AddComponent<TextTimer>();
}

void BuildPickNamesPanel(GameObject& parent) {
  GameObject& object = Child(parent, "PickNamesPanel", {0, 0}, {700, 260});
  auto* group = object.AddComponent<platform::CanvasGroup>();
  object.AddComponent<platform::Image>()->SetColor(UiPalette::Panel);
  auto* panel = object.AddComponent<PickNamesPanel>();
  panel->mainCanvas = group;
  // Declares the parameter with a single state and no transition, so "IsPaused" can be set without
  // moving anything.
  panel->animator = AnimatorControllerBuilder("PickNames").Bool("IsPaused", true).State("Idle").AddTo(object);
  // The title gets its text from a localization key, unlike the button's caption below, which is
  // fixed.
  Label(object, "Title", {0, 90}, {660, 50})->gameObject()->AddComponent<RtxProLocalizedTextController>()->LocalizationKey =
      "GUI_PICK_NAMES";
  FWK_InputField* field = Field(object, "NameInput", {0, 10}, {500, 60});
  panel->nameInput = field;
  // The validator sits on the field's own object, but its result line is a sibling of the field,
  // so showing or hiding the message leaves the field alone.
  auto* validator = field->gameObject()->AddComponent<StandardInputValidator>();
  validator->AllowSpaces = true;
  validator->AllowDigits = true;
  GameObject& results = Child(object, "ValidationResults", {0, -50}, {660, 40});
  validator->ValidationResultsGO = &results;
  validator->validationResultTextDisplay = Label(results, "Text", {0, 0}, {660, 40});
  // The whole object is hidden, text included, until there is a result to show.
  results.SetActive(false);
  panel->inputValidator = validator;
  GameObject& submit = Child(object, "SubmitButton", {0, -100}, {240, 60});
  // The image gives the button a visible area that can be clicked.
  submit.AddComponent<platform::Image>()->SetColor(UiPalette::Button);
  panel->submitButton = submit.AddComponent<platform::Button>();
  Label(submit, "Caption", {0, 0}, {220, 50})->SetText("OK");
}

// The component must stay on the outer object. HudDebugPanel hides `debugItems` when it closes,
// and its Update has to keep running to notice the slash key; on the hidden object it could not
// open again.
void BuildHudDebugPanel(GameObject& parent) {
  GameObject& object = Child(parent, "HudDebugPanel", {0, -560}, {1400, 60});
  auto* panel = object.AddComponent<HudDebugPanel>();
  GameObject& items = Child(object, "DebugItems", {0, 0}, {1400, 60});
  items.AddComponent<platform::Image>()->SetColor(UiPalette::Panel);
  panel->debugItems = &items;
  FWK_InputField* field = Field(items, "DebugInput", {0, 0}, {1360, 50});
  // Markup typed into a command stays visible as typed instead of styling the line.
  field->richText = false;
  panel->debugInput = field;
}

void BuildPlayerDetailsPanel(GameObject& parent) {
  GameObject& object = Child(parent, "PlayerDetailsPanel", {0, 0}, {420, 120});
  object.AddComponent<platform::Image>()->SetColor(UiPalette::Panel);
  auto* panel = object.AddComponent<PlayerDetailsPanelController>();
  panel->Headshot = Child(object, "Headshot", {-150, 0}, {96, 96}).AddComponent<platform::Image>();
  panel->AccountNameDisplayLabel = Label(object, "AccountName", {50, 25}, {300, 40});
  panel->TPAmountLabel = Label(object, "TPAmount", {50, -25}, {300, 40});
  // The animator is made first because the state controller keeps a reference to it. "State" is
  // declared as an integer parameter.
  platform::Animator* animator = AnimatorControllerBuilder("PlayerDetails").Int("State").State("Idle").AddTo(object);
  auto* state = object.AddComponent<AnimatorStateController>();
  state->animator = animator;
  panel->PlayerDetailsAnimatorStateController = state;
}

// Adds panels only for the three canvases named here; for others the root stays as it was, so it
// can be called for every canvas.
void BuildHudClockPanels(HudCanvas canvas, GameObject& root) {
  switch (canvas) {
    case HudCanvas::TimerElementsCanvas:
      BuildPhaseClock(root);
      BuildHudTimerPanel(root);
      // Goes on the canvas root itself, so it does not depend on a panel being shown.
      root.AddComponent<MiscSoundHandler>();
      return;
    case HudCanvas::PickNamesCanvas:
      BuildPickNamesPanel(root);
      return;
    case HudCanvas::DebugElementsCanvas:
      BuildHudDebugPanel(root);
      return;
    default:
      return;
  }
}
