#include "client/tools/ToolsInstall.h"

#include <string>

#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/tools/admin/AdminSceneTemplates.h"
#include "client/tools/console/DebugCommands.h"
#include "client/tools/devmenu/GameDevMenu.h"
#include "client/tools/netlog/MessageInspectorTemplates.h"

void InstallTools() {
  RegisterAdminSceneTemplates();
  RegisterMessageInspectorTemplates();
  InstallConsoleCommands();
  FlexMenu::InstallDevMenu();
  AddSceneContent(std::string(SceneNames::AdminSceneUI), SceneContentOrder::Screens, BuildAdminSceneContent);
}
