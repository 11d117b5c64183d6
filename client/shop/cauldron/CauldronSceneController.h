#pragma once
// The cauldron scene: it starts the scene in the layout the screen asks for, keeps the camera
// view, turns every cauldron status into potion states, a witch pose and the dialogue's text,
// brews the day's free potion through the shop's purchase, claims the full week, and runs the
// daily and weekly reveals. The server owns every number; the scene renders what it sends.

#include <optional>
#include <vector>

#include "client/home/settings/SettingsController.h"
#include "client/shell/catalogs/HomeCauldronService.h"
#include "client/shop/cauldron/CauldronPotion.h"
#include "client/shop/cauldron/CauldronReward.h"
#include "client/shop/cauldron/CauldronSceneRules.h"
#include "client/shop/cauldron/CauldronWidgets.h"
#include "client/ui/UIController.h"
#include "platform/core/Routine.h"
#include "platform/physics/Physics.h"
#include "platform/render/CameraRig.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "client/ui/FWK_InputField.h"

// The scene's debug panel: it only lists the item types; nothing reads its inputs.
class DebugCauldronMenuController final : public platform::Component {
 public:
  platform::Ref<FWK_InputField> ShopTesterQuantity, ShopTesterID;
  platform::Ref<platform::Dropdown> ShopTesterType;

  void Awake() override;
};

class CauldronSceneController final : public UIController {
 public:
  static constexpr int kActiveCameraPriority = 10;

  // One virtual camera per view, in the views' order.
  std::vector<platform::Ref<platform::VirtualCamera>> cameras;
  platform::Ref<platform::Camera> mainCamera;
  // Moves the main camera to the live view; the scene drives it each frame.
  platform::Ref<platform::CameraBrain> cameraBrain;
  // The settings popup of each layout (its phone and wide templates).
  platform::Ref<SettingsPopupOpener> settingsPopup, settingsPopupMobile;
  // What the main camera's pointer ray meets: the shelf, the potions and their tooltips.
  platform::PhysicsWorld physics;
  platform::Ref<platform::GameObject> _potionRackBigCollider;
  platform::Ref<platform::GameObject> _witchParent;
  platform::Ref<platform::Animator> _witchAnim;
  std::vector<platform::Ref<CauldronPotionController>> _potionControllers;
  platform::Ref<platform::render::SpriteRenderer> _rewardGlow;
  platform::Ref<platform::Animator> _rewardAnim;
  platform::Ref<CauldronRewardController> _rewardController;
  float _witchPotionViewAlpha = 0.25f;
  float _witchDefaultAlpha = 1.0f;

  platform::Ref<platform::CanvasGroup> DebugElementsUI, RewardElementsUI, SceneElementsUI, TopLevelElementsUI;
  platform::Ref<platform::CanvasGroup> MobileDebugElementsUI, MobileRewardElementsUI, MobileSceneElementsUI, MobileTopLevelElementsUI;
  platform::Ref<platform::GameObject> HDCanvases, MobileCanvases;

  // ---- filled when the scene starts
  platform::Ref<platform::CanvasGroup> _debugMenu, _cauldronRewardUI;
  platform::Ref<platform::RectTransform> _safeArea;
  platform::Ref<CauldronBannerController> _bannerController;
  platform::Ref<CauldronDialogueController> _dialogueController;
  platform::Ref<CauldronCurrencyRewardController> _currencyRewardController;
  platform::Ref<DebugCauldronMenuController> _debugController;
  std::vector<platform::Ref<platform::render::Renderer>> _witchRenderers;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  void OnPotionInteract(CauldronPotionController& potion);
  void ClickFreePotion();
  void ClickClaimReward();
  void ClickConfirmWeeklyRewardReveal();
  void SetCameraView(CauldronCameraType view);
  // The dialogue's way back from the potions.
  void ShowDefaultView() { SetCameraView(CauldronCameraType::Default); }
  void HandleClickSettings() { ToggleSettingsPopup(); }
  void ToggleSettingsPopup();
  void OnClose();
  void OnPotionInteractAnimationFinish() {}
  void OnCauldronStatus(const CauldronSceneRules::Status& status);
  void HandleOnViewChanged(const CauldronCameraType& view) { OnSetView(view); }

  // Developer hooks of the debug panel's buttons; they do nothing.
  void ForceProgressCauldron(int32_t) {}
  void ResetCauldronCooldown() {}
  void RewardTest() {}
  void ResetRewardController() {}
  void RefitRewardController() {}
  void TestMultipleRewardController() {}

  // The active camera's index, -1 before the first view.
  int activeCamera() const { return activeCamera_; }
  // The brew that waits for the server's answer.
  bool brewPending() const { return pendingBrew_.Get() != nullptr; }

 private:
  platform::Routine StartUp();
  void ChooseLayout();
  void InitPotions();
  void SetPotionData();
  void CheckPreviewResult(std::vector<CauldronSceneRules::Item> items);
  void OnSetView(CauldronCameraType view);
  void SetWitchState(int32_t state);
  void OnPurchaseResult(const Home::Shop::ProductPurchaseResult& result);
  platform::Routine PlayDailyRewardRevealAnim(platform::Ref<CauldronPotionController> potion, int32_t points);
  platform::Routine PlayWeeklyRewardRevealAnim(CauldronSceneRules::Item item);
  platform::Routine ConfirmWeeklyRewardReveal();
  // A callback for a widget of the scene: it runs `operation` on the scene while the scene
  // lives (a widget may outlast it to the end of a frame) and does nothing after.
  template <typename... Args>
  auto OnScene(void (CauldronSceneController::*operation)(Args...));

  int activeCamera_ = -1;
  platform::Ref<CauldronPotionController> pendingBrew_;
  platform::RoutineHandle dailyReveal_;
  platform::Subscription status_, view_, purchase_;
  platform::SubscriptionSet potionUses_;
};
