/*
 * Gives a button its look for each selection state and handles its clicks, alone or as a member of
 * a group. Pointer events, selection calls and property changes lead to DoStateTransition, which
 * applies a tint, a sprite or an animation trigger according to the transition kind. A click
 * blocks the button, flips its selection, lets the group unselect the others and then runs the
 * listeners; Update lifts the block after a delay in real time.
 */
#include "client/ui/FWK_Button.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

// Alpha is multiplied too, and nothing is clamped here: a multiplier of 2 turns 0.6 into 1.2.
platform::Color Scaled(platform::Color c, float multiplier) {
  return {c.r * multiplier, c.g * multiplier, c.b * multiplier, c.a * multiplier};
}

}  // namespace

FWK_Button::FWK_Button() = default;
FWK_Button::~FWK_Button() = default;

// ---- looks

void FWK_Button::SetTransition(Transition value) {
  // Like the setters below, this returns on an unchanged value, so assigning the same one
  // repeatedly does not refresh the look.
  if (m_Transition == value) return;
  m_Transition = value;
  Refresh();
}

void FWK_Button::SetColors(const platform::ColorBlock& value) {
  if (m_Colors == value) return;
  m_Colors = value;
  Refresh();
}

void FWK_Button::SetSpriteState(const platform::SpriteState& value) {
  if (m_SpriteState == value) return;
  m_SpriteState = value;
  Refresh();
}

void FWK_Button::SetAnimationTriggers(const platform::AnimationTriggers& value) {
  if (m_AnimationTriggers == value) return;
  m_AnimationTriggers = value;
  Refresh();
}

void FWK_Button::SetTargetGraphic(platform::Graphic* value) {
  if (m_TargetGraphic.Get() == value) return;
  m_TargetGraphic = value;
  Refresh();
}

void FWK_Button::SetInteractable(bool value) {
  if (m_Interactable == value) return;
  m_Interactable = value;
  Refresh();
}

platform::Animator* FWK_Button::animator() const { return GetComponent<platform::Animator>(); }

// The order of the tests is the priority: disabled beats pressed, pressed beats selected, selected
// beats highlighted. A selected button under the pointer therefore counts as Selected.
FWK_Button::SelectionState FWK_Button::currentSelectionState() const {
  if (!m_Interactable) return SelectionState::Disabled;
  if (isPointerDown) return SelectionState::Pressed;
  if (hasSelection) return SelectionState::Selected;
  if (isPointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

// The order must match the colour and sprite tables in DoStateTransition, which picks from all
// three with the same index. The pointers lead into m_AnimationTriggers, so they are for immediate
// use only.
std::array<const std::string*, 5> FWK_Button::Triggers() const {
  return {&m_AnimationTriggers.normalTrigger, &m_AnimationTriggers.highlightedTrigger,
          &m_AnimationTriggers.pressedTrigger, &m_AnimationTriggers.selectedTrigger,
          &m_AnimationTriggers.disabledTrigger};
}

void FWK_Button::DoStateTransition(SelectionState state, bool instant) {
  // An inactive button is left untouched, shown_ included; OnEnable applies the current state when
  // it comes back.
  if (!gameObject() || !gameObject()->activeInHierarchy()) return;
  // By state: a value outside the enumeration shows opaque black, no sprite, no trigger.
  const platform::Color* colors[] = {&m_Colors.normalColor, &m_Colors.highlightedColor, &m_Colors.pressedColor,
                                     &m_Colors.selectedColor, &m_Colors.disabledColor};
  // The normal state has no sprite of its own: null removes the override, and the image falls back
  // to its regular sprite.
  const std::shared_ptr<platform::Sprite>* sprites[] = {nullptr, &m_SpriteState.highlightedSprite,
                                                        &m_SpriteState.pressedSprite, &m_SpriteState.selectedSprite,
                                                        &m_SpriteState.disabledSprite};
  const auto index = static_cast<size_t>(state);
  // A negative state turns into a huge size_t, so this one comparison rejects values on both sides
  // of the range.
  const bool known = index < std::size(colors);
  const platform::Color color = known ? *colors[index] : platform::Color::Black();
  std::shared_ptr<platform::Sprite> sprite = known && sprites[index] ? *sprites[index] : nullptr;
  const std::string trigger = known ? *Triggers()[index] : std::string();
  // Recorded before the switch, so the state is kept even when the transition kind is None or the
  // target is absent.
  shown_ = state;
  switch (m_Transition) {
    case Transition::ColorTint:
      if (platform::Graphic* g = targetGraphic())
        g->CrossFadeColor(Scaled(color, m_Colors.colorMultiplier), instant ? 0 : m_Colors.fadeDuration, true, true);
      break;
    case Transition::SpriteSwap:
      if (platform::Image* img = image()) img->SetOverrideSprite(std::move(sprite));
      break;
    case Transition::Animation: TriggerAnimation(trigger); break;
    case Transition::None: break;
  }
}

void FWK_Button::TriggerAnimation(const std::string& name) {
  if (m_Transition != Transition::Animation || name.empty()) return;
  platform::Animator* a = animator();
  if (!a || !a->isActiveAndEnabled() || !a->HasController()) return;
  // An animator trigger stays set until a transition consumes it. Clearing all five first keeps
  // one left from an earlier state from firing after the new one.
  for (const std::string* n : Triggers()) a->ResetTrigger(*n);
  a->SetTrigger(name);
}

void FWK_Button::InstantClearState() {
  isPointerInside = isPointerDown = hasSelection = false;
  switch (m_Transition) {
    case Transition::ColorTint:
      // The tint goes to plain white at once, not to normalColor.
      if (platform::Graphic* g = targetGraphic()) g->CrossFadeColor(platform::Color::White(), 0, true, true);
      break;
    case Transition::SpriteSwap:
      if (platform::Image* img = image()) img->SetOverrideSprite(nullptr);
      break;
    case Transition::Animation: TriggerAnimation(m_AnimationTriggers.normalTrigger); break;
    case Transition::None: break;
  }
  shown_ = SelectionState::Normal;
}

// ---- selection and clicks

void FWK_Button::ShowUnselected() {
  // The same priority as currentSelectionState without the Selected step. Deselect and the group
  // both clear hasSelection before calling it.
  const SelectionState state = !m_Interactable ? SelectionState::Disabled
                               : isPointerDown ? SelectionState::Pressed
                               : isPointerInside ? SelectionState::Highlighted
                                                 : SelectionState::Normal;
  DoStateTransition(state, true);
}

// Flips the selection, so a second call on a selected button takes it off again. Group members are
// updated before this button's own look changes.
void FWK_Button::SelectFWKButton() {
  hasSelection = !hasSelection;
  if (FWK_ButtonGroup* group = buttonGroup.Get()) group->OnButtonSelected(*this);
  DoStateTransition(SelectionState::Selected, true);
  delayedReactivation = true;
  // Measured in real time, so slowed or paused game time does not hold the button back. With a
  // delay of 0.5 and a call at 10.0, the first Update later than 10.5 reactivates it.
  timeToReactivate = platform::Time::realtimeSinceStartup() + autoClickDelay;
}

// Changes the selection and informs the group, but does not run the click listeners; those run
// only through Click.
void FWK_Button::Select() { SelectFWKButton(); }

void FWK_Button::Deselect() {
  hasSelection = false;
  ShowUnselected();
}

// Clears the selection without informing the group, so OnSelected is not raised; DisableButton
// does the same.
void FWK_Button::EnableButton() {
  SetInteractable(true);
  hasSelection = false;
  DoStateTransition(SelectionState::Normal, true);
}

void FWK_Button::DisableButton() {
  SetInteractable(false);
  hasSelection = false;
  DoStateTransition(SelectionState::Disabled, true);
}

void FWK_Button::Click() {
  if (!IsActive() || !m_Interactable) return;
  // Without allowDeselect a selected button ignores further clicks, as in a radio group, and its
  // listeners do not run again.
  if (hasSelection && !allowDeselect) return;
  if (!platform::EventSystem::current()) return;
  // Blocks further clicks before any listener runs, so a quick second click is dropped by the
  // check at the top. SelectFWKButton starts the timer that ends the block.
  SetInteractable(false);
  SelectFWKButton();
  // Listeners may replace the event: keep this one alive while it runs.
  std::shared_ptr<FWK_ButtonClickedEvent> event = m_OnClick;
  // Selection and group are already up to date here, so listeners can read the new state.
  event->Invoke();
}

// Despite the name nothing is bypassed: a disabled button, or a selected one that does not allow
// deselection, ignores this call as well.
void FWK_Button::ForceButtonClick() { Click(); }

void FWK_Button::OnPointerClick(platform::PointerEventData& eventData) {
  if (eventData.button != platform::PointerButton::Left) return;
  Click();
}

void FWK_Button::OnPointerEnter(platform::PointerEventData&) {
  if (!IsActive() || !m_Interactable) return;
  // With the sticky option a selected button keeps its selected look under the pointer; without
  // it, hovering shows Highlighted until OnPointerExit restores the look.
  if (m_stickySelectionAnimation && hasSelection) return;
  DoStateTransition(SelectionState::Highlighted, true);
}

void FWK_Button::OnPointerExit(platform::PointerEventData&) {
  if (!IsActive() || !m_Interactable) return;
  const SelectionState state = isPointerDown      ? SelectionState::Pressed
                               : hasSelection     ? SelectionState::Selected
                               : isPointerInside  ? SelectionState::Highlighted
                                                  : SelectionState::Normal;
  DoStateTransition(state, true);
}

void FWK_Button::OnPointerDown(platform::PointerEventData&) {
  if (!IsActive() || !m_Interactable) return;
  // A selected button shows the press only if a click could deselect it and its look is not
  // sticky.
  if (!hasSelection || (allowDeselect && !m_stickySelectionAnimation)) DoStateTransition(SelectionState::Pressed, true);
}

// ---- lifecycle

void FWK_Button::OnEnable() { DoStateTransition(currentSelectionState(), true); }

void FWK_Button::Update() {
  // The flag makes this act once per selection rather than on every frame after the time has
  // passed.
  if (delayedReactivation && timeToReactivate < platform::Time::realtimeSinceStartup()) {
    delayedReactivation = false;
    SetInteractable(true);
  }
}

void FWK_Button::OnDestroy() {
  if (FWK_ButtonGroup* group = buttonGroup.Get()) group->UnregisterButtonWithGroup(*this);
}

// ---- the group

void FWK_ButtonGroup::RegisterButtonWithGroup(FWK_Button& button) { buttonGroup_.emplace_back(&button); }

void FWK_ButtonGroup::UnregisterButtonWithGroup(FWK_Button& button) {
  // Compares the live objects by address. An unregistered button changes nothing, and of a button
  // registered twice only the first entry goes.
  auto it = std::find_if(buttonGroup_.begin(), buttonGroup_.end(),
                         [&](const platform::Ref<FWK_Button>& b) { return b.Get() == &button; });
  if (it != buttonGroup_.end()) buttonGroup_.erase(it);
}

// Unselects every other live member and then raises OnSelected. SelectFWKButton calls this in both
// directions of its flip, so a handler that needs to know whether the button was selected or
// unselected has to read its state.
void FWK_ButtonGroup::OnButtonSelected(FWK_Button& selectedButton) {
  // A copy: a member's look change may not reach the list, but an owner's handler may.
  const std::vector<platform::Ref<FWK_Button>> members = buttonGroup_;
  for (const platform::Ref<FWK_Button>& ref : members) {
    FWK_Button* b = ref.Get();
    // References to destroyed buttons come back null and are skipped, as is the button that caused
    // the call.
    if (!b || b == &selectedButton) continue;
    b->hasSelection = false;
    b->ShowUnselected();
  }
  OnSelected.Raise(selectedButton);
}

// Registration only adds to the list. This sets the link back from each member, which a button
// needs to report its selection and to unregister when destroyed.
void FWK_ButtonGroup::ValidateMembers() {
  for (const platform::Ref<FWK_Button>& ref : buttonGroup_)
    if (FWK_Button* b = ref.Get()) b->buttonGroup = this;
}

// Returns the live members in registration order as plain pointers, which do not track a later
// destruction; use them at once rather than storing them.
std::vector<FWK_Button*> FWK_ButtonGroup::members() const {
  std::vector<FWK_Button*> live;
  for (const platform::Ref<FWK_Button>& ref : buttonGroup_)
    if (FWK_Button* b = ref.Get()) live.push_back(b);
  return live;
}
