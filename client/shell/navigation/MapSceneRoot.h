#pragma once
// The component on the first root object of a map scene. `sceneRoot` holds the map's content,
// which navigation destroys at once before it unloads the map; when the component goes, the
// engine is asked to unload the assets nothing uses any more. The town layer builds the map's
// content under it.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

class MapSceneRoot : public platform::Component {
 public:
  platform::Ref<platform::GameObject> sceneRoot;

 protected:
  void OnDestroy() override;
};
