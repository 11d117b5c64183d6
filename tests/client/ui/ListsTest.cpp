// Data-bound lists: the selection rules of each selection type with the events they raise,
// renumbering of rows and selection on removal, removal by record and row, and the generic lane
// pool's order and its unpooled lane.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/ui/Lists.h"
#include "platform/core/GameObject.h"
#include "tests/client/ui/UiTestSupport.h"

namespace {

// The tests compare records by shared pointer, so a second Record with equal fields is still a
// different record to the list.
struct Record {
  std::string name;
};
using RecordPtr = std::shared_ptr<Record>;

// Stands in for a drawn row: it counts how often the list hands it data and lets a test activate
// it without pointer input.
struct Row final : ListItem<RecordPtr> {
  int32_t draws = 0;
  void OnDataSet(RecordPtr) override { ++draws; }
  void Click() { RaiseOnItemActivated(); }
};

// The using declarations make these inherited members public here, so a test can call them
// directly on the list.
struct TestList final : ListController<RecordPtr> {
  using ListController::DestroyListItem;
  using ListController::InvalidateListItemData;
};

// Builds a list of four rows, r0 to r3, where rows[i] shows records[i] at index i, and logs both
// list events.
struct ListsTest : uitest::UiFixture {
  using Selection = TestList::ListSelectionType;

  ListsTest() {
    list = platform::GameObject::Create("List").AddComponent<TestList>();
    // The callbacks write into chosen and changes, which are declared before the subscriptions and
    // therefore outlive them on destruction.
    chosenSub = list->OnItemChosen.Subscribe([this](int32_t index, const RecordPtr&) { chosen.push_back(index); });
    changedSub = list->OnSelectionChanged.Subscribe([this] { ++changes; });
    for (int i = 0; i < 4; ++i) {
      records.push_back(std::make_shared<Record>(Record{"r" + std::to_string(i)}));
      rows.push_back(platform::GameObject::Create("Row").AddComponent<Row>());
      list->AddListItem(rows.back(), records.back());
    }
  }
  std::vector<int32_t> Indexes() const {
    std::vector<int32_t> out;
    // An empty entry shows up as -99, which no row number can match, so the comparison fails
    // instead of dereferencing null.
    for (const auto& row : list->ListItems()) out.push_back(row ? row->Index : -99);
    return out;
  }
  void ClearEvents() { chosen.clear(), changes = 0; }

  TestList* list = nullptr;
  std::vector<RecordPtr> records;
  std::vector<Row*> rows;
  std::vector<int32_t> chosen;
  int32_t changes = 0;
  platform::Subscription chosenSub, changedSub;
};

TEST_F(ListsTest, RowsAreParentedNumberedAndDrawn) {
  EXPECT_EQ(Indexes(), (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(rows[2]->transform()->parent(), list->transform());
  EXPECT_EQ(rows[2]->Data, records[2]);
  // The one draw comes from AddListItem itself; no frame has run yet.
  EXPECT_EQ(rows[2]->draws, 1);
  // A null row or a null record is refused, so the count stays at four.
  list->AddListItem(nullptr, records[0]);
  list->AddListItem(rows[0], nullptr);
  EXPECT_EQ(list->Count(), 4);
  // Only the row holding this record is drawn again: rows[1] goes from one draw to two while
  // rows[0] keeps its one.
  list->InvalidateListItemData(records[1]);
  EXPECT_EQ(rows[1]->draws, 2);
  EXPECT_EQ(rows[0]->draws, 1);
}

TEST_F(ListsTest, SelectionFollowsTheSelectionType) {
  // One click and what must hold after it. The selection carries over from earlier steps, in the
  // order it was made, while chosen and changes cover this click alone.
  struct Step {
    int32_t click;
    std::vector<int32_t> selected;
    std::vector<int32_t> chosen;
    int32_t changes;
  };
  struct Case {
    const char* name;
    Selection type;
    bool allowDeselection;
    std::vector<Step> steps;
  };
  // In "single", clicking 1 and then 2 replaces the selection with one change event, not two, and
  // clicking 2 again raises the chosen event without a change. Deselecting does the reverse: a
  // change and no chosen event.
  const std::vector<Case> cases = {
      {"none", Selection::None, false, {{1, {}, {1}, 0}, {1, {}, {1}, 0}}},
      {"single", Selection::Single, false, {{1, {1}, {1}, 1}, {2, {2}, {2}, 1}, {2, {2}, {2}, 0}}},
      {"single, deselecting", Selection::Single, true, {{1, {1}, {1}, 1}, {1, {}, {}, 1}}},
      {"multiple", Selection::Multiple, false, {{3, {3}, {3}, 1}, {1, {3, 1}, {1}, 1}, {3, {3, 1}, {3}, 0}}},
      {"multiple, deselecting", Selection::Multiple, true, {{3, {3}, {3}, 1}, {1, {3, 1}, {1}, 1}, {3, {1}, {}, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows' selected flags and the list's indexes are separate state, so both are reset or one
    // case would leak into the next.
    for (Row* row : rows) row->SetSelected(false);
    list->SelectedIndexes.clear();
    list->SelectionType = c.type;
    list->AllowDeselection = c.allowDeselection;
    for (const Step& step : c.steps) {
      ClearEvents();
      rows[static_cast<size_t>(step.click)]->Click();
      EXPECT_EQ(list->SelectedIndexes, step.selected) << "click " << step.click;
      EXPECT_EQ(chosen, step.chosen) << "click " << step.click;
      EXPECT_EQ(changes, step.changes) << "click " << step.click;
      // Each row's own flag has to agree with the list's indexes after every click.
      for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->Selected(), std::count(step.selected.begin(), step.selected.end(), int32_t(i)) == 1);
    }
    EXPECT_EQ(list->GetSelectionData().size(), c.steps.back().selected.size());
  }
}

TEST_F(ListsTest, RemovalRenumbersRowsAndTheSelectionPointsAtTheSameRows) {
  list->SelectionType = Selection::Multiple;
  list->SelectItem(1);
  list->SelectItem(3);
  // The selection {1, 3} becomes {0, 2}: both rows move up by one, and the selected records are
  // still r1 and r3.
  list->RemoveListItem(0);
  EXPECT_EQ(Indexes(), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(list->SelectedIndexes, (std::vector<int32_t>{0, 2}));
  EXPECT_EQ(list->GetSelectionData(), (std::vector<RecordPtr>{records[1], records[3]}));

  list->RemoveListItem(records[3]);  // the selected row goes, and its selection with it
  EXPECT_EQ(list->SelectedIndexes, (std::vector<int32_t>{0}));
  EXPECT_EQ(list->GetListData(), (std::vector<RecordPtr>{records[1], records[2]}));

  list->RemoveListItem(std::make_shared<Record>());  // not shown: nothing
  // This pointer is still valid because destruction waits for the end of the frame, so the call
  // has to come before Frame().
  list->RemoveListItem(rows[0]);                      // already removed: nothing
  EXPECT_EQ(list->Count(), 2);
  // Now at index 1, since r0 and r3 are gone; the row is found by itself, not by its position at
  // creation.
  list->RemoveListItem(rows[2]);
  EXPECT_EQ(list->GetListData(), (std::vector<RecordPtr>{records[1]}));
  EXPECT_EQ(Indexes(), (std::vector<int32_t>{0}));

  // Rows are destroyed with their records at the end of the frame.
  Frame();
  EXPECT_EQ(platform::Object::FindObjectsOfType<Row>(true).size(), 1u);
  // Index 0 is still selected here, so Clear has to drop the selection along with the last row.
  list->Clear();
  EXPECT_EQ(list->Count(), 0);
  EXPECT_TRUE(list->SelectedIndexes.empty());
}

// The generic lane pool over plain items.
struct PoolItemStub final : FWK::Pooling::IPoolItem<RecordPtr> {
  RecordPtr data;
  int32_t lane = -1;
  int32_t frees = 0;
  const RecordPtr& Data() const override { return data; }
  int32_t LaneId() const override { return lane; }
  void Activate(RecordPtr d, int32_t laneId) override { data = std::move(d), lane = laneId; }
  // The lane is reset here, so a pool that asked for LaneId after Free would get -1, the unpooled
  // lane.
  void Free() override { ++frees, lane = -1, data.reset(); }
};

// Owns every item it makes, while the pool sees raw pointers. Held by unique_ptr, the items keep
// their addresses when the vector grows.
struct StubFactory final : FWK::Pooling::IPoolItemFactory<RecordPtr> {
  std::vector<std::unique_ptr<PoolItemStub>> made;
  int32_t lane = 3;
  FWK::Pooling::IPoolItem<RecordPtr>* CreateItem(const RecordPtr&) override {
    made.push_back(std::make_unique<PoolItemStub>());
    return made.back().get();
  }
  int32_t GetLaneId(const RecordPtr&) override { return lane; }
};

TEST(ObjectPool, HandsOutTheLastFreedItemOfALaneFirstAndKeepsNoUnpooledItems) {
  StubFactory factory;
  FWK::Pooling::ObjectPool<RecordPtr> pool(&factory);
  auto record = std::make_shared<Record>();
  auto* a = pool.GetItem(record);
  auto* b = pool.GetItem(record);
  // Freed in the order a, b, the items come back as b, then a. The third request finds the lane
  // empty and makes a third item.
  pool.FreeItem(a);
  pool.FreeItem(b);
  EXPECT_EQ(pool.GetItem(record), b);
  EXPECT_EQ(pool.GetItem(record), a);
  // Only Activate sets the stub's lane, so 3 shows that the reused item was activated again.
  EXPECT_EQ(a->LaneId(), 3);
  EXPECT_NE(pool.GetItem(record), b);
  EXPECT_EQ(factory.made.size(), 3u);

  // Lane -1 is not pooled: FreeItem neither calls Free on the item nor keeps it, and the next
  // request makes a new one. The factory still owns the loose item, so reading it afterwards is
  // valid.
  factory.lane = -1;
  auto* loose = static_cast<PoolItemStub*>(pool.GetItem(record));
  pool.FreeItem(loose);
  EXPECT_EQ(loose->frees, 0);
  EXPECT_NE(pool.GetItem(record), loose);
}

}  // namespace
