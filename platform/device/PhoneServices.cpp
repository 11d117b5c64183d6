#include "platform/device/PhoneServices.h"

#include <nlohmann/json.hpp>

#include "platform/core/PlatformLog.h"

namespace platform::device {

const char* SignInStatusName(SignInStatus status) {
  switch (status) {
    case SignInStatus::Success: return "Success";
    case SignInStatus::InternalError: return "InternalError";
    case SignInStatus::Canceled: return "Canceled";
  }
  return "Unknown";
}

NotificationStatus StandInNotifications::Status(int id) const {
  auto found = scheduled.find(id);
  if (found == scheduled.end()) return NotificationStatus::Unknown;
  return found->second.fireTime > CurrentClock().UtcNow() ? NotificationStatus::Scheduled : NotificationStatus::Delivered;
}

std::map<std::string, std::string> IAttributionSdk::ConversionDataToDictionary(const std::string& conversionData) const {
  std::map<std::string, std::string> out;
  const nlohmann::json json = nlohmann::json::parse(conversionData, nullptr, false);
  if (!json.is_object()) return out;
  for (const auto& [key, value] : json.items()) out[key] = value.is_string() ? value.get<std::string>() : value.dump();
  return out;
}

void StandInAttributionSdk::InitSdk(const std::string& devKey, const std::string& appId, std::weak_ptr<IConversionDataListener> listener) {
  inits.push_back({devKey, appId});
  listener_ = std::move(listener);
}

void StandInAttributionSdk::Log(const std::string& tag, const std::string& text) {
  logs.push_back({tag, text});
  PlatformLog(LogLevel::Info, tag + ": " + text);
}

bool StandInAttributionSdk::Deliver(void (IConversionDataListener::*callback)(const std::string&), const std::string& text) {
  const auto listener = listener_.lock();
  if (listener) ((*listener).*callback)(text);
  return listener != nullptr;
}

bool StandInAttributionSdk::DeliverConversionData(const std::string& conversionData) {
  return Deliver(&IConversionDataListener::OnConversionDataSuccess, conversionData);
}
bool StandInAttributionSdk::DeliverConversionDataFailure(const std::string& error) {
  return Deliver(&IConversionDataListener::OnConversionDataFail, error);
}
bool StandInAttributionSdk::DeliverAppOpenAttribution(const std::string& attributionData) {
  return Deliver(&IConversionDataListener::OnAppOpenAttribution, attributionData);
}
bool StandInAttributionSdk::DeliverAppOpenAttributionFailure(const std::string& error) {
  return Deliver(&IConversionDataListener::OnAppOpenAttributionFailure, error);
}

void StandInAttributionSdk::RespondToRequest(int statusCode, std::string errorDescription) {
  OnRequestResponse.Raise(AttributionRequestResponse{statusCode, std::move(errorDescription)});
}

namespace {
IAttributionSdk* g_currentAttribution = nullptr;
}

IAttributionSdk& CurrentAttribution() {
  static StandInAttributionSdk standIn;
  return g_currentAttribution ? *g_currentAttribution : standIn;
}

void SetCurrentAttribution(IAttributionSdk* sdk) { g_currentAttribution = sdk; }

}  // namespace platform::device
