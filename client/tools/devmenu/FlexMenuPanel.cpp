/*
 * Shows the top page of a stack as button rows and answers the hub's events. A click goes from the
 * button through its FlexMenuItem to the entry, whose action may raise a hub event; the panel then
 * changes `contexts` and calls Validate, which rebuilds the rows or refreshes their labels. The
 * stack holds plain pointers to pages it does not own, so they must stay alive while they are on
 * it.
 */
#include "client/tools/devmenu/FlexMenuPanel.h"

#include "client/ui/GameCanvas.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace FlexMenu {

void FlexMenuItem::Init(FlexMenuEntry& entry) {
  flexMenuEntry = &entry;
  if (platform::Button* b = button.Get()) b->onClick.AddListener([this] { OnClick(); });
  Validate();
}

void FlexMenuItem::Validate() {
  if (platform::TextLabel* text = label.Get(); text && flexMenuEntry) text->SetText(flexMenuEntry->Label);
}

void FlexMenuItem::OnClick() {
  if (flexMenuEntry != nullptr) flexMenuEntry->OnClick();
}

FlexMenuPanel::~FlexMenuPanel() = default;

void FlexMenuPanel::Awake() {
  flexEvents = std::make_unique<FlexEvents>();
  flexEvents->Close.Add([this] { CloseMenu(); });
  flexEvents->GoBack.Add([this] { PopContext(); });
  flexEvents->Push.Add([this](IFlexMenuContext* context) { PushContext(context); });
  flexEvents->Invalidate.Add([this] { Invalidate(); });
}

void FlexMenuPanel::Start() {
  if (FlexMenuItem* row = templateItem.Get()) row->gameObject()->SetActive(false);
}

void FlexMenuPanel::OnDestroy() {
  // The pages keep the hub: they go first, then nothing raised reaches this panel any more.
  RemoveCurrentItems();
  // The plain pointers are dropped before the tree that `ownedBase_` owns is freed, so none is
  // left pointing into it.
  contexts.clear();
  currentContext = nullptr;
  baseContext = nullptr;
  ownedBase_.reset();
  // The hub is missing if Awake never ran. Clear keeps each event's do-nothing callback, so a
  // later raise is still harmless.
  if (flexEvents) {
    flexEvents->Close.Clear();
    flexEvents->GoBack.Clear();
    flexEvents->Push.Clear();
    flexEvents->Invalidate.Clear();
  }
}

void FlexMenuPanel::SetBaseContext(std::unique_ptr<FlexMenuContext> context) {
  if (!flexEvents) Awake();
  ownedBase_ = std::move(context);
  baseContext = ownedBase_.get();
  // Initialize adds the entries, so it has to come before ResetMenu, which makes rows from them.
  if (ownedBase_) ownedBase_->Initialize(*flexEvents);
  ResetMenu();
}

void FlexMenuPanel::ResetMenu() {
  contexts.clear();
  if (baseContext != nullptr) contexts.push_back(baseContext);
  Validate();
}

void FlexMenuPanel::PushContext(IFlexMenuContext* context) {
  contexts.push_back(context);
  Validate();
}

// With root and a picker on the stack, a pop puts root on top; it differs from `currentContext`,
// so its rows are rebuilt with the present `Hidden` values. Popping the last page leaves no rows,
// and a pop on an empty stack changes nothing.
void FlexMenuPanel::PopContext() {
  if (!contexts.empty()) contexts.pop_back();
  Validate();
}

void FlexMenuPanel::Validate() { SetCurrent(contexts.empty() ? nullptr : contexts.back()); }

void FlexMenuPanel::SetCurrent(IFlexMenuContext* context) {
  if (context == currentContext) {
    ValidateCurrentItems();
    return;
  }
  RemoveCurrentItems();
  // AddNewItems reads `currentContext`, so it is set first. It may be null here, which just leaves
  // the list empty.
  currentContext = context;
  AddNewItems();
}

void FlexMenuPanel::ValidateCurrentItems() {
  for (platform::Ref<FlexMenuItem>& item : listItems)
    if (FlexMenuItem* row = item.Get()) row->Validate();
}

void FlexMenuPanel::RemoveCurrentItems() {
  // A reference whose row is already gone gives null and is skipped.
  for (platform::Ref<FlexMenuItem>& item : listItems)
    if (FlexMenuItem* row = item.Get()) platform::Object::Destroy(row->gameObject());
  listItems.clear();
}

void FlexMenuPanel::AddNewItems() {
  FlexMenuItem* row = templateItem.Get();
  if (currentContext == nullptr || row == nullptr) return;
  platform::Transform* parent = row->gameObject()->transform()->parent();
  for (const std::unique_ptr<FlexMenuEntry>& entry : currentContext->GetEntriesEnumerator()) {
    if (entry->Hidden) continue;
    platform::GameObject* copy = platform::Templates::InstantiateCopy(*row->gameObject(), parent);
    FlexMenuItem* item = copy ? copy->GetComponent<FlexMenuItem>() : nullptr;
    if (item == nullptr) return;
    // Start hides the template, so each copy is switched on for itself.
    copy->SetActive(true);
    item->Init(*entry);
    listItems.emplace_back(item);
  }
}

void FlexMenuPanel::CloseMenu() {
  // With no canvas above the panel, nothing is destroyed and the menu stays open.
  if (GameCanvas* canvas = gameObject()->GetComponentInParent<GameCanvas>(true))
    platform::Object::Destroy(canvas->gameObject());
}

std::vector<std::string> FlexMenuPanel::RowLabels() const {
  std::vector<std::string> labels;
  // Labels are read from the entries and not from the text on screen, so a changed label appears
  // here even before the row is refreshed.
  for (const platform::Ref<FlexMenuItem>& item : listItems)
    if (const FlexMenuItem* row = item.Get(); row && row->flexMenuEntry) labels.push_back(row->flexMenuEntry->Label);
  return labels;
}

}  // namespace FlexMenu
