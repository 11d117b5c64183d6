#pragma once
// The night's visit and attack scenes: the visitor's or attacker's ghost silhouette beside the
// character of the player visited or attacked, and a chain of effects spawned one after
// another, each `delay` seconds after the previous one appeared, on the figure its template
// names. The scene ends by time alone; effects not yet spawned by then never appear, and the
// spawned ones go with the scene.

#include <deque>
#include <memory>
#include <vector>

#include "client/cinematics/AnimationWrapper.h"
#include "client/cinematics/CinematicEffectPlayer.h"
#include "client/cinematics/CinematicPlayer.h"
#include "platform/core/Object.h"

namespace platform {
class Template;
}

class EffectChainCinematicPlayer : public CinematicPlayer {
 public:
  platform::Ref<AnimationWrapper> characterWrapper;
  platform::Ref<AnimationWrapper> silhouetteWrapper;
  std::vector<platform::Ref<platform::GameObject>> playerInstances;
  float elapsedDuration = 0;
  float timeSinceLastEffect = 0;
  // The next effect, made but hidden until its delay has passed; none while none waits.
  platform::Ref<CinematicEffectPlayer> nextPlayerTempate;

  bool isInWorld() const override { return false; }
  void Update() override;
  void Cleanup() override;
  void OnDestroy() override;

 protected:
  // The template of the next effect still to play, taken off the list; none when the list is
  // empty (`more` false) or the service has no template for it.
  virtual const platform::Template* TakeNextTemplate(bool& more) = 0;
  void SwapFigures(int32_t skinId, Role role);
};

class VisitCinematicPlayer final : public EffectChainCinematicPlayer {
 public:
  std::shared_ptr<const VisitCinematicData> visitCinematicData;
  std::deque<CinematicVisitEffect> visitEffects;

  void Init(const std::shared_ptr<const ICinematicData>& data) override;

 protected:
  const platform::Template* TakeNextTemplate(bool& more) override;
};

class AttackCinematicPlayer final : public EffectChainCinematicPlayer {
 public:
  AttackCinematicPlayer();
  std::shared_ptr<const AttackCinematicData> attackCinematicData;
  std::deque<CinematicAttackEffect> attackEffects;

  void Init(const std::shared_ptr<const ICinematicData>& data) override;

 protected:
  const platform::Template* TakeNextTemplate(bool& more) override;
};

// The scene shown to a player who was attacked, with the sound of the attacker's role.
class AttackedCinematicPlayer final : public CinematicPlayer {
 public:
  AttackedCinematicPlayer();
  // Template data; the record's role is the one that counts.
  Role attackerRole = Role::NONE;
  std::shared_ptr<const AttackedCinematicData> attackedCinematicData;
  platform::Ref<AnimationWrapper> otherCharacterWrapper;

  // The sound of an attacker's role; empty for a role without one.
  static const char* SoundOf(Role attacker);

  bool isInWorld() const override { return false; }
  void Init(const std::shared_ptr<const ICinematicData>& data) override;
  void Update() override { CountDown(); }
};

// A character beside the silhouette of the role it turns into.
class TransformCinematicPlayer final : public CinematicPlayer {
 public:
  TransformCinematicPlayer();
  platform::Ref<AnimationWrapper> characterWrapper;
  platform::Ref<AnimationWrapper> silhouetteWrapper;
  std::shared_ptr<const TransformCinematicData> roleRevealCinematic;

  bool isInWorld() const override { return false; }
  void Init(const std::shared_ptr<const ICinematicData>& data) override;
  void Update() override { CountDown(); }
};
