/*
 * Relays the home connection's notices as application-wide events. Init stores its collaborators
 * and subscribes three handlers: two pass a notice straight on, and the third also prepares the
 * login scene's message and closes the connection. Init also puts the game layer's connection
 * helpers on the persistent host object when one is available.
 */
#include "client/shell/HomeApplicationService.h"

#include "client/shell/Service.h"
#include "foundation/extensions/ServiceRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "protocol/home/HomeNetworkService.h"
#include "protocol/home/IncomingMessages.h"

std::string DisconnectMessageKey(int32_t status) {
  return status >= 1 ? "GUI_DISCONNECTED_" + std::to_string(status) : std::string("GUI_DISCONNECTED");
}

HomeApplicationService& HomeApplicationService::Init(SharedInfoProfile& profile, Home::Services::IHomeNetworkService& network,
                                                     ILogger* logger) {
  if (logger) logger->Log("Initializing ApplicationService...");
  profile_ = &profile;
  network_ = &network;
  logger_ = logger;
  // Drops earlier subscriptions before adding new ones, so that running Init again does not leave
  // two sets of handlers raising each event twice.
  subscriptions_.Clear();
  using Home::Messages::Incoming::ServerDisconnectMessage;
  subscriptions_ += network.RegisterCallback<ServerDisconnectMessage>(
      std::function<void(const ServerDisconnectMessage&)>([this](const ServerDisconnectMessage& m) { HandleDisconnectMessage(m); }));
  subscriptions_ += network.OnDisconnected.Subscribe(
      [this](DisconnectErrorReason reason, const std::string& description, const std::string& trace) {
        HandleServerOnDisconnected(reason, description, trace);
      });
  subscriptions_ += network.OnClientConnectionLost.Subscribe([this] { HandleOnClientConnectionLost(); });
  // The game-server connection is pumped from the persistent host from now on, in every scene.
  if (Service::Exists() && platform::Engine::TryCurrent())
    if (platform::GameObject* host = ServiceRunner::Instance().gameObject()) {
      Service::GameSeam().AddCellServerConnection(*host);
      Service::GameSeam().AddConnectionWatch(*host);
    }
  return *this;
}

void HomeApplicationService::SetServiceInitializationComplete(bool) {
  // Set before the event, so a subscriber that asks IsServiceInitializationComplete already gets
  // true.
  isServiceInitializationComplete_ = true;
  OnServicesInitialized.Raise();
}

void HomeApplicationService::HandleDisconnectMessage(const Home::Messages::Incoming::ServerDisconnectMessage& message) {
  // A message without a record reads as status 0: the plain "disconnected" text.
  const int32_t status = message.Data ? message.Data->Status : 0;
  // The key is stored before OnDisconnected is raised, so a subscriber that opens the login scene
  // finds it. Status 3 gives "GUI_DISCONNECTED_3", and a status of 0 or below gives the plain key.
  LoginMessagel10nKey = DisconnectMessageKey(status);
  LoginMessageDescription.clear();
  // A requested disconnect raises no notice of its own, so the event below is the only one.
  if (network_) network_->Disconnect(false);
  OnDisconnected.Raise();
}

void HomeApplicationService::HandleServerOnDisconnected(DisconnectErrorReason, const std::string&, const std::string&) {
  OnDisconnected.Raise();
}

void HomeApplicationService::HandleOnClientConnectionLost() { OnClientConnectionLost.Raise(); }
