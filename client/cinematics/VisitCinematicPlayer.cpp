/*
 * Runs the night scenes from their records. The visit and attack scenes copy the record's effects
 * into a queue, which the shared Update works through one at a time: take a template, make a
 * hidden instance, wait out its delay, then show it on a figure. An effect belongs to
 * nextPlayerTempate while it waits and to playerInstances once shown, and Cleanup destroys both.
 * The attacked and transform scenes have no queue; their Init sets up the figures and the rest is
 * a countdown.
 */
#include "client/cinematics/VisitCinematicPlayer.h"

#include <string>

#include "client/cinematics/CinematicSounds.h"
#include "client/game/CastService.h"
#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "rules/records/Tuning.h"

namespace {

void Log(const std::string& text) { platform::PlatformLog(platform::LogLevel::Info, text); }

}  // namespace

// ---- the effect chain

void EffectChainCinematicPlayer::SwapFigures(int32_t skinId, Role role) {
  if (characterWrapper) characterWrapper->SwapWithCharacter(skinId, true);
  if (silhouetteWrapper) silhouetteWrapper->SwapWithSilhouette(static_cast<int32_t>(role), true);
}

// Does at most one thing a frame: end the scene, prepare the next effect or show the one that
// waits. Delays count from the moment the previous effect was shown, so delays of 1 and 2 seconds
// put the effects at about 1 and 3 seconds into the scene.
void EffectChainCinematicPlayer::Update() {
  const auto dt = static_cast<float>(platform::Time::deltaTime());
  elapsedDuration += dt;
  timeSinceLastEffect += dt;
  // Checked before the effects, so nothing is spawned in the frame that ends the scene.
  if (elapsedDuration >= totalDuration) {
    Cleanup();
    return;
  }
  CinematicEffectPlayer* next = nextPlayerTempate.Get();
  if (!next) {
    bool more = false;
    const platform::Template* effect = TakeNextTemplate(more);
    // With `more` true but no template, the effect is already off the queue: it is skipped and the
    // next one is tried in the next frame.
    if (!effect || !more) return;
    // Made now so its delay can be read; it stays hidden until it is due.
    platform::GameObject* instance = effect->Instantiate(transform());
    CinematicEffectPlayer* player = instance ? instance->GetComponent<CinematicEffectPlayer>() : nullptr;
    if (!player) {
      // An instance without the effect component has no delay or target to read, so it is
      // destroyed and its effect skipped.
      if (instance) platform::Object::Destroy(instance);
      return;
    }
    instance->SetActive(false);
    nextPlayerTempate = player;
    return;
  }
  if (timeSinceLastEffect < next->delay) return;
  // Reset when an effect is shown, not when the next is made, so the frames spent preparing count
  // towards the next delay.
  timeSinceLastEffect = 0;
  // Target means the character and Actor the silhouette. For other targets, or when that figure is
  // absent, the wrapper is null: the effect gets no parent and no animation is triggered.
  AnimationWrapper* wrapper = next->effectTarget == CinematicEffectTarget::Target  ? characterWrapper.Get()
                              : next->effectTarget == CinematicEffectTarget::Actor ? silhouetteWrapper.Get()
                                                                                   : nullptr;
  platform::GameObject* instance = next->gameObject();
  Log("VisitCinematicPlayer - Creating " + instance->name() + " with target " +
      ToString(next->effectTarget) + " on wrapper " + (wrapper ? wrapper->gameObject()->name() : "none"));
  instance->transform()->SetParent(wrapper ? wrapper->transform() : nullptr, false);
  instance->SetActive(true);
  // Ownership moves to playerInstances here. Clearing the reference makes the next Update fetch
  // another effect and keeps Cleanup from destroying this one twice.
  nextPlayerTempate = nullptr;
  playerInstances.emplace_back(instance);
  if (!next->playAnimationOnStart.empty() && wrapper) {
    Log("VisitCinematicPlayer - Anim " + next->playAnimationOnStart + " on " + wrapper->gameObject()->name());
    wrapper->Trigger(next->playAnimationOnStart);
  }
}

void EffectChainCinematicPlayer::Cleanup() {
  if (finished()) return;
  for (auto& instance : playerInstances)
    if (instance) platform::Object::Destroy(instance.Get());
  playerInstances.clear();
  // The waiting effect is not in playerInstances yet, so it needs its own destroy.
  if (nextPlayerTempate) platform::Object::Destroy(nextPlayerTempate->gameObject());
  nextPlayerTempate = nullptr;
  FinishAndDestroy();
}

// Covers a scene object destroyed without Cleanup; after Cleanup the list is empty and the loop
// does nothing. A waiting effect needs no care here, as it was made under the scene's own
// transform.
void EffectChainCinematicPlayer::OnDestroy() {
  // Effects spawned at the scene root do not go with the scene's object by themselves.
  for (auto& instance : playerInstances)
    if (instance) platform::Object::Destroy(instance.Get());
  playerInstances.clear();
  CinematicPlayer::OnDestroy();
}

// ---- visit

void VisitCinematicPlayer::Init(const std::shared_ptr<const ICinematicData>& data) {
  // The timers and the length are set before the record is checked, so a scene without a valid
  // record shows no effects but still ends on time.
  elapsedDuration = 0;
  timeSinceLastEffect = 0;
  visitCinematicData = std::dynamic_pointer_cast<const VisitCinematicData>(data);
  totalDuration = Tuning::VISIT_TIME;
  if (!visitCinematicData) {
    platform::PlatformLog(platform::LogLevel::Warning, "VisitCinematicPlayer started without a visit record");
    return;
  }
  Log("TransformRevealCinematicPlayer play cinematicData for role " + platform::EnumToString(visitCinematicData->visitorRole));
  SwapFigures(visitCinematicData->skinId, visitCinematicData->visitorRole);
  // The record is shared and const, so the queue is a copy that can be used up.
  visitEffects.assign(visitCinematicData->effects.begin(), visitCinematicData->effects.end());
}

// Copies the front effect before popping it, since the pop destroys the element. The pop comes
// before the lookup, so an effect without a template cannot block the queue.
const platform::Template* VisitCinematicPlayer::TakeNextTemplate(bool& more) {
  more = !visitEffects.empty();
  if (!more) return nullptr;
  const CinematicVisitEffect effect = visitEffects.front();
  visitEffects.pop_front();
  return Service().GetCinematicVisitEffectPlayerTemplate(effect);
}

// ---- attack

AttackCinematicPlayer::AttackCinematicPlayer() { totalDuration = Tuning::TRANSFORM_TIME; }

void AttackCinematicPlayer::Init(const std::shared_ptr<const ICinematicData>& data) {
  attackCinematicData = std::dynamic_pointer_cast<const AttackCinematicData>(data);
  totalDuration = Tuning::ATTACK_TIME;
  if (!attackCinematicData) {
    platform::PlatformLog(platform::LogLevel::Warning, "AttackCinematicPlayer started without an attack record");
    return;
  }
  // The attack record carries a position, not a skin as the visit record does, so the skin is
  // looked up.
  const int32_t skin = Gamewise::GetSkinIdByPosition(attackCinematicData->attackedPosition);
  Log("TransformRevealCinematicPlayer play cinematicData for role " + platform::EnumToString(attackCinematicData->attackerRole) +
      ", pos " + std::to_string(attackCinematicData->attackedPosition) + ", skin " + std::to_string(skin));
  SwapFigures(skin, attackCinematicData->attackerRole);
  attackEffects.assign(attackCinematicData->effects.begin(), attackCinematicData->effects.end());
}

const platform::Template* AttackCinematicPlayer::TakeNextTemplate(bool& more) {
  more = !attackEffects.empty();
  if (!more) return nullptr;
  const CinematicAttackEffect effect = attackEffects.front();
  attackEffects.pop_front();
  return Service().GetCinematicAttackEffectPlayerTemplate(effect);
}

// ---- attacked

AttackedCinematicPlayer::AttackedCinematicPlayer() { totalDuration = Tuning::YOU_GOT_ATTACKED_TIME; }

// The result is a string literal, never null, so the caller can put it straight into a
// std::string.
const char* AttackedCinematicPlayer::SoundOf(Role attacker) {
  switch (attacker) {
    case Role::COVENLEADER: return "Audio/Sfx/CinematicSFX/AttackCinematic_Coven.wav";
    case Role::ARSONIST: return "Audio/Sfx/CinematicSFX/AttackCinematic_Arsonist.wav";
    case Role::SERIALKILLER: return "Audio/Sfx/CinematicSFX/AttackCinematic_SerialKiller.wav";
    case Role::WEREWOLF: return "Audio/Sfx/CinematicSFX/AttackCinematic_Werewolf.wav";
    default: return "";
  }
}

void AttackedCinematicPlayer::Init(const std::shared_ptr<const ICinematicData>& data) {
  attackedCinematicData = std::dynamic_pointer_cast<const AttackedCinematicData>(data);
  totalDuration = Tuning::YOU_GOT_ATTACKED_TIME;
  if (!attackedCinematicData) {
    platform::PlatformLog(platform::LogLevel::Warning, "AttackedCinematicPlayer started without an attacked record");
    return;
  }
  if (otherCharacterWrapper)
    otherCharacterWrapper->SwapWithCharacter(Gamewise::GetSkinIdByPosition(attackedCinematicData->attackedPosition), false);
  const std::string sound = SoundOf(attackedCinematicData->attackerRole);
  // A role without a sound of its own leaves the current music playing.
  if (sound.empty()) return;
  // The first call returns a callable that may be empty; the second pair of parentheses runs it.
  if (CinematicSounds::StopAllMusic()) CinematicSounds::StopAllMusic()();
  CinematicSounds::Effect(sound);
}

// ---- transform

TransformCinematicPlayer::TransformCinematicPlayer() { totalDuration = Tuning::TRANSFORM_TIME; }

void TransformCinematicPlayer::Init(const std::shared_ptr<const ICinematicData>& data) {
  roleRevealCinematic = std::dynamic_pointer_cast<const TransformCinematicData>(data);
  // Set before the record check, so the countdown has its length even when the record is of the
  // wrong kind.
  totalDuration = Tuning::TRANSFORM_TIME;
  if (!roleRevealCinematic) {
    platform::PlatformLog(platform::LogLevel::Warning, "TransformCinematicPlayer started without a transform record");
    return;
  }
  Log("TransformRevealCinematicPlayer play cinematic for role " + platform::EnumToString(roleRevealCinematic->role));
  if (characterWrapper) characterWrapper->SwapWithCharacter(roleRevealCinematic->skinId, true);
  if (silhouetteWrapper) silhouetteWrapper->SwapWithSilhouette(static_cast<int32_t>(roleRevealCinematic->role), true);
}
