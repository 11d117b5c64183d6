/*
 * Carries a cinematic player from Awake, which subscribes to timeline labels, through a per-frame
 * counter that calls Cleanup when time is up, to FinishAndDestroy, which notifies listeners and
 * the service and destroys the object. The finished_ flag joins the two ways out: a normal end
 * sets it, so OnDestroy calls ForgetPlayer only for a player that never ended. Static helpers tint
 * the town's figures and do nothing without a current cast.
 */
#include "client/cinematics/CinematicPlayer.h"

#include "client/game/GameServices.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/audio/HomeAudioService.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/cast/CharacterModel.h"
#include "client/world/cast/HxmCharacter.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/render/Timeline.h"
#include "platform/render/WorldRenderers.h"

namespace {

// The town's seats: a dead body lies at the seat of its player.
constexpr int32_t kSeatCount = 15;

void TintSprite(platform::render::SpriteRenderer* sprite, platform::Color color) {
  if (sprite) sprite->SetColor(color);
}

void TintCharacter(HxmCharacter* character, platform::Color color) {
  if (character && character->characterModel) TintSprite(character->characterModel->Character.Get(), color);
}

}  // namespace

CinematicService& CinematicPlayer::Service() { return GameServices::Instance().Cinematic(); }

std::string CinematicPlayer::Localized(std::string_view key) {
  if (!::Service::Exists()) return std::string(key);
  return ::Service::Home().LocalizationService().GetLocalizedString(key);
}

void CinematicPlayer::PlaySound(std::string_view sound) {
  if (::Service::Exists()) ::Service::Home().AudioService().PlaySound(sound);
}

void CinematicPlayer::Awake() {
  // Held weakly so that OnDestroy can tell whether the service still exists during teardown,
  // without going through GameServices.
  service_ = Service().Handle();
  if (auto* director = gameObject()->GetComponent<platform::TimelineDirector>())
    labelSignals_ = director->onLabelSignal.Subscribe([this](const std::string& label) { RecieveLabelSignal(label); });
}

void CinematicPlayer::OnDestroy() {
  // The subscribed callback captures this, so it is dropped before the player goes away.
  labelSignals_.Reset();
  // Gone without ending (its scene unloaded): the service must not keep it as current.
  if (!finished_)
    if (std::shared_ptr<CinematicService*> service = service_.lock()) (*service)->ForgetPlayer(this);
}

void CinematicPlayer::RecieveLabelSignal(const std::string& label) {
  platform::PlatformLog(platform::LogLevel::Warning, gameObject()->name() + " didn't handle RecieveLabelSignal for label " + label);
}

void CinematicPlayer::FinishAndDestroy() {
  // A player asked to end twice in one frame (its own timer and a skip) ends once.
  if (finished_) return;
  // Set before OnFinished is raised, so a listener that calls Cleanup returns at the guard instead
  // of ending the player again.
  finished_ = true;
  OnFinished.Raise();
  Service().EndCinematic(this);
  platform::Object::Destroy(gameObject());
}

// Uses up totalDuration itself: 2 seconds at 0.5 per frame ends on the fourth call.
void CinematicPlayer::CountDown() {
  totalDuration -= static_cast<float>(platform::Time::deltaTime());
  if (totalDuration <= 0) Cleanup();
}

void CinematicPlayer::CountDownWithPreviewGuard() {
  // Returns before the subtraction, so the clock stands still during a preview and the countdown
  // starts only after EmulationWait clears the flag.
  if (isEmulationMode) return;
  CountDown();
}

// Counts up and leaves totalDuration intact, so the full length stays readable while the player
// runs.
void CinematicPlayer::CountElapsed() {
  elapsed += static_cast<float>(platform::Time::deltaTime());
  if (elapsed >= totalDuration) Cleanup();
}

void CinematicPlayer::StartEmulation() {
  isEmulationMode = true;
  // The length is passed by value, so a countdown that lowers totalDuration meanwhile does not
  // shorten the wait.
  StartRoutine(EmulationWait(totalDuration));
}

platform::Routine CinematicPlayer::EmulationWait(float seconds) {
  co_await platform::WaitSeconds{seconds};
  isEmulationMode = false;
}

void CinematicPlayer::SetAllCharactersToColor(platform::Color color) {
  if (CastWorld* cast = CastWorld::Current())
    for (HxmCharacter* character : cast->GetSpawnedCharacters()) TintCharacter(character, color);
}

void CinematicPlayer::SetAllPetsToColor(platform::Color color) {
  CastWorld* cast = CastWorld::Current();
  if (!cast) return;
  for (HxmCharacter* character : cast->GetSpawnedCharacters()) {
    if (!character) continue;
    // Pets are reached through the position of a spawned character; characters without a pet are
    // passed over.
    if (Pet* pet = cast->GetPetAtPosition(character->position()))
      TintSprite(pet->gameObject()->GetComponentInChildren<platform::render::SpriteRenderer>(), color);
  }
}

void CinematicPlayer::SetAllBodiesToColor(platform::Color color) {
  if (CastWorld* cast = CastWorld::Current())
    for (int32_t seat = 0; seat < kSeatCount; ++seat) TintCharacter(cast->GetDeadBody(seat), color);
}

void TimedCinematicPlayer::Init(const std::shared_ptr<const ICinematicData>& record) {
  data = record;
  // Restarts the count. totalDuration must be above 0 by the first Update, or CountElapsed ends
  // the player at once.
  elapsed = 0;
  if (auto* director = gameObject()->GetComponent<platform::TimelineDirector>()) director->Play();
}

void TimedCinematicPlayer::RecieveLabelSignal(const std::string& label) {
  if (auto it = labelSounds.find(label); it != labelSounds.end()) {
    PlaySound(it->second);
    return;
  }
  CinematicPlayer::RecieveLabelSignal(label);
}
