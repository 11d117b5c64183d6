/*
 * Turns a JSON description of sprite sheets into frames looked up by name, each a shared sheet
 * texture with a normalised rectangle and perhaps a border. Load fetches the text and LoadFromJson
 * does the parsing: first the sheets with their sprites, then the aliases, which copy finished
 * frames. Bad entries are dropped one by one with a warning. Nothing is cleared first, so a
 * further load adds to the frames already held. Find answers unknown names with the placeholder
 * built in the constructor.
 */
#include "platform/render/SpriteAtlas.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/content/ContentSystem.h"
#include "platform/core/PlatformLog.h"

namespace platform::render {
namespace {

void Warn(const std::string& text) { PlatformLog(LogLevel::Warning, text); }

// Fractions pass as well as whole numbers. The type test must come first, as get throws on a value
// that isn't a number.
bool IsCount(const nlohmann::json& v) { return v.is_number() && v.get<double>() >= 0 && v.get<double>() <= 16384; }

}  // namespace

SpriteAtlas::SpriteAtlas() {
  auto texture = std::make_shared<UiTexture>(UiTexture::InMemory(4, 4, UiTexture::Format::RGBA8));
  auto& pixels = texture->mutablePixels();
  // The index modulo 4 picks the channel, so each group of four bytes becomes 255, 0, 255, 255.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = kPlaceholder[i % 4];
  texture->MarkChanged();
  placeholder_ = std::move(texture);
}

bool SpriteAtlas::Load(content::ContentSystem* content) {
  content::ContentSystem& system = content ? *content : content::CurrentContent();
  const std::optional<std::string> text = system.LoadText(kAtlasKey);
  if (!text) {
    Warn(std::string("The sprite atlas ") + kAtlasKey + " is not in the content; every sprite is a placeholder.");
    return false;
  }
  return LoadFromJson(*text);
}

bool SpriteAtlas::LoadFromJson(std::string_view text) {
  // A parse failure yields a discarded value rather than an exception; it is not an object, so the
  // next check catches it.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object() || !json.contains("sheets") || !json["sheets"].is_array()) {
    Warn(std::string("The sprite atlas ") + kAtlasKey + " is not a list of sheets; every sprite is a placeholder.");
    return false;
  }
  for (const auto& sheet : json["sheets"]) {
    if (!sheet.is_object() || !sheet.contains("file") || !sheet["file"].is_string() || !sheet.contains("width") ||
        !IsCount(sheet["width"]) || !sheet.contains("height") || !IsCount(sheet["height"]) ||
        !sheet.contains("sprites") || !sheet["sprites"].is_array()) {
      Warn("A sheet of the sprite atlas lacks its file, size or sprites; dropped.");
      continue;
    }
    // The conversion cuts off fractions: a width of 0.5 passes IsCount but becomes 0 here, which
    // the next check drops.
    const auto w = sheet["width"].get<int32_t>(), h = sheet["height"].get<int32_t>();
    if (w <= 0 || h <= 0) {
      Warn("The sprite sheet " + sheet["file"].get<std::string>() + " has no size; dropped.");
      continue;
    }
    // The sheet's frames share this one texture object.
    auto texture = std::make_shared<UiTexture>(UiTexture::FromFile(sheet["file"].get<std::string>(), w, h));
    sheets_.push_back(texture);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    for (const auto& sprite : sheet["sprites"]) {
      const bool named = sprite.is_object() && sprite.contains("name") && sprite["name"].is_string();
      // Stays null when the name or the rectangle is missing, so the test below covers both before
      // it looks at the four numbers.
      const nlohmann::json* rect = named && sprite.contains("rect") ? &sprite["rect"] : nullptr;
      if (!rect || !rect->is_array() || rect->size() != 4 ||
          !std::all_of(rect->begin(), rect->end(), [](const nlohmann::json& v) { return IsCount(v); })) {
        Warn("A sprite of the sheet " + texture->path() + " lacks its name or rectangle; dropped.");
        continue;
      }
      const float x = (*rect)[0].get<float>(), y = (*rect)[1].get<float>();
      const float sw = (*rect)[2].get<float>(), sh = (*rect)[3].get<float>();
      const std::string name = sprite["name"].get<std::string>();
      // Touching the edge is allowed: on a sheet 256 wide, x 192 with width 64 fits, and x 193
      // does not.
      if (sw <= 0 || sh <= 0 || x + sw > fw || y + sh > fh) {
        Warn("The sprite " + name + " lies outside its sheet " + texture->path() + "; dropped.");
        continue;
      }
      // For example, on a sheet 256 high a rectangle with y 0 and height 64 gets v = 1 - 64/256 =
      // 0.75 and height 0.25, the top quarter of the texture.
      SpriteFrame frame;
      frame.texture = texture;
      // The rectangle counts rows from the top; the textures' v runs up from the bottom.
      frame.uv = {x / fw, 1.0f - (y + sh) / fh, sw / fw, sh / fh};
      if (sprite.contains("border")) {
        const auto& b = sprite["border"];
        if (b.is_array() && b.size() == 4 && std::all_of(b.begin(), b.end(), [](const nlohmann::json& v) { return IsCount(v); }))
          frame.border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
        else
          Warn("The sprite " + name + " has a border that is not four sizes; drawn unsliced.");
      }
      // A repeated name replaces the earlier frame, even one from another sheet.
      frames_[name] = std::move(frame);
    }
  }
  // Aliases wait until all sheets are read, so a target may sit on any of them.
  if (json.contains("aliases") && json["aliases"].is_object()) {
    for (const auto& [alias, target] : json["aliases"].items()) {
      const auto found = target.is_string() ? frames_.find(target.get<std::string>()) : frames_.end();
      if (found == frames_.end()) {
        Warn("The sprite alias " + alias + " names no sprite of the atlas; dropped.");
        continue;
      }
      // Copied before the insertion, which may rehash the map and invalidate the iterator.
      SpriteFrame copy = found->second;
      // emplace leaves an existing entry alone, so an alias never replaces a sprite of the same
      // name.
      frames_.emplace(alias, std::move(copy));
    }
  }
  // Dropped entries don't make the load fail as long as the atlas holds at least one frame.
  return !frames_.empty();
}

SpriteFrame SpriteAtlas::Find(const std::string& name) {
  if (const auto found = frames_.find(name); found != frames_.end()) return found->second;
  // The set tells whether the name is new, and the vector keeps the order of first requests. A
  // sprite asked for in each frame is thus logged once.
  if (missingSet_.insert(name).second) {
    missing_.push_back(name);
    Warn("The sprite " + name + " is not in the atlas; drawn as the placeholder.");
  }
  SpriteFrame frame;
  frame.texture = placeholder_;
  return frame;
}

bool SpriteAtlas::Contains(const std::string& name) const { return frames_.count(name) != 0; }

std::vector<std::string> SpriteAtlas::Names() const {
  std::vector<std::string> names;
  names.reserve(frames_.size());
  for (const auto& [name, frame] : frames_) names.push_back(name);
  // The map's iteration order is unspecified; sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace platform::render
