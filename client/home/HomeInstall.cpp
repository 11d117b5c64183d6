/*
 * Runs the registration of each home module in turn, and itself attaches BuildHomePopups to the
 * home scene among the screens, after the popup and settings templates are registered.
 */
#include "client/home/HomeInstall.h"

#include "client/home/HomePopupsController.h"
#include "client/home/popups/ControlsTip.h"
#include "client/home/settings/SettingsController.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"

void InstallHome() {
  RegisterLoginSceneContent();
  RegisterHomePopupsTemplates();
  RegisterSettingsTemplates();
  AddSceneContent(SceneNames::HomeScene, SceneContentOrder::Screens, "HomePopups", BuildHomePopups);
  RegisterHomeSceneContent();
  RegisterGameBrowserContent();
  RegisterFriendsContent();
  RegisterControlsTip();
}
