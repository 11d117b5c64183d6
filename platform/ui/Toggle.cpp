/*
 * Switching a toggle and enforcing its group's rule are one recursive path: Set stores the new
 * state, asks an active group to switch the other members off through their own Set, then fades
 * the graphic and raises the event. The group holds plain pointers, which toggles add when enabled
 * and remove when disabled or destroyed.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

namespace platform {

// ---- Toggle ----

void Toggle::Set(bool value, bool sendCallback) {
  if (isOn_ == value) return;
  const bool old = isOn_;
  isOn_ = value;
  ToggleGroup* g = group_.Get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    // With A on and B switched on, B's state is already stored, so A's nested Set finds a member
    // on and may go off. Switching off the last member on takes this branch too: it is set back
    // on, and the comparison with old below returns silently.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
      // The others go off (and say so) before this one reports that it is on.
      isOn_ = true;
      g->NotifyToggleOn(*this, sendCallback);
    }
  }
  if (isOn_ == old) return;
  PlayEffect(transition_ == ToggleTransition::None);
  if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
  Graphic* g = graphic_.Get();
  if (!g) return;
  g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::SetGraphic(Graphic* g) {
  graphic_ = Ref<Graphic>(g);
  PlayEffect(true);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
  group_ = Ref<ToggleGroup>(group);
  if (group && isActiveAndEnabled()) {
    group->RegisterToggle(*this);
    if (isOn_) group->NotifyToggleOn(*this);
  }
}

void Toggle::InternalToggle() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
  onClick.Invoke();
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::Awake() { Selectable::Awake(); }

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.Get()) {
    g->RegisterToggle(*this);
    if (isOn_ && g->isActiveAndEnabled()) g->NotifyToggleOn(*this);
  }
  PlayEffect(true);
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(*this);
  Selectable::OnDisable();
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(*this);
}

// ---- ToggleGroup ----

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  // SetGroup and OnEnable can both register the same toggle, so duplicates are dropped here.
  if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) { std::erase(toggles_, &toggle); }

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
  // A copy: a listener may move toggles in or out of the group.
  const std::vector<Toggle*> members = toggles_;
  for (Toggle* t : members) {
    // Membership is checked again by address alone, before t is dereferenced, since a listener may
    // have removed it meanwhile.
    if (t == &toggle || std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) continue;
    if (sendCallback)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* t : toggles_)
    if (t->isOn()) on.push_back(t);
  return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (Toggle* t : toggles_)
    if (t->isOn()) return t;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool old = allowSwitchOff_;
  // Without this, Set would turn the last member straight back on.
  allowSwitchOff_ = true;
  const std::vector<Toggle*> members = toggles_;
  for (Toggle* t : members) sendCallback ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
  allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
  if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) {
    toggles_.front()->SetIsOn(true);
    return;
  }
  const std::vector<Toggle*> on = ActiveToggles();
  // Index 0 stays on, so the group never refuses these.
  for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

}  // namespace platform
