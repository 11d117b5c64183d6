#pragma once
// The personalization scene: it shows the home selections as the option panel edits them (the
// look's preview, a camera per kind of view, the map swapped behind a black-out, the death
// animation's preview), and on closing stores them as the account's look, tells the home server
// once and goes home. Beside it, the panel of the name the player wants to use in games.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/shell/catalogs/HomeCustomizationService.h"
#include "client/shop/PreviewStage.h"
#include "client/shop/PreviewMapSwap.h"
#include "client/shell/navigation/TransitionOverlay.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/render/CameraRig.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"

namespace Personalization {

class CustomizationSceneController : public UIController {
 public:
  // The set the look stands on.
  platform::Ref<LookStage> stage;
  // One camera per CustomizationCameraType, in its order.
  std::vector<platform::Ref<platform::VirtualCamera>> cameras;
  platform::Ref<SceneChangeUiBlackout> sceneChangeUiBlackout;
  platform::Ref<platform::CanvasGroup> TooltipElementsUI, SceneElementsUI, TopLevelElementsUI;
  platform::Ref<platform::CanvasGroup> MobileTooltipElementsUI, MobileSceneElementsUI, MobileTopLevelElementsUI;

  // The map behind the set; its scene operations are navigation's unless a test sets them.
  PreviewMapSwap mapSwap;
  // Where the close goes: the application's way home unless a test sets it.
  std::function<void()> goHome;

  const std::string& currentlyLoadedMapName() const { return mapSwap.currentlyLoadedMapName(); }
  bool IsSwapping() const { return mapSwap.IsSwapping(); }
  CustomizationCameraType currentView() const { return view_; }

  void Start() override;
  void OnDestroy() override;

  void HandleOnPlayerCustomizationSelectionsChanged(const PlayerCustomizationSelections& selections);
  void SetView(CustomizationCameraType type);
  void HandleOnPreviewAnimationChanged(bool play);
  void OnClose();
  // The stage's view of each camera type, in CustomizationCameraType order.
  static PreviewStage::Pose PoseOf(CustomizationCameraType type);

  static constexpr std::string_view kMusic = Sounds::PERSONALIZE_MUSIC;

 private:
  platform::SubscriptionSet subscriptions_;
  bool closed_ = false;
  CustomizationCameraType view_ = CustomizationCameraType::Inside;
};

// The name the player wants in games, kept in the local store under "GameName".
class CustomizationNamePanel : public UIController {
 public:
  static constexpr int kMaxLength = 20;

  platform::Ref<FWK_InputField> nameInput;
  platform::Ref<platform::Button> submitButton;

  void Start() override;
  void OnDestroy() override { subscriptions_.Clear(); }
  // A name with tag brackets is refused with the error sound; otherwise it is stored trimmed.
  void HandleSubmitName(const std::string& name);

 private:
  platform::SubscriptionSet subscriptions_;
};

}  // namespace Personalization
