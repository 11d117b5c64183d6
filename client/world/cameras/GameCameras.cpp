/*
 * Decides which of the town's virtual cameras is live and carries that choice through to the real
 * camera. Changes in the game state make DefaultCameraState take a fresh snapshot, pick a camera
 * index from it and raise that camera's priority in its list. Cerebro steps the camera brain, and
 * as cameras go live it supplies the blend and switches the drawn layers and the sprite sorting.
 * The smaller components follow targets, drive an animator from the phases and register the main
 * and UI cameras. Registration happens in Awake, so that code running in Start can look those
 * cameras up.
 */
#include "client/world/cameras/GameCameras.h"

#include <string>

#include "client/game/CameraService.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameServices.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/catalogs/DecorationService.h"
#include "client/ui/AnimatorStateController.h"
#include "client/world/TownServices.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/cast/HxmCharacter.h"
#include "platform/core/AnimationCurve.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "protocol/game/EventMessages.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/records/Customization.h"
#include "rules/records/TrialRecords.h"

namespace {

void Warn(const std::string& text) { platform::PlatformLog(platform::LogLevel::Warning, text); }

}  // namespace

// ---- CinecamCameraList

void CinecamCameraList::SetActiveCamera(int activeCamera, int priority) {
  // The other cameras in the list drop to 0, so at most one holds the given priority; an index
  // outside the list leaves them all at 0. Empty entries are skipped but keep their place, since
  // the index is the camera's identity.
  for (size_t i = 0; i < CameraList.size(); ++i)
    if (platform::VirtualCamera* camera = CameraList[i].Get())
      camera->SetPriority(static_cast<int>(i) == activeCamera ? priority : 0);
}

// ---- DefaultCameraState

std::function<std::optional<int>(int32_t)>& DefaultCameraState::DeathAnimationCamera() {
  // The catalog's death animations all play in front of the gallows at the standard distance;
  // an animation the catalog does not know has no camera.
  static std::function<std::optional<int>(int32_t)> lookup = [](int32_t id) -> std::optional<int> {
    // An empty answer is not fatal: GetTrialCamera logs a warning and uses TrialInProgressCamera.
    if (!Service::Home().HasDecorations()) return std::nullopt;
    DecorationService& decorations = Service::Home().Decorations();
    // Id 0 stands for no particular animation, so the default of the map in the local player's
    // customizations is taken, or that of map 0 when there are none.
    const std::optional<PropDecoration> animation =
        id == 0 ? decorations.GetDefaultDeathAnimationForMap(town::GetCustomizations(town::GetMyPosition())
                                                                 ? town::GetCustomizations(town::GetMyPosition())->mapId
                                                                 : 0)
                : decorations.GetPropDecorationByType(DecorationType::DeathAnimation, id);
    if (!animation) return std::nullopt;
    return static_cast<int>(::DeathAnimationCamera::DEFAULT);
  };
  // The reference is to a single static function, so assigning to it replaces the lookup for every
  // later trial.
  return lookup;
}

// A negative defendant position means there is nobody whose animation could be looked up, so the
// ordinary trial camera is used without a warning.
int DefaultCameraState::GetTrialCamera(const TrialData& trial) {
  if (trial.defendantPosition < 0) return TrialInProgressCamera;
  const PlayerCustomizationSelections* selections = town::GetCustomizations(trial.defendantPosition);
  const int32_t id = selections ? selections->deathAnimation : 0;
  // The lookup is tested first because calling an empty std::function throws.
  if (std::optional<int> camera = DeathAnimationCamera() ? DeathAnimationCamera()(id) : std::nullopt) return *camera;
  Warn("Failed to find death animation with ID " + std::to_string(id));
  return TrialInProgressCamera;
}

// Works from its arguments alone, and the order of the tests sets the precedence. During play, the
// death report and the trial come before the check for a main character, a ghost comes before the
// day and discussion views, and the zone decides last. An empty choice means the current camera
// stays, as Apply then does nothing.
CameraChoice DefaultCameraState::Choose(const CameraChoiceState& s, const std::set<PlayPhase>& discussionPhases) {
  // Zone 101 has to be tested before the general case, or the jail would count as somebody's
  // house. With myPosition 3, zone 3 gives MyHouseZone and zone 5 gives YourHouseZone; a negative
  // zone other than -1 gives no choice.
  const auto zoneCamera = [&]() -> CameraChoice {
    if (s.zone == -1) return {OutsideZone};
    if (s.zone == 101) return {JailZone};
    if (s.zone == s.myPosition) return {MyHouseZone};
    if (s.zone >= 0) return {YourHouseZone};
    return {};
  };
  const CameraChoice mainDead{MainDeadState, true};
  if (s.gamePhase == GamePhase::PLAY) {
    switch (s.playPhase) {
      case PlayPhase::WHO_DIED_AND_HOW:
      case PlayPhase::POST_TRIAL_WHO_DIED_AND_HOW:
        // The Next subphase holds whatever camera is already live.
        if (s.whoDied == WhoDiedAndHowSubphase::Next) return {};
        return {WhoDiedCamera};
      case PlayPhase::TRIAL: {
        if (!s.trial) return {s.trialCamera};
        if (s.trial->IsProsecution() || s.trial->IsHangman()) return {s.trialCamera};
        const TrialPhase phase = s.trial->trialPhase;
        if (phase == TrialPhase::STARTING || phase == TrialPhase::PRE_DEFENSE || phase == TrialPhase::RETURNING)
          return {TrialStartingCamera};
        return {s.trialCamera};
      }
      default: break;
    }
    if (!s.hasMainCharacter) return mainDead;
    // A ghost skips the shared day and discussion views and is shown by the zone it is in.
    if (s.mainIsGhost) return zoneCamera();
    if (s.playPhase == PlayPhase::DAY || s.playPhase == PlayPhase::NIGHT_START || s.playPhase == PlayPhase::FIRST_DAY)
      return {DayStartCamera};
    if (discussionPhases.contains(s.playPhase)) return {DiscussionCamera};
    return zoneCamera();
  }
  if (s.firstRankedLobby || s.gamePhase == GamePhase::PICK_NAMES || s.gamePhase == GamePhase::ROLE_REVEAL)
    return {PickNamesCamera};
  if (!s.hasMainCharacter) return mainDead;
  return zoneCamera();
}

// Every subscription leads to the same Validate, which reads the whole state again, so it does not
// matter which event arrives first. Without a simulation nothing is subscribed, but a first camera
// is still chosen.
void DefaultCameraState::Start() {
  if (GameSimulation* sim = Town().Simulation()) {
    subs_ += sim->zoning.OnZoneChanged.Subscribe([this](int32_t) { Validate(); });
    subs_ += sim->trialData.OnChanged.Subscribe([this](const auto&) { Validate(); });
    subs_ += sim->whoDiedAndHowSubphase.OnChanged.Subscribe([this](const auto&) { Validate(); });
    if (sim->observations) {
      subs_ += sim->observations->gameInfo.OnDataChanged.Subscribe([this](const auto&) { Validate(); });
      subs_ += sim->observations->lobby.OnDataChanged.Subscribe([this](const auto&) { Validate(); });
    }
  }
  // Recorded before the first Validate so that Update reacts only to a later change.
  hadMainCharacter_ = Town().Cast().mainCharacter != nullptr;
  Validate();
}

void DefaultCameraState::Update() {
  // The cast tells of no main character's coming and going, so the view watches for it.
  const bool hasMain = Town().Cast().mainCharacter != nullptr;
  if (hasMain == hadMainCharacter_) return;
  hadMainCharacter_ = hasMain;
  Validate();
}

// The handlers capture this, so they must not outlive the component.
void DefaultCameraState::OnDestroy() { subs_.Clear(); }

void DefaultCameraState::Validate() {
  const GameSimulation* sim = Town().Simulation();
  CameraChoiceState s;
  s.gamePhase = town::GetGamePhase();
  s.playPhase = town::GetPlayPhase();
  if (sim && sim->observations) {
    s.firstRankedLobby = s.gamePhase == GamePhase::LOBBY && sim->observations->gameMode.Data->gameType == GameType::Ranked &&
                         !sim->observations->lobby.Data->isShuttingDown;
  }
  CastWorld* world = CastWorld::Current();
  const HxmCharacter* main = world ? world->GetMainCharacter() : nullptr;
  s.hasMainCharacter = main != nullptr;
  s.mainIsGhost = main && main->isGhost;
  s.whoDied = sim ? sim->whoDiedAndHowSubphase.Get() : WhoDiedAndHowSubphase::None;
  // The pointer is borrowed for this call only and must not be stored. It stays null outside the
  // trial phase.
  s.trial = sim && s.playPhase == PlayPhase::TRIAL ? sim->trialData.Get().get() : nullptr;
  // Without a simulation the zone counts as outside.
  s.zone = sim ? sim->zoning.zoneId : -1;
  s.myPosition = town::GetMyPosition();
  // The animation is looked up only for a trial in play, since a failed lookup writes a warning.
  if (s.gamePhase == GamePhase::PLAY && s.playPhase == PlayPhase::TRIAL && s.trial) s.trialCamera = GetTrialCamera(*s.trial);
  Apply(Choose(s, discussionCamPhases));
}

// A choice with warpOutside set goes to MainDeadState whatever index it carries, because
// DoMainDeadState sets the camera itself.
void DefaultCameraState::Apply(const CameraChoice& choice) {
  if (!choice.camera) return;
  if (choice.warpOutside) return DoMainDeadState();
  SetState(*choice.camera);
}

void DefaultCameraState::SetState(int camera) {
  platform::PlatformLog(platform::LogLevel::Info, "Default Camera State " + std::to_string(camera));
  if (CinecamCameraList* list = cameraList.Get()) list->SetActiveCamera(camera, cameraPriority);
}

void DefaultCameraState::DoMainDeadState() {
  SetState(MainDeadState);
  if (GameSimulation* sim = Town().Simulation()) sim->zoning.WarpToOutside();
}

// ---- Cerebro

void Cerebro::Start() {
  mainCam = GetComponent<platform::Camera>();
  brain = GetComponent<platform::CameraBrain>();
  // This hook is static and shared by all brains, so OnDestroy sets it back to null.
  platform::CameraBrain::OnBlendOverride() = &Cerebro::CerebroBlendDelegate;
  if (platform::Camera* camera = mainCam.Get()) Layers::SetCullingProfile(defaultCullingProfile, *camera);
  if (platform::CameraBrain* b = brain.Get())
    activated_ = b->onCameraActivated.Subscribe(
        [this](platform::VirtualCamera* now, platform::VirtualCamera* before) { CameraActivated(now, before); });
}

void Cerebro::Update() {
  if (platform::CameraBrain* b = brain.Get()) b->ManualUpdate(static_cast<float>(platform::Time::deltaTime()));
}

void Cerebro::OnDestroy() {
  activated_ = {};
  platform::CameraBrain::OnBlendOverride() = nullptr;
}

// A state-driven camera is handled in two passes: first the camera itself, then its live child by
// recursion. The child's pass comes last, so currentlyActiveCamera and the sprite layering end up
// as the child's, with Default when the child has no layering setting. The parent's culling
// profile is not applied, since this path returns before the mask is set.
void Cerebro::CameraActivated(platform::VirtualCamera* newCamera, platform::VirtualCamera* prevCamera) {
  const CameraCullingSettings* culling = newCamera ? newCamera->GetComponent<CameraCullingSettings>() : nullptr;
  const CameraSpriteLayeringSetting* layering = newCamera ? newCamera->GetComponent<CameraSpriteLayeringSetting>() : nullptr;
  if (newCamera && !culling)
    Warn("Camera Activated:: Camera " + newCamera->gameObject()->name() + " has no culling settings");
  const platform::CameraBrain* b = brain.Get();
  if (b && b->showDebugText && newCamera) {
    platform::PlatformLog(platform::LogLevel::Info, "Cerebro: CameraActivated " + newCamera->gameObject()->name());
    if (prevCamera)
      platform::PlatformLog(platform::LogLevel::Info, "Cerebro: newCamera " + newCamera->gameObject()->name() + " " +
                                                          std::to_string(newCamera->priority()) + " - prevCamera " +
                                                          prevCamera->gameObject()->name() + " " +
                                                          std::to_string(prevCamera->priority()));
  }
  currentlyActiveCamera = newCamera;
  CharacterLayering::SetLayeringMode(layering ? layering->LayeringMode : CharacterLayering::Mode::Default);
  if (auto* stateDriven = dynamic_cast<platform::StateDrivenCamera*>(newCamera)) {
    platform::VirtualCamera* child = stateDriven->LiveChild();
    if (!child) return;
    if (b && b->showDebugText)
      platform::PlatformLog(platform::LogLevel::Info, "Cerebro: stateDrivenCamera has live child " + child->gameObject()->name());
    return CameraActivated(child, prevCamera);
  }
  // A camera with no culling settings, or with the None profile, keeps the mask of the camera
  // before it.
  if (culling && culling->cullingProfile != CullingProfile::None)
    if (platform::Camera* camera = mainCam.Get()) Layers::SetCullingProfile(culling->cullingProfile, *camera);
}

// The most specific blend wins: a preferred entry for the camera being left, then that camera's
// exit blend, then the standard blend of the camera being entered, then the brain's default.
platform::CameraBlendDefinition Cerebro::CerebroBlendDelegate(const platform::VirtualCamera* fromVcam,
                                                              const platform::VirtualCamera* toVcam,
                                                              const platform::CameraBlendDefinition& defaultBlend,
                                                              const platform::CameraBrain&) {
  const CameraBlendSettings* from = fromVcam ? fromVcam->GetComponent<CameraBlendSettings>() : nullptr;
  const CameraBlendSettings* to = toVcam ? toVcam->GetComponent<CameraBlendSettings>() : nullptr;
  // The first matching entry wins, so the order of preferredBlends matters when a tag is repeated.
  // CameraTag::None matches like any other tag.
  if (from && to)
    for (const CameraBlendDefinition& preferred : to->preferredBlends)
      if (preferred.blendFrom == from->cameraTag) return preferred.blendDefinition;
  if (const CameraExitBlendSettings* exit = fromVcam ? fromVcam->GetComponent<CameraExitBlendSettings>() : nullptr)
    return exit->blendDefinition;
  if (to) return to->standardBlend;
  return defaultBlend;
}

// ---- GameCamera and its followers

void GameCamera::MoveTowardsTarget(platform::Vector3 targetPosition, float followTime) {
  // The velocity is kept between calls, so the motion stays smooth when the target changes. Speed
  // has no upper limit; followTime alone sets how quickly the gap closes.
  transform()->SetPosition(platform::SmoothDamp(transform()->position(), targetPosition + boomOffset, _updateVelocity, followTime,
                                                std::numeric_limits<float>::infinity(),
                                                static_cast<float>(platform::Time::deltaTime())));
}

// The placement in the scene serves as the offset from the target, so it must be read before
// anything moves the camera.
void GameCamera::Start() { boomOffset = transform()->localPosition(); }

// Jumps straight to the place that MoveTowardsTarget would approach gradually.
void GameCamera::SetToTarget(platform::Vector3 targetPosition) { transform()->SetPosition(targetPosition + boomOffset); }

void GameCameraFollowCharacter::FixedUpdate() {
  const platform::Component* target = Town().Camera().currentTarget.Get();
  GameCamera* camera = GetComponent<GameCamera>();
  // With no target the camera stays where it is.
  if (target && camera) camera->MoveTowardsTarget(target->transform()->position(), cameraFollowTime);
}

void GameCameraAnimator::Start() {
  animatorStateController = GetComponent<AnimatorStateController>();
  if (GameSimulation* sim = Town().Simulation(); sim && sim->observations)
    subs_ += sim->observations->gameInfo.OnDataChanged.Subscribe([this](const auto& info) {
      if (info) Apply(info->gamePhase, info->playPhase);
    });
  // Applies the phase already running, without waiting for the next change.
  Apply(town::GetGamePhase(), town::GetPlayPhase());
}

// Forgetting the remembered phases makes Apply see a change, so the animator state is set again
// even when the game has not moved on.
void GameCameraAnimator::HardRefresh() {
  gamePhase = GamePhase::NONE;
  playPhase = PlayPhase::NONE;
  Apply(town::GetGamePhase(), town::GetPlayPhase());
}

// The play phase is handled second and so has the last word when both change. ROLE_REVEAL gives
// Roam and RESULTS gives Trial, while entering PLAY sets nothing by itself and leaves it to the
// play phase. Both phases are remembered even without a controller.
void GameCameraAnimator::Apply(GamePhase game, PlayPhase play) {
  AnimatorStateController* states = animatorStateController.Get();
  if (game != gamePhase) {
    gamePhase = game;
    if (states && game != GamePhase::PLAY) states->SetState(game == GamePhase::RESULTS ? Trial : Roam);
  }
  if (play != playPhase) {
    playPhase = play;
    if (states && play != PlayPhase::NONE) states->SetState(Trial);
  }
}

void MainCinecamCamera::Awake() {
  if (platform::Camera* camera = GetComponent<platform::Camera>()) Town().Camera().SetMainCamera(camera);
}

void GameUiCamera::Awake() { GameServices::Instance().Interface().SetUiCamera(this); }

void GameUiCamera::OnDestroy() {
  GameInterfaceService& ui = GameServices::Instance().Interface();
  // Clears the registration only while it is still this camera's, so a camera registered later is
  // not dropped.
  if (ui.uiCamera == this) ui.SetUiCamera(nullptr);
}

void CinematicHud::Start() {
  auto* canvas = GetComponent<platform::Canvas>();
  const GameUiCamera* uiCamera = GameServices::Instance().Interface().uiCamera;
  platform::Camera* camera = uiCamera ? uiCamera->GetComponent<platform::Camera>() : nullptr;
  // Without a canvas or a UI camera the canvas keeps the render mode it has.
  if (!canvas || !camera) return;
  canvas->SetRenderMode(platform::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  canvas->SetPlaneDistance(0);
}

void CameraFocusTarget::Start() {
  if (GameSimulation* sim = Town().Simulation())
    subs_ += sim->whoDiedAndHow.Subscribe([this](const WhoDiedAndHowPhaseMessage& message) {
      // Other subphases of the message leave the focus where it is.
      if (message.subphase == WhoDiedAndHowSubphase::WhoDied) Focus(message.playerNumber);
    });
}

void CameraFocusTarget::Focus(int32_t playerNumber) {
  CastWorld* world = CastWorld::Current();
  HxmCharacter* body = world ? world->GetDeadBody(playerNumber) : nullptr;
  // A missing body leaves the target at its last place.
  if (!body) {
    platform::PlatformLog(platform::LogLevel::Warning, "Failed to find a body for player " + std::to_string(playerNumber));
    return;
  }
  transform()->SetPosition(body->transform()->position());
}

void DefaultCinecamVirtualCamera::Update() {
  auto* camera = GetComponent<platform::VirtualCamera>();
  if (!camera) return;
  CastWorld* world = CastWorld::Current();
  HxmCharacter* main = world ? world->GetMainCharacter() : nullptr;
  platform::Transform* target = main ? main->transform() : nullptr;
  // The main character can appear, change or go at any time, so it is checked each frame, but the
  // camera is written to only on a change. A null target clears both follow and lookAt.
  if (camera->follow.Get() == target) return;
  camera->follow = target;
  camera->lookAt = target;
}

// Only the rotation is copied, so the sideways shift that CameraEdgeClamp makes in its own
// LateUpdate does not affect the result.
void CameraFacingBillboard::LateUpdate() {
  const platform::Camera* camera = Town().Camera().mainCamera.Get();
  if (!camera) return;
  // Looking along the camera's forward with the camera's up is taking the camera's turn.
  transform()->SetRotation(camera->transform()->rotation());
}
