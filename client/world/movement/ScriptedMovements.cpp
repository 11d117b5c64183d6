/*
 * Places and walks characters while the game decides where they stand. Init stores the character
 * and normally puts it at its starting place; Tick then advances what the strategy keeps running,
 * which is a held transform, a timed walk with its house door, or a path chosen by the trial
 * phase. Leaving a strategy matters as much as entering it: Exit finishes an interrupted walk,
 * restores the defendant's scale and billboard, or drops the dead body's subscription.
 */
#include "client/world/movement/ScriptedMovements.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "client/game/GameServices.h"
#include "client/world/TownServices.h"
#include "client/world/cameras/GameCameras.h"
#include "client/world/decorations/DeathAnimation.h"
#include "client/world/cast/CharacterZoning.h"
#include "client/world/cast/HxmCharacter.h"
#include "client/world/houses/Houses.h"
#include "client/world/presentation/CharacterSpriteMaterial.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "rules/records/Tuning.h"

namespace {

MapService& Map() { return GameServices::Instance().Map(); }

std::string Text(platform::Vector3 v) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return buffer;
}

void Log(platform::LogLevel level, const std::string& line) { platform::PlatformLog(level, line); }

// Writes the position unchanged and then records it for depth sorting, so that the drawing order
// follows the new place. A character without the sprite component is only moved.
void PlaceExactly(HxmCharacter& character, platform::Vector3 position) {
  character.transform()->SetPosition(position);
  if (auto* sprite = character.GetComponent<CharacterSpriteMaterial>()) sprite->RecordSortingPosition();
}

}  // namespace

// ---- DefaultCharacterMovement ---------------------------------------------------------------

ICharacterMovement* DefaultCharacterMovement::Init(HxmCharacter* character) {
  hxmCharacter = character;
  if (town::IsPickNamesPhase()) {
    // The name-picking figure stands at a fixed map spot in zone -1, the town outside the houses;
    // in other phases the character keeps its place and only turns.
    if (GameSimulation* sim = Town().Simulation()) sim->zoning.WarpToZone(-1);
    hxmCharacter->transform()->SetPosition(Map().features().pickNamesPosition);
    hxmCharacter->SetFacing(false);
  } else {
    FaceTheMiddle();
    PetFaceTheMiddle();
  }
  return this;
}

// True only for the main character while it uses an interactable; the null check lets this be
// asked before Init.
bool DefaultCharacterMovement::IsFreeRoam() {
  return hxmCharacter && hxmCharacter->isMainCharacter && hxmCharacter->isUsingInteractable();
}

void DefaultCharacterMovement::Teleport(platform::Vector3 position) {
  keepMoving = false;
  SetPosition(position);
  FaceTheMiddle();
}

// A transform takes effect at once rather than on the next Tick. Null ends the hold and leaves the
// character where it stands.
void DefaultCharacterMovement::AttachTo(platform::Transform* transform) {
  attachTransform = transform;
  if (transform) SetPosition(transform->position());
}

void DefaultCharacterMovement::Tick(float) {
  shouldRun = keepMoving;
  hxmCharacter->running = keepMoving;
  if (platform::Transform* at = attachTransform.Get()) hxmCharacter->transform()->SetPosition(at->position());
}

void DefaultCharacterMovement::SetPosition(platform::Vector3 position) { PlaceExactly(*hxmCharacter, position); }

ICharacterMovement* DiscussionCharacterMovement::Init(HxmCharacter* character) {
  hxmCharacter = character;
  // The inherited Teleport also clears keepMoving and turns the character to the middle, so only
  // the pet still needs turning.
  Teleport(Map().GetDiscussionPointLocation(character->position()));
  WarpPetToPoint(Map().GetPetDiscussionPointLocation(character->position()));
  PetFaceTheMiddle();
  PetStopRunning();
  return this;
}

// ---- CharacterPathWalking -------------------------------------------------------------------

ICharacterMovement* CharacterPathWalking::Init(HxmCharacter* character) {
  hxmCharacter = character;
  // The path is copied into this object. Without one, Init returns after the zone change and
  // starts neither walk nor door.
  if (const WalkingPath* p = Map().GetWalkingPath(character->position())) path = *p;
  if (character->zoning) {
    character->zoning->characterZoneId = -1;
    character->zoning->SetMyLayer();
  }
  if (!path) return this;
  GameSimulation* sim = Town().Simulation();
  float doorWait = 0;
  // The day phases start at home and the night phase at the discussion point. In other phases
  // walkType stays None, so the walk ends on its second step while the door still opens and shuts.
  switch (town::GetPlayPhase()) {
    case PlayPhase::DAY:
    case PlayPhase::FIRST_DAY:
      walkType = WalkType::ToDiscussion;
      if (sim) sim->zoning.WarpToOutside();
      SetPosition(path->AtHomePoint);
      WarpPetToCharacter();
      break;
    case PlayPhase::NIGHT_START:
      walkType = WalkType::ToHouse;
      if (sim) sim->zoning.WarpToOutside();
      SetPosition(path->DiscussionPoint);
      // The door opens about 3 s into the 4.5 s walk home and shuts about a second later. The day
      // walk keeps a wait of 0, which opens the door on the first tick.
      doorWait = kNightDoorWait;
      break;
    default:
      break;
  }
  walk_ = Walk{};
  door_ = Door{character->position(), doorWait, false};
  return this;
}

void CharacterPathWalking::Teleport(platform::Vector3 position) {
  keepMoving = false;
  SetPosition(position);
}

void CharacterPathWalking::Tick(float dt) {
  // The night's closing cinematic holds the walk and the door where they are.
  if (town::GetPlayPhase() == PlayPhase::NIGHT_END_CINEMATIC) return;
  // Kept in members because StepWalk and StepDoor take no time argument and read it from there.
  deltaTime = deltaTimeRegister = dt;
  shouldRun = false;
  // The optional itself says whether the walk is running. On the tick that reaches the end
  // StepWalk returns false, so the running animation stops in that same tick.
  if (walk_) {
    if (StepWalk(*walk_))
      shouldRun = true;
    else
      walk_.reset();
  }
  if (door_ && !StepDoor(*door_)) door_.reset();
  SetRunning(shouldRun, true);
}

// Step 0 only waits, step 1 fills in the route and pet settings, and later steps move the
// character, so it first moves on the third tick. No walking time is used up before that.
bool CharacterPathWalking::StepWalk(Walk& w) {
  const int step = w.step++;
  if (step == 0) return true;  // the walk starts on the next frame, as the door does
  if (step == 1) {
    const WalkingPaths& curves = Map().GetWalkingPaths();
    switch (walkType) {
      case WalkType::ToHouse:
        w.time = GoHomeWalkTime;
        w.start = path->DiscussionPoint;
        w.end = path->AtHomePoint;
        w.easing = &curves.WalkHomeEasingCurve;
        w.height = &curves.WalkHomeHeightCurve;
        w.petPoint = w.end;
        // The pet stays put for 1.3 s and then heads home at speed 30; petFollow is left at 0, so
        // there is no following stage in between.
        w.petWait = 1.3f;
        w.petSpeed = 30;
        break;
      case WalkType::ToDiscussion:
        w.time = DiscussionWalkTime;
        w.start = path->AtHomePoint;
        w.end = path->DiscussionPoint;
        w.easing = &curves.WalkToDiscussionEasingCurve;
        w.height = &curves.WalkToDiscussionHeightCurve;
        // Half of 4.5 s: the pet follows for 2.25 s and then goes to its own discussion point at
        // speed 18.
        w.petFollow = w.time * 0.5f;
        w.petSpeed = 18;
        w.petPoint = Map().GetPetDiscussionPointLocation(hxmCharacter->position());
        break;
      case WalkType::None:
        // Nowhere to go: the character keeps its place rather than walking to the origin.
        return false;
    }
    // time counts down from here, so the full length is kept to work out the fraction walked.
    w.totalTime = w.time;
    walkingPosition = w.start;
    return true;
  }
  w.time -= deltaTime;
  if (w.time <= 0) {
    // Lands exactly on the end point, whatever value the easing curve finishes with.
    walkingPosition = w.end;
    SetPosition(w.end);
    if (walkType == WalkType::ToDiscussion) {
      PetFaceTheMiddle();
      FaceTheMiddle();
    }
    return false;
  }
  // With 3.6 s left of 4.5 s, t is 0.2. The easing result is clamped to 0..1, which keeps the
  // ground position between start and end, and the height curve is added on top. An empty easing
  // curve gives an even walk and an empty height curve no lift: from x 0 to x 10 the walker is
  // then at x 2.
  const float t = (w.totalTime - w.time) / w.totalTime;
  const float e = std::clamp(w.easing && w.easing->length() > 0 ? w.easing->Evaluate(t) : t, 0.0f, 1.0f);
  const float lift = w.height && w.height->length() > 0 ? w.height->Evaluate(t) : 0.0f;
  platform::Vector3 point = w.start + (w.end - w.start) * e;
  point.y += lift;
  walkingPosition = point;
  SetPosition(point);
  // The wait has to run out before the follow time starts counting; once both are spent the pet is
  // sent to its own point on each remaining step.
  if (w.petWait > 0) {
    w.petWait -= deltaTime;
  } else {
    w.petFollow -= deltaTime;
    if (w.petFollow > 0)
      TellPetToFollow(deltaTime);
    else if (w.petPoint)
      TellPetToGoTo(*w.petPoint, w.petSpeed, deltaTimeRegister);
  }
  return true;
}

// wait serves twice: first as the delay before opening, then as the time the door stays open.
// Opening and counting down never share a call, so the full second starts with the call after the
// opening.
bool CharacterPathWalking::StepDoor(Door& d) {
  if (!d.open) {
    if (d.wait > 0) {
      d.wait -= deltaTime;
      return true;
    }
    SetDoorOpen(d.spotIdx, true);
    d.open = true;
    d.wait = kDoorOpenSeconds;
    return true;
  }
  d.wait -= deltaTime;
  if (d.wait > 0) return true;
  SetDoorOpen(d.spotIdx, false);
  return false;
}

// A missing spot list, slot or house makes this do nothing, so callers need no checks of their
// own.
void CharacterPathWalking::SetDoorOpen(int32_t spotIdx, bool open) const {
  auto* spots = dynamic_cast<TownHouseSpots*>(Map().houseSpots.Get());
  HouseSpotSlot* slot = spots ? spots->GetHouseSpot(spotIdx) : nullptr;
  if (House* house = slot ? slot->house.Get() : nullptr) house->SetDoorOpen(open);
}

void CharacterPathWalking::Exit() {
  // A walk replaced before it ends finishes at once.
  if (path) {
    if (walkType == WalkType::ToHouse) {
      SetPosition(path->AtHomePoint);
      WarpPetToCharacter();
    } else if (walkType == WalkType::ToDiscussion) {
      SetPosition(path->DiscussionPoint);
      WarpPetToPoint(Map().GetPetDiscussionPointLocation(hxmCharacter->position()));
      PetFaceTheMiddle();
    }
  }
  PetStopRunning();
  // door_ is dropped below and StepDoor will not run again for it, so a door caught open has to be
  // shut here.
  SetDoorOpen(hxmCharacter->position(), false);
  walk_.reset();
  door_.reset();
}

// ---- TrialDefendantMovement -----------------------------------------------------------------

ICharacterMovement* TrialDefendantMovement::Init(HxmCharacter* character) {
  hxmCharacter = character;
  // The path is borrowed from the map, not owned, and may be null; TickFollow then leaves the
  // character where it is.
  followPath = Map().GetTrialPath(character->position());
  std::string vertices;
  if (followPath)
    for (const platform::Vector3& v : followPath->vertices()) vertices += Text(v);
  Log(platform::LogLevel::Info, "TrialDefendantMovement Got follow path " + (followPath ? vertices : std::string("none")));
  DeathAnimation* animation = Map().deathAnimation.Get();
  // Attaching also moves the character there at once. The path phases ignore the attachment and
  // place the character along the path from their first tick.
  AttachTo(animation ? animation->characterAttachment.Get() : nullptr);
  return this;
}

void TrialDefendantMovement::AttachTo(platform::Transform* transform) {
  Log(platform::LogLevel::Info, std::string("TrialDefendantMovement Attach to ") +
                                    (transform ? transform->gameObject()->name() : std::string("nothing")));
  attachTransform = transform;
  hxmCharacter->running = false;
  if (transform) SetPosition(transform->position());
}

void TrialDefendantMovement::Teleport(platform::Vector3 position) {
  Log(platform::LogLevel::Info, "TrialDefendantMovement got teleported to " + Text(position));
  keepMoving = false;
  SetPosition(position);
}

void TrialDefendantMovement::SetPosition(platform::Vector3 position) { PlaceExactly(*hxmCharacter, position); }

void TrialDefendantMovement::SetBillboard(bool enabled) const {
  if (auto* billboard = hxmCharacter->GetComponentInChildren<CameraFacingBillboard>(true)) billboard->SetEnabled(enabled);
}

// Undoes what the trial leaves on the character: the billboard switched off for an execution and
// the scale copied by TickAttached.
void TrialDefendantMovement::Exit() {
  SetBillboard(true);
  hxmCharacter->transform()->SetLocalScale({1, 1, 1});
  PetStopRunning();
}

void TrialDefendantMovement::Tick(float dt) {
  const GameSimulation* sim = Town().Simulation();
  const TrialData* trial = sim ? sim->trialData.Data().get() : nullptr;
  const TrialPhase phase = trial ? trial->trialPhase : TrialPhase::NONE;
  // The switches below run once per phase change, with a missing trial counting as NONE.
  // currentPhase starts as NONE, so a strategy begun in the middle of a trial still gets the setup
  // for its phase.
  if (phase != currentPhase) {
    currentPhase = phase;
    if (phase == TrialPhase::EXECUTION || phase == TrialPhase::HANGMAN_EXECUTION) {
      SetBillboard(false);  // the apparatus turns the character itself
    } else if (phase == TrialPhase::RETURNING) {
      // The way back counts down from the full length. The distance keeps growing while the
      // defendant stands at the end of the path, and setting it here discards that excess, so a
      // path of 60 at speed 20 takes 3 s to return.
      if (followPath) distanceTravelled = followPath->length();
      actualSpeed = -defaultSpeed;
      SetBillboard(true);
    } else {
      actualSpeed = defaultSpeed;
    }
  }
  if (phase == TrialPhase::STARTING || phase == TrialPhase::PRE_DEFENSE || phase == TrialPhase::RETURNING)
    TickFollow(dt);
  else if (attachTransform.Get() && phase != TrialPhase::NONE)
    TickAttached(dt);
}

void TrialDefendantMovement::TickFollow(float dt) {
  if (!followPath) return;
  const float length = followPath->length();
  distanceTravelled += actualSpeed * dt;
  // TickAttached moved the pet to the apparatus, so the first path tick afterwards puts it beside
  // the stand before it is given a new target.
  if (shouldResetPet) {
    WarpPetToPoint(Map().features().trialFeatures.defendantTransform + petTrialOffset);
    shouldResetPet = false;
  }
  const platform::Vector3 petDiscussion = Map().GetPetDiscussionPointLocation(hxmCharacter->position());
  platform::Vector3 petTarget;
  float petSpeed;
  // The sign of the speed gives the direction: outward the walk lasts until the length is reached,
  // on the way back until the distance falls to 0.
  const bool walking = (actualSpeed > 0 && distanceTravelled < length) || (actualSpeed < 0 && distanceTravelled > 0);
  if (walking) {
    const platform::Vector3 point = followPath->GetPointAtDistance(distanceTravelled);
    // Behind the walker in either direction: at distance 10 the pet aims for 8 going out and 12
    // coming back.
    petTarget = followPath->GetPointAtDistance(distanceTravelled - (actualSpeed > 0 ? kPetTrail : -kPetTrail));
    // In the second half of the return the pet leaves the path and makes straight for its
    // discussion point.
    if (actualSpeed < 0 && distanceTravelled < length * 0.5f) petTarget = petDiscussion;
    hxmCharacter->running = true;
    // Has to be measured before SetPosition, while the transform still holds the previous place. A
    // purely vertical or depth step keeps the facing.
    const float dx = point.x - hxmCharacter->transform()->position().x;
    if (dx != 0) hxmCharacter->SetFacing(dx < 0);
    SetPosition(point);
    petSpeed = std::fabs(actualSpeed * kPetSpeedFactor);
  } else {
    // The last step overshoots the end: stand on it rather than one step short of it.
    SetPosition(followPath->GetPointAtDistance(actualSpeed > 0 ? length : 0));
    hxmCharacter->running = false;
    // At the stand the pet closes in on its offset from the defendant at the plain speed of 20;
    // after the return it goes to its discussion point at 24.
    if (actualSpeed > 0) {
      petTarget = hxmCharacter->transform()->position() + petTrialOffset;
      petSpeed = std::fabs(actualSpeed);
    } else {
      petTarget = petDiscussion;
      petSpeed = std::fabs(actualSpeed * kPetSpeedFactor);
    }
  }
  TellPetToGoTo(petTarget, petSpeed, dt);
}

void TrialDefendantMovement::TickAttached(float) {
  platform::Transform* at = attachTransform.Get();
  platform::Transform* self = hxmCharacter->transform();
  self->SetPosition(at->position());
  self->SetRotation(at->rotation());
  self->SetLocalScale(at->lossyScale());
  // The transform was written directly above, so the sorting position has to be recorded
  // separately.
  RecordSortingPosition();
  shouldResetPet = true;
  DeathAnimation* animation = Map().deathAnimation.Get();
  if (platform::Transform* petSpot = animation ? animation->petSpot.Get() : nullptr) WarpPetToPoint(petSpot->position());
  PetStopRunning();
  PetFaceTheMiddle();
}

// ---- DeadBodyMovement -----------------------------------------------------------------------

ICharacterMovement* DeadBodyMovement::Init(HxmCharacter* character) {
  hxmCharacter = character;
  platform::Vector3 position;
  GameSimulation* sim = Town().Simulation();
  // SetDeadBodyState has to come before Init for the cell to be chosen. A body without a state,
  // with another kill type, or seen from outside zone 101 goes to its town spot.
  if (deadBodyState && town::GetZone() == 101 && deadBodyState->killType == KillType::EXECUTED) {
    // Executed in the jail while we are there: it lies in the cell until the next day.
    if (sim && sim->observations)
      gameInfoChanged_ = sim->observations->gameInfo.OnDataChanged.Subscribe([this](const auto&) {
        // This handler holds a pointer to the component, so the subscription must not outlive it;
        // Exit resets it and OnDestroy calls Exit. Until then, each game info change during the
        // day places the body at its town spot again.
        if (town::GetPlayPhase() == PlayPhase::DAY && hxmCharacter && hxmCharacter->zoning) MoveToTownSpot();
      });
    if (character->zoning) {
      character->zoning->characterZoneId = 101;
      character->zoning->SetMyLayer();
    }
    position = town::ToVector(Tuning::JAIL_CELL);
  } else {
    if (character->zoning) {
      character->zoning->characterZoneId = -1;
      character->zoning->SetMyLayer();
    }
    position = Map().GetDeadBodyLocation(character->position());
  }
  keepMoving = false;
  SetPosition(position);
  return this;
}

// Reads hxmCharacter and its zoning without checks; the subscription handler tests both before
// calling.
void DeadBodyMovement::MoveToTownSpot() {
  keepMoving = false;
  SetPosition(Map().GetDeadBodyLocation(hxmCharacter->position()));
  hxmCharacter->zoning->characterZoneId = -1;
  hxmCharacter->zoning->SetMyLayer();
}

void DeadBodyMovement::SetPosition(platform::Vector3 position) {
  Log(platform::LogLevel::Info, "SetPosition " + Text(position));
  PlaceExactly(*hxmCharacter, position);
}

void DeadBodyMovement::Teleport(platform::Vector3 position) {
  keepMoving = false;
  SetPosition(position);
}

void DeadBodyMovement::Tick(float) {
  shouldRun = keepMoving;
  if (hxmCharacter) hxmCharacter->running = keepMoving;
}

// The component drives its own Tick with the engine's frame time. Tick checks for a character, so
// an Update before Init changes only the run flag.
void DeadBodyMovement::Update() { Tick(static_cast<float>(platform::Time::deltaTime())); }

void DeadBodyMovement::Start() {
  Log(platform::LogLevel::Info, "DeadBodyMovement::OnStart " + gameObject()->name());
  if (hxmCharacter)
    if (auto* sprite = hxmCharacter->GetComponent<CharacterSpriteMaterial>()) sprite->RecordSortingPosition();
}

// ---- CinematicMovement ----------------------------------------------------------------------

void CinematicMovement::Start() {
  characterSpriteMaterial = GetComponent<CharacterSpriteMaterial>();
  if (!characterSpriteMaterial) {
    Log(platform::LogLevel::Error, "CinematicMovement component requires CharacterSpriteMaterial.  Deleting.");
    platform::Object::Destroy(this);
  }
}

// Nothing here moves the figure, so its place is recorded every frame to keep up with whatever
// does. The check covers the time before Start has found the component, and the case where it
// found none.
void CinematicMovement::Update() {
  if (characterSpriteMaterial) characterSpriteMaterial->RecordSortingPosition();
}
