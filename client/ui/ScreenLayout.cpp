/*
 * Fits interface panels to the device. The components here work independently of each other and
 * react to different triggers: the safe area is polled every frame, the reference resolution is
 * set at start and on a screen mode change, the radial group is recomputed in layout passes, and
 * the panel scaler, rect watcher and orientation watcher run at start and whenever their
 * dimensions change. The watchers store the new state before telling listeners, so a callback that
 * reads back sees current values.
 */
#include "client/ui/ScreenLayout.h"

#include <cmath>
#include <numbers>

#include "client/shell/ApplicationController.h"
#include "client/shell/Service.h"
#include "client/shell/HomeServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"

// ---- SafeAreaController

bool SafeAreaController::RespectsKeyboard() const {
  // Only the HasInputFocus setting depends on runtime state; the other two give a fixed answer.
  switch (ShouldRespectVirtualKeyboard) {
    case RespectVirtualKeyboard::Always: return true;
    case RespectVirtualKeyboard::HasInputFocus: return hasInputFocus;
    case RespectVirtualKeyboard::Never: break;
  }
  return false;
}

void SafeAreaController::OnEnable() {
  const ApplicationController* app = ApplicationController::ApplicationContext.Get();
  // Without an application context no routine is started.
  if (app && !app->pendingConnectToCellInfo) StartRoutine(HideTransitionOverlay());
}

platform::Routine SafeAreaController::HideTransitionOverlay() {
  co_await platform::WaitSeconds{2};
  // The context is looked up again after the two seconds, since the one seen in OnEnable may be
  // gone by then.
  if (ApplicationController* app = ApplicationController::ApplicationContext.Get())
    app->EnableTransitionOverlay(false, false, "");
}

void SafeAreaController::Update() {
  const platform::input::ScreenRect area = Service::Home().Interface().GetSafeArea(ScreenMode::Mobile, RespectsKeyboard());
  // Polling means a rotation or an opening keyboard needs no event of its own; the comparison
  // keeps the anchors from being rewritten while nothing moves.
  if (area != lastSafeArea) ApplySafeArea(area);
}

void SafeAreaController::SetScreenMode(ScreenMode mode) {
  ApplySafeArea(Service::Home().Interface().GetSafeArea(mode, RespectsKeyboard()));
}

void SafeAreaController::ApplySafeArea(const platform::input::ScreenRect& area) {
  auto* panel = dynamic_cast<platform::RectTransform*>(transform());
  const platform::Canvas* canvas = GetComponentInParent<platform::Canvas>();
  if (!panel || !canvas) return;
  // The negated comparisons below turn away NaN as well as zero and negative sizes.
  const platform::UiRect pixels = canvas->pixelRect();
  // A canvas without a size yet (its first frame on some devices) would give infinite anchors.
  if (!(pixels.width > 0) || !(pixels.height > 0)) return;
  // Anchors are fractions from 0 to 1, so pixels are divided by the canvas size. On a 1000 x 2000
  // canvas, an area at (0, 100) of 1000 x 1800 gives anchors (0, 0.05) and (1, 0.95).
  panel->SetAnchorMin({area.x / pixels.width, area.y / pixels.height});
  panel->SetAnchorMax({(area.x + area.width) / pixels.width, (area.y + area.height) / pixels.height});
  lastSafeArea = area;
}

// ---- FWK_ReferenceResolutionScaler

void FWK_ReferenceResolutionScaler::Start() {
  const auto* scaler = GetComponent<platform::CanvasScaler>();
  // The reference resolution matters to a canvas scaler only in ScaleWithScreenSize mode. Any
  // other mode is reported, and the resolution is set all the same.
  if (scaler && scaler->uiScaleMode() != platform::CanvasScaler::ScaleMode::ScaleWithScreenSize)
    platform::PlatformLog(platform::LogLevel::Warning, "FWK_ReferenceResolutionScaler won't work correctly with this ui scale mode");
  SetScreenMode(HomeInterfaceService::GetScreenMode());
}

void FWK_ReferenceResolutionScaler::SetScreenMode(ScreenMode mode) {
  if (mode == ScreenMode::PC)
    ApplyPCResolution();
  else
    ApplyMobileResolution();
}

void FWK_ReferenceResolutionScaler::ApplyPCResolution() {
  if (auto* scaler = GetComponent<platform::CanvasScaler>()) scaler->SetReferenceResolution(pcResolution);
}

void FWK_ReferenceResolutionScaler::ApplyMobileResolution() {
  if (auto* scaler = GetComponent<platform::CanvasScaler>()) scaler->SetReferenceResolution(mobileResolution);
}

void FWK_ReferenceResolutionScaler::SetEditorValuesToDefaults() {
  pcResolution = kPcResolution;
  mobileResolution = kMobileResolution;
}

// ---- FWK_PanelScaler

void FWK_PanelScaler::ValidateScale() {
  platform::RectTransform* scaled = scalePanel.Get();
  const platform::RectTransform* reference = referencePanel.Get();
  if (!scaled || !reference) return;
  const platform::Vector2 own = scaled->unscaledSize();
  const platform::Vector2 target = reference->unscaledSize();
  // The smaller ratio wins so that both sides fit. A 400 x 200 panel in an 800 x 300 reference at
  // full percentages gives 2 and 1.5, hence scale 1.5.
  const float s = std::min(maxWidthPct * target.x / own.x, maxHeightPct * target.y / own.y);
  // Division by a zero size can give infinity or NaN, which must not reach the transform.
  if (std::isfinite(s)) scaled->SetLocalScale({s, s, 1});
}

// ---- FWK_RadialLayoutGroup

void FWK_RadialLayoutGroup::OnEnable() {
  platform::LayoutGroup::OnEnable();
  CalculateRadial();
}

void FWK_RadialLayoutGroup::OnDisable() {
  // The children are handed back before the base class goes through its own disabling.
  Release();
  platform::LayoutGroup::OnDisable();
}

void FWK_RadialLayoutGroup::CalculateLayoutInputHorizontal() {
  platform::LayoutGroup::CalculateLayoutInputHorizontal();
  CalculateRadial();
}

void FWK_RadialLayoutGroup::CalculateLayoutInputVertical() { CalculateRadial(); }

void FWK_RadialLayoutGroup::Release() {
  // A child destroyed since the last pass leaves an empty reference, which is skipped.
  for (const auto& ref : driven_)
    if (platform::RectTransform* child = ref.Get()) child->ClearDrivenProperties();
  driven_.clear();
}

void FWK_RadialLayoutGroup::CalculateRadial() {
  // Starting from a clean list frees children that have since been deactivated or moved elsewhere;
  // the loop below marks again those that still count.
  Release();
  platform::Transform* self = transform();
  if (!self || self->childCount() == 0) return;
  // The spread has one gap fewer than there are children: four children from 0 to 270 degrees are
  // 90 apart.
  const int n = self->childCount();
  // One child: no spread, it sits at the start angle.
  const float step = n > 1 ? (MaxAngle - MinAngle) / static_cast<float>(n - 1) : 0.0f;
  float angle = StartAngle;
  using Driven = platform::DrivenTransformProperties;
  for (int i = 0; i < n; ++i) {
    auto* child = dynamic_cast<platform::RectTransform*>(self->GetChild(i));
    // A skipped child does not advance the angle. With the step of 90 above and the second child
    // inactive, the others sit at 0, 90 and 180 from StartAngle, without a gap.
    if (!child || !child->gameObject()->activeInHierarchy()) continue;
    child->AddDrivenProperties(Driven::Anchors | Driven::AnchoredPosition | Driven::Pivot);
    driven_.emplace_back(child);
    // With pivot and anchors centred, it is the child's middle that lies on the circle, whatever
    // its size.
    child->SetPivot({0.5f, 0.5f});
    child->SetAnchorMin({0.5f, 0.5f});
    child->SetAnchorMax({0.5f, 0.5f});
    const double radians = static_cast<double>(angle) * std::numbers::pi / 180.0;
    child->SetLocalPosition({static_cast<float>(std::cos(radians) * fDistance),
                             static_cast<float>(std::sin(radians) * fDistance), 0});
    angle = clockwise ? angle - step : angle + step;
  }
}

// ---- FWK_Panel

void FWK_Panel::ValidateRect() {
  const auto* own = dynamic_cast<const platform::RectTransform*>(transform());
  if (!own) return;
  const platform::UiRect now = own->rect();
  // rect_ starts out zeroed, so a panel whose first rect is also zero raises nothing.
  if (now == rect_) return;
  rect_ = now;
  OnRectChanged.Raise();
}

// ---- FWK_ResolutionEvents

platform::Vector2 FWK_ResolutionEvents::GetResolution() {
  const auto& in = platform::input::CurrentInput();
  return {static_cast<float>(in.ScreenWidth()), static_cast<float>(in.ScreenHeight())};
}

void FWK_ResolutionEvents::RegisterAndValidate(ResolutionProfile validateFlags,
                                               std::function<void(ResolutionProfile)> onChanged) {
  callbacks.push_back({validateFlags, onChanged});
  // The first call passes the whole current profile, whatever flags were asked for; these filter
  // later changes only. Before the first Validate the profile is None and the call is left to
  // Validate.
  if (resolutionProfile != ResolutionProfile::None && onChanged) onChanged(resolutionProfile);
}

void FWK_ResolutionEvents::Validate() {
  const platform::Vector2 screen = GetResolution();
  // A square screen counts as landscape.
  const ResolutionProfile next =
      ResolutionProfile::PC | (screen.y > screen.x ? ResolutionProfile::Portrait : ResolutionProfile::Landscape);
  const ResolutionProfile previous = resolutionProfile;
  resolutionProfile = next;
  // Callbacks hear of the flags they watch that changed.
  const auto changed = static_cast<ResolutionProfile>(static_cast<int32_t>(previous) ^ static_cast<int32_t>(next));
  if (changed == ResolutionProfile::None) return;
  // A copy is walked because a callback may register another one, and growing the vector would
  // invalidate the loop. Turning from PC|Landscape (5) to PC|Portrait (9) changes bits 12, so a
  // listener watching only PC is not called.
  const std::vector<CallbackInfo> listeners = callbacks;
  for (const CallbackInfo& c : listeners)
    if ((c.resolutionProfile & changed) != ResolutionProfile::None && c.onChanged) c.onChanged(next);
}
