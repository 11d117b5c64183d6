#pragma once
// The home registry's chat service: it receives the home server's system messages (maintenance
// notices, staff announcements) and raises them for the message drawer, and holds the text slot
// through which the developer console hands its help text to the admin scene.
// Main thread only: the handler runs inside the home connection's poll.

#include <string>

#include "foundation/containers/Observable.h"
#include "foundation/logging/Logging.h"
#include "platform/core/Event.h"
#include "protocol/home/IncomingAccountMessages.h"

namespace Home::Services {
class IHomeNetworkService;
}

class HomeChatService {
 public:
  using SystemMessagePayload = Home::Messages::Incoming::SystemMessagePayload;

  HomeChatService() = default;
  virtual ~HomeChatService() = default;
  HomeChatService(const HomeChatService&) = delete;
  HomeChatService& operator=(const HomeChatService&) = delete;

  // Keeps the connection and handles its SystemMessage frames. Call once. The logger (the
  // home logger when none is given) takes the debug line of each message.
  virtual HomeChatService& Init(Home::Services::IHomeNetworkService& networkService, ILogger* logger = nullptr);
  void OnServerSystemMessage(const Home::Messages::Incoming::SystemMessage& message);
  void RaiseOnSystemMessageReceived(const SystemMessagePayload& payload) { OnSystemMessageReceived.Raise(payload); }

  // Force-set by the developer console's help command; the admin scene shows and empties it.
  StateProperty<std::string> infoText{std::string()};
  platform::Event<const SystemMessagePayload&> OnSystemMessageReceived;

 private:
  Home::Services::IHomeNetworkService* networkService_ = nullptr;
  ILogger* logger_ = nullptr;
  platform::Subscription handler_;
};
