/*
 * Looks up localization keys, writes the result into labels, and fills scrolling lists with
 * paragraphs. Start subscribes to the home service's language change, and refreshes go through the
 * virtual SetText, so the subclass decides which kind of label is written and what follows. The
 * long-text controllers fill longTextList first, and the base RefreshList then turns it into rows.
 * That step appends, so a refill has to be preceded by Clear. The scroll controller stands apart
 * and compares heights on Update.
 */
#include "client/ui/LocalizedLabels.h"

#include <algorithm>
#include <cctype>

#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "foundation/text/RichTextUtils.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/AnimatedTextLabel.h"
#include "platform/ui/text/WorldTextLabel.h"

// ---- labels

void LocalizedTextControllerBase::SetKey(std::string key) {
  LocalizationKey = std::move(key);
  SetText(l10n(LocalizationKey));
}

void LocalizedTextControllerBase::RefreshLocalizedText() {
  if (!LocalizationKey.empty()) SetText(l10n(LocalizationKey));
}

void LocalizedTextControllerBase::Start() {
  languageChanges_ = Service::Home().LocalizationService().OnUILanguageChanged.Subscribe([this] { HandleLanguageChanged(); });
  RefreshLocalizedText();
}

void NativeLocalizedTextController::SetText(std::string text) {
  if (auto* label = GetComponent<platform::TextLabel>()) label->SetText(std::move(text));
}

void RtxProLocalizedTextController::SetText(std::string text) {
  auto* label = GetComponent<platform::TextLabel>();
  if (!label) return;
  label->SetText(std::move(text));
  RtxUtils::LinkifyRtxTextField(label, "blue");
}

void RtxProEventfulLocalizedTextController::SetText(std::string text) {
  // The base works on a copy, so listeners receive the text as it was passed in, not what link
  // processing made of it.
  RtxProLocalizedTextController::SetText(text);
  OnSetText.Raise(text);
}

void RtxProTextLocalizedTextController::SetText(std::string text) {
  if (auto* label = GetComponent<platform::WorldTextLabel>()) label->SetText(text);
}

// The key is looked up once and not kept, so a language change leaves the shown text alone until a
// caller sets it again.
void AnimatedTextLocalizer::SetText(const std::string& l10nKey) {
  if (auto* label = GetComponent<platform::AnimatedTextLabel>()) label->SetText(l10n(l10nKey));
}

void AnimatedTextLocalizer::SetTextAndHide(const std::string& l10nKey) {
  if (auto* label = GetComponent<platform::AnimatedTextLabel>()) label->SetText(l10n(l10nKey), true);
}

void AnimatedTextLocalizer::ClearText() {
  if (auto* label = GetComponent<platform::AnimatedTextLabel>()) label->SetText("");
}

// ---- long texts

void LongTextListItem::OnDataSet(std::string data) {
  if (LongText) LongText->SetText(std::move(data));
}

namespace {
// The reference is a by-value parameter because the routine outlives the call that starts it. The
// bar can be destroyed while the routine waits, hence the check after the wait.
platform::Routine ScrollToTopAtEndOfFrame(platform::Ref<platform::Scrollbar> scrollbar) {
  co_await platform::EndOfFrame{};
  if (scrollbar) scrollbar->SetValue(1);
}
}  // namespace

void BaseLongTextController::RefreshList() {
  if (longTextListController)
    for (const std::string& text : longTextList) longTextListController->AddItem(text);
  if (gameObject() && gameObject()->activeInHierarchy()) StartRoutine(ScrollToTopAtEndOfFrame(scrollbar));
}

void BaseLongTextController::Clear() {
  longTextList.clear();
  if (longTextListController) longTextListController->Clear();
}

void LongTextController::PopulateList(const std::string& longString) {
  Clear();
  // An empty text counts as blank too, since all_of is true for no characters; either way the list
  // stays cleared. The lambda takes unsigned char because isspace is undefined for negative
  // values.
  if (std::all_of(longString.begin(), longString.end(), [](unsigned char c) { return std::isspace(c); })) return;
  size_t start = 0;
  while (start <= longString.size()) {
    // For "a", two line breaks and "b" (size 4): start 0 finds end 1 and adds "a", start 2 finds
    // end 2 and adds nothing, start 3 runs to 4 and adds "b", and start 5 ends the loop.
    size_t end = longString.find('\n', start);
    if (end == std::string::npos) end = longString.size();
    if (end > start) longTextList.push_back(longString.substr(start, end - start));
    start = end + 1;
  }
  if (longTextList.empty()) return;
  RefreshList();
}

void LongTextController::RefreshList() {
  platform::PlatformLog(platform::LogLevel::Info, "Populating Long Text Controller.");
  BaseLongTextController::RefreshList();
}

void LongTextLookupController::OnEnable() {
  // Existing rows are kept, so enabling the object again neither doubles nor retranslates them.
  if (longTextListController && longTextListController->Count() == 0) RefreshList();
}

void LongTextLookupController::RefreshList() {
  platform::PlatformLog(platform::LogLevel::Info, "Populating Long Text Controller.");
  Clear();
  for (const std::string& key : textPartEntryNames) longTextList.push_back(l10n(key));
  BaseLongTextController::RefreshList();
}

// ---- scroll activation

void ScrollRectActivationController::Awake() {
  scrollRect = GetComponent<platform::ScrollRect>();
  if (scrollRect) scrollRect->SetVertical(false);
}

void ScrollRectActivationController::Update() {
  platform::ScrollRect* scroll = scrollRect.Get();
  if (!scroll || !scroll->enabled() || !scroll->content()) return;
  platform::RectTransform* viewport = scroll->viewport();
  if (!viewport) viewport = dynamic_cast<platform::RectTransform*>(scroll->transform());
  if (!viewport) return;
  // Equal heights count as overflowing: content of 200 in a viewport of 200 scrolls, 199 does not.
  const bool overflows = scroll->content()->rect().height >= viewport->rect().height;
  if (scroll->vertical() != overflows) scroll->SetVertical(overflows);
}
