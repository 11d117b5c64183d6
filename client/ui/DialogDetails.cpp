/*
 * Builds the shared table of dialog presets and hands out copies of its records. Make fills one
 * record and Keyed describes one button by a localization key; Presets runs them once, and
 * FromPreset copies the matching entry for a caller to alter. The ToString functions turn the enum
 * values into text.
 */
#include "client/ui/DialogDetails.h"

namespace {

// Fields not passed here keep the class defaults, so a preset carries no title, no message, no
// close button and no countdown.
DialogDetails Make(DialogDetails::IconType icon, std::optional<DialogDetails::ButtonDetails> b1,
                   std::optional<DialogDetails::ButtonDetails> b2, std::optional<DialogDetails::ButtonDetails> b3,
                   bool inputConfirm = false) {
  DialogDetails d;
  d.iconType = icon;
  d.button1Details = std::move(b1);
  d.button2Details = std::move(b2);
  d.button3Details = std::move(b3);
  d.AllowInputConfirm = inputConfirm;
  return d;
}

// The label stays empty because the key supplies the caption.
DialogDetails::ButtonDetails Keyed(const char* key, int32_t id) { return {id, {}, key}; }

}  // namespace

const std::map<DialogDetails::Preset, DialogDetails>& DialogDetails::Presets() {
  using B = Button;
  // A function-local static is built on the first call, and since C++11 concurrent first calls
  // wait for that one build.
  static const std::map<Preset, DialogDetails> presets = {
      {Preset::NO_BUTTONS, Make(IconType::INFORMATION, std::nullopt, std::nullopt, std::nullopt)},
      {Preset::OK, Make(IconType::INFORMATION, Keyed("GUI_OKAY", B::OK), std::nullopt, std::nullopt)},
      {Preset::OK_CANCEL, Make(IconType::INFORMATION, Keyed("GUI_OKAY", B::OK), Keyed("GUI_CANCEL", B::CANCEL), std::nullopt)},
      {Preset::YES_NO, Make(IconType::QUESTION, Keyed("GUI_YES", B::YES), Keyed("GUI_NO", B::NO), std::nullopt)},
      {Preset::YES_NO_CANCEL,
       Make(IconType::QUESTION, Keyed("GUI_YES", B::YES), Keyed("GUI_NO", B::NO), Keyed("GUI_CANCEL", B::CANCEL))},
      {Preset::YES_NO_INPUT_CONFIRM,
       Make(IconType::QUESTION, Keyed("GUI_YES", B::YES), Keyed("GUI_NO", B::NO), std::nullopt, true)},
  };
  return presets;
}

DialogDetails DialogDetails::FromPreset(Preset preset) {
  const auto& presets = Presets();
  auto found = presets.find(preset);
  // The OK entry must stay in the table: at() throws without it. A value such as 9 cast to Preset
  // lands here and gets the OK copy.
  return found != presets.end() ? found->second : presets.at(Preset::OK);
}

const char* ToString(DialogDetails::Preset preset) {
  // There is no default case, so compilers can warn when a new enumerator lacks its line; "?" is
  // left for values cast from outside the enum.
  switch (preset) {
    case DialogDetails::Preset::NO_BUTTONS: return "NO_BUTTONS";
    case DialogDetails::Preset::OK: return "OK";
    case DialogDetails::Preset::YES_NO: return "YES_NO";
    case DialogDetails::Preset::YES_NO_CANCEL: return "YES_NO_CANCEL";
    case DialogDetails::Preset::OK_CANCEL: return "OK_CANCEL";
    case DialogDetails::Preset::YES_NO_INPUT_CONFIRM: return "YES_NO_INPUT_CONFIRM";
  }
  return "?";
}

const char* ToString(DialogDetails::IconType icon) {
  switch (icon) {
    case DialogDetails::IconType::DEFAULT: return "DEFAULT";
    case DialogDetails::IconType::ERROR: return "ERROR";
    case DialogDetails::IconType::WARNING: return "WARNING";
    case DialogDetails::IconType::INFORMATION: return "INFORMATION";
    case DialogDetails::IconType::QUESTION: return "QUESTION";
    case DialogDetails::IconType::CUSTOM: return "CUSTOM";
    case DialogDetails::IconType::TICK: return "TICK";
    case DialogDetails::IconType::NONE: return "NONE";
  }
  return "?";
}
