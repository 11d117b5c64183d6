/*
 * Runs the personalization scene by listening to three shared values of the customization service
 * (the selections, the camera type and the preview flag) and passing each change on to the stage,
 * the cameras and the map swap. The option panel writes those values, so neither side calls the
 * other. Start fills in the map swap's hooks before the selections first reach it, and that order
 * matters. Closing copies the selections to the user service, sends them and leaves. The name
 * panel stands apart and works only on the local store.
 */
#include "client/shop/personalize/CustomizationSceneController.h"

#include <iterator>

#include "client/game/CastService.h"
#include "client/game/GameServices.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Homewise.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/audio/HomeAudioService.h"
#include "client/shell/catalogs/DecorationService.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "foundation/settings/Storage.h"
#include "foundation/text/SharedUtils.h"
#include "foundation/text/TextCompare.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"

namespace Personalization {

namespace {

HomeCustomizationService& Looks() { return Service::Home().Customizations(); }

}  // namespace

// The switch has no default, which lets a compiler warn when a new type lacks its case.
// BuildLayout calls this for the types in order to get one stage view for each.
PreviewStage::Pose CustomizationSceneController::PoseOf(CustomizationCameraType type) {
  using C = CustomizationCameraType;
  using P = PreviewStage::Pose;
  switch (type) {
    case C::Outside: return P::Outside;
    case C::Inside: return P::Inside;
    case C::Pathway: return P::Pathway;
    case C::InsideLeft: return P::InsideLeft;
    case C::InsideRight: return P::InsideRight;
    case C::ZeraCenter: return P::Apparatus;
    case C::Map: return P::Map;
  }
  // Reached only by a value that matches no case above; it is then shown as Inside.
  return P::Inside;
}

void CustomizationSceneController::Start() {
  // The home scene's cut-out picture covered the way here; navigation lowers only the plain
  // overlay once the scene is in.
  if (ApplicationController* app = ApplicationController::ApplicationContext.Get()) app->DisableCutoutTransitionOverlay();
  const bool phone = HomeInterfaceService::GetScreenMode() == ScreenMode::Mobile ||
                     HomeInterfaceService::GetScreenMode() == ScreenMode::IOSOverride;
  for (auto* group : {&TooltipElementsUI, &SceneElementsUI, &TopLevelElementsUI}) ShowGroup(*group, !phone);
  for (auto* group : {&MobileTooltipElementsUI, &MobileSceneElementsUI, &MobileTopLevelElementsUI}) ShowGroup(*group, phone);
  HomeCustomizationService& looks = Looks();
  subscriptions_ += looks.myCustomizationSelections.OnChanged.Subscribe(
      [this](const PlayerCustomizationSelections& s) { HandleOnPlayerCustomizationSelectionsChanged(s); });
  subscriptions_ += looks.cameraType.OnChanged.Subscribe([this](CustomizationCameraType type) { SetView(type); });
  subscriptions_ += looks.previewAnimation.OnChanged.Subscribe([this](bool play) { HandleOnPreviewAnimationChanged(play); });
  mapSwap.endOfFrameBeforeLoad = false;
  // The hook reads the selections anew on each call, so the swap gets the map chosen by then and
  // not the one chosen at Start. A map id without a decoration gives an empty name.
  mapSwap.wantedMap = [] {
    const std::optional<MapDecoration> map = Service::Home().Decorations().GetMapDecoration(Looks().myCustomizationSelections.Get().mapId);
    return map ? map->mapSceneName : std::string();
  };
  mapSwap.setBlackout = [this](PreviewMapSwap::Blackout behavior) {
    if (SceneChangeUiBlackout* blackout = sceneChangeUiBlackout.Get()) blackout->SetBehavior(behavior);
  };
  // The three handlers run once by hand with the current values, so a selection or camera set
  // before this scene started still shows. The swap's hooks must be set by now, because the first
  // handler already calls Validate.
  HandleOnPlayerCustomizationSelectionsChanged(looks.myCustomizationSelections.Get());
  SetView(looks.cameraType.Get());
  HandleOnPreviewAnimationChanged(looks.previewAnimation.Get());
  Service::Home().AudioService().PlayMusic(kMusic, true);
}

void CustomizationSceneController::OnDestroy() {
  // The handlers capture this object, so they are dropped before it goes.
  subscriptions_.Clear();
  StopAllRoutines();
  mapSwap.Forget();
}

void CustomizationSceneController::HandleOnPlayerCustomizationSelectionsChanged(const PlayerCustomizationSelections& s) {
  if (LookStage* look = stage.Get()) look->Show(s);
  mapSwap.Validate(*this);
}

void CustomizationSceneController::SetView(CustomizationCameraType type) {
  view_ = type;
  // The type's number is the index into cameras: the matching one gets priority 10 and the others
  // 0. A type beyond the end of the list leaves all of them at 0.
  const auto active = static_cast<size_t>(type);
  for (size_t i = 0; i < cameras.size(); ++i)
    if (platform::VirtualCamera* camera = cameras[i].Get()) camera->SetPriority(i == active ? 10 : 0);
  if (LookStage* look = stage.Get()) PreviewStage::ShowPartsFor(*look, PoseOf(type));
  // The death animation does not play behind the map.
  if (type == CustomizationCameraType::Map) HandleOnPreviewAnimationChanged(false);
}

void CustomizationSceneController::HandleOnPreviewAnimationChanged(bool play) {
  if (LookStage* look = stage.Get()) look->PlayDeathAnimation(play);
}

void CustomizationSceneController::OnClose() {
  if (closed_) return;  // a second press while the way home runs sends nothing more
  // Set before anything is sent or called, so a close that comes back in through goHome stops at
  // the check above.
  closed_ = true;
  const PlayerCustomizationSelections selections = Looks().myCustomizationSelections.Get();
  HomeUserService& user = Service::Home().UserService();
  user.PlayerCustomizations.Set(selections);
  user.SendCustomizationSettings(selections);
  if (goHome) {
    goHome();
  } else if (ApplicationController* app = ApplicationController::ApplicationContext.Get()) {
    app->ReturnToHome("", CutoutTransitionType::HOME);
  }
}

// ---- the name

void CustomizationNamePanel::Start() {
  FWK_InputField* field = nameInput.Get();
  if (field) {
    // The stored name goes in before the submit listener is attached, so filling the field is not
    // taken for a new name.
    field->SetText(Utils::Storage::GetString(Utils::Storage::Key::GameName, ""));
    field->characterLimit = kMaxLength;
    subscriptions_ += field->onSubmit.Subscribe([this](const std::string& text) { HandleSubmitName(text); });
    RemoveNavigationFrom(field);
  }
  if (platform::Button* button = submitButton.Get())
    subscriptions_ += button->onClick.Subscribe([this] {
      // The field is looked up again at the press, as it may be gone by then. The button and the
      // field's own submit end in the same handler.
      if (FWK_InputField* f = nameInput.Get()) HandleSubmitName(f->text());
    });
}

void CustomizationNamePanel::HandleSubmitName(const std::string& name) {
  PlayClickSound();
  if (SharedUtils::ContainsLessThanAndGreaterThanTags(name)) {
    PlaySound(kErrorSound);
    return;
  }
  // The trimmed text is both stored and put back in the field, so the player sees what was kept: "
  // Ann " becomes "Ann". A refused name has already returned, leaving the store and the field as
  // they were.
  const std::string trimmed(TextCompare::TrimWhiteSpace(name));
  Utils::Storage::SetString(Utils::Storage::Key::GameName, trimmed);
  Utils::Storage::Save();
  if (FWK_InputField* field = nameInput.Get()) field->SetText(trimmed);
}

}  // namespace Personalization
