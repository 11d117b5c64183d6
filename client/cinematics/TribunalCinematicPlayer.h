#pragma once
// A player revealed over the game view: their character beside their role's silhouette and a
// big line with their name, while their own figure in the town is hidden; the scene ends after
// its length or at once when its phase is over, and every figure is shown again. The marshal's
// tribunal ends with the vote; the mayor's reveal (TrialCinematicPlayers.h) with its phase.
// Outside a game's phases (the lobby, where the developer preview plays) only the countdown
// ends them.

#include <cstdint>
#include <memory>

#include "client/cinematics/AnimationWrapper.h"
#include "client/cinematics/CinematicPlayer.h"
#include "client/cinematics/CinematicTextPlayer.h"
#include "platform/core/Object.h"
#include "rules/roles/RoleEnums.h"

class FigureRevealCinematicPlayer : public CinematicPlayer {
 public:
  platform::Ref<AnimationWrapper> characterWrapper;
  platform::Ref<AnimationWrapper> silhouetteWrapper;
  platform::Ref<CinematicTextPlayer> textPlayer;

  bool isInWorld() const override { return false; }
  void Update() override;
  void Cleanup() override;
  void StartEmulation() override;
  void CommonSetup();

 protected:
  FigureRevealCinematicPlayer(const char* textKey, Role silhouette, const char* music)
      : textKey_(textKey), silhouette_(silhouette), music_(music) {}
  void Reveal(int32_t position);
  virtual bool InPhase() const = 0;

 private:
  const char* textKey_;
  Role silhouette_;
  const char* music_;
  int32_t revealed_ = -1;
};

class TribunalCinematicPlayer final : public FigureRevealCinematicPlayer {
 public:
  TribunalCinematicPlayer();
  std::shared_ptr<const MarshalTribunalCinematicData> roleRevealCinematic;

  void Init(const std::shared_ptr<const ICinematicData>& data) override;

 protected:
  bool InPhase() const override;
};
