// The recycled list: the lane pool (order, lanes apart, the unpooled lane, double frees), the
// layout pass over fixed-height rows (the live window, reuse while scrolling, records renumbered
// on removal, rows that grow, rows that could not be made or were destroyed behind the list's
// back), the chat alignment's reader kept in place, and the test scene driven through its buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "client/ui/PoolItemsContainer.h"
#include "client/ui/RecycledListExample.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "tests/client/ui/UiTestSupport.h"

namespace {

using namespace FWK::Pooling;
using platform::GameObject;
using platform::RectTransform;

// The height is what the row will measure once shown. The inherited Size is the list's own figure
// for the record, which a test may set to something else.
struct RowData : PoolItemData {
  int32_t lane = 0;
  float height = 20;
};

// A row that takes its height from its record.
struct Row final : PoolItem {
  // The base call gets its own copy of the data pointer, because the record is read again right
  // after it to size the row.
  void Activate(std::shared_ptr<PoolItemData> data, std::shared_ptr<ItemPoolEvents> events, int32_t laneId) override {
    PoolItem::Activate(data, std::move(events), laneId);
    if (auto* row = dynamic_cast<RowData*>(data.get())) rectTransform()->SetSizeDelta({100, row->height});
  }
};

// Counts the rows it makes, so a test can tell a reused row from a new one. With refuse set it
// returns null and counts nothing.
struct RowFactory final : PoolItemFactory {
  RectTransform* parent = nullptr;
  int32_t created = 0;
  bool refuse = false;
  PoolItem* CreateItem(const PoolItemData&) override {
    if (refuse) return nullptr;
    ++created;
    GameObject& object = GameObject::Create("Row", *parent);
    auto* rect = object.AddComponent<RectTransform>();
    // Anchored and pivoted at the top left, a row's anchored y is simply minus its record's
    // StartOffset.
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    return object.AddComponent<Row>();
  }
  // A record of another type falls into lane -1, the lane whose rows are not kept for reuse.
  int32_t GetLaneId(const PoolItemData& data) override {
    auto* row = dynamic_cast<const RowData*>(&data);
    return row ? row->lane : -1;
  }
};

// Builds a 100 by 200 view with the content under it; factory, pool and container all sit on the
// content object. Init comes last, once the container has its view, pool and alignment.
struct RecycledListTest : uitest::UiFixture {
  explicit RecycledListTest(PoolItemsContainer::LayoutAlignment alignment = PoolItemsContainer::LayoutAlignment::TOP) {
    GameObject& viewObject = GameObject::Create("Viewport");
    view = viewObject.AddComponent<RectTransform>();
    view->SetSizeDelta({100, 200});
    GameObject& contentObject = GameObject::Create("Content", *viewObject.transform());
    content = contentObject.AddComponent<RectTransform>();
    // Chat content hangs from the bottom edge of the view, so y 0 shows the newest record and
    // scrolling up makes y negative. Top content hangs from the upper edge, and scrolling down
    // makes y positive.
    const float pivotY = alignment == PoolItemsContainer::LayoutAlignment::CHAT ? 0.0f : 1.0f;
    content->SetAnchorMin({0, pivotY});
    content->SetAnchorMax({0, pivotY});
    content->SetPivot({0, pivotY});
    content->SetSizeDelta({100, 0});
    factory = contentObject.AddComponent<RowFactory>();
    factory->parent = content;
    pool = contentObject.AddComponent<ItemPool>();
    pool->factory = factory;
    container = contentObject.AddComponent<PoolItemsContainer>();
    container->layoutAlignment = alignment;
    container->viewPort = view;
    container->itemPool = pool;
    container->extraTopElements = 2;
    container->extraBottomElements = 2;
    container->Init(std::make_shared<ItemPoolEvents>());
  }

  // The returned record is the one the list holds, so a test can still change it before the next
  // frame lays it out.
  std::shared_ptr<RowData> Add(float height = 20, int32_t lane = 0) {
    auto data = std::make_shared<RowData>();
    data->height = height;
    data->lane = lane;
    data->Size = height - 1.8f;  // the size the list gives a shown row
    container->AddItemData(data);
    return data;
  }
  void AddMany(int n, float height = 20) {
    for (int i = 0; i < n; ++i) Add(height);
  }
  // A set ignores the order of the live rows, but it would also hide two rows showing one record;
  // tests that care check LiveCount as well.
  std::set<int32_t> LiveIndices() const {
    std::set<int32_t> out;
    for (PoolItem* item : container->LiveItems()) out.insert(item->Data->DataIdx);
    return out;
  }
  // Both ends are included: Range(0, 11) has twelve entries.
  static std::set<int32_t> Range(int32_t lo, int32_t hi) {
    std::set<int32_t> out;
    for (int32_t i = lo; i <= hi; ++i) out.insert(i);
    return out;
  }
  // The frame is part of the scroll: the live window only moves when a layout pass runs.
  void ScrollTo(float y) {
    content->SetAnchoredPosition({0, y});
    Frame();
  }

  RectTransform* view = nullptr;
  RectTransform* content = nullptr;
  RowFactory* factory = nullptr;
  ItemPool* pool = nullptr;
  PoolItemsContainer* container = nullptr;
};

struct ChatListTest : RecycledListTest {
  ChatListTest() : RecycledListTest(PoolItemsContainer::LayoutAlignment::CHAT) {}
};

// Three rows are made and the two red ones freed. The blue request has to make a fourth, and the
// next two red requests are met from the pool, so the count stays at 4.
TEST_F(RecycledListTest, LanesHandOutTheLastFreedRowAndNeverShareRows) {
  auto red = std::make_shared<RowData>();
  auto blue = std::make_shared<RowData>();
  blue->lane = 1;
  PoolItem* r1 = pool->GetItem(red);
  PoolItem* r2 = pool->GetItem(red);
  PoolItem* b1 = pool->GetItem(blue);
  ASSERT_TRUE(r1 && r2 && b1);
  EXPECT_EQ(r1->LaneId, 0);
  EXPECT_EQ(b1->LaneId, 1);
  pool->FreeItem(*r1);
  pool->FreeItem(*r2);
  pool->FreeItem(*r2);  // already free: LaneId is -1, nothing happens
  EXPECT_EQ(pool->FreeCount(0), 2u);
  EXPECT_EQ(r2->LaneId, -1);
  EXPECT_FALSE(r2->Data);
  EXPECT_FALSE(r2->gameObject()->activeSelf());

  // A blue record never takes a free red row; red rows come back last freed first.
  EXPECT_NE(pool->GetItem(blue), r1);
  EXPECT_EQ(factory->created, 4);
  EXPECT_EQ(pool->GetItem(red), r2);
  EXPECT_EQ(pool->GetItem(red), r1);
  EXPECT_EQ(factory->created, 4);
  EXPECT_TRUE(r1->gameObject()->activeSelf());
}

TEST_F(RecycledListTest, RowsOfTheUnpooledLaneAreNeverKept) {
  auto loose = std::make_shared<RowData>();
  loose->lane = -1;
  PoolItem* first = pool->GetItem(loose);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->LaneId, -1);
  pool->FreeItem(*first);
  EXPECT_EQ(pool->FreeCount(-1), 0u);
  // The old pointer is only compared, never followed, as its row may be gone. The count of two
  // confirms that a second row was made.
  EXPECT_NE(pool->GetItem(loose), first);
  EXPECT_EQ(factory->created, 2);
}

TEST_F(RecycledListTest, AnEmptyListShowsNothingAndHasNoHeight) {
  // A stale height is set first, so the zero below must come from the layout pass and not from the
  // fixture's starting value.
  content->SetSizeDelta({100, 500});
  Frame();
  EXPECT_EQ(container->LiveCount(), 0u);
  EXPECT_FLOAT_EQ(content->sizeDelta().y, 0);
  EXPECT_EQ(container->GetHeadIdx(), -1);
  EXPECT_FLOAT_EQ(container->GetStackHeight(), 0);
}

TEST_F(RecycledListTest, OnlyTheWindowAroundTheViewIsLiveAndRowsAreReusedWhileScrolling) {
  AddMany(100);
  Frame();
  Frame();
  // Rows are 20 high and overlap by 1.8: the 200-unit view holds records 0..9 whole; two extra below.
  EXPECT_EQ(LiveIndices(), Range(0, 11));
  EXPECT_EQ(container->GetHeadIdx(), 0);
  // One row's step is 20 - 1.8 = 18.2. Record 9 ends at 182, while record 10 would end at 200.2,
  // just past the view, which is why the window stops at 9 + 2 = 11.
  EXPECT_FLOAT_EQ(container->itemData()[1]->StartOffset, 18.2f);
  EXPECT_NEAR(content->sizeDelta().y, 100 * 18.2f, 0.01);
  for (PoolItem* item : container->LiveItems())
    EXPECT_FLOAT_EQ(item->rectTransform()->anchoredPosition().y, -item->Data->StartOffset);
  const int32_t made = factory->created;

  // The view now runs from 915 to 1115. Record 50 starts at 910 and record 60 ends at 1110.2, and
  // two extra on each side give 48 to 62.
  ScrollTo(18.2f * 50 + 5);  // record 50 at the top of the view, 60 the last one whole
  EXPECT_EQ(LiveIndices(), Range(48, 62));
  ScrollTo(18.2f * 80 + 5);
  EXPECT_EQ(LiveIndices(), Range(78, 92));
  // Rows came out of the pool: never more made than the largest window (15 rows) needs.
  EXPECT_GT(made, 0);
  // The windows 48 to 62 and 78 to 92 share no record, so the old rows must go back to the pool
  // before new ones are taken; the other order would make more than 15.
  EXPECT_LE(factory->created, 15);
  size_t shown = 0;
  for (const auto& data : container->itemData()) shown += data->Exists;
  EXPECT_EQ(shown, container->LiveCount());
}

TEST_F(RecycledListTest, FreeWhereRenumbersTheKeptRecordsAndFreesTheirRows) {
  AddMany(10);
  Frame();
  // Records 1, 3, 5, 7 and 9 stay and become 0 to 4. Numbers and live rows are right at once, but
  // the offsets only follow with the next frame's pass.
  container->FreeWhere([](const PoolItemData& d) { return d.DataIdx % 2 == 0; });
  ASSERT_EQ(container->itemData().size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(container->itemData()[i]->DataIdx, static_cast<int32_t>(i));
  EXPECT_EQ(container->LiveCount(), 5u);
  Frame();
  EXPECT_FLOAT_EQ(container->itemData()[4]->StartOffset, 4 * 18.2f);

  container->FreeWhere([](const PoolItemData&) { return true; });
  EXPECT_TRUE(container->itemData().empty());
  EXPECT_EQ(container->LiveCount(), 0u);
  // Five rows came back from the first call and five from this one, so none was lost or freed
  // twice.
  EXPECT_EQ(pool->FreeCount(0), 10u);
  Frame();
  EXPECT_FLOAT_EQ(content->sizeDelta().y, 0);
}

TEST_F(RecycledListTest, FreeAllReturnsEveryRowToThePool) {
  AddMany(5);
  Frame();
  container->FreeAll();
  EXPECT_EQ(container->LiveCount(), 0u);
  EXPECT_TRUE(container->itemData().empty());
  EXPECT_EQ(pool->FreeCount(0), 5u);
}

TEST_F(RecycledListTest, ARowThatGrowsPushesTheFollowingRowsDown) {
  AddMany(3);
  // Lets the first layout settle, so that a reconcile request seen below can only come from the
  // size changes made here.
  Frames(4);
  PoolItem* firstRow = nullptr;
  for (PoolItem* item : container->LiveItems())
    if (item->Data->DataIdx == 0) firstRow = item;
  ASSERT_TRUE(firstRow);
  // Rects settle lazily; reading one settles it, as the next layout would.
  firstRow->rectTransform()->SetSizeDelta({100, 18.25f});  // below the threshold: nothing
  firstRow->rectTransform()->rect();
  EXPECT_FALSE(container->needsReconcile());
  firstRow->rectTransform()->SetSizeDelta({100, 50});
  firstRow->rectTransform()->rect();
  EXPECT_TRUE(container->needsReconcile());
  Frame();
  // A row that grew while shown counts with its full 50, without the 1.8 overlap; record 2 then
  // starts at 50 + 18.2 = 68.2.
  EXPECT_FLOAT_EQ(container->itemData()[1]->StartOffset, 50);
  EXPECT_FLOAT_EQ(container->itemData()[2]->StartOffset, 50 + 18.2f);
}

TEST_F(RecycledListTest, ARecordWithoutARowIsTriedAgainOnTheNextPass) {
  factory->refuse = true;
  Add();
  Frame();
  EXPECT_EQ(EngineLogCount("poolitem is null.  Found a bug!!!"), 1u);
  EXPECT_FALSE(container->itemData()[0]->Exists);
  factory->refuse = false;
  // Neither the records nor their sizes have changed, so the test asks for the new pass itself.
  // Exists stayed false after the refusal, which leaves the record open for another try.
  container->SetForReconcile();
  Frame();
  EXPECT_TRUE(container->itemData()[0]->Exists);
  EXPECT_EQ(container->LiveCount(), 1u);
}

TEST_F(RecycledListTest, ADestroyedRowIsWarnedAboutOnceAndItsRecordShownAgain) {
  AddMany(3);
  Frame();
  PoolItem* victim = container->LiveItems()[1];
  // Read before the row is destroyed, since the row is the only way from here to its record's
  // number.
  const int32_t idx = victim->Data->DataIdx;
  platform::Object::DestroyImmediate(victim->gameObject());
  container->SetForReconcile();
  Frame();
  // The second pass shows that the dead row was dropped from the live rows: had it stayed, the
  // warning would be logged again.
  container->SetForReconcile();
  Frame();
  EXPECT_EQ(EngineLogCount("encountered a null child"), 1u);
  EXPECT_EQ(container->LiveCount(), 3u);
  EXPECT_EQ(LiveIndices(), Range(0, 2));
  EXPECT_TRUE(container->itemData()[static_cast<size_t>(idx)]->Exists);
}

TEST_F(ChatListTest, AReaderAtTheBottomFollowsNewRowsAndOneWhoScrolledUpStaysInPlace) {
  AddMany(50);
  Frames(3);
  // At the bottom (offset 0): the newest record is live.
  EXPECT_TRUE(LiveIndices().count(49));
  Add();
  Frame();
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
  EXPECT_TRUE(LiveIndices().count(50));

  // Scrolled up by 300: more rows arriving move the content down by exactly their height.
  ScrollTo(-300);
  Frame();
  const float before = content->anchoredPosition().y;
  const float heightBefore = content->sizeDelta().y;
  const std::set<int32_t> inView = LiveIndices();
  Add();
  Add();
  Frames(2);
  const float grown = content->sizeDelta().y - heightBefore;
  // Two rows add 2 * 18.2 = 36.4. The bound lies above a single row's 18.2, so both must have been
  // counted.
  EXPECT_GT(grown, 30);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, before - grown);
  EXPECT_EQ(LiveIndices(), inView);
}

TEST_F(RecycledListTest, TheTestSceneKeepsItsLiveRowsWithinTheWindow) {
  // The scene has to be registered before it can be loaded by name. Loading it additively leaves
  // the fixture's own objects in place.
  FWK::Pooling::Examples::RegisterChatPoolTestScene(env.engine.scenes());
  ASSERT_TRUE(env.engine.scenes().LoadScene(FWK::Pooling::Examples::ChatPoolTestSceneController::SceneName,
                                                  platform::LoadSceneMode::Additive));
  Frame();
  auto* scene = platform::Object::FindObjectOfType<FWK::Pooling::Examples::ChatPoolTestSceneController>();
  ASSERT_TRUE(scene);
  PoolItemsContainer* list = scene->container.Get();
  ASSERT_TRUE(list);

  scene->addThousandButton->onClick.Invoke();
  scene->addRedButton->onClick.Invoke();
  scene->addBlueButton->onClick.Invoke();
  Frames(3);
  ASSERT_EQ(list->itemData().size(), 1002u);
  // The rows in view plus 30 above and below them, never the whole list.
  auto expectWithinWindow = [&] {
    RectTransform* contentRect = list->gameObject()->GetComponent<RectTransform>();
    const float height = contentRect->rect().height;
    const float view = list->viewPort->rect().height;
    // Turns the bottom-based scroll offset into a distance from the top of the content: with
    // height 1000, view 200 and y -300, the top edge is at 500. The max covers content shorter
    // than the view.
    const float top = contentRect->anchoredPosition().y + std::max(0.0f, height - view);
    int32_t firstSeen = -1, lastSeen = -1;
    for (const auto& d : list->itemData())
      if (d->StartOffset < top + view && d->StartOffset + d->Size > top) {
        // Records are visited in order, so the first hit fixes the start and the latest hit the
        // end. A row that is only partly in view counts too.
        if (firstSeen < 0) firstSeen = d->DataIdx;
        lastSeen = d->DataIdx;
        EXPECT_TRUE(d->Exists) << "record " << d->DataIdx << " is in view";
      }
    // Without this check a first index of -1 would make the lower bound below pass for any row. A
    // failure here leaves only the lambda, not the whole test.
    ASSERT_GE(firstSeen, 0);
    for (PoolItem* item : list->LiveItems()) {
      EXPECT_GE(item->Data->DataIdx, firstSeen - 31);
      EXPECT_LE(item->Data->DataIdx, lastSeen + 31);
    }
  };
  expectWithinWindow();
  EXPECT_TRUE(list->itemData().back()->Exists);

  scene->freeEvenButton->onClick.Invoke();
  Frames(3);
  // Of the records 0 to 1001, the 501 with an even number go and 501 stay.
  ASSERT_EQ(list->itemData().size(), 501u);
  for (size_t i = 0; i < list->itemData().size(); ++i) EXPECT_EQ(list->itemData()[i]->DataIdx, static_cast<int32_t>(i));
  expectWithinWindow();

  scene->freeAllButton->onClick.Invoke();
  Frame();
  EXPECT_EQ(list->LiveCount(), 0u);
  // The searched words are part of the error logged when a record gets no row, so none was left
  // without one in the whole run.
  EXPECT_EQ(EngineLogCount("Found a bug"), 0u);
}

TEST(ChatPoolTestScene, MessagesAreTheFirstWordsOfTheSentence) {
  using FWK::Pooling::Examples::ChatPoolTestSceneController;
  // The argument is a number of words: three end without punctuation, while nineteen reach the
  // sentence's full stop.
  EXPECT_EQ(ChatPoolTestSceneController::Message(3), "Lorem ipsum dolor");
  EXPECT_EQ(ChatPoolTestSceneController::Message(19).substr(0, 5), "Lorem");
  EXPECT_EQ(ChatPoolTestSceneController::Message(19).back(), '.');
}

}  // namespace

namespace {
TEST_F(ChatListTest, RowsArrivingAtTheBottomKeepTheLiveWindowBounded) {
  AddMany(50);
  Frames(3);
  // Each row gets its own frame, so a pass runs between arrivals and any row left live by mistake
  // would pile up over the hundred rounds.
  for (int i = 0; i < 100; ++i) {
    Add();
    Frame();
  }
  Frames(2);
  // The view holds 11 rows; 2 extra above, none below the newest.
  EXPECT_LE(container->LiveCount(), 14u) << container->LiveCount();
  EXPECT_TRUE(LiveIndices().count(149));
}

// Rows estimated shorter than they measure, arriving while the reader is at the bottom: once
// shown, every row keeps its measured size, and the live rows are exactly the rows in view
// plus the two above them.
TEST_F(ChatListTest, ArrivingRowsThatMeasureTallerThanTheirEstimateKeepTheWindow) {
  // Add first sets Size to 28.2; it is overwritten with 24 before any frame runs, so the first
  // layout works with an estimate 4.2 too small.
  auto add = [&] { Add(30)->Size = 24; };
  for (int i = 0; i < 40; ++i) add();
  Frames(3);
  for (int i = 0; i < 60; ++i) {
    add();
    Frame();
  }
  Frames(2);
  const auto& records = container->itemData();
  // At offset 0 the view shows the last 200 units of the content, so this is the view's top edge
  // measured from the content's top.
  const float top = content->sizeDelta().y - view->rect().height;
  // Ends as the last record starting at or above the top edge, so a row cut by that edge counts as
  // in view.
  int32_t first = 0;
  for (const auto& record : records)
    if (record->StartOffset <= top) first = record->DataIdx;
  const auto newest = static_cast<int32_t>(records.size()) - 1;
  EXPECT_EQ(LiveIndices(), Range(first - 2, newest));
  // Only the records in view are checked. A size still at 24 would mean that the estimate had
  // replaced the measured 28.2.
  for (int32_t i = first; i <= newest; ++i) EXPECT_NEAR(records[static_cast<size_t>(i)]->Size, 30 - 1.8f, 0.01f) << i;
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

}  // namespace
