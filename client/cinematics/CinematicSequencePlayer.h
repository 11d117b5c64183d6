#pragma once
// Plays the entries of a sequence record one after another, each by the template of its kind.
// The sequence stays the service's current player for the whole list; its children are made at
// the scene root, are never current, and each next child starts in the frame the previous one
// ended. An entry without a template is skipped with a warning. Ending the sequence early ends
// its running child first.

#include <deque>
#include <memory>

#include "client/cinematics/CinematicPlayer.h"
#include "platform/core/Object.h"

class CinematicSequencePlayer final : public CinematicPlayer {
 public:
  bool isInWorld() const override { return false; }
  platform::Color GetGlobalTint() const override;
  void Init(const std::shared_ptr<const ICinematicData>& data) override;
  void Cleanup() override;
  void Update() override { PlayNext(); }

  // The running child, or none between children.
  CinematicPlayer* currentPlayer() const { return currentPlayer_.Get(); }
  bool isBeingDestroyed() const { return isBeingDestroyed_; }

 private:
  void PlayNext();
  void HandleOnCurrentPlayerFinished();

  // The record keeps the entries alive; the list holds what is still to play.
  std::shared_ptr<const SequenceCinematicData> record_;
  std::deque<const ICinematicEntry*> cinematicEntries;
  platform::Ref<CinematicPlayer> currentPlayer_;
  platform::Subscription childFinished_;
  bool isBeingDestroyed_ = false;
};
