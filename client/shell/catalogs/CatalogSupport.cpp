/*
 * Gives the catalogs their logging, load metrics and strict JSON reading. Log lines go to the home
 * logger once the services exist and to the platform log before that, while metrics are dropped
 * until then. The readers share one rule through Member: an absent member leaves the caller's
 * value alone, and a member of the wrong type throws CatalogFormatError.
 */
#include "client/shell/catalogs/CatalogSupport.h"

#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "platform/core/PlatformLog.h"

namespace detail {

namespace {

ILogger* HomeLogger() {
  if (!Service::Exists()) return nullptr;
  return Service::Home().LoggingService().logger;
}

void Write(platform::LogLevel level, std::string_view text) {
  if (ILogger* log = HomeLogger()) {
    if (level == platform::LogLevel::Error) {
      log->LogError(text);
    } else if (level == platform::LogLevel::Warning) {
      log->LogWarning(text);
    } else {
      log->Log(text);
    }
    return;
  }
  platform::PlatformLog(level, std::string(text));
}

// Never returns, so the readers can go straight on to convert the value after a failed check.
[[noreturn]] void WrongType(std::string_view name, std::string_view expected) {
  throw CatalogFormatError("member \"" + std::string(name) + "\" is not " + std::string(expected));
}

}  // namespace

void CatalogInfo(std::string_view text) { Write(platform::LogLevel::Info, text); }
void CatalogWarning(std::string_view text) { Write(platform::LogLevel::Warning, text); }
void CatalogError(std::string_view text) { Write(platform::LogLevel::Error, text); }

void MetricStart(const std::string& id) {
  if (Service::Exists()) Service::Home().ClientMetricsService().LogEvent(ServiceLoadEventStart(id));
}
void MetricStop(const std::string& id) {
  if (Service::Exists()) Service::Home().ClientMetricsService().LogEvent(ServiceLoadEventStop(id));
}

// The pointer refers into `object` and is good only while that lives unchanged. A member that is
// present but null is returned, not treated as absent, so the typed readers reject it.
const nlohmann::json* Member(const nlohmann::json& object, std::string_view name) {
  if (!object.is_object()) throw CatalogFormatError("\"" + std::string(name) + "\" is asked of a value that is not an object");
  auto it = object.find(name);
  return it == object.end() ? nullptr : &*it;
}

void Read(const nlohmann::json& object, std::string_view name, int32_t& out) {
  const nlohmann::json* v = Member(object, name);
  if (!v) return;
  // A number written as 3.0 is a float in the JSON library and is refused too.
  if (!v->is_number_integer()) WrongType(name, "an integer");
  // Read wide first so the range can be checked: 3000000000 cast straight to 32 bits would
  // typically become -1294967296.
  const auto wide = v->get<int64_t>();
  if (wide < INT32_MIN || wide > INT32_MAX) WrongType(name, "a 32-bit integer");
  out = static_cast<int32_t>(wide);
}

void Read(const nlohmann::json& object, std::string_view name, bool& out) {
  const nlohmann::json* v = Member(object, name);
  if (!v) return;
  if (!v->is_boolean()) WrongType(name, "a boolean");
  out = v->get<bool>();
}

void Read(const nlohmann::json& object, std::string_view name, std::string& out) {
  const nlohmann::json* v = Member(object, name);
  if (!v) return;
  if (!v->is_string()) WrongType(name, "a text");
  out = v->get<std::string>();
}

// Keeps absent and empty apart: an absent member leaves `out` as it was, while "" sets it to an
// empty text.
void Read(const nlohmann::json& object, std::string_view name, std::optional<std::string>& out) {
  const nlohmann::json* v = Member(object, name);
  if (!v) return;
  if (!v->is_string()) WrongType(name, "a text");
  out = v->get<std::string>();
}

const nlohmann::json& ArrayMember(const nlohmann::json& object, std::string_view name) {
  // Static because the function returns a reference; a local list would be gone by the time the
  // caller loops over it.
  static const nlohmann::json empty = nlohmann::json::array();
  const nlohmann::json* v = Member(object, name);
  if (!v) return empty;
  if (!v->is_array()) WrongType(name, "a list");
  return *v;
}

}  // namespace detail
