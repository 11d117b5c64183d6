// A canvas whose part template is not registered (an engine set up without the roles' templates)
// still builds: the build logs the missing key and the panel goes without that part.

#include <gtest/gtest.h>

#include "client/roles/AbilityMenuTemplates.h"
#include "client/roles/HxmAbilityPanel.h"
#include "client/roles/PlayerEffectPopup.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/EngineScope.h"

namespace {

TEST(MissingPartTemplate, TheAbilityMenuBuildsWithoutItsBadgeTemplateAndSaysSo) {
  testsupport::PlatformLogCapture log;
  testsupport::EngineScope engine;
  platform::GameObject& root = platform::GameObject::Create("AbilityMenuCanvas");
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({1600, 1200});

  BuildAbilityMenuPanels(HudCanvas::AbilityMenuCanvas, root);

  auto* panel = root.GetComponentInChildren<HxmAbilityPanel>(true);
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->playerEffectPopup.Get(), nullptr);
  EXPECT_EQ(panel->playerEffectPopup->effectTemplate.Get(), nullptr);
  EXPECT_TRUE(testsupport::HasLine(log, "Hud/PlayerEffectBadge"));
}

}  // namespace
