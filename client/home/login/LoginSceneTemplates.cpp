// The login scene's screen in placeholder art, in both layouts: the title, the sign-in button,
// the auto-login box and the version line, and the registration panel with its three views
// (welcome, link an account, register a new one). The desktop layout keeps everything in a
// column on the left; the phone layout centres it, larger, for a thumb.

#include "client/home/HomeInstall.h"
#include "client/home/HomeTemplateParts.h"
#include "client/home/LoginSceneController.h"
#include "client/home/login/RegistrationController.h"
#include "client/home/settings/SettingsController.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/ui/LayoutAudit.h"
#include "client/ui/NoteViewTemplates.h"
#include "client/ui/PopupDim.h"
#include "client/ui/RichTextLinks.h"
#include "client/ui/UiPalette.h"
#include "client/ui/UiStyle.h"
#include "platform/core/GameObject.h"
#include "client/ui/SmallDialogs.h"
#include "platform/core/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"

namespace {

using namespace NotesTemplatesDetail;
using platform::GameObject;
using platform::Vector2;

// Where one layout puts its parts: the column's centre and how large its parts are.
struct LoginLayout {
  const char* name;
  Vector2 column;     // centre of the main column
  float scale;        // of buttons and fields
  Vector2 panel;      // centre of the registration panel
  Vector2 panelSize;
};
constexpr LoginLayout kDesktop{"Desktop", {-460, 0}, 1.0f, {300, 0}, {760, 760}};
// The phone's panel fits between the title above it and the version line below it.
constexpr LoginLayout kPhone{"Mobile", {0, 120}, 1.4f, {0, -60}, {1100, 880}};

Vector2 Scaled(Vector2 size, float scale) { return {size.x * scale, size.y * scale}; }

platform::Button* AddButton(GameObject& parent, const char* name, Vector2 position, Vector2 size, const char* caption) {
  return ButtonObject(parent, name, position, size, caption).AddComponent<platform::Button>();
}

// A labelled field with its valid and invalid marks to the right.
FWK_InputField* MarkedField(GameObject& parent, const char* name, Vector2 position, Vector2 size, const char* caption,
                            const char* hint, platform::Ref<GameObject>* valid, platform::Ref<GameObject>* invalid) {
  FWK_InputField* field = LabelledField(parent, name, position, size, caption, hint);
  const Vector2 mark{position.x + size.x / 2 + 30, position.y};
  if (valid) *valid = &TemplateParts::Panel(parent, "ToggleValid", mark, {36, 36}, UiPalette::Accent);
  if (invalid) *invalid = &TemplateParts::Panel(parent, "ToggleInvalid", mark, {36, 36}, UiPalette::Warning);
  return field;
}

constexpr const char* kPatchNotesKey = "Login/PatchNotes";
constexpr const char* kMobilePatchNotesKey = "Login/MobilePatchNotes";

// The patch notes over a dim that covers the whole screen: the title with the version, the
// notes themselves, and a close button.
void BuildPatchNotes(GameObject& root, Vector2 size, float scale) {
  auto* rect = root.AddComponent<platform::RectTransform>();
  rect->SetAnchorPreset(platform::AnchorPresets::StretchAll);
  rect->SetSizeDelta({0, 0});
  root.AddComponent<LayoutOverlay>();
  root.AddComponent<platform::Image>()->SetColor({0, 0, 0, 0.6f});
  auto* notes = root.AddComponent<PatchNotesController>();
  constexpr platform::Color kGround{UiPalette::Panel.r, UiPalette::Panel.g, UiPalette::Panel.b, 1};
  GameObject& panel = TemplateParts::Panel(root, "Panel", Vector2::Zero(), size, kGround);
  platform::TextLabel* title = Label(panel, "Title", {0, size.y / 2 - 50 * scale}, {size.x - 160, 60 * scale});
  title->SetAlignment(platform::TextAnchor::MiddleCenter);
  title->SetFontSize(UiStyle::Type::Heading * scale);
  notes->title = title;
  platform::TextLabel* message = Label(panel, "Message", {0, -20 * scale}, {size.x - 80, size.y - 200 * scale});
  message->SetAlignment(platform::TextAnchor::UpperLeft);
  message->SetFontSize(UiStyle::Type::Body * scale);
  notes->message = message;
  AddButton(panel, "CloseButton", {size.x / 2 - 50 * scale, size.y / 2 - 50 * scale}, Scaled({60, 60}, scale), "X")
      ->onClick.AddPersistentListener([notes] { notes->HandleOnCloseButtonClick(); });
  AddButton(panel, "OkButton", {0, -size.y / 2 + 60 * scale}, Scaled({220, 64}, scale), "OK")
      ->onClick.AddPersistentListener([notes] { notes->HandleOnCloseButtonClick(); });
  root.SetActive(false);
}

// The language chooser: its caption, the chosen language on a button beside it, and the list
// that opens under the button; the row is centred on `at`.
platform::Dropdown* LanguageChooser(GameObject& parent, Vector2 at, float scale, platform::Ref<GameObject>* row) {
  const Vector2 caption = Scaled({170, 50}, scale), size = Scaled({300, 50}, scale);
  const float gap = 20 * scale, width = caption.x + gap + size.x;
  GameObject& object = Child(parent, "UILanguage", at, {width, size.y});
  *row = &object;
  Label(object, "Caption", {-width / 2 + caption.x / 2, 0}, caption, platform::TextAnchor::MiddleRight)->SetText("Language");
  GameObject& body = TemplateParts::Panel(object, "Dropdown", {width / 2 - size.x / 2, 0}, size, UiPalette::Button);
  auto* dropdown = body.AddComponent<platform::Dropdown>();
  dropdown->SetCaptionText(Label(body, "Label", Vector2::Zero(), {size.x - 20, size.y - 6}, platform::TextAnchor::MiddleCenter));
  TemplateParts::DropdownList(body, *dropdown, size, 200 * scale);
  dropdown->SetItemHeight(44 * scale);
  return dropdown;
}

RegistrationController* BuildRegistrationPanel(GameObject& parent, const LoginLayout& layout, LoginSceneController* login) {
  // Opaque: the login under it must not show through the form.
  constexpr platform::Color kGround{UiPalette::Panel.r, UiPalette::Panel.g, UiPalette::Panel.b, 1};
  GameObject& root = TemplateParts::Panel(parent, "RegistrationPanel", layout.panel, layout.panelSize, kGround);
  auto* panel = root.AddComponent<RegistrationController>();
  AddDialogProvider(root);
  const float s = layout.scale;
  const float top = layout.panelSize.y / 2;
  const Vector2 field = Scaled({420, 56}, s);
  const Vector2 tab = Scaled({200, 56}, s);
  Label(root, "Title", {0, top - 50 * s}, {layout.panelSize.x - 40, 60 * s})->SetText("Create your account");
  AddButton(root, "CloseButton", {layout.panelSize.x / 2 - 40, top - 40}, {56, 56}, "X")->onClick.AddPersistentListener([login] {
    login->HandleClickCloseRegister();
  });
  const float tabsY = top - 130 * s;
  AddButton(root, "WelcomeTab", {-tab.x - 20, tabsY}, tab, "Welcome")->onClick.AddPersistentListener([panel] {
    panel->HandleClickShowWelcomeForm();
  });
  AddButton(root, "LinkTab", {0, tabsY}, tab, "Link")->onClick.AddPersistentListener([panel] { panel->HandleClickShowLinkForm(); });
  AddButton(root, "RegisterTab", {tab.x + 20, tabsY}, tab, "Register")->onClick.AddPersistentListener([panel] {
    panel->HandleClickShowRegistrationForm();
  });

  const Vector2 viewSize{layout.panelSize.x - 60, layout.panelSize.y * 0.55f};
  GameObject& welcome = Child(root, "WelcomeView", {0, 0}, viewSize);
  // Below the tabs, whatever the layout's scale.
  panel->WelcomeLabel = Label(welcome, "WelcomeLabel", {0, -20}, {viewSize.x, viewSize.y - 200});
  panel->welcomeGO = &welcome;

  GameObject& link = Child(root, "LinkView", {0, 0}, viewSize);
  panel->LinkUsername = LabelledField(link, "LinkUsername", {0, 90 * s}, field, "Account name", "The name you play under");
  panel->LinkCode = LabelledField(link, "LinkCode", {0, -20 * s}, field, "Link code", "From Settings on your other device");
  AddButton(link, "SubmitLink", {0, -120 * s}, Scaled({240, 64}, s), "Link")->onClick.AddPersistentListener([panel] {
    panel->HandleClickSubmitLink();
  });
  panel->linkGO = &link;

  GameObject& reg = Child(root, "RegisterView", {0, 0}, viewSize);
  panel->RegisterUsername = MarkedField(reg, "RegisterUsername", {0, 90 * s}, field, "Account name", "The name others see",
                                        &panel->usernameValid, &panel->usernameInvalid);
  panel->Referer = MarkedField(reg, "Referer", {0, -20 * s}, field, "Invited by (optional)", "Your friend's account name",
                               &panel->refererValid, &panel->refererInvalid);
  for (FWK_InputField* input : {panel->RegisterUsername.Get(), panel->Referer.Get()})
    input->onValueChanged.Subscribe([panel](const std::string&) { panel->ValidateRegistrationForm(); }).Release();
  panel->SubmitButton = AddButton(reg, "SubmitButton", {-140 * s, -120 * s}, Scaled({240, 64}, s), "Register");
  panel->SubmitButton->onClick.AddPersistentListener([panel] { panel->HandleClickSubmitRegistration(); });
  panel->ResetButton = AddButton(reg, "ResetButton", {140 * s, -120 * s}, Scaled({240, 64}, s), "Reset");
  panel->ResetButton->onClick.AddPersistentListener([panel] { panel->HandleClickResetRegistration(); });
  panel->registerGO = &reg;

  panel->AgreementLabel = Label(root, "AgreementLabel", {0, -top + 60 * s}, {layout.panelSize.x - 40, 80 * s});
  panel->AgreementLinks = panel->AgreementLabel->gameObject()->AddComponent<RtxProTextEventHandler>();
  root.SetActive(false);
  return panel;
}

// One layout: the main elements group and the registration group, each on its canvas group.
void BuildLayout(GameObject& root, const LoginLayout& layout, LoginSceneController* login, bool phone) {
  const std::string mainName = std::string(layout.name) + "LoginSceneElementsUI";
  const std::string regName = std::string(layout.name) + "LoginSceneRegistrationElementsUI";
  GameObject& main = Child(root, mainName.c_str(), Vector2::Zero(), {1600, 1200});
  auto* mainGroup = main.AddComponent<platform::CanvasGroup>();
  const float s = layout.scale;
  platform::TextLabel* title = Label(main, "Title", {layout.column.x, layout.column.y + 250 * s}, Scaled({500, 90}, s));
  title->SetAlignment(platform::TextAnchor::MiddleCenter);
  title->SetFontSize(UiStyle::Type::Title * s);
  // The game's name; Zire is the name of its town.
  title->SetText("Hexmoor 2");
  AddButton(main, "LoginButton", layout.column, Scaled({360, 90}, s), "Sign in")->onClick.AddPersistentListener([login] {
    login->HandleClickSteamLogin();
  });
  GameObject& box = TemplateParts::Panel(main, "AutologinToggle", {layout.column.x - 120 * s, layout.column.y - 110 * s},
                                         Scaled({44, 44}, s), UiPalette::Field);
  auto* toggle = box.AddComponent<platform::Toggle>();
  GameObject& tick = TemplateParts::Panel(box, "Checkmark", Vector2::Zero(), Scaled({28, 28}, s), UiPalette::Button);
  toggle->SetGraphic(tick.GetComponent<platform::Image>());
  toggle->onValueChanged.AddPersistentListener([login](bool on) { login->OnToggleClick(on); });
  // What the box does, said in full: it signs in by itself at the next start.
  Label(main, "AutologinLabel", {layout.column.x + 90 * s, layout.column.y - 110 * s}, Scaled({360, 44}, s))
      ->SetText("Sign in automatically next time");
  platform::Ref<GameObject> languageRow;
  platform::Dropdown* language = LanguageChooser(main, {layout.column.x, layout.column.y - 190 * s}, s, &languageRow);
  AddButton(main, "PatchNotesButton", {layout.column.x, layout.column.y - 280 * s}, Scaled({260, 60}, s), "Patch notes")
      ->onClick.AddPersistentListener([login] { login->HandleClickReadPatchNotes(); });
  platform::TextLabel* version = Label(main, "VersionLabel", {layout.column.x, -540}, {600, 40});
  version->SetAlignment(platform::TextAnchor::MiddleCenter);

  GameObject& reg = Child(root, regName.c_str(), Vector2::Zero(), {1600, 1200});
  auto* regGroup = reg.AddComponent<platform::CanvasGroup>();
  // The panel covers the login by design: over a dim that takes the clicks beside it, so the
  // sign-in button neither shows through nor answers while the form is open.
  reg.AddComponent<LayoutOverlay>();
  auto* regRect = reg.GetComponent<platform::RectTransform>();
  regRect->SetAnchorPreset(platform::AnchorPresets::StretchAll);
  regRect->SetSizeDelta({0, 0});
  RegistrationController* panel = BuildRegistrationPanel(reg, layout, login);
  PopupDim::AddTo(reg, false, true);
  if (phone) {
    login->MobileLoginSceneElementsUI = mainGroup;
    login->MobileLoginSceneRegistrationElementsUI = regGroup;
    login->MobileRegistrationController = panel;
    login->MobileAutologin = toggle;
    login->MobileVersionLabel = version;
    login->mobile_uiLanguageGO = languageRow;
    login->mobile_uiLanguageDropdown = language;
  } else {
    login->LoginSceneElementsUI = mainGroup;
    login->LoginSceneRegistrationElementsUI = regGroup;
    login->DesktopRegistrationController = panel;
    login->Autologin = toggle;
    login->VersionLabel = version;
    login->uiLanguageGO = languageRow;
    login->uiLanguageDropdown = language;
  }
}

void BuildLoginScreen(platform::Scene&) {
  GameObject& root = GameObject::Create("LoginSceneController");
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({1600, 1200});
  root.AddComponent<platform::Canvas>();
  // Scales from the reference and expands to the window's shape, so the whole reference area
  // (its corners hold the account line and the buttons) shows in every window.
  auto* scaler = root.AddComponent<platform::CanvasScaler>();
  scaler->SetUiScaleMode(platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetScreenMatchMode(platform::CanvasScaler::ScreenMatchMode::Expand);
  scaler->SetReferenceResolution({1600, 1200});
  auto* login = root.AddComponent<LoginSceneController>();
  AddDialogProvider(root);
  BuildLayout(root, kDesktop, login, false);
  BuildLayout(root, kPhone, login, true);
  AttachSettingsPopup(root, *AddButton(root, "SettingsButton", {680, 540}, {180, 56}, "Settings"));
  // Popups over everything of the scene: made last, so drawn last.
  GameObject& popups = Child(root, "PopupParent", Vector2::Zero(), {1600, 1200});
  auto* popupRect = popups.GetComponent<platform::RectTransform>();
  popupRect->SetAnchorPreset(platform::AnchorPresets::StretchAll);
  popupRect->SetSizeDelta({0, 0});
  login->PopupParent = popupRect;
  login->PatchNotesPopupTemplate = kPatchNotesKey;
  login->MobilePatchNotesPopupTemplate = kMobilePatchNotesKey;
}

}  // namespace

void RegisterLoginSceneContent() {
  platform::Templates::Register(kPatchNotesKey, [](GameObject& root) { BuildPatchNotes(root, {1000, 760}, 1.0f); });
  platform::Templates::Register(kMobilePatchNotesKey, [](GameObject& root) { BuildPatchNotes(root, {1200, 1000}, 1.4f); });
  AddSceneContent(SceneNames::LoginScene, SceneContentOrder::Controllers, "LoginScreen", BuildLoginScreen);
}
