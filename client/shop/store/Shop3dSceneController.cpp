/*
 * Keeps the 3D set behind the shop in step with the shop's state. Init stores the state and
 * subscribes to it; a new selected item marks the look dirty, and the next Update rebuilds it
 * through ValidateShownSelections. That call works out look and camera with ShopPreviewRules, then
 * passes them on to the stage, the map swap and the simple model. A camera choice, whether from
 * there or from elsewhere in the state, ends in ValidateCamera, which sets stage parts and camera
 * priorities.
 */
#include "client/shop/store/Shop3dSceneController.h"

#include "client/game/CastService.h"
#include "client/game/GameServices.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/DecorationService.h"
#include "client/shell/catalogs/HomeCustomizationService.h"
#include "client/shell/catalogs/HomeShopService.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/shop/store/ShopPreviewRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"

PreviewStage::Pose Shop3dSceneController::PoseOf(HxmShopState::CameraChoice choice) {
  using C = HxmShopState::CameraChoice;
  using P = PreviewStage::Pose;
  switch (choice) {
    case C::Character: return P::Outside;
    case C::Pathway: return P::Pathway;
    case C::Inside: return P::Inside;
    case C::Corner: return P::InsideLeft;
    case C::Wall: return P::InsideRight;
    case C::ZeraCenter: return P::Apparatus;
    case C::Map: return P::Map;
  }
  // Reached only by a value that is no enumerator; the outside view is the fallback.
  return P::Outside;
}

void Shop3dSceneController::Start() {
  // The layout is chosen once, as the scene starts.
  const ScreenMode mode = HomeInterfaceService::GetScreenMode();
  mobile_ = mode == ScreenMode::Mobile || mode == ScreenMode::IOSOverride;
  for (auto* group : {&HxmShopElementsUI, &TopLevelElementsUI, &TooltipElementsUI})
    if (group->Get()) ShowGroup(*group, !mobile_);
  for (auto* group : {&MobileHxmShopElementsUI, &MobileTopLevelElementsUI, &MobileTooltipElementsUI})
    if (group->Get()) ShowGroup(*group, mobile_);
}

void Shop3dSceneController::Init(HxmShopState& state) {
  // Set before the two Validate calls at the end, which return at once without a state.
  state_ = &state;
  // A copy taken once: each preview starts again from this look, so the item tried before leaves
  // no trace in the next one.
  defaultSelections_ = Service::Home().UserService().PlayerCustomizations.Get();
  // Marks and does no work, so several changes before the next Update cost a single rebuild.
  subscriptions_ += state.selectedItem.OnChanged.Subscribe([this](const HxmShopState::ItemPtr&) { areSelectionsDirty_ = true; });
  subscriptions_ += state.cameraChoice.OnChanged.Subscribe([this](HxmShopState::CameraChoice) { ValidateCamera(); });
  subscriptions_ += Service::Home().Customizations().previewAnimation.OnChanged.Subscribe(
      [this](bool play) { HandleOnPreviewAnimationChanged(play); });
  // Looks the map up when called, from shownSelections_ as it is at that moment. An id without a
  // map decoration gives an empty scene name.
  mapSwap.wantedMap = [this] {
    const std::optional<MapDecoration> map = Service::Home().Decorations().GetMapDecoration(shownSelections_.mapId);
    return map ? map->mapSceneName : std::string();
  };
  mapSwap.setBlackout = [this](PreviewMapSwap::Blackout behavior) {
    if (state_) state_->sceneChangeBlackoutBehavior.Set(behavior);
  };
  ValidateCamera();
  ValidateShownSelections();
}

void Shop3dSceneController::ValidateShownSelections() {
  if (!state_) return;
  const CommonItemData* item = state_->selectedItem.Get().get();
  const HomeShopService& shop = Service::Home().Shop();
  std::string warning;
  const ShopPreviewRules::Shown shown =
      ShopPreviewRules::ShownFor(item, defaultSelections_, shop.Packs ? &*shop.Packs : nullptr, &warning);
  if (!warning.empty()) platform::PlatformLog(platform::LogLevel::Warning, warning);
  // Must be written before mapSwap.Validate below, whose wantedMap callback reads the map id from
  // it.
  shownSelections_ = shown.selections;
  shownSelections_.playerPosition = -1;
  // Forced, so the camera is made active again even when the choice stays.
  state_->cameraChoice.ForceSet(shown.camera);
  if (LookStage* look = stage.Get()) look->Show(shownSelections_);
  mapSwap.Validate(*this);
  ValidateSimpleItem();
}

void Shop3dSceneController::ValidateSimpleItem() {
  const CommonItemData* item = state_ ? state_->selectedItem.Get().get() : nullptr;
  // 0 stands for no simple model, which covers a missing state, no selection and an item without a
  // model alike.
  const int32_t id = item && item->SimpleModelId > 0 ? item->SimpleModelId : 0;
  // Selecting another item with the same model, or going from one item without a model to another,
  // leaves the stand untouched.
  if (id == shownSimpleCharacter_) return;
  shownSimpleCharacter_ = id;
  if (LookStage* look = stage.Get()) {
    look->ShowSimpleModel(id);
    // The stand stays out of the way of an item that has no simple model.
    look->SetPartShown(LookStagePart::SimpleModel, id != 0);
  }
}

void Shop3dSceneController::ValidateCamera() {
  if (!state_) return;
  const HxmShopState::CameraChoice choice = state_->cameraChoice.Get();
  // The choice's number is the index into the camera list, so the list must keep the order of
  // CameraChoice. For choice 2 the camera at index 2 gets priority 10 and the others 0; in a list
  // that is too short none is raised.
  const auto active = static_cast<size_t>(choice);
  if (LookStage* look = stage.Get()) PreviewStage::ShowPartsFor(*look, PoseOf(choice));
  const auto& cameras = mobile_ ? mobileCameraList : cameraList;
  for (size_t i = 0; i < cameras.size(); ++i)
    if (platform::VirtualCamera* camera = cameras[i].Get()) camera->SetPriority(i == active ? 10 : 0);
}

void Shop3dSceneController::HandleOnPreviewAnimationChanged(bool play) {
  if (LookStage* look = stage.Get()) look->PlayDeathAnimation(play);
}

void Shop3dSceneController::Update() {
  if (!areSelectionsDirty_) return;
  // Cleared before the rebuild, so a selection changed while it runs sets the flag again and is
  // handled in the next Update.
  areSelectionsDirty_ = false;
  ValidateShownSelections();
}

void Shop3dSceneController::OnDestroy() {
  // The callbacks hold a bare pointer to this controller, so they must be gone before it is.
  subscriptions_.Clear();
  StopAllRoutines();
  mapSwap.Forget();
}
