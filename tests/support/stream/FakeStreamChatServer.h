#pragma once
// A local stand-in for the streaming service's channel chat: a secure WebSocket server on
// 127.0.0.1 (a free port) that speaks the chat's line protocol as far as the client uses it.
// It answers the login (PASS and NICK: the welcome line for the accepted token, a refusing
// NOTICE and a close for any other), JOIN and PING, and keeps every line a client sent. Tests
// inject viewers' lines into the joined channel. Runs on a thread of its own.
//
// Kept free of the engine's headers: the WebSocket library is compiled in an older language
// mode.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class FakeStreamChatServer {
 public:
  struct Options {
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;
    std::string acceptedToken;  // "PASS oauth:<acceptedToken>" logs in
  };

  explicit FakeStreamChatServer(Options options);
  ~FakeStreamChatServer();
  FakeStreamChatServer(const FakeStreamChatServer&) = delete;
  FakeStreamChatServer& operator=(const FakeStreamChatServer&) = delete;

  // Listens and starts its thread; false when it cannot.
  bool Start();
  void Stop();
  uint16_t Port() const;
  std::string Address() const;  // wss://127.0.0.1:<port>

  // Every line clients sent, in order, without line ends.
  std::vector<std::string> Received() const;
  // Waits until a client sent `line` (or the limit passed).
  bool WaitForLine(const std::string& line, int limitMs = 20000) const;
  // The channel the logged-in client joined, without '#'; empty until then.
  std::string JoinedChannel() const;
  // Sends a viewer's chat line in the joined channel to every logged-in client.
  void InjectViewerLine(const std::string& viewer, const std::string& text);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace testsupport
