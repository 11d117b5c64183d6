// The friends and notifications panel: which triggers open and close it on a phone and off one,
// the open flag kept in step, and friend-request results as banners with their sounds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game/GameServices.h"
#include "client/hud/FriendsAndNotificationsElementsPanel.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "platform/core/Templates.h"
#include "tests/client/hud/HudTestSupport.h"

namespace {

using FriendsPanelRules::Action;
using T = InterfaceTrigger;

// Checks the friends panel in two layers. FriendsPanelRules::OnTrigger is first run as a table
// from trigger, phone flag and open state to an action, with no panel built. The fixture then
// makes a live panel from its phone canvas, raises triggers on the interface hub and friend
// results on the home service, and collects the banners that come out of the message service. The
// live tests call Make before they raise anything, because the reactions under test are the
// panel's.
TEST(FriendsPanelRulesTest, TheFriendsTriggerTogglesAndOnAPhoneRightSidePanelsClose) {
  const std::vector<T> rightSide = GameInterfaceService().rightSideUIs;
  const struct {
    const char* name;
    T trigger;
    bool mobile, open;
    Action action;
  } rows[] = {
      {"friends trigger opens", T::TOGGLE_F_AND_N, true, false, Action::Show},
      {"friends trigger closes", T::TOGGLE_F_AND_N, true, true, Action::Hide},
      {"off a phone it toggles too", T::TOGGLE_F_AND_N, false, false, Action::Show},
      {"role list closes it on a phone", T::TOGGLE_ROLE_LIST, true, true, Action::Hide},
      {"role card closes it on a phone", T::TOGGLE_ROLE_CARD, true, true, Action::Hide},
      {"graveyard closes it on a phone", T::TOGGLE_GRAVEYARD_LIST, true, true, Action::Hide},
      {"a closed panel stays closed", T::TOGGLE_ROLE_LIST, true, false, Action::None},
      {"off a phone the role list does nothing", T::TOGGLE_ROLE_LIST, false, true, Action::None},
      {"the friends tab does nothing", T::TOGGLE_FRIENDS, true, true, Action::None},
      {"the notifications tab does nothing", T::TOGGLE_NOTIFICATIONS, true, true, Action::None},
      {"chat does nothing", T::TOGGLE_CHAT, true, true, Action::None},
      {"settings do nothing", T::TOGGLE_SETTINGS, true, true, Action::None},
  };
  for (const auto& r : rows)
    EXPECT_EQ(FriendsPanelRules::OnTrigger(r.trigger, r.mobile, r.open, rightSide), r.action) << r.name;
}

struct FriendsPanelTest : hudtest::HudFixture {
  FriendsPanelTest() {
    // Two texts carry %name%, which the panel must fill from the payload's AccountName. The third
    // has no placeholder, since RaiseOnRemoveFriendFailed passes no payload to fill it from.
    localization->Set({{"GUI_FRIEND_REQUEST_SUCCEEDED", "Request to %name% sent"},
                       {"GUI_FRIEND_ERROR_ADD_FAILED", "Could not add %name%"},
                       {"GUI_FRIEND_ERROR_REMOVE_FAILED", "Could not remove"}});
    subscription = GameServices::Instance().HudMessage().OnHudMessageSent.Subscribe(
        [this](const HudMessage& m) { banners.push_back(m); });
  }
  FriendsAndNotificationsElementsPanel* Make() {
    platform::GameObject* canvas =
        platform::Templates::Instantiate(HudCanvasKey(HudCanvas::FriendsAndNotificationsElementsCanvas, true));
    Frame();
    // Null when the template gives no canvas or the canvas holds no panel, so callers assert on
    // the result before they use it.
    return canvas ? canvas->GetComponentInChildren<FriendsAndNotificationsElementsPanel>() : nullptr;
  }
  std::vector<HudMessage> banners;
  // Declared after banners on purpose to keep: members are destroyed in reverse order, so this
  // goes first, before the vector its handler writes to.
  platform::Subscription subscription;
};

TEST_F(FriendsPanelTest, TheTriggerTogglesThePanelAndTheOpenFlagFollows) {
  FriendsAndNotificationsElementsPanel* panel = Make();
  ASSERT_NE(panel, nullptr);
  GameInterfaceService& hub = GameServices::Instance().Interface();
  EXPECT_FALSE(panel->IsShowing());
  hub.OnTrigger.Raise(T::TOGGLE_F_AND_N);
  EXPECT_TRUE(panel->IsShowing());
  EXPECT_TRUE(hub.IsFriendsAndNotificationsOpen.Data());
  hub.OnTrigger.Raise(T::TOGGLE_F_AND_N);
  EXPECT_FALSE(panel->IsShowing());
  EXPECT_FALSE(hub.IsFriendsAndNotificationsOpen.Data());

  // Opened a third time so that the panel is destroyed while showing. The open flag lives in the
  // hub, which outlasts the panel, so a new panel has to bring a flag left at true back to false.
  hub.OnTrigger.Raise(T::TOGGLE_F_AND_N);
  // Destroying the panel's parent takes the whole canvas away, and a frame runs before the next
  // one is made.
  platform::Object::Destroy(panel->gameObject()->transform()->parent()->gameObject());
  Frame();
  panel = Make();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->IsShowing());
  EXPECT_FALSE(hub.IsFriendsAndNotificationsOpen.Data()) << "a new panel starts closed";
}

TEST_F(FriendsPanelTest, FriendResultsBecomeFiveSecondBannersWithTheirSounds) {
  ASSERT_NE(Make(), nullptr);
  FriendsService& friends = Service::Home().Friends();
  FriendsService::FriendMessagePayload payload;
  payload.AccountName = "Juniper";
  friends.RaiseOnAddFriendSucceeded(payload);
  friends.RaiseOnAddFriendFailed(payload);
  friends.RaiseOnRemoveFriendFailed();
  // An assert rather than an expect, because the loop below indexes banners[0] to banners[2] and
  // must not run on a shorter list.
  ASSERT_EQ(banners.size(), 3u);
  const struct {
    std::string text;
    HudMessageType type;
  } expected[] = {{"Request to Juniper sent", HudMessageType::Success},
                  {"Could not add Juniper", HudMessageType::Critical},
                  {"Could not remove", HudMessageType::Critical}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(banners[i].Text, expected[i].text);
    EXPECT_EQ(banners[i].MessageType, expected[i].type);
    EXPECT_EQ(banners[i].Duration, 5.0f);
    EXPECT_FALSE(banners[i].Interrupt || banners[i].RetainUntilNextMessage);
    EXPECT_TRUE(banners[i].MessageSprite.empty());
  }
  // Compares the whole list in the order of the raises: one ding for the success, then an error
  // for each of the two failures. An extra sound from building the panel would fail here too.
  EXPECT_EQ(sounds.Played(), (std::vector<std::string>{"Audio/UI/Ding.wav", "Audio/UI/Error.wav", "Audio/UI/Error.wav"}));
}

}  // namespace
