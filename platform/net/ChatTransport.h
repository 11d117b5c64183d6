#pragma once
// The message transport under the channel chat. Kept free of the engine's headers: its
// WebSocket implementation is compiled in an older language mode.

#include <functional>
#include <string>

namespace platform::net {

// A transport that delivers whole text messages (each holding one or more lines).
class IChatTransport {
 public:
  virtual ~IChatTransport() = default;
  struct Callbacks {
    std::function<void()> opened;
    std::function<void(const std::string&)> message;
    std::function<void(const std::string& reason)> closed;
  };
  // Starts connecting; callbacks run on the transport's worker thread. False on an address
  // or set-up error (the reason in `error`).
  virtual bool Open(const std::string& address, Callbacks callbacks, std::string& error) = 0;
  virtual void Send(const std::string& text) = 0;
  virtual void Close() = 0;
};

}  // namespace platform::net
