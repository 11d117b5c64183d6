#pragma once
// The full-screen overlay shown while the client changes scene, joins a game or waits for the
// server, and the small blackout panel the preview scenes fade around a map swap.
//
// What the overlay shows is plain state (which parts are visible, the label texts and their
// alignment, the cut-out state). It draws its fade itself: a full-screen image on a canvas of
// its own whose alpha eases towards 1 while either face shows and back to 0 when both are gone
// (FadeSeconds each way), with the normal face's label over it; while any of it shows it takes
// the pointer, so nothing beneath is clicked mid-transition. The normal face shows a
// "please wait" label, an optional background picture and a random loading tip, and offers a
// Force Logout button once it has been up for 20 seconds; the cut-out face shows an animated
// picture chosen by a CutoutTransitionType, with its join text. Both faces can show at once.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"

// The value is also the cut-out animator's state and the suffix of the join-text key.
#define ZIRE_CUTOUT_TRANSITION_TYPES(X) \
  X(NONE, 0)                            \
  X(CLASSIC, 1)                         \
  X(CUSTOM, 2)                          \
  X(TUTORIAL, 3)                        \
  X(FOUR_HORSEMEN, 4)                   \
  X(ALL_ANY, 5)                         \
  X(DRACULAS_PALACE, 6)                 \
  X(WANDERING_SOULS, 7)                 \
  X(PARTY, 8)                           \
  X(RANKED_PRACTICE, 9)                 \
  X(RANKED, 10)                         \
  X(ZERA_TRAITOR, 11)                   \
  X(VIP, 12)                            \
  X(CODE, 100)                          \
  X(SHOP, 200)                          \
  X(LOGOUT, 201)                        \
  X(CUSTOMIZATIONS, 202)                \
  X(HOME, 203)                          \
  X(CAULDRON, 204)
ZIRE_ENUM(CutoutTransitionType, int32_t, ZIRE_CUTOUT_TRANSITION_TYPES)

enum class LabelAlignment { MiddleCenter, MiddleRight };

// A rich-text label as the overlay leaves it.
struct OverlayLabel {
  std::string text;
  bool visible = true;
  LabelAlignment alignment = LabelAlignment::MiddleCenter;
};

// The animator wrapper of the cut-out picture: its integer state is the cut-out type.
struct CutoutAnimatorState {
  int32_t currentState = 0;
  void SetState(int32_t state) { currentState = state; }
};

// A one-shot countdown in unscaled seconds, advanced by its owner's frames.
class OverlayCountdown {
 public:
  void SetTimer(float seconds) {
    remaining_ = seconds;
    running_ = true;
  }
  void Tick(double seconds);
  bool IsRunning() const { return running_; }
  float Remaining() const { return remaining_; }
  platform::Event<> OnCountdownComplete;

 private:
  float remaining_ = 0;
  bool running_ = false;
};

class TransitionOverlayController : public platform::Component {
 public:
  static constexpr float SECONDS_UNTIL_SHOW_LOGOUT = 20;

  // The parts of the overlay; "active" for the containers, "visible" for the rest.
  bool NormalTransitionContainer = false;
  bool BackgroundTextureGO = false;
  bool ArtImageGO = true;  // editor art; the overlay never changes it
  bool LogoutButtonGO = false;
  OverlayLabel TransitionLabel;
  OverlayCountdown LogoutTimer;
  OverlayLabel TipText;
  bool CutoutTransitionContainer = false;
  CutoutAnimatorState CutoutTransitionAnimator;
  OverlayLabel JoinText{"", false, LabelAlignment::MiddleCenter};

  // Picks the loading tip; seed it for a repeatable pick.
  std::mt19937 random{std::random_device{}()};

  void EnableTransitionOverlay(bool enabled, bool showBackgroundTexture, const std::string& messageOverride);
  void EnableCutoutTransitionOverlay(CutoutTransitionType state, const std::string& overrideMessage);
  bool isActive() const { return NormalTransitionContainer; }

  // The drawn fade: below the application's dialogs and loading panel, above every screen.
  static constexpr int32_t FadeSortingOrder = 31000;
  static constexpr float FadeSeconds = 0.25f;
  platform::Ref<platform::CanvasGroup> fadeGroup;
  platform::Ref<platform::Image> fadeImage;
  platform::Ref<platform::TextLabel> fadeLabel;
  // 1 while a face shows, 0 once both are gone.
  float FadeTarget() const;
  float fadeAlpha() const { return fadeAlpha_; }

  void InitializeTipText();
  void InitializeTimerForCountdownToWarning();
  void RemoveTimerListeners();
  void InitializeJoinText(CutoutTransitionType state, const std::string& overrideMessage);
  void HandleOnCountdownComplete();
  void HandleOnClickForceLogout();

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void BuildFade();
  void StepFade(double seconds);

  // One per showing since the last hide: showing twice subscribes twice.
  std::vector<platform::Subscription> countdownListeners_;
  float fadeAlpha_ = 0;
};

// The panel the preview scenes fade in and out around a map swap; each fade takes half a
// second.
class SceneChangeUiBlackout : public platform::Component {
 public:
  enum class Behavior : int32_t { Hidden = 0, Showing = 1, Shown = 2, Hiding = 3 };

  platform::Color backgroundImage = platform::Color::White();
  OverlayLabel pleaseWaitText;
  // The animator's integer parameter "State".
  int32_t animatorState = 0;
  Behavior behavior = Behavior::Hidden;
  float pctDone = 0;
  float showSpeed = 1, hideSpeed = 1;  // editor values the fade does not read

  void SetBehavior(Behavior b);
  void StartShowing() { SetBehavior(Behavior::Showing); }
  void StartHiding() { SetBehavior(Behavior::Hiding); }
  void ShowInstantly();
  void HideInstantly();
  void SetAnimatorState() { animatorState = static_cast<int32_t>(behavior); }

 protected:
  void Start() override;
  void Update() override;
};
