/*
 * Plays a scene that reveals one player. Init checks the record and hands its position to Reveal,
 * which stores it, swaps both figures in, hides the player's own figure and starts the music.
 * Update then either ends the scene because its phase is over or lets the countdown run. Both ways
 * of ending go through Cleanup, which gives the figures their colour back.
 */
#include "client/cinematics/TribunalCinematicPlayer.h"

#include <string>

#include "client/cinematics/CinematicCast.h"
#include "client/cinematics/CinematicSounds.h"
#include "client/game/Gamewise.h"
#include "platform/core/PlatformLog.h"
#include "rules/records/Tuning.h"

void FigureRevealCinematicPlayer::Reveal(int32_t position) {
  totalDuration = Tuning::MAYOR_REVEAL_TIME;
  // Must be set before CommonSetup, which reads it for the tint and the name.
  revealed_ = position;
  if (characterWrapper) characterWrapper->SwapWithCharacter(CinematicCast::SkinOf(position), true);
  if (silhouetteWrapper) silhouetteWrapper->SwapWithSilhouette(static_cast<int32_t>(silhouette_), true);
  CommonSetup();
  isEmulationMode = false;
  CinematicSounds::Music(music_, true);
}

void FigureRevealCinematicPlayer::CommonSetup() {
  // Alpha 0 makes the figure invisible; Cleanup undoes it.
  CinematicCast::TintAt(revealed_, {0, 0, 0, 0});
  if (textPlayer) textPlayer->ShowText(CinematicCast::Named(l10n(textKey_), revealed_));
}

void FigureRevealCinematicPlayer::Update() {
  if (!InPhase() && !Gamewise::IsLobbyPhase()) {
    Cleanup();
    return;
  }
  CinematicTiming::CountDownUnlessPreviewing(*this);
}

void FigureRevealCinematicPlayer::Cleanup() {
  if (finished()) return;
  // Every figure, not only the revealed one's: whatever hid them during the scene is over.
  SetAllCharactersToColor({1, 1, 1, 1});
  FinishAndDestroy();
}

void FigureRevealCinematicPlayer::StartEmulation() {
  CommonSetup();
  CinematicPlayer::StartEmulation();
}

TribunalCinematicPlayer::TribunalCinematicPlayer()
    : FigureRevealCinematicPlayer("CINE_TRIBUNAL", Role::MARSHAL, "Audio/Sfx/CinematicSFX/TribunalCinematic.wav") {
  totalDuration = Tuning::MAYOR_REVEAL_TIME;
}

void TribunalCinematicPlayer::Init(const std::shared_ptr<const ICinematicData>& data) {
  // The cast gives null for a missing record or one of another kind. Reveal is then skipped, and
  // the length set in the constructor still applies.
  roleRevealCinematic = std::dynamic_pointer_cast<const MarshalTribunalCinematicData>(data);
  if (!roleRevealCinematic) {
    platform::PlatformLog(platform::LogLevel::Warning, "TribunalCinematicPlayer started without a tribunal record");
    return;
  }
  const int32_t marshal = roleRevealCinematic->playerPosition;
  platform::PlatformLog(platform::LogLevel::Info, "MarshalTribunalCinematicData play cinematic for player " + std::to_string(marshal));
  Reveal(marshal);
}

bool TribunalCinematicPlayer::InPhase() const { return Gamewise::IsVotingPhase(); }
