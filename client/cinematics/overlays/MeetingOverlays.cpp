/*
 * Stages a town meeting on screen. A change of the simulation's meeting record goes through the
 * subclass's Fits test; if it passes, ShowCinematic clears the old scene, takes the full screen,
 * fills in the zinger, lets the subclass stage its models and starts a removal timer. The base
 * class owns that order, and the subclasses supply the test, the text and the scene. The overlay
 * camera is held from Start to OnDestroy, whether or not anything is showing.
 */
#include "client/cinematics/overlays/MeetingOverlays.h"

#include "client/game/GameSimulation.h"
#include "client/game/Gamewise.h"
#include "client/shell/catalogs/CatalogSupport.h"
#include "client/world/art/ArtComponents.h"
#include "client/world/cast/CharacterModel.h"
#include "foundation/text/Replace.h"
#include "platform/core/GameObject.h"

namespace {

std::string NameAt(int32_t position) {
  const GameSimulation* sim = Gamewise::GetCurrentGameSim();
  return sim ? sim->GetDisplayName(position) : std::string();
}

// The model of the player at a seat on a spot, with the spot's sequence begun on it.
CharacterModel* StagePlayer(BaseCinematicOverlayController& overlay, int32_t position,
                            const platform::Ref<platform::GameObject>& spot, const platform::Ref<SequencedAnimation>& sequence) {
  CharacterModel* model = overlay.CreateModelOfPlayer(position, spot ? spot->transform() : nullptr, "ReporterModel");
  platform::Animator* animator = model ? model->GetComponentInChildren<platform::Animator>(true) : nullptr;
  if (animator && sequence) sequence->Begin(*animator);
  return model;
}

void EndSequence(const platform::Ref<SequencedAnimation>& sequence) {
  if (sequence) sequence->End();
}

}  // namespace

void MeetingOverlayController::Start() {
  if (Overlay) Overlay->SetActive(false);
  // Start looks for the simulation once; if there is none at this moment, meeting changes never
  // reach this overlay.
  if (GameSimulation* sim = Gamewise::GetCurrentGameSim())
    meeting_ = sim->zeraMeeting.OnChanged.Subscribe([this](const std::shared_ptr<ZeraMeetingInfo>& info) {
      if (info) HandleOnMeetingChanged(*info);
    });
  AddOverlayCamera(OverlayCamera());
}

void MeetingOverlayController::Update() {
  if (!testMe) return;
  testMe = false;
  // Goes straight to the showing without asking Fits, so the test data appears whatever the real
  // meeting is. Without a simulation the names in the zinger are empty.
  ShowCinematic(TestData());
}

void MeetingOverlayController::OnDestroy() {
  StopAllRoutines();
  RemoveFullscreenUI();
  // The callback holds a bare pointer to this controller, so the subscription must not outlive it.
  meeting_.Reset();
  RemoveOverlayCamera(OverlayCamera());
}

void MeetingOverlayController::HandleOnMeetingChanged(const ZeraMeetingInfo& info) {
  if (Fits(info)) ShowCinematic(info);
}

std::string MeetingOverlayController::PickZingerKey() {
  // The distribution needs a lower bound no higher than its upper one, so a numZingers of 0 or
  // less counts as 1 and gives the suffix 0. With 3 zingers the suffix is 0, 1 or 2.
  const int count = numZingers > 0 ? numZingers : 1;
  return zingerBaseString + std::to_string(std::uniform_int_distribution<int>(0, count - 1)(random));
}

void MeetingOverlayController::ShowCinematic(const ZeraMeetingInfo& info) {
  CleanupOldScreen();
  zeraMeetingInfo = info;
  if (Overlay) Overlay->SetActive(true);
  AddFullscreenUI();
  if (ZingerText) ZingerText->SetText(Zinger(l10n(PickZingerKey()), info));
  Stage(info);
  StartRoutine(RemoveAfter(totalDuration));
}

platform::Routine MeetingOverlayController::RemoveAfter(float seconds) {
  co_await platform::WaitSeconds{seconds};
  // Remove stops all routines, this one included, so it has to stay the last step.
  Remove();
}

void MeetingOverlayController::Remove() {
  StopAllRoutines();
  CleanupOldScreen();
  if (Overlay) Overlay->SetActive(false);
  RemoveFullscreenUI();
}

bool BodyReportedOverlayController::Fits(const ZeraMeetingInfo& info) const {
  return info.isActive && info.targetId >= 0 && info.reporterId >= 0;
}

ZeraMeetingInfo BodyReportedOverlayController::TestData() const {
  ZeraMeetingInfo info;
  // Seat 1 reports the body of seat 2. The kill type is not BURNING, so Stage goes on to show the
  // body as well.
  info.Start(1, 2, KillType::DEFAULT);
  return info;
}

std::string BodyReportedOverlayController::Zinger(const std::string& text, const ZeraMeetingInfo& info) const {
  return ReplaceAll(ReplaceAll(text, "%reporter%", NameAt(info.reporterId)), "%body%", NameAt(info.targetId));
}

void BodyReportedOverlayController::Stage(const ZeraMeetingInfo& info) {
  StagePlayer(*this, info.reporterId, ReporterSpot, ReporterAnimation);
  // A burnt body leaves nothing to show.
  if (info.killType == KillType::BURNING) return;
  CharacterModel* body = CreateModelOfPlayer(info.targetId, BodySpot ? BodySpot->transform() : nullptr, "TargetModel");
  if (platform::Animator* animator = body ? body->GetComponentInChildren<platform::Animator>(true) : nullptr)
    animator->SetTrigger("Dead");
}

void BodyReportedOverlayController::CleanupOldScreen() {
  // The sequence runs on the animator of the model at the spot, so it ends before that model is
  // removed.
  EndSequence(ReporterAnimation);
  RemoveAllChildren(ReporterSpot.Get());
  RemoveAllChildren(BodySpot.Get());
}

bool RingBellOverlayController::Fits(const ZeraMeetingInfo& info) const {
  return info.isActive && info.reporterId >= 0 && info.targetId == ZeraMeetingInfo::BELL_ID;
}

ZeraMeetingInfo RingBellOverlayController::TestData() const {
  ZeraMeetingInfo info;
  info.Start(0, ZeraMeetingInfo::BELL_ID, KillType::NONE);
  return info;
}

std::string RingBellOverlayController::Zinger(const std::string& text, const ZeraMeetingInfo& info) const {
  return ReplaceAll(text, "%ringer%", NameAt(info.reporterId));
}

void RingBellOverlayController::Stage(const ZeraMeetingInfo& info) {
  StagePlayer(*this, info.reporterId, RingerSpot, RingerAnimation);
  if (bellAnimator && BellAnimation) BellAnimation->Begin(*bellAnimator);
}

void RingBellOverlayController::CleanupOldScreen() {
  EndSequence(RingerAnimation);
  RemoveAllChildren(RingerSpot.Get());
}
