#pragma once
// The component that keeps the drawing order of the town's characters and their attachments
// right by depth. The town world fills in the ordering; the game services only switch it on
// and off with each game and ask for one-off re-layerings around a camera position.

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class CharacterLayering : public platform::Component {
 public:
  void StartGame() { running_ = true; }
  void ShutdownGame() { running_ = false; }
  // Forgets every registered layered object.
  void Shutdown() { ++forgetCount_; }
  // One re-layering around the position on the next update.
  void ScheduleManualUpdate(const platform::Vector3& cameraPosition) { scheduledUpdate_ = cameraPosition; }

  bool IsRunning() const { return running_; }
  const std::optional<platform::Vector3>& ScheduledUpdate() const { return scheduledUpdate_; }
  int ForgetCount() const { return forgetCount_; }

 private:
  bool running_ = false;
  int forgetCount_ = 0;
  std::optional<platform::Vector3> scheduledUpdate_;
};
