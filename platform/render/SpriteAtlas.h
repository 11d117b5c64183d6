#pragma once
// The sprite atlas: the sheets our art is packed on ("Images/Atlas.json", written by
// scripts/make-art with its PNG sheets) and the sprite source that hands templates their pixels
// by name. A sheet is one file texture shared by every sprite on it, so the renderer uploads it
// once and batches its sprites together.
//
// A name the atlas does not hold logs once ("The sprite X is not in the atlas; drawn as the
// placeholder.") and draws the placeholder: a magenta square no player mistakes for art.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/ui/Graphic.h"

namespace platform::content {
class ContentSystem;
}

namespace platform::render {

class SpriteAtlas final : public ISpriteSource {
 public:
  static constexpr const char* kAtlasKey = "Images/Atlas.json";
  // The placeholder's colour, straight RGBA.
  static constexpr uint8_t kPlaceholder[4] = {255, 0, 255, 255};

  SpriteAtlas();

  // Reads the atlas description from `content` (null: the current content system). False, with
  // a log line, when it is missing or malformed; the atlas then holds nothing and every sprite
  // draws the placeholder.
  bool Load(content::ContentSystem* content = nullptr);
  // Reads a description from text (the same JSON); entries that make no sense are logged and
  // dropped, the rest kept.
  bool LoadFromJson(std::string_view json);

  SpriteFrame Find(const std::string& name) override;
  bool Contains(const std::string& name) const;
  size_t size() const { return frames_.size(); }
  // Every sprite and alias name the atlas holds.
  std::vector<std::string> Names() const;
  // Names asked for and not found, each once, in order.
  const std::vector<std::string>& missing() const { return missing_; }
  const std::shared_ptr<UiTexture>& placeholder() const { return placeholder_; }

 private:
  std::vector<std::shared_ptr<UiTexture>> sheets_;
  std::unordered_map<std::string, SpriteFrame> frames_;
  std::unordered_set<std::string> missingSet_;
  std::vector<std::string> missing_;
  std::shared_ptr<UiTexture> placeholder_;
};

// Installs an atlas as the current sprite source for its life, and the one before it back after.
class SpriteAtlasScope {
 public:
  explicit SpriteAtlasScope(SpriteAtlas& atlas) : previous_(CurrentSpriteSource()) { SetCurrentSpriteSource(&atlas); }
  ~SpriteAtlasScope() { SetCurrentSpriteSource(previous_); }
  SpriteAtlasScope(const SpriteAtlasScope&) = delete;
  SpriteAtlasScope& operator=(const SpriteAtlasScope&) = delete;

 private:
  ISpriteSource* previous_;
};

}  // namespace platform::render
