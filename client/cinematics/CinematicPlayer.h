#pragma once
// The base of every cinematic player: the component at the root of a cinematic template. The
// service makes a copy, calls Init with the data record, and from then on the player runs
// itself: it times its own length every frame, and at its end raises OnFinished, tells the
// service and destroys its object (at the end of that frame, so the frame's other updates still
// run). Label signals of a timeline on the player's object reach RecieveLabelSignal.
// Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "client/game/CinematicService.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

class CinematicPlayer : public platform::Component, public ICinematicPlayerSeam {
 public:
  // The kind the template serves (editor data; nothing reads it).
  CinematicType cinematicType = CinematicType::None;
  platform::Event<> OnFinished;
  platform::Color globalTintColor = platform::Color::White();
  // Seconds the player lasts; set from its tuning constant when it is made.
  float totalDuration = 0;
  // While a developer preview runs, a countdown player outlives its countdown.
  bool isEmulationMode = false;

  platform::Color GetGlobalTint() const override { return globalTintColor; }
  // Ends the player once: OnFinished, the service's EndCinematic, the object destroyed.
  void Cleanup() override { FinishAndDestroy(); }
  virtual void RecieveLabelSignal(const std::string& label);
  bool finished() const { return finished_; }

  // A preview from the developer menu: the player stays until its full length has passed.
  void StartEmulation() override;

  void Awake() override;
  void OnDestroy() override;

  // The text of a key (the key itself without the home services).
  static std::string Localized(std::string_view key);

  // Tints of the town's spawned characters, their pets and the dead bodies; missing ones are
  // skipped.
  static void SetAllCharactersToColor(platform::Color color);
  static void SetAllPetsToColor(platform::Color color);
  static void SetAllBodiesToColor(platform::Color color);

 protected:
  static CinematicService& Service();
  std::string l10n(std::string_view key) const { return Localized(key); }
  // On the effects channel at a fixed pitch; nothing without the home services.
  static void PlaySound(std::string_view sound);

  // The per-frame patterns of the players.
  void CountDown();
  void CountDownWithPreviewGuard();
  void CountElapsed();
  float elapsed = 0;

  void FinishAndDestroy();

 private:
  platform::Routine EmulationWait(float seconds);
  platform::Subscription labelSignals_;
  std::weak_ptr<CinematicService*> service_;
  bool finished_ = false;
};

// A player that only lasts its length: the scenes of the kinds whose own players come later play
// their template's timeline with it. Counts its elapsed time up to its length.
class TimedCinematicPlayer : public CinematicPlayer {
 public:
  bool hidesGameUi_ = true;
  bool isInWorld_ = false;
  bool hidesGameUi() const override { return hidesGameUi_; }
  bool isInWorld() const override { return isInWorld_; }
  void Init(const std::shared_ptr<const ICinematicData>& data) override;
  void Update() override { CountElapsed(); }
  // A label of the template's timeline plays its sound; others get the base warning.
  void RecieveLabelSignal(const std::string& label) override;

  // The record the player was started with.
  std::shared_ptr<const ICinematicData> data;
  // Sounds by timeline label (template data).
  std::map<std::string, std::string> labelSounds;
};
