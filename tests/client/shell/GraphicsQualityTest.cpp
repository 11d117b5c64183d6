// The quality level the user settings choose is the renderer's: the settings offer the
// renderer's levels and a chosen one switches what the world draws.

#include <gtest/gtest.h>

#include "client/shell/GraphicsQuality.h"
#include "foundation/extensions/HomeServicesSeams.h"
#include "foundation/settings/Storage.h"
#include "foundation/settings/UserSettings.h"
#include "platform/render/WorldRenderers.h"
#include "tests/support/TestEnv.h"

namespace {

using platform::render::QualitySettings;

// The level lives in the renderer's static settings, so the test reads it back there after each
// change made through the user settings. Storage is opened and the seam installed before the
// settings object is used.
TEST(GraphicsQualityTest, TheSettingsChooseAmongTheRenderersLevelsAndTheChoiceReachesTheRenderer) {
  testsupport::TempDir dir;
  testsupport::PlatformLogCapture logs;
  Utils::Storage::OpenAt(dir.Path() / "store.db");
  HomeServicesSeams::SetGraphicsQuality(&ShellGraphicsQuality());
  // The level is shared by the whole process, so it is saved here and put back at the end for the
  // tests that follow.
  const int32_t saved = QualitySettings::GetQualityLevel();
  UserSettings settings;
  EXPECT_EQ(settings.GetMaxQualityLevel(), QualitySettings::levelCount() - 1);
  EXPECT_EQ(ShellGraphicsQuality().LevelName(0), "Very Low");
  EXPECT_EQ(ShellGraphicsQuality().LevelName(99), "");
  settings.SetQualityLevel(0);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  EXPECT_TRUE(QualitySettings::unlit());
  EXPECT_EQ(QualitySettings::particleBudget(), 0);
  // Levels run from 0 to levelCount() - 1, so the count itself is the first value out of range.
  // Level 0 must stay in force.
  settings.SetQualityLevel(QualitySettings::levelCount());
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0) << "a level the renderer lacks changes nothing";
  settings.SetQualityLevel(3);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
  EXPECT_FALSE(QualitySettings::unlit());
  QualitySettings::SetQualityLevel(saved);
  HomeServicesSeams::SetGraphicsQuality(nullptr);
  // Storage is closed while the temporary directory still exists, since the directory goes away
  // when the test returns.
  Utils::Storage::Close();
}

}  // namespace
