#pragma once
// The trial stage of a map: puts the defendant on the execution apparatus (the one the
// defendant chose, or the map's default gallows), the prosecutor at the executioner's spot, the
// living players as a jeering crowd of black figures along a curved path in front of it, and
// hides the ghosts; plays the apparatus at the execution; and after the trial sends everyone
// back to their discussion points and puts the default apparatus back. It follows the trial
// record, the game info, the executioner record and the end of a hangman cinematic.
//
// TrialGallowsController lights the gallows by night while a trial is staged; GallowsCameraDolly
// keeps a camera cart on the line from the stage centre through the local character.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/shell/catalogs/DecorationService.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "rules/records/TrialRecords.h"

class AnimatorStateController;
class HxmCharacter;
class DeathAnimation;

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

// The scene an executioner's departure plays; the cinematics make it from its template.
class ITrialExecutionerScene {
 public:
  virtual ~ITrialExecutionerScene() = default;
  virtual void Init(const TrialExecutionerData& data) = 0;
};

class TrialController final : public platform::Component {
 public:
  static constexpr platform::Color kVisible{1, 1, 1, 1};
  static constexpr platform::Color kHidden{0, 0, 0, 0};
  static constexpr platform::Color kCrowdFigure{0, 0, 0, 1};
  // The hangman's role value: its silhouette stands at the executioner's spot.
  static constexpr int32_t kHangmanRole = 240;

  // The death-animation decoration of an id, 0 meaning the default of the local player's map;
  // none when the catalog has none. The decoration catalog by default.
  using DeathAnimationLookup = std::function<std::optional<PropDecoration>(int32_t id)>;
  static DeathAnimationLookup& LookUpDeathAnimation();
  // Makes the silhouette of a role under a parent; the cinematics install theirs. None by default.
  using SilhouetteMaker = std::function<platform::GameObject*(int32_t role, platform::Transform* parent)>;
  static SilhouetteMaker& MakeSilhouette();

  platform::Ref<platform::Transform> deathAnimationSpot;
  platform::Ref<DeathAnimation> currentDeathAnimation;
  platform::Ref<platform::GameObject> propInstance;
  std::vector<platform::Ref<HxmCharacter>> crowdCharacters;
  std::vector<platform::Ref<HxmCharacter>> nonCrowdCharacters;
  std::optional<TrialExecutionerData> trialExecutionerData;
  platform::Ref<HxmCharacter> defenseCharacter;
  platform::Ref<HxmCharacter> prosecutionCharacter;
  platform::Ref<platform::GameObject> hangmanSilhouette;
  bool doingTrial = false;
  bool doingHangmanIntro = false;
  // The template of the executioner-leaves scene.
  std::string executionerLeavesFeaturesTemplate = "Cinematics/ExecutionerLeavesFeatures";
  platform::Ref<platform::GameObject> executionerLeavesFeatures;

  void Start() override;
  void OnDestroy() override;

  void Validate();
  void SetupGallows();
  void CreateDeathAnimation(int32_t deathAnimationID);
  void DestroyDeathAnimation();
  void AttachProp(HxmCharacter* defendant);
  void DetachProp();
  void GetCrowd(std::vector<platform::Ref<HxmCharacter>>& crowd, std::vector<platform::Ref<HxmCharacter>>& nonCrowd);
  void SetUpCrowd(bool isHangman);
  void RestoreCrowd();
  void ResetTrial();
  void OnHangmanCinematicFinished();
  void HandleTrialExecutioner(const TrialExecutionerData& data);
  void PushGameCamera() {}
  void PopGameCamera() {}

  // Tints a character's figure; a missing one is skipped.
  static void TintCharacter(HxmCharacter* character, platform::Color color);
  static void TintPet(HxmCharacter* owner, platform::Color color);

 private:
  // Makes the apparatus of a decoration under the spot and registers it with the map.
  void Instantiate(const PropDecoration& decoration);
  void StageTrial(const TrialData& trial);

  platform::SubscriptionSet subscriptions_;
};

// The gallows' colour state: 1 while a staged trial runs at night, else 0.
class TrialGallowsController final : public platform::Component {
 public:
  platform::Ref<AnimatorStateController> gallowsAnimatorStateController;

  void Start() override;
  void OnDestroy() override;
  void ValidateColor();

 private:
  platform::SubscriptionSet subscriptions_;
};

class GallowsCameraDolly final : public platform::Component {
 public:
  platform::Ref<platform::Transform> centerPoint;
  platform::Ref<platform::Transform> cartPoint;
  float followDistance = 0;

  void Update() override;
};
