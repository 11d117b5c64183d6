#include "client/ui/UiInstall.h"

#include "client/ui/DialogController.h"
#include "client/ui/InputFieldDemo.h"
#include "client/ui/MentionMenuTemplates.h"
#include "client/ui/PointerRay.h"
#include "client/ui/RecycledListExample.h"
#include "platform/core/Engine.h"

void InstallUi() {
  platform::SceneManager& scenes = platform::Engine::Current().scenes();
  FWK::Pooling::Examples::RegisterChatPoolTestScene(scenes);
  RegisterInputFieldDemoScene(scenes);
  // Every text box with mentions builds its menu from the one row template.
  RegisterMentionMenuTemplates();
  // The client's one dialog template, which every dialog provider and the application's own
  // dialogs open.
  RegisterDialogTemplates();
  // The tooltips of scene objects follow the pointer's ray through the scene cameras'
  // physics raycasters.
  IPointerRaySeam::Install(&ScenePointerRay::Instance());
}
