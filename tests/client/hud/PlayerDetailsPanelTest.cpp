// The local account's details panel: it waits for start-up, then shows the name, the balance
// (rewritten on any currency update) and the seat's headshot.

#include <gtest/gtest.h>

#include "client/hud/PlayerDetailsPanelController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "platform/core/GameObject.h"
#include "tests/client/hud/HudTestSupport.h"

namespace {

// Answers the start-up questions for the panel. Two answers are fixed at true, so the complete
// flag alone decides how long the panel waits.
class StartupUnderWay final : public WaitConditionSeams::IServiceStartupSeam {
 public:
  bool HomeServicesExist() const override { return true; }
  bool IsServiceInitializationComplete() const override { return complete; }
  bool IsLocalizationReady() const override { return true; }
  bool complete = false;
};

struct PlayerDetailsPanelTest : hudtest::HudFixture {
  PlayerDetailsPanelTest() {
    // Installed before the panel is built, so that its first frames already see start-up as
    // unfinished.
    WaitConditionSeams::SetServiceStartup(&startup);
    StartGame();
    localization->Set("GUI_TP_AMT", "%x% TP");
    HomeUserService& user = Service::Home().UserService();
    // The account is filled in before the panel exists. Empty labels in the first test therefore
    // mean that the panel is waiting, not that data is lacking.
    user.UserInfo().AccountName = "Tester";
    user.UserInfo().ZeraPoints = 120;
    root = &platform::GameObject::Create("Canvas");
    root->AddComponent<platform::RectTransform>();
    BuildPlayerDetailsPanel(*root);
    panel = root->GetComponentInChildren<PlayerDetailsPanelController>(true);
    Frames(2);
  }
  // The seam holds a pointer to the startup member, so it is reset here, before that member is
  // destroyed.
  ~PlayerDetailsPanelTest() override { WaitConditionSeams::SetServiceStartup(nullptr); }

  StartupUnderWay startup;
  platform::GameObject* root = nullptr;
  PlayerDetailsPanelController* panel = nullptr;
};

TEST_F(PlayerDetailsPanelTest, WaitsForStartUpThenShowsTheAccountAndFollowsEveryCurrencyUpdate) {
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->SubscriptionCount(), 0u) << "nothing before start-up has finished";
  EXPECT_EQ(panel->TPAmountLabel->text(), "");

  startup.complete = true;
  Frames(2);
  EXPECT_EQ(panel->AccountNameDisplayLabel->text(), "Tester");
  EXPECT_EQ(panel->TPAmountLabel->text(), "120 TP");
  EXPECT_FALSE(panel->PlayerDetailsAnimatorStateController->pendingState().has_value()) << "state 0 applied";

  HomeUserService& user = Service::Home().UserService();
  user.UserInfo().ZeraPoints = 95;
  // The update carries 7 while the account holds 95. Expecting "95 TP" proves that the label is
  // rewritten from the account and not from the event's argument.
  user.OnCurrencyUpdated.Raise(7, Server::Shared::State::CurrencySource{}, Server::Shared::State::CurrencyType{});
  EXPECT_EQ(panel->TPAmountLabel->text(), "95 TP") << "the stored balance, whatever the update carried";
}

TEST_F(PlayerDetailsPanelTest, APanelDestroyedBeforeStartUpFinishesSubscribesToNothing) {
  HomeUserService& user = Service::Home().UserService();
  // Counted while the panel is still waiting, so an equal count at the end means the destroyed
  // panel added no handler.
  const size_t before = user.OnCurrencyUpdated.HandlerCount();
  platform::Object::Destroy(root);
  Frame();
  // Start-up completes only after the destruction has had its frame. The three frames that follow
  // give a wait that had survived the panel the chance to subscribe.
  startup.complete = true;
  Frames(3);
  EXPECT_EQ(user.OnCurrencyUpdated.HandlerCount(), before);
}

}  // namespace
