#include "client/tools/ToolsInstall.h"

#include <string>

#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/tools/admin/AdminSceneTemplates.h"
#include "client/tools/console/DebugCommands.h"

void InstallTools() {
  RegisterAdminSceneTemplates();
  InstallConsoleCommands();
  AddSceneContent(std::string(SceneNames::AdminSceneUI), SceneContentOrder::Screens, BuildAdminSceneContent);
}
