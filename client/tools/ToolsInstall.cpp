#include "client/tools/ToolsInstall.h"

#include <string>

#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/tools/admin/AdminSceneTemplates.h"

void InstallTools() {
  RegisterAdminSceneTemplates();
  AddSceneContent(std::string(SceneNames::AdminSceneUI), SceneContentOrder::Screens, BuildAdminSceneContent);
}
