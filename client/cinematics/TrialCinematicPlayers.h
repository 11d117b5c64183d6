#pragma once
// Scenes about one or two players over the game view: the hangman coming for the defendant,
// the prosecution opening a trial, a proposal and its answer, a knighting and the mayor's
// reveal. Each counts its length down from its tuning constant; a developer preview keeps the
// hangman, mayor and proposal scenes until the preview has run.

#include <functional>
#include <memory>

#include "client/cinematics/AnimationWrapper.h"
#include "client/cinematics/CinematicPlayer.h"
#include "client/cinematics/CinematicTextPlayer.h"
#include "client/cinematics/TribunalCinematicPlayer.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Animator.h"
#include "protocol/game/ActionMessages.h"

class GameMessage;

class HangmanCinematicPlayer final : public CinematicPlayer {
 public:
  HangmanCinematicPlayer();
  platform::Ref<AnimationWrapper> targetPlayerWrapper;
  platform::Ref<CinematicTextPlayer> bigText;
  std::shared_ptr<const HangmanCinematicData> hangmanCinematicData;

  bool isInWorld() const override { return false; }
  void Init(const std::shared_ptr<const ICinematicData>& data) override;
  void Update() override;
};

// The whole scene is the template's animation.
class ProsecutionCinematicPlayer final : public CinematicPlayer {
 public:
  ProsecutionCinematicPlayer();
  std::shared_ptr<const ProsecutionCinematicData> prosecutionCinematic;

  bool isInWorld() const override { return false; }
  void Init(const std::shared_ptr<const ICinematicData>& data) override;
  void Update() override { CountDown(); }
};

// The admirer proposes to another player; the one proposed to answers with the template's
// buttons, once. The server moves the status on (waiting, then accepted or declined).
class ProposalCinematicPlayer final : public CinematicPlayer {
 public:
  ProposalCinematicPlayer();
  // Where the answer goes; the game's network by default.
  static std::function<bool(GameMessage&)>& SendAnswer();

  // Int "State" (the status), bools "IGetToChoose" and "IChoseAlready".
  platform::Ref<platform::Animator> animator;
  platform::Ref<AnimationWrapper> admirerWrapper;
  platform::Ref<AnimationWrapper> otherCharacterWrapper;
  std::shared_ptr<const ProposeCinematicData> proposalCinematicData;
  ProposalStatus proposalStatus = ProposalStatus::None;
  bool iGetToChoose = false;
  bool chose = false;
  float timerTime = 0;
  float timerTimeTotal() const;

  bool IsProposalCinematic() const override { return true; }
  void HandleProposalMessage(const ProposalMessage& message) override;
  bool isInWorld() const override { return false; }
  void Init(const std::shared_ptr<const ICinematicData>& data) override;
  void Update() override;
  void Cleanup() override;
  void StartEmulation() override;

  void SetProposalStatus(ProposalStatus status);
  void OnClickYes() { Answer(ProposalStatus::Accepted); }
  void OnClickNo() { Answer(ProposalStatus::Declined); }

 private:
  void Answer(ProposalStatus answer);
  platform::Routine Emulate();
};

class KnightedCinematicPlayer final : public CinematicPlayer {
 public:
  KnightedCinematicPlayer();
  platform::Ref<AnimationWrapper> knightedCharacter;
  platform::Ref<AnimationWrapper> silhouetteWrapper;
  platform::Ref<CinematicTextPlayer> textPlayer;
  std::shared_ptr<const KnightedCinematicData> knightedCinematic;

  bool isInWorld() const override { return false; }
  void Init(const std::shared_ptr<const ICinematicData>& data) override;
  void Update() override { CountDown(); }
};

// Ends with the mayor-reveal phase (or the role reveal), whatever time is left.
class MayorRevealCinematicPlayer final : public FigureRevealCinematicPlayer {
 public:
  MayorRevealCinematicPlayer();
  std::shared_ptr<const MayorRevealCinematicData> roleRevealCinematic;

  void Init(const std::shared_ptr<const ICinematicData>& data) override;

 protected:
  bool InPhase() const override;
};
