/*
 * Drives the cinematics of the hangman, the prosecution, the proposal, the knighting and the
 * mayor's reveal. In each, Init casts the general record to its own kind and sets the stage from
 * the positions in it; except for the prosecution, a record of the wrong kind is logged and the
 * staging skipped. The proposal is the interactive one: status messages move it through its
 * states, and the player proposed to may send one answer. Its timer is kept apart from the scene's
 * total length.
 */
#include "client/cinematics/TrialCinematicPlayers.h"

#include <string>

#include "client/cinematics/CinematicCast.h"
#include "client/cinematics/CinematicSounds.h"
#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/game/NetworkService.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/cast/HxmCharacter.h"
#include "client/world/movement/ICharacterMovement.h"
#include "platform/core/Engine.h"
#include "platform/core/PlatformLog.h"
#include "rules/records/Tuning.h"
#include "rules/roles/RoleEnums.h"

namespace {

void Warn(const std::string& text) { platform::PlatformLog(platform::LogLevel::Warning, text); }

}  // namespace

// ---- hangman

HangmanCinematicPlayer::HangmanCinematicPlayer() { totalDuration = Tuning::HANGMAN_INTRO_TIME; }

void HangmanCinematicPlayer::Init(const std::shared_ptr<const ICinematicData>& data) {
  // The cast gives null for missing data or another kind of record, and the scene then keeps its
  // wrapper and text as they were.
  hangmanCinematicData = std::dynamic_pointer_cast<const HangmanCinematicData>(data);
  if (!hangmanCinematicData) {
    Warn("HangmanCinematicPlayer started without a hangman record");
    return;
  }
  const int32_t defendant = hangmanCinematicData->playerPosition;
  if (targetPlayerWrapper) targetPlayerWrapper->SwapWithCharacter(CinematicCast::SkinOf(defendant), true);
  if (bigText) bigText->ShowText(CinematicCast::Named(l10n("GUI_GAME_HANGMAN_HAS_COME"), defendant));
  // The hangman's theme plays over the trial's music.
  CinematicSounds::Music("Audio/Sfx/CinematicSFX/HangmanCinematic.wav", false);
}

void HangmanCinematicPlayer::Update() { CinematicTiming::CountDownUnlessPreviewing(*this); }

// ---- prosecution

ProsecutionCinematicPlayer::ProsecutionCinematicPlayer() { totalDuration = Tuning::PROSECUTION_CINEMATIC_TIME; }

// Stores the record without testing it, so prosecutionCinematic may be null and readers have to
// check.
void ProsecutionCinematicPlayer::Init(const std::shared_ptr<const ICinematicData>& data) {
  prosecutionCinematic = std::dynamic_pointer_cast<const ProsecutionCinematicData>(data);
  totalDuration = Tuning::PROSECUTION_CINEMATIC_TIME;
}

// ---- proposal

ProposalCinematicPlayer::ProposalCinematicPlayer() { totalDuration = Tuning::PROPOSAL_TIME_TOTAL; }

// Hands out a reference to one function shared by all proposal players, so assigning to it
// replaces how answers are sent. The default goes through the network service, which is looked up
// at the time of sending.
std::function<bool(GameMessage&)>& ProposalCinematicPlayer::SendAnswer() {
  static std::function<bool(GameMessage&)> send = [](GameMessage& message) {
    return GameServices::Instance().Network().Send(message);
  };
  return send;
}

// The same constant that SetProposalStatus loads into timerTime, so timerTime divided by it gives
// the share of time left.
float ProposalCinematicPlayer::timerTimeTotal() const { return Tuning::PROPOSAL_TIME_CHOOSE; }

void ProposalCinematicPlayer::Init(const std::shared_ptr<const ICinematicData>& data) {
  totalDuration = Tuning::PROPOSAL_TIME_TOTAL;
  proposalCinematicData = std::dynamic_pointer_cast<const ProposeCinematicData>(data);
  if (!proposalCinematicData) {
    Warn("ProposalCinematicPlayer started without a proposal record");
    return;
  }
  if (admirerWrapper) admirerWrapper->SwapWithCharacter(CinematicCast::SkinOf(proposalCinematicData->admirerPosition), true);
  if (otherCharacterWrapper)
    otherCharacterWrapper->SwapWithCharacter(CinematicCast::SkinOf(proposalCinematicData->otherPosition), true);
  // Must be known before SetProposalStatus, which passes it to the animator along with the state.
  // The admirer and onlookers get false.
  iGetToChoose = proposalCinematicData->otherPosition == Gamewise::GetMyPosition();
  SetProposalStatus(ProposalStatus::Intro);
  if (animator) animator->SetBool("IChoseAlready", false);
  CinematicSounds::Music("Audio/Sfx/CinematicSFX/AdmirerCinematic.wav", true);
}

// The one place where the status changes, so the field and the animator keep in step. The enum's
// number is itself the animator state, so renumbering it would change which animation plays.
void ProposalCinematicPlayer::SetProposalStatus(ProposalStatus status) {
  proposalStatus = status;
  if (animator) {
    animator->SetInteger("State", static_cast<int>(status));
    animator->SetBool("IGetToChoose", iGetToChoose);
  }
  // Entering Waiting starts the choosing time afresh, also when that status arrives twice. Other
  // states leave the timer running.
  if (status == ProposalStatus::Waiting) timerTime = Tuning::PROPOSAL_TIME_CHOOSE;
}

void ProposalCinematicPlayer::HandleProposalMessage(const ProposalMessage& message) {
  // A status for another proposal than the one shown is not ours to show.
  if (proposalCinematicData && (message.admirerPosition != proposalCinematicData->admirerPosition ||
                                message.otherPosition != proposalCinematicData->otherPosition)) {
    Warn("ProposalCinematicPlayer - dropped a status for another proposal");
    return;
  }
  SetProposalStatus(message.status);
}

void ProposalCinematicPlayer::Answer(ProposalStatus answer) {
  // Set ahead of the test below, so the animator is told even when nothing is sent, as in
  // emulation.
  if (animator) animator->SetBool("IChoseAlready", true);
  // One answer, from the one proposed to; a second tap (or a viewer's) sends nothing.
  if (isEmulationMode || chose || !iGetToChoose || !proposalCinematicData) return;
  // Set before sending, so that a further call already finds the answer given.
  chose = true;
  ProposalMessage message(static_cast<uint8_t>(proposalCinematicData->admirerPosition),
                          static_cast<uint8_t>(proposalCinematicData->otherPosition), answer);
  // The function can be replaced by an empty one; calling that would throw, hence the test.
  if (SendAnswer()) SendAnswer()(message);
}

void ProposalCinematicPlayer::Update() {
  // Stops at the first value that is not above zero, so it can end slightly below: 0.01 left and a
  // frame of 0.016 give -0.006. Readers should treat negative as zero.
  if (timerTime > 0) timerTime -= static_cast<float>(platform::Time::deltaTime());
  CinematicTiming::CountDownUnlessPreviewing(*this);
}

void ProposalCinematicPlayer::Cleanup() {
  // The countdown and Emulate can both lead here; a finished scene must not teleport the player or
  // finish a second time.
  if (finished()) return;
  // At night the player's own character is put back at the origin before the scene goes. Without a
  // world, character or movement this step is left out.
  if (Gamewise::IsNight())
    if (CastWorld* cast = CastWorld::Current())
      if (HxmCharacter* me = cast->GetMainCharacter(); me && me->movement) me->movement->Teleport({0, 0, 0});
  FinishAndDestroy();
}

void ProposalCinematicPlayer::StartEmulation() {
  // Set before the routine starts, so that Answer sends nothing during the whole emulation.
  isEmulationMode = true;
  totalDuration = Tuning::PROPOSAL_TIME_TOTAL;
  StartRoutine(Emulate());
}

// Plays a proposal from an onlooker's side, without messages: intro, waiting, then declined, each
// held for its tuned time. It sets the states directly and ends through Cleanup.
platform::Routine ProposalCinematicPlayer::Emulate() {
  iGetToChoose = false;
  SetProposalStatus(ProposalStatus::Intro);
  co_await platform::WaitSeconds{Tuning::PROPOSAL_INTRO_TIME};
  SetProposalStatus(ProposalStatus::Waiting);
  co_await platform::WaitSeconds{Tuning::PROPOSAL_TIME_CHOOSE};
  SetProposalStatus(ProposalStatus::Declined);
  co_await platform::WaitSeconds{Tuning::PROPOSAL_TIME_RESULT};
  Cleanup();
}

// ---- knighted

KnightedCinematicPlayer::KnightedCinematicPlayer() { totalDuration = Tuning::KNIGHTED_TIME; }

void KnightedCinematicPlayer::Init(const std::shared_ptr<const ICinematicData>& data) {
  knightedCinematic = std::dynamic_pointer_cast<const KnightedCinematicData>(data);
  if (!knightedCinematic) {
    Warn("KnightedCinematicPlayer started without a knighted record");
    return;
  }
  const int32_t knighted = knightedCinematic->knightedPosition;
  if (knightedCharacter) knightedCharacter->SwapWithCharacter(CinematicCast::SkinOf(knighted), true);
  // The silhouette is always the monarch's, whoever was knighted; only the character and the text
  // follow the record.
  if (silhouetteWrapper) silhouetteWrapper->SwapWithSilhouette(static_cast<int32_t>(Role::MONARCH), true);
  totalDuration = Tuning::KNIGHTED_TIME;
  if (textPlayer) textPlayer->ShowText(CinematicCast::Named(l10n("CINE_KNIGHTED_BIG_TEXT"), knighted));
}

// ---- mayor reveal

MayorRevealCinematicPlayer::MayorRevealCinematicPlayer()
    : FigureRevealCinematicPlayer("CINE_MAYOR_REVEAL", Role::MAYOR, "Audio/Sfx/CinematicSFX/MayorCinematic.wav") {
  totalDuration = Tuning::MAYOR_REVEAL_TIME;
}

void MayorRevealCinematicPlayer::Init(const std::shared_ptr<const ICinematicData>& data) {
  totalDuration = Tuning::MAYOR_REVEAL_TIME;
  roleRevealCinematic = std::dynamic_pointer_cast<const MayorRevealCinematicData>(data);
  // Reveal needs the position from the record, so without one nothing is revealed.
  if (!roleRevealCinematic) {
    Warn("MayorRevealCinematicPlayer started without a mayor reveal record");
    return;
  }
  platform::PlatformLog(platform::LogLevel::Info,
                        "MayorRevealCinematicPlayer for player " + std::to_string(roleRevealCinematic->playerPosition));
  Reveal(roleRevealCinematic->playerPosition);
}

// The role reveal phase counts as well as the mayor's own.
bool MayorRevealCinematicPlayer::InPhase() const { return Gamewise::IsMayorRevealPhase() || Gamewise::IsRoleRevealPhase(); }
