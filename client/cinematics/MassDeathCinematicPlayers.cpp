/*
 * Runs the group death scenes, the pirate's departure and the executioner's departure. For the hex
 * bomb and the mass death, Init hands positions to Gather, which sorts the town's characters into
 * instigator, companions and victims and sets three timers that hide them in steps. Characters are
 * hidden by tinting them transparent, so Cleanup has to tint back whatever its scene hid. Each
 * scene counts frame time and ends itself when its length runs out, even if its record was missing
 * or empty.
 */
#include "client/cinematics/MassDeathCinematicPlayers.h"

#include <algorithm>
#include <string>

#include "client/cinematics/CinematicCast.h"
#include "client/cinematics/CinematicSounds.h"
#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/game/MapService.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/cast/HxmCharacter.h"
#include "client/world/movement/ICharacterMovement.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/ui/TextLabel.h"
#include "rules/records/Tuning.h"
#include "rules/roles/RoleEnums.h"

namespace {

void Warn(const std::string& text) { platform::PlatformLog(platform::LogLevel::Warning, text); }

// Alpha 0 hides a character without removing it, so its position stays usable and the tint can be
// undone with kRestored.
constexpr platform::Color kTransparent{0, 0, 0, 0};
constexpr platform::Color kRestored{1, 1, 1, 1};

bool Contains(const std::vector<int32_t>& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The effect is placed once and not parented, so it stays where the character stood at that
// moment. The character must not be null; the callers check that first.
void EffectAt(const char* key, HxmCharacter* character) {
  platform::GameObject* effect = platform::Templates::Instantiate(key);
  if (effect) effect->transform()->SetPosition(character->transform()->position());
}

}  // namespace

// ---- hex bomb and mass death

void GatheringCinematicPlayer::Gather(int32_t instigatorPosition, const std::vector<int32_t>& companionPositions,
                                      bool ghostsAreCompanions, const char* music) {
  // Time and timers are reset before the town is looked up. Without a town nobody is gathered and
  // no music starts, but Update still runs the scene to its end.
  elapsedDuration = 0;
  callbackTimers.clear();
  // The callbacks capture this object by raw pointer. The player owns the timers, so they cannot
  // outlive it.
  callbackTimers.push_back(std::make_unique<CallbackTimer>(timeUntilVaporize1, [this] { Vaporize1(); }));
  callbackTimers.push_back(std::make_unique<CallbackTimer>(timeUntilVaporize2, [this] { Vaporize2(); }));
  callbackTimers.push_back(std::make_unique<CallbackTimer>(timeUntilDisplace, [this] { Displace(); }));
  CastWorld* cast = CastWorld::Current();
  if (!cast) {
    platform::PlatformLog(platform::LogLevel::Error, "spawnedPlayers is null in GetCrowd()");
    return;
  }
  instigator = nullptr;
  companions.clear();
  victims.clear();
  MapService& map = GameServices::Instance().Map();
  for (HxmCharacter* character : cast->GetSpawnedCharacters()) {
    if (!character) continue;
    const int32_t position = character->position();
    // The order of the tests decides the group: the instigator's position wins even if it is also
    // in the companion list. With ghostsAreCompanions a ghost at an unlisted position becomes a
    // companion; without it the same ghost is a victim.
    if (position == instigatorPosition) instigator = character;
    else if (Contains(companionPositions, position) || (ghostsAreCompanions && character->isGhost)) companions.emplace_back(character);
    else victims.emplace_back(character);
    const WalkingPath* path = map.GetWalkingPath(position);
    if (!path) {
      Warn("Failed to find path for pos " + std::to_string(position));
      // The character is already in a group here, so one without a path stays where it is but
      // still takes part in the effects.
      continue;
    }
    if (character->movement) character->movement->Teleport(path->DiscussionPoint);
  }
  CinematicSounds::Music(music, true);
}

void GatheringCinematicPlayer::Update() {
  elapsedDuration += static_cast<float>(platform::Time::deltaTime());
  // The steps run on the wall clock: a slow frame delays the end, not the steps.
  std::erase_if(callbackTimers, [](const std::unique_ptr<CallbackTimer>& timer) { return timer->Tick(); });
  if (elapsedDuration >= totalDuration) Cleanup();
}

void GatheringCinematicPlayer::Vaporize1() {
  if (!platform::Templates::IsRegistered(kVaporizeTemplate)) {
    Warn("Vaporize Template is null!");
    return;
  }
  for (auto& victim : victims)
    if (HxmCharacter* character = victim.Get()) EffectAt(kVaporizeTemplate, character);
}

void GatheringCinematicPlayer::Vaporize2() {
  for (auto& victim : victims) CinematicCast::Tint(victim.Get(), kTransparent);
}

void GatheringCinematicPlayer::Displace() {
  // Tested before BeforePuffs, so without the template nothing in this step is hidden: the
  // instigator and companions stay visible, and in the hex bomb scene the pets and bodies do too.
  if (!platform::Templates::IsRegistered(kCharacterChangeTemplate)) {
    Warn("Character change template is null!");
    return;
  }
  // The scene's own hiding comes first. The hex bomb clears pets and bodies here; the base version
  // does nothing.
  BeforePuffs();
  auto puff = [](HxmCharacter* character) {
    if (!character) return;
    EffectAt(kCharacterChangeTemplate, character);
    CinematicCast::Tint(character, kTransparent);
  };
  puff(instigator.Get());
  for (auto& companion : companions) puff(companion.Get());
}

HexBombCinematicPlayer::HexBombCinematicPlayer() { totalDuration = Tuning::HEX_BOMB_WIN_TIME; }

// A missing or wrongly typed record is replaced by an empty one, so the scene still plays with
// default positions instead of stopping. The length is set again here, which overrides any value
// given since construction.
void HexBombCinematicPlayer::Init(const std::shared_ptr<const ICinematicData>& data) {
  cinematicData = std::dynamic_pointer_cast<const HexBombCinematicData>(data);
  totalDuration = Tuning::HEX_BOMB_WIN_TIME;
  const HexBombCinematicData none;
  const HexBombCinematicData& record = cinematicData ? *cinematicData : none;
  if (!cinematicData) Warn("HexBombCinematicPlayer started without a hex bomb record");
  // Passing true puts ghosts with the companions, so they are not vaporised but vanish in the
  // later puff.
  Gather(record.hexMasterPosition, record.otherCovenPositions, true, "Audio/Sfx/CinematicSFX/HexBombCinematic.wav");
}

void HexBombCinematicPlayer::BeforePuffs() {
  SetAllPetsToColor(kTransparent);
  SetAllBodiesToColor(kTransparent);
}

void HexBombCinematicPlayer::Cleanup() {
  // Does nothing once the scene has finished, so a repeated call cannot tint the town again or end
  // the scene twice.
  if (finished()) return;
  // Restores all three groups because this scene hides all three: characters in the timed steps,
  // pets and bodies in BeforePuffs.
  SetAllCharactersToColor(kRestored);
  SetAllPetsToColor(kRestored);
  SetAllBodiesToColor(kRestored);
  FinishAndDestroy();
}

MassDeathCinematicPlayer::MassDeathCinematicPlayer() { totalDuration = Tuning::MASS_DEATH_TIME; }

void MassDeathCinematicPlayer::Init(const std::shared_ptr<const ICinematicData>& data) {
  cinematicData = std::dynamic_pointer_cast<const MassDeathCinematicData>(data);
  totalDuration = Tuning::MASS_DEATH_TIME;
  const MassDeathCinematicData none;
  const MassDeathCinematicData& record = cinematicData ? *cinematicData : none;
  if (!cinematicData) Warn("MassDeathCinematicPlayer started without a mass death record");
  // Passing false makes ghosts ordinary victims unless their position is listed among the
  // companions.
  Gather(record.deathPosition, record.otherHorsemen, false, "Audio/Sfx/CinematicSFX/DeathCinematic.wav");
  // Pets are hidden from the start here, not at the puffs, and just when there is a town to hide
  // them in.
  if (CastWorld::Current()) SetAllPetsToColor(kTransparent);
}

// Bodies are left out because this scene does not hide them.
void MassDeathCinematicPlayer::Cleanup() {
  if (finished()) return;
  SetAllCharactersToColor(kRestored);
  SetAllPetsToColor(kRestored);
  FinishAndDestroy();
}

// ---- the pirate

void PirateLeavesWorldSpaceElements::Init(int32_t playerSkinId) {
  if (characterWrapper) characterWrapper->SwapWithCharacter(playerSkinId, true);
  if (pirateWrapper) pirateWrapper->SwapWithSilhouette(static_cast<int32_t>(Role::PIRATE), true);
}

// Has to run before Start, which reads lookAtPosition to choose the facing; otherwise the position
// is still zero.
void PirateLeavesDeadbodyElements::Init(int32_t /*playerSkinId*/, int32_t targetId) {
  if (pirateWrapper) pirateWrapper->SwapWithSilhouette(static_cast<int32_t>(Role::PIRATE), true);
  lookAtPosition = GameServices::Instance().Map().GetHouseExitLocation(targetId);
  platform::PlatformLog(platform::LogLevel::Info, "PirateLeavesDeadbodyElements looking at the house of " + std::to_string(targetId));
  CinematicSounds::Music("Audio/Sfx/CinematicSFX/PirateCinematic.wav", true);
}

void PirateLeavesDeadbodyElements::Start() {
  // The town is seen from the front: facing the house is facing left or right of it.
  const platform::Vector3 at = transform()->position();
  platform::Vector3 scale = transform()->localScale();
  const float sign = lookAtPosition.x < at.x ? -1.0f : 1.0f;
  // The absolute value makes the result independent of an earlier flip. At x 2 with the house at x
  // -3, a scale of 1.5 or -1.5 becomes -1.5; with equal x the sign is positive.
  scale.x = sign * std::abs(scale.x);
  transform()->SetLocalScale(scale);
}

PirateSimplyLeavesCinematicPlayer::PirateSimplyLeavesCinematicPlayer() { totalDuration = Tuning::PIRTE_SIMPLY_LEAVES_TIME; }

void PirateSimplyLeavesCinematicPlayer::Init(const std::shared_ptr<const ICinematicData>& data) {
  elapsedDuration = 0;
  cinematicData = std::dynamic_pointer_cast<const PirateSimplyLeavesCinematicData>(data);
  // Returns without dressing the actors or starting music, but elapsedDuration is already 0, so
  // Update still ends the scene on time.
  if (!cinematicData) {
    Warn("PirateSimplyLeavesCinematicPlayer started without a pirate record");
    return;
  }
  if (PirateLeavesWorldSpaceElements* elements = pirateLeavesWorldSpaceElements.Get()) {
    if (elements->director) {
      elements->director->Play();
      // The skipped part of the timeline is not added to elapsedDuration: by default playback
      // starts at 4.55 seconds, while the scene's own length is still counted from 0.
      elements->director->SetTime(skipToTime);
    }
    elements->Init(CinematicCast::SkinOf(cinematicData->playerPosition));
  }
  CinematicSounds::Music("Audio/Sfx/CinematicSFX/PirateShortCinematic.wav", true);
}

void PirateSimplyLeavesCinematicPlayer::Update() {
  elapsedDuration += static_cast<float>(platform::Time::deltaTime());
  if (totalDuration <= elapsedDuration) Cleanup();
}

// Nothing is tinted back, because this scene does not change the colours of the town's characters.
void PirateSimplyLeavesCinematicPlayer::Cleanup() {
  if (finished()) return;
  platform::PlatformLog(platform::LogLevel::Info,
                        "PirateSimplyLeavesCinematicPlayer ends in game phase " + platform::EnumToString(Gamewise::GetCurrentGamePhase()));
  FinishAndDestroy();
}

// ---- the executioner

ExecutionerLeavesFeatures::ExecutionerLeavesFeatures()
    : totalTime(Tuning::EXECUTIONER_LEAVES_TIME), timeRemaining(Tuning::EXECUTIONER_LEAVES_TIME) {}

void ExecutionerLeavesFeatures::Init(const TrialExecutionerData& data) {
  trialExecutionerData = data;
  // Set before the entries are checked, so a scene that gets no entries stays bare but still
  // counts down and removes itself.
  timeRemaining = Tuning::EXECUTIONER_LEAVES_TIME;
  if (data.executionEntries.empty()) {
    Warn("ExecutionerLeavesFeatures::Init didn't get any entries!");
    return;
  }
  // The scene has room for one departure.
  const int32_t target = data.executionEntries.front().targetId;
  if (victimWrapper) victimWrapper->SwapWithCharacter(CinematicCast::SkinOf(target), true);
  // The localized line is completed for the same target whose character stands in the victim
  // wrapper, so text and figure match.
  if (bigText) bigText->SetText(CinematicCast::Named(CinematicPlayer::Localized("CINE_EXE_LEAVES_BIG_TEXT"), target));
  CinematicSounds::Music("Audio/Sfx/CinematicSFX/ExecutionerCinematic.wav", true);
}

void ExecutionerLeavesFeatures::Update() {
  timeRemaining -= static_cast<float>(platform::Time::deltaTime());
  if (timeRemaining <= 0) CleanUp();
}

// Destroys the whole scene object and not just this component, so everything below it goes too.
void ExecutionerLeavesFeatures::CleanUp() { platform::Object::Destroy(gameObject()); }
