/*
 * Works through a queue of cinematic entries with one child player at a time. Update calls
 * PlayNext, which does nothing while a child runs; a child's finish notice drops that child and
 * calls PlayNext directly. Once the queue is empty PlayNext calls Cleanup, so a normal end and an
 * early one share one path.
 */
#include "client/cinematics/CinematicSequencePlayer.h"

#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"

void CinematicSequencePlayer::Init(const std::shared_ptr<const ICinematicData>& data) {
  record_ = std::dynamic_pointer_cast<const SequenceCinematicData>(data);
  cinematicEntries.clear();
  if (!record_) {
    platform::PlatformLog(platform::LogLevel::Warning, "CinematicSequencePlayer started without a sequence record");
    return;
  }
  for (const auto& entry : record_->cinematicEntries)
    if (entry) cinematicEntries.push_back(entry.get());
}

platform::Color CinematicSequencePlayer::GetGlobalTint() const {
  if (CinematicPlayer* child = currentPlayer_.Get()) return child->GetGlobalTint();
  return globalTintColor;
}

void CinematicSequencePlayer::PlayNext() {
  if (isBeingDestroyed_ || currentPlayer_) return;
  if (cinematicEntries.empty()) {
    Cleanup();
    return;
  }
  const ICinematicEntry* entry = cinematicEntries.front();
  // The entry leaves the queue before the lookup, so one that fails is not tried again and the
  // next Update goes on to the one after it.
  cinematicEntries.pop_front();
  const platform::Template* found = Service().GetCinematicPlayerTemplate(entry->type());
  CinematicPlayer* child = found ? found->Instantiate<CinematicPlayer>() : nullptr;
  if (!child) {
    platform::PlatformLog(platform::LogLevel::Warning, "Failed to find a player for type " + platform::EnumToString(entry->type()));
    return;
  }
  currentPlayer_ = child;
  // The child shares the sequence record's ownership of its entry's data.
  child->Init(std::shared_ptr<const ICinematicData>(record_, &entry->GetData()));
  childFinished_ = child->OnFinished.Subscribe([this] { HandleOnCurrentPlayerFinished(); });
}

void CinematicSequencePlayer::HandleOnCurrentPlayerFinished() {
  if (currentPlayer_) {
    childFinished_.Reset();
    currentPlayer_ = nullptr;
  }
  PlayNext();
}

void CinematicSequencePlayer::Cleanup() {
  if (finished()) return;
  // Set before the child's Cleanup: if the child reports its end from there, PlayNext sees the
  // flag and starts nothing new.
  isBeingDestroyed_ = true;
  if (CinematicPlayer* child = currentPlayer_.Get()) child->Cleanup();
  FinishAndDestroy();
}
