/*
 * Builds the town's cameras in code, in two separate steps. BuildCameraList turns each row of a
 * table into a virtual camera, using the row number both as the camera's place in
 * CinecamCameraList and as the key of its framing, then gives that list to the DefaultCameraState
 * that chooses among them. BuildMainCamera makes the camera that actually draws, with the brain
 * and the Cerebro that carry it from one virtual camera to the next.
 */
#include "client/world/cameras/TownCameras.h"

#include <string>

#include "client/game/CameraService.h"
#include "client/game/GameServices.h"
#include "client/world/cameras/CameraFraming.h"
#include "client/world/cameras/CameraSettings.h"
#include "client/world/cameras/GameCameras.h"
#include "client/world/layers/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsRaycaster.h"
#include "platform/render/CameraRig.h"
#include "platform/ui/Camera.h"

namespace {

// One virtual camera of the town: its name (the object is "VCam_<name>") and the layers it
// draws.
struct TownCamera {
  const char* name;
  CullingProfile profile;
};

// Indexed as DefaultCameraState names the cameras.
constexpr TownCamera kTownCameras[] = {
    {"Outside", CullingProfile::Outside},
    {"MyHouse", CullingProfile::MyHouse},
    {"YourHouse", CullingProfile::YourHouse},
    {"MainDead", CullingProfile::Outside},
    {"TrialStarting", CullingProfile::Outside},
    {"TrialInProgress", CullingProfile::Outside},
    {"Discussion", CullingProfile::Outside},
    {"WhoDied", CullingProfile::Outside},
    {"DayStart", CullingProfile::Outside},
    {"PickNames", CullingProfile::Outside},
    {"Jail", CullingProfile::Jail},
    {"TrialFurtherBack", CullingProfile::Outside},
    {"TrialEvenFurtherBack", CullingProfile::Outside},
};

}  // namespace

void BuildCameraList(platform::Transform& anchor) {
  auto& object = platform::GameObject::Create("Cameras", anchor);
  auto* list = object.AddComponent<CinecamCameraList>();
  // What the who-died view aims at: it goes to the body of the player whose death is told.
  auto& focus = platform::GameObject::Create("WhoDiedFocus");
  // The focus object is made without a parent, so it does not travel with the anchor as the
  // virtual cameras do.
  focus.AddComponent<CameraFocusTarget>();
  // The row number ties three things together: this table, the framings and the constants of
  // DefaultCameraState. Row 10 is Jail and must land at list index 10, which is JailZone; row 12
  // answers to DeathAnimationCamera::EVEN_FURTHER_BACK. A row inserted or moved shifts the views
  // after it unless the constants and framings move too.
  for (size_t i = 0; i < std::size(kTownCameras); ++i) {
    const TownCamera& row = kTownCameras[i];
    auto& vcam = platform::GameObject::Create(std::string("VCam_") + row.name, *object.transform());
    const CameraFraming framing = CameraFramings::ForCamera(i);
    vcam.transform()->SetLocalPosition(framing.offset);
    vcam.transform()->SetLocalRotation(platform::Quaternion::Euler(framing.pitchDegrees, 0, 0));
    auto* camera = vcam.AddComponent<platform::VirtualCamera>();
    camera->lens.orthographicSize = framing.orthographicSize;
    // Every camera starts level at 0; the one to show stands out only once DefaultCameraState
    // raises it.
    camera->SetPriority(0);
    vcam.AddComponent<HxmVirtualCamera>()->cullingProfile = row.profile;
    if (i == static_cast<size_t>(DefaultCameraState::WhoDiedCamera)) camera->lookAt = focus.transform();
    list->CameraList.emplace_back(camera);
  }
  object.AddComponent<DefaultCameraState>()->cameraList = list;
}

void BuildMainCamera(platform::Transform& town, platform::PhysicsWorld& physics) {
  auto& cameraObject = platform::GameObject::Create("Main Camera", town);
  // The same framing as row 0, but measured from the town and not from the anchor.
  const CameraFraming start = CameraFramings::ForCamera(DefaultCameraState::OutsideZone);
  cameraObject.transform()->SetLocalPosition(start.offset);
  cameraObject.transform()->SetLocalRotation(platform::Quaternion::Euler(start.pitchDegrees, 0, 0));
  auto* camera = cameraObject.AddComponent<platform::Camera>();
  camera->SetOrthographicSize(start.orthographicSize);
  camera->SetBackgroundColor({0.42f, 0.6f, 0.78f, 1});
  int32_t mask = 1 << Layers::DefaultLayer;
  Layers::SetCullingProfile(CullingProfile::Outside, mask);
  camera->SetCullingMask(static_cast<uint32_t>(mask));
  cameraObject.AddComponent<platform::PhysicsRaycaster>()->SetWorld(&physics);
  auto* brain = cameraObject.AddComponent<platform::CameraBrain>();
  brain->defaultBlend.time = 0.5f;
  cameraObject.AddComponent<Cerebro>()->defaultCullingProfile = CullingProfile::Outside;
  cameraObject.AddComponent<MainCinecamCamera>();
  // Set here as well as by MainCinecamCamera, so the service has the camera when this function
  // returns, whenever that component's Awake runs.
  GameServices::Instance().Camera().mainCamera = camera;
}
