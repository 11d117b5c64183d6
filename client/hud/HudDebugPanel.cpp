/*
 * Runs the console around two flags, _hasFocus for open and closePending_ for a close already on
 * its way. Update opens it and OnSelect takes the input mask; the end of an edit runs the line and
 * passes to OnDeselect, which delays the close to the end of the frame. ForceInactiveInput then
 * undoes it all. The mask and IsDevCommandWindowOpen are set and released as a pair, so a new way
 * to close must release both.
 */
#include "client/hud/HudDebugPanel.h"

#include "client/game/GameInterfaceService.h"
#include "client/game/GameSimulation.h"
#include "client/game/HudMessageService.h"
#include "client/hud/HudGame.h"
#include "client/shell/input/InputService.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSource.h"
#include "platform/ui/EventSystem.h"

void HudDebugPanel::Start() {
  // The last sibling is drawn over the others.
  if (platform::Transform* t = transform()) t->SetAsLastSibling();
  if (platform::GameObject* items = debugItems.Get()) items->SetActive(false);
  if (FWK_InputField* field = debugInput.Get()) {
    field->SetTextWithoutNotify("");
    subs_ += field->onValueChanged.Subscribe([this](const std::string& v) { OnInputValueChanged(v); });
    subs_ += field->onEndEdit.Subscribe([this](const std::string& v) { OnEndEdit(v); });
    subs_ += field->onSelect.Subscribe([this](const std::string& v) { OnSelect(v); });
    subs_ += field->onDeselect.Subscribe([this](const std::string& v) { OnDeselect(v); });
  }
  IDebugCommandTableSeam::Current().Fill(commandList);
}

void HudDebugPanel::OnDestroy() {
  subs_.Clear();
  // Destroyed while open: the input service was given this object as a mask and must not keep it.
  if (_hasFocus) {
    HudGame().Input().RemoveMask(this);
    HudGame().Interface().IsDevCommandWindowOpen.Set(false);
  }
}

bool HudDebugPanel::IsOpen() const {
  const platform::GameObject* items = debugItems.Get();
  return items && items->activeSelf();
}

void HudDebugPanel::Update() {
  const GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  if (sim == nullptr) return;
  const platform::input::IInputSource& input = platform::input::CurrentInput();
  using platform::input::KeyCode;
  FWK_InputField* field = debugInput.Get();
  const bool fieldActive = field && field->isFocused();
  const bool shift = input.GetKey(KeyCode::LeftShift) || input.GetKey(KeyCode::RightShift);
  // Level 3 is the lowest that passes. _hasFocus also covers the frames in which the console is
  // open but the field has no focus.
  if (!shift && sim->userLevel.Data() > 2 && !fieldActive && !_hasFocus && input.GetKeyDown(KeyCode::Slash)) {
    if (platform::GameObject* items = debugItems.Get()) items->SetActive(true);
    if (field) {
      if (platform::EventSystem* events = platform::EventSystem::current())
        events->SetSelectedGameObject(field->gameObject());
      field->ActivateInputField();
      field->SetText("/");
    }
    // Takes the mask without relying on the field's own select event; if that comes as well, the
    // second call returns at once.
    OnSelect("/");
    return;
  }
  if (fieldActive && input.GetKeyDown(KeyCode::Escape)) OnDeselect(field->text());
}

void HudDebugPanel::OnInputValueChanged(const std::string& value) {
  // Ends the recursion: "help" is rewritten to "/help", and a change event for that stops here. An
  // emptied line becomes "/" again.
  if (value.starts_with('/')) return;
  FWK_InputField* field = debugInput.Get();
  if (field == nullptr) return;
  field->SetText("/" + value);
  // Puts the caret behind the text, so typing goes on after the inserted slash.
  field->MoveTextEnd(false);
}

void HudDebugPanel::OnEndEdit(const std::string& value) {
  // An edit that ends while the console is closed, or by Escape, runs nothing.
  if (!_hasFocus || closePending_) return;
  const FWK_InputField* field = debugInput.Get();
  // Catches an Escape whose end of edit arrives before Update has seen the key.
  if (!(field && field->wasCanceled())) RunCommandLine(value);
  OnDeselect(value);
}

void HudDebugPanel::RunCommandLine(const std::string& line) {
  const std::vector<std::string> args = DebugCommandLine::Split(line);
  if (BaseCommand* command = commandList.Find(args.front())) {
    // The command gets the whole split line and returns false when arguments are missing. An
    // unknown "/foo" skips this and is quoted back in the error.
    if (!command->ExecuteCommand(args)) InformUserNotEnoughArgs();
    return;
  }
  ShowError(std::string(MistypeMessage) + line);
}

void HudDebugPanel::InformUserNotEnoughArgs() { ShowError(std::string(NotEnoughArgsMessage)); }

void HudDebugPanel::ShowError(const std::string& message) {
  PlayErrorSound();
  HudGame().HudMessage().ShowMessage(message, MessageSeconds, true, false, HudMessageType::Critical);
}

void HudDebugPanel::OnSelect(const std::string&) {
  if (_hasFocus) return;
  _hasFocus = true;
  HudGame().Input().AddMask(this);
  HudGame().Interface().IsDevCommandWindowOpen.Set(true);
}

void HudDebugPanel::OnDeselect(const std::string&) {
  if (!_hasFocus || closePending_) return;
  const FWK_InputField* field = debugInput.Get();
  // A routine needs an active object to run on; without one the console closes at once.
  if (isActiveAndEnabled() && field && field->gameObject()->activeInHierarchy()) {
    closePending_ = true;
    StartRoutine(InactiveInput());
  } else {
    ForceInactiveInput();
  }
}

platform::Routine HudDebugPanel::InactiveInput() {
  co_await platform::EndOfFrame{};
  ForceInactiveInput();
}

void HudDebugPanel::ForceInactiveInput() {
  // Both flags are reset before the field is deactivated, so edit or deselect events raised by
  // that return early.
  closePending_ = false;
  _hasFocus = false;
  HudGame().Input().RemoveMask(this);
  if (FWK_InputField* field = debugInput.Get()) {
    field->DeactivateInputField();
    // With a notification, OnInputValueChanged would turn the empty text back into "/".
    field->SetTextWithoutNotify("");
  }
  if (platform::GameObject* items = debugItems.Get()) items->SetActive(false);
  HudGame().Interface().IsDevCommandWindowOpen.Set(false);
}
