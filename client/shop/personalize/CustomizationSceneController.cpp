#include "client/shop/personalize/CustomizationSceneController.h"

#include <iterator>

#include "client/game/CastService.h"
#include "client/game/GameServices.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Homewise.h"
#include "client/shell/NavigationController.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/audio/HomeAudioService.h"
#include "client/shell/catalogs/DecorationService.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/shop/personalize/CastLooks.h"
#include "foundation/settings/Storage.h"
#include "foundation/text/SharedUtils.h"
#include "foundation/text/TextCompare.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"

namespace Personalization {

namespace {

void Log(const std::string& line) { platform::PlatformLog(platform::LogLevel::Info, line); }

HomeCustomizationService& Looks() { return Service::Home().Customizations(); }

NavigationController* Navigation() {
  ApplicationController* app = ApplicationController::ApplicationContext.Get();
  return app ? app->navigationController : nullptr;
}

std::string DecorationSprite(DecorationType type, int32_t id) {
  const BaseDecoration* d = id == 0 ? nullptr : Service::Home().Decorations().GetDecorationByDecorationType(type, id);
  return d ? d->sprite : std::string();
}

const char* ViewName(CustomizationCameraType type) {
  static constexpr const char* kNames[] = {"Outside", "Inside", "Pathway", "InsideLeft", "InsideRight", "ZeraCenter", "Map"};
  const auto index = static_cast<size_t>(type);
  return index < std::size(kNames) ? kNames[index] : "Inside";
}

}  // namespace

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
  HandleOnPlayerCustomizationSelectionsChanged(looks.myCustomizationSelections.Get());
  SetView(looks.cameraType.Get());
  HandleOnPreviewAnimationChanged(looks.previewAnimation.Get());
  Service::Home().AudioService().PlayMusic(kMusic, true);
}

void CustomizationSceneController::OnDestroy() {
  subscriptions_.Clear();
  currentlyLoadedMapName.clear();
  StopAllRoutines();
  swapping_ = false;
}

void CustomizationSceneController::HandleOnPlayerCustomizationSelectionsChanged(const PlayerCustomizationSelections& s) {
  ShowPicture(characterImage.Get(), BustOf(&GameServices::Instance().Cast(), s.skinId));
  const PetAsset* pet = s.petId == 0 ? nullptr : GameServices::Instance().Cast().GetPetAt(s.petId);
  ShowPicture(petImage.Get(), pet ? pet->headshot : std::string());
  ShowPicture(houseImage.Get(), DecorationSprite(DecorationType::House, s.houseId));
  ShowPicture(mapImage.Get(), DecorationSprite(DecorationType::Map, s.mapId));
  if (platform::TextLabel* t = lookText.Get())
    t->SetText(l10n("SKIN_" + std::to_string(s.skinId)) + "\n" + l10n(s.petId == 0 ? "PET_SKIN_-1" : "PET_" + std::to_string(s.petId)));
  ValidateMap();
}

void CustomizationSceneController::SetView(CustomizationCameraType type) {
  view_ = type;
  const auto active = static_cast<size_t>(type);
  for (size_t i = 0; i < cameras.size(); ++i)
    if (platform::VirtualCamera* camera = cameras[i].Get()) camera->SetPriority(i == active ? 10 : 0);
  if (platform::TextLabel* t = viewText.Get()) t->SetText(ViewName(type));
  // The death animation does not play behind the map.
  if (type == CustomizationCameraType::Map) HandleOnPreviewAnimationChanged(false);
}

void CustomizationSceneController::HandleOnPreviewAnimationChanged(bool play) { SetActive(deathAnimationPreview, play); }

void CustomizationSceneController::OnClose() {
  if (closed_) return;  // a second press while the way home runs sends nothing more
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

// ---- the map

std::string CustomizationSceneController::WantedMapScene() const {
  const std::optional<MapDecoration> map = Service::Home().Decorations().GetMapDecoration(Looks().myCustomizationSelections.Get().mapId);
  return map ? map->mapSceneName : std::string();
}

// One swap at a time: a map chosen during a swap is loaded when the swap has looked again.
void CustomizationSceneController::ValidateMap() {
  if (swapping_) return;
  const std::string wanted = WantedMapScene();
  if (wanted.empty() || wanted == currentlyLoadedMapName) return;
  swapping_ = true;
  StartRoutine(SwapMapAsync(currentlyLoadedMapName, wanted));
}

platform::Routine CustomizationSceneController::SwapMapAsync(std::string from, std::string to) {
  Log("SwapMapAsync from " + from + " to " + to);
  NavigationController* navigation = Navigation();
  if (!from.empty()) {
    if (SceneChangeUiBlackout* blackout = sceneChangeUiBlackout.Get()) blackout->SetBehavior(SceneChangeUiBlackout::Behavior::Showing);
    co_await platform::WaitSeconds{0.5};
    Log("SwapMapAsync cleanly unload " + from);
    if (unloadMap)
      co_await unloadMap(from);
    else if (navigation)
      co_await navigation->CleanlyUnloadMap(from);
  }
  Log("SwapMapAsync load " + to);
  if (loadMap)
    co_await loadMap(to);
  else if (navigation)
    co_await navigation->ShowMapSceneAdditive(to);
  currentlyLoadedMapName = to;
  swapping_ = false;
  co_await platform::NextFrame{};
  if (SceneChangeUiBlackout* blackout = sceneChangeUiBlackout.Get()) blackout->SetBehavior(SceneChangeUiBlackout::Behavior::Hiding);
  co_await platform::NextFrame{};
  co_await platform::WaitSeconds{0.5};
  ValidateMap();
}

// ---- the name

void CustomizationNamePanel::Start() {
  FWK_InputField* field = nameInput.Get();
  if (field) {
    field->SetText(Utils::Storage::GetString(Utils::Storage::Key::GameName, ""));
    field->characterLimit = kMaxLength;
    subscriptions_ += field->onSubmit.Subscribe([this](const std::string& text) { HandleSubmitName(text); });
    RemoveNavigationFrom(field);
  }
  if (platform::Button* button = submitButton.Get())
    subscriptions_ += button->onClick.Subscribe([this] {
      if (FWK_InputField* f = nameInput.Get()) HandleSubmitName(f->text());
    });
}

void CustomizationNamePanel::HandleSubmitName(const std::string& name) {
  PlayClickSound();
  if (SharedUtils::ContainsLessThanAndGreaterThanTags(name)) {
    PlaySound(kErrorSound);
    return;
  }
  const std::string trimmed(TextCompare::TrimWhiteSpace(name));
  Utils::Storage::SetString(Utils::Storage::Key::GameName, trimmed);
  Utils::Storage::Save();
  if (FWK_InputField* field = nameInput.Get()) field->SetText(trimmed);
}

}  // namespace Personalization
