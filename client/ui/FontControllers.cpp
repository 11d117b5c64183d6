/*
 * Loads the font list, registers its files with the font library, and keeps input fields and
 * labels at the font and text size held in the user settings. A controller waits until the
 * settings are ready, applies the stored value, then follows the change event; enabling it again
 * rereads the setting. The font setting is an index into the list of the current source, so font
 * controllers need a source that is awake and loaded. Settings are reached through a replaceable
 * seam, with the home services behind the default one.
 */
#include "client/ui/FontControllers.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Homewise.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/ui/FWK_InputField.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/text/FontLibrary.h"

namespace {

// The source that awoke last; not owned, and null when that source is destroyed.
FWK_FontControllerSource* currentSource = nullptr;

class HomeFontSettings final : public IFontSettingsSeam {
 public:
  bool ready() const override {
    // The order counts: Service::Home() is reached only after the checks before it have passed.
    return Service::Exists() && Homewise::AreServicesInitialized() && Service::Home().LocalizationService().IsReady();
  }
  UserSettings* settings() const override {
    return Service::Exists() ? Service::Home().UserService().Settings() : nullptr;
  }
};

// Not owned: an installed seam must outlive its use here, and setting null brings the home
// settings back.
IFontSettingsSeam* installedSettings = nullptr;

platform::Routine WaitThenRun(std::function<void()> setup);

// Runs `setup` at once when the settings can be read, else from a routine once they can.
platform::RoutineHandle SetupWhenReady(platform::Component& host, std::function<void()> setup);

struct FontListDocument {
  std::vector<FWK_FontData> fonts;
  std::vector<FWK_FallbackFontData> fallbacks;
  ZIRE_JSON_FIELDS(fonts, fallbacks)
};

// Where fallback files may come from: the system's fonts, nothing the list could point elsewhere.
constexpr std::string_view kSystemFonts = "/usr/share/fonts/";

// Registers the fallbacks whose files are installed, in the list's order, as the chain every
// face hands missing characters to.
void RegisterFallbacks(const std::vector<FWK_FallbackFontData>& fallbacks) {
  std::vector<std::string> names;
  for (const FWK_FallbackFontData& font : fallbacks) {
    // rfind from position 0 tests that the path begins with the fonts folder. The ".." test is
    // needed as well, since "/usr/share/fonts/../x.ttf" passes the first one.
    if (font.fontName.empty() || font.file.rfind(kSystemFonts, 0) != 0 || font.file.find("..") != std::string::npos) {
      platform::PlatformLog(platform::LogLevel::Warning,
                            "FWK_FontControllerSource: fallback font \"" + font.fontName + "\" has no usable file; skipped");
      continue;
    }
    // With an error code the check returns false instead of throwing, so a path that cannot be
    // examined is skipped like an absent file.
    std::error_code error;
    if (!std::filesystem::is_regular_file(font.file, error)) continue;  // the package is not installed
    // A font joins the chain only once registered: with the second of three not installed, the
    // chain is the first, then the third.
    if (platform::FontLibrary::Global().RegisterFile(font.fontName, font.file)) names.push_back(font.fontName);
  }
  // When no fallback could be registered, the library's present chain is left as it is.
  if (!names.empty()) platform::FontLibrary::Global().SetFallbacks(std::move(names));
}

}  // namespace

IFontSettingsSeam& CurrentFontSettings() {
  static HomeFontSettings home;
  return installedSettings ? *installedSettings : home;
}

void SetCurrentFontSettings(IFontSettingsSeam* seam) { installedSettings = seam; }

namespace {

// `setup` is taken by value so that it lives in the routine's own frame; a reference would dangle
// once the caller returned during the wait.
platform::Routine WaitThenRun(std::function<void()> setup) {
  co_await platform::WaitUntil{[] { return CurrentFontSettings().ready(); }};
  setup();
}

platform::RoutineHandle SetupWhenReady(platform::Component& host, std::function<void()> setup) {
  if (CurrentFontSettings().ready()) {
    setup();
    // An empty handle tells the caller that no wait is left to stop.
    return {};
  }
  return host.StartRoutine(WaitThenRun(std::move(setup)));
}

}  // namespace

// ---- the font list ---------------------------------------------------------------------------

FWK_FontControllerSource* FWK_FontControllerSource::Current() { return currentSource; }

void FWK_FontControllerSource::Awake() { currentSource = this; }

void FWK_FontControllerSource::OnDestroy() {
  // A newer source may have taken over already; destroying the older one must not clear it.
  if (currentSource == this) currentSource = nullptr;
}

// Returns false, with `fonts` unchanged and nothing registered, when the list is missing or
// unreadable. Entries without a usable file only cause a warning, and the result is still true.
bool FWK_FontControllerSource::LoadFontList(const std::string& contentRoot) {
  const std::string path = contentRoot + "/" + FontListFile;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    platform::PlatformLog(platform::LogLevel::Warning, "FWK_FontControllerSource: no font list at " + path);
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::optional<FontListDocument> list;
  try {
    list = JsonSerialization::Deserialize<FontListDocument>(text.str());
  } catch (const std::exception& e) {
    platform::PlatformLog(platform::LogLevel::Warning, std::string("FWK_FontControllerSource: font list unreadable: ") + e.what());
    return false;
  }
  // Parsing can fail in two ways, by an exception or by an empty result, and both leave the old
  // list in place.
  if (!list) {
    platform::PlatformLog(platform::LogLevel::Warning, "FWK_FontControllerSource: font list unreadable: " + path);
    return false;
  }
  for (const FWK_FontData& font : list->fonts) {
    // A file name from the list stays inside the fonts folder.
    if (font.file.empty() || font.file.find("..") != std::string::npos || font.file.front() == '/') {
      platform::PlatformLog(platform::LogLevel::Warning, "FWK_FontControllerSource: font \"" + font.fontName +
                                                             "\" has no usable file and draws with the default font");
      continue;
    }
    platform::FontLibrary::Global().RegisterFile(font.rtx_FontAsset, contentRoot + "/Fonts/" + font.file);
  }
  RegisterFallbacks(list->fallbacks);
  // Skipped entries stay in the list because the font setting is an index: if the second of three
  // has no usable file, selection 2 still means the third.
  fonts = std::move(list->fonts);
  return true;
}

// ---- font controllers ------------------------------------------------------------------------

void FWK_BaseFontController::Start() {
  SetupWhenReady(*this, [this] { Setup(); });
}

void FWK_BaseFontController::Setup() {
  UserSettings* settings = CurrentFontSettings().settings();
  // Without settings the controller stays uninitialized, so OnEnable does nothing either.
  if (!settings) return;
  HandleOnFontSettingChanged(settings->ChatFont);
  changed_ = settings->OnFontSettingChanged.Subscribe([this](int32_t selection) { HandleOnFontSettingChanged(selection); });
  isInitialized = true;
  SetFont();
}

void FWK_BaseFontController::HandleOnFontSettingChanged(int32_t fontSelection) {
  m_fontSelection = fontSelection;
  SetFont();
}

void FWK_BaseFontController::OnEnable() {
  // Before Setup has run there is nothing to refresh, as Setup applies the stored font itself.
  if (!isInitialized) return;
  if (UserSettings* settings = CurrentFontSettings().settings()) HandleOnFontSettingChanged(settings->ChatFont);
}

// The handler captures `this`, so the subscription must end with the controller.
void FWK_BaseFontController::OnDestroy() { changed_ = {}; }

// Null when no source is awake, the list is empty or the index is out of range; SetFont then
// leaves the control's font alone. The pointer leads into the source's vector, so use it at once
// and don't keep it across a reload.
const FWK_FontData* FWK_BaseFontController::SelectedFont() const {
  const FWK_FontControllerSource* source = FWK_FontControllerSource::Current();
  if (!source || m_fontSelection < 0 || m_fontSelection >= static_cast<int32_t>(source->fonts.size())) return nullptr;
  return &source->fonts[static_cast<size_t>(m_fontSelection)];
}

void FWK_InputFieldFontController::Start() {
  // The control is looked up before the base Start, which may run Setup, and so SetFont, at once.
  if (gameObject()) m_textControl = gameObject()->GetComponent<FWK_InputField>();
  FWK_BaseFontController::Start();
}

void FWK_InputFieldFontController::SetFont() {
  auto* field = dynamic_cast<FWK_InputField*>(m_textControl);
  const FWK_FontData* font = SelectedFont();
  if (!field || !font) return;
  field->SetGlobalFontAsset(font->rtx_FontAsset);
  if (useStandardFontMaterial && !font->standardFontMaterial.empty() && field->textComponent)
    field->textComponent->SetMaterial(font->standardFontMaterial);
  field->ForceLabelUpdate();
}

void FWK_TextMeshUGUIFontController::Start() {
  if (gameObject()) m_textControl = gameObject()->GetComponent<platform::TextLabel>();
  FWK_BaseFontController::Start();
}

void FWK_TextMeshUGUIFontController::SetFont() {
  auto* label = dynamic_cast<platform::TextLabel*>(m_textControl);
  const FWK_FontData* font = SelectedFont();
  if (!label || !font) return;
  label->SetFont(font->rtx_FontAsset);
  if (useStandardFontMaterial && !font->standardFontMaterial.empty()) label->SetMaterial(font->standardFontMaterial);
}

// ---- text-size controllers -------------------------------------------------------------------

void FWK_BaseTextSizeController::Start() {
  // The handle is kept so that OnDestroy can stop a wait still running, whose callback captures
  // `this`.
  waiting_ = SetupWhenReady(*this, [this] { Setup(); });
}

void FWK_BaseTextSizeController::Setup() {
  UserSettings* settings = CurrentFontSettings().settings();
  if (!settings) return;
  HandleOnTextSizeSettingChanged(settings->TextSize);
  changed_ = settings->OnTextSizeSettingChanged.Subscribe([this](int32_t size) { HandleOnTextSizeSettingChanged(size); });
  isInitialized = true;
}

void FWK_BaseTextSizeController::HandleOnTextSizeSettingChanged(int32_t size) {
  m_size = size;
  SetTextSize(size);
}

// Only picks the size; the overrides apply it to their control. A setting of 1, or one outside the
// known range such as 7, gives the normal size.
void FWK_BaseTextSizeController::SetTextSize(int32_t size) {
  if (!m_textControl) return;
  switch (size) {
    case 0: m_setToSize = SmallTextSize; break;
    case 2: m_setToSize = LargeTextSize; break;
    case 3: m_setToSize = ExtraLargeTextSize; break;
    default: m_setToSize = NormalTextSize; break;
  }
}

void FWK_BaseTextSizeController::OnEnable() {
  if (!isInitialized) return;
  if (UserSettings* settings = CurrentFontSettings().settings()) HandleOnTextSizeSettingChanged(settings->TextSize);
}

void FWK_BaseTextSizeController::OnDestroy() {
  // The handle is empty when Setup ran at once.
  if (waiting_) StopRoutine(waiting_);
  changed_ = {};
}

void FWK_InputFieldTextSizeController::Awake() {
  // Found in Awake, so it is there when Start applies the stored size.
  if (gameObject()) m_textControl = gameObject()->GetComponent<FWK_InputField>();
}

void FWK_InputFieldTextSizeController::SetTextSize(int32_t size) {
  auto* field = dynamic_cast<FWK_InputField*>(m_textControl);
  if (!field) {
    platform::PlatformLog(platform::LogLevel::Warning, "Missing FWK_InputField control.");
    return;
  }
  // The base call must come first, since it sets the m_setToSize read on the next line.
  FWK_BaseTextSizeController::SetTextSize(size);
  field->SetGlobalPointSize(static_cast<float>(m_setToSize));
}

void FWK_RtxTextSizeController::Awake() {
  if (gameObject()) m_textControl = gameObject()->GetComponent<platform::TextLabel>();
}

void FWK_RtxTextSizeController::SetTextSize(int32_t size) {
  auto* label = dynamic_cast<platform::TextLabel*>(m_textControl);
  if (!label) {
    platform::PlatformLog(platform::LogLevel::Warning, "Missing rich-text label control.");
    return;
  }
  FWK_BaseTextSizeController::SetTextSize(size);
  label->SetFontSize(static_cast<float>(m_setToSize));
  label->ForceMeshUpdate();
}

// ---- the settings popup's pieces -------------------------------------------------------------

void FontListItem::SetData(const FWK_FontData& fontData, int32_t index) {
  m_fontData = fontData;
  m_index = index;
  if (fontLabel) fontLabel->SetText(fontData.fontName);
}

// Expects the scroll view on this object and the dropdown above it. The vertical position runs
// from 1 at the top to 0 at the bottom: with five options, value 1 gives 1 - 1/4 = 0.75 and value
// 4 gives 0. With no options or a negative value the list stays where it is.
void DropdownAutoscrollSelected::ScrollToSelectedItem() {
  auto* scroll = gameObject() ? gameObject()->GetComponent<platform::ScrollRect>() : nullptr;
  auto* dropdown = GetComponentInParent<platform::Dropdown>();
  if (!scroll || !dropdown || dropdown->options().empty()) return;
  const int value = dropdown->value();
  if (value < 0) return;
  const int count = static_cast<int>(dropdown->options().size());
  // A single option is both the first and the last: it shows the top.
  const float vertical = count > 1 ? 1.0f - static_cast<float>(value) / static_cast<float>(count - 1) : 1.0f;
  scroll->SetNormalizedPosition({0, vertical});
}
