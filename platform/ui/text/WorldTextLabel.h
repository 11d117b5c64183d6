#pragma once
// WorldTextLabel: rich text in the world (name tags over the town, floating numbers), outside
// any canvas. Its box is `size` world units centred on its object; it lays out and builds its
// meshes like the UI label (same cache), and a renderer draws meshInfo through the camera.
// Hit tests map the screen point onto the label's plane through the camera that shows it.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/ui/text/TextHitTest.h"
#include "platform/ui/text/TextLayoutCache.h"

namespace platform {

class Camera;

class WorldTextLabel final : public Component {
 public:
  const std::string& text() const { return cache_.text(); }
  void SetText(std::string_view text) { cache_.SetText(text); }
  void SetRichText(bool on) { cache_.SetRichText(on); }
  void SetFont(std::string_view font) { cache_.SetFont(font); }
  void SetFontSize(float size) { cache_.SetFontSize(size); }
  void SetMaterial(std::string_view material) { cache_.SetMaterial(material); }
  void SetColor(Color color) { cache_.SetColor(color); }
  void SetAlignment(HorizontalAlignment h, VerticalAlignment v) { cache_.SetAlignment(h, v); }
  void SetWordWrap(bool on) { cache_.SetWordWrap(on); }
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size) { size_ = size; }

  // The layout for the current text and size; onTextChanged is raised when it was redone.
  const TextInfo& textInfo();
  // Lays out and builds the meshes now.
  void ForceMeshUpdate();
  TextInfo& mutableTextInfo() { return cache_.mutableTextInfo(); }

  // Screen point to the label's local space through `camera`; false when the plane is seen
  // edge on or there is no camera.
  bool ScreenPointToLocal(Vector2 screenPoint, const Camera* camera, Vector2& local);
  int32_t FindIntersectingLink(Vector2 screenPoint, const Camera* camera);
  int32_t FindIntersectingCharacter(Vector2 screenPoint, const Camera* camera, CaretSide* side = nullptr);
  int32_t FindIntersectingWord(Vector2 screenPoint, const Camera* camera);

  Event<WorldTextLabel&> onTextChanged;

 private:
  UiRect LocalRect() const { return {-size_.x / 2, -size_.y / 2, size_.x, size_.y}; }

  TextLayoutCache cache_;
  Vector2 size_{20, 5};
};

}  // namespace platform
