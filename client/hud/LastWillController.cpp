/*
 * Feeds the stored note into an input field, checks and sends it back when the editor closes, and
 * keeps game input masked while the field is in use. A change of the open flag runs through
 * HandleOnIsOpenChanged to ValidateVisible, which shows the canvas or saves and hides it. Derived
 * panels supply the flag, canvas, view and send step as virtual methods; their Start calls
 * StartEditor first, adds its own wiring, then calls FinishStart. The field isMasked records
 * whether a mask is held, and the focus handlers and Update keep it in step with the field.
 */
#include "client/hud/LastWillController.h"

#include <memory>

#include "client/game/GameInterfaceService.h"
#include "client/game/GameLoggingService.h"
#include "client/game/GameSimulation.h"
#include "client/game/ProfanityFilterService.h"
#include "client/game/NoteRules.h"
#include "client/hud/HudGame.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/account/HomeUserService.h"
#include "client/ui/MentionSettings.h"
#include "foundation/extensions/EngineExtensions.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"

namespace {

// Language id handed to the profanity filter; without a home there is no localization to ask and 0
// is used.
int UiLanguage() { return HudGame().HasHome() ? HudGame().Localization().GetUILanguageId() : 0; }

}  // namespace

// ---- NoteEditorPanel

void NoteEditorPanel::StartEditor() {
  FWK_InputField* field = inputField.Get();
  BaseLWDNCommonElementsPanel* view = View();
  if (field) {
    if (mentionsPanel) field->mentionPanel = mentionsPanel;
    field->SetInteractable(true);
    const GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
    const std::string stored = sim ? StoredText(*sim) : std::string();
    // An empty text, or one with no view to decode it, goes into the field as stored.
    field->SetText(stored.empty() || !view ? stored : view->mentionsProvider().DecodeText(stored));
  }
  if (view && view->readOnlyText) view->readOnlyText->gameObject()->SetActive(false);
  openSubscription_ = OpenFlag().OnChanged.Subscribe([this](const bool& isOpen) { HandleOnIsOpenChanged(isOpen); });
  if (view) subscriptions_ += view->OnClickCloseEditable.Subscribe([this] { OnClickClose(); });
}

// Runs after the panel's own wiring. The closing ValidateVisible applies the flag as it stands, so
// an editor whose flag is already set shows at once.
void NoteEditorPanel::FinishStart() {
  if (FWK_InputField* field = inputField.Get()) {
    subscriptions_ += field->OnPlayErrorSound.Subscribe([this] { HandleOnPlayErrorSound(); });
    subscriptions_ += field->onSelect.Subscribe([this](const std::string& t) { HandleOnSelectInput(t); });
    subscriptions_ += field->onDeselect.Subscribe([this](const std::string& t) { HandleOnDeselectInput(t); });
  }
  ValidateVisible();
}

void NoteEditorPanel::OnDestroy() {
  // The handlers capture this, so they must be dropped before the object goes away.
  openSubscription_ = {};
  subscriptions_.Clear();
  // Takes the mask off directly, because RemoveMask would also reach for the input field.
  if (isMasked) IInputMaskExtentions::RemoveInputMask(*this);
  isMasked = false;
}

void NoteEditorPanel::Update() {
  const FWK_InputField* field = inputField.Get();
  // Restores the rule that a focused field holds a mask, however the two came apart.
  if (field && field->isFocused() && !isMasked) AddMask();
}

void NoteEditorPanel::OnDisable() {
  // A disabled editor must not go on blocking the GAME layer.
  if (isMasked) RemoveMask();
}

void NoteEditorPanel::ValidateVisible() {
  platform::CanvasGroup* canvas = EditorCanvas();
  if (OpenFlag().Data()) {
    if (canvas) CanvasGroupExtensions::EnableRenderingAndInteraction(*canvas);
    AddMask();
    return;
  }
  // A canvas that still blocks raycasts counts as open, so only that pass saves. The test must
  // come before the canvas is disabled below.
  if (canvas && canvas->blocksRaycasts()) Save();
  if (mentionsPanel) mentionsPanel->Close();
  if (canvas) CanvasGroupExtensions::DisableRenderingAndInteraction(*canvas);
  RemoveMask();
}

void NoteEditorPanel::OnClickClose() {
  // Flipping the flag runs the close, which saves; saving here again would only repeat a
  // refused text's warning.
  StateProperty<bool>& open = OpenFlag();
  open.Set(!open.Data());
}

void NoteEditorPanel::HandleOnIsOpenChanged(bool isOpen) {
  ValidateVisible();
  // Focus comes last, once ValidateVisible has made the canvas interactive.
  if (isOpen) SetFocusToInput();
}

void NoteEditorPanel::SetFocusToInput() {
  if (FWK_InputField* field = inputField.Get()) {
    field->ActivateInputField();
    field->MoveTextEnd(false);
  }
  ValidateMasking();
}

void NoteEditorPanel::HandleOnPlayErrorSound() { PlaySound(kErrorSound); }

void NoteEditorPanel::AddMask() {
  IInputMaskExtentions::AddInputMask(*this);
  isMasked = true;
}

void NoteEditorPanel::RemoveMask() {
  if (isMasked) {
    IInputMaskExtentions::RemoveInputMask(*this);
    isMasked = false;
  }
  FWK_InputField* field = inputField.Get();
  // The flag is already cleared here, so a deselect handler set off by this call finds no mask to
  // remove a second time.
  if (field && field->isFocused()) field->DeactivateInputField();
}

// Focused without a mask adds one, masked without focus removes it; when the two agree nothing
// changes.
void NoteEditorPanel::ValidateMasking() {
  const FWK_InputField* field = inputField.Get();
  const bool typing = field && field->isFocused();
  if (typing && !isMasked) AddMask();
  if (!typing && isMasked) RemoveMask();
}

void NoteEditorPanel::HandleOnSelectInput(const std::string& /*text*/) { ValidateMasking(); }

void NoteEditorPanel::HandleOnDeselectInput(const std::string& /*text*/) {
  RemoveMask();
  // Puts the mask back if the field is focused even after the removal.
  ValidateMasking();
}

void NoteEditorPanel::Save() {
  const GameView game = HudGame().Game();
  GameSimulation* sim = game.GetCurrentGameSim();
  FWK_InputField* field = inputField.Get();
  BaseLWDNCommonElementsPanel* view = View();
  if (!sim || !field || !view) return;
  const std::string text = field->text();
  // The filter works on this copy. Only its returned verdict reaches the decision, which is made
  // on the text as typed.
  std::string filtered = text;
  bool hasProfanity = false;
  const bool blocked = HudGame().ProfanityFilter().FilterText(UiLanguage(), filtered, hasProfanity);
  IMentionCodecSeam& mentions = view->mentionsProvider();
  // Encoding uses the same view's codec that decoded the stored text in StartEditor.
  const NoteRules::SaveDecision decision = NoteRules::DecideSave(
      text, blocked, game.AmIAlive(), [&mentions](const std::string& t) { return mentions.EncodeText(t); });
  switch (decision.outcome) {
    // A refusal returns before Send, so the simulation is not handed the text, and nothing here
    // clears the field.
    case NoteRules::SaveOutcome::Vulgar:
      RaiseNoteWarning(*sim, l10n("GUI_MESSAGE_REJECTED_FOR_VULGARITY"));
      PlaySound(kErrorSound);
      return;
    case NoteRules::SaveOutcome::Tags:
      PlaySound(kErrorSound);
      RaiseNoteWarning(*sim, l10n("GUI_CHAT_LINK_BLOCKED"));
      return;
    case NoteRules::SaveOutcome::Nothing:
      return;
    case NoteRules::SaveOutcome::Send:
      HudGame().Logging().Log(SendLogLine());
      Send(*sim, decision.encoded);
      return;
  }
}

// ---- LastWillPanel

StateProperty<bool>& LastWillPanel::OpenFlag() const { return HudGame().Interface().IsLastWillOpen; }

void LastWillPanel::Start() {
  StartEditor();
  if (LastWillCommonElementsPanel* view = lastWillCommonElementsPanel.Get())
    subscriptions_ += view->OnRaiseSendToChat.Subscribe([this](const std::string& t) { HandleOnRaiseSendToChat(t); });
  FinishStart();
  if (LastWillCommonElementsPanel* view = lastWillCommonElementsPanel.Get())
    if (FWK_Button* button = view->SendToChatButton.Get()) button->gameObject()->SetActive(true);
}

void LastWillPanel::HandleOnRaiseSendToChat(const std::string& text) {
  LastWillCommonElementsPanel* view = lastWillCommonElementsPanel.Get();
  // Calling an empty std::function throws, so a missing paste hook is logged instead.
  if (!formatAndPasteToChat || !view) {
    platform::PlatformLog(platform::LogLevel::Warning, "LastWillPanel: sending a will to chat is not available here.");
    return;
  }
  formatAndPasteToChat(text, view->mentionsProvider());
}
