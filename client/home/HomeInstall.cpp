#include "client/home/HomeInstall.h"

#include <string>

#include "client/home/HomePopupsController.h"
#include "client/home/settings/SettingsController.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/ui/DialogController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"

void AddDialogProvider(platform::GameObject& object) {
  auto* provider = object.GetOrAddComponent<DialogProvider>();
  if (platform::Templates::IsRegistered(DialogController::TemplateKey))
    provider->Template = platform::Templates::Get(DialogController::TemplateKey);
  else
    platform::PlatformLog(platform::LogLevel::Warning, "Home screens: no dialog template for " + object.name());
}

void InstallHome() {
  RegisterLoginSceneContent();
  RegisterHomePopupsTemplates();
  RegisterSettingsTemplates();
  AddSceneContent(std::string(SceneNames::HomeScene), SceneContentOrder::Screens, BuildHomePopups);
  RegisterHomeSceneContent();
  RegisterGameBrowserContent();
}
