#include "foundation/extensions/HomeServicesSeams.h"

#include <unicode/uchar.h>

#include <array>

#include "foundation/extensions/SeamSlots.h"
#include "platform/text/Utf.h"

namespace HomeServicesSeams {
namespace {

class StandInLocalization final : public ILocalizationSeam {
 public:
  int SelectedUILanguageId() const override { return DEFAULT_LANGUAGE_ENGLISH; }
  std::string GetLocalizedString(std::string_view key) override { return std::string(key); }
  // The flags interact: otherAccountName lets digits through even without allowDigits, and forbids
  // spaces even with allowSpaces. With otherAccountName set and allowDigits off, "a1" passes, but
  // "123" gets through the loop and is then refused by the final digits-only test. An empty name
  // is invalid.
  bool IsCharactersInNameValid(std::string_view name, bool allowDigits, bool allowSpaces, bool otherAccountName) override {
    bool onlyDigits = true;
    bool any = false;
    for (size_t pos = 0; pos < name.size();) {
      // Decoding moves pos on to the next character, which is why the loop header has no
      // increment.
      const auto cp = static_cast<UChar32>(platform::text::DecodeUtf8(name, pos));
      any = true;
      const bool digit = u_isdigit(cp) != 0;
      onlyDigits = onlyDigits && digit;
      if (u_isalpha(cp)) continue;
      if (digit && (allowDigits || otherAccountName)) continue;
      if (cp == U' ' && allowSpaces && !otherAccountName) continue;
      return false;
    }
    if (!any) return false;
    return !(onlyDigits && !allowDigits);
  }
};

class StandInHotkeys final : public IHotkeysSeam {
 public:
  void LoadHotKeys() override {}
  void SaveHotkeys() override {}
};

class StandInApplication final : public IApplicationSeam {
 public:
  bool IsMobilePlatform() const override { return false; }
};

int g_appliedQuality = -1;

// The engine has no quality levels of its own yet: these six names are the client's levels until
// the renderer grows settings for them to switch.
class StandInGraphicsQuality final : public IGraphicsQualitySeam {
 public:
  int LevelCount() const override { return static_cast<int>(kNames.size()); }
  std::string LevelName(int level) const override {
    if (level < 0 || level >= LevelCount()) return {};
    return kNames[static_cast<size_t>(level)];
  }
  void ApplyLevel(int level) override { g_appliedQuality = level; }

 private:
  static constexpr std::array<const char*, 6> kNames = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
};

template <class T, class StandIn>
struct Slot {
  StandIn standIn;
  T* installed = nullptr;
  T& Get() { return installed ? *installed : standIn; }
};

// A function-local static is built on first use, so another file's static initialiser may call the
// getters or setters before this file's own statics exist.
Slot<ILocalizationSeam, StandInLocalization>& LocalizationSlot() {
  static Slot<ILocalizationSeam, StandInLocalization> slot;
  return slot;
}
Slot<IHotkeysSeam, StandInHotkeys>& HotkeysSlot() {
  static Slot<IHotkeysSeam, StandInHotkeys> slot;
  return slot;
}
Slot<IApplicationSeam, StandInApplication>& ApplicationSlot() {
  static Slot<IApplicationSeam, StandInApplication> slot;
  return slot;
}
Slot<IGraphicsQualitySeam, StandInGraphicsQuality>& QualitySlot() {
  static Slot<IGraphicsQualitySeam, StandInGraphicsQuality> slot;
  return slot;
}

// The question is asked anew whenever the slots are listed, so installing or removing a service
// later shows up without registering again.
const SeamSlots::Slot localizationSlot{"ILocalizationSeam", "StandInLocalization", [] { return !LocalizationSlot().installed; }};
const SeamSlots::Slot hotkeysSlot{"IHotkeysSeam", "StandInHotkeys", [] { return !HotkeysSlot().installed; }};
const SeamSlots::Slot applicationSlot{"IApplicationSeam", "StandInApplication", [] { return !ApplicationSlot().installed; }};
const SeamSlots::Slot qualitySlot{"IGraphicsQualitySeam", "StandInGraphicsQuality", [] { return !QualitySlot().installed; }};

}  // namespace

ILocalizationSeam& Localization() { return LocalizationSlot().Get(); }
IHotkeysSeam& Hotkeys() { return HotkeysSlot().Get(); }
IApplicationSeam& Application() { return ApplicationSlot().Get(); }
IGraphicsQualitySeam& GraphicsQuality() { return QualitySlot().Get(); }

void SetLocalization(ILocalizationSeam* service) { LocalizationSlot().installed = service; }
void SetHotkeys(IHotkeysSeam* service) { HotkeysSlot().installed = service; }
void SetApplication(IApplicationSeam* service) { ApplicationSlot().installed = service; }
void SetGraphicsQuality(IGraphicsQualitySeam* service) { QualitySlot().installed = service; }

int AppliedStandInQualityLevel() { return g_appliedQuality; }

}  // namespace HomeServicesSeams
