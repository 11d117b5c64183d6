#pragma once
// What the home catalog services share: their log lines (through the home logger once the
// locator exists, the platform log before) and the readers of catalog JSON.
//
// Catalog JSON is our own editor data, but it still comes from a file: a member of the wrong
// type is reported as a CatalogFormatError naming the member, which each catalog's FromCatalog turns
// into one error line and a refused catalog. Absent members keep their defaults.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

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

// Runs `read` over the catalog; a CatalogFormatError (or a JSON error) logs
// "Catalog <typeName> refused: <reason>" and gives none.
template <typename T, typename F>
std::optional<T> ReadCatalog(std::string_view typeName, F&& read) {
  try {
    return read();
  } catch (const std::exception& e) {
    CatalogError("Catalog " + std::string(typeName) + " refused: " + e.what());
    return std::nullopt;
  }
}

}  // namespace detail
