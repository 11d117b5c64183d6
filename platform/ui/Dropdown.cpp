/*
 * Keeps a list of options with one chosen, and opens a pop-up list to pick another. Show places a
 * click-catching blocker over the root canvas, activates the template above it and fills it with
 * one row per option. A row's toggle leads to OnSelectItem, which sets the value and hides the
 * list; a click on the blocker just hides it. Hide and OnDisable both tear down through
 * DestroyList, which clears expanded_ so that Show can run again. RefreshShownValue brings the
 * caption in line with the options and the value.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/core/PlatformLog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"

namespace platform {

namespace {
// The list sits above the blocker, and both above the rest of the screen.
constexpr int32_t kBlockerSortingOrder = 29999;
constexpr int32_t kListSortingOrder = 30000;

RectTransform& AddRect(GameObject& object) { return *object.GetOrAddComponent<RectTransform>(); }

// Anchors on the parent's corners with no size of its own make the rect follow the parent's size.
void Stretch(RectTransform& rect) {
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
}

void SortAbove(GameObject& object, int32_t order) {
  Canvas* canvas = object.GetComponent<Canvas>();
  // The template outlives each opening, so a canvas added the first time is found and used again.
  if (!canvas) canvas = object.AddComponent<Canvas>();
  if (!canvas) return;
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(order);
}
}  // namespace

void Dropdown::SetOptions(std::vector<OptionData> options) {
  options_ = std::move(options);
  // Clamps the old value to the new options without a callback: value 4 becomes 1 when two options
  // are left. The refresh after it is still needed, since Set returns early on an unchanged index
  // even though the option behind it may be new.
  Set(value_, false);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options_.push_back({t, nullptr});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::Set(int v, bool sendCallback) {
  // With no options this is 0, which keeps the clamp range valid and the value at 0.
  const int last = std::max(0, static_cast<int>(options_.size()) - 1);
  const int clamped = std::clamp(v, 0, last);
  // Choosing the current option again therefore invokes no callback.
  if (clamped == value_) return;
  value_ = clamped;
  // The caption is brought up to date before listeners run.
  RefreshShownValue();
  if (sendCallback) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  // Null when there is no option at the value; the caption is then emptied and its image switched
  // off.
  const OptionData* shown =
      value_ >= 0 && value_ < static_cast<int>(options_.size()) ? &options_[static_cast<size_t>(value_)] : nullptr;
  if (TextLabel* caption = captionText_.Get()) caption->SetText(shown ? shown->text : std::string());
  if (Image* image = captionImage_.Get()) {
    image->SetSprite(shown ? shown->image : nullptr);
    image->SetEnabled(shown && shown->image);
  }
}

void Dropdown::SetCaptionText(TextLabel* label) {
  captionText_ = label;
  RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
  captionImage_ = image;
  RefreshShownValue();
}

void Dropdown::SetTemplate(RectTransform* list) {
  template_ = list;
  // The template is itself the list that Show opens, not a model to copy, so it stays inactive
  // until then.
  if (list) list->gameObject()->SetActive(false);
}

ScrollRect* Dropdown::list() const {
  RectTransform* t = template_.Get();
  // Show asks for this while the template is still inactive, so the search has to reach inactive
  // objects.
  return t ? t->gameObject()->GetComponentInChildren<ScrollRect>(true) : nullptr;
}

std::vector<Toggle*> Dropdown::items() const {
  std::vector<Toggle*> out;
  for (const Row& r : rows_)
    if (Toggle* t = r.toggle.Get()) out.push_back(t);
  return out;
}

GameObject* Dropdown::BuildRow(RectTransform& content, int index) {
  const OptionData& option = options_[static_cast<size_t>(index)];
  GameObject* row = nullptr;
  if (itemTemplate_.IsValid()) {
    row = itemTemplate_.Instantiate(&content);
    if (!row) return nullptr;
    if (TextLabel* label = row->GetComponentInChildren<TextLabel>(true)) label->SetText(option.text);
    std::vector<Image*> images;
    row->GetComponentsInChildren(images, true);
    for (Image* image : images)
      if (image->gameObject()->name() == "Item Image") {
        image->SetSprite(option.image);
        image->SetEnabled(option.image != nullptr);
      }
  } else {
    row = &GameObject::Create("Item " + std::to_string(index) + ": " + option.text, content);
    AddRect(*row);
    auto* background = row->AddComponent<Image>();
    background->SetColor(Color::White());
    auto* toggle = row->AddComponent<Toggle>();
    toggle->SetTargetGraphic(background);
    GameObject& labelObject = GameObject::Create("Item Label", *row->transform());
    Stretch(AddRect(labelObject));
    auto* label = labelObject.AddComponent<TextLabel>();
    label->SetText(option.text);
    // Lets a click on the text reach the background, the row's toggle graphic; the option's
    // picture below is set the same way.
    label->SetRaycastTarget(false);
    if (option.image) {
      GameObject& imageObject = GameObject::Create("Item Image", *row->transform());
      AddRect(imageObject);
      auto* image = imageObject.AddComponent<Image>();
      image->SetSprite(option.image);
      image->SetRaycastTarget(false);
    }
  }
  // Rows stack down from the top of the content, each as wide as it.
  RectTransform& rect = AddRect(*row);
  // A template row keeps its own height if it has one; otherwise itemHeight_ applies. Row 2 at
  // height 30 has its top 60 units below the top of the content.
  const float height = rect.sizeDelta().y > 0 && itemTemplate_.IsValid() ? rect.sizeDelta().y : itemHeight_;
  rect.SetAnchorMin({0, 1});
  rect.SetAnchorMax({1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetSizeDelta({0, height});
  rect.SetAnchoredPosition({0, -height * static_cast<float>(index)});
  return row;
}

void Dropdown::Show() {
  // A second call while the list is open must not build a second blocker and set of rows.
  if (expanded_ || !isActiveAndEnabled() || !IsInteractable()) return;
  RectTransform* listRect = template_.Get();
  ScrollRect* scroll = list();
  RectTransform* content = scroll ? scroll->content() : nullptr;
  // Tested before expanded_ is set, so a refused Show leaves nothing to undo.
  if (!listRect || !content) {
    PlatformLog(LogLevel::Warning, "Dropdown '" + gameObject()->name() + "': no list template with a scroll view content");
    return;
  }
  expanded_ = true;

  // The blocker first, so that the list (sorted above it) takes the clicks that land on it.
  Canvas* canvas = GetComponentInParent<Canvas>();
  Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
  // Without a canvas above there is no blocker, and the list opens all the same.
  if (root) {
    GameObject& blocker = GameObject::Create("Blocker", *root->transform());
    Stretch(AddRect(blocker));
    SortAbove(blocker, kBlockerSortingOrder);
    auto* shade = blocker.AddComponent<Image>();
    // The image is there to be hit, not seen, and the button has no transition that would tint it.
    shade->SetColor(Color::Clear());
    auto* button = blocker.AddComponent<Button>();
    button->SetTransition(Selectable::Transition::None);
    // The callback holds this, so the subscription is kept in a member and reset in DestroyList
    // and OnDestroy.
    blockerClick_ = button->onClick.Subscribe([this] { Hide(); });
    blocker_ = &blocker;
  }

  listRect->gameObject()->SetActive(true);
  SortAbove(*listRect->gameObject(), kListSortingOrder);
  const int count = static_cast<int>(options_.size());
  for (int i = 0; i < count; ++i) {
    GameObject* row = BuildRow(*content, i);
    Toggle* toggle = row ? row->GetComponentInChildren<Toggle>(true) : nullptr;
    if (!toggle) {
      PlatformLog(LogLevel::Warning, "Dropdown '" + gameObject()->name() + "': a list row has no toggle");
      if (row) Object::Destroy(row);
      continue;
    }
    // Marked before subscribing and without notice, or opening the list would count as a pick and
    // close it.
    toggle->SetIsOnWithoutNotify(i == value_);
    Row r{row, toggle, {}};
    // The toggle's new state is ignored, so a click that turns the current row off also counts as
    // picking it and closes the list.
    r.chosen = toggle->onValueChanged.Subscribe([this, i](bool) { OnSelectItem(i); });
    rows_.push_back(std::move(r));
  }
  float height = 0;
  for (const Row& r : rows_)
    if (auto* rect = r.object ? dynamic_cast<RectTransform*>(r.object->transform()) : nullptr) height += rect->sizeDelta().y;
  // The content grows to the sum of its rows, 150 for five rows of 30, and keeps its width.
  content->SetSizeDelta({content->sizeDelta().x, height});
}

void Dropdown::OnSelectItem(int index) {
  SetValue(index);
  Hide();
}

void Dropdown::DestroyList() {
  for (Row& r : rows_) {
    // Dropped before the row is destroyed, so that a toggle changing on its way out cannot reach
    // OnSelectItem.
    r.chosen.Reset();
    if (GameObject* o = r.object.Get()) Object::Destroy(o);
  }
  rows_.clear();
  blockerClick_.Reset();
  if (GameObject* b = blocker_.Get()) Object::Destroy(b);
  blocker_.Reset();
  // Only the rows and the blocker are destroyed; the template is put away for the next Show.
  if (RectTransform* t = template_.Get()) t->gameObject()->SetActive(false);
  expanded_ = false;
}

void Dropdown::Hide() {
  if (!expanded_) return;
  DestroyList();
  // Hands the selection back to the dropdown, as the row or blocker that may have held it is being
  // destroyed. A disabled dropdown does not take it.
  if (EventSystem* es = EventSystem::current(); es && isActiveAndEnabled()) es->SetSelectedGameObject(gameObject());
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button == PointerButton::Left) Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }

void Dropdown::OnDisable() {
  // Goes straight to DestroyList, since Hide is also concerned with selection, which a dropdown
  // being disabled should not take.
  if (expanded_) DestroyList();
  Selectable::OnDisable();
}

void Dropdown::OnDestroy() {
  // Ends the subscriptions whose callbacks hold this, so that a row or blocker still around cannot
  // call into a destroyed dropdown.
  blockerClick_.Reset();
  for (Row& r : rows_) r.chosen.Reset();
}

}  // namespace platform
