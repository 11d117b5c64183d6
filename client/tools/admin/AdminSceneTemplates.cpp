// The staff tool window in placeholder art: one panel over whatever scene is showing, a strip
// of six tabs (login, testers, customer service, system commands, info, report review) and
// their views. The package row and the result cell are templates of their own, copied at run
// time.

#include "client/tools/admin/AdminSceneTemplates.h"

#include <string>
#include <vector>

#include "client/tools/admin/AdminCreatePackageGrid.h"
#include "client/tools/admin/AdminCsrController.h"
#include "client/tools/admin/AdminLoginController.h"
#include "client/tools/admin/AdminSceneUIController.h"
#include "client/tools/admin/AdminTestersController.h"
#include "client/ui/DialogController.h"
#include "client/ui/NoteViewTemplates.h"
#include "client/ui/TabViewController.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using NotesTemplatesDetail::ButtonObject;
using NotesTemplatesDetail::Field;
using TemplateParts::Child;
using TemplateParts::Label;

constexpr const char* kPackageRowKey = "Admin/PackageRow";
constexpr const char* kResultCellKey = "Admin/ResultCell";
// Above every scene's own canvases: the window sits on top of the login, home, shop or game.
constexpr int32_t kAdminSortingOrder = 900;

struct Layout {
  Vector2 reference{1600, 1200};
  Vector2 window{1500, 1100};
  float stripY = 470;
  Vector2 tabSize{220, 56};
  Vector2 viewSize{1440, 920};
  float viewY = -60;
  Vector2 field{420, 52};
  Vector2 button{260, 56};
  float rowStep = 70;
};
constexpr Layout kLayout{};

platform::Button* Button(GameObject& parent, const char* name, Vector2 at, Vector2 size, const char* caption,
                         std::function<void()> onClick) {
  auto* button = ButtonObject(parent, name, at, size, caption).AddComponent<platform::Button>();
  button->onClick.AddPersistentListener(std::move(onClick));
  return button;
}

// A field with a placeholder label, which the forms relabel.
FWK_InputField* FieldWithPrompt(GameObject& parent, const char* name, Vector2 at, Vector2 size, const char* prompt,
                                platform::TextLabel** placeholder = nullptr) {
  FWK_InputField* field = Field(parent, name, at, size);
  // Dark typed text on the light field, one line, inset like its prompt.
  if (platform::TextLabel* typed = field->textComponent) {
    typed->SetColor({0.1f, 0.1f, 0.1f, 1});
    typed->SetAlignment(platform::TextAnchor::MiddleLeft);
    if (auto* rect = dynamic_cast<platform::RectTransform*>(typed->gameObject()->transform())) rect->SetSizeDelta({size.x - 16, size.y - 8});
  }
  platform::TextLabel* hint = Label(*field->gameObject(), "Placeholder", Vector2::Zero(), {size.x - 16, size.y - 8},
                                    platform::TextAnchor::MiddleLeft);
  hint->SetColor(UiPalette::TextDim);
  hint->SetText(prompt);
  field->placeholder = hint;
  if (placeholder) *placeholder = hint;
  return field;
}

platform::Dropdown* Dropdown(GameObject& parent, const char* name, Vector2 at, Vector2 size,
                             std::function<void(int)> onChosen) {
  GameObject& body = Child(parent, name, at, size);
  body.AddComponent<platform::Image>()->SetColor(UiPalette::Button);
  auto* dropdown = body.AddComponent<platform::Dropdown>();
  dropdown->SetCaptionText(Label(body, "Label", Vector2::Zero(), {size.x - 16, size.y - 6}, platform::TextAnchor::MiddleLeft));
  const float listHeight = 360;
  GameObject& list = Child(body, "Template", {0, -(size.y + listHeight) * 0.5f}, {size.x, listHeight});
  list.AddComponent<platform::Image>()->SetColor(UiPalette::Row);
  auto* scroll = list.AddComponent<platform::ScrollRect>();
  GameObject& viewport = Child(list, "Viewport", Vector2::Zero(), {size.x, listHeight});
  GameObject& content = Child(viewport, "Content", {0, listHeight * 0.5f}, {size.x, listHeight});
  auto* contentRect = content.GetComponent<platform::RectTransform>();
  contentRect->SetPivot({0.5f, 1});
  scroll->SetViewport(viewport.GetComponent<platform::RectTransform>());
  scroll->SetContent(contentRect);
  scroll->SetHorizontal(false);
  list.SetActive(false);
  dropdown->SetTemplate(list.GetComponent<platform::RectTransform>());
  dropdown->SetItemHeight(40);
  dropdown->onValueChanged.AddPersistentListener(std::move(onChosen));
  return dropdown;
}

// Each tab that opens dialogs carries its own provider.
void AddDialogProvider(GameObject& object) {
  auto* provider = object.AddComponent<DialogProvider>();
  if (platform::Templates::IsRegistered(DialogController::TemplateKey))
    provider->Template = platform::Templates::Get(DialogController::TemplateKey);
}

platform::Toggle* Checkbox(GameObject& parent, const char* name, Vector2 at, const char* caption) {
  GameObject& row = Child(parent, name, at, {kLayout.field.x, kLayout.field.y});
  Label(row, "Label", {40, 0}, {kLayout.field.x - 80, kLayout.field.y}, platform::TextAnchor::MiddleLeft)->SetText(caption);
  GameObject& box = Child(row, "Box", {-kLayout.field.x * 0.5f + 26, 0}, {40, 40});
  box.AddComponent<platform::Image>()->SetColor(UiPalette::Field);
  auto* mark = Child(box, "Check", Vector2::Zero(), {28, 28}).AddComponent<platform::Image>();
  mark->SetColor(UiPalette::Accent);
  auto* toggle = row.AddComponent<platform::Toggle>();
  toggle->SetGraphic(mark);
  return toggle;
}

void BuildLoginView(GameObject& view) {
  auto* login = view.AddComponent<AdminLoginController>();
  AddDialogProvider(view);
  const float x = -300;
  login->UsernameField = FieldWithPrompt(view, "UsernameField", {x, 300}, kLayout.field, "Username");
  login->PasswordField = FieldWithPrompt(view, "PasswordField", {x, 300 - kLayout.rowStep}, kLayout.field, "Password");
  login->SteamIDField = FieldWithPrompt(view, "SteamIDField", {x, 300 - 2 * kLayout.rowStep}, kLayout.field, "Platform id");
  login->RememberMeCheckbox = Checkbox(view, "RememberMe", {x, 300 - 3 * kLayout.rowStep}, "Remember me");
  Button(view, "LoginButton", {x - 80, 300 - 4.5f * kLayout.rowStep}, kLayout.button, "Developer login",
         [login] { login->HandleClickDevLogin(); });
  Button(view, "TestReconnectButton", {x - 80, 300 - 5.5f * kLayout.rowStep}, kLayout.button, "Test reconnect",
         [login] { login->HandleClickTestReconnect(); });
}

void BuildTestersView(GameObject& view) {
  auto* testers = view.AddComponent<AdminTestersController>();
  AddDialogProvider(view);
  const float x = -400;
  auto y = [](int row) { return 300 - kLayout.rowStep * static_cast<float>(row); };
  Button(view, "CriticalDrawer", {x, y(0)}, kLayout.button, "Critical message", [testers] { testers->TestOpeningCriticalMessageDrawer(); });
  Button(view, "WarningDrawer", {x, y(1)}, kLayout.button, "Warning message", [testers] { testers->TestOpeningWarningMessageDrawer(); });
  Button(view, "SuccessDrawer", {x, y(2)}, kLayout.button, "Success message", [testers] { testers->TestOpeningSuccessMessageDrawer(); });
  Button(view, "InfoDrawer", {x, y(3)}, kLayout.button, "Info message", [testers] { testers->TestOpeningInfoMessageDrawer(); });
  Button(view, "TimedDialog", {x + 320, y(0)}, kLayout.button, "Dialog with timer", [testers] { testers->TestDialogWithTimer(); });
  Button(view, "Ping", {x + 320, y(1)}, kLayout.button, "Ping", [testers] { testers->HandleClickTestPing(); });
  testers->RAFType = FieldWithPrompt(view, "RAFType", {x + 320, y(2)}, {260, 52}, "Grant type");
  Button(view, "TestRAF", {x + 320, y(3)}, kLayout.button, "Test referral grant", [testers] { testers->HandleClickTestRAFGrantPopup(); });
}

void BuildResultCell(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({220, 44});
  root.AddComponent<platform::Image>()->SetColor(UiPalette::Row);
  auto* cell = root.AddComponent<AdminCsrGridCellController>();
  cell->CellText = Label(root, "CellText", Vector2::Zero(), {212, 40});
  cell->CellText->SetOverflowMode(platform::TextOverflowMode::Ellipsis);
}

void BuildPackageRow(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({1000, 56});
  auto* row = root.AddComponent<AdminCsrCreatePackagePanel>();
  row->ItemTypeDropdown = Dropdown(root, "ItemTypeDropdown", {-360, 0}, {260, 48},
                                   [row](int i) { row->HandlePackageItemTypeDropdownSelected(i); });
  row->ItemIDDropdown = Dropdown(root, "ItemIDDropdown", {-60, 0}, {320, 48}, [row](int i) { row->HandlePackageItemIDDropdownSelected(i); });
  row->PackageInputField = FieldWithPrompt(root, "Quantity", {190, 0}, {160, 48}, "Quantity");
  row->PackageInputField2 = FieldWithPrompt(root, "OwnershipLimit", {360, 0}, {160, 48}, "Limit");
  GameObject& button = ButtonObject(root, "PlusMinusButton", {470, 0}, {48, 48}, "+");
  row->PlusMinusButton = button.AddComponent<platform::Button>();
  row->PlusMinusLabel = button.transform()->Find("Text") ? button.transform()->Find("Text")->gameObject()->GetComponent<platform::TextLabel>()
                                                        : nullptr;
  row->PlusMinusButton->onClick.AddPersistentListener([row] { row->OnClickPlusMinus(); });
}

void BuildCsrView(GameObject& view) {
  auto* csr = view.AddComponent<AdminCsrController>();
  AddDialogProvider(view);
  const float left = -460;
  csr->CSRSelectionDropdown = Dropdown(view, "CSRSelectionDropdown", {left, 400}, {440, 52},
                                       [csr](int i) { csr->HandleCSRDropdownSelected(i); });
  platform::TextLabel* prompt = nullptr;
  csr->CSRInputField = FieldWithPrompt(view, "CSRInputField", {left, 330}, {440, 52}, "Password", &prompt);
  csr->myPlaceholder = prompt;
  csr->CSRInputField2 = FieldWithPrompt(view, "CSRInputField2", {left, 260}, {440, 52}, "", &prompt);
  csr->myPlaceholder2 = prompt;
  csr->CSRDataDropdown = Dropdown(view, "CSRDataDropdown", {left, 190}, {440, 52}, [csr](int i) { csr->HandleCSRDropdown2Selected(i); });
  Button(view, "SubmitButton", {left + 360, 400}, {200, 52}, "Submit", [csr] { csr->OnSubmitClicked(); });

  GameObject& feedback = TemplateParts::Panel(view, "FeedbackPanel", {250, 400}, {880, 52}, UiPalette::Row);
  csr->FeedbackPanel = &feedback;
  csr->SystemCommandFeedbackText = Label(feedback, "SystemCommandFeedbackText", Vector2::Zero(), {860, 48});
  csr->CopyCodesButton = Button(view, "CopyCodesButton", {600, 330}, {200, 52}, "Copy codes", [csr] { csr->OnClickCopyRedeemCodes(); });

  GameObject& product = Child(view, "CreateProductPanel", {left, 60}, {440, 200});
  csr->CreateProductPanel = &product;
  csr->CurrencyTypeDropdown = Dropdown(product, "CurrencyTypeDropdown", {0, 70}, {440, 48},
                                       [csr](int i) { csr->HandleCurrencyTypeDropdownSelected(i); });
  csr->PriceInputField = FieldWithPrompt(product, "PriceInputField", {-115, 10}, {210, 48}, "Price");
  csr->DiscountInputField = FieldWithPrompt(product, "DiscountInputField", {115, 10}, {210, 48}, "Discount");
  csr->PackageIDDropdown = Dropdown(product, "PackageIDDropdown", {0, -50}, {440, 48},
                                    [csr](int i) { csr->HandlePackageIDDropdownSelected(i); });

  // The package rows stack under the form; the hidden template row is their first child.
  GameObject& rows = Child(view, "CreatePackageGrid", {0, 60}, {1040, 300});
  auto* grid = rows.AddComponent<AdminCreatePackageGrid>();
  auto* stack = rows.AddComponent<platform::VerticalLayoutGroup>();
  stack->SetChildAlignment(platform::TextAnchor::UpperCenter);
  if (auto* templ = platform::Templates::Get(kPackageRowKey).Instantiate<AdminCsrCreatePackagePanel>(rows.transform()))
    grid->PanelTemplate = templ;
  csr->CreatePackageGrid = grid;

  // The result grid scrolls both ways under the form.
  GameObject& results = Child(view, "Results", {0, -260}, {1400, 380});
  results.AddComponent<platform::Image>()->SetColor(UiPalette::Row);
  auto* scroll = results.AddComponent<platform::ScrollRect>();
  GameObject& viewport = Child(results, "Viewport", Vector2::Zero(), {1400, 380});
  viewport.AddComponent<platform::RectClip>();
  GameObject& content = Child(viewport, "CSRGrid", Vector2::Zero(), {1400, 380});
  auto* contentRect = content.GetComponent<platform::RectTransform>();
  contentRect->SetAnchorMin({0, 1});
  contentRect->SetAnchorMax({0, 1});
  contentRect->SetPivot({0, 1});
  contentRect->SetAnchoredPosition(Vector2::Zero());
  scroll->SetViewport(viewport.GetComponent<platform::RectTransform>());
  scroll->SetContent(contentRect);
  csr->ResultScroll = scroll;
  csr->CSRGrid = contentRect;
  if (auto* cell = platform::Templates::Get(kResultCellKey).Instantiate<AdminCsrGridCellController>(viewport.transform())) {
    auto* rect = dynamic_cast<platform::RectTransform*>(cell->gameObject()->transform());
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    cell->gameObject()->SetActive(false);
    csr->CellTemplate = cell;
  }
}

void BuildAdminSceneUI(platform::Scene&) {
  GameObject& root = GameObject::Create("AdminSceneCanvas");
  root.AddComponent<platform::RectTransform>()->SetSizeDelta(kLayout.reference);
  auto* canvas = root.AddComponent<platform::Canvas>();
  canvas->SetSortingOrder(kAdminSortingOrder);
  auto* scaler = root.AddComponent<platform::CanvasScaler>();
  scaler->SetUiScaleMode(platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetScreenMatchMode(platform::CanvasScaler::ScreenMatchMode::Expand);
  scaler->SetReferenceResolution(kLayout.reference);

  GameObject& window = Child(root, "AdminWindow", Vector2::Zero(), kLayout.window);
  // Opaque: the scene under the tool window must not show through its forms.
  window.AddComponent<platform::Image>()->SetColor({UiPalette::Panel.r, UiPalette::Panel.g, UiPalette::Panel.b, 1});
  auto* admin = window.AddComponent<AdminSceneUIController>();
  Label(window, "Title", {-560, 520}, {340, 50}, platform::TextAnchor::MiddleLeft)->SetText("<b>Staff tools</b>");
  GameObject& close = ButtonObject(window, "CloseButton", {kLayout.window.x * 0.5f - 40, kLayout.window.y * 0.5f - 40}, {56, 56}, "X");
  close.GetComponent<platform::Image>()->SetColor(UiPalette::Close);
  close.AddComponent<platform::Button>()->onClick.AddPersistentListener([admin] { admin->HandleOnCloseButtonClicked(); });

  auto* tabs = window.AddComponent<TabViewController>();
  GameObject& strip = Child(window, "TabStrip", {0, kLayout.stripY}, {kLayout.window.x - 40, kLayout.tabSize.y});
  auto* group = strip.AddComponent<platform::ToggleGroup>();
  const char* captions[] = {"Login", "Testers", "Customer service", "System", "Info", "Reports"};
  const float firstX = -(kLayout.tabSize.x + 12) * 2.5f;
  for (int32_t i = 0; i < 6; ++i) {
    const std::string name = "Tab" + std::to_string(i);
    GameObject& tab = Child(strip, name.c_str(), {firstX + (kLayout.tabSize.x + 12) * static_cast<float>(i), 0}, kLayout.tabSize);
    tab.AddComponent<platform::Image>()->SetColor(UiPalette::Row);
    auto* mark = Child(tab, "Selected", {0, -kLayout.tabSize.y * 0.5f + 4}, {kLayout.tabSize.x, 8}).AddComponent<platform::Image>();
    mark->SetColor(UiPalette::Accent);
    Label(tab, "Label", Vector2::Zero(), {kLayout.tabSize.x - 10, kLayout.tabSize.y - 6})->SetText(captions[i]);
    auto* toggle = tab.AddComponent<ToggleCustomClick>();
    toggle->SetGraphic(mark);
    toggle->SetIsOnWithoutNotify(i == 0);
    toggle->SetGroup(group);
    tabs->ToggleButtons.emplace_back(toggle);
    const std::string viewName = "View" + std::to_string(i);
    tabs->Views.emplace_back(&Child(window, viewName.c_str(), {0, kLayout.viewY}, kLayout.viewSize));
  }
  admin->Tabs = tabs;
  BuildLoginView(*tabs->Views[0].Get());
  BuildTestersView(*tabs->Views[1].Get());
  BuildCsrView(*tabs->Views[2].Get());
  tabs->Views[3]->AddComponent<AdminSystemCommandController>();
  GameObject& info = *tabs->Views[4].Get();
  admin->InfoTextBox = Label(info, "InfoTextBox", Vector2::Zero(), {kLayout.viewSize.x - 40, kLayout.viewSize.y - 40},
                             platform::TextAnchor::UpperLeft);
}

}  // namespace

void RegisterAdminSceneTemplates() {
  platform::Templates::Register(kPackageRowKey, BuildPackageRow);
  platform::Templates::Register(kResultCellKey, BuildResultCell);
}

void BuildAdminSceneContent(platform::Scene& scene) { BuildAdminSceneUI(scene); }
