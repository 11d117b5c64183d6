#pragma once
// The day's account of each death, one dead player at a time, as the server walks the town
// through the who-died subphases. WhoDiedAndHowPanel writes the account line by line on the
// tombstone (each line holds the queue for its delay), shows the last will and the death note
// read-only and closes them shortly before their subphase ends; WhoDiedAndHowTombstonePanel is
// the tombstone whose height follows its text; WhoDiedAndHowController is the town's side (the
// pirate's departure and the who-died music).
//
// Names and notes come from the server: a name is escaped before it replaces "%name%", and a
// note with mark-up or a blocked word is shown redacted.

#include <cstdint>
#include <string>
#include <vector>

#include "client/cinematics/CinematicTextPlayer.h"
#include "client/ui/LastWillCommonElementsPanel.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "rules/records/DeathRecords.h"

class GameInfo;
class WhoDiedAndHowPhaseMessage;

class WhoDiedAndHowTombstonePanel final : public CinematicTextPlayer {
 public:
  static constexpr float kInterpTime = 0.25f;
  static constexpr float kInterpMaxSpeed = 200;

  platform::Ref<platform::CanvasGroup> tombstoneCanvas;
  platform::Ref<platform::Image> tombstoneImage;
  float tombstoneHeightMinimum = 460;
  float tombstoneHeightExtra = 240;
  float currentVelocity = 0;

  // Every line the tombstone is given, as written (the headless client prints them).
  static platform::Event<const std::string&>& OnLineAdded();

  void AddLine(const std::string& line) override;
  void Update() override;
};

class WhoDiedAndHowPanel final : public UIController {
 public:
  struct DelayLineInfo {
    bool shown = false;
    float delay = 0;
    std::string text;
  };

  platform::Ref<WhoDiedAndHowTombstonePanel> tombstonePanel;
  platform::Ref<LastWillCommonElementsPanel> lastWillPanel;
  platform::Ref<BaseLWDNCommonElementsPanel> deathNotePanel;
  // The panel's animator: its "State" is the subphase, with the bools "HasLastWill" and
  // "HasDeathNote".
  platform::Ref<platform::Animator> stateController;
  platform::Ref<platform::CanvasGroup> mainCanvasGroup;

  int32_t currentPlayerNumber = -1;
  float currentPhaseTime = 0;
  std::vector<DelayLineInfo> lines;
  float stateTimeout = -1;
  WhoDiedAndHowSubphase stateToTimeout = WhoDiedAndHowSubphase::None;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void HandleOnGameInfoChanged(const GameInfo& info);
  void HandleWhoDiedAndHow(const WhoDiedAndHowPhaseMessage& message);
  void HandleSubphaseNone();
  void HandleSubphaseWhoDied(float phaseTime);
  void HandleSubphaseLastWill(float phaseTime, const std::string& will);
  void HandleSubphaseDeathNote(float phaseTime, const std::string& dn);
  void HandleSubphaseRole(float phaseTime);
  void AddLine(const std::string& newLine, float delay);

  // Called by the panel's animations.
  void OnLastWillReady();
  void OnDeathNoteReady();
  void OnLastWillClosing();
  void OnDeathNoteClosing();

  // The animator state the panel last set (-1 once a timed panel has closed).
  int currentState() const { return currentState_; }

 private:
  void SetState(int state);
  void SetBool(const char* name, bool value);
  const KillRecord* FindKillRecord() const;
  // The note as shown: redacted, filtered or as written.
  std::string ShownNote(const std::string& note) const;
  void ShowNoteReadOnly(BaseLWDNCommonElementsPanel* panel, const std::string& note);

  int currentState_ = 0;
  platform::SubscriptionSet subscriptions_;
};

class WhoDiedAndHowController final : public platform::Component {
 public:
  static constexpr const char* kMusic = "Audio/Music/WDAH.wav";

  // The pirate's departure (its scenes come with the pirate's own cinematics).
  platform::Template pirateByDeadbodyElements;
  platform::Ref<platform::GameObject> pirateLeavesDeadbodyElementsInstance;
  platform::Template pirateWorldSpaceElements;
  platform::Ref<platform::GameObject> pirateWorldSpaceElementsInstance;
  WhoDiedAndHowSubphase currentSubphase = WhoDiedAndHowSubphase::None;

  void Start() override;
  void OnDestroy() override;

  void HandleWhoDiedAndHow(const WhoDiedAndHowPhaseMessage& message);
  void StartPirateSubphase(const WhoDiedAndHowPhaseMessage& message);
  void EndPirateSubphase();

 private:
  platform::Subscription subscription_;
};
