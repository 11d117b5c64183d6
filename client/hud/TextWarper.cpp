/*
 * Bends the laid-out quads of a label along a curve and can put them back. Start, enabling, a new
 * curve and Refresh mark the text dirty and call WarpText, which lays the text out, recovers the
 * straight quads, bends them, remembers the result and uploads it. StraightGeometry holds both
 * sets of quads; Prepare has to run before bending and Remember after it, or a second warp would
 * bend text that is already bent.
 */
#include "client/hud/TextWarper.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"

namespace TextWarp {

platform::AnimationCurve DefaultCurve() {
  // The height is 0 at both ends and 1 in the middle, so with the default CurveScale of 100 a
  // centred character rises by 100 units.
  return platform::AnimationCurve({{0, 0, 3.7f, 3.7f}, {0.5f, 1, 0, 0}, {1, 0, -3.7f, -3.7f}});
}

// Takes the slope from two samples a ten-thousandth of the span apart. Over a span of 200 the step
// is 0.02 units wide: a rise of 0.02 across it gives 45 degrees, a fall of 0.02 gives 360 - 45 =
// 315.
CharacterWarp WarpAt(float midX, float minX, float maxX, const platform::AnimationCurve& curve, float curveScale) {
  const float width = maxX - minX;
  const float x0 = (midX - minX) / width;
  const float x1 = x0 + 0.0001f;
  const float y0 = curve.Evaluate(x0) * curveScale;
  const float y1 = curve.Evaluate(x1) * curveScale;
  const platform::Vector3 tangent = platform::Vector3{x1 * width + minX - midX, y1 - y0, 0}.Normalized();
  // Rounding can push the product of unit vectors just past 1, where acos would return NaN.
  const float dot = std::clamp(platform::Vector3::Dot(tangent, platform::Vector3::Right()), -1.0f, 1.0f);
  const float angle = std::acos(dot) * RAD_TO_DEG;
  // acos loses the sign of the slope, so the height difference decides the side. A flat piece
  // yields 360, the same turn as 0.
  return {y0, y1 - y0 > 0 ? angle : 360 - angle};
}

bool WarpCharacters(platform::TextInfo& info, float minX, float maxX, const platform::AnimationCurve& curve,
                    float curveScale) {
  // Written as a negated comparison so that a NaN width is refused as well; WarpAt divides by the
  // width.
  if (!(maxX - minX > 0)) return false;
  for (const platform::CharacterInfo& character : info.characterInfo) {
    if (!character.isVisible || character.materialReferenceIndex < 0 || character.vertexIndex < 0) continue;
    if (static_cast<size_t>(character.materialReferenceIndex) >= info.meshInfo.size()) continue;
    std::vector<platform::UiVertex>& vertices = info.meshInfo[static_cast<size_t>(character.materialReferenceIndex)].vertices;
    const size_t first = static_cast<size_t>(character.vertexIndex);
    // Skips a character whose four corners do not all lie inside the vertex list.
    if (first + 4 > vertices.size()) continue;
    // Quads run lower left, lower right, upper right, upper left.
    const float midX = (vertices[first].x + vertices[first + 2].x) / 2;
    // The pivot is the quad's middle on the baseline, so letters with and without descenders turn
    // about the same line.
    const float baseline = character.baseLine;
    const CharacterWarp warp = WarpAt(midX, minX, maxX, curve, curveScale);
    const float radians = warp.angleDegrees * 0.017453292f;
    const float c = std::cos(radians), s = std::sin(radians);
    for (size_t k = first; k < first + 4; ++k) {
      const float x = vertices[k].x - midX, y = vertices[k].y - baseline;
      vertices[k].x = c * x - s * y + midX;
      // The lift is added after the turn; added before, it would be rotated too and push the
      // character sideways.
      vertices[k].y = s * x + c * y + warp.lift + baseline;
    }
  }
  return true;
}

std::vector<std::vector<platform::UiVertex>> StraightGeometry::Copy(const platform::TextInfo& info) {
  std::vector<std::vector<platform::UiVertex>> copy;
  copy.reserve(info.meshInfo.size());
  for (const platform::MeshInfo& mesh : info.meshInfo) copy.push_back(mesh.vertices);
  return copy;
}

// Exact float comparison is intended: the copy came from these very quads, so any difference means
// the label was laid out anew.
bool StraightGeometry::Same(const platform::TextInfo& info, const std::vector<std::vector<platform::UiVertex>>& copy) {
  if (copy.size() != info.meshInfo.size()) return false;
  for (size_t m = 0; m < copy.size(); ++m) {
    const auto& a = copy[m];
    const auto& b = info.meshInfo[m].vertices;
    if (a.size() != b.size()) return false;
    for (size_t k = 0; k < a.size(); ++k)
      if (a[k].x != b[k].x || a[k].y != b[k].y || a[k].u != b[k].u || a[k].v != b[k].v || a[k].rgba != b[k].rgba)
        return false;
  }
  return true;
}

void StraightGeometry::Prepare(platform::TextInfo& info) {
  // After a successful Restore, straight_ already matches the label; otherwise the label holds
  // fresh quads, which become the new straight text.
  if (!Restore(info)) straight_ = Copy(info);
}

void StraightGeometry::Remember(const platform::TextInfo& info) { warped_ = Copy(info); }

bool StraightGeometry::Restore(platform::TextInfo& info) {
  if (warped_.empty() || !Same(info, warped_)) return false;
  for (size_t m = 0; m < straight_.size() && m < info.meshInfo.size(); ++m) info.meshInfo[m].vertices = straight_[m];
  // Marks that nothing bent is outstanding, so another Restore does nothing until Remember runs
  // again.
  warped_.clear();
  return true;
}

}  // namespace TextWarp

void TextWarperBase::Start() {
  FindComponents();
  started_ = true;
  isDirty_ = true;
  WarpText();
}

void TextWarperBase::OnEnable() {
  // The first enable comes before Start has found the label; Start warps then.
  if (!started_) return;
  isDirty_ = true;
  WarpText();
}

void TextWarperBase::OnDisable() {
  if (!HasText()) return;
  ShowStraight();
  isDirty_ = false;
}

void TextWarperBase::SetVertexCurve(platform::AnimationCurve curve) {
  VertexCurve = std::move(curve);
  isDirty_ = true;
  WarpText();
}

void TextWarperBase::Refresh() {
  isDirty_ = true;
  WarpText();
}

void TextWarperBase::ShowStraight() {
  // Uploads only when quads were really put back; a fresh layout is straight already.
  if (platform::TextInfo* info = Geometry(); info && straight_.Restore(*info)) UploadVertices();
}

void TextWarperBase::WarpText() {
  // Returns with isDirty_ still set, so a curve set on an inactive object is not lost.
  if (!gameObject() || !gameObject()->activeInHierarchy()) return;
  if (!isDirty_) return;
  if (!HasText()) return;
  // WarpAt samples slightly right of each character and can read past 1 at the edge, where the
  // wrap mode matters. Set on each warp because VertexCurve is public and may have been replaced.
  VertexCurve.preWrapMode = VertexCurve.postWrapMode = platform::WrapMode::Once;
  platform::TextInfo* info = Geometry();
  if (!info) return;
  straight_.Prepare(*info);
  float minX = 0, maxX = 0;
  if (info->characterCount() > 0 && Span(minX, maxX)) {
    if (TextWarp::WarpCharacters(*info, minX, maxX, VertexCurve, CurveScale)) {
      straight_.Remember(*info);
    } else {
      platform::PlatformLog(platform::LogLevel::Warning, "TextWarper: the rectangle has no width; the text stays straight.");
    }
  }
  // Needed even when nothing was bent, since Prepare may have put straight quads back that the
  // screen does not show yet.
  UploadVertices();
  isDirty_ = false;
}

void TextWarper::UploadVertices() {
  if (platform::TextLabel* label = textComponent_.Get()) label->UpdateVertexData();
}

bool TextWarper3d::Span(float& minX, float& maxX) const {
  if (TextWarperFor::Span(minX, maxX)) return true;
  const platform::WorldTextLabel* label = textComponent_.Get();
  if (!label) return false;
  // The box is taken as centred on the label's origin: a width of 300 spans -150 to 150.
  minX = -label->size().x / 2;
  maxX = label->size().x / 2;
  return true;
}
