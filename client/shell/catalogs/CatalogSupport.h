#pragma once
// What the home catalog services share: their log lines (through the home logger once the
// locator exists, the platform log before) and the readers of catalog JSON.
//
// Catalog JSON is our own editor data, but it still comes from a file: a member of the wrong
// type is reported as a CatalogFormatError naming the member. Inside one entry of a catalog's
// list that drops the entry alone, with a warning naming it, so one bad row never empties a
// catalog; outside the lists it refuses the catalog with one error line. Absent members keep
// their defaults.

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "client/shell/ServiceBase.h"

namespace detail {

void CatalogInfo(std::string_view text);
void CatalogWarning(std::string_view text);
void CatalogError(std::string_view text);

// Service-load metrics through the client metrics service; nothing before the locator exists.
void MetricStart(const std::string& id);
void MetricStop(const std::string& id);

struct CatalogFormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The member `name` of an object, or null when absent; anything but an object throws.
const nlohmann::json* Member(const nlohmann::json& object, std::string_view name);
// Typed members; absent leaves `out` as it is, a wrong type throws CatalogFormatError.
void Read(const nlohmann::json& object, std::string_view name, int32_t& out);
void Read(const nlohmann::json& object, std::string_view name, bool& out);
void Read(const nlohmann::json& object, std::string_view name, std::string& out);
void Read(const nlohmann::json& object, std::string_view name, std::optional<std::string>& out);
// An array member (absent reads as empty); anything else throws.
const nlohmann::json& ArrayMember(const nlohmann::json& object, std::string_view name);

// Runs `read` on each entry of the array member `name` of `object` (absent reads as empty). An
// entry `read` refuses (a CatalogFormatError or a JSON error) is dropped with the warning
// "Catalog list <name> dropped entry <index>: <reason>"; the entries around it are kept.
template <typename F>
void ForEachEntry(const nlohmann::json& object, std::string_view name, F&& read) {
  const nlohmann::json& entries = ArrayMember(object, name);
  for (size_t index = 0; index < entries.size(); ++index) {
    try {
      read(entries[index]);
    } catch (const std::exception& e) {
      CatalogWarning("Catalog list " + std::string(name) + " dropped entry " + std::to_string(index) + ": " + e.what());
    }
  }
}

// Reads a catalog that must be an object holding `member` (any object when empty): without it
// the catalog does not hold a T (none, which the service base logs). Otherwise runs `read`; a
// CatalogFormatError (or a JSON error) logs "Catalog <typeName> refused: <reason>" and gives none.
template <typename T, typename F>
std::optional<T> ReadCatalog(const nlohmann::json& json, std::string_view member, std::string_view typeName, F&& read) {
  if (!json.is_object() || (!member.empty() && !json.contains(member))) return std::nullopt;
  try {
    return read();
  } catch (const std::exception& e) {
    CatalogError("Catalog " + std::string(typeName) + " refused: " + e.what());
    return std::nullopt;
  }
}

// The preload callback that keeps a successfully loaded catalog in `slot`.
template <typename T>
std::function<void(ServiceBase::LoadResult, std::optional<T>)> StoreIn(std::optional<T>& slot) {
  return [&slot](ServiceBase::LoadResult result, std::optional<T> catalog) {
    if (result == ServiceBase::LoadResult::Succeeded) slot = std::move(catalog);
  };
}

}  // namespace detail
