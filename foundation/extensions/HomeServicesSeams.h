#pragma once
// What the shared foundation needs from the services above it: the localisation service
// (interface language, localized strings, per-language name characters), the input service's
// hotkey table, the application service's platform flag, and the renderer's graphics quality
// levels. Each is a small interface with a stand-in that is in place until the application
// shell installs the real service, so the foundation never includes anything above itself.
//
// Install with the Set* functions (nullptr puts the stand-in back); the installed object must
// outlive its use. Main thread only.

#include <string>
#include <string_view>

namespace HomeServicesSeams {

// The default interface language (English); the lowest valid stored language number.
inline constexpr int DEFAULT_LANGUAGE_ENGLISH = 0;

class ILocalizationSeam {
 public:
  virtual ~ILocalizationSeam() = default;
  // The number of the current interface language.
  virtual int SelectedUILanguageId() const = 0;
  // The text of a string-table key in the current interface language, role tags already
  // expanded. Never fails: a missing key gives a marker text.
  virtual std::string GetLocalizedString(std::string_view key) = 0;
  // Whether the name's characters are acceptable for the current interface language.
  virtual bool IsCharactersInNameValid(std::string_view name, bool allowDigits, bool allowSpaces,
                                       bool otherAccountName) = 0;
};

class IHotkeysSeam {
 public:
  virtual ~IHotkeysSeam() = default;
  // Fills the hotkey table from the user-setting key "Hotkeys" (once per run).
  virtual void LoadHotKeys() = 0;
  // Writes the hotkey table to that key, without flushing the store.
  virtual void SaveHotkeys() = 0;
};

class IApplicationSeam {
 public:
  virtual ~IApplicationSeam() = default;
  virtual bool IsMobilePlatform() const = 0;
};

// The renderer's graphics quality levels, numbered from 0.
class IGraphicsQualitySeam {
 public:
  virtual ~IGraphicsQualitySeam() = default;
  virtual int LevelCount() const = 0;
  virtual std::string LevelName(int level) const = 0;
  // Applies a level, including the changes that are expensive to apply.
  virtual void ApplyLevel(int level) = 0;
};

// The installed service, or the stand-in.
ILocalizationSeam& Localization();
IHotkeysSeam& Hotkeys();
IApplicationSeam& Application();
IGraphicsQualitySeam& GraphicsQuality();

void SetLocalization(ILocalizationSeam* service);
void SetHotkeys(IHotkeysSeam* service);
void SetApplication(IApplicationSeam* service);
void SetGraphicsQuality(IGraphicsQualitySeam* service);

// The stand-ins' behaviour, for the shell to compare against:
// - localisation: language 0; a key comes back as itself; a name is valid when it holds only
//   letters and digits of any script (digits and spaces as the flags allow) and is not only
//   digits where digits are not allowed;
// - hotkeys: nothing to load or save;
// - application: not a phone;
// - graphics quality: six levels "Very Low", "Low", "Medium", "High", "Very High", "Ultra";
//   applying a level only remembers it (AppliedStandInQualityLevel, -1 before the first).
int AppliedStandInQualityLevel();

}  // namespace HomeServicesSeams
