// The two reward-track popups made from their templates and run on the manual clock.

#include <gtest/gtest.h>

#include "client/home/HomePopupsController.h"
#include "client/home/popups/RewardTrackPopups.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "tests/support/ScreenFixture.h"

namespace {

struct RewardTrackPopupsTest : testsupport::ScreenFixture {
  RewardTrackPopupsTest() {
    // Has to come before the first Instantiate, which asks for the popups by template name.
    RegisterHomePopupsTemplates();
    platform::GameObject& root = platform::GameObject::Create("Area");
    root.AddComponent<platform::RectTransform>()->SetSizeDelta({1600, 1200});
    root.AddComponent<platform::Canvas>();
    area = root.GetComponent<platform::RectTransform>();
  }
  // Finds the list item whose RewardNum equals the step, anywhere below the popup, and gives null
  // if there is none. The tests ask for items only after a frame has run since Show.
  template <typename T, typename Item>
  static Item* ItemFor(T& popup, int32_t step) {
    std::vector<Item*> items;
    popup.gameObject()->GetComponentsInChildren(items, true);
    for (Item* item : items)
      if (item->RewardNum == step) return item;
    return nullptr;
  }
  platform::RectTransform* area = nullptr;
};

TEST_F(RewardTrackPopupsTest, TheLastNewUserRewardFillsTheBarOnTheClockAndSaysTheTrackIsDone) {
  auto* popup = platform::Templates::Instantiate<NewUserExperiencePopupController>("Home/Popups/NewUserExperience", area);
  ASSERT_NE(popup, nullptr);
  int finished = 0;
  auto sub = popup->OnFinishedTween.Subscribe([&] { ++finished; });
  // Reward 100700 is step 5, the last one, so the bar starts at checkpoint 4 and has a single
  // stretch to run, up to checkpoint 5.
  popup->Show(100700, LoginPopupType::NUE);
  EXPECT_EQ(popup->rewardedReward, 5);
  EXPECT_EQ(popup->SubHeaderText->text(), "GUI_NEU_REWARD_COMPELETE");
  EXPECT_FLOAT_EQ(popup->currentFillValue(), popup->progressFillCheckpoints[4]);
  Frame();
  auto* last = ItemFor<NewUserExperiencePopupController, NewUserExperienceListItem>(*popup, 5);
  ASSERT_NE(last, nullptr);
  // Owned after the first frame, without waiting for the bar to be done; the referral popup below
  // does wait.
  EXPECT_TRUE(last->EnableThisWhenOwned->activeSelf());
  // One second on the manual clock covers the whole stretch. The count of exactly one also shows
  // that the frames left after the arrival do not raise the event again.
  RunFor(1.0);
  EXPECT_FALSE(popup->isTweening());
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(popup->progresBarFill->fillAmount(), popup->progressFillCheckpoints[5]);
  EXPECT_TRUE(last->EnableThisWhenJustGot->activeSelf());

  // The pointer over an item explains it; leaving another item changes nothing.
  platform::PointerEventData pointer(events);
  ItemFor<NewUserExperiencePopupController, NewUserExperienceListItem>(*popup, 2)->OnPointerEnter(pointer);
  EXPECT_EQ(popup->SubHeaderText->text(), "GUI_NEU_REWARD_2");
  ItemFor<NewUserExperiencePopupController, NewUserExperienceListItem>(*popup, 3)->OnPointerExit(pointer);
  EXPECT_EQ(popup->SubHeaderText->text(), "GUI_NEU_REWARD_2");
  // Leaving the item that set the text brings back the line for a finished track and not the
  // how-to line, because the reached step is still 5.
  ItemFor<NewUserExperiencePopupController, NewUserExperienceListItem>(*popup, 2)->OnPointerExit(pointer);
  EXPECT_EQ(popup->SubHeaderText->text(), "GUI_NEU_REWARD_COMPELETE");
}

TEST_F(RewardTrackPopupsTest, AnUnknownRewardStaysAtTheStartAndEndsInTheFirstFrame) {
  auto* popup = platform::Templates::Instantiate<NewUserExperiencePopupController>("Home/Popups/NewUserExperience", area);
  ASSERT_NE(popup, nullptr);
  int finished = 0;
  auto sub = popup->OnFinishedTween.Subscribe([&] { ++finished; });
  // 555 matches no reward, so the step stays 0 and the bar both starts and ends at checkpoint 0.
  // With no distance to cover it still reports its end once, so a listener waiting for that event
  // is not left hanging.
  popup->Show(555, LoginPopupType::NUE);
  EXPECT_EQ(popup->rewardedReward, 0);
  EXPECT_EQ(popup->SubHeaderText->text(), "GUI_NEU_HOW_TO");
  Frame();
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(popup->currentFillValue(), popup->progressFillCheckpoints[0]);
}

TEST_F(RewardTrackPopupsTest, ANewReferralIsOwnedOnlyOnceTheBarReachesIt) {
  auto* popup = platform::Templates::Instantiate<ReferAFriendPopupConroller>("Home/Popups/ReferAFriend", area);
  ASSERT_NE(popup, nullptr);
  // Taken before Show, so the comparison further down proves that Show leaves the header alone.
  const std::string templateText = popup->SubHeaderText->text();
  popup->Show(3, true);
  Frame();
  auto* third = ItemFor<ReferAFriendPopupConroller, ReferAFriendListItem>(*popup, 3);
  auto* second = ItemFor<ReferAFriendPopupConroller, ReferAFriendListItem>(*popup, 2);
  ASSERT_NE(third, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(popup->isTweening());
  // Item 3 is the new referral and waits for the bar; item 2 was reached earlier and stays owned
  // while the bar runs.
  EXPECT_FALSE(third->EnableThisWhenOwned->activeSelf());
  EXPECT_TRUE(second->EnableThisWhenOwned->activeSelf());
  EXPECT_EQ(popup->SubHeaderText->text(), templateText) << "the template's text until the pointer meets an item";
  RunFor(1.0);
  EXPECT_FALSE(popup->isTweening());
  EXPECT_TRUE(third->EnableThisWhenOwned->activeSelf());
  EXPECT_TRUE(third->EnableThisWhenJustGot->activeSelf());

  // From the shop the bar shows at once; more friends than steps stop at the last checkpoint.
  auto* shop = platform::Templates::Instantiate<ReferAFriendPopupConroller>("Home/Popups/ReferAFriend", area);
  ASSERT_NE(shop, nullptr);
  shop->Show(40, false);
  EXPECT_FALSE(shop->isTweening());
  EXPECT_FLOAT_EQ(shop->progresBarFill->fillAmount(), shop->progressFillCheckpoints.back());

  // Closing says so and removes the popup.
  int closed = 0;
  auto sub = shop->OnSelfDestruct.Subscribe([&] { ++closed; });
  // Drops whatever was played so far, so that only the closing click is left to compare.
  sounds.Clear();
  shop->OnClose();
  Frame();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/ClickSound.wav"});
  // The first popup of this test is still open, so one remains: closing removed its own popup and
  // not the other.
  EXPECT_EQ(platform::Object::FindObjectsOfType<ReferAFriendPopupConroller>().size(), 1u);
}

}  // namespace
