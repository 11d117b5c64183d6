/*
 * Drives one stacked notification through its life and registers the template it is instantiated
 * from. Initialize fills in the text and tint, Start sets the shown animation state and listens
 * for full-screen overlays, and DestroyWithAnimation starts a countdown that Step, run from
 * Update, ends by destroying the object.
 */
#include "client/hud/HudStackableNotification.h"

#include "client/game/GameInterfaceService.h"
#include "client/hud/HudGame.h"
#include "client/ui/AnimatorStateController.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Animator.h"

namespace {
constexpr int kShownState = 0;
constexpr int kRemovingState = 1;

bool FullScreenUiUp() { return HudGame().Interface().HasFullScreenUI(); }
}  // namespace

void HudStackableNotification::Start() {
  if (auto* states = gameObject()->GetComponent<AnimatorStateController>()) states->SetState(kShownState);
  // The event covers overlays added from now on; the check after it covers one that is already up.
  Listen(HudGame().Interface().OnFullScreenOverlayAdded,
         [this](BaseCinematicOverlayController* overlay) { HandleFullScreenUIAdded(overlay); });
  if (FullScreenUiUp()) HideUI();
}

void HudStackableNotification::Initialize(const StackableNotificationData& data) {
  if (textLabel) textLabel->SetText(data.text);
  timer_ = data.durationTimer;
  if (spiralImage) spiralImage->SetColor(data.imageTintColor);
  // Checked here as well as in Start, so the parts end up hidden whichever of the two runs first.
  if (FullScreenUiUp()) HideUI();
}

void HudStackableNotification::HideUI() {
  // The parts are switched off rather than the root, which carries this component and its exit
  // countdown.
  for (platform::GameObject* part : {GlowGO.Get(), FXGO.Get(), FX_2GO.Get(), TextLabelGO.Get(), SpiralGO.Get(), RingGO.Get()})
    if (part) part->SetActive(false);
}

void HudStackableNotification::DestroyWithAnimation() {
  if (auto* states = gameObject()->GetComponent<AnimatorStateController>()) states->SetState(kRemovingState);
  isRemoving = true;
  // A second call during the exit starts the countdown over at removeTimeTotal.
  removeIn = removeTimeTotal;
}

void HudStackableNotification::Step(float deltaSeconds) {
  if (!isRemoving) return;
  removeIn -= deltaSeconds;
  if (removeIn <= 0) {
    // With removeIn at 1 and steps of 0.4, the third step reaches -0.2 and gets here. Clearing the
    // flag first means a further Step cannot ask for the destruction twice.
    isRemoving = false;
    platform::Object::Destroy(gameObject());
  }
}

void RegisterStackableNotificationTemplates() {
  using platform::GameObject;
  using platform::Vector2;
  using TemplateParts::Child;
  platform::Templates::Register(HudStackableNotification::TemplateKey, [](GameObject& root) {
    root.AddComponent<platform::RectTransform>()->SetSizeDelta({420, 90});
    root.AddComponent<platform::Animator>();
    root.AddComponent<AnimatorStateController>();
    auto* notification = root.AddComponent<HudStackableNotification>();
    const auto decoration = [&root](const char* name, Vector2 position, Vector2 size, platform::Color color) {
      GameObject& part = Child(root, name, position, size);
      part.AddComponent<platform::Image>()->SetColor(color);
      return &part;
    };
    notification->GlowGO = decoration("Glow", Vector2::Zero(), {420, 90}, UiPalette::Accent);
    notification->FXGO = decoration("FX", {-170, 0}, {70, 70}, UiPalette::Accent);
    notification->FX_2GO = decoration("FX_2", {-170, 0}, {50, 50}, UiPalette::Accent);
    notification->RingGO = decoration("Ring", {-170, 0}, {64, 64}, UiPalette::Panel);
    notification->SpiralGO = decoration("Spiral", {-170, 0}, {56, 56}, platform::Color::White());
    notification->spiralImage = notification->SpiralGO->GetComponent<platform::Image>();
    GameObject& label = Child(root, "TextLabel", {40, 0}, {320, 80});
    // TextLabelGO is the holder that HideUI switches off; textLabel is the text made under it,
    // which Initialize writes.
    notification->TextLabelGO = &label;
    notification->textLabel = TemplateParts::Label(label, "Text", Vector2::Zero(), {320, 80});
  });
}
