/*
 * Turns a map's JSON text into its town's house slots, wall boxes and ground colour.
 * LoadTownLayout fetches the text by scene name and passes it to ReadTownLayout, which reads it
 * twice: ReadMapFeatures for the house slots, then a parse of its own for the walls and the
 * colour. Each part falls back by itself, so features that fail do not cost the town its walls.
 */
#include "client/world/map/TownLayout.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/content/ContentSystem.h"
#include "platform/core/PlatformLog.h"

namespace {

void Warn(const std::string& text) { platform::PlatformLog(platform::LogLevel::Warning, text); }

}  // namespace

TownLayout ReadTownLayout(const std::string& text, const std::string& key) {
  TownLayout layout;
  std::string error;
  if (std::optional<MapFeatures> features = ReadMapFeatures(text, error)) {
    layout.houseSpots = features->houseSpots;
  } else {
    Warn("Map features \"" + key + "\" do not read: " + error);
  }
  // The false turns parse exceptions off: text that is not JSON gives a discarded value, for which
  // is_object() is false, so both lookups below are passed over.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  const auto walls = json.is_object() ? json.find("townWalls") : json.end();
  if (json.is_object() && walls != json.end() && walls->is_array()) {
    for (const nlohmann::json& wall : *walls) {
      // The checks run left to right, so nothing is dereferenced before it is known to exist. [12,
      // -3.5] gives (12, -3.5); [12] or [12, "3"] gives nullopt.
      const auto pair = [&](const char* name) -> std::optional<platform::Vector2> {
        const auto it = wall.is_object() ? wall.find(name) : wall.end();
        if (!wall.is_object() || it == wall.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() ||
            !(*it)[1].is_number())
          return std::nullopt;
        return platform::Vector2{(*it)[0].get<float>(), (*it)[1].get<float>()};
      };
      const std::optional<platform::Vector2> centre = pair("center"), size = pair("size");
      if (!centre || !size) {
        Warn("A town wall of \"" + key + "\" is not {center, size}: skipped");
        continue;
      }
      layout.walls.emplace_back(*centre, *size);
    }
  }
  // A missing colour keeps the default silently; only one that is present but malformed is logged.
  const auto ground = json.is_object() ? json.find("groundColor") : json.end();
  if (json.is_object() && ground != json.end()) {
    if (ground->is_array() && ground->size() == 3 && std::all_of(ground->begin(), ground->end(), [](const nlohmann::json& c) { return c.is_number(); }))
      layout.ground = {(*ground)[0].get<float>(), (*ground)[1].get<float>(), (*ground)[2].get<float>(), 1};
    else
      Warn("The ground colour of \"" + key + "\" is not [r, g, b]: the default is used");
  }
  return layout;
}

TownLayout LoadTownLayout(const std::string& sceneName) {
  const std::string key = "Maps/" + sceneName + ".json";
  const std::optional<std::string> text = platform::content::CurrentContent().LoadText(key);
  if (!text) {
    Warn("No map features \"" + key + "\": the town has no houses or walls");
    return {};
  }
  return ReadTownLayout(*text, key);
}
