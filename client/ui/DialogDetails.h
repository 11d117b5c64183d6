#pragma once
// The description of one modal dialog: its texts, icon, up to three buttons, the close button,
// the typed confirmation and the countdown. Dialogs usually start from a copy of one of the six
// presets; the preset table itself is shared and never changed, so whatever one dialog sets on
// its copy never reaches the next dialog of the same preset.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Sprite;
}

class DialogDetails {
 public:
  enum class Preset : int32_t { NO_BUTTONS = 0, OK = 1, YES_NO = 2, YES_NO_CANCEL = 3, OK_CANCEL = 4, YES_NO_INPUT_CONFIRM = 5 };
  enum class IconType : int32_t { DEFAULT = 0, ERROR = 1, WARNING = 2, INFORMATION = 3, QUESTION = 4, CUSTOM = 5, TICK = 6, NONE = 7 };

  // The ids a dialog reports for its buttons (there is no 6). The close button, Escape and the
  // end of a countdown all report CANCEL.
  struct Button {
    static constexpr int32_t OK = 1;
    static constexpr int32_t CANCEL = 2;
    static constexpr int32_t YES = 3;
    static constexpr int32_t NO = 4;
    static constexpr int32_t QUIT = 5;
    static constexpr int32_t ACCEPT = 7;
    static constexpr int32_t DECLINE = 8;
  };

  struct ButtonDetails {
    int32_t id = 0;
    // The caption when no localization key is given.
    std::string label;
    // When not empty the caption is this key's localized text and `label` is ignored.
    std::string localizationKey;
    bool operator==(const ButtonDetails&) const = default;
  };

  // A null title and an empty one differ: the title row hides only for the empty text.
  std::optional<std::string> title;
  std::string message;
  // When set it wins over iconType.
  std::shared_ptr<platform::Sprite> iconImage;
  IconType iconType = IconType::DEFAULT;
  std::optional<ButtonDetails> button1Details;
  std::optional<ButtonDetails> button2Details;
  std::optional<ButtonDetails> button3Details;
  bool AllowCloseButton = false;
  bool AllowInputConfirm = false;
  std::string inputConfirmText;
  // Zero or less: no countdown.
  int32_t secondsRemaining = 0;

  // The shared preset records, built on first use.
  static const std::map<Preset, DialogDetails>& Presets();
  // A fresh copy of a preset (an unknown value gives the OK preset's copy).
  static DialogDetails FromPreset(Preset preset);
};

const char* ToString(DialogDetails::Preset preset);
const char* ToString(DialogDetails::IconType icon);
