#pragma once
// What the game's interface needs of the cinematics, which live above this layer: whether the
// cinematic now playing hides the game's interface, and a notice right after each cinematic
// starts and right after it ends. The cinematics subsystem installs its own; until then the
// stand-in plays nothing unless told to.

#include "platform/core/Event.h"

class ICinematicUiSeam {
 public:
  virtual ~ICinematicUiSeam() = default;

  // Raised right after a cinematic starts and right after the current one ends.
  platform::Event<> OnCinematic;

  virtual bool IsCinematicPlaying() const = 0;
  // False while none plays. Every cinematic hides the interface except the role reveal, which
  // says so itself.
  virtual bool CurrentHidesGameUi() const = 0;

  // The installed seam, else the process-wide stand-in. An installed seam must outlive its use;
  // null puts the stand-in back.
  static ICinematicUiSeam& Current();
  static void Install(ICinematicUiSeam* seam);
};

// The cinematics screens replace it with theirs once they exist.
class StandInCinematicUi final : public ICinematicUiSeam {
 public:
  bool IsCinematicPlaying() const override { return playing_; }
  bool CurrentHidesGameUi() const override { return playing_ && hidesGameUi_; }

  // What the cinematics would report.
  void Play(bool hidesGameUi) {
    playing_ = true;
    hidesGameUi_ = hidesGameUi;
    OnCinematic.Raise();
  }
  void End() {
    playing_ = false;
    hidesGameUi_ = false;
    OnCinematic.Raise();
  }

 private:
  bool playing_ = false;
  bool hidesGameUi_ = false;
};
