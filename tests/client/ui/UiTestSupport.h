#pragma once
// The suites' common ground: the screen fixture with the dialog template registered and an
// opener object (a controller with a dialog provider) that records what its dialogs report.

#include <memory>
#include <string>
#include <vector>

#include "client/ui/DialogController.h"
#include "client/ui/UIController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"
#include "tests/support/ScreenFixture.h"

namespace uitest {

class UiFixture : public testsupport::ScreenFixture {
 public:
  UiFixture() {
    RegisterDialogTemplates();
    platform::GameObject& object = platform::GameObject::Create("Opener");
    provider = object.AddComponent<DialogProvider>();
    provider->Template = platform::Templates::Get(DialogController::TemplateKey);
    opener = object.AddComponent<UIController>();
  }

  // Follows the dialog's reports into `ids`.
  DialogController* Follow(DialogController* dialog) {
    if (dialog) reports_.push_back(dialog->OnButtonActivated.Subscribe([this](int32_t id) { ids.push_back(id); }));
    return dialog;
  }
  DialogController* Open(const DialogDetails& details) { return Follow(opener->ShowDialog(details)); }

  // Root objects of the active scene with that name.
  static size_t RootsNamed(std::string_view name) {
    size_t n = 0;
    for (platform::GameObject* root : platform::Engine::Current().scenes().GetActiveScene().GetRootGameObjects())
      n += root->name() == name;
    return n;
  }
  static bool Shown(const platform::GameObject* object) { return object && object->activeInHierarchy(); }
  template <typename T>
  static bool Shown(const platform::Ref<T>& part) {
    return part && part->gameObject()->activeInHierarchy();
  }
  size_t Clicks() const {
    size_t n = 0;
    for (const auto& key : sounds.Played()) n += key == "Audio/UI/ClickSound.wav";
    return n;
  }

  DialogProvider* provider = nullptr;
  UIController* opener = nullptr;
  std::vector<int32_t> ids;

 private:
  std::vector<platform::Subscription> reports_;
};

}  // namespace uitest
