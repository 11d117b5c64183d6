/*
 * Orders the registered sprites by depth and hands each a sorting layer by its place in the list.
 * Update first has ComputeSortingValues cache a value in each layerable, then tests the order and
 * calls SortAndAssign if needed. The sort and the order test read only those cached values, so the
 * computing step must come first. A scheduled manual pass takes the place of that frame's regular
 * one.
 */
#include "client/game/CharacterLayering.h"

#include <algorithm>
#include <string_view>

#include "client/game/CameraService.h"
#include "client/game/GameServices.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderLayers.h"
#include "platform/ui/Camera.h"

void CharacterLayering::AddLayerable(ILayerable* layerable) {
  if (!layerable) return;
  // The list holds plain pointers and does not look for duplicates: a layerable must be removed
  // before it is destroyed, once for each time it was added.
  layerables_.push_back(layerable);
  layerablesInvalidated_ = true;
}

void CharacterLayering::RemoveLayerable(ILayerable* layerable) {
  auto it = std::find(layerables_.begin(), layerables_.end(), layerable);
  if (it == layerables_.end()) return;
  layerables_.erase(it);
  // The remaining entries may still be in order, but those after the gap have moved down one index
  // and need new layers, which the order test alone would miss.
  layerablesInvalidated_ = true;
}

void CharacterLayering::Shutdown() {
  ++forgetCount_;
  layerables_.clear();
  layerablesInvalidated_ = true;
}

void CharacterLayering::ScheduleManualUpdate(const platform::Vector3& position) {
  // A second call before the next update replaces the position; one pass runs, not two.
  manualUpdateCameraPostion_ = position;
  isManualUpdateScheduled_ = true;
}

int CharacterLayering::SortLayerables(const ILayerable* a, const ILayerable* b) {
  const float va = a->GetSortingValue(), vb = b->GetSortingValue();
  if (va > vb) return -1;
  if (va < vb) return 1;
  return 0;
}

void CharacterLayering::CollectSortingLayers() {
  sortingLayers.clear();
  sortingLayers.reserve(90);
  for (const platform::render::SortingLayer& layer : platform::render::SortingLayer::layers())
    if (std::string_view(layer.name).starts_with("Player")) sortingLayers.push_back(layer.id);
}

void CharacterLayering::Start() {
  CollectSortingLayers();
  platform::PlatformLog(platform::LogLevel::Info, "Character layering created with " + std::to_string(sortingLayers.size()) +
                                                      " sorting layers");
}

void CharacterLayering::ComputeSortingValues(const platform::Vector3& from) const {
  for (ILayerable* layerable : layerables_) {
    const platform::Vector3 at = layerable->GetPosition();
    const float offset = layerable->GetSortingOffset();
    // ZHeight sorts by world z and ignores the camera; the other modes share the distance code
    // below.
    if (mode_ == Mode::ZHeight) {
      layerable->CacheSortingValue(at.z + offset);
      continue;
    }
    platform::Vector3 d = from - at;
    // The offset moves the sorting point towards the camera, so the distance shrinks by it.
    if (offset != 0) {
      const float length = d.Magnitude();
      // With a distance of 10 and an offset of 2, d shrinks by 2/10 to length 8 and the cached
      // value is 64. The length test avoids dividing by zero when the camera is at the sprite.
      if (length > 0.00001f) d = d - d * (offset / length);
    }
    // The squared distance gives the same order as the distance itself.
    layerable->CacheSortingValue(platform::Vector3::Dot(d, d));
  }
}

void CharacterLayering::SortAndAssign() {
  // Stable, so equals keep their places and do not trade layers from frame to frame.
  std::stable_sort(layerables_.begin(), layerables_.end(),
                   [](const ILayerable* a, const ILayerable* b) { return SortLayerables(a, b) < 0; });
  ++assignmentCount_;
  for (size_t i = 0; i < layerables_.size(); ++i) {
    if (i < sortingLayers.size()) {
      layerables_[i]->SetLayer(sortingLayers[i]);
    } else {
      // Entries past the last layer keep the layer they had. The list runs far to near, so these
      // are the nearest ones.
      platform::PlatformLog(platform::LogLevel::Warning, kTooManyLayerables);
    }
  }
}

void CharacterLayering::Update() {
  // Tries again when the layer list is still empty, as it is before Start has run.
  if (sortingLayers.empty()) CollectSortingLayers();
  if (isManualUpdateScheduled_) {
    isManualUpdateScheduled_ = false;
    ComputeSortingValues(manualUpdateCameraPostion_);
    SortAndAssign();
    return;
  }
  if (!isRunning_) return;
  cameraPosition = {};
  if (const platform::Camera* camera = GameServices::Instance().Camera().mainCamera.Get())
    cameraPosition = camera->transform()->position();
  ComputeSortingValues(cameraPosition);
  bool ordered = true;
  // Equal neighbours count as ordered: 9, 4, 4 passes, while 4, 9 stops the loop and leads to a
  // sort.
  for (size_t i = 1; i < layerables_.size() && ordered; ++i)
    ordered = layerables_[i - 1]->GetSortingValue() >= layerables_[i]->GetSortingValue();
  if (ordered && !layerablesInvalidated_) return;
  SortAndAssign();
  layerablesInvalidated_ = false;
}
