/*
 * Drives animators and sprites for scenes and effects: timed parameter changes, states chosen by
 * game phase, speed ramps, random frames and depth sorting. Work that takes time is recorded by
 * one call and carried on by Update, as with the runs of SequencedAnimation and the ramp of
 * SlowMotionController. The random components draw from one shared generator. Animators are held
 * as references that can go null when their object is destroyed, so they are tested or weeded out
 * before use.
 */
#include "client/world/art/ArtComponents.h"

#include <algorithm>
#include <random>

#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/world/TownServices.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldRenderers.h"

namespace art {

// Seeded once, on first use; later draws continue the same sequence.
std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

float Random01() { return std::uniform_real_distribution<float>(0, 1)(Generator()); }
// A negative max is raised to 0, because the distribution needs a lower bound no greater than its
// upper one.
int RandomInt(int max) { return std::uniform_int_distribution<int>(0, std::max(max, 0))(Generator()); }

}  // namespace art

namespace {
void Info(const std::string& text) { platform::PlatformLog(platform::LogLevel::Info, text); }
void Warn(const std::string& text) { platform::PlatformLog(platform::LogLevel::Warning, text); }
}  // namespace

// ---- SequencedAnimation

void SequencedAnimation::Begin(platform::Animator& animator) {
  // The run takes its own copy of Items, so sorting leaves the component's list alone and later
  // edits do not reach a run under way. The stable sort fires items with equal times in their
  // listed order.
  Run run{&animator, platform::CurrentClock().UtcNow(), Items, 0};
  std::stable_sort(run.items.begin(), run.items.end(), [](const Item& a, const Item& b) { return a.Time < b.Time; });
  // Items at 0 or before fire at once, before the first frame's wait.
  if (!Step(run)) runs_.push_back(std::move(run));
}

// Time is measured from the run's start on the clock, not summed from frames, so a long frame
// fires everything it passed. With items at 0.1, 0.5 and 1, a step at 0.7 fires the first two and
// leaves next at 2.
bool SequencedAnimation::Step(Run& run) {
  const double elapsed =
      static_cast<double>(platform::CurrentClock().UtcNow().Ticks - run.start.Ticks) / static_cast<double>(platform::TicksPerSecond);
  while (run.next < run.items.size() && run.items[run.next].Time <= elapsed) {
    // The index moves on before the animator is tested, so a run whose animator is gone still uses
    // up its items and ends.
    const Item& item = run.items[run.next++];
    platform::Animator* animator = run.animator.Get();
    if (!animator) {
      Warn("Animator for " + gameObject()->name() + "'s sequened animation has been destroyed!");
      continue;
    }
    switch (item.Type) {
      case AnimationTriggerType::BoolOn: animator->SetBool(item.Name, true); break;
      case AnimationTriggerType::BoolOff: animator->SetBool(item.Name, false); break;
      case AnimationTriggerType::Trigger: animator->SetTrigger(item.Name); break;
    }
  }
  return run.next >= run.items.size();
}

void SequencedAnimation::Update() {
  std::erase_if(runs_, [this](Run& run) { return Step(run); });
}

// ---- GamePhaseBasedAnimator

void GamePhaseBasedAnimator::Start() {
  if (GameSimulation* sim = Town().Simulation(); sim && sim->observations)
    subs_ += sim->observations->gameInfo.OnDataChanged.Subscribe([this](const auto& info) {
      if (info) HandleGameInfo(info->gamePhase, info->playPhase);
    });
  animator = GetComponent<platform::Animator>();
  if (!animator) {
    Warn("GamePhaseBasedAnimator present on object " + gameObject()->name() + " but it has no animator.  Destroying this component!");
    platform::Object::Destroy(this);
    return;
  }
  started_ = true;
  ValidateCurrentGameInfo();
}

// Does nothing until Start has found the animator. After that it reads the phases again and sets
// "State", which HandleGameInfo leaves alone while the component is inactive.
void GamePhaseBasedAnimator::OnEnable() {
  if (started_ && animator) ValidateCurrentGameInfo();
}

void GamePhaseBasedAnimator::ValidateCurrentGameInfo() { HandleGameInfo(town::GetGamePhase(), town::GetPlayPhase()); }

// Only a phase that changed picks a value. If one call matches a game trigger of 2 and a play
// trigger of 5, the result is 5; a later change of game phase alone can replace that 5. The value
// is remembered even while the component is inactive.
void GamePhaseBasedAnimator::HandleGameInfo(GamePhase game, PlayPhase play) {
  if (game != gamePhase) {
    gamePhase = game;
    for (const GamePhaseTrigger& t : gamePhaseAnimationTriggers)
      if (t.gamePhase == game) {
        currentStateValue = t.stateValue;
        break;
      }
  }
  if (play != playPhase) {
    playPhase = play;
    for (const PlayPhaseTrigger& t : playPhaseAnimationTriggers)
      if (t.playPhase == play) {
        currentStateValue = t.stateValue;
        break;
      }
  }
  if (isActiveAndEnabled())
    if (platform::Animator* a = animator.Get()) a->SetInteger("State", currentStateValue);
}

// ---- SlowMotionController

void SlowMotionController::SlowMo(float amount) {
  slowMoSpeed = amount;
  for (const auto& ref : animators)
    if (platform::Animator* a = ref.Get()) a->SetSpeed(amount);
}

void SlowMotionController::BackToNormal(float inXSeconds) {
  secondsToGoToNormal = inXSeconds;
  secondsElapsed = 0;
  shouldUpdateLerp = true;
}

void SlowMotionController::Update() {
  if (!shouldUpdateLerp) return;
  secondsElapsed += static_cast<float>(platform::Time::deltaTime());
  // With slowMoSpeed 0.2 and a ramp of 2 seconds, t is 0.5 after one second and the speed 0.6. A
  // duration of zero or less skips the division and ends the ramp on the next update.
  const float t = secondsToGoToNormal > 0 ? std::clamp(secondsElapsed / secondsToGoToNormal, 0.0f, 1.0f) : 1.0f;
  float speed = slowMoSpeed + (1 - slowMoSpeed) * t;
  if (t >= 1) {
    speed = 1;
    shouldUpdateLerp = false;
  }
  // Dead references must go first, since the loop below uses each one without a test.
  std::erase_if(animators, [](const platform::Ref<platform::Animator>& a) { return !a.IsAlive(); });
  for (const auto& ref : animators) ref->SetSpeed(speed);
}

// ---- Random frames

std::string RandomizerSource::GetPath() const {
  // Each ancestor's name is put in front, so the path reads from the root down to this object.
  std::string path;
  for (const platform::Transform* t = transform(); t; t = t->parent()) path = "/" + t->gameObject()->name() + path;
  return path;
}

float RandomizerSource::GetRandomNumber() {
  // A negative rand means no number has been drawn yet. Once drawn, it stays the same for each
  // caller until it is set or regenerated.
  if (rand < 0) RegenerateRandomNumber();
  Info("RanomizerSource: GetRandomNumber of " + GetPath() + " to " + std::to_string(rand));
  return rand;
}

float RandomizerSource::RegenerateRandomNumber() {
  rand = art::Random01();
  Info("RanomizerSource: RegenerateRandomNumber of " + GetPath() + " to " + std::to_string(rand));
  return rand;
}

void RandomizerSource::SetRandomNumber(float value) {
  rand = value;
  Info("RanomizerSource: SetRandomNumer of " + GetPath() + " to " + std::to_string(rand));
}

void RandomFrame::OnEnable() {
  // The animator on this object replaces an assigned one; the assigned one serves only when there
  // is none here.
  if (auto* a = GetComponent<platform::Animator>()) thisAnim = a;
  if (platform::Animator* a = thisAnim.Get()) a->Play(animName, art::Random01());
}

void RandomFrameStop::Start() {
  started = true;
  OnEnable();
}

void RandomFrameStop::OnEnable() {
  // Enabling before Start is ignored; Start sets the flag and makes the first pass itself. Later
  // enables choose again, but under a RandomizerSource they get the shared number, so the parts
  // stay in step.
  if (!started) return;
  if (auto* a = GetComponent<platform::Animator>()) thisAnim = a;
  platform::Animator* a = thisAnim.Get();
  if (!a) return;
  RandomizerSource* source = GetComponentInParent<RandomizerSource>();
  a->Play(animName, source ? source->GetRandomNumber() : art::Random01());
  // Zero speed holds the animation at the point just chosen.
  a->SetSpeed(0);
}

void AnimatorIntRandomizer::Start() {
  RandomInt = art::RandomInt(MaxNumber);
  // Here an assigned animator comes first, and the one on this object is the fallback.
  if (platform::Animator* a = thisAnim.Get() ? thisAnim.Get() : GetComponent<platform::Animator>()) a->SetInteger(AnimatorInt, RandomInt);
}

// ---- Animation-event entry points

void AnimatorExtension::SetBoolTrue(const std::string& name) {
  if (platform::Animator* a = animator_.Get()) a->SetBool(name, true);
}
void AnimatorExtension::SetBoolFalse(const std::string& name) {
  if (platform::Animator* a = animator_.Get()) a->SetBool(name, false);
}
void OneShotAnimation::DestroySelf() { platform::Object::Destroy(gameObject()); }
void SetConstantSpeedAnimationEvent::SetConstantSpeed() {
  if (platform::Animator* a = _animator.Get()) a->SetSpeed(_speed);
}
void SetRandomSpeedAnimationEvent::SetRandomSpeed() {
  // Speeds from 0.5 to 1.5 with a draw of 0.25 give 0.75.
  if (platform::Animator* a = _animator.Get()) a->SetSpeed(_speedMin + (_speedMax - _speedMin) * art::Random01());
}

// ---- LayeredSprite

void LayeredSprite::Start() {
  std::vector<platform::render::SpriteRenderer*> renderers;
  gameObject()->GetComponentsInChildren(renderers, true);
  childRenderers.assign(renderers.begin(), renderers.end());
  CharacterLayering::AddLayerable(this);
  registered_ = true;
  // Read once: GetPosition returns this copy, so moving the object later does not change where it
  // sorts.
  cachedSortingPosition = transform()->position();
}

// The layering was handed this object's pointer, so it must be withdrawn before the object goes.
// The flag covers a component destroyed before Start ever registered it.
void LayeredSprite::OnDestroy() {
  if (registered_) CharacterLayering::RemoveLayerable(this);
  registered_ = false;
}

void LayeredSprite::SetLayer(int32_t id) {
  sortingLayerID = id;
  for (const auto& ref : childRenderers)
    if (platform::render::SpriteRenderer* r = ref.Get()) {
      r->SetSortingLayerID(id);
      // Only order 0 is raised, to 1; sprites with another order keep it.
      if (r->sortingOrder() == 0) r->SetSortingOrder(1);
    }
}
