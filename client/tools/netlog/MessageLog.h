#pragma once
// The log of both servers' traffic: a ring of the most recent messages as the log keeps them
// (MessageInspect::LoggedMessage), fed by the any-message events of the home and the game
// network services, leaving out the game messages too frequent to be worth keeping. The
// inspector lists what the ring holds.

#include <cstddef>
#include <deque>
#include <memory>

#include "client/tools/netlog/MessageInspectorRules.h"
#include "platform/core/Event.h"

class MessageLog {
 public:
  static constexpr size_t kCapacity = 1024;
  using Entry = std::shared_ptr<const MessageInspect::LoggedMessage>;

  explicit MessageLog(size_t capacity = kCapacity) : capacity_(capacity == 0 ? 1 : capacity) {}

  // The process's log, shown by every inspector.
  static MessageLog& Instance();

  // Subscribes to the home and the game network services of this run (again: anew, so a
  // client started again in the same process is followed, not the one before it).
  void Initialize();
  void Destroy();
  bool IsInitialized() const { return initialized_; }

  void HandleOnMessage(const MessageBase& message);
  static bool MessageExcludedFromLogging(const MessageBase& message) { return MessageInspect::MessageExcludedFromLogging(message); }

  const std::deque<Entry>& Messages() const { return messages_; }
  size_t Capacity() const { return capacity_; }
  // Raised for every message kept, after it was added (and the oldest dropped when full).
  platform::Event<const Entry&> OnLogged;

 private:
  size_t capacity_;
  std::deque<Entry> messages_;
  platform::Subscription home_;
  platform::Subscription game_;
  bool initialized_ = false;
};
