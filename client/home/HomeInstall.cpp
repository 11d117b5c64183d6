#include "client/home/HomeInstall.h"

#include <string>

#include "client/home/HomePopupsController.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"

void InstallHome() {
  RegisterLoginSceneContent();
  RegisterHomePopupsTemplates();
  AddSceneContent(std::string(SceneNames::HomeScene), SceneContentOrder::Screens, BuildHomePopups);
  RegisterHomeSceneContent();
}
