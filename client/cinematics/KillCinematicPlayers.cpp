/*
 * Stages scenes from a typed record: each Init casts its data, then fills the text and figures and
 * starts the music. A record of the wrong type is logged, and the authored scene is left as it
 * stands. The conjurer's scene has a second step, run when its timeline sends the "Alert" label,
 * which reads the record Init stored. Figures and texts are optional, so each is checked before
 * use.
 */
#include "client/cinematics/KillCinematicPlayers.h"

#include <string>

#include "client/cinematics/CinematicCast.h"
#include "client/cinematics/CinematicSounds.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "rules/records/Tuning.h"
#include "rules/roles/RoleEnums.h"

namespace {

void Warn(const std::string& text) { platform::PlatformLog(platform::LogLevel::Warning, text); }

void SetActive(AnimationWrapper* wrapper, bool active) {
  if (wrapper) wrapper->gameObject()->SetActive(active);
}

}  // namespace

void CountdownSceneCinematicPlayer::Update() { CinematicTiming::CountDownUnlessPreviewing(*this); }

// ---- conjurer

ConjurerKillCinematicPlayer::ConjurerKillCinematicPlayer() { totalDuration = Tuning::CONJURER_KILL_TIME; }

// The record is kept in a member because CharacterAlert needs didKill again later, long after this
// call has returned.
void ConjurerKillCinematicPlayer::Init(const std::shared_ptr<const ICinematicData>& data) {
  conjurerKillCinematicData = std::dynamic_pointer_cast<const ConjurerKillCinematicData>(data);
  if (!conjurerKillCinematicData) {
    Warn("ConjurerKillCinematicPlayer started without a conjurer record");
    return;
  }
  const int32_t other = conjurerKillCinematicData->otherPosition;
  // The same flag picks the headline here and the target's reaction in CharacterAlert, so the two
  // must keep agreeing.
  const char* key = conjurerKillCinematicData->didKill ? "CINE_CONJURER_BIG_TEXT" : "CINE_CONJURER_BIG_TEXT_DEFENDED";
  if (bigText) bigText->ShowText(CinematicCast::Named(l10n(key), other));
  if (conjurerSilhouetteWrapper) conjurerSilhouetteWrapper->SwapWithSilhouette(static_cast<int32_t>(Role::CONJURER), true);
  if (otherCharacterWrapper) otherCharacterWrapper->SwapWithCharacter(CinematicCast::SkinOf(other), true);
  CinematicSounds::Music("Audio/Sfx/CinematicSFX/ConjurerCinematic.wav", true);
}

// Does nothing without a target figure or a record. The target stops running first, in either
// outcome; then a kill triggers HexBomb, while a defended target gets the shield effect on its own
// transform.
void ConjurerKillCinematicPlayer::CharacterAlert() {
  AnimationWrapper* other = otherCharacterWrapper.Get();
  if (!other || !conjurerKillCinematicData) return;
  other->BoolOff("isRunning");
  if (conjurerKillCinematicData->didKill) {
    other->Trigger("HexBomb");
    return;
  }
  platform::GameObject* shield = platform::Templates::Instantiate(kShieldEffectTemplate, other->transform());
  // A shield that cannot be created costs only the effect: the scene goes on after the warning.
  if (!shield) Warn("ConjurerKillCinematicPlayer - no shield effect");
}

// "Alert" is used up here, and all other labels go on to the base class. Dropping that last call
// would cut off whatever the base does with them.
void ConjurerKillCinematicPlayer::RecieveLabelSignal(const std::string& label) {
  if (label == "Alert") {
    CharacterAlert();
    return;
  }
  CinematicPlayer::RecieveLabelSignal(label);
}

// ---- deputy

DeputyKillCinematicPlayer::DeputyKillCinematicPlayer() { totalDuration = Tuning::DEPUTY_KILL_TIME; }

// The text names the deputy's seat and not the target's; the target appears only as a figure.
void DeputyKillCinematicPlayer::Init(const std::shared_ptr<const ICinematicData>& data) {
  deputyKillCinematicData = std::dynamic_pointer_cast<const DeputyKillCinematicData>(data);
  if (!deputyKillCinematicData) {
    Warn("DeputyKillCinematicPlayer started without a deputy record");
    return;
  }
  const int32_t deputy = deputyKillCinematicData->deputyPosition;
  if (bigText) bigText->ShowText(CinematicCast::Named(l10n("CINE_ROLE_DEPUTY_SHOOTS"), deputy));
  if (deputyPlayerCharacterWrapper) deputyPlayerCharacterWrapper->SwapWithCharacter(CinematicCast::SkinOf(deputy), false);
  if (otherCharacterWrapper)
    otherCharacterWrapper->SwapWithCharacter(CinematicCast::SkinOf(deputyKillCinematicData->otherPosition), false);
  CinematicSounds::Music("Audio/Sfx/CinematicSFX/DeputyCinematic.wav", true);
}

// ---- doomsayer

DoomsayerLeavesCinematicPlayer::DoomsayerLeavesCinematicPlayer() { totalDuration = Tuning::DOOMSAYER_LEAVES_TIME; }

// Slot k pairs targets[k] with roles[k], so both arrays and the two widget arrays must keep the
// same order.
void DoomsayerLeavesCinematicPlayer::Init(const std::shared_ptr<const ICinematicData>& data) {
  doomsayerLeavesCinematicData = std::dynamic_pointer_cast<const DoomsayerLeavesCinematicData>(data);
  if (!doomsayerLeavesCinematicData) {
    Warn("DoomsayerLeavesCinematicPlayer started without a doomsayer record");
    return;
  }
  const DoomsayerLeavesCinematicData& record = *doomsayerLeavesCinematicData;
  if (doomsayerSilhouetteWrapper) doomsayerSilhouetteWrapper->SwapWithSilhouette(static_cast<int32_t>(Role::DOOMSAYER), true);
  if (doomsayerPlayerWrapper) doomsayerPlayerWrapper->SwapWithCharacter(CinematicCast::SkinOf(record.playerPosition), true);
  // Loaded once and then kept in the member. If loading fails, the figures are still set up and
  // the role pictures keep their template sprites.
  if (!roleData)
    if (std::optional<UIRoleData> loaded = UIRoleData::Load()) roleData = std::make_shared<const UIRoleData>(std::move(*loaded));
  for (size_t k = 0; k < kSlots; ++k) {
    AnimationWrapper* wrapper = otherCharacterWrappers[k].Get();
    platform::Image* picture = otherCharacterRoles[k].Get();
    // A record with fewer guesses shows only those: an empty slot shows neither figure nor role.
    const bool guessed = record.targets[k] >= 0;
    SetActive(wrapper, guessed);
    // A guess whose role is NONE still shows its figure, but without a picture beside it.
    if (picture) picture->gameObject()->SetActive(guessed && record.roles[k] != Role::NONE);
    if (!guessed) continue;
    if (wrapper) wrapper->SwapWithCharacter(CinematicCast::SkinOf(record.targets[k]), true);
    const UIRoleDataInstance* entry = nullptr;
    if (roleData)
      for (const UIRoleDataInstance& row : roleData->roleDataList)
        if (row.role == record.roles[k]) {
          // Points into the list owned by roleData, which the member keeps alive, so no copy is
          // needed. The first row for the role is taken.
          entry = &row;
          break;
        }
    // A role the table does not know keeps the template's picture.
    if (entry && picture && !entry->roleIcon.empty()) picture->SetSprite(platform::Sprite::Create(entry->roleIcon, {96, 96}));
  }
  CinematicSounds::Music("Audio/Sfx/CinematicSFX/DoomsayerCinematic.wav", true);
}
