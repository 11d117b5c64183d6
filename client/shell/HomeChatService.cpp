/*
 * Receives system messages from the home connection and raises their payload for subscribers,
 * dropping messages that carry no record.
 */
#include "client/shell/HomeChatService.h"

#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "protocol/home/HomeNetworkService.h"

HomeChatService& HomeChatService::Init(Home::Services::IHomeNetworkService& networkService, ILogger* logger) {
  networkService_ = &networkService;
  // A given logger wins, then the home registry's if the registry exists. The result may still be
  // null, so each use tests it.
  logger_ = logger ? logger : (Service::Exists() ? Service::Home().LoggingService().logger : nullptr);
  using Home::Messages::Incoming::SystemMessage;
  handler_ = networkService.RegisterCallback<SystemMessage>(
      std::function<void(const SystemMessage&)>([this](const SystemMessage& m) { OnServerSystemMessage(m); }));
  return *this;
}

void HomeChatService::OnServerSystemMessage(const Home::Messages::Incoming::SystemMessage& message) {
  // Data is dereferenced below, so a message without it must stop here.
  if (!message.Data) {
    if (logger_) logger_->LogWarning("SystemMessage without a record dropped.");
    return;
  }
  if (logger_) logger_->LogVerbose("SystemMessage: " + message.Data->Message);
  OnSystemMessageReceived.Raise(*message.Data);
}
