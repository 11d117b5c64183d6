/*
 * Keeps one process-wide table of render layer names and passes the sorting layer list on to
 * Canvas. Lookups go through Loaded, which reads the content the first time; the two
 * LoadRenderLayers overloads write through State instead, so a direct call also counts as that
 * first load. ResetRenderLayers lowers the flag and empties the Canvas list, and the next lookup
 * fills both again.
 */
#include "platform/render/RenderLayers.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "platform/content/ContentSystem.h"
#include "platform/core/PlatformLog.h"
#include "platform/ui/Canvas.h"

namespace platform::render {

namespace {

struct Tables {
  bool loaded = false;
  std::array<std::string, kLayerCount> names;
};

Tables& State() {
  static Tables t;
  return t;
}

void SetDefaults(Tables& t) {
  t.names = {};
  t.names[0] = "Default";
}

Tables& Loaded() {
  Tables& t = State();
  if (!t.loaded) {
    t.loaded = true;  // first, so a failing load is tried (and logged) once
    SetDefaults(t);
    LoadRenderLayers(content::CurrentContent());
  }
  return t;
}

}  // namespace

bool LoadRenderLayers(std::string_view text) {
  Tables& t = State();
  t.loaded = true;
  // With exceptions off, bad JSON comes back as a discarded value, which the check below turns
  // into a log line and the defaults.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("layers") || !doc["layers"].is_array()) {
    PlatformLog(LogLevel::Error, "The render layer table is not a JSON object with a \"layers\" list; only \"Default\" is known.");
    SetDefaults(t);
    return false;
  }
  // Names are gathered apart and replace the old table as a whole, so a reload keeps no name of
  // the earlier one.
  std::array<std::string, kLayerCount> names{};
  for (const auto& entry : doc["layers"]) {
    const bool ok = entry.is_object() && entry.contains("index") && entry["index"].is_number_integer() &&
                    entry.contains("name") && entry["name"].is_string();
    // A malformed entry becomes index -1 with an empty name, so the one range test below rejects
    // it too.
    const int index = ok ? entry["index"].get<int>() : -1;
    const std::string name = ok ? entry["name"].get<std::string>() : std::string();
    if (index < 0 || index >= kLayerCount || name.empty()) {
      PlatformLog(LogLevel::Warning, "A render layer entry is not an index 0-31 with a name; skipped: " + entry.dump());
      continue;
    }
    // The first entry wins: after index 3 "Water", both index 3 "Fog" and index 7 "Water" are
    // skipped.
    if (std::find(names.begin(), names.end(), name) != names.end() || !names[static_cast<size_t>(index)].empty()) {
      PlatformLog(LogLevel::Warning, "The render layer " + name + " repeats a name or a slot; skipped.");
      continue;
    }
    names[static_cast<size_t>(index)] = name;
  }
  if (names[0].empty()) names[0] = "Default";
  t.names = names;
  // Without a "sortingLayers" list, Canvas keeps the one it has.
  if (doc.contains("sortingLayers") && doc["sortingLayers"].is_array()) {
    std::vector<std::string> sorting;
    for (const auto& s : doc["sortingLayers"]) {
      if (!s.is_string() || s.get<std::string>().empty() ||
          std::find(sorting.begin(), sorting.end(), s.get<std::string>()) != sorting.end()) {
        PlatformLog(LogLevel::Warning, "A sorting layer entry is not a new name; skipped: " + s.dump());
        continue;
      }
      sorting.push_back(s.get<std::string>());
    }
    Canvas::SetSortingLayers(std::move(sorting));
  }
  return true;
}

bool LoadRenderLayers(content::ContentSystem& content) {
  const std::optional<std::string> text = content.LoadText("Data/RenderLayers.json");
  if (!text) {
    PlatformLog(LogLevel::Error, "The render layer table Data/RenderLayers.json is not in the content; only \"Default\" is known.");
    // Marks the table as loaded although nothing was read, so later lookups don't search the
    // content again.
    State().loaded = true;
    SetDefaults(State());
    return false;
  }
  return LoadRenderLayers(*text);
}

void ResetRenderLayers() {
  State().loaded = false;
  Canvas::SetSortingLayers({});
}

int LayerMask::NameToLayer(std::string_view name) {
  const Tables& t = Loaded();
  // Unnamed slots hold empty strings, so without this an empty name would match the first of them.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i)
    if (t.names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Loaded().names[static_cast<size_t>(layer)];
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  // An unknown name gives -1, for which Bit returns 0. Names in slots 0 and 5 give 1 | 32 = 33.
  for (std::string_view n : names) mask |= Bit(NameToLayer(n));
  return mask;
}

std::vector<SortingLayer> SortingLayer::layers() {
  // Called for its side effect: the first load is what hands Canvas the list read below.
  Loaded();
  std::vector<SortingLayer> out;
  const auto& names = Canvas::SortingLayers();
  out.reserve(names.size());
  for (size_t i = 0; i < names.size(); ++i) out.push_back({static_cast<int32_t>(i), names[i]});
  return out;
}

int32_t SortingLayer::NameToID(std::string_view name) {
  Loaded();
  const auto& names = Canvas::SortingLayers();
  const auto it = std::find(names.begin(), names.end(), name);
  // The id is the offset in the list, so ids kept from before a reload may name another layer.
  return it == names.end() ? -1 : static_cast<int32_t>(it - names.begin());
}

std::string SortingLayer::IDToName(int32_t id) {
  Loaded();
  const auto& names = Canvas::SortingLayers();
  return id >= 0 && static_cast<size_t>(id) < names.size() ? names[static_cast<size_t>(id)] : std::string();
}

}  // namespace platform::render
