#pragma once
// The scripted game's trial and proposal scenes, each on its own option: the execution that
// follows a guilty verdict (the trial moves on to EXECUTION and the client's gallows plays),
// trials the hangman opens (the trial starts in its STARTING phase with the hangman as
// prosecutor, which plays the hangman's scene), and at the first night a proposal from the
// first living bot to the player: PROPOSAL Intro starts the scene, Waiting opens the choice,
// the player's answer is taken once and the outcome goes to everyone; no answer in time is a
// refusal.

#include <cstdint>
#include <optional>

#include "protocol/game/ActionMessages.h"

namespace testserver {

struct ScriptedProposal {
  int32_t admirer = -1;
  int32_t other = -1;
  // Seconds on the game's clock by which the one proposed to must answer; -1 once decided.
  double answerBy = -1;
  // The outcome sent; none while the choice is open or before a proposal.
  std::optional<ProposalStatus> outcome;
  // Answers refused (a second one, one from another seat, one for another proposal).
  int refused = 0;
  bool open() const { return answerBy >= 0; }
};

}  // namespace testserver
