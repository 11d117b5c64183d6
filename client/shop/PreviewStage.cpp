#include "client/shop/PreviewStage.h"

#include <iterator>

#include "client/ui/LayoutAudit.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSource.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"

namespace PreviewStage {

namespace {

using platform::Vector3;

// In front of the town, on the map's ground (which reaches 200 units from its centre).
constexpr Vector3 kStageAt{0, 0, 70};
constexpr Vector3 kHouseAt{0, 0, -4};
constexpr Vector3 kCharacterAt{-12, 0, 4};
constexpr Vector3 kPetAt{-19, 0, 5};
constexpr Vector3 kStandAt{12, 0, 4};
constexpr Vector3 kInteriorAt{0, 0, -400};
constexpr Vector3 kApparatusAt{120, 0, 0};

LookStageView ViewOf(Pose pose) {
  switch (pose) {
    // Close on the character, the pet beside it: the figure stands about a quarter of the view's
    // height instead of a speck in the town, whole even in the shop's narrow column.
    case Pose::Outside: return {kCharacterAt + Vector3{-2, 3, 0}, 16, 0, 150, 12.5f};
    case Pose::Pathway: return {{0, 0, 6}, 32, 0, 150, 18};
    case Pose::Inside: return {kInteriorAt + Vector3{0, 12, -14}, 24, 0, 150, 34};
    case Pose::InsideLeft: return {kInteriorAt + Vector3{-30, 12, -20}, 24, 20, 150, 24};
    case Pose::InsideRight: return {kInteriorAt + Vector3{30, 12, -20}, 24, -20, 150, 24};
    case Pose::Apparatus: return {kApparatusAt + Vector3{0, 12, 0}, 14, 0, 150, 24};
    case Pose::Map: return {{0, 0, 0}, 40, 0, 150, 60};
  }
  return {};
}

// Keeps the stage's camera drawing inside the area's rect as the window and the canvas scale.
class PreviewStageArea final : public platform::Component {
 public:
  platform::Ref<LookStage> stage;

  void LateUpdate() override {
    LookStage* shown = stage.Get();
    platform::Camera* camera = shown ? shown->camera() : nullptr;
    const auto* rect = dynamic_cast<const platform::RectTransform*>(transform());
    const auto& input = platform::input::CurrentInput();
    const float w = static_cast<float>(input.ScreenWidth()), h = static_cast<float>(input.ScreenHeight());
    if (!camera || !rect || w <= 0 || h <= 0) return;
    const auto corners = rect->GetWorldCorners();  // lower left first, upper right third
    camera->SetViewportRect({corners[0].x / w, corners[0].y / h, (corners[2].x - corners[0].x) / w, (corners[2].y - corners[0].y) / h});
  }
};

// An opaque ground over the rest of the screen, around the area and below the panels, so the
// scene's own map never shows through beside them; only the area shows the set. Each piece
// reaches far past the canvas's reference size, since a wider window shows more of the canvas.
void Surround(platform::GameObject& area) {
  platform::Transform* parent = area.transform()->parent();
  const auto* rect = dynamic_cast<const platform::RectTransform*>(area.transform());
  if (!parent || !rect) return;
  const platform::Vector2 at = rect->anchoredPosition(), size = rect->sizeDelta();
  constexpr float kFar = 8000;
  const float left = at.x - size.x / 2, right = at.x + size.x / 2, bottom = at.y - size.y / 2, top = at.y + size.y / 2;
  struct Piece {
    const char* name;
    platform::Vector2 centre, size;
  };
  const Piece pieces[] = {
      {"GroundLeft", {left - kFar / 2, 0}, {kFar, 2 * kFar}},
      {"GroundRight", {right + kFar / 2, 0}, {kFar, 2 * kFar}},
      {"GroundAbove", {at.x, top + kFar / 2}, {size.x, kFar}},
      {"GroundBelow", {at.x, bottom - kFar / 2}, {size.x, kFar}},
  };
  for (auto it = std::rbegin(pieces); it != std::rend(pieces); ++it) {
    platform::GameObject& piece = TemplateParts::Child(*parent->gameObject(), it->name, it->centre, it->size);
    auto* ground = piece.AddComponent<platform::Image>();
    ground->SetColor(UiPalette::BackdropBottom);
    ground->SetRaycastTarget(false);
    // Drawn first, under every panel: it covers only the scene behind the canvas, by design.
    piece.AddComponent<LayoutOverlay>();
    piece.transform()->SetAsFirstSibling();
  }
}

}  // namespace

LookStage* Build(const char* name, const std::vector<Pose>& poses, platform::GameObject& area) {
  platform::GameObject& root = platform::GameObject::Create(name);
  root.transform()->SetPosition(kStageAt);
  LookStagePlan plan;
  plan.character = kCharacterAt;
  plan.pet = kPetAt;
  plan.house = kHouseAt;
  plan.interior = kInteriorAt;
  plan.gallows = kApparatusAt;
  plan.simpleModel = kStandAt;
  plan.views.clear();
  for (Pose pose : poses) plan.views.push_back(ViewOf(pose));
  LookStage* stage = ILookStageSeam::Current().Build(root, plan);
  if (!stage) return nullptr;
  ShowPartsFor(*stage, poses.empty() ? Pose::Outside : poses.front());
  stage->SetPartShown(LookStagePart::SimpleModel, false);
  area.AddComponent<PreviewStageArea>()->stage = stage;
  // The set's camera draws the area: a panel as much as any the interface draws. A clear
  // image over it lets the layout audit see where.
  auto* clear = area.AddComponent<platform::Image>();
  clear->SetColor({0, 0, 0, 0});
  clear->SetRaycastTarget(false);
  area.AddComponent<LayoutDrawnArea>();
  Surround(area);
  return stage;
}

void ShowPartsFor(LookStage& stage, Pose pose) {
  stage.SetPartShown(LookStagePart::Interior, pose == Pose::Inside || pose == Pose::InsideLeft || pose == Pose::InsideRight);
  stage.SetPartShown(LookStagePart::Gallows, pose == Pose::Apparatus);
}

}  // namespace PreviewStage
