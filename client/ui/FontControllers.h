#pragma once
// The player's chat font and text size on screen. The font list sits on the application's
// persistent object (FWK_FontControllerSource, read from "Fonts/FontList.json" of the
// content); a font choice is an index into it. Small controllers beside a label or a text box
// apply the stored choice when they start (once the home services are up), follow later
// changes while they live, and catch up whenever they are enabled again.

#include <cstdint>
#include <string>
#include <vector>

#include "client/ui/UIController.h"
#include "foundation/json/JsonSerialization.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"

class FWK_InputField;
class UserSettings;
namespace platform {
class TextLabel;
class Toggle;
}  // namespace platform

// One entry of the font list.
struct FWK_FontData {
  std::string fontName;         // shown to the player
  std::string sdfName;          // the name in rich-text font tags (mentions build theirs from it)
  std::string mentionMaterial;  // material of mention font tags; may be empty
  std::string standardMaterial; // editor note
  std::string rtx_FontAsset;    // the registered font applied to labels and text boxes
  std::string standardFontMaterial;  // may be empty
  std::string comment;          // editor note
  std::string file;             // the font file under the content root
  std::string licence;          // its licence text under the content root
  ZIRE_JSON_FIELDS(fontName, sdfName, mentionMaterial, standardMaterial, rtx_FontAsset, standardFontMaterial, comment,
                   file, licence)
  friend bool operator==(const FWK_FontData&, const FWK_FontData&) = default;
};

// A font that draws the characters the list's own fonts lack (scripts DejaVu does not cover),
// taken from a Debian font package when it is installed; a missing one is skipped.
struct FWK_FallbackFontData {
  std::string fontName;  // the registered name
  std::string file;      // an absolute path under the system's font folder
  std::string package;   // the Debian package that installs it
  std::string licence;   // that package's licence
  ZIRE_JSON_FIELDS(fontName, file, package, licence)
};

class FWK_FontControllerSource : public platform::Component {
 public:
  static constexpr const char* FontListFile = "Fonts/FontList.json";

  std::vector<FWK_FontData> fonts;

  // The one on the persistent object; null before it woke or after it went.
  static FWK_FontControllerSource* Current();
  void Awake() override;
  void OnDestroy() override;

  // Reads the list and registers each font's file with the font library. False (and the list
  // left as it was) with a log line for a missing or malformed file.
  bool LoadFontList(const std::string& contentRoot);
};

// Where the controllers find the player's settings, and whether they can be read yet. The
// default asks the home services; tests install their own.
class IFontSettingsSeam {
 public:
  virtual ~IFontSettingsSeam() = default;
  virtual bool ready() const = 0;
  virtual UserSettings* settings() const = 0;
};
IFontSettingsSeam& CurrentFontSettings();
void SetCurrentFontSettings(IFontSettingsSeam* seam);

class FWK_BaseFontController : public platform::Component {
 public:
  bool useStandardFontMaterial = true;
  platform::Component* m_textControl = nullptr;
  int32_t m_fontSelection = -1;
  bool isInitialized = false;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  virtual void Setup();
  virtual void HandleOnFontSettingChanged(int32_t fontSelection);
  virtual void SetFont() {}

 protected:
  // The entry of the current choice, or null when the index is outside the list.
  const FWK_FontData* SelectedFont() const;

 private:
  platform::Subscription changed_;
};

class FWK_InputFieldFontController final : public FWK_BaseFontController {
 public:
  void Start() override;
  void SetFont() override;
};

class FWK_TextMeshUGUIFontController final : public FWK_BaseFontController {
 public:
  void Start() override;
  void SetFont() override;
};

class FWK_BaseTextSizeController : public platform::Component {
 public:
  int32_t SmallTextSize = 11;
  int32_t NormalTextSize = 14;
  int32_t LargeTextSize = 22;
  int32_t ExtraLargeTextSize = 28;
  platform::Component* m_textControl = nullptr;
  int32_t m_size = 1;
  int32_t m_setToSize = 14;
  bool isInitialized = false;

  void Awake() override {}
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  virtual void Setup();
  virtual void HandleOnTextSizeSettingChanged(int32_t size);
  virtual void SetTextSize(int32_t size);

 private:
  platform::Subscription changed_;
  platform::RoutineHandle waiting_;
};

class FWK_InputFieldTextSizeController final : public FWK_BaseTextSizeController {
 public:
  void Awake() override;
  void SetTextSize(int32_t size) override;
};

class FWK_RtxTextSizeController final : public FWK_BaseTextSizeController {
 public:
  void Awake() override;
  void SetTextSize(int32_t size) override;
};

// One row of the settings popup's font list.
class FontListItem : public UIController {
 public:
  platform::Toggle* toggle = nullptr;
  platform::TextLabel* fontLabel = nullptr;

  void SetData(const FWK_FontData& fontData, int32_t index);
  const FWK_FontData& GetFontData() const { return m_fontData; }
  int32_t GetIndex() const { return m_index; }

 private:
  int32_t m_index = 0;
  FWK_FontData m_fontData;
};

// On the scroll view of an open dropdown's option list: shows the chosen option, the first at
// the top of the list and the last at the bottom.
class DropdownAutoscrollSelected : public platform::Component {
 public:
  void Start() override { ScrollToSelectedItem(); }
  void ScrollToSelectedItem();
};
