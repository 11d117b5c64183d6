#pragma once
// Fitting the interface to the device:
// - SafeAreaController keeps its panel inside the part of the screen that notches, rounded
//   corners and, on request, the on-screen keyboard leave free;
// - FWK_ReferenceResolutionScaler gives its canvas scaler the reference resolution of the
//   screen mode (desktop or phone);
// - FWK_PanelScaler shrinks or grows one panel so that it fits a reference panel;
// - FWK_RadialLayoutGroup places its children on a circle;
// - FWK_Panel reports changes of its rect;
// - FWK_ResolutionEvents classifies the screen as landscape or portrait.
// Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "client/shell/interface/HomeInterfaceService.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/input/InputSource.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/RectTransform.h"

class IScreenModeResponder {
 public:
  virtual ~IScreenModeResponder() = default;
  virtual void SetScreenMode(ScreenMode mode) = 0;
};

enum class RespectVirtualKeyboard : int32_t { Never = 0, Always = 1, HasInputFocus = 2 };

class SafeAreaController : public platform::Component, public IScreenModeResponder {
 public:
  void SetScreenMode(ScreenMode mode) override;
  // A screen that has just been shown: the scene-transition overlay goes after a moment, unless
  // a game-server connection is still pending (its scene change will hide it).
  void OnEnable() override;
  void Update() override;

  void SetInputFocus(bool inputFocus) { hasInputFocus = inputFocus; }
  // Anchors the panel to `area` (screen pixels) in the nearest canvas above it. While that
  // canvas has no size yet nothing is written, and the area counts as not applied, so that a
  // later frame applies it.
  void ApplySafeArea(const platform::input::ScreenRect& area);
  // Whether the on-screen keyboard is cut out of the area.
  bool RespectsKeyboard() const;

  RespectVirtualKeyboard ShouldRespectVirtualKeyboard = RespectVirtualKeyboard::Never;
  platform::input::ScreenRect lastSafeArea;
  // Whether the input of the screen holding this panel has the focus; owners with a text
  // input set it.
  bool hasInputFocus = false;

 private:
  platform::Routine HideTransitionOverlay();
};

class FWK_ReferenceResolutionScaler : public platform::Component, public IScreenModeResponder {
 public:
  static constexpr platform::Vector2 kPcResolution{2048, 1536};
  static constexpr platform::Vector2 kMobileResolution{1600, 1200};

  void Start() override;
  void SetScreenMode(ScreenMode mode) override;
  void ApplyPCResolution();
  void ApplyMobileResolution();
  void SetEditorValuesToDefaults();

  platform::Vector2 pcResolution = kPcResolution;
  platform::Vector2 mobileResolution = kMobileResolution;
};

class FWK_PanelScaler : public platform::Component, public platform::IRectTransformDimensionsHandler {
 public:
  void Start() override { ValidateScale(); }
  void OnRectTransformDimensionsChange() override { ValidateScale(); }
  // Scales `scalePanel` uniformly so that it fits the reference panel times the percentages;
  // a zero-sized panel keeps its scale.
  void ValidateScale();

  float maxWidthPct = 1;
  float maxHeightPct = 1;
  platform::Ref<platform::RectTransform> scalePanel;
  platform::Ref<platform::RectTransform> referencePanel;
};

class FWK_RadialLayoutGroup : public platform::LayoutGroup {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override {}
  // Places the active children on the circle, from StartAngle in steps that spread every child
  // (active or not) from MinAngle to MaxAngle.
  void CalculateRadial();

  bool clockwise = false;
  float fDistance = 0;
  float MinAngle = 0;
  float MaxAngle = 0;
  float StartAngle = 0;

 private:
  void Release();
  std::vector<platform::Ref<platform::RectTransform>> driven_;
};

class FWK_Panel : public platform::Component, public platform::IRectTransformDimensionsHandler {
 public:
  void Start() override { ValidateRect(); }
  void OnRectTransformDimensionsChange() override { ValidateRect(); }
  void ValidateRect();
  // The panel's last known rect, for readers that must not ask the layout.
  const platform::UiRect& rect() const { return rect_; }

  platform::Event<> OnRectChanged;

 private:
  platform::UiRect rect_{};
};

class FWK_ResolutionEvents : public platform::Component, public platform::IRectTransformDimensionsHandler {
 public:
  enum class ResolutionProfile : int32_t {
    None = 0,
    PC = 1,
    Mobile = 2,
    Platform = 3,
    Landscape = 4,
    Portrait = 8,
    Orientation = 12,
  };
  struct CallbackInfo {
    ResolutionProfile resolutionProfile = ResolutionProfile::None;
    std::function<void(ResolutionProfile)> onChanged;
  };

  void Start() override { Validate(); }
  void OnRectTransformDimensionsChange() override { Validate(); }
  void OnDestroy() override { callbacks.clear(); }

  void RegisterAndValidate(ResolutionProfile validateFlags, std::function<void(ResolutionProfile)> onChanged);
  void Validate();
  static platform::Vector2 GetResolution();

  std::vector<CallbackInfo> callbacks;
  ResolutionProfile resolutionProfile = ResolutionProfile::None;
};

constexpr FWK_ResolutionEvents::ResolutionProfile operator|(FWK_ResolutionEvents::ResolutionProfile a,
                                                            FWK_ResolutionEvents::ResolutionProfile b) {
  return static_cast<FWK_ResolutionEvents::ResolutionProfile>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr FWK_ResolutionEvents::ResolutionProfile operator&(FWK_ResolutionEvents::ResolutionProfile a,
                                                            FWK_ResolutionEvents::ResolutionProfile b) {
  return static_cast<FWK_ResolutionEvents::ResolutionProfile>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
