#pragma once
// The cameras of a map scene's town: the virtual cameras the camera choice switches between,
// under the anchor that follows the local player, and the main camera the rig moves to the
// live one.

namespace platform {
class PhysicsWorld;
class Transform;
}  // namespace platform

// The virtual cameras under `anchor`, in the order the camera choice names them
// (DefaultCameraState), each framed as its view wants (CameraFramings); the layers each draws
// tell the zones apart. The who-died view aims at a focus target of its own.
void BuildCameraList(platform::Transform& anchor);
// The main camera under `town`, framed as the view outside and drawing the outside; its
// pointer events are cast into `physics`. It becomes the camera service's main camera.
void BuildMainCamera(platform::Transform& town, platform::PhysicsWorld& physics);
