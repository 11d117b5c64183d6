// Feeds outside bytes to the streamer link's chat: first as one protocol line, then as the
// text messages its socket delivers (0x01 between messages) to a signed-in chat client on a
// memory transport, whose events are then drained on this thread. Nothing may crash, and no
// answer the client sends may hold a line break before its end (one command per line).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzQuietLog.h"
#include "platform/net/MainThreadDispatcher.h"
#include "platform/net/StreamChatClient.h"

namespace {

using namespace platform::net;

class MemoryTransport final : public IChatTransport {
 public:
  bool Open(const std::string&, Callbacks c, std::string&) override {
    callbacks = std::move(c);
    return true;
  }
  void Send(const std::string& text) override {
    const size_t end = text.find_first_of("\r\n");
    if (end != text.size() - 2 || text.compare(end, 2, "\r\n") != 0) std::abort();
  }
  void Close() override {}
  Callbacks callbacks;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzlog::Quiet();
  std::string_view input(reinterpret_cast<const char*>(data), size);
  (void)ParseChatLine(input);

  MainThreadDispatcher dispatcher;
  auto* wire = new MemoryTransport;
  StreamChatClient chat(std::unique_ptr<IChatTransport>(wire), dispatcher);
  std::vector<std::string> seen;
  auto onMessage = chat.OnMessageReceived.Subscribe([&seen](const ChatMessage& m) { seen.push_back(m.text); });
  chat.Initialize({"StreamerOne", "tok", "ws://127.0.0.1:1/"}, "StreamerOne");
  std::string error;
  if (!chat.Connect(error)) std::abort();
  wire->callbacks.opened();
  while (!input.empty()) {
    const size_t end = input.find('\x01');
    wire->callbacks.message(std::string(input.substr(0, end)));
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
  }
  wire->callbacks.closed("eof");
  dispatcher.Drain();
  // Once connected, the client posts into the channel: what it read must not turn its post
  // into a second command.
  chat.SendMessage(seen.empty() ? std::string("x") : seen.back(), seen.empty() ? std::string("y") : seen.front());
  return 0;
}
