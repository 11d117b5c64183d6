#pragma once
// The map swap of the preview scenes (the shop's 3D preview, the personalization scene): the
// town map behind the set is swapped behind a black-out, one swap at a time. Fade in, wait
// 0.5 s, unload the old map, load the new one, fade out, wait 0.5 s and look again, so a map
// chosen while a swap ran is loaded right after it. The first map loads without a fade-in.

#include <functional>
#include <string>

#include "client/shell/navigation/TransitionOverlay.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class PreviewMapSwap {
 public:
  using Blackout = SceneChangeUiBlackout::Behavior;

  // The map scene wanted now (empty: none).
  std::function<std::string()> wantedMap;
  // The black-out's behaviour.
  std::function<void(Blackout)> setBlackout;
  // After a new map is in (the map's default death animation depends on it).
  std::function<void()> afterLoad;
  // The map scenes' operations: navigation's unless a test sets them.
  std::function<platform::Routine(std::string)> unloadMap, loadMap;
  // The shop waits for the end of the frame before it loads; the personalization scene loads
  // at once after the unload.
  bool endOfFrameBeforeLoad = true;

  // Starts a swap on `host` when the wanted map is not the one loaded and none runs.
  void Validate(platform::Component& host);
  // The host is going: no swap runs any more and no map counts as loaded.
  void Forget();
  bool IsSwapping() const { return swapping_; }
  const std::string& currentlyLoadedMapName() const { return loaded_; }

 private:
  platform::Routine Swap(platform::Component& host, std::string from, std::string to);

  std::string loaded_;
  bool swapping_ = false;
};
