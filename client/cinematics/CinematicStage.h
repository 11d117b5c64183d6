#pragma once
// The set a cinematic plays on: a corner of the town built from meshes on a stage of its own,
// far from the town and on a layer no town camera draws (a ground with a path, a house front or
// two behind it, a street lamp, the sky with its moon or sun), lit by the phase: a night set
// dark blue under a cold moon light with the lamp's warm pool on the ground, a day set under
// the sun. A camera of the set's own draws it into a texture that a raw image shows across the
// cinematic's canvas, under the scene's figures and texts. The camera is fixed, so a point of
// the set has a fixed place on the canvas (CanvasPoint), which is where the scene stands its
// figures.
//
// StageDirections moves the scene's figures on it: walks from one canvas point to another
// (with the animator's "isRunning" on while walking), the way each figure faces, and animator
// triggers at set times of the scene ("Kill", "Dead", "Victory", ...).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class AnimationWrapper;

namespace platform {
class Camera;
class GameObject;
class Transform;
namespace render {
class Light;
}
}  // namespace platform

enum class StageLight : uint8_t { Night, Day };

// What stands on a set. Houses stand in a row behind the path; the first is the one the scene
// is about (its door at DoorOf(0)).
struct StagePlan {
  StageLight light = StageLight::Night;
  int houseCount = 1;
  bool lamp = true;
  bool gallows = false;
};

class CinematicStage final : public platform::Component {
 public:
  // The render layer of the sets; no town camera and no figure portrait draws it.
  static constexpr int kSetLayer = 29;
  // The set's picture on the canvas, wider and taller than any screen's canvas (the reference
  // canvas expands to the screen's shape), and the canvas units one set unit covers (a figure
  // of the town's height fills a figure frame of the scenes).
  static constexpr platform::Vector2 kPictureSize{2800, 1400};
  static constexpr float kCanvasUnitsPerUnit = 54;

  // Where a point of the set shows on the canvas (anchored position from the canvas centre).
  static platform::Vector2 CanvasPoint(platform::Vector3 setPoint);
  // The anchored position of a figure frame (220 by 300) whose figure stands with its feet at
  // that point of the set (on the ground at (x, 0, z), or on something standing there).
  static platform::Vector2 StandingAt(platform::Vector3 feet);
  static platform::Vector2 StandingAt(float x, float z) { return StandingAt({x, 0, z}); }
  // The ground before the door of house `index` (x of the door, z just before it).
  static platform::Vector3 DoorOf(int index);
  static platform::Vector3 LampAt();
  static platform::Vector3 GallowsAt();

  // The set of `plan` under a new child of `canvas`, drawn over what the canvas holds so far
  // and under what comes after; none when `canvas` is not a canvas's transform.
  static CinematicStage* Build(platform::Transform& canvas, const StagePlan& plan);

  StageLight light() const { return light_; }
  platform::Color skyColor() const { return sky_; }
  platform::GameObject* set() const { return set_.Get(); }
  platform::render::Light* lamp() const { return lamp_.Get(); }
  platform::Camera* camera() const { return camera_.Get(); }

  void OnDestroy() override;

 private:
  StageLight light_ = StageLight::Night;
  platform::Color sky_{};
  platform::Ref<platform::GameObject> set_;
  platform::Ref<platform::render::Light> lamp_;
  platform::Ref<platform::Camera> camera_;
};

class StageDirections final : public platform::Component {
 public:
  // A figure's frame goes from one anchored position to another between two times of the
  // scene, in a straight line at an even pace.
  struct Walk {
    platform::Ref<AnimationWrapper> figure;
    platform::Vector2 from, to;
    float start = 0, end = 0;
  };
  // A trigger on a figure's animator once the scene has run `at` seconds.
  struct Cue {
    float at = 0;
    platform::Ref<AnimationWrapper> figure;
    std::string trigger;
  };
  // The way a figure's picture faces, in degrees around the up axis (0 towards the viewer,
  // positive towards the canvas's right).
  struct Facing {
    platform::Ref<AnimationWrapper> figure;
    float heading = 0;
  };

  std::vector<Walk> walks;
  std::vector<Cue> cues;
  std::vector<Facing> facings;

  float elapsed() const { return elapsed_; }
  // Seconds into the scene, from the first frame it updates.
  void Update() override;

 private:
  void Place(float at);
  float elapsed_ = 0;
  std::vector<bool> fired_;
  std::vector<bool> walking_;
};
