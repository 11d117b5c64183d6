// The game scene's backdrop: under every canvas, over the whole screen, left out of the layout's
// overlap check, and out of the way as soon as the world draws behind the canvases.

#include "client/hud/GameBackdrop.h"

#include <gtest/gtest.h>

#include "client/ui/LayoutAudit.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Canvas.h"
#include "tests/client/hud/HudTestSupport.h"

namespace {

struct GameBackdropTest : hudtest::HudFixture {};

TEST_F(GameBackdropTest, LiesUnderTheCanvasesUntilTheWorldDraws) {
  GameBackdrop& backdrop = BuildGameBackdrop();
  platform::GameObject& root = *backdrop.gameObject();
  const auto* canvas = root.GetComponent<platform::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_LT(canvas->sortingOrder(), 0) << "drawn before the HUD's canvases";
  EXPECT_NE(root.GetComponent<LayoutOverlay>(), nullptr) << "it covers the screen by design";
  ASSERT_TRUE(backdrop.bands);
  Frame();
  EXPECT_TRUE(backdrop.bands->activeSelf()) << "no world: the dusk shows";

  platform::GameObject& town = platform::GameObject::Create("Town");
  auto* sprite = town.AddComponent<platform::render::SpriteRenderer>();
  Frame();
  EXPECT_FALSE(backdrop.bands->activeSelf()) << "the world draws behind the canvases";

  sprite->SetEnabled(false);
  Frame();
  EXPECT_TRUE(backdrop.bands->activeSelf()) << "the world is gone again";
  platform::Object::DestroyImmediate(town);
  platform::Object::DestroyImmediate(root);
}

}  // namespace
