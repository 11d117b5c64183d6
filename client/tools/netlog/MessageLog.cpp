/*
 * Listens to both servers' network services and keeps the latest messages as shared, read-only
 * records. Each message is checked for exclusion, captured, stored within the capacity and then
 * announced to listeners. Initialize has to run once the services exist; before that it changes
 * nothing.
 */
#include "client/tools/netlog/MessageLog.h"

#include "client/game/GameServices.h"
#include "client/game/NetworkService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "protocol/home/HomeNetworkService.h"

MessageLog& MessageLog::Instance() {
  static MessageLog log;
  return log;
}

void MessageLog::Initialize() {
  // The services of this run: a client started again in the same process has new ones.
  if (!Service::Exists()) return;
  home_ = Service::Home().NetworkService().OnAnyMessage.Subscribe([this](const MessageBase& message) { HandleOnMessage(message); });
  game_ = GameServices::Instance().Network().OnAnyMessage.Subscribe([this](MessageBase& message) { HandleOnMessage(message); });
  initialized_ = true;
}

void MessageLog::Destroy() {
  home_ = platform::Subscription();
  game_ = platform::Subscription();
  initialized_ = false;
}

void MessageLog::HandleOnMessage(const MessageBase& message) {
  if (MessageExcludedFromLogging(message)) return;
  std::optional<MessageInspect::LoggedMessage> captured = MessageInspect::Capture(message);
  if (!captured) return;
  messages_.push_back(std::make_shared<const MessageInspect::LoggedMessage>(std::move(*captured)));
  while (messages_.size() > capacity_) messages_.pop_front();
  // A copy of its own keeps the record alive for the listeners even if one of them causes the log
  // to change.
  const Entry added = messages_.back();
  OnLogged.Raise(added);
}
