/*
 * Runs the trial stage from what the simulation reports. Changes to the trial, the game info or
 * the results lead to Validate, which reads the current data afresh and decides whether to stage a
 * trial, reset it or play the execution. StageTrial places the defendant, the prosecutor and the
 * crowd; ResetTrial undoes that and brings the map's gallows back. A hangman's trial takes two
 * steps: its figures stay hidden until the hangman cinematic is about to end, and
 * OnHangmanCinematicFinished then shows them. The flag doingTrial is what these steps share to
 * know whether a trial is on stage.
 */
#include "client/world/trial/TrialController.h"

#include <cmath>
#include <string>

#include "client/game/CinematicService.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/MapService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/ui/AnimatorStateController.h"
#include "client/world/TownServices.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/cast/CharacterModel.h"
#include "client/world/cast/CharacterZoning.h"
#include "client/world/cast/HxmCharacter.h"
#include "client/world/decorations/DeathAnimation.h"
#include "client/world/layers/Layers.h"
#include "client/world/movement/ICharacterMovement.h"
#include "client/world/pets/Pet.h"
#include "client/world/presentation/CharacterAnimationController.h"
#include "client/world/presentation/CharacterSpriteMaterial.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldRenderers.h"
#include "rules/observations/GameObservations.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/records/DeathRecords.h"

namespace {

void Log(platform::LogLevel level, const std::string& text) { platform::PlatformLog(level, text); }
void Info(const std::string& text) { Log(platform::LogLevel::Info, text); }

std::string Bool(bool value) { return value ? "True" : "False"; }

MapService& Map() { return GameServices::Instance().Map(); }

// The pointer is borrowed from the simulation's shared data, so it is for use at once and not for
// keeping; null means no game or no trial data.
const TrialData* CurrentTrial() {
  const GameSimulation* sim = Town().Simulation();
  return sim && sim->trialData.Data() ? sim->trialData.Data().get() : nullptr;
}

const GameInfo* CurrentGameInfo() {
  const GameSimulation* sim = Town().Simulation();
  return sim && sim->observations ? sim->observations->gameInfo.GetData().get() : nullptr;
}

// 0 stands for no choice of one's own: the default lookup below turns it into the map's own
// apparatus.
int32_t ChosenDeathAnimation(int32_t position) {
  const PlayerCustomizationSelections* selections = town::GetCustomizations(position);
  return selections ? selections->deathAnimation : 0;
}

void Teleport(HxmCharacter* character, platform::Vector3 to) {
  if (character && character->movement) character->movement->Teleport(to);
}

void FaceTheMiddle(HxmCharacter* character) {
  if (auto* material = character ? character->GetComponent<CharacterSpriteMaterial>() : nullptr) material->FaceTheMiddle();
}

CharacterAnimationController* AnimationOf(HxmCharacter* character) {
  return character ? character->GetComponentInChildren<CharacterAnimationController>(true) : nullptr;
}

void ToDiscussionPoint(HxmCharacter* character) {
  if (character) Teleport(character, Map().GetDiscussionPointLocation(character->position()));
}

// Without a cast the list is empty, so callers can loop over it without a check.
std::vector<HxmCharacter*> Spawned() {
  CastWorld* cast = CastWorld::Current();
  return cast ? cast->GetSpawnedCharacters() : std::vector<HxmCharacter*>{};
}

}  // namespace

// The lookup is one static object returned by reference, so assigning to it changes the lookup for
// every controller. It can be empty, which is why callers test it before they call it.
TrialController::DeathAnimationLookup& TrialController::LookUpDeathAnimation() {
  static DeathAnimationLookup lookup = [](int32_t id) -> std::optional<PropDecoration> {
    if (!Service::Exists() || !Service::Home().HasDecorations()) return std::nullopt;
    DecorationService& decorations = Service::Home().Decorations();
    // Any id but 0 asks for that very apparatus; 0 asks for the default of the map in the local
    // player's selections, or of map 0 when there are no selections.
    if (id != 0) return decorations.GetPropDecorationByType(DecorationType::DeathAnimation, id);
    const PlayerCustomizationSelections* mine = town::GetCustomizations(town::GetMyPosition());
    return decorations.GetDefaultDeathAnimationForMap(mine ? mine->mapId : 0);
  };
  return lookup;
}

TrialController::SilhouetteMaker& TrialController::MakeSilhouette() {
  // Empty until a maker is assigned; until then the hangman's scene ends without a silhouette.
  static SilhouetteMaker maker;
  return maker;
}

void TrialController::TintCharacter(HxmCharacter* character, platform::Color color) {
  if (!character) return;
  // The sprite material takes the colour when the character has one; the model's own sprite is
  // tinted only without it.
  if (auto* material = character->GetComponent<CharacterSpriteMaterial>()) {
    material->SetColor(color);
  } else if (character->characterModel && character->characterModel->Character) {
    character->characterModel->Character->SetColor(color);
  }
}

void TrialController::TintPet(HxmCharacter* owner, platform::Color color) {
  CastWorld* cast = CastWorld::Current();
  // The pet is looked up by its owner's position number, so a call for an owner without a pet does
  // nothing.
  Pet* pet = owner && cast ? cast->GetPetAtPosition(owner->position()) : nullptr;
  if (!pet) return;
  if (auto* sprite = pet->gameObject()->GetComponentInChildren<platform::render::SpriteRenderer>(true)) sprite->SetColor(color);
}

void TrialController::Start() {
  if (GameSimulation* sim = Town().Simulation()) {
    // The handlers that validate ignore the data they are handed, since Validate reads everything
    // from the simulation. That lets it combine the trial, the game info and the results whichever
    // of them changed.
    subscriptions_ += sim->trialData.OnChanged.Subscribe([this](const std::shared_ptr<TrialData>&) { Validate(); });
    if (sim->observations)
      subscriptions_ += sim->observations->gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>&) { Validate(); });
    subscriptions_ += sim->trialExecutionerData.Subscribe([this](const TrialExecutionerData& data) { HandleTrialExecutioner(data); });
    // The results phase comes before the results that say how the game was won, and its own
    // validation skips the stage for want of them: they validate again when they come.
    subscriptions_ += sim->gameResults.OnChanged.Subscribe([this](const std::shared_ptr<GameResults>&) { Validate(); });
  }
  CinematicService& cinematics = GameServices::Instance().Cinematic();
  subscriptions_ += cinematics.OnCinematicWillEnd.Subscribe([&cinematics, this](ICinematicPlayerSeam*) {
    if (cinematics.currentCinematicData && cinematics.currentCinematicData->cinematicType() == CinematicType::Hangman)
      OnHangmanCinematicFinished();
  });
  SetupGallows();
}

void TrialController::OnDestroy() {
  // The handlers capture this, so they must be gone before the controller is.
  subscriptions_.Clear();
  Info("TrialController - OnDestroy");
}

// Expects an empty stage: both callers destroy the old apparatus first. An object without a
// DeathAnimation is destroyed again, which leaves the stage empty.
void TrialController::Instantiate(const PropDecoration& decoration) {
  platform::GameObject* object = platform::Templates::Instantiate(decoration.prop, deathAnimationSpot.Get());
  auto* apparatus = object ? object->GetComponent<DeathAnimation>() : nullptr;
  if (!apparatus) {
    if (object) platform::Object::Destroy(object);
    Log(platform::LogLevel::Warning, "Failed to find death animation with ID " + std::to_string(decoration.decorationID));
    return;
  }
  apparatus->decorationId = decoration.decorationID;
  // The apparatus stands in the town: on the default layer every camera would draw it, the
  // interiors' too, which stand at the town's origin.
  SetLayerRecursively(*object, Layers::OutsideLayer);
  currentDeathAnimation = apparatus;
  Map().RegisterDeathAnimation(apparatus);
}

void TrialController::SetupGallows() {
  const std::optional<PropDecoration> gallows = LookUpDeathAnimation() ? LookUpDeathAnimation()(0) : std::nullopt;
  // An apparatus that is already the default one stays as the same object, which is why ResetTrial
  // has to clear its animator by hand. If the default is 7 and 9 is on stage, 9 is destroyed and 7
  // is made.
  if (currentDeathAnimation && gallows && currentDeathAnimation->decorationId == gallows->decorationID) return;
  DestroyDeathAnimation();
  if (!gallows || !platform::Templates::IsRegistered(gallows->prop)) {
    Log(platform::LogLevel::Warning, "Failed to find gallows");
    return;
  }
  Instantiate(*gallows);
}

void TrialController::CreateDeathAnimation(int32_t id) {
  // The old apparatus goes before the lookup, so when the id is not found SetupGallows meets an
  // empty stage and builds the default instead of returning early.
  DestroyDeathAnimation();
  const std::optional<PropDecoration> decoration = LookUpDeathAnimation() ? LookUpDeathAnimation()(id) : std::nullopt;
  if (!decoration || !platform::Templates::IsRegistered(decoration->prop)) {
    // A defendant whose chosen apparatus the catalogue lacks still stands trial, on the map's
    // own gallows, rather than on an empty stage.
    Log(platform::LogLevel::Warning, "Failed to find death animation with ID " + std::to_string(id) + "; the map's gallows stands in");
    SetupGallows();
    return;
  }
  Instantiate(*decoration);
}

void TrialController::DestroyDeathAnimation() {
  if (DeathAnimation* apparatus = currentDeathAnimation.Get()) {
    // The map's registration is cleared only if it still points at this apparatus, so that another
    // one registered since is not wiped out.
    if (Map().deathAnimation.Get() == apparatus) Map().RegisterDeathAnimation(nullptr);
    platform::Object::Destroy(apparatus->gameObject());
  }
  currentDeathAnimation = nullptr;
}

void TrialController::AttachProp(HxmCharacter* defendant) {
  DeathAnimation* apparatus = currentDeathAnimation.Get();
  const CharacterModel* model = defendant ? defendant->characterModel : nullptr;
  // Everything is checked before DetachProp, so a defendant without a prop, or an apparatus
  // without a hook, leaves the present prop where it is.
  if (!model || model->prop.empty() || !apparatus || !apparatus->propAttachment) return;
  DetachProp();
  propInstance = platform::Templates::Instantiate(model->prop, apparatus->propAttachment.Get());
  if (propInstance) propInstance->SetActive(true);
}

void TrialController::DetachProp() {
  if (propInstance) platform::Object::Destroy(propInstance.Get());
  propInstance = nullptr;
}

// Runs on every reported change and may run many times within one phase. doingTrial keeps a staged
// trial from being staged again, and the branches after that test reset the stage once the phase
// or the results call for it.
void TrialController::Validate() {
  const GameInfo* info = CurrentGameInfo();
  const GameSimulation* sim = Town().Simulation();
  const GameResults* results = sim && sim->gameResults.Data() ? sim->gameResults.Data().get() : nullptr;
  const WinType winType = results ? results->winType : WinType::NOT_SET;
  if (info && info->gamePhase == GamePhase::RESULTS && winType == WinType::NOT_SET) {
    // The game is over whatever the win type turns out to be: the crowd's black figures are
    // the players again, wherever the results find them (in their own rooms too). The stage
    // waits for the win type, which may keep the hanged one on it.
    RestoreCrowd();
    Info("Skipping trial validation because it is RESULTS phase but WinType is not set.");
    return;
  }
  // This has to outlive the reference below, which binds to it when there is no trial; an invalid
  // trial then passes through the same checks as a real one.
  const TrialData none = TrialData::Invalid();
  const TrialData& trial = CurrentTrial() ? *CurrentTrial() : none;
  const GamePhase gamePhase = info ? info->gamePhase : GamePhase::NONE;
  const PlayPhase playPhase = info ? info->playPhase : PlayPhase::NONE;
  const bool prosecution = trial.IsProsecution();
  const bool hangman = trial.IsHangman();
  const TrialPhase phase = trial.trialPhase;
  const bool starting = phase == TrialPhase::STARTING;
  if (starting) {
    trialExecutionerData.reset();
    // Everyone goes to the discussion points before StageTrial runs further down; the other way
    // round, this would undo its placing of the crowd.
    if (!prosecution)
      for (HxmCharacter* character : Spawned()) ToDiscussionPoint(character);
  }
  // Relies on the order of the TrialPhase values: PROSECUTION and whatever follows it count as
  // staged, with PRE_DEFENSE taken out by name.
  const bool staged = phase >= TrialPhase::PROSECUTION && phase != TrialPhase::PRE_DEFENSE;
  // A prosecution or a hangman's trial is staged as early as STARTING. Any other waits for a
  // staged phase during PLAY and TRIAL, so a client that first validates in the middle of a trial
  // still sets it up.
  const bool canStart = (starting && (prosecution || hangman)) ||
                        (gamePhase == GamePhase::PLAY && playPhase == PlayPhase::TRIAL && staged);
  Info("TrialControllerValidate phase: " + platform::EnumToString(phase) + ", doingTrial: " + Bool(doingTrial) +
       ", isProsecution: " + Bool(prosecution) + ", canStart: " + Bool(canStart) +
       ", isPreDefense: " + Bool(phase == TrialPhase::PRE_DEFENSE) + ", isStarting: " + Bool(starting) +
       ", isStartingProsecution: " + Bool(starting && prosecution));
  if (!doingTrial && canStart) {
    StageTrial(trial);
  } else if (gamePhase == GamePhase::RESULTS) {
    Info("Trial wintype: " + platform::EnumToString(winType) + " | GamePhase: " + platform::EnumToString(gamePhase));
    if (winType != WinType::HANGING) {
      ResetTrial();
    } else {
      // A hanging win keeps the stage with the hanged one on it; the crowd is gone.
      RestoreCrowd();
    }
  } else if (phase != TrialPhase::NONE && phase != TrialPhase::RETURNING) {
    // While the trial phase runs on, the stage is dropped only if the play phase is no longer
    // TRIAL.
    if (doingTrial && playPhase != PlayPhase::TRIAL) ResetTrial();
  } else if (doingTrial) {
    // The defendant is let go first, since ResetTrial may replace the apparatus that holds them.
    if (phase == TrialPhase::RETURNING && currentDeathAnimation) currentDeathAnimation->RemoveFromTrial();
    ResetTrial();
  }
  // Comes after the staging above, so that a trial staged in this very call can go straight on to
  // its execution.
  if (phase == TrialPhase::EXECUTION || phase == TrialPhase::HANGMAN_EXECUTION) {
    Info("Trial Execution!");
    if (currentDeathAnimation) currentDeathAnimation->PlayDeathAnimation();
  }
}

void TrialController::StageTrial(const TrialData& trial) {
  Info("TrialControllerValidate Starting Trial!");
  doingTrial = true;
  CastWorld* cast = CastWorld::Current();
  HxmCharacter* defendant = cast ? cast->GetCharacterByPosition(trial.defendantPosition) : nullptr;
  defenseCharacter = defendant;
  const int32_t id = ChosenDeathAnimation(trial.defendantPosition);
  const bool hangman = trial.IsHangman();
  // For a hangman's trial the defendant is only hidden here; choosing the apparatus, GoOnTrial and
  // the prop wait for OnHangmanCinematicFinished.
  if (hangman) doingHangmanIntro = true;
  if (defendant) {
    if (hangman) {
      // Unseen until the hangman's scene has shown who came for them.
      TintCharacter(defendant, kHidden);
    } else {
      // A chosen apparatus must be made before GoOnTrial and before the prosecutor is attached,
      // since both use whatever currentDeathAnimation holds by then. Only a defendant with id 0,
      // on the default gallows, gets the model's prop hung up.
      if (id != 0) CreateDeathAnimation(id);
      TintCharacter(defendant, kVisible);
      if (currentDeathAnimation) currentDeathAnimation->GoOnTrial(defendant);
      if (id == 0) AttachProp(defendant);
    }
    if (trial.IsProsecution()) {
      HxmCharacter* prosecutor = cast ? cast->GetCharacterByPosition(trial.prosecutorPosition) : nullptr;
      prosecutionCharacter = prosecutor;
      if (prosecutor) {
        TintCharacter(prosecutor, kVisible);
        if (prosecutor->movement)
          prosecutor->movement->AttachTo(currentDeathAnimation ? currentDeathAnimation->prosAndExeSpot.Get() : nullptr);
        prosecutor->transform()->SetLocalScale({1, 1, 1});
      }
    }
  } else {
    Log(platform::LogLevel::Warning, "TrialControllerValidate failed to find the defense character!");
  }
  // The crowd is gathered and placed even when the defendant was not found. The lists must be
  // filled before SetUpCrowd, which works on them alone.
  GetCrowd(crowdCharacters, nonCrowdCharacters);
  SetUpCrowd(hangman);
}

// Sorts the spawned characters into onlookers and ghosts, leaving out the defendant and the
// prosecutor. Both lists are emptied first, so an early return leaves nobody from an earlier trial
// in them.
void TrialController::GetCrowd(std::vector<platform::Ref<HxmCharacter>>& crowd,
                               std::vector<platform::Ref<HxmCharacter>>& nonCrowd) {
  crowd.clear();
  nonCrowd.clear();
  const TrialData* trial = CurrentTrial();
  if (!trial) {
    Log(platform::LogLevel::Error, "trialData is null in GetCrowd()");
    return;
  }
  CastWorld* cast = CastWorld::Current();
  if (!cast) {
    Log(platform::LogLevel::Error, "spawnedPlayers is null in GetCrowd()");
    return;
  }
  const std::vector<HxmCharacter*> spawned = cast->GetSpawnedCharacters();
  for (size_t i = 0; i < spawned.size(); ++i) {
    HxmCharacter* character = spawned[i];
    if (!character) {
      Log(platform::LogLevel::Error, "spawnedPlayer[" + std::to_string(i) + "] is null in GetCrowd()");
      continue;
    }
    if (character->position() == trial->defendantPosition || character->position() == trial->prosecutorPosition) continue;
    (character->isGhost ? nonCrowd : crowd).emplace_back(character);
  }
}

void TrialController::SetUpCrowd(bool isHangman) {
  const TrialFeatures& features = Map().features().trialFeatures;
  const size_t n = crowdCharacters.size();
  const SplinePath* large = &features.crowdPath_Close;
  const SplinePath* small = &features.smallerCrowdPath_Close;
  const DeathAnimationCamera camera =
      currentDeathAnimation ? currentDeathAnimation->deathAnimationCamera : DeathAnimationCamera::DEFAULT;
  // The pair of paths follows the camera distance of the apparatus on stage, so the apparatus has
  // to be in place before the crowd is set up; without one the close pair is used.
  if (camera == DeathAnimationCamera::FURTHER_BACK) {
    large = &features.crowdPath_Middle;
    small = &features.smallerCrowdPath_Middle;
  } else if (camera == DeathAnimationCamera::EVEN_FURTHER_BACK) {
    large = &features.crowdPath_Far;
    small = &features.smallerCrowdPath_Far;
  }
  // A crowd of up to smallerPathMaximum takes the small path: with a maximum of 5, five figures
  // use the small one and six the large one. A negative maximum is raised to 0 before the cast,
  // which would otherwise turn it into a huge number and pick the small path for any crowd.
  const SplinePath& path = static_cast<size_t>(std::max(features.smallerPathMaximum, 0)) < n ? *large : *small;
  // Counting from 1 and dividing by n + 1 puts four figures at 0.2, 0.4, 0.6 and 0.8 of the path.
  // A character that is gone leaves its place empty; the others do not close up.
  for (size_t i = 1; i <= n; ++i) {
    HxmCharacter* character = crowdCharacters[i - 1].Get();
    if (!character) continue;
    // Evenly spaced, none at the path's ends.
    const platform::Vector3 point = path.GetPointAtTime(static_cast<float>(i) / static_cast<float>(n + 1));
    Info("SetUpCrowd:: " + character->gameObject()->name() + " pos (" + std::to_string(point.x) + ", " +
         std::to_string(point.y) + ", " + std::to_string(point.z) + ")");
    Teleport(character, point);
    // In a hangman's trial the crowd is in place but unseen; OnHangmanCinematicFinished gives it
    // the crowd colour.
    TintCharacter(character, isHangman ? kHidden : kCrowdFigure);
    TintPet(character, kHidden);
    FaceTheMiddle(character);
    if (CharacterAnimationController* animation = AnimationOf(character)) animation->SetTrigger("Jeer");
  }
  // Ghosts are hidden where they are, with their pets; they are neither moved nor set jeering.
  for (auto& ghost : nonCrowdCharacters) {
    TintCharacter(ghost.Get(), kHidden);
    TintPet(ghost.Get(), kHidden);
  }
}

// Undoes the tints and the jeering but moves nobody. It keeps both lists, so it can run again for
// the same crowd, as it may during the results phase; with empty lists it only logs.
void TrialController::RestoreCrowd() {
  Info("Restoring crowd...");
  for (auto& member : crowdCharacters) {
    HxmCharacter* character = member.Get();
    if (!character) continue;
    TintCharacter(character, kVisible);
    if (CharacterAnimationController* animation = AnimationOf(character)) {
      // A "Jeer" trigger still pending could pull the character out of "Idle" again, so it is
      // cleared before the Play.
      if (animation->animator) animation->animator->ResetTrigger("Jeer");
      animation->Play("Idle");
    }
    TintPet(character, kVisible);
  }
  for (auto& ghost : nonCrowdCharacters) {
    TintCharacter(ghost.Get(), kVisible);
    TintPet(ghost.Get(), kVisible);
  }
  Info("Crowd restored.");
}

void TrialController::ResetTrial() {
  Info("ResetTrial");
  defenseCharacter = nullptr;
  doingHangmanIntro = false;
  // The prosecutor is detached from the stand before the teleport to the discussion point, and
  // prosecutionCharacter is cleared only once that is done.
  if (HxmCharacter* prosecutor = prosecutionCharacter.Get()) {
    if (prosecutor->movement) prosecutor->movement->AttachTo(nullptr);
    ToDiscussionPoint(prosecutor);
    FaceTheMiddle(prosecutor);
  }
  prosecutionCharacter = nullptr;
  if (hangmanSilhouette) {
    platform::Object::Destroy(hangmanSilhouette.Get());
    hangmanSilhouette = nullptr;
  } else {
    Info("ResetTrial - Hangman silhouette was null");
  }
  doingTrial = false;
  for (HxmCharacter* character : Spawned()) {
    // The hanged stay on the gallows for the town to see.
    const CharacterAnimationController* animation = AnimationOf(character);
    if (character && !(animation && animation->RecentlyHung())) ToDiscussionPoint(character);
  }
  RestoreCrowd();
  Info("Detaching prop and resetting gallows animator.");
  // The prop hangs under the apparatus, which SetupGallows may destroy, so it is detached first.
  DetachProp();
  SetupGallows();
  // This is either the apparatus that was just used, kept because it is the default, or a new one;
  // clearing the animator suits both.
  if (DeathAnimation* apparatus = currentDeathAnimation.Get(); apparatus && apparatus->animator) {
    // The apparatus' "Hanging" and "OnTrial" are bools: a trigger's reset would leave them set,
    // and the next "Idle" would run straight on into the execution again.
    for (const char* name : {"Hanging", "OnTrial"}) {
      const platform::AnimatorController* controller = apparatus->animator->runtimeAnimatorController().get();
      const platform::AnimatorControllerParameter* parameter = controller ? controller->FindParameter(name) : nullptr;
      if (parameter && parameter->type == platform::AnimatorControllerParameterType::Bool) {
        apparatus->animator->SetBool(name, false);
      } else {
        apparatus->animator->ResetTrigger(name);
      }
    }
    if (apparatus->gameObject()->activeInHierarchy()) apparatus->animator->Play("Idle");
  }
  // The lists are cleared last because RestoreCrowd above still needs them.
  crowdCharacters.clear();
  nonCrowdCharacters.clear();
}

void TrialController::OnHangmanCinematicFinished() {
  // Without a staged trial there is nobody to show, so a cinematic that ends after a reset changes
  // nothing.
  if (!doingTrial) {
    Info("OnHangmanCinematicFinished - !doingTrial early return");
    return;
  }
  for (auto& member : crowdCharacters) TintCharacter(member.Get(), kCrowdFigure);
  if (HxmCharacter* defendant = defenseCharacter.Get()) {
    TintCharacter(defendant, kVisible);
    const int32_t id = ChosenDeathAnimation(defendant->position());
    const std::optional<PropDecoration> gallows = LookUpDeathAnimation() ? LookUpDeathAnimation()(0) : std::nullopt;
    const int32_t defaultId = gallows ? gallows->decorationID : 0;
    // With a default of 7, the choices 0 and 7 keep the gallows on stage and bring the defendant's
    // prop, while 9 builds its own apparatus and brings none. Without a default, defaultId is 0
    // and any other choice is built.
    if (id != defaultId && id != 0) CreateDeathAnimation(id);
    if (currentDeathAnimation) currentDeathAnimation->GoOnTrial(defendant);
    if (id == defaultId || id == 0) AttachProp(defendant);
  } else {
    Info("OnHangmanCinematicFinished - defendant was null");
  }
  // Read only now, since CreateDeathAnimation may have replaced the apparatus, and its stand is
  // where the hangman goes.
  DeathAnimation* apparatus = currentDeathAnimation.Get();
  platform::Transform* spot = apparatus ? apparatus->prosAndExeSpot.Get() : nullptr;
  if (!spot) {
    const PlayerCustomizationSelections* mine = town::GetCustomizations(town::GetMyPosition());
    Info("OnHangmanCinematicFinished - attach point for death anim was null for death " +
         std::to_string(apparatus ? apparatus->decorationId : -1) + " on map " + std::to_string(mine ? mine->mapId : 0));
    return;
  }
  // A silhouette left from an earlier call is removed, so that the new one does not stand beside
  // it.
  if (hangmanSilhouette) platform::Object::Destroy(hangmanSilhouette.Get());
  else Info("OnHangmanCinematicFinished - Hangman silhouette was null");
  Info("OnHangmanCinematicFinished - Creating hangman silhouette");
  hangmanSilhouette = MakeSilhouette() ? MakeSilhouette()(kHangmanRole, nullptr) : nullptr;
  if (!hangmanSilhouette) {
    Info("OnHangmanCinematicFinished - Creating hangman silhouette FAILED");
    return;
  }
  hangmanSilhouette->transform()->SetPosition(spot->position());
}

void TrialController::HandleTrialExecutioner(const TrialExecutionerData& data) {
  // The data is kept even if the scene below cannot be made; Validate clears it when the next
  // trial is starting.
  trialExecutionerData = data;
  Info("HandleTrialExecutioner has " + std::to_string(data.executionEntries.size()) + " entries!");
  if (!platform::Templates::IsRegistered(executionerLeavesFeaturesTemplate)) {
    Log(platform::LogLevel::Error, "Failed to find executionerLeavesFeatures");
    return;
  }
  platform::GameObject* scene = platform::Templates::Instantiate(executionerLeavesFeaturesTemplate);
  if (!scene) return;
  scene->transform()->SetPosition({0, 0, 0});
  executionerLeavesFeatures = scene;
  // The entries reach the scene only through this interface; a template without it still appears,
  // but is told nothing.
  if (auto* features = scene->GetComponent<ITrialExecutionerScene>()) features->Init(data);
}

// ---- TrialGallowsController

void TrialGallowsController::Start() {
  // The stage starts with the map scene, after the game's services are up.
  if (GameSimulation* sim = Town().Simulation()) {
    if (sim->observations)
      subscriptions_ += sim->observations->daytime.OnDataChanged.Subscribe([this](const auto&) { ValidateColor(); });
    subscriptions_ += sim->trialData.OnChanged.Subscribe([this](const std::shared_ptr<TrialData>&) { ValidateColor(); });
  }
  // Sets the state once at the start, without waiting for the first change.
  ValidateColor();
}

void TrialGallowsController::OnDestroy() { subscriptions_.Clear(); }

void TrialGallowsController::ValidateColor() {
  const GameSimulation* sim = Town().Simulation();
  const TrialData* trial = CurrentTrial();
  const DaytimeState* daytime = sim && sim->observations ? sim->observations->daytime.GetData().get() : nullptr;
  // The same phases as in Validate, though here the trial must also be valid; neither the game
  // phase nor the play phase is asked.
  const bool staged = trial && trial->IsValid() && trial->trialPhase >= TrialPhase::PROSECUTION &&
                      trial->trialPhase != TrialPhase::PRE_DEFENSE;
  // State 1 needs both a staged trial and night; if the trial or the daytime is missing, the state
  // is 0.
  const int state = staged && daytime && daytime->IsNighttime() ? 1 : 0;
  if (gallowsAnimatorStateController) gallowsAnimatorStateController->SetState(state);
}

// ---- GallowsCameraDolly

void GallowsCameraDolly::Update() {
  CastWorld* cast = CastWorld::Current();
  HxmCharacter* main = cast ? cast->GetMainCharacter() : nullptr;
  if (!main || !centerPoint || !cartPoint) return;
  const platform::Vector3 at = main->transform()->position();
  platform::Vector3 d = at - centerPoint->position();
  const float distance = d.Magnitude();
  // At the centre itself there is no direction to find, and dividing by a distance near 0 would
  // give useless numbers; a zero d puts the cart right on the character.
  d = distance <= 1e-5f ? platform::Vector3{0, 0, 0} : d / distance;
  // The cart stands followDistance from the character, towards the centre: with the centre at x =
  // 0, the character at x = 10 and a distance of 4, it is at x = 6. A character closer than that
  // puts it past the centre, so x = 2 gives -2.
  cartPoint->SetPosition(at - d * followDistance);
}
