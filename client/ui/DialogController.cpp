/*
 * Fills the dialog's template parts from a DialogDetails and turns clicks, keys and the end of the
 * countdown into OnButtonActivated with a button id. Show drops the listeners of the previous
 * showing, hides the optional parts and then turns on those the details ask for, so one dialog can
 * be shown again with other details. Reporting does not close the dialog unless AutoClose has tied
 * Close to the event.
 */
#include "client/ui/DialogController.h"

#include "foundation/extensions/ClientExtensions.h"
#include "foundation/text/Replace.h"
#include "foundation/text/RichTextUtils.h"
#include "platform/input/InputSource.h"

namespace {

template <typename T>
platform::GameObject* ObjectOf(const platform::Ref<T>& part) {
  T* p = part.Get();
  return p ? p->gameObject() : nullptr;
}

// Listeners added at run time go; those wired in the template stay.
template <typename TButton>
void RemoveRuntimeListeners(TButton* button) {
  if (!button) return;
  // Decided at compile time: for a button type whose onClick has no RemoveAllListeners, this does
  // nothing.
  if constexpr (requires { button->onClick.RemoveAllListeners(); }) button->onClick.RemoveAllListeners();
}

bool ModifierHeld(const platform::input::IInputSource& input) {
  using platform::input::KeyCode;
  for (KeyCode key : {KeyCode::LeftShift, KeyCode::RightShift, KeyCode::LeftControl, KeyCode::RightControl,
                      KeyCode::LeftAlt, KeyCode::RightAlt})
    if (input.GetKey(key)) return true;
  return false;
}

}  // namespace

// The subscription is kept in ownListeners_, where RemoveOwnListeners drops it at the next Show or
// on Close.
void DialogController::AddOwnListener(platform::Button* button, std::function<void()> onClick) {
  if (!button) return;
  ownListeners_.push_back(button->onClick.Subscribe([onClick = std::move(onClick)] { onClick(); }));
}

void DialogController::RemoveOwnListeners() {
  countdownListener_.Reset();
  ownListeners_.clear();
  RemoveRuntimeListeners(button1.Get());
  RemoveRuntimeListeners(button2.Get());
  RemoveRuntimeListeners(button3.Get());
  RemoveRuntimeListeners(buttonClose.Get());
}

void DialogController::Show(const DialogDetails& details) {
  m_secondsRemaining = 0;
  if (gameObject()) gameObject()->SetActive(true);
  // Must come before the first AddOwnListener below, since it would take those listeners off
  // again. Without it, a second Show would make one click report twice.
  RemoveOwnListeners();

  // A copy, because Update reads the first button's id from it long after this call has returned.
  m_detailsInstance = details;
  m_secondsRemaining = details.secondsRemaining;

  // Countdown.
  if (m_secondsRemaining <= 0) {
    // Zero or a negative count means no countdown: neither timer is started and no cancel comes
    // from one.
    SetActive(ObjectOf(TimerDisplay), false);
  } else {
    SetActive(ObjectOf(TimerDisplay), true);
    if (platform::Button* close = buttonClose.Get()) {
      SetActive(close->gameObject(), true);
      // A close button the description shows reports the cancel by itself (below); one click
      // must report it once.
      if (!details.AllowCloseButton) AddOwnListener(close, [this] { HandleButtonCloseClicked(); });
    }
    // The cancel comes from FinishTimer. TimerDisplay gets the same seconds below, but nothing
    // here listens to it.
    if (PopupTimer* finish = FinishTimer.Get()) {
      finish->ScheduleFor(static_cast<float>(m_secondsRemaining));
      countdownListener_ = finish->OnCountdownComplete.Subscribe([this] { HandleOnCountdownComplete(); });
    }
    if (TextTimer* display = TimerDisplay.Get()) display->SetSeconds(static_cast<float>(m_secondsRemaining));
  }

  // Layout reset.
  SetActive(ObjectOf(iconImage), false);
  // The row is the title's parent object, so hiding it also hides whatever else the row holds.
  if (platform::TextLabel* t = title.Get())
    if (platform::Transform* row = t->transform()->parent()) SetActive(row->gameObject(), false);
  SetActive(ObjectOf(button1), false);
  SetActive(ObjectOf(button2), false);
  SetActive(ObjectOf(button3), false);
  if (buttonClose) SetActive(closeButtonClusterGO.Get(), false);
  // Cleared along with the hidden icon, so shownIcon() does not return the sprite of an earlier
  // showing.
  shownIcon_.reset();

  // Title: only the empty text hides the row; a missing title shows it without text.
  if (platform::TextLabel* t = title.Get(); t && !(details.title && details.title->empty())) {
    if (platform::Transform* row = t->transform()->parent()) SetActive(row->gameObject(), true);
    t->SetText(details.title.value_or(""));
  }

  if (platform::TextLabel* m = message.Get()) m->SetText(details.message);

  // Icon: an explicit image wins over the type.
  if (iconImage) {
    if (details.iconImage) {
      ShowIcon(details.iconImage);
    } else if (details.iconType != IconType::CUSTOM && details.iconType != IconType::NONE) {
      // CUSTOM and NONE without an image never get here and leave the icon hidden. A type without
      // its own case gets iconDefault.
      switch (details.iconType) {
        case IconType::ERROR: ShowIcon(iconError); break;
        case IconType::WARNING: ShowIcon(iconWarning); break;
        case IconType::INFORMATION: ShowIcon(iconInfo); break;
        case IconType::QUESTION: ShowIcon(iconQuestion); break;
        case IconType::TICK: ShowIcon(iconTick); break;
        default: ShowIcon(iconDefault); break;
      }
    }
  }

  // Buttons.
  const struct {
    const std::optional<DialogDetails::ButtonDetails>& details;
    platform::Button* button;
    platform::TextLabel* caption;
  } rows[] = {{details.button1Details, button1.Get(), button1Text.Get()},
              {details.button2Details, button2.Get(), button2Text.Get()},
              {details.button3Details, button3.Get(), button3Text.Get()}};
  for (const auto& row : rows) {
    // A button without details stays hidden from the reset above, so the second can show without
    // the first.
    if (!row.details || !row.button) continue;
    // The localization key wins; the plain label is used only when the key is empty.
    if (row.caption)
      row.caption->SetText(row.details->localizationKey.empty() ? row.details->label : l10n(row.details->localizationKey));
    SetActive(row.button->gameObject(), true);
    // Copied so that the listener holds the id itself: row refers to the caller's details, which
    // may be gone by the time of the click.
    const int32_t id = row.details->id;
    AddOwnListener(row.button, [this, id] { HandleButtonClicked(id); });
  }

  // Close button.
  if (platform::Button* close = buttonClose.Get()) {
    if (details.AllowCloseButton) {
      SetActive(closeButtonClusterGO.Get(), true);
      AddOwnListener(close, [this] { HandleButtonClicked(DialogDetails::Button::CANCEL); });
    } else {
      SetActive(closeButtonClusterGO.Get(), false);
    }
  }

  // Typed confirmation.
  if (platform::GameObject* cluster = inputConfirmClusterGO.Get()) {
    if (details.AllowInputConfirm) {
      cluster->SetActive(true);
      // Kept for HandleInputConfirmTextUpdated to compare with, and put in place of "%x%" in the
      // line below.
      inputConfirmMatchText = details.inputConfirmText;
      if (platform::TextLabel* line = inputConfirmMessage.Get())
        line->SetText(ReplaceAll(l10n("GUI_INPUT_CONFIRM_MATCH"), "%x%", inputConfirmMatchText));
      if (platform::Button* first = button1.Get()) first->SetInteractable(false);
    } else {
      cluster->SetActive(false);
    }
  }

  RtxUtils::LinkifyRtxTextField(message.Get(), "yellow");
}

// Needs iconImage to be set; Show tests it before calling.
void DialogController::ShowIcon(std::shared_ptr<platform::Sprite> sprite) {
  SetActive(ObjectOf(iconImage), true);
  iconImage->SetSprite(sprite);
  // Moved only after SetSprite has been given the pointer, since the move leaves it empty.
  shownIcon_ = std::move(sprite);
}

// The subscription is not put in ownListeners_, so the clean-up in Show leaves it alone and
// AutoClose can be called before or after Show.
DialogController* DialogController::AutoClose() {
  KeepSubscription(OnButtonActivated.Subscribe([this](int32_t) { Close(); }));
  return this;
}

// Listeners go first: the object lives until the end of the frame, and a click or the countdown
// could otherwise still report in that time.
void DialogController::Close() {
  RemoveOwnListeners();
  if (gameObject()) platform::Object::Destroy(gameObject());
}

void DialogController::SetSorting(int32_t sortingOrder, const std::string& sortingLayerName) {
  platform::Canvas* canvas = GetComponentInChildren<platform::Canvas>();
  if (!canvas) return;
  canvas->SetOverrideSorting(true);
  canvas->SetSortingLayerName(sortingLayerName);
  canvas->SetSortingOrder(sortingOrder);
}

void DialogController::SetPositionSpecial() {
  platform::RectTransform* rect = background.Get();
  if (!rect) return;
  // Any other scale on the dialog's own object would make the stretched background larger or
  // smaller than its parent.
  if (platform::Transform* own = transform()) own->SetLocalScale(platform::Vector3::One());
  ExtensionMethods::SetPivot(*rect, ExtensionMethods::PivotPresets::MiddleCenter);
  ExtensionMethods::SetAnchor(*rect, ExtensionMethods::AnchorPresets::StretchAll, 0, 0);
}

// Expects the whole text of the field, not the last key. The comparison is exact: if "DELETE" is
// asked for, "delete" keeps the first button disabled, and changing a matching text disables it
// again.
void DialogController::HandleInputConfirmTextUpdated(const std::string& text) {
  platform::Button* first = button1.Get();
  if (text == inputConfirmMatchText) {
    if (first) first->SetInteractable(true);
    platform::PlatformLog(platform::LogLevel::Info, "Input confirmed: " + text);
  } else if (first) {
    first->SetInteractable(false);
  }
}

// The keys in Update come through here as well as the clicks, so both make the same sound and
// report the same way.
void DialogController::HandleButtonClicked(int32_t buttonId) {
  PlaySound(kClickSound);
  OnButtonActivated.Raise(buttonId);
}

void DialogController::HandleButtonCloseClicked() {
  PlaySound(kClickSound);
  OnButtonActivated.Raise(DialogDetails::Button::CANCEL);
}

// Reports the same id as the close button, so a listener cannot tell a countdown that ran out from
// a cancel.
void DialogController::HandleOnCountdownComplete() {
  PlaySound(kClickSound);
  OnButtonActivated.Raise(DialogDetails::Button::CANCEL);
}

// Also false when one of the three buttons is not set, so Return does nothing on a template that
// lacks one.
bool DialogController::OnlyFirstButtonShowing() const {
  const platform::Button* first = button1.Get();
  const platform::Button* second = button2.Get();
  const platform::Button* third = button3.Get();
  return first && first->gameObject()->activeSelf() && second && !second->gameObject()->activeSelf() && third &&
         !third->gameObject()->activeSelf();
}

void DialogController::Update() {
  const platform::input::IInputSource& input = platform::input::CurrentInput();
  using platform::input::KeyCode;
  // Return presses the one button only while it could be clicked: a first button held back by
  // the typed confirmation stays held back.
  if (OnlyFirstButtonShowing() && button1->IsInteractable() &&
      (input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::KeypadEnter))) {
    // OK is the fallback for a first button that shows without details, as it can before the first
    // Show.
    HandleButtonClicked(m_detailsInstance.button1Details ? m_detailsInstance.button1Details->id : DialogDetails::Button::OK);
    // Ends the frame's key handling, so Return and Escape pressed together report one button, not
    // two.
    return;
  }
  if (input.GetKeyDown(KeyCode::Escape) && !ModifierHeld(input)) {
    platform::Button* close = buttonClose.Get();
    if (close && close->isActiveAndEnabled()) HandleButtonClicked(DialogDetails::Button::CANCEL);
  }
}
