/*
 * Answers the interface from the registry's current cinematic service and passes that service's
 * notices on. Each query goes through Follow first, so a replaced service is picked up.
 */
#include "client/cinematics/CinematicUi.h"

#include "client/game/CinematicService.h"
#include "client/game/GameServices.h"

CinematicService& CinematicUi::Service() const {
  Follow();
  return *followed_;
}

void CinematicUi::Follow() const {
  CinematicService& current = GameServices::Instance().Cinematic();
  if (followed_ == &current) return;
  followed_ = &current;
  subscription_ = current.OnCinematic.Subscribe([this](ICinematicPlayerSeam*) {
    const_cast<CinematicUi*>(this)->OnCinematic.Raise();
  });
}

bool CinematicUi::IsCinematicPlaying() const { return Service().IsCinematicPlaying(); }

bool CinematicUi::CurrentHidesGameUi() const {
  // A null player counts as not hiding the interface.
  const ICinematicPlayerSeam* player = Service().GetCurrentCinematic();
  return player && player->hidesGameUi();
}
