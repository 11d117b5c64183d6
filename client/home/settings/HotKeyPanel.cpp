/*
 * Shows the hotkey rows and lets the player rebind one. The panel makes a row for each type in
 * HotKeyRules::RowOrder; a click arms a row, and its Update then polls the input until PressKey
 * gives an outcome. The row returns to its normal look and the panel shows the feedback. Bindings
 * are read from InputService each time they are drawn, so a row keeps no copy of its key.
 */
#include "client/home/settings/HotKeyPanel.h"

#include "client/home/settings/HotKeyRules.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"

namespace {
InputService& Input() { return Service::Home().InputService(); }
}  // namespace

void HotKeyPanel::Start() {
  ClearFeedback();
  BuildList();
}

void HotKeyPanel::ClearFeedback() { SetActive(FeedbackPanel, false); }

void HotKeyPanel::SetFeedback(const std::string& feedbackMessage, bool isFail) {
  if (FeedbackText) {
    FeedbackText->SetColor(isFail ? ColorFailure : ColorSuccess);
    FeedbackText->SetText(feedbackMessage);
  }
  SetActive(ImageFail, isFail);
  SetActive(ImageSuccess, !isFail);
  SetActive(FeedbackPanel, true);
}

void HotKeyPanel::RebuildList() {
  for (auto& row : rows_)
    if (row) platform::Object::DestroyImmediate(row->gameObject());
  rows_.clear();
  BuildList();
  // The message comes last, once the new rows are in place.
  SetFeedback(l10n("GUI_SETTINGS_KEYBINDING_FEEDBACK_4"), false);
}

void HotKeyPanel::BuildList() {
  // Without a layout parent no row is made, and a template that cannot be instantiated ends the
  // list at that point.
  if (!layoutGroup) return;
  for (InputService::HotKeyType type : HotKeyRules::RowOrder(Input().HotKeys())) {
    auto* row = platform::Templates::Instantiate<HotKeyListItem>(listTemplate, layoutGroup.Get());
    if (!row) return;
    row->hotKeyPanel = this;
    row->gameObject()->SetActive(true);
    row->SetData(type);
    rows_.emplace_back(row);
  }
}

void HotKeyListItem::SetData(InputService::HotKeyType hotKeyType) {
  type = hotKeyType;
  if (hotKeyLabel) hotKeyLabel->SetText(HotKeyRules::RowName(type));
  const InputService::HotKey* hotKey = Input().FindHotKey(type);
  // A type that InputService does not know counts as fixed: it shows the lock, and its key label
  // is left as it was.
  const bool configurable = hotKey && hotKey->configurable;
  SetActive(hotKeyButton, configurable);
  SetActive(nonConfigHotKeyLabel, !configurable);
  SetActive(ImageLock, !configurable);
  if (configurable)
    ShowBinding();
  else if (nonConfigHotKeyLabel && hotKey)
    nonConfigHotKeyLabel->SetText(std::string(platform::input::KeyName(static_cast<platform::input::KeyCode>(hotKey->keyCode))));
}

void HotKeyListItem::Start() {
  if (hotKeyButton) hotKeyButton->onClick.AddPersistentListener([this] { Arm(); });
  Listen(Input().RecentlyChangedHotKey.OnChanged, [this](const InputService::HotKeyType& changed) {
    // The event carries the type that changed, so each row redraws for its own type and ignores
    // the others.
    if (changed == type) ShowBinding();
  });
}

void HotKeyListItem::ShowBinding() {
  if (hotKeyButtonText) hotKeyButtonText->SetText(Input().GetKeyLabel(type, false));
}

void HotKeyListItem::Arm() {
  PlaySound(kClickSound);
  awaitingInput = true;
  if (hotKeyPanel) hotKeyPanel->ClearFeedback();
  if (hotKeyButtonImage) hotKeyButtonImage->SetColor(ColorAwaitingInput);
  if (hotKeyButtonText) hotKeyButtonText->SetText(l10n("GUI_SETTINGS_KEYBINDING_SELECT_BINDING"));
}

void HotKeyListItem::Disarm() {
  awaitingInput = false;
  if (hotKeyButtonImage) hotKeyButtonImage->SetColor(ColorDefault);
  // The label is read again from InputService, which replaces the prompt that Arm wrote. After a
  // refused key this is the old binding, after an accepted one the new binding.
  ShowBinding();
}

void HotKeyListItem::Update() {
  // A row that is not armed ignores the keyboard. An armed one stays armed over as many frames as
  // it takes until PressedKey returns a key.
  if (!awaitingInput) return;
  const std::optional<platform::input::KeyCode> key = HotKeyRules::PressedKey(platform::input::CurrentInput());
  if (!key) return;
  platform::PlatformLog(platform::LogLevel::Info, "KeyCode down: " + std::string(platform::input::KeyName(*key)));
  const HotKeyRules::KeyOutcome outcome = HotKeyRules::PressKey(Input(), type, *key);
  using Kind = HotKeyRules::KeyOutcome::Kind;
  switch (outcome.kind) {
    case Kind::Cancelled:
      if (hotKeyPanel) hotKeyPanel->ClearFeedback();
      Disarm();
      return;
    case Kind::Refused:
      PlayErrorSound();
      Disarm();
      if (hotKeyPanel) hotKeyPanel->SetFeedback(l10n(outcome.feedbackKey), true);
      return;
    case Kind::Accepted:
      // PressKey has already stored the new key, so Disarm draws the new binding.
      Disarm();
      if (hotKeyPanel) hotKeyPanel->SetFeedback(l10n(outcome.feedbackKey), false);
      PlaySound(Sounds::DING);
      return;
  }
}
