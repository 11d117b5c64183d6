#pragma once
// The personalization scene: it shows the home selections as the option panel edits them (the
// look's preview, a camera per kind of view, the map swapped behind a black-out, the death
// animation's preview), and on closing stores them as the account's look, tells the home server
// once and goes home. Beside it, the panel of the name the player wants to use in games.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/shell/catalogs/HomeCustomizationService.h"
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
  // The look's preview: the skin's bust, the pet, the house and map pictures, a line of the rest.
  platform::Ref<platform::Image> characterImage, petImage, houseImage, mapImage;
  platform::Ref<platform::TextLabel> lookText, viewText;
  platform::Ref<platform::GameObject> deathAnimationPreview;
  // One camera per CustomizationCameraType, in its order.
  std::vector<platform::Ref<platform::VirtualCamera>> cameras;
  platform::Ref<SceneChangeUiBlackout> sceneChangeUiBlackout;
  platform::Ref<platform::CanvasGroup> TooltipElementsUI, SceneElementsUI, TopLevelElementsUI;
  platform::Ref<platform::CanvasGroup> MobileTooltipElementsUI, MobileSceneElementsUI, MobileTopLevelElementsUI;

  // The map scenes' operations: navigation's unless a test sets them.
  std::function<platform::Routine(std::string)> unloadMap, loadMap;
  // Where the close goes: the application's way home unless a test sets it.
  std::function<void()> goHome;

  std::string currentlyLoadedMapName;
  bool IsSwapping() const { return swapping_; }
  CustomizationCameraType currentView() const { return view_; }

  void Start() override;
  void OnDestroy() override;

  void HandleOnPlayerCustomizationSelectionsChanged(const PlayerCustomizationSelections& selections);
  void SetView(CustomizationCameraType type);
  void HandleOnPreviewAnimationChanged(bool play);
  void OnClose();

  static constexpr const char* kMusic = "Audio/Music/PersonalizeMusic.wav";

 private:
  void ValidateMap();
  platform::Routine SwapMapAsync(std::string from, std::string to);
  std::string WantedMapScene() const;

  platform::SubscriptionSet subscriptions_;
  bool swapping_ = false;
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
