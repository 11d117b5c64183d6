#include "client/home/HomeInstall.h"

#include <string>

#include "client/home/HomePopupsController.h"
#include "client/home/LoginSceneController.h"
#include "client/home/settings/SettingsController.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "platform/core/GameObject.h"

namespace {
// What the login scene's own data would hold: its controller, beside the application object.
void BuildLoginSceneController(platform::Scene&) {
  platform::GameObject::Create("LoginSceneController").AddComponent<LoginSceneController>();
}
}  // namespace

void InstallHome() {
  AddSceneContent(std::string(SceneNames::LoginScene), SceneContentOrder::Controllers, BuildLoginSceneController);
  RegisterHomePopupsTemplates();
  RegisterSettingsTemplates();
  AddSceneContent(std::string(SceneNames::HomeScene), SceneContentOrder::Screens, BuildHomePopups);
}
