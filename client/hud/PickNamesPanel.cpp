/*
 * Lets the player enter a name, checks it and sends it to the current game simulation. Start
 * subscribes the field and the button, takes the length limits for the interface language and
 * fills in the stored name. Submitting by key or by button ends in HandleSubmitName, which either
 * refuses with a message and returns the focus, or sends, stores and clears the name.
 */
#include "client/hud/PickNamesPanel.h"

#include "client/game/GameSimulation.h"
#include "client/game/ProfanityFilterService.h"
#include "client/hud/HudGame.h"
#include "client/shell/HomeLocalizationService.h"
#include "foundation/settings/Language.h"
#include "foundation/settings/Storage.h"
#include "foundation/text/SharedUtils.h"
#include "foundation/text/TextCompare.h"
#include "platform/core/GameObject.h"
#include "platform/text/Utf.h"
#include "platform/ui/EventSystem.h"

namespace {
int32_t UiLanguage() { return HudGame().Localization().GetUILanguageId(); }
}  // namespace

void PickNamesPanel::Start() {
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim(); sim && sim->observations)
    subs_ += sim->observations->gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>& info) {
      if (info) HandleOnGameInfoChanged(*info);
    });
  FWK_InputField* field = nameInput.Get();
  if (field) subs_ += field->onSubmit.Subscribe([this](const std::string& text) { OnSubmitNameText(text); });
  if (platform::Button* button = submitButton.Get())
    subs_ += button->onClick.Subscribe([this] { OnClickSubmitButton(); });
  // The limits depend on the interface language and are read once here; the minimum is kept for
  // the check on submit, while the maximum is enforced by the field.
  const PickNamesRules::Limits limits = PickNamesRules::LimitsFor(UiLanguage());
  minLength = limits.minLength;
  if (field) {
    field->characterLimit = limits.maxLength;
    field->SetText(Utils::Storage::GetString(Utils::Storage::Key::GameName, ""));
  }
  SetFocusToInput();
  ValidateMainPanel();
}

void PickNamesPanel::OnClickSubmitButton() {
  if (FWK_InputField* field = nameInput.Get()) HandleSubmitName(field->text());
}

void PickNamesPanel::HandleSubmitName(const std::string& name) {
  PlayClickSound();
  const std::string trimmed(TextCompare::TrimWhiteSpace(name));
  // The filter gets a copy it may rewrite; the length check, the sending and the storing all use
  // the trimmed original.
  std::string filtered = trimmed;
  bool hasFilteredWord = false;
  // Blocked or only replaceable: a name is never sent in a filtered form.
  if (HudGame().ProfanityFilter().FilterText(UiLanguage(), filtered, hasFilteredWord))
    hasFilteredWord = true;
  // An empty refusal means the name is accepted; otherwise it is the text key of the reason.
  if (const std::string_view refusal = PickNamesRules::Refusal(trimmed, minLength, hasFilteredWord); !refusal.empty()) {
    Refuse(refusal);
    return;
  }
  GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  // Leaving here keeps the typed name in the field and does not store it, so the player can submit
  // it again.
  if (sim == nullptr) {
    platform::PlatformLog(platform::LogLevel::Warning, "PickNamesPanel: no game to send the name to");
    return;
  }
  sim->SendPlayerName(trimmed);
  // Stored only after sending, so refused names never become the suggestion for the next game.
  Utils::Storage::SetString(Utils::Storage::Key::GameName, trimmed);
  Utils::Storage::Save();
  if (FWK_InputField* field = nameInput.Get()) field->SetText("");
}

// The focus returns to the field even without a validator to show the message.
void PickNamesPanel::Refuse(std::string_view key) {
  if (StandardInputValidator* validator = inputValidator.Get())
    validator->BeepAndDisplayValidationResultText(l10n(key));
  SetFocusToInput();
}

void PickNamesPanel::SetFocusToInput() {
  FWK_InputField* field = nameInput.Get();
  if (field == nullptr) return;
  // The event system's selection is set first where there is one; the field is then activated for
  // typing either way.
  if (platform::EventSystem* events = platform::EventSystem::current())
    events->SetSelectedGameObject(field->gameObject());
  field->ActivateInputField();
  field->Select();
}

void PickNamesPanel::ValidateMainPanel() {
  if (platform::Animator* a = animator.Get()) a->SetBool("IsPaused", false);
}
