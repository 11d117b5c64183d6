// The client built as the program builds it (every folder installed, signed in, the game scene
// loaded with every registered template made once) lists the seams that still answer with their
// stand-in. Only the desktop's stand-ins for the phone's services may be among them; any other
// one is a seam left unwired.

#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "apps/client/ClientApp.h"
#include "client/game/GameServices.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "foundation/extensions/SeamSlots.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "tests/e2e/InProcessFixture.h"

namespace {

using SeamSlots::StandInInUse;

// The stand-ins the program may keep, each with why.
const std::set<StandInInUse>& AllowedStandIns() {
  static const std::set<StandInInUse> allowed = {
      // The desktop has no phone platform behind these.
      {"IGameSignIn", "StandInGameSignIn"},
      {"IReviewService", "StandInReviewService"},
      {"INotifications", "StandInNotifications"},
      {"IAttributionSdk", "StandInAttributionSdk"},
  };
  return allowed;
}

class StandInSeamsTest : public e2e::InProcessFixture {
 protected:
  // What answers with a stand-in now, added to `seen`.
  static void Collect(std::set<StandInInUse>& seen) {
    for (const StandInInUse& used : SeamSlots::StandInsInUse()) seen.insert(used);
  }
};

TEST_F(StandInSeamsTest, OnlyThePhoneServicesKeepTheirStandIns) {
  testserver::ScriptedGameOptions options;
  options.bots = 4;
  options.seed = 3;
  options.SetAllPhaseSeconds(30);
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(options));
  ASSERT_TRUE(WaitForLine("login: completed")) << Dump();
  std::set<StandInInUse> seen;
  Collect(seen);

  ASSERT_NO_FATAL_FAILURE(JoinLobby(GameType::Classic));
  for (int i = 0; i < 3; ++i) app->RunFrame();
  Collect(seen);

  // Every registered template once (every HUD canvas in both layouts, every popup and row),
  // with the game scene up: the panels hold seams of their own (the mention menus, the role
  // cards, the settings popup).
  for (const std::string& key : platform::Templates::Keys()) {
    SCOPED_TRACE(key);
    platform::Ref<platform::GameObject> built = platform::Templates::Instantiate(key);
    app->RunFrame();
    Collect(seen);
    if (platform::GameObject* object = built.Get()) platform::Object::Destroy(object);
    app->RunFrame();
  }

  std::cout << "[ seams    ] " << SeamSlots::LiveSlotCount() << " seam holders alive; on a stand-in:" << std::endl;
  std::vector<std::string> unwired;
  for (const StandInInUse& used : seen) {
    const bool allowed = AllowedStandIns().count(used) == 1;
    std::cout << "[ seams    ]   " << used.seam << ": " << used.standIn << (allowed ? "" : "  <- not allowed") << std::endl;
    if (!allowed) unwired.push_back(used.seam + ": " + used.standIn);
  }
  EXPECT_EQ(unwired, std::vector<std::string>{});
  // The phone services are always there to be seen; a walk that saw none walked nothing.
  EXPECT_EQ(seen.count({"IGameSignIn", "StandInGameSignIn"}), 1u);
}

}  // namespace
