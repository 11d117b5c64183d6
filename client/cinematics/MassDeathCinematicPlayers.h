#pragma once
// Scenes played in the town itself. The hex bomb and the mass death gather everyone at their
// discussion points; on wall-clock timers the victims are vaporised and then vanish, and the
// instigator and companions vanish in a puff; the scene ends on its summed frame times and
// makes everyone visible again. The pirate leaves with a player on a timeline started part way
// in. The executioner's departure is a scene the trial stage makes when the executioner record
// arrives.

#include <memory>
#include <vector>

#include "client/cinematics/AnimationWrapper.h"
#include "client/cinematics/CinematicPlayer.h"
#include "client/cinematics/CinematicTextPlayer.h"
#include "client/world/trial/TrialController.h"
#include "platform/core/Object.h"
#include "platform/render/Timeline.h"
#include "rules/records/Timers.h"

class HxmCharacter;

class GatheringCinematicPlayer : public CinematicPlayer {
 public:
  // The one-shot effects of the scene (they remove themselves).
  static constexpr const char* kVaporizeTemplate = "Cinematics/HexVaporize";
  static constexpr const char* kCharacterChangeTemplate = "Cinematics/CharacterChangeEffect";

  float elapsedDuration = 0;
  float timeUntilVaporize1 = 5.5f;
  float timeUntilVaporize2 = 5.7f;
  // Template data.
  float timeUntilDisplace = 6.5f;
  std::vector<std::unique_ptr<CallbackTimer>> callbackTimers;
  platform::Ref<HxmCharacter> instigator;
  std::vector<platform::Ref<HxmCharacter>> companions;
  std::vector<platform::Ref<HxmCharacter>> victims;

  bool isInWorld() const override { return true; }
  void Update() override;
  void Vaporize1();
  void Vaporize2();
  void Displace();

 protected:
  // Sorts the spawned characters, gathers them and starts the timers and the music.
  void Gather(int32_t instigatorPosition, const std::vector<int32_t>& companionPositions, bool ghostsAreCompanions,
              const char* music);
  virtual void BeforePuffs() {}
};

class HexBombCinematicPlayer final : public GatheringCinematicPlayer {
 public:
  HexBombCinematicPlayer();
  std::shared_ptr<const HexBombCinematicData> cinematicData;

  void Init(const std::shared_ptr<const ICinematicData>& data) override;
  void Cleanup() override;

 protected:
  void BeforePuffs() override;
};

class MassDeathCinematicPlayer final : public GatheringCinematicPlayer {
 public:
  MassDeathCinematicPlayer();
  std::shared_ptr<const MassDeathCinematicData> cinematicData;

  void Init(const std::shared_ptr<const ICinematicData>& data) override;
  void Cleanup() override;
};

class PirateLeavesWorldSpaceElements final : public platform::Component {
 public:
  platform::Ref<AnimationWrapper> pirateWrapper;
  platform::Ref<AnimationWrapper> characterWrapper;
  platform::Ref<platform::TimelineDirector> director;

  void Init(int32_t playerSkinId);
};

class PirateLeavesDeadbodyElements final : public platform::Component {
 public:
  platform::Ref<AnimationWrapper> pirateWrapper;
  platform::Vector3 lookAtPosition{};

  void Init(int32_t playerSkinId, int32_t targetId);
  void Start() override;
};

class PirateSimplyLeavesCinematicPlayer final : public CinematicPlayer {
 public:
  PirateSimplyLeavesCinematicPlayer();
  float elapsedDuration = 0;
  std::shared_ptr<const PirateSimplyLeavesCinematicData> cinematicData;
  float skipToTime = 4.55f;
  platform::Ref<PirateLeavesWorldSpaceElements> pirateLeavesWorldSpaceElements;

  bool isInWorld() const override { return true; }
  void Init(const std::shared_ptr<const ICinematicData>& data) override;
  void Update() override;
  void Cleanup() override;
  // Changes nothing in the playback.
  void StartEmulation() override {}
};

class ExecutionerLeavesFeatures final : public platform::Component, public ITrialExecutionerScene {
 public:
  platform::Ref<AnimationWrapper> victimWrapper;
  platform::Ref<platform::TextLabel> bigText;
  TrialExecutionerData trialExecutionerData;
  float totalTime = 0;
  float timeRemaining = 0;

  ExecutionerLeavesFeatures();
  void Init(const TrialExecutionerData& data) override;
  void Update() override;
  void CleanUp();
};
