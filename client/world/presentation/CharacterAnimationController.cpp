/*
 * Plays a character's animations on its own animator and repeats them on its child animators.
 * SetAnimation turns a game-level animation into a trigger or state, and the set, reset and play
 * methods pass it on. Triggers set before Start wait in lastTrigger; afterwards that field holds
 * the last one fired, which is reset before the next.
 */
#include "client/world/presentation/CharacterAnimationController.h"

#include <algorithm>

#include "client/world/cast/CharacterModel.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/ui/Animator.h"

namespace {

bool Lists(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

void Warn(const std::string& text) { platform::PlatformLog(platform::LogLevel::Warning, text); }

}  // namespace

platform::Animator* ChildAnimation::animator() const { return GetComponent<platform::Animator>(); }

void ChildAnimation::SetBool(const std::string& name, bool value) {
  // Names missing from the list are dropped silently, so the controller can forward everything to
  // every child.
  if (platform::Animator* a = animator(); a && Lists(bools, name)) a->SetBool(name, value);
}

void ChildAnimation::SetTrigger(const std::string& name) {
  if (platform::Animator* a = animator(); a && Lists(triggers, name)) a->SetTrigger(name);
}

void ChildAnimation::ResetTrigger(const std::string& name) {
  if (platform::Animator* a = animator(); a && Lists(triggers, name)) a->ResetTrigger(name);
}

void ChildAnimation::Play(const std::string& name) {
  // The list holds only "Idle" by default, so a child ignores "GhostIdle" unless its list names
  // it.
  if (platform::Animator* a = animator(); a && Lists(anims, name)) a->Play(name);
}

void CharacterAnimationController::Start() {
  animator = GetComponent<platform::Animator>();
  if (const CharacterModel* model = GetComponent<CharacterModel>()) animationChildren = model->animationChildren;
  // Must be set before the pending trigger is replayed, or SetTrigger would only store it again.
  hasStarted = true;
  if (!lastTrigger.empty()) {
    // Copied because lastTrigger is cleared next; clearing it keeps SetTrigger from first
    // resetting a trigger that was never fired.
    const std::string pending = lastTrigger;
    lastTrigger.clear();
    SetTrigger(pending);
  }
}

platform::Animator* CharacterAnimationController::RequireAnimator(const std::string& animation) {
  if (!animator) animator = GetComponent<platform::Animator>();
  if (platform::Animator* a = animator.Get()) return a;
  if (gameObject()) {
    Warn("Playing animation: " + animation + " on " + gameObject()->name() + " but our animator is null!");
  } else {
    Warn("Playing animation: " + animation + " but our object and its animator are gone!");
  }
  return nullptr;
}

void CharacterAnimationController::SetTrigger(const std::string& name) {
  if (!hasStarted) {
    // Only the latest early trigger survives: "Kill" followed by "Dead" before Start plays just
    // "Dead".
    lastTrigger = name;
    return;
  }
  platform::Animator* a = RequireAnimator(name);
  // With no animator the trigger is dropped after the warning, and lastTrigger keeps its earlier
  // value.
  if (!a) return;
  // An animator trigger stays set until a transition consumes it, so an unused "Victory" could
  // otherwise still fire after a later "Death".
  ResetLastTrigger();
  lastTrigger = name;
  a->SetTrigger(name);
  for (const auto& child : animationChildren)
    if (ChildAnimation* c = child.Get()) c->SetTrigger(name);
}

void CharacterAnimationController::ResetLastTrigger() {
  if (!hasStarted) {
    // Before Start nothing has reached the animator, so forgetting the waiting trigger is enough.
    lastTrigger.clear();
    return;
  }
  platform::Animator* a = RequireAnimator(lastTrigger);
  if (!a || lastTrigger.empty()) return;
  // lastTrigger itself is kept, so RecentlyHung still answers true after a reset until another
  // trigger replaces it.
  a->ResetTrigger(lastTrigger);
  for (const auto& child : animationChildren)
    if (ChildAnimation* c = child.Get()) c->ResetTrigger(lastTrigger);
}

void CharacterAnimationController::Play(const std::string& name) {
  platform::Animator* a = RequireAnimator(name);
  if (!a) return;
  a->Play(name);
  for (const auto& child : animationChildren)
    if (ChildAnimation* c = child.Get()) c->Play(name);
}

void CharacterAnimationController::SetBool(const std::string& name, bool value) {
  platform::Animator* a = RequireAnimator(name);
  if (!a) return;
  a->SetBool(name, value);
  for (const auto& child : animationChildren)
    if (ChildAnimation* c = child.Get()) c->SetBool(name, value);
}

void CharacterAnimationController::Idle() {
  // Clears a leftover trigger first, so that it cannot pull the animator straight out of the idle
  // state.
  ResetLastTrigger();
  Play("Idle");
}

void CharacterAnimationController::SetToGhost() {
  ResetLastTrigger();
  Play("GhostIdle");
}

void CharacterAnimationController::SetAnimation(CharacterAnimation animation) {
  // Recorded before the switch, so it also holds NONE and unhandled values that play nothing.
  lastAnimation = animation;
  switch (animation) {
    case CharacterAnimation::NONE: return;
    case CharacterAnimation::KILL: SetTrigger("Kill"); return;
    // The four ways of dying share one "Death" trigger; lastAnimation still tells them apart.
    case CharacterAnimation::KILLED:
    case CharacterAnimation::POISONED:
    case CharacterAnimation::BURNED:
    case CharacterAnimation::LYNCHED: SetTrigger("Death"); return;
    case CharacterAnimation::DEAD: SetTrigger("Dead"); return;
    case CharacterAnimation::BURN: SetTrigger("BurningKill"); return;
    case CharacterAnimation::IDLE: Idle(); return;
    case CharacterAnimation::VICTORY: SetTrigger("Victory"); return;
    case CharacterAnimation::GASP: Gasp(); return;
    default: break;
  }
  Warn("Unhandled animation: " + platform::EnumToString(animation));
}

void CharacterAnimationController::DebugLog(const std::string& text) const {
  if (ShowDebugLog) platform::PlatformLog(platform::LogLevel::Info, text);
}
