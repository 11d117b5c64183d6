#pragma once
// The small effect scenes a visit or an attack spawns one after another: a verdict, a bubble, a
// hit or a defended blow. Each template's root carries one of these; its values are template
// data (how long after the previous effect it appears, on whom, and the trigger it fires on
// that figure's animator), and it has no behaviour of its own.

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"
#include "rules/cinematics/CinematicData.h"

#define ZIRE_CINEMATIC_EFFECT_TARGETS(X) X(None, 0) X(Origin, 1) X(Actor, 2) X(Target, 3)
ZIRE_ENUM(CinematicEffectTarget, int32_t, ZIRE_CINEMATIC_EFFECT_TARGETS)

class CinematicEffectPlayer : public platform::Component {
 public:
  // Seconds after the previous effect appeared.
  float delay = 0;
  CinematicEffectTarget effectTarget = CinematicEffectTarget::None;
  // A trigger on the target's animator; empty for none.
  std::string playAnimationOnStart;
};

class CinematicVisitEffectPlayer final : public CinematicEffectPlayer {
 public:
  CinematicVisitEffect visitEffect = CinematicVisitEffect::None;
};

class CinematicAttackEffectPlayer final : public CinematicEffectPlayer {
 public:
  CinematicAttackEffect attackEffect = CinematicAttackEffect::None;
};
