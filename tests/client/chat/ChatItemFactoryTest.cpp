// The chat's row factory: a lane per line kind, fresh copies of the kind's template, and no row
// for data it cannot place.

#include <gtest/gtest.h>

#include <memory>

#include "client/chat/ChatItemData.h"
#include "client/chat/ChatItemFactory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/ScreenFixture.h"

namespace {

using FWK::Pooling::PoolItem;
using FWK::Pooling::PoolItemData;

// Builds a row factory on a list object with two templates and checks which template, lane and
// parent a line gets. The constructor registers the row's prefab before instantiating it, fills
// the template slots and only then runs a frame, after which the templates are expected to be
// hidden. A line's kind picks both its lane and its template: ElderTellItem has lane 31 and slot
// 30. The tests then ask for rows and lanes and count the log lines left by data the factory
// cannot place.
struct ChatItemFactoryTest : testsupport::ScreenFixture {
  ChatItemFactoryTest() {
    platform::Templates::Register("TestChatRow", [](platform::GameObject& root) {
      root.AddComponent<platform::RectTransform>();
      root.AddComponent<PoolItem>();
    });
    list = &platform::GameObject::Create("List");
    list->AddComponent<platform::RectTransform>();
    factory = list->AddComponent<ChatItemFactory>();
    chatTemplate = platform::Templates::Instantiate<PoolItem>("TestChatRow", list->transform());
    elderTemplate = platform::Templates::Instantiate<PoolItem>("TestChatRow", list->transform());
    factory->templates[0] = chatTemplate;
    factory->templates[30] = elderTemplate;
    Frame();
  }
  // Sets only the kind, as lane and template are chosen without a message or text.
  static ChatItemData Line(ChatItemType kind) {
    ChatItemData data;
    data.chatItemType = kind;
    return data;
  }

  platform::GameObject* list = nullptr;
  ChatItemFactory* factory = nullptr;
  PoolItem* chatTemplate = nullptr;
  PoolItem* elderTemplate = nullptr;
};

// A row must be a new object under the list and not the template itself, or filling it would
// change the source of later copies.
TEST_F(ChatItemFactoryTest, RowsAreHiddenTemplatesCopiedUnderTheirParent) {
  EXPECT_FALSE(chatTemplate->gameObject()->activeSelf());
  EXPECT_FALSE(elderTemplate->gameObject()->activeSelf());
  EXPECT_EQ(factory->TemplateFor(ChatItemType::ElderTellItem), elderTemplate);

  PoolItem* row = factory->CreateItem(Line(ChatItemType::ChatItem));
  ASSERT_NE(row, nullptr);
  EXPECT_NE(row, chatTemplate);
  EXPECT_EQ(row->gameObject()->transform()->parent(), list->transform());
  PoolItem* other = factory->CreateItem(Line(ChatItemType::ElderTellItem));
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other, row);
}

TEST_F(ChatItemFactoryTest, LanesFollowTheKindAndBadDataGetsNoRow) {
  EXPECT_EQ(factory->GetLaneId(Line(ChatItemType::BetItem)), 27);
  EXPECT_EQ(factory->GetLaneId(Line(ChatItemType::ElderTellItem)), 31);
  // Plain pool data carries no chat kind, so the lane is -1 and the row is null, and both refusals
  // are logged.
  EXPECT_EQ(factory->GetLaneId(PoolItemData{}), -1);
  EXPECT_EQ(EngineLogCount("GetLaneId got bad data!"), 1u);

  EXPECT_EQ(factory->CreateItem(PoolItemData{}), nullptr);
  EXPECT_EQ(EngineLogCount("ChatItemFactor got bad data!"), 1u);
  // BetItem has a lane but no template in this fixture, while None and 40 have no slot to look in.
  // None of the three gets a row.
  EXPECT_EQ(factory->CreateItem(Line(ChatItemType::BetItem)), nullptr);
  EXPECT_EQ(factory->CreateItem(Line(ChatItemType::None)), nullptr);
  EXPECT_EQ(factory->CreateItem(Line(static_cast<ChatItemType>(40))), nullptr);
  EXPECT_EQ(EngineLogCount("ChatItemFactor failed to get template for BetItem"), 1u);
  // Counts by the shared start of the text, so it covers the BetItem message above and the two
  // kinds after it.
  EXPECT_EQ(EngineLogCount("ChatItemFactor failed to get template for"), 3u);
}

}  // namespace
