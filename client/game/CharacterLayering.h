#pragma once
// The drawing order of the town's flat sprites. Characters, pets and a few sprite groups stand
// in a 3D town but are drawn as flat pictures, so which of two overlapping ones is in front is
// decided here: every frame each registered layerable gets its distance from the camera, the
// list is ordered far to near, and entry i gets the i-th sorting layer whose name begins with
// "Player" (the layer table lists them back to front). Layers are written only when the order
// or the list changed, so a still town costs one pass of distances per frame.
//
// The list and the mode are shared by every instance; the game services own the one component
// (LayeringService), run it during each game and forward one-off passes from scenes without a
// game (home previews). Main thread only.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

// Everything drawn in the characters' depth order.
class ILayerable {
 public:
  virtual ~ILayerable() = default;
  // The value this frame's pass computed.
  virtual void CacheSortingValue(float value) = 0;
  // Applies a sorting layer to all own renderers.
  virtual void SetLayer(int32_t sortingLayerID) = 0;
  // The world position to sort by (recorded by the implementer when it moves).
  virtual platform::Vector3 GetPosition() const = 0;
  virtual float GetSortingValue() const = 0;
  // World units by which the sorting point moves towards the camera (0 for characters).
  virtual float GetSortingOffset() const = 0;
};

class CharacterLayering : public platform::Component {
 public:
  enum class Mode : int32_t { Default = 0, Distance = 1, ZHeight = 2 };

  static constexpr const char* kTooManyLayerables = "There are more spawned characters than sorting layers!";

  platform::Vector3 cameraPosition;

  static void AddLayerable(ILayerable* layerable);
  static void RemoveLayerable(ILayerable* layerable);
  static void SetLayeringMode(Mode mode) { mode_ = mode; }
  static Mode mode() { return mode_; }
  static const std::vector<ILayerable*>& Layerables() { return layerables_; }

  void StartGame() { isRunning_ = true; }
  void ShutdownGame() { isRunning_ = false; }
  // Forgets every registered layerable.
  void Shutdown();
  // One sorting pass from the position on the next update, whether a game runs or not.
  void ScheduleManualUpdate(const platform::Vector3& cameraPosition);
  // Farthest first: -1 when a's value is greater, 1 when smaller, 0 when equal.
  static int SortLayerables(const ILayerable* a, const ILayerable* b);

  void Start() override;
  void Update() override;

  bool IsRunning() const { return isRunning_; }
  std::optional<platform::Vector3> ScheduledUpdate() const {
    return isManualUpdateScheduled_ ? std::optional<platform::Vector3>(manualUpdateCameraPostion_) : std::nullopt;
  }
  int ForgetCount() const { return forgetCount_; }
  const std::vector<int32_t>& SortingLayers() const { return sortingLayers; }
  // How many times layers were handed out (a pass that found the order unchanged writes none).
  int AssignmentCount() const { return assignmentCount_; }

 private:
  void CollectSortingLayers();
  void ComputeSortingValues(const platform::Vector3& from) const;
  void SortAndAssign();

  inline static std::vector<ILayerable*> layerables_;
  inline static bool layerablesInvalidated_ = false;
  inline static bool isRunning_ = false;
  inline static Mode mode_ = Mode::Default;
  platform::Vector3 manualUpdateCameraPostion_;
  bool isManualUpdateScheduled_ = false;
  std::vector<int32_t> sortingLayers;
  int forgetCount_ = 0;
  int assignmentCount_ = 0;
};
