#pragma once
// A component that builds a small sample tree when it starts, lists its root for inspection
// and ticks it every frame: a developer aid for trying the library in a scene.

#include "client/tools/vexel/VexelBase.h"
#include "platform/core/Component.h"

class VexelUpdater : public platform::Component {
 public:
  // The root it ticks; none before the component starts.
  Vexel::Core::VexelBase* rootVexel() const { return _rootVexel; }

  void Start() override;
  void Update() override;
  // The tree dies with the component, so its root leaves the inspection list with it.
  void OnDestroy() override;

 private:
  // The sample tree: a root over a plain node and an inner iterator over two plain nodes.
  Vexel::Core::VexelIterator<Vexel::Core::VexelBase> root_;
  Vexel::Core::VexelBase leaf_;
  Vexel::Core::VexelIterator<Vexel::Core::VexelBase> inner_;
  Vexel::Core::VexelBase innerFirst_;
  Vexel::Core::VexelBase innerSecond_;

  Vexel::Core::VexelBase* _rootVexel = nullptr;
};
