/*
 * Keeps one process-wide list of roots, created on first use, and avoids duplicates by removing a
 * root's entry before appending it again.
 */
#include "client/tools/vexel/VexelInspectionService.h"

#include <algorithm>

VexelInspectionService& VexelInspectionService::Instance() {
  static VexelInspectionService instance;
  return instance;
}

void VexelInspectionService::RegisterRootVexel(Vexel::Core::VexelBase& root) {
  UnregisterRootVexel(root);
  _vexels.push_back(&root);
}

void VexelInspectionService::UnregisterRootVexel(Vexel::Core::VexelBase& root) {
  auto found = std::find(_vexels.begin(), _vexels.end(), &root);
  if (found != _vexels.end()) _vexels.erase(found);
}
