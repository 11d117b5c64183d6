#pragma once
// Shared by the streamer-link suites: the outcomes a sign-in raised and the streamer's seat.

#include <string>
#include <thread>

#include "client/shell/TwitchService.h"

namespace twitchtest {

struct OutcomeWatch {
  // Counts the service's connected and failure events, and whether failures arrived on the
  // thread that called Watch.
  void Watch(TwitchService& service) {
    mainThread = std::this_thread::get_id();
    failures = service.OnTwitchConnectionFailure.Subscribe([this] {
      ++failureCount;
      failedOnMainThread = std::this_thread::get_id() == mainThread;
    });
    connected = service.OnTwitchConnected.Subscribe([this](const std::string&, const std::string&) { ++connectedCount; });
  }
  // The streamer at seat 0 of fifteen seats that all count, alive while `alive` holds.
  static void SeatStreamer(TwitchService& service, const bool& alive) {
    service.SetGameView([&alive](TwitchTallyWindow& w) {
      w.alive = alive;
      w.myPosition = 0;
      w.seatValidAndAlive = [](int32_t seat) { return seat >= 0 && seat < 15; };
    });
  }

  std::thread::id mainThread = std::this_thread::get_id();
  int failureCount = 0, connectedCount = 0;
  bool failedOnMainThread = false;
  platform::Subscription failures, connected;
};

}  // namespace twitchtest
