#pragma once
// The root of every canvas of the game scene's heads-up display. The canvas manager makes a
// canvas from its template and calls Init; from then on the canvas shows or hides itself by one
// rule, re-run at every change of what the rule reads: the admin scene, the developer's
// hide-all switch, the game phase and the cinematic playing. Hiding goes through the canvas
// group only (invisible, clicks pass through, controls off): the canvas and its panels keep
// running, and nothing is destroyed.

#include <cstdint>

#include "client/shell/navigation/SceneManifest.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/UiElements.h"

// What the visibility rule reads.
struct GameCanvasInputs {
  bool adminSceneLoaded = false;
  bool devDisableUi = false;
  bool resultsPhase = false;
  bool cinematicHidesGameUi = false;
  bool trialPhase = false;
  bool whoDiedPhase = false;
};

class GameCanvas final : public platform::Component {
 public:
  // When the canvas hides (bit flags).
  enum AppearanceBehavior : uint32_t {
    Always = 0,
    HideDuringCinematics = 1,
    HideDuringTrial = 2,
    HideDuringWhoDied = 4,
    ShowAtEndGame = 8,
  };
  static constexpr std::string_view AdminSceneName = SceneNames::AdminSceneUI;

  // The rule, first match wins: hidden with the admin scene or the hide-all switch; shown for
  // Always; shown in the results with ShowAtEndGame; hidden by each Hide flag while its
  // condition holds; otherwise shown.
  static bool ShouldBeVisible(uint32_t appearanceBehavior, const GameCanvasInputs& inputs);

  platform::Ref<platform::Canvas> canvas;
  platform::Ref<platform::CanvasGroup> canvasGroup;
  bool isAdminSceneLoaded = false;
  uint32_t appearanceBehavior = Always;

  // Once, right after the canvas is made: takes its canvas (drawn by the UI camera) and group,
  // follows every input of the rule and applies it.
  void Init(platform::Camera* uiCamera);
  static bool IsAdminSceneLoaded();
  // The rule's inputs as they are now.
  GameCanvasInputs CurrentInputs() const;
  void ValidateVisible();
  // Shows or hides regardless of the rule, until the next event re-runs it.
  void SetIsVisible(bool isVisible);
  platform::Camera* GetCamera() const { return canvas ? canvas->worldCamera() : nullptr; }

  void OnDestroy() override { subscriptions_.Clear(); }

 private:
  platform::SubscriptionSet subscriptions_;
};
