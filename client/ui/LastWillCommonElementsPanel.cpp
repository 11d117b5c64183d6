/*
 * Runs the panel that shows a note either in an editable field or as a read-only label, and the
 * will's variant of it. A stored note passes through NoteRules, is decoded by the mention codec
 * and lands in the label, while its encoded form is kept for later redraws. Start subscribes to
 * the mention settings and the buttons, and a settings change leads back to RebuildText. Closing
 * and sending to chat are only raised as events for listeners to act on.
 */
#include "client/ui/LastWillCommonElementsPanel.h"

#include <memory>

#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/game/NoteRules.h"
#include "client/game/ProfanityFilterService.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/ui/MentionSettings.h"
#include "foundation/extensions/EngineExtensions.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"

namespace {


UserSettings* Settings() { return Service::Exists() ? Service::Home().UserService().Settings() : nullptr; }

int UiLanguage() { return Service::Exists() ? Service::Home().LocalizationService().GetUILanguageId() : 0; }

// Without a home service or settings the filter counts as on, so another player's note is filtered
// by default.
bool ChatFilterOn() {
  const UserSettings* settings = Settings();
  return !settings || settings->ChatFilterEnabled;
}

}  // namespace

void RaiseNoteWarning(GameSimulation& sim, const std::string& text) { sim.PostFeedbackWarning(text); }

// ---- BaseLWDNCommonElementsPanel

void BaseLWDNCommonElementsPanel::Start() {
  if (readOnlyText) readOnlyText->SetText({});
  if (UserSettings* settings = Settings()) {
    // The handlers capture this panel, so their subscriptions go into subscriptions_, which
    // OnDestroy clears.
    ListenToMentionSettings(
        *settings, [this](auto& event, auto handler) { subscriptions_ += event.Subscribe(std::move(handler)); },
        [this](int32_t kinds) { RebuildText(kinds); }, true);
  }
  if (CloseButtonGO)
    if (auto* button = CloseButtonGO->GetComponent<platform::Button>())
      subscriptions_ += button->onClick.Subscribe([this] { OnClickClose(); });
}

void BaseLWDNCommonElementsPanel::ApplyStyleTag() {
  const UserSettings* settings = Settings();
  const bool colours = !settings || settings->MentionsUseColorsEnabled;
  mentions_->SetStyleTagOpen(colours ? "<style=Mention>" : "<style=MentionMono>");
}

// The two texts take different routes. The label is decoded again from readOnlyEncodedText, while
// the field holds only display text and has to be encoded before it can be decoded in the new
// style. An empty label or field is skipped.
void BaseLWDNCommonElementsPanel::RebuildText(int32_t rebuildMentionTypesFlag) {
  if (readOnlyText && !readOnlyText->text().empty()) {
    ApplyStyleTag();
    mentions_->RebuildTables(rebuildMentionTypesFlag);
    readOnlyText->SetText(mentions_->DecodeText(readOnlyEncodedText));
  }
  FWK_InputField* field = inputField.Get();
  if (!field || field->text().empty()) return;
  // A copy, because the field is cleared on the next line and the encoding still needs the text.
  const std::string remembered = field->text();
  field->SetText({});
  // Encoding comes before this block changes the style tag and the tables, as the text was written
  // out under the earlier ones.
  const std::string encoded = mentions_->EncodeText(remembered);
  ApplyStyleTag();
  mentions_->RebuildTables(rebuildMentionTypesFlag);
  if (!encoded.empty()) field->SetText(mentions_->DecodeText(encoded));
}

// Keeps the encoded form so that RebuildText can render the note again. The emptied field also
// makes RebuildText stop after the label.
void BaseLWDNCommonElementsPanel::SetReadOnlyText(const std::string& encodedText, const std::string& text) {
  readOnlyEncodedText = encodedText;
  if (FWK_InputField* field = inputField.Get()) {
    field->gameObject()->SetActive(false);
    field->SetText({});
  }
  if (platform::TextLabel* label = readOnlyText.Get()) {
    // This active flag is what IsReadOnlyShowing reads, so from here on OnClickClose raises the
    // read-only event instead of the editable one.
    label->gameObject()->SetActive(true);
    label->SetText(text);
  }
}

bool BaseLWDNCommonElementsPanel::IsReadOnlyShowing() const {
  const platform::TextLabel* label = readOnlyText.Get();
  return label && label->gameObject()->activeSelf();
}

void BaseLWDNCommonElementsPanel::OnClickClose() {
  PlaySound(kClickSound);
  if (IsReadOnlyShowing())
    OnClickCloseReadOnly.Raise();
  else
    OnClickCloseEditable.Raise();
}

void BaseLWDNCommonElementsPanel::ShowView() {
  if (platform::CanvasGroup* group = canvasGroup.Get()) {
    group->SetAlpha(1);
    CanvasGroupExtensions::EnableRenderingAndInteraction(*group);
  }
}

void BaseLWDNCommonElementsPanel::ShowOthersNote(std::string_view stored) {
  const std::optional<std::string> shown = NoteRules::ShownText(stored, &GameServices::Instance().ProfanityFilter(),
                                                                UiLanguage(), ChatFilterOn(), l10n("GUI_REDACTED"));
  // No result means nothing to show: the panel keeps its current text and visibility, and only the
  // error sound plays.
  if (!shown) {
    PlaySound(kErrorSound);
    return;
  }
  PlaySound(kClickSound);
  // The call is virtual, so on a will's panel it also hides the send-to-chat button.
  SetReadOnlyText(*shown, mentions_->DecodeText(*shown));
  ShowView();
}

// ---- LastWillCommonElementsPanel

void LastWillCommonElementsPanel::Start() {
  mentionPanelType = MentionPanelType::LAST_WILL;
  BaseLWDNCommonElementsPanel::Start();
  if (FWK_Button* button = SendToChatButton.Get())
    subscriptions_ += button->onClick().Subscribe([this] { HandleClickSendToChat(); });
}

void LastWillCommonElementsPanel::SetReadOnlyText(const std::string& encodedText, const std::string& text) {
  BaseLWDNCommonElementsPanel::SetReadOnlyText(encodedText, text);
  if (FWK_Button* button = SendToChatButton.Get()) button->gameObject()->SetActive(false);
}

// Without a simulation, or with no entry for the position, the view stays empty and ShowOthersNote
// decides what happens. The view does not own its text, so the map entry must stay unchanged
// during the call.
void LastWillCommonElementsPanel::HandleOnClickLastWill(int32_t position) {
  std::string_view will;
  if (const GameSimulation* sim = Gamewise::GetCurrentGameSim()) {
    const auto found = sim->playerLastWills.find(position);
    if (found != sim->playerLastWills.end()) will = found->second;
  }
  ShowOthersNote(will);
}

void LastWillCommonElementsPanel::HandleClickSendToChat() {
  // Passes on the field's text as displayed, not encoded, or an empty string when there is no
  // field.
  OnRaiseSendToChat.Raise(inputField ? inputField->text() : std::string());
}
