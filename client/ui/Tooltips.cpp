/*
 * Carries a hover from the pointer event to a text box that follows the pointer. A trigger picks
 * its text and the hovered object, gets a view from TooltipView::Instance, stores the object in
 * TargetObject and calls Show; from then on the view's own Update moves the box and checks that
 * the object is still active. TargetObject has to be set before that Update, since a shown view
 * without one hides itself at once. The views share a static list and a current instance, filled
 * in Awake. TutorialTooltipTrigger stands apart: it switches a panel and shares the HasATipOpen
 * flag of FTUEService.
 */
#include "client/ui/Tooltips.h"

#include <algorithm>

#include "client/game/GameObservations.h"
#include "client/game/GameServices.h"
#include "client/game/SimulationService.h"
#include "client/shell/HomeApplicationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/ui/CanvasGroupFader.h"
#include "client/ui/MainCamera.h"
#include "foundation/extensions/EngineExtensions.h"
#include "foundation/extensions/SeamSlots.h"
#include "foundation/extensions/WaitConditions.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/input/InputSource.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

platform::Ref<TooltipView> TooltipView::m_instance;
// Raw pointers, so OnDestroy must take a view out before it dies. The newest sits at the back,
// where Instance looks when the current view is gone.
std::vector<TooltipView*> TooltipView::m_instances;

namespace {

// Counts UTF-8 characters by skipping continuation bytes, which have the form 10xxxxxx. An e with
// an acute accent is the bytes C3 A9: C3 & C0 is C0 and counts, A9 & C0 is 80 and does not, so the
// result is 1 where size() gives 2.
size_t CodePoints(std::string_view text) {
  return static_cast<size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

bool TooltipsEnabled() { return !Service::Home().ApplicationService().IsMobilePlatform(); }

// ---- TooltipView ----

TooltipView* TooltipView::Instance(TooltipView* view) {
  if (view && view->IsAlive()) return view;
  // A dead current view is replaced on the next request, not when it dies. With an empty list the
  // result is null, which callers must test.
  if (!m_instance) m_instance = m_instances.empty() ? nullptr : m_instances.back();
  return m_instance.Get();
}

void TooltipView::Awake() {
  m_instance = this;
  m_instances.push_back(this);
  m_rectTransform = dynamic_cast<platform::RectTransform*>(transform());
  m_canvasGroup = gameObject()->GetOrAddComponent<platform::CanvasGroup>();
  m_canvasGroupFader = gameObject()->GetOrAddComponent<CanvasGroupFader>();
  // An active box goes invisible at once, without a fade. An inactive one is left alone, because
  // Show sets the alpha itself.
  if (gameObject()->activeInHierarchy()) {
    Fade(false, true);
    m_isShown = false;
  }
}

void TooltipView::Start() { StartRoutine(WatchGameStart()); }

platform::Routine TooltipView::WatchGameStart() {
  co_await WaitForServiceInitialization{};
  // GameServices is touched only after the wait above, so a view that starts before the services
  // are ready does not reach for them too early.
  simulationReady_ = GameServices::Instance().Sim().OnSimulationReady.Subscribe([this] { HandleSimulationReady(); });
  if (auto* canvas = GetComponentInParent<platform::Canvas>()) uiCamera = canvas->worldCamera();
}

void TooltipView::HandleSimulationReady() {
  GameObservations* info = GameServices::Instance().Sim().info();
  // The flag is set only past this point; OnDestroy reads it to decide whether gameInfoChanged_
  // needs a reset.
  if (!info) return;
  hasGameInfoChangedCallback = true;
  gameInfoChanged_ = info->gameInfo.OnDataChanged.Subscribe([this](const auto&) { HandleGamePhaseChanged(); });
}

void TooltipView::OnDestroy() {
  std::erase(m_instances, this);
  // Both handlers capture this, so neither may be called once the view is gone.
  simulationReady_.Reset();
  if (hasGameInfoChangedCallback) gameInfoChanged_.Reset();
  hasGameInfoChangedCallback = false;
}

bool TooltipView::IsActive() const { return gameObject() && gameObject()->activeInHierarchy(); }

void TooltipView::SetText(std::string_view text) {
  if (platform::TextLabel* label = tooltipText.Get(); label && label->text() != text) label->SetText(std::string(text));
}

void TooltipView::Fade(bool in, bool instantly) {
  CanvasGroupFader* fader = m_canvasGroupFader.Get();
  if (!fader) return;
  if (instantly)
    in ? fader->FadeInInstantly() : fader->FadeOutInstantly();
  else
    in ? fader->FadeIn(kFadeInSeconds) : fader->FadeOut(kFadeOutSeconds);
}

// Starts the display over: the old timer goes, then the text is set, the box placed and the object
// activated. Placing comes before activating, so the box does not appear at the previous tooltip's
// spot.
void TooltipView::Show(std::string_view text, bool overrideToUseScreenSpaceCamera) {
  // A timer left from the previous text would hide the new one early: started at 0 s it ends at 4
  // s, even when the new text came at 3 s.
  if (startTimerToAutoFadeout) {
    StopRoutine(startTimerToAutoFadeout);
    startTimerToAutoFadeout = {};
    isFadeInProgress = false;
  }
  SetText(text);
  // With the limit at 75, a text of 75 characters leaves the layout element off and one of 76
  // turns it on. The clamp to 0 matters because a negative limit cast to size_t would become a
  // huge number, and no text would ever exceed it.
  if (platform::LayoutElement* layout = layoutElement.Get())
    layout->SetEnabled(CodePoints(text) > static_cast<size_t>(std::max(characterWrapLimit, 0)));
  const platform::Vector3 pointer = PointerPosition();
  if (overrideToUseScreenSpaceCamera || UsesScreenSpaceCamera) {
    UsesScreenSpaceCamera = true;
    PlaceWithCamera(pointer);
  } else {
    PlaceOverlay(pointer);
  }
  gameObject()->SetActive(true);
  transform()->SetAsLastSibling();
  // A hidden box starts from alpha 0 and fades in over kFadeInSeconds. A box still shown comes
  // back at once, so only its text and place change. The next line must therefore read m_isShown
  // before it is set to true.
  if (platform::CanvasGroup* group = m_canvasGroup.Get()) group->SetAlpha(0);
  Fade(true, m_isShown);
  m_isShown = true;
  if (fadeOutAutomatically) startTimerToAutoFadeout = StartRoutine(AutoFadeOut());
}

platform::Routine TooltipView::AutoFadeOut() {
  isFadeInProgress = true;
  co_await platform::WaitSeconds{kAutoFadeSeconds};
  // The handle is dropped before the routine ends, so the next Show does not try to stop a routine
  // that has already finished.
  startTimerToAutoFadeout = {};
  isFadeInProgress = false;
  Hide();
}

// Clearing m_isShown stops Update from following the pointer, so the box fades where it stands. A
// Show during that fade counts as a fresh one and starts again from alpha 0.
void TooltipView::Hide() {
  if (!IsActive()) return;
  Fade(false, false);
  m_isShown = false;
}

void TooltipView::HideTooltipInstantly() {
  if (!IsActive()) return;
  Fade(false, true);
  m_isShown = false;
}

void TooltipView::Update() {
  if (!m_isShown) return;
  // Checked each frame, so the box goes with its control even when no exit event arrives.
  platform::GameObject* target = TargetObject.Get();
  if (!target || !target->activeInHierarchy()) {
    HideTooltipInstantly();
    return;
  }
  const platform::Vector3 pointer = PointerPosition();
  UsesScreenSpaceCamera ? PlaceWithCamera(pointer) : PlaceOverlay(pointer);
}

platform::Vector3 TooltipView::PointerPosition() {
  platform::EventSystem* events = platform::EventSystem::current();
  // Without an event system the pointer counts as resting at the screen's origin.
  if (!events) return {};
  const platform::Vector2 p = events->GetPointerData(-1).position;
  return {p.x, p.y, 0};
}

// The pivot is the pointer's share of the screen, so the box reaches further left the further
// right the pointer is. On a screen of 1920 by 1080 with the pointer at (480, 810) the pivot is
// (0.25, 0.75); with an offset of 50 anchorY is 760, because 810 lies above the half of 540. A
// pointer at height 270 gives 320 instead.
bool TooltipView::SetPivotFor(platform::Vector3 pointer, float offset, float& anchorY) {
  const platform::input::IInputSource& input = platform::input::CurrentInput();
  const int32_t width = input.ScreenWidth(), height = input.ScreenHeight();
  // Also keeps the divisions below from dividing by zero.
  if (width <= 0 || height <= 0) return false;
  if (platform::RectTransform* rect = m_rectTransform.Get())
    rect->SetPivot({pointer.x / static_cast<float>(width), pointer.y / static_cast<float>(height)});
  anchorY = pointer.y > static_cast<float>(height / 2) ? pointer.y - offset : pointer.y + offset;
  return true;
}

// ParentRectTransform only has to be set here; the position itself is worked out from the
// transform's parent in MoveTo. With neither a uiCamera nor a main camera the box stays where it
// is.
void TooltipView::PlaceWithCamera(platform::Vector3 pointer) {
  if (!ParentRectTransform) {
    platform::PlatformLog(
        platform::LogLevel::Warning,
        "TooltipView ParentRectTransform is null. Have you set the ParentRectTransform property in the scene?");
    return;
  }
  float anchorY = 0;
  if (!SetPivotFor(pointer, kCameraOffset, anchorY)) return;
  if (platform::Camera* camera = uiCamera.Get()) {
    MoveTo(camera->ScreenToWorldPoint({pointer.x, anchorY, pointer.z}));
  } else if (platform::Camera* main = MainCamera()) {
    platform::Vector3 world = main->ScreenToWorldPoint({pointer.x, anchorY, 0});
    // Keeps the box on the plane z = 0, whatever depth the camera's conversion yields.
    world.z = 0;
    MoveTo(world);
  }
}

void TooltipView::PlaceOverlay(platform::Vector3 pointer) {
  float anchorY = 0;
  if (!SetPivotFor(pointer, kOverlayOffset, anchorY)) return;
  // Without a uiCamera the screen pixels serve directly as world coordinates, as they do on an
  // overlay canvas.
  if (platform::Camera* camera = uiCamera.Get())
    MoveTo(camera->ScreenToWorldPoint({pointer.x, anchorY, pointer.z}));
  else
    MoveTo({pointer.x, anchorY, pointer.z});
}

void TooltipView::MoveTo(platform::Vector3 world) {
  platform::Transform* self = transform();
  const platform::Transform* parent = self->parent();
  // The position is set relative to the parent, so the world point is converted first; without a
  // parent the two are the same.
  const platform::Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
  if (platform::RectTransform* rect = m_rectTransform.Get())
    rect->SetLocalPosition(local);
  else
    self->SetLocalPosition(local);
}

// ---- hover triggers ----

void TooltipTriggerBase::OnPointerEnter(platform::PointerEventData&) {}
void TooltipTriggerBase::StartHover(platform::GameObject*) {}

// Selecting the control removes the box at once, where leaving it with the pointer lets the box
// fade.
void TooltipTriggerBase::OnSelect(platform::BaseEventData&) {
  if (TooltipsEnabled()) StopHoverInstantly();
}

void TooltipTriggerBase::OnPointerExit(platform::PointerEventData&) {
  if (TooltipsEnabled()) StopHover();
}

void TooltipTriggerBase::StopHover() {
  if (!TooltipsEnabled()) return;
  if (TooltipView* view = TooltipView::Instance(TargetTooltipView.Get())) view->Hide();
}

void TooltipTriggerBase::StopHoverInstantly() {
  if (!TooltipsEnabled()) return;
  if (TooltipView* view = TooltipView::Instance(TargetTooltipView.Get())) view->HideTooltipInstantly();
}

namespace {

// When the root canvas above `from` renders through a camera, the view is placed in that
// canvas's rect by the camera; true when the camera placement is to be asked for.
bool RequestRootCanvasCamera(const platform::Component& from, TooltipView& view) {
  platform::Canvas* canvas = from.GetComponentInParent<platform::Canvas>();
  platform::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
  if (!root || root->renderMode() != platform::RenderMode::ScreenSpaceCamera) return false;
  view.ParentRectTransform = dynamic_cast<platform::RectTransform*>(root->transform());
  return true;
}

std::string TextOf(const UIController& controller, const std::string& fixed, const std::string& key) {
  return fixed.empty() ? controller.l10n(key) : fixed;
}

void ShowFor(const UIController& trigger, TooltipView* requested, platform::GameObject* target, const std::string& text,
             bool overrideCamera) {
  TooltipView* view = TooltipView::Instance(requested);
  if (!view) return;
  view->TargetObject = target;
  // The root canvas is looked up, and ParentRectTransform written, only when the trigger asks for
  // it. This must happen before Show, which may call PlaceWithCamera straight away.
  const bool camera = overrideCamera && RequestRootCanvasCamera(trigger, *view);
  view->Show(text, camera);
}

}  // namespace

std::string TooltipTrigger::Text() const { return TextOf(*this, NonLocalizedString, LookupKey); }

void TooltipTrigger::OnPointerEnter(platform::PointerEventData& eventData) {
  if (!TooltipsEnabled()) return;
  platform::GameObject* entered = eventData.pointerEnter.Get();
  // The entered object can be a child of the control, which is why UpdateText compares with
  // IsChildOf. The trigger's own object stands in when the event names none.
  StartHover(entered ? entered : gameObject());
}

void TooltipTrigger::StartHover(platform::GameObject* target) {
  if (!TooltipsEnabled()) return;
  ShowFor(*this, TargetTooltipView.Get(), target, Text(), OverrideCameraFromRootCanvas);
}

void TooltipUpdateTrigger::UpdateText() {
  if (!TooltipsEnabled()) return;
  TooltipView* view = TooltipView::Instance(TargetTooltipView.Get());
  // Only the box this trigger shows: a countdown ticking beside another control's tooltip must
  // not write over that one's text.
  platform::GameObject* shownFor = view ? view->TargetObject.Get() : nullptr;
  if (view && view->IsShown() && shownFor && shownFor->transform()->IsChildOf(*transform())) view->SetText(Text());
}

void TooltipTextTrigger::OnPointerEnter(platform::PointerEventData& eventData) {
  if (!TooltipsEnabled()) return;
  // Read again at each hover, so a label changed since the last one shows its present text. A
  // direct call of StartHover shows whatever text was stored last.
  if (platform::TextLabel* label = RtxLabel.Get()) TooltipText = label->GetParsedText();
  platform::GameObject* entered = eventData.pointerEnter.Get();
  StartHover(entered ? entered : gameObject());
}

void TooltipTextTrigger::StartHover(platform::GameObject* target) {
  if (!TooltipsEnabled()) return;
  TooltipView* view = TooltipView::Instance(TargetTooltipView.Get());
  if (!view) return;
  view->TargetObject = target;
  // Camera placement is not requested here, but Show still uses it when an earlier trigger has
  // switched this view to it.
  view->Show(TooltipText, false);
}

// ---- scene objects ----

namespace {
IPointerRaySeam* installedRay = nullptr;
// The check looks at the pointer when it is called: false once Install has stored a seam, true
// again after Install(nullptr).
const SeamSlots::Slot raySlot{"IPointerRaySeam", "StandInPointerRay", [] { return !installedRay; }};
}

IPointerRaySeam& IPointerRaySeam::Current() {
  static StandInPointerRay standIn;
  return installedRay ? *installedRay : standIn;
}

void IPointerRaySeam::Install(IPointerRaySeam* seam) { installedRay = seam; }

// Turns a ray test per frame into enter and exit calls by comparing it with the last result. Four
// frames of off, on, on, off give one OnMouseEnter in the second and one OnMouseExit in the
// fourth. A hit on a child object counts as a hit on this one.
void TooltipColliderTrigger::Update() {
  const IPointerRaySeam& ray = IPointerRaySeam::Current();
  platform::GameObject* hit = ray.ObjectUnderPointer();
  const bool over = hit && hit->transform()->IsChildOf(*transform());
  if (over && !hovered_) {
    hovered_ = true;
    OnMouseEnter();
  } else if (!over && hovered_) {
    hovered_ = false;
    OnMouseExit();
  }
  // Tested after the enter case, so a press in the very frame the pointer arrives first shows the
  // box and then hides it.
  if (over && ray.PointerPressed()) OnMouseDown();
}

void TooltipColliderTrigger::OnMouseEnter() {
  platform::PlatformLog(platform::LogLevel::Info, "Entering");
  if (!TooltipsEnabled()) return;
  ShowFor(*this, TargetTooltipView.Get(), gameObject(), TextOf(*this, NonLocalizedString, LookupKey),
          OverrideCameraFromRootCanvas);
}

void TooltipColliderTrigger::OnMouseExit() {
  platform::PlatformLog(platform::LogLevel::Info, "Exiting");
  if (!TooltipsEnabled()) return;
  if (TooltipView* view = TooltipView::Instance(TargetTooltipView.Get())) view->Hide();
}

void TooltipColliderTrigger::OnMouseDown() {
  if (!TooltipsEnabled()) return;
  if (TooltipView* view = TooltipView::Instance(TargetTooltipView.Get())) view->HideTooltipInstantly();
}

// ---- tutorial tips ----

void TutorialTooltipTrigger::OnPointerEnter(platform::PointerEventData&) {
  if (!TooltipsEnabled()) return;
  FTUEService& ftue = Service::Home().FTUE();
  // The flag is shared by the tips, so while one is open, hovering over another does nothing.
  if (ftue.HasATipOpen) return;
  ftue.HasATipOpen = true;
  if (platform::CanvasGroup* panel = tooltipCanvas.Get()) CanvasGroupExtensions::EnableRenderingAndInteraction(*panel);
}

void TutorialTooltipTrigger::SoftClose() {
  if (!TooltipsEnabled()) return;
  platform::CanvasGroup* panel = tooltipCanvas.Get();
  if (!panel) return;
  FTUEService& ftue = Service::Home().FTUE();
  // The panel's interactable state tells whether it is open; HasATipOpen is then set to match the
  // new state.
  if (panel->interactable()) {
    CanvasGroupExtensions::DisableRenderingAndInteraction(*panel);
    ftue.HasATipOpen = false;
  } else {
    CanvasGroupExtensions::EnableRenderingAndInteraction(*panel);
    ftue.HasATipOpen = true;
  }
}

void TutorialTooltipTrigger::Close() {
  if (!TooltipsEnabled()) return;
  platform::CanvasGroup* panel = tooltipCanvas.Get();
  // Without a panel the tip is not marked as seen either.
  if (!panel) return;
  CanvasGroupExtensions::DisableRenderingAndInteraction(*panel);
  FTUEService& ftue = Service::Home().FTUE();
  ftue.MarkTutorialTipAsSeen(tip);
  ftue.HasATipOpen = false;
  if (platform::GameObject* go = tipGO.Get()) go->SetActive(false);
}
