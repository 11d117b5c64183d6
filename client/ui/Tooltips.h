#pragma once
// The tooltip: a small text box next to the pointer while it rests on a control, fading away
// when it leaves. One TooltipView per canvas shows the text; the views register themselves, so
// a trigger without a view of its own uses the shared one (the newest view still alive).
//
// Triggers sit on the controls: TooltipTrigger (a fixed text or a lookup key), its
// TooltipUpdateTrigger (refreshes the shown text, for a running countdown), TooltipTextTrigger
// (the control's own label, for labels that may be cut short) and TooltipColliderTrigger (a
// scene object under the pointer's ray). TutorialTooltipTrigger opens a first-time tip panel
// on hover instead. Hovering needs a mouse: on a phone every trigger operation does nothing.
//
// A shown box fades in over half a second, follows the pointer each frame (kept on screen by
// anchoring it at the pointer's relative screen point and moving it towards the middle), fades
// out by itself after four seconds unless told not to, and hides at once when its control goes
// away or the game information changes. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/shell/FTUEService.h"
#include "client/ui/UIController.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiElements.h"

class CanvasGroupFader;
namespace platform {
class LayoutElement;
}

class TooltipView : public platform::Component {
 public:
  static constexpr float kFadeInSeconds = 0.5f;
  static constexpr float kFadeOutSeconds = 0.25f;
  static constexpr double kAutoFadeSeconds = 4.0;
  // Pixels between the pointer and the box's anchor, towards the middle of the screen.
  static constexpr float kCameraOffset = 40;
  static constexpr float kOverlayOffset = 50;

  platform::Ref<platform::TextLabel> tooltipText;
  // On only for texts longer than characterWrapLimit, so that long texts wrap at its preferred
  // width and short ones keep their natural width.
  platform::Ref<platform::LayoutElement> layoutElement;
  int32_t characterWrapLimit = 75;
  platform::Ref<platform::RectTransform> ParentRectTransform;
  bool fadeOutAutomatically = true;
  platform::Ref<platform::Camera> uiCamera;
  // Once a trigger asks for the camera placement it stays on for the view's life.
  bool UsesScreenSpaceCamera = false;
  platform::Ref<platform::GameObject> TargetObject;

  // `view` when it is alive; otherwise the shared view, replaced first by the newest registered
  // view when it is gone. Null when no view exists.
  static TooltipView* Instance(TooltipView* view = nullptr);

  void Show(std::string_view text, bool overrideToUseScreenSpaceCamera = false);
  void Hide();
  void HideTooltipInstantly();
  // Changes the label only when the text differs.
  void SetText(std::string_view text);
  bool IsShown() const { return m_isShown; }
  bool IsActive() const;
  bool IsFadeInProgress() const { return isFadeInProgress; }
  bool HasGameInfoChangedCallback() const { return hasGameInfoChangedCallback; }

  void HandleSimulationReady();
  void HandleGamePhaseChanged() { HideTooltipInstantly(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Where the mouse pointer is, in screen pixels (z 0): the last position the event system saw.
  static platform::Vector3 PointerPosition();

 private:
  void Fade(bool in, bool instantly);
  void PlaceWithCamera(platform::Vector3 pointer);
  void PlaceOverlay(platform::Vector3 pointer);
  // Sets the pivot from the pointer's relative screen point; false (nothing moved) without a
  // screen. `anchorY` gets the anchor's height, `offset` pixels towards the middle.
  bool SetPivotFor(platform::Vector3 pointer, float offset, float& anchorY);
  void MoveTo(platform::Vector3 world);
  platform::Routine AutoFadeOut();
  platform::Routine WatchGameStart();

  platform::Ref<platform::CanvasGroup> m_canvasGroup;
  platform::Ref<CanvasGroupFader> m_canvasGroupFader;
  platform::Ref<platform::RectTransform> m_rectTransform;
  platform::RoutineHandle startTimerToAutoFadeout;
  bool isFadeInProgress = false;
  bool m_isShown = false;
  bool hasGameInfoChangedCallback = false;
  platform::Subscription simulationReady_;
  platform::Subscription gameInfoChanged_;

  static platform::Ref<TooltipView> m_instance;
  static std::vector<TooltipView*> m_instances;
};

// The view of the game scene's own tooltip canvas; the canvas manager finds it by this type.
class GameTooltipView final : public platform::Component {};

// Whether hover tooltips work on this device (only with a mouse, so never on a phone).
bool TooltipsEnabled();

class TooltipTriggerBase : public UIController,
                           public platform::IPointerEnterHandler,
                           public platform::IPointerExitHandler,
                           public platform::ISelectHandler {
 public:
  platform::Ref<TooltipView> TargetTooltipView;

  void OnPointerEnter(platform::PointerEventData& eventData) override;
  void OnSelect(platform::BaseEventData& eventData) override;
  void OnPointerExit(platform::PointerEventData& eventData) override;
  virtual void StartHover(platform::GameObject* target);
  virtual void StopHover();
  virtual void StopHoverInstantly();
};

// Shows NonLocalizedString when it is set, else the text of LookupKey.
class TooltipTrigger : public TooltipTriggerBase {
 public:
  std::string NonLocalizedString;
  std::string LookupKey;
  // Place the box by the camera of the root canvas when that canvas renders through one.
  bool OverrideCameraFromRootCanvas = false;

  void OnPointerEnter(platform::PointerEventData& eventData) override;
  void StartHover(platform::GameObject* target) override;

 protected:
  std::string Text() const;
};

class TooltipUpdateTrigger final : public TooltipTrigger {
 public:
  // Puts the current text into the view while the view shows this trigger's tooltip (for a
  // countdown that runs); another control's tooltip keeps its text.
  void UpdateText();
};

// Shows the control's own label text without its mark-up, or TooltipText without a label.
class TooltipTextTrigger final : public TooltipTriggerBase {
 public:
  platform::Ref<platform::TextLabel> RtxLabel;
  std::string TooltipText;

  void OnPointerEnter(platform::PointerEventData& eventData) override;
  void StartHover(platform::GameObject* target) override;
};

// What the tooltip of a scene object needs to know of the pointer's ray into the scene; the
// scene's physics installs its own. The stand-in hits nothing.
class IPointerRaySeam {
 public:
  virtual ~IPointerRaySeam() = default;
  // The object whose collider the pointer's ray meets first, or null.
  virtual platform::GameObject* ObjectUnderPointer() const = 0;
  // Whether a pointer button went down in this frame.
  virtual bool PointerPressed() const = 0;

  // The installed seam, else the stand-in. An installed seam must outlive its use; null puts
  // the stand-in back.
  static IPointerRaySeam& Current();
  static void Install(IPointerRaySeam* seam);
};

// The town's physics replaces it with the real ray once the world's screens exist.
class StandInPointerRay final : public IPointerRaySeam {
 public:
  platform::GameObject* ObjectUnderPointer() const override { return hit.Get(); }
  bool PointerPressed() const override { return pressed; }

  platform::Ref<platform::GameObject> hit;
  bool pressed = false;
};

// The tooltip of a scene object: shown while the pointer's ray meets the object's collider,
// hidden at once when the pointer is pressed on it.
class TooltipColliderTrigger final : public UIController {
 public:
  platform::Ref<TooltipView> TargetTooltipView;
  std::string NonLocalizedString;
  std::string LookupKey;
  bool OverrideCameraFromRootCanvas = false;

  void Update() override;
  void OnDisable() override { hovered_ = false; }

  void OnMouseEnter();
  void OnMouseExit();
  void OnMouseDown();

 private:
  bool hovered_ = false;
};

// Opens a first-time tip panel on hover, one tip at a time, and records the tip as seen when
// the player closes it.
class TutorialTooltipTrigger final : public UIController, public platform::IPointerEnterHandler {
 public:
  TutorialTip tip = TutorialTip::WelcomeNewUser;
  platform::Ref<platform::CanvasGroup> tooltipCanvas;
  platform::Ref<platform::GameObject> tipGO;

  void OnPointerEnter(platform::PointerEventData& eventData) override;
  // Closes an open panel and opens a closed one, without marking the tip as seen.
  void SoftClose();
  void Close();
};
