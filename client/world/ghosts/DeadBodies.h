/*
 * Gives a body its identity, its place as a target and its way out, and times the overlay that
 * goes with a death. Callers reach the body through two small interfaces, one for placing,
 * measuring and removing it, the other for targeting. SetIsDead fills in the ids that the getters
 * return, and both destroy calls end in StartDestroy.
 */
#pragma once
// Content components placed with bodies: a body that can be targeted and blows away when it
// goes, and a death effect that shows for a while and removes itself.

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Clock.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class CharacterTargetReticle;

class IDeadBody {
 public:
  virtual ~IDeadBody() = default;
  virtual void SetIsDead(int32_t guid, int32_t apparentId, platform::DateTime deadSince) = 0;
  virtual void Teleport(platform::Vector3 position) = 0;
  virtual float GetDistanceSquared(platform::Vector3 from) const = 0;
  virtual int32_t GetApparentId() const = 0;
  virtual void DestroyImmediate() = 0;
  virtual void DestroyIn(float seconds) = 0;
};

class ITargetable {
 public:
  virtual ~ITargetable() = default;
  virtual void SetIsTarget(bool isTarget) = 0;
  virtual int32_t GetGuid() const = 0;
};

class DeadBody final : public platform::Component, public IDeadBody, public ITargetable {
 public:
  std::string DestroyAnimationName = "BlowAway";
  float DestroyTime = 2;
  platform::Ref<CharacterTargetReticle> reticle;
  // Both ids stay 0 until SetIsDead has run.
  int32_t apparentId = 0;
  int32_t guid = 0;

  // The time of death is part of the interface but is not kept here.
  void SetIsDead(int32_t deadGuid, int32_t deadApparentId, platform::DateTime) override {
    guid = deadGuid;
    apparentId = deadApparentId;
  }
  void Teleport(platform::Vector3 position) override;
  float GetDistanceSquared(platform::Vector3 from) const override;
  int32_t GetApparentId() const override { return apparentId; }
  // Both play the blow-away before the body goes.
  void DestroyImmediate() override { StartDestroy(); }
  // The delay is ignored, so DestroyIn(10) starts the same removal at once as DestroyImmediate.
  void DestroyIn(float) override { StartDestroy(); }
  void SetIsTarget(bool isTarget) override;
  int32_t GetGuid() const override { return guid; }
  void BlowAwayAnimation() {}

  void Start() override;
  void Update() override;
  bool Destroying() const { return destroyLeft_ >= 0; }

 private:
  void StartDestroy();
  // Negative means no removal has begun. Zero already counts as destroying, so the start value has
  // to lie below it.
  float destroyLeft_ = -1;
};

class DeathOverlay final : public platform::Component {
 public:
  float timeToLive = 5;
  float timeTillActivate = 1;

  void Start() override;
  void Update() override;
  bool activated() const { return activated_; }

 private:
  bool activated_ = false;
};
