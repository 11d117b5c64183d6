// The who-died panel in the window: its tombstone is drawn in the stone's grey at the middle of
// the screen once the panel shows, and nothing of it while the panel is hidden.

#include <gtest/gtest.h>

#include "client/cinematics/CinematicsInstall.h"
#include "client/cinematics/overlays/WhoDiedAndHowPanel.h"
#include "client/ui/CanvasPanelRegistry.h"
#include "foundation/extensions/EngineExtensions.h"
#include "platform/core/GameObject.h"
#include "tests/sdl/ToolkitWindowTest.h"

namespace {

using sdltest::Rgb;
using sdltest::RgbAt;

class TombstoneWindowTest : public sdltest::ToolkitWindowTest {};

bool IsStoneGrey(const Rgb& c) { return c.r > 120 && c.r < 160 && c.g > 120 && c.g < 165 && c.b > 135 && c.b < 175; }

TEST_F(TombstoneWindowTest, TheTombstoneIsDrawnInTheMiddleOnceThePanelShows) {
  AddCinematicPanels();
  BuildCanvasPanels(HudCanvas::WhoDiedAndHowPhaseCanvas, *canvasTransform->gameObject(), false);
  auto* panel = canvasTransform->gameObject()->GetComponentInChildren<WhoDiedAndHowPanel>(true);
  ASSERT_NE(panel, nullptr);
  CanvasGroupExtensions::DisableRenderingAndInteraction(*panel->mainCanvasGroup);
  env->engine.StepFrames(1);
  const Rgb hidden = RgbAt(Render(), width / 2, height / 2);
  EXPECT_FALSE(IsStoneGrey(hidden)) << hidden.r << "/" << hidden.g << "/" << hidden.b;

  CanvasGroupExtensions::EnableRenderingAndInteraction(*panel->mainCanvasGroup);
  env->engine.StepFrames(1);
  const Rgb shown = RgbAt(Render(), width / 2, height / 2);
  EXPECT_TRUE(IsStoneGrey(shown)) << shown.r << "/" << shown.g << "/" << shown.b;
}

}  // namespace
