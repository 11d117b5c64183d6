#pragma once
// Helpers for tests of the reliable-UDP transport, header-only so that only suites linking
// platform/net pay for them: a listener that records every event (with whether it came inside
// a poll, on the polling thread), and a loop that polls managers until a condition holds.

#include <chrono>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/PlatformLog.h"
#include "platform/net/NetManager.h"

namespace testsupport {

class RecordingListener : public platform::net::INetEventListener {
 public:
  enum class Kind { Connected, Disconnected, Receive, Error, Request };
  struct Entry {
    Kind kind;
    uint64_t peerId = 0;
    std::vector<uint8_t> data;  // received bytes, request data, or disconnect data
    bool hasData = false;       // a disconnect came with a data reader
    uint8_t channel = 0;
    platform::net::DeliveryMethod method = platform::net::DeliveryMethod::ReliableOrdered;
    platform::net::DisconnectReason reason = platform::net::DisconnectReason::ConnectionFailed;
    int errorCode = 0;
    bool insidePoll = false;
    std::thread::id thread;
  };

  std::vector<Entry> entries;
  // How requests are answered; accepted when unset.
  std::function<void(platform::net::ConnectionRequest&)> onRequest;
  std::function<void(platform::net::NetPeer&)> onConnected;
  std::function<void(platform::net::NetPeer&, const platform::net::DisconnectInfo&)> onDisconnected;
  // The peers this side accepted, in order.
  std::vector<std::shared_ptr<platform::net::NetPeer>> accepted;

  // Polls the manager and notes that its events came from inside the poll.
  void Poll(platform::net::NetManager& manager) {
    insidePoll_ = true;
    manager.PollEvents();
    insidePoll_ = false;
  }

  size_t Count(Kind kind) const {
    size_t n = 0;
    for (const Entry& e : entries) n += e.kind == kind;
    return n;
  }
  const Entry* First(Kind kind) const {
    for (const Entry& e : entries)
      if (e.kind == kind) return &e;
    return nullptr;
  }
  std::vector<std::vector<uint8_t>> Received() const {
    std::vector<std::vector<uint8_t>> result;
    for (const Entry& e : entries)
      if (e.kind == Kind::Receive) result.push_back(e.data);
    return result;
  }

  void OnPeerConnected(platform::net::NetPeer& peer) override {
    Add(Kind::Connected, peer.Id());
    if (onConnected) onConnected(peer);
  }
  void OnPeerDisconnected(platform::net::NetPeer& peer, const platform::net::DisconnectInfo& info) override {
    Entry& e = Add(Kind::Disconnected, peer.Id());
    e.reason = info.reason;
    e.hasData = info.additionalData.HasData();
    const auto raw = info.additionalData.RawData();
    e.data.assign(raw.begin(), raw.end());
    if (onDisconnected) onDisconnected(peer, info);
  }
  void OnNetworkError(const platform::net::NetEndPoint&, int socketErrorCode) override {
    Add(Kind::Error, 0).errorCode = socketErrorCode;
  }
  void OnNetworkReceive(platform::net::NetPeer& peer, platform::net::PacketReader& reader, uint8_t channel,
                        platform::net::DeliveryMethod method) override {
    Entry& e = Add(Kind::Receive, peer.Id());
    e.channel = channel;
    e.method = method;
    reader.TryGetBytes(reader.AvailableBytes(), e.data);
  }
  void OnConnectionRequest(platform::net::ConnectionRequest& request) override {
    Entry& e = Add(Kind::Request, 0);
    const auto raw = request.data.RawData();
    e.data.assign(raw.begin(), raw.end());
    if (onRequest) {
      onRequest(request);
    } else if (auto peer = request.Accept()) {
      accepted.push_back(peer);
    }
  }

  // Every event so far came from inside a poll, on the polling thread.
  bool AllInsidePoll(std::thread::id pollingThread) const {
    for (const Entry& e : entries)
      if (!e.insidePoll || e.thread != pollingThread) return false;
    return true;
  }

 private:
  Entry& Add(Kind kind, uint64_t peerId) {
    Entry e;
    e.kind = kind;
    e.peerId = peerId;
    e.insidePoll = insidePoll_;
    e.thread = std::this_thread::get_id();
    entries.push_back(std::move(e));
    return entries.back();
  }

  bool insidePoll_ = false;
};

struct Polled {
  platform::net::NetManager* manager;
  RecordingListener* listener;
};

// Polls every manager about once a millisecond until `done` holds or `limit` passes; returns
// whether `done` held. The limit only bounds a failing test; nothing is timed by it.
inline bool PumpUntil(std::initializer_list<Polled> polled, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (true) {
    for (const Polled& p : polled)
      if (p.manager->IsRunning()) p.listener->Poll(*p.manager);
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Polls every manager for `duration`, for tests that check that nothing more happens.
inline void PumpFor(std::initializer_list<Polled> polled, std::chrono::milliseconds duration) {
  PumpUntil(polled, [] { return false; }, duration);
}

// Captures the platform log like PlatformLogCapture, but safe against lines written by the
// transport's network threads while the test reads.
class LockedPlatformLog {
 public:
  LockedPlatformLog() {
    platform::SetPlatformLogSink([this](platform::LogLevel, std::string_view text) {
      std::lock_guard lock(mutex_);
      lines_.emplace_back(text);
    });
  }
  ~LockedPlatformLog() { platform::SetPlatformLogSink({}); }
  LockedPlatformLog(const LockedPlatformLog&) = delete;
  LockedPlatformLog& operator=(const LockedPlatformLog&) = delete;

  bool Contains(std::string_view part) const {
    std::lock_guard lock(mutex_);
    for (const std::string& line : lines_)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  std::string Dump() const {
    std::lock_guard lock(mutex_);
    std::string all;
    for (const std::string& line : lines_) all += line + "\n";
    return all;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

inline std::vector<uint8_t> PatternBytes(size_t size, uint8_t seed) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 31 + (i >> 8));
  return bytes;
}

inline std::vector<uint8_t> TextBytes(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace testsupport
