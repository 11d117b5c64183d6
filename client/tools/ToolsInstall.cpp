/*
 * Hooks the staff and developer tools into the running engine: the templates first, then the
 * console commands and the dev menu, and last the scenes and the admin scene's content builder.
 */
#include "client/tools/ToolsInstall.h"

#include <string>

#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/tools/admin/AdminSceneTemplates.h"
#include "client/tools/console/DebugCommands.h"
#include "client/tools/devscenes/TestBedScenes.h"
#include "client/tools/devmenu/GameDevMenu.h"
#include "client/tools/netlog/MessageInspectorTemplates.h"
#include "platform/core/Engine.h"

void InstallTools() {
  RegisterAdminSceneTemplates();
  RegisterMessageInspectorTemplates();
  InstallConsoleCommands();
  FlexMenu::InstallDevMenu();
  // Needs a current engine, since the test scenes register with that engine's own scenes.
  DevScenes::RegisterTestBedScenes(platform::Engine::Current().scenes());
  AddSceneContent(SceneNames::AdminSceneUI, SceneContentOrder::Screens, "AdminSceneContent", BuildAdminSceneContent);
}
