#pragma once
// The overlays of a town meeting: a body reported and the bell rung. Each follows the
// simulation's meeting record; a meeting that fits shows the caller's character (and the body's)
// with a zinger line for `totalDuration` seconds. An ending meeting does not hide a shown
// overlay, its own timer does, and a showing's timer that runs out ends a later showing too.

#include <memory>
#include <random>
#include <string>

#include "client/cinematics/CinematicsTextKeys.h"
#include "client/cinematics/overlays/BaseCinematicOverlayController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Animator.h"
#include "platform/ui/TextLabel.h"
#include "rules/records/TrialRecords.h"

class SequencedAnimation;

// What the two meeting overlays share: the subscription, the timer and the clean-up.
class MeetingOverlayController : public BaseCinematicOverlayController {
 public:
  platform::Ref<platform::GameObject> Overlay;
  platform::Ref<platform::TextLabel> ZingerText;
  std::string zingerBaseString;
  int numZingers = 1;
  float totalDuration = 5;
  ZeraMeetingInfo zeraMeetingInfo;
  bool testMe = false;
  // Picks the zinger; seeded by a test that wants a known sequence.
  std::mt19937 random{std::random_device{}()};

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void HandleOnMeetingChanged(const ZeraMeetingInfo& info);
  void ShowCinematic(const ZeraMeetingInfo& info);
  void Remove();
  bool IsShowing() const { return Overlay && Overlay->activeSelf(); }
  // The key of the zinger shown next: the base followed by a number below numZingers.
  std::string PickZingerKey();

 protected:
  virtual platform::Camera* OverlayCamera() const = 0;
  virtual bool Fits(const ZeraMeetingInfo& info) const = 0;
  virtual ZeraMeetingInfo TestData() const = 0;
  // The zinger with the players' names in it, and the models and animations of the scene.
  virtual std::string Zinger(const std::string& text, const ZeraMeetingInfo& info) const = 0;
  virtual void Stage(const ZeraMeetingInfo& info) = 0;
  virtual void CleanupOldScreen() = 0;

 private:
  platform::Routine RemoveAfter(float seconds);
  platform::Subscription meeting_;
};

class BodyReportedOverlayController final : public MeetingOverlayController {
 public:
  platform::Ref<platform::GameObject> ReporterSpot, BodySpot;
  platform::Ref<platform::Camera> BodyReportedCamera;
  platform::Ref<SequencedAnimation> ReporterAnimation;

  BodyReportedOverlayController() { zingerBaseString = CinematicsTextKeys::kReportBodyZinger; }

 protected:
  platform::Camera* OverlayCamera() const override { return BodyReportedCamera.Get(); }
  bool Fits(const ZeraMeetingInfo& info) const override;
  ZeraMeetingInfo TestData() const override;
  std::string Zinger(const std::string& text, const ZeraMeetingInfo& info) const override;
  void Stage(const ZeraMeetingInfo& info) override;
  void CleanupOldScreen() override;
};

class RingBellOverlayController final : public MeetingOverlayController {
 public:
  platform::Ref<platform::GameObject> RingerSpot;
  platform::Ref<platform::Camera> RingBellCamera;
  platform::Ref<SequencedAnimation> RingerAnimation, BellAnimation;
  platform::Ref<platform::Animator> bellAnimator;

  RingBellOverlayController() { zingerBaseString = CinematicsTextKeys::kRingBellZinger; }

 protected:
  platform::Camera* OverlayCamera() const override { return RingBellCamera.Get(); }
  bool Fits(const ZeraMeetingInfo& info) const override;
  ZeraMeetingInfo TestData() const override;
  std::string Zinger(const std::string& text, const ZeraMeetingInfo& info) const override;
  void Stage(const ZeraMeetingInfo& info) override;
  void CleanupOldScreen() override;
};
