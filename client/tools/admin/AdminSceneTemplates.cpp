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
#include "client/tools/admin/AdminTrialController.h"
#include "client/tools/admin/AdminTrialFilterController.h"
#include "client/tools/admin/AdminTrialTextListItem.h"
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
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Toggle.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using NotesTemplatesDetail::ButtonObject;
using NotesTemplatesDetail::Field;
using TemplateParts::Child;
using TemplateParts::Label;

// These keys tie RegisterAdminSceneTemplates, which binds a key to its builder, to the view
// builders, which instantiate by key. Use the constant on both sides, so that a renamed key cannot
// leave the two out of step.
constexpr const char* kPackageRowKey = "Admin/PackageRow";
constexpr const char* kResultCellKey = "Admin/ResultCell";
constexpr const char* kTrialCellKey = "Admin/TrialCell";
constexpr const char* kReportRowKey = "Admin/ReportRow";
// Shared by the row template, the log's scroll area and the filter bar above it. The area is 20
// wider than a row, so changing this one value moves them together, and the log's scroll bar with
// them.
constexpr float kReportRowWidth = 880;
// Above every scene's own canvases: the window sits on top of the login, home, shop or game.
constexpr int32_t kAdminSortingOrder = 900;

// Sizes and positions shared by the window and its simpler forms. Positions count from the
// parent's centre with y upwards: the strip covers y 442 to 498, and a view, 920 high and centred
// at -60, covers -520 to 400, which leaves 42 units between them inside a window that reaches from
// -550 to 550.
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

// ButtonObject makes the visible part, and this adds the clickable component and its handler.
// Inside this namespace the plain names Button and Dropdown are these functions, so the component
// types need their platform:: prefix. The returned component belongs to the new object, and
// callers that have no use for it may drop it.
platform::Button* Button(GameObject& parent, const char* name, Vector2 at, Vector2 size, const char* caption,
                         std::function<void()> onClick) {
  auto* button = ButtonObject(parent, name, at, size, caption).AddComponent<platform::Button>();
  button->onClick.AddPersistentListener(std::move(onClick));
  return button;
}

// A field with a placeholder label, which the forms relabel.
FWK_InputField* FieldWithPrompt(GameObject& parent, const char* name, Vector2 at, Vector2 size, const char* prompt,
                                platform::TextLabel** placeholder = nullptr) {
  // The prompt label is a child of the field and is also handed to it as its placeholder. Typed
  // text and prompt get the same box, 16 narrower and 8 lower than the field (404 by 44 for a 420
  // by 52 field), so the text does not shift when typing replaces the prompt.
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
  // Callers that change the prompt later ask for the label here; the others leave the argument out
  // and get just the field.
  if (placeholder) *placeholder = hint;
  return field;
}

// Builds a closed dropdown: a coloured body, a caption that shows the current choice, and the list
// that opens from it. No options are added here, so whoever holds the returned pointer has to fill
// them in. The handler receives the index of the chosen option, which makes the order of those
// options part of the contract with the controller.
platform::Dropdown* Dropdown(GameObject& parent, const char* name, Vector2 at, Vector2 size,
                             std::function<void(int)> onChosen) {
  GameObject& body = Child(parent, name, at, size);
  body.AddComponent<platform::Image>()->SetColor(UiPalette::Button);
  auto* dropdown = body.AddComponent<platform::Dropdown>();
  dropdown->SetCaptionText(Label(body, "Label", Vector2::Zero(), {size.x - 16, size.y - 6}, platform::TextAnchor::MiddleLeft));
  TemplateParts::DropdownList(body, *dropdown, size, 360);
  dropdown->SetItemHeight(40);
  dropdown->onValueChanged.AddPersistentListener(std::move(onChosen));
  return dropdown;
}

// Each tab that opens dialogs carries its own provider.
void AddDialogProvider(GameObject& object) {
  auto* provider = object.AddComponent<DialogProvider>();
  // The dialog template is registered outside this code, so its presence is checked first; without
  // it the provider is still added, but with no Template assigned.
  if (platform::Templates::IsRegistered(DialogController::TemplateKey))
    provider->Template = platform::Templates::Get(DialogController::TemplateKey);
}

// The toggle sits on the whole row and not on the box, with the check mark as the graphic it shows
// or hides. With a 420 wide row the box centre lies at -210 + 26 = -184, which puts its left edge
// 6 units inside the row, and the label starts at -130, clear of the box.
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
  // The controller is added before the widgets because the button handlers capture its pointer. It
  // lives on the view that is also the parent of those buttons, so the two belong to the same
  // object tree.
  auto* login = view.AddComponent<AdminLoginController>();
  AddDialogProvider(view);
  const float x = -300;
  login->UsernameField = FieldWithPrompt(view, "UsernameField", {x, 300}, kLayout.field, "Username");
  login->PasswordField = FieldWithPrompt(view, "PasswordField", {x, 300 - kLayout.rowStep}, kLayout.field, "Password");
  login->SteamIDField = FieldWithPrompt(view, "SteamIDField", {x, 300 - 2 * kLayout.rowStep}, kLayout.field, "Platform id");
  login->RememberMeCheckbox = Checkbox(view, "RememberMe", {x, 300 - 3 * kLayout.rowStep}, "Remember me");
  // The fractional row numbers leave a gap under the checkbox: the inputs and the box are at y
  // 300, 230, 160 and 90, the buttons at -15 and -85.
  Button(view, "LoginButton", {x - 80, 300 - 4.5f * kLayout.rowStep}, kLayout.button, "Developer login",
         [login] { login->HandleClickDevLogin(); });
  Button(view, "TestReconnectButton", {x - 80, 300 - 5.5f * kLayout.rowStep}, kLayout.button, "Test reconnect",
         [login] { login->HandleClickTestReconnect(); });
}

void BuildTestersView(GameObject& view) {
  auto* testers = view.AddComponent<AdminTestersController>();
  AddDialogProvider(view);
  const float x = -400;
  // Turns a row number into a height, counting down from the top: row 0 is at 300 and row 3 at 90.
  // The three columns use the same rows, which keeps their buttons level.
  auto y = [](int row) { return 300 - kLayout.rowStep * static_cast<float>(row); };
  Button(view, "CriticalDrawer", {x, y(0)}, kLayout.button, "Critical message", [testers] { testers->TestOpeningCriticalMessageDrawer(); });
  Button(view, "WarningDrawer", {x, y(1)}, kLayout.button, "Warning message", [testers] { testers->TestOpeningWarningMessageDrawer(); });
  Button(view, "SuccessDrawer", {x, y(2)}, kLayout.button, "Success message", [testers] { testers->TestOpeningSuccessMessageDrawer(); });
  Button(view, "InfoDrawer", {x, y(3)}, kLayout.button, "Info message", [testers] { testers->TestOpeningInfoMessageDrawer(); });
  Button(view, "TimedDialog", {x + 320, y(0)}, kLayout.button, "Dialog with timer", [testers] { testers->TestDialogWithTimer(); });
  Button(view, "Ping", {x + 320, y(1)}, kLayout.button, "Ping", [testers] { testers->HandleClickTestPing(); });
  // Placed in the row above the grant button, because its text is the input for that test.
  testers->RAFType = FieldWithPrompt(view, "RAFType", {x + 320, y(2)}, {260, 52}, "Grant type");
  Button(view, "TestRAF", {x + 320, y(3)}, kLayout.button, "Test referral grant", [testers] { testers->HandleClickTestRAFGrantPopup(); });
  Button(view, "MessageInspector", {x + 640, y(0)}, kLayout.button, "Message inspector", [testers] { testers->HandleClickMessageInspector(); });
}

// Builder for one cell of the customer service results. The template root starts without a
// RectTransform, so that is added first to give the cell its size. The label is 8 narrower and 4
// lower than the cell, and text that does not fit ends in an ellipsis instead of running into the
// neighbouring cell.
void BuildResultCell(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({220, 44});
  root.AddComponent<platform::Image>()->SetColor(UiPalette::Row);
  auto* cell = root.AddComponent<AdminCsrGridCellController>();
  cell->CellText = Label(root, "CellText", Vector2::Zero(), {212, 40});
  cell->CellText->SetOverflowMode(platform::TextOverflowMode::Ellipsis);
}

// One line of the package form. The parts run from left to right across the 1000 wide row with
// gaps of 10 units, or 6 before the button: type from -490 to -230, item from -220 to 100,
// quantity from 110 to 270, limit from 280 to 440, then the button from 446 to 494. Widening one
// part means moving those to its right.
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
  // The label is looked up by the child name "Text" that ButtonObject is expected to give it. If
  // there is no such child the reference is null, so code that switches the sign must allow for
  // that.
  row->PlusMinusLabel = button.transform()->Find("Text") ? button.transform()->Find("Text")->gameObject()->GetComponent<platform::TextLabel>()
                                                        : nullptr;
  row->PlusMinusButton->onClick.AddPersistentListener([row] { row->OnClickPlusMinus(); });
}

// A scroll view whose content hangs from its top-left corner.
platform::RectTransform* ScrollContent(GameObject& parent, const char* name, Vector2 at, Vector2 size, const char* contentName,
                                       platform::ScrollRect** scrollOut) {
  // Three nested objects: the area carries the scroll component, the viewport clips to its own
  // rectangle, and the content moves inside it. Callers get the content back for filling, and the
  // scroll component through scrollOut, which must not be null because it is written without a
  // check.
  GameObject& area = Child(parent, name, at, size);
  area.AddComponent<platform::Image>()->SetColor(UiPalette::Row);
  auto* scroll = area.AddComponent<platform::ScrollRect>();
  GameObject& viewport = Child(area, "Viewport", Vector2::Zero(), size);
  viewport.AddComponent<platform::RectClip>();
  GameObject& content = Child(viewport, contentName, Vector2::Zero(), size);
  auto* contentRect = content.GetComponent<platform::RectTransform>();
  // With anchors and pivot all at the top left, position zero puts the content's corner on the
  // viewport's corner, and a larger size grows to the right and downwards. LayOutResultGrid relies
  // on this when it sets the grid size and places rows at negative y.
  contentRect->SetAnchorMin({0, 1});
  contentRect->SetAnchorMax({0, 1});
  contentRect->SetPivot({0, 1});
  contentRect->SetAnchoredPosition(Vector2::Zero());
  scroll->SetViewport(viewport.GetComponent<platform::RectTransform>());
  scroll->SetContent(contentRect);
  *scrollOut = scroll;
  return contentRect;
}

// The hidden cell a result grid copies, anchored at the top left like the cells it stands for.
template <typename Cell>
Cell* HiddenCellTemplate(const char* key, platform::Transform& parent) {
  // The caller passes the viewport as parent, so the template is a sibling of the grid content and
  // not one of its cells. A null result from Instantiate is passed on, and the controller then has
  // no cell to copy.
  auto* cell = platform::Templates::Get(key).Instantiate<Cell>(&parent);
  if (!cell) return nullptr;
  auto* rect = dynamic_cast<platform::RectTransform*>(cell->gameObject()->transform());
  // LayOutResultGrid measures cell centres from the grid's top-left corner. With 220 by 44 cells
  // the first goes to (110, -22) and the one to its right to (330, -22). Under a centred anchor
  // the same numbers would start from the middle of the grid and push the table off to the lower
  // right.
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  // Switched off so that the template itself does not show up among the results.
  cell->gameObject()->SetActive(false);
  return cell;
}

// Centre of the left form column. The inputs are 440 wide, so the column covers x from -680 to
// -240, and the submit button takes its own place from this value too.
constexpr float kFormLeft = -460;

// The top of a query tab: the menu, two inputs, the submit button and the feedback line.
struct QueryForm {
  platform::Dropdown* menu = nullptr;
  FWK_InputField* field = nullptr;
  platform::TextLabel* prompt = nullptr;
  FWK_InputField* field2 = nullptr;
  platform::TextLabel* prompt2 = nullptr;
  GameObject* feedback = nullptr;
  platform::TextLabel* feedbackText = nullptr;
};
// Object names for the parts that differ between the two query tabs; the submit button and the
// feedback panel have the same name in both.
struct QueryFormNames {
  const char* menu;
  const char* field;
  const char* field2;
  const char* feedbackText;
};
// The customer service and report tabs share this form, so a change of position here moves both.
// The controller must exist before the call, because the two handlers passed in already point at
// it.
QueryForm BuildQueryForm(GameObject& view, QueryFormNames names, const char* firstPrompt, std::function<void(int)> onChosen,
                         std::function<void()> onSubmit) {
  QueryForm form;
  form.menu = Dropdown(view, names.menu, {kFormLeft, 400}, {440, 52}, std::move(onChosen));
  form.field = FieldWithPrompt(view, names.field, {kFormLeft, 330}, {440, 52}, firstPrompt, &form.prompt);
  // The second prompt starts out empty and its label is kept in the form, since the controller has
  // to name this input to suit the chosen command.
  form.field2 = FieldWithPrompt(view, names.field2, {kFormLeft, 260}, {440, 52}, "", &form.prompt2);
  Button(view, "SubmitButton", {kFormLeft + 360, 400}, {200, 52}, "Submit", std::move(onSubmit));
  form.feedback = &TemplateParts::Panel(view, "FeedbackPanel", {250, 400}, {880, 52}, UiPalette::Row);
  form.feedbackText = Label(*form.feedback, names.feedbackText, Vector2::Zero(), {860, 48});
  return form;
}

void BuildCsrView(GameObject& view) {
  // Created first, so that the handlers below can capture it. The rest of the function makes
  // widgets and stores them in its fields; a widget left out here leaves the matching field unset.
  auto* csr = view.AddComponent<AdminCsrController>();
  AddDialogProvider(view);
  const float left = kFormLeft;
  const QueryForm form = BuildQueryForm(view, {"CSRSelectionDropdown", "CSRInputField", "CSRInputField2", "SystemCommandFeedbackText"},
                                        "Password", [csr](int i) { csr->HandleCSRDropdownSelected(i); }, [csr] { csr->OnSubmitClicked(); });
  csr->CSRSelectionDropdown = form.menu;
  csr->CSRInputField = form.field;
  csr->myPlaceholder = form.prompt;
  csr->CSRInputField2 = form.field2;
  csr->myPlaceholder2 = form.prompt2;
  csr->FeedbackPanel = form.feedback;
  csr->SystemCommandFeedbackText = form.feedbackText;
  csr->CSRDataDropdown = Dropdown(view, "CSRDataDropdown", {left, 190}, {440, 52}, [csr](int i) { csr->HandleCSRDropdown2Selected(i); });
  csr->CopyCodesButton = Button(view, "CopyCodesButton", {600, 330}, {200, 52}, "Copy codes", [csr] { csr->OnClickCopyRedeemCodes(); });

  // The parts inside are placed from this panel's centre, so its centre at y 60 puts the currency
  // menu at 130 and the package menu at 10. The panel is stored as one object, which lets the
  // controller show or hide the product form in one step.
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
  // The template row is made before any other row, so it stays the first child of the stack; if it
  // cannot be created, PanelTemplate stays unset.
  if (auto* templ = platform::Templates::Get(kPackageRowKey).Instantiate<AdminCsrCreatePackagePanel>(rows.transform()))
    grid->PanelTemplate = templ;
  csr->CreatePackageGrid = grid;

  // The result grid scrolls both ways under the form.
  platform::ScrollRect* scroll = nullptr;
  csr->CSRGrid = ScrollContent(view, "Results", {0, -260}, {1400, 380}, "CSRGrid", &scroll);
  csr->ResultScroll = scroll;
  // The parent of CSRGrid is the viewport made by ScrollContent. Keeping the template there leaves
  // the grid content free for result cells, yet under the same clipping.
  csr->CellTemplate = HiddenCellTemplate<AdminCsrGridCellController>(kResultCellKey, *csr->CSRGrid->transform()->parent());
}

// Like the customer service cell but 300 wide, and the entire cell is a button: a click goes to
// the cell's own controller, which can tell which entry was picked.
void BuildTrialCell(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({300, 44});
  root.AddComponent<platform::Image>()->SetColor(UiPalette::Row);
  auto* cell = root.AddComponent<AdminTrialGridCellController>();
  cell->CellText = Label(root, "CellText", Vector2::Zero(), {292, 40});
  cell->CellText->SetOverflowMode(platform::TextOverflowMode::Ellipsis);
  root.AddComponent<platform::Button>()->onClick.AddPersistentListener([cell] { cell->HandleClicked(); });
}

// One log row: its text over an optional background (day and night headings) inside the
// filter's outline.
void BuildReportRow(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({kReportRowWidth, 40});
  auto* row = root.AddComponent<AdminTrialTextListItem>();
  // The children are stacked from back to front: outline, background, text. The background is 6
  // units smaller both ways, so an enabled outline shows as a rim 3 units wide around it. Both
  // images start disabled, so a plain row is just text.
  auto* outline = Child(root, "Outline", Vector2::Zero(), {kReportRowWidth, 40}).AddComponent<platform::Image>();
  outline->SetColor(UiPalette::Accent);
  outline->SetEnabled(false);
  row->outline = outline;
  auto* background = Child(root, "Background", Vector2::Zero(), {kReportRowWidth - 6, 34}).AddComponent<platform::Image>();
  background->SetColor(UiPalette::Row);
  background->SetEnabled(false);
  row->backgroundImage = background;
  row->messageText = Label(root, "MessageText", Vector2::Zero(), {kReportRowWidth - 16, 36}, platform::TextAnchor::MiddleLeft);
  // The row carries both text colours, so the choice between normal and dimmed text can be made
  // for a single line.
  row->chatNormalColor = UiPalette::Text;
  row->chatDeadColor = UiPalette::TextDim;
}

// The track is the scroll bar's object and the handle its child, which must exist before it is
// assigned. The bar does not scroll anything until a scroll view takes it through
// SetVerticalScrollbar.
platform::Scrollbar* VerticalBar(GameObject& parent, const char* name, Vector2 at, float height) {
  GameObject& track = TemplateParts::Panel(parent, name, at, {14, height}, UiPalette::Row);
  GameObject& handle = Child(track, "Handle", Vector2::Zero(), {14, 60});
  handle.AddComponent<platform::Image>()->SetColor(UiPalette::Frame);
  auto* bar = track.AddComponent<platform::Scrollbar>();
  // The value rises from the bottom to the top, so the top of the list is the high end of the bar.
  bar->SetDirection(platform::Scrollbar::Direction::BottomToTop);
  bar->SetHandleRect(handle.GetComponent<platform::RectTransform>());
  return bar;
}


void BuildReportsView(GameObject& view) {
  auto* trial = view.AddComponent<AdminTrialController>();
  AddDialogProvider(view);
  const QueryForm form = BuildQueryForm(view, {"TrialSelectionDropdown", "InputField", "InputField2", "TrialFeedbackText"}, "",
                                        [trial](int i) { trial->HandleTrialDropdownSelected(i); }, [trial] { trial->OnSubmitClicked(); });
  trial->TrialSelectionDropdown = form.menu;
  trial->InputField = form.field;
  trial->myPlaceholder = form.prompt;
  trial->InputField2 = form.field2;
  trial->myPlaceholder2 = form.prompt2;
  trial->FeedbackPanel = form.feedback;
  trial->TrialFeedbackText = form.feedbackText;
  // Takes exactly the place of InputField, also at y 330 and 440 by 52, so the two are
  // alternatives and not meant to be shown together. Its handler is empty: choosing an entry
  // starts nothing by itself, and the choice has to be read from the dropdown.
  trial->DataDropdown2 = Dropdown(view, "DataDropdown2", {kFormLeft, 330}, {440, 52}, [](int) {});

  // The result grid scrolls both ways.
  GameObject& gridPanel = Child(view, "TrialGridPanel", {0, -140}, {1440, 600});
  trial->TrialGridPanel = &gridPanel;
  platform::ScrollRect* gridScroll = nullptr;
  platform::RectTransform* grid = ScrollContent(gridPanel, "Results", {-10, 10}, {1400, 560}, "TrialGrid", &gridScroll);
  trial->TrialGrid = grid;
  // The results cover x -710 to 690 and y -270 to 290 in the panel. This bar starts at x 693 and
  // the horizontal one ends at y -277, so neither covers a cell.
  trial->VScrollbar = VerticalBar(gridPanel, "VScrollbar", {700, 10}, 560);
  gridScroll->SetVerticalScrollbar(trial->VScrollbar.Get());
  // Built by hand because VerticalBar fixes both the direction and the shape of the handle; this
  // bar keeps the default direction.
  GameObject& hTrack = TemplateParts::Panel(gridPanel, "HScrollbar", {-10, -284}, {1400, 14}, UiPalette::Row);
  GameObject& hHandle = Child(hTrack, "Handle", Vector2::Zero(), {60, 14});
  hHandle.AddComponent<platform::Image>()->SetColor(UiPalette::Frame);
  auto* hBar = hTrack.AddComponent<platform::Scrollbar>();
  hBar->SetHandleRect(hHandle.GetComponent<platform::RectTransform>());
  gridScroll->SetHorizontalScrollbar(hBar);
  trial->HScrollbar = hBar;
  trial->CellTemplate = HiddenCellTemplate<AdminTrialGridCellController>(kTrialCellKey, *grid->transform()->parent());

  // One report: its facts and verdicts on the left, its log and the player filter on the right.
  GameObject& report = Child(view, "ReportPanel", {0, -140}, {1440, 600});
  trial->ReportPanel = &report;
  const float factsX = -520;
  // Places a left-aligned line of the facts column. It captures by reference, which is fine
  // because it is used just within this function.
  const auto fact = [&](const char* name, float y) {
    return Label(report, name, {factsX, y}, {380, 40}, platform::TextAnchor::MiddleLeft);
  };
  fact("ReportIDLegend", 270)->SetText("<b>Report</b>");
  trial->ReportIDText = fact("ReportIDText", 230);
  trial->ReportedUserText = fact("ReportedUserText", 190);
  trial->ReportDateText = fact("ReportDateText", 150);
  trial->ReportReasonText = fact("ReportReasonText", 110);
  trial->ReportStatusText = fact("ReportStatusText", 70);
  trial->ProcessedByLegendText = fact("ProcessedByLegendText", 30);
  trial->ProcessedByLegendText->SetText("Processed by:");
  trial->ProcessedByEntryText = fact("ProcessedByEntryText", -10);
  // Four lines high and aligned to the top, so a longer explanation starts under the facts and
  // grows downwards.
  trial->DetailsText = Label(report, "DetailsText", {factsX, -100}, {380, 160}, platform::TextAnchor::UpperLeft);
  // The three verdicts are 120 wide at steps of 130, centred under the facts. Their pointers are
  // kept so that the controller can change them to suit the report on show.
  trial->BanButton = Button(report, "BanButton", {factsX - 130, -240}, {120, 52}, "Ban", [trial] { trial->OnBanClicked(); });
  trial->SuspendButton = Button(report, "SuspendButton", {factsX, -240}, {120, 52}, "Suspend", [trial] { trial->OnSuspendClicked(); });
  trial->InnocentButton = Button(report, "InnocentButton", {factsX + 130, -240}, {120, 52}, "Innocent", [trial] { trial->OnInnocentClicked(); });

  const float logX = 200;
  GameObject& filterRow = Child(report, "Filter", {logX, 270}, {kReportRowWidth + 20, 52});
  auto* filter = filterRow.AddComponent<AdminTrialFilterController>();
  // The filter and the report controller refer to each other, and both links are set here, before
  // either can receive a click.
  filter->adminTrialController = trial;
  trial->adminTrialFilterController = filter;
  // No action on change here either: the empty handler leaves it to the filter controller to read
  // the chosen player.
  filter->filterDropdown = Dropdown(filterRow, "FilterDropdown", {-260, 0}, {360, 48}, [](int) {});
  GameObject& toggleRow = Child(filterRow, "FilterToggle", {20, 0}, {180, 48});
  Label(toggleRow, "Label", {24, 0}, {130, 48}, platform::TextAnchor::MiddleLeft)->SetText("Only");
  GameObject& box = Child(toggleRow, "Box", {-64, 0}, {36, 36});
  box.AddComponent<platform::Image>()->SetColor(UiPalette::Field);
  auto* mark = Child(box, "Check", Vector2::Zero(), {24, 24}).AddComponent<platform::Image>();
  mark->SetColor(UiPalette::Accent);
  auto* toggle = toggleRow.AddComponent<ToggleCustomClick>();
  toggle->SetGraphic(mark);
  // The filter starts switched off, and silently, so building the window does not count as a click
  // on it.
  toggle->SetIsOnWithoutNotify(false);
  filter->filterToggle = toggle;
  Button(filterRow, "RemoveFilter", {180, 0}, {120, 48}, "Clear", [filter] { filter->HandleOnRemoveFilterClick(); });
  Button(filterRow, "ScrollTop", {300, 0}, {100, 48}, "Top", [filter] { filter->HandleClickScrollToTop(); });
  Button(filterRow, "ScrollBottom", {410, 0}, {100, 48}, "Bottom", [filter] { filter->HandleClickScrollToBottom(); });

  platform::ScrollRect* logScroll = nullptr;
  platform::RectTransform* rows = ScrollContent(report, "ReportLog", {logX, -40}, {kReportRowWidth + 20, 540}, "Rows", &logScroll);
  // Clamped movement stops the log at its first and last line instead of letting it be pulled past
  // them.
  logScroll->SetMovementType(platform::ScrollRect::MovementType::Clamped);
  // The width stays fixed while the height starts at zero and is left to the size fitter below, so
  // an empty log has nothing to scroll.
  rows->SetSizeDelta({kReportRowWidth + 20, 0});
  auto* column = rows->gameObject()->AddComponent<platform::VerticalLayoutGroup>();
  // The layout group positions the rows but must not resize them: they keep the 880 by 40 of their
  // template. The fitter then makes the content as high as the stack, so twenty rows need at least
  // 800 units and scroll within the 540 high area.
  column->SetChildControlHeight(false);
  column->SetChildControlWidth(false);
  rows->gameObject()->AddComponent<platform::ContentSizeFitter>()->SetVerticalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
  // The rows are 20 narrower than the area, so there is nothing to reach sideways.
  logScroll->SetHorizontal(false);
  trial->ReportScrollBar = VerticalBar(report, "ReportScrollBar", {logX + kReportRowWidth / 2 + 24, -40}, 540);
  logScroll->SetVerticalScrollbar(trial->ReportScrollBar.Get());
  if (auto* row = platform::Templates::Get(kReportRowKey).Instantiate<AdminTrialTextListItem>(rows->gameObject()->transform())) {
    // Unlike the result cells, this template sits among the real rows, so it has to be inactive or
    // it would appear as a log line.
    row->gameObject()->SetActive(false);
    trial->textListItemTemplate = row;
  }

  // The ban asks for the word typed out first.
  GameObject& confirm = TemplateParts::Panel(view, "BanConfirmation", {0, 0}, {560, 260}, UiPalette::Panel);
  trial->banConfirmationDialogGO = &confirm;
  Label(confirm, "Prompt", {0, 80}, {520, 60})->SetText("Type \"ban\" to ban this player.");
  trial->banConfirmationInputField = FieldWithPrompt(confirm, "BanConfirmationInput", {0, 10}, {420, 52}, "ban");
  Button(confirm, "BanOkay", {-110, -80}, {180, 52}, "Ban", [trial] { trial->OnBanOkayClicked(); });
  Button(confirm, "BanCancel", {110, -80}, {180, 52}, "Cancel", [trial] { trial->OnBanCancelClicked(); });
}

void BuildAdminSceneUI(platform::Scene&) {
  GameObject& root = GameObject::Create("AdminSceneCanvas");
  root.AddComponent<platform::RectTransform>()->SetSizeDelta(kLayout.reference);
  auto* canvas = root.AddComponent<platform::Canvas>();
  canvas->SetSortingOrder(kAdminSortingOrder);
  // Expand enlarges the canvas beyond the reference size where the screen's shape differs and does
  // not crop it. On a 1920 by 1080 screen the scale is the smaller of 1.2 and 0.9, so the 1500 by
  // 1100 window takes 1350 by 990 pixels and still fits.
  auto* scaler = root.AddComponent<platform::CanvasScaler>();
  scaler->SetUiScaleMode(platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetScreenMatchMode(platform::CanvasScaler::ScreenMatchMode::Expand);
  scaler->SetReferenceResolution(kLayout.reference);

  GameObject& window = Child(root, "AdminWindow", Vector2::Zero(), kLayout.window);
  // Opaque: the scene under the tool window must not show through its forms.
  window.AddComponent<platform::Image>()->SetColor({UiPalette::Panel.r, UiPalette::Panel.g, UiPalette::Panel.b, 1});
  auto* admin = window.AddComponent<AdminSceneUIController>();
  Label(window, "Title", {-560, 520}, {340, 50}, platform::TextAnchor::MiddleLeft)->SetText("<b>Staff tools</b>");
  // Its centre is 40 units in from the top and right edges, at (710, 510); with a size of 56 that
  // leaves a margin of 12.
  GameObject& close = ButtonObject(window, "CloseButton", {kLayout.window.x * 0.5f - 40, kLayout.window.y * 0.5f - 40}, {56, 56}, "X");
  close.GetComponent<platform::Image>()->SetColor(UiPalette::Close);
  close.AddComponent<platform::Button>()->onClick.AddPersistentListener([admin] { admin->HandleOnCloseButtonClicked(); });

  auto* tabs = window.AddComponent<TabViewController>();
  GameObject& strip = Child(window, "TabStrip", {0, kLayout.stripY}, {kLayout.window.x - 40, kLayout.tabSize.y});
  auto* group = strip.AddComponent<platform::ToggleGroup>();
  const char* captions[] = {"Login", "Testers", "Customer service", "System", "Info", "Reports"};
  // Centres six tabs with gaps of 12: the step is 232, so they run from -580 to 580, symmetric
  // about the middle. The factor 2.5 is half of the five steps between them and has to change with
  // the number of tabs.
  const float firstX = -(kLayout.tabSize.x + 12) * 2.5f;
  for (int32_t i = 0; i < 6; ++i) {
    const std::string name = "Tab" + std::to_string(i);
    GameObject& tab = Child(strip, name.c_str(), {firstX + (kLayout.tabSize.x + 12) * static_cast<float>(i), 0}, kLayout.tabSize);
    tab.AddComponent<platform::Image>()->SetColor(UiPalette::Row);
    // The selection mark is a bar 8 high along the bottom edge of the tab: its centre at -24 makes
    // it reach from -28 to -20.
    auto* mark = Child(tab, "Selected", {0, -kLayout.tabSize.y * 0.5f + 4}, {kLayout.tabSize.x, 8}).AddComponent<platform::Image>();
    mark->SetColor(UiPalette::Accent);
    Label(tab, "Label", Vector2::Zero(), {kLayout.tabSize.x - 10, kLayout.tabSize.y - 6})->SetText(captions[i]);
    auto* toggle = tab.AddComponent<ToggleCustomClick>();
    toggle->SetGraphic(mark);
    // Set before the toggle joins the group and without notifying, so the group receives one
    // toggle that is on, the first, and no tab switch runs while the views are still being made.
    toggle->SetIsOnWithoutNotify(i == 0);
    toggle->SetGroup(group);
    // The toggle and its view are appended in the same pass, so one index stands for both; the
    // captions and the fixed indices below follow that order too.
    tabs->ToggleButtons.emplace_back(toggle);
    const std::string viewName = "View" + std::to_string(i);
    tabs->Views.emplace_back(&Child(window, viewName.c_str(), {0, kLayout.viewY}, kLayout.viewSize));
  }
  admin->Tabs = tabs;
  BuildLoginView(*tabs->Views[0].Get());
  BuildTestersView(*tabs->Views[1].Get());
  BuildCsrView(*tabs->Views[2].Get());
  // This tab gets its controller directly, with no widgets built around it here.
  tabs->Views[3]->AddComponent<AdminSystemCommandController>();
  BuildReportsView(*tabs->Views[5].Get());
  GameObject& info = *tabs->Views[4].Get();
  admin->InfoTextBox = Label(info, "InfoTextBox", Vector2::Zero(), {kLayout.viewSize.x - 40, kLayout.viewSize.y - 40},
                             platform::TextAnchor::UpperLeft);
}

}  // namespace

// Has to run before BuildAdminSceneContent, whose view builders fetch these keys without first
// asking whether they are registered.
void RegisterAdminSceneTemplates() {
  platform::Templates::Register(kPackageRowKey, BuildPackageRow);
  platform::Templates::Register(kResultCellKey, BuildResultCell);
  platform::Templates::Register(kTrialCellKey, BuildTrialCell);
  platform::Templates::Register(kReportRowKey, BuildReportRow);
}

void BuildAdminSceneContent(platform::Scene& scene) { BuildAdminSceneUI(scene); }
