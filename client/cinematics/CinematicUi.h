#pragma once
// The cinematics' answer to the game interface: what the current player of the game's cinematic
// service says, and a notice after each start and end. It follows the registry's service of
// the moment, so a registry made anew (a client started again) is followed too.

#include "client/ui/seams/CinematicSeam.h"
#include "platform/core/Event.h"

class CinematicService;

class CinematicUi final : public ICinematicUiSeam {
 public:
  bool IsCinematicPlaying() const override;
  bool CurrentHidesGameUi() const override;
  // Subscribes to the registry's current service (again when it changed).
  void Follow() const;

 private:
  CinematicService& Service() const;
  mutable CinematicService* followed_ = nullptr;
  mutable platform::Subscription subscription_;
};
