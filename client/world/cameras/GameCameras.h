#pragma once
// The town's camera rig as the game drives it. A scene holds a list of virtual cameras, one per
// view (outside, own house, another house, jail, day start, discussion, who died, the trial
// views...); DefaultCameraState raises the one the game's state calls for in that list, and
// Cerebro, on the main camera, runs the rig's brain once a frame after everything that moves
// cameras and targets, picks the blends from the cameras' settings and, when a camera goes
// live, applies its render layers and its sprite sorting mode.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/world/ExecutionOrder.h"
#include "client/world/cameras/CameraSettings.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/CameraRig.h"
#include "rules/records/DeathRecords.h"
#include "rules/records/GamePhases.h"

class AnimatorStateController;

// The trial camera a death animation asks for (its distance from the gallows).
enum class DeathAnimationCamera : int32_t { DEFAULT = 5, FURTHER_BACK = 11, EVEN_FURTHER_BACK = 12 };
class TrialData;

namespace platform {
class Camera;
}

class CinecamCameraList final : public platform::Component {
 public:
  std::vector<platform::Ref<platform::VirtualCamera>> CameraList;

  // Only the camera at the index keeps a priority; an index outside the list leaves all at 0.
  void SetActiveCamera(int activeCamera, int priority);
};

// What the camera choice reads of the game, gathered in one place so the choice is a table.
struct CameraChoiceState {
  GamePhase gamePhase = GamePhase::NONE;
  PlayPhase playPhase = PlayPhase::NONE;
  bool firstRankedLobby = false;
  bool hasMainCharacter = false;
  bool mainIsGhost = false;
  WhoDiedAndHowSubphase whoDied = WhoDiedAndHowSubphase::None;
  // The current trial; none outside one.
  const TrialData* trial = nullptr;
  int32_t zone = -1;
  int32_t myPosition = -1;
  // The camera of the defendant's death animation.
  int trialCamera = 5;
};

// The camera to show, and whether the local view goes outside with it (no main character).
struct CameraChoice {
  std::optional<int> camera;
  bool warpOutside = false;
};

class DefaultCameraState final : public platform::Component {
 public:
  static constexpr int OutsideZone = 0;
  static constexpr int MyHouseZone = 1;
  static constexpr int YourHouseZone = 2;
  static constexpr int MainDeadState = 3;
  static constexpr int TrialStartingCamera = 4;
  static constexpr int TrialInProgressCamera = 5;
  static constexpr int DiscussionCamera = 6;
  static constexpr int WhoDiedCamera = 7;
  static constexpr int DayStartCamera = 8;
  static constexpr int PickNamesCamera = 9;
  static constexpr int JailZone = 10;
  static constexpr int TrialInProgressFurtherBackCamera = 11;

  platform::Ref<CinecamCameraList> cameraList;
  int cameraPriority = 1;
  std::set<PlayPhase> discussionCamPhases{PlayPhase::PRE_DISCUSSION, PlayPhase::DISCUSSION, PlayPhase::FIRST_DISCUSSION,
                                          PlayPhase::VOTING,         PlayPhase::VOTING_RESULTS, PlayPhase::TRIBUNAL};

  // The death animation's camera for an animation id (0: the map's default); none when the
  // animation is unknown. The decoration catalog answers by default.
  static std::function<std::optional<int>(int32_t deathAnimationId)>& DeathAnimationCamera();

  // The choice for a state; pure, so every case can be listed.
  static CameraChoice Choose(const CameraChoiceState& state, const std::set<PlayPhase>& discussionPhases);
  static int GetTrialCamera(const TrialData& trial);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Validate();
  void SetState(int camera);
  void DoMainDeadState();

 private:
  void Apply(const CameraChoice& choice);
  platform::SubscriptionSet subs_;
  bool hadMainCharacter_ = false;
};

class Cerebro final : public platform::Component {
 public:
  static constexpr int32_t kExecutionOrder = ExecutionOrder::Cerebro;

  CullingProfile defaultCullingProfile = CullingProfile::Outside;
  platform::Ref<platform::Component> currentlyActiveCamera;
  platform::Ref<platform::Camera> mainCam;
  platform::Ref<platform::CameraBrain> brain;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void CameraActivated(platform::VirtualCamera* newCamera, platform::VirtualCamera* prevCamera);
  static platform::CameraBlendDefinition CerebroBlendDelegate(const platform::VirtualCamera* fromVcam,
                                                              const platform::VirtualCamera* toVcam,
                                                              const platform::CameraBlendDefinition& defaultBlend,
                                                              const platform::CameraBrain& owner);

 private:
  platform::Subscription activated_;
};

// A camera that trails a target at the offset it was placed at.
class GameCamera final : public platform::Component {
 public:
  std::string cameraName;
  float fieldOfView = 60;
  platform::Vector3 _updateVelocity;
  platform::Vector3 boomOffset;

  void Start() override;
  void MoveTowardsTarget(platform::Vector3 targetPosition, float followTime);
  void SetToTarget(platform::Vector3 targetPosition);
};

// Moves its GameCamera after the camera service's target every physics step.
class GameCameraFollowCharacter final : public platform::Component {
 public:
  float cameraFollowTime = 0.1f;
  void FixedUpdate() override;
};

// Switches a camera animator between roaming the town and the trial views by game phase.
class GameCameraAnimator final : public platform::Component {
 public:
  static constexpr int Trial = 1;
  static constexpr int Roam = 0;

  GamePhase gamePhase = GamePhase::NONE;
  PlayPhase playPhase = PlayPhase::NONE;
  platform::Ref<AnimatorStateController> animatorStateController;

  void Start() override;
  void OnDestroy() override { subs_.Clear(); }
  void HardRefresh();
  void Apply(GamePhase game, PlayPhase play);

 private:
  platform::SubscriptionSet subs_;
};

// The main camera of a map scene: it becomes the camera service's main camera when made.
class MainCinecamCamera final : public platform::Component {
 public:
  void Awake() override;
};

// The virtual camera that looks at and follows the local player's character.
class DefaultCinecamVirtualCamera final : public platform::Component {
 public:
  void Update() override;
};

// Turns its object to face the main camera after every update of the frame.
class CameraFacingBillboard final : public platform::Component {
 public:
  void LateUpdate() override;
};

// The camera the interface's cinematic canvases draw through: it becomes the interface
// service's while it exists.
class GameUiCamera final : public platform::Component {
 public:
  void Awake() override;
  void OnDestroy() override;
};

// A cinematic's canvas: when it starts, it draws through the interface's camera, on its plane.
class CinematicHud final : public platform::Component {
 public:
  void Start() override;
};

// What a who-died view's virtual camera aims at: it moves to the body of the player whose death
// is being told.
class CameraFocusTarget final : public platform::Component {
 public:
  int32_t previewPosition = 0;

  void Start() override;
  void OnDestroy() override { subs_.Clear(); }
  void Focus(int32_t playerNumber);

 private:
  platform::SubscriptionSet subs_;
};
