#pragma once
// The base of every screen, panel, popup, list row and small widget controller. It keeps no
// state: each operation asks the home registry for the service it needs at the moment of the
// call, so derived controllers never hold service references of their own. It localizes texts,
// plays interface sounds and music, builds copies of templates and opens modal dialogs.
//
// Dialogs open from the DialogProvider on the controller's own object (or one given), whose
// template is instantiated at the scene root and shown; every failure is a log line and a null
// result. Callers usually chain AutoClose() and then subscribe to OnButtonActivated:
//
//   if (DialogController* d = ShowDialog("GUI_TITLE", l10n("GUI_BODY"), DialogDetails::Preset::YES_NO))
//     dialogSubscription_ = d->AutoClose()->OnButtonActivated.Subscribe([this](int32_t id) { ... });

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "client/shell/audio/HomeAudioService.h"
#include "client/shell/audio/Sounds.h"
#include "client/ui/DialogDetails.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "platform/ui/UiElements.h"

class DialogController;
class DialogProvider;
class GameInterfaceService;

namespace UIControllerDetail {
// One argument of a composite format: texts as they are, numbers in decimal.
struct FormatArg {
  std::string text;
  FormatArg(std::string s) : text(std::move(s)) {}
  FormatArg(std::string_view s) : text(s) {}
  FormatArg(const char* s) : text(s ? s : "") {}
  template <typename N>
    requires std::is_arithmetic_v<N>
  FormatArg(N n) : text(Number(n)) {}

 private:
  template <typename N>
  static std::string Number(N n) {
    if constexpr (std::is_same_v<N, bool>)
      return n ? "True" : "False";
    else
      return std::to_string(n);
  }
};
// `format` with "{0}" and "{1}" (optionally "{0:00}", zero-padding a whole number) replaced by
// the arguments and "{{", "}}" by single braces. A placeholder that names no argument or is not
// closed stays as written.
std::string FormatComposite(std::string_view format, const FormatArg* args, size_t count);
}  // namespace UIControllerDetail

class UIController : public platform::Component {
 public:
  using FormatArg = UIControllerDetail::FormatArg;
  using Preset = DialogDetails::Preset;
  using IconType = DialogDetails::IconType;

  // ---- localization
  std::string l10n(std::string_view key) const;
  std::string l10n(std::string_view key, const FormatArg& formatArg1) const;
  std::string l10n(std::string_view key, const FormatArg& formatArg1, const FormatArg& formatArg2) const;
  // The text of "ITEM_{productType}_{itemId}".
  std::string l10nItem(std::string_view productType, int32_t itemId) const;
  // The text of a key for a field a player reads: empty when the string table lacks the key
  // (logged once a key), never the key or its language prefix, so the field can show its own
  // fallback instead.
  std::string l10nShown(std::string_view key) const;
  std::string l10nStyle(std::string_view id, std::string_view defaultStyle = "") const;
  bool l10nStringExists(std::string_view key) const;
  // The raw table text, without role-tag replacement.
  bool l10nTryGetString(std::string_view id, std::string& text) const;

  // ---- sound and music
  // Never fails towards the caller: anything thrown on the way is logged. The pitch stays 1.
  void PlaySound(std::string_view sound, bool randomizePitch = false) const;
  void StopEffects() const;
  void PlayMusic(std::string_view sound, bool loop = true, AudioChannel channel = AudioChannel::Music,
                 bool stopAllMusic = true) const;
  void StopMusic(std::string_view sound = {}) const;
  bool IsMusicPlaying(std::string_view sound) const;

  // ---- the kit every controller shares: the two interface sounds most clicks end in, showing
  // and hiding parts that a template may not have built (a missing part is skipped), and the
  // game's interface hub.
  static constexpr std::string_view kClickSound = Sounds::CLICK1;
  static constexpr std::string_view kErrorSound = Sounds::ERROR;
  void PlayClickSound() const { PlaySound(kClickSound); }
  void PlayErrorSound() const { PlaySound(kErrorSound); }
  static void SetActive(platform::GameObject* object, bool active);
  // The component's object.
  static void SetActive(platform::Component* component, bool active);
  template <typename T>
  static void SetActive(const platform::Ref<T>& part, bool active) {
    SetActive(part.Get(), active);
  }
  // Shown is opaque, hit and interactable; hidden is none of them.
  static void ShowGroup(platform::CanvasGroup* group, bool shown);
  static void ShowGroup(const platform::Ref<platform::CanvasGroup>& group, bool shown) {
    ShowGroup(group.Get(), shown);
  }
  static GameInterfaceService& Hub();

  // ---- copies of templates: a fresh build of the template `templ` came from, placed under
  // the parent with the template's local position, rotation and scale; null with a log line
  // when the template object was not built from a registered template.
  template <typename T>
  static T* CreateFromTemplate(const T& templ, platform::RectTransform& parent);
  template <typename T>
  static T* CreateFromTemplate(const T& templ, platform::Transform& parent);
  template <typename T>
  static T* CreateFromTemplateUnparented(const T& templ);

  // ---- dialogs: the opened dialog, or null when none could be opened
  DialogController* ShowDialog(const DialogDetails& details);
  DialogController* ShowDialog(DialogProvider* provider, const DialogDetails& details);
  DialogController* ShowDialog(std::string title, std::string message, std::shared_ptr<platform::Sprite> icon,
                               Preset preset = Preset::OK);
  DialogController* ShowDialog(std::string title, std::string message, IconType icon, Preset preset = Preset::OK);
  DialogController* ShowDialogWithTimer(int32_t seconds, std::string title, std::string message, IconType icon,
                                        Preset preset = Preset::OK);
  // With the close button, and the preset's countdown (none).
  DialogController* ShowDialog(DialogProvider* dialogProvider, std::string title, std::string message, IconType icon,
                               Preset preset = Preset::OK);
  DialogController* ShowDialogInputConfirm(std::string title, std::string message, std::string inputConfirmText,
                                           Preset preset = Preset::YES_NO_INPUT_CONFIRM);
  DialogController* ShowDialog(std::string message, IconType icon, Preset preset = Preset::OK);
  DialogController* ShowDialog(std::string title, std::string message, Preset preset = Preset::OK);
  DialogController* ShowDialog(std::string message, Preset preset = Preset::OK);

 protected:
  template <typename T>
  T* GetOrAddComponent() {
    return gameObject() ? gameObject()->GetOrAddComponent<T>() : nullptr;
  }
  // Takes the control out of keyboard and controller navigation, keeping its wrap-around flag
  // and explicit neighbours. Null is ignored.
  static void RemoveNavigationFrom(platform::Selectable* selectable);

 private:
  template <typename T>
  static T* CopyOf(const T& templ, platform::Transform* parent);
  DialogController* OpenFrom(DialogProvider& provider, const DialogDetails& details);
};

template <typename T>
T* UIController::CopyOf(const T& templ, platform::Transform* parent) {
  static_assert(std::is_base_of_v<platform::Component, T>, "a template is a component on a template object");
  platform::GameObject* original = templ.gameObject();
  if (!original) return nullptr;
  platform::GameObject* copy = platform::Templates::InstantiateCopy(*original, parent);
  if (!copy) return nullptr;
  return copy->GetComponent<T>();
}

template <typename T>
T* UIController::CreateFromTemplate(const T& templ, platform::RectTransform& parent) {
  T* copy = CopyOf(templ, &parent);
  if (copy && !dynamic_cast<platform::RectTransform*>(copy->gameObject()->transform()))
    platform::PlatformLog(platform::LogLevel::Warning,
                          "CreateFromTemplate: " + copy->gameObject()->name() + " is not a UI object.");
  return copy;
}

template <typename T>
T* UIController::CreateFromTemplate(const T& templ, platform::Transform& parent) {
  return CopyOf(templ, &parent);
}

template <typename T>
T* UIController::CreateFromTemplateUnparented(const T& templ) {
  return CopyOf(templ, nullptr);
}
