/*
 * Links the sample nodes on start and ticks their root on each update, until destruction unlists
 * it and clears the pointer that guards both steps.
 */
#include "client/tools/vexel/VexelUpdater.h"

#include "client/tools/vexel/VexelInspectionService.h"

void VexelUpdater::Start() {
  inner_.SetChildren(innerFirst_, innerSecond_);
  root_.SetChildren(leaf_, inner_);
  _rootVexel = &root_;
  VexelInspectionService::Instance().RegisterRootVexel(root_);
}

void VexelUpdater::Update() {
  if (_rootVexel != nullptr) _rootVexel->Update();
}

void VexelUpdater::OnDestroy() {
  if (_rootVexel != nullptr) VexelInspectionService::Instance().UnregisterRootVexel(*_rootVexel);
  _rootVexel = nullptr;
}
