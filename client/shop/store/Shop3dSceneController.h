#pragma once
// The set behind the shop's interface: the selected item on the player's own look (the
// account's saved selections with the item's fields set, a pack's preview items, a simple
// model on its stand for an item with no place on the look), a camera per kind of view in each
// layout, and the town map behind it swapped with the shop's black-out. Changes of the selected
// item within a frame make one rebuild on the next frame.

#include <string>
#include <vector>

#include "client/shop/PreviewStage.h"
#include "client/shop/PreviewMapSwap.h"
#include "client/shop/store/HxmShopState.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/render/CameraRig.h"
#include "platform/ui/Canvas.h"

class Shop3dSceneController : public UIController {
 public:
  // The set: the look, the simple model's stand, the interior and the death animation's
  // apparatus.
  platform::Ref<LookStage> stage;
  // One camera per CameraChoice, in its order, for each layout.
  std::vector<platform::Ref<platform::VirtualCamera>> cameraList, mobileCameraList;
  platform::Ref<platform::CanvasGroup> HxmShopElementsUI, TopLevelElementsUI, TooltipElementsUI;
  platform::Ref<platform::CanvasGroup> MobileHxmShopElementsUI, MobileTopLevelElementsUI, MobileTooltipElementsUI;
  PreviewMapSwap mapSwap;

  // First of the shop's panels to get the state.
  void Init(HxmShopState& state);
  void ValidateShownSelections();
  void ValidateCamera();
  // The stage's view of each camera choice, in CameraChoice order.
  static PreviewStage::Pose PoseOf(HxmShopState::CameraChoice choice);
  void HandleOnPreviewAnimationChanged(bool play);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  const PlayerCustomizationSelections& shownSelections() const { return shownSelections_; }
  int32_t shownSimpleCharacter() const { return shownSimpleCharacter_; }
  bool usesMobileCameras() const { return mobile_; }

 private:
  void ValidateSimpleItem();

  HxmShopState* state_ = nullptr;
  PlayerCustomizationSelections defaultSelections_;
  PlayerCustomizationSelections shownSelections_;
  bool areSelectionsDirty_ = false;
  bool mobile_ = false;
  int32_t shownSimpleCharacter_ = 0;
  platform::SubscriptionSet subscriptions_;
};
