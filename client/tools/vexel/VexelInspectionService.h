#pragma once
// The process-wide list of root vexels that inspection tools may walk, in registration order.
// It holds non-owning pointers: whoever registers a root unregisters it before the root goes
// away, so a tool reading the list never meets a destroyed node.

#include <vector>

#include "client/tools/vexel/VexelBase.h"

class VexelInspectionService {
 public:
  static VexelInspectionService& Instance();

  const std::vector<Vexel::Core::VexelBase*>& Vexels() const { return _vexels; }

  // Lists `root` once, at the end: registering it again moves it there.
  void RegisterRootVexel(Vexel::Core::VexelBase& root);
  // Removes the entry of `root`, if it has one.
  void UnregisterRootVexel(Vexel::Core::VexelBase& root);

 private:
  VexelInspectionService() = default;

  std::vector<Vexel::Core::VexelBase*> _vexels;
};
