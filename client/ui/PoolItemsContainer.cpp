/*
 * Binds a small set of row objects to a long list of records and rebinds them as the view moves.
 * Adding, removing, scrolling and resizing raise needsReconcile_ instead of laying anything out,
 * and the next Update runs one ReconcileViewport for all of them. That pass picks a window of
 * records by their offsets, frees the rows outside it into the pool, takes rows for the records
 * that lack one, then recomputes offsets and content height. Rows and container share one
 * ItemPoolEvents, through which a row that changed height asks for another pass.
 */
#include "client/ui/PoolItemsContainer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"

namespace FWK::Pooling {

namespace {
void Warn(const std::string& text) { platform::PlatformLog(platform::LogLevel::Warning, text); }
}  // namespace

// ---- PoolItem

platform::RectTransform* PoolItem::rectTransform() {
  if (!rectTransform_ && gameObject()) rectTransform_ = gameObject()->GetComponent<platform::RectTransform>();
  return rectTransform_.Get();
}

// The object is activated last, so whatever runs on activation already finds the record, events
// and lane in place.
void PoolItem::Activate(std::shared_ptr<PoolItemData> data, std::shared_ptr<ItemPoolEvents> events, int32_t laneId) {
  Data = std::move(data);
  events_ = std::move(events);
  LaneId = laneId;
  if (gameObject()) gameObject()->SetActive(true);
}

void PoolItem::OnRectTransformDimensionsChange() {
  platform::RectTransform* rect = rectTransform();
  if (!rect) return;
  const float h = rect->sizeDelta().y;
  // The rect also reports moves (the container places its rows); only a new height counts.
  if (h == seenHeight_) return;
  // Remembered even when the row has no record, so a height seen while the row is free is not
  // reported later.
  seenHeight_ = h;
  if (!Data) return;
  // With a recorded size of 40, a height of 40.05 is ignored, while 40.5 is stored and raised.
  if (std::fabs(h - Data->Size) < SMALL_AMOUNT || !events_) return;
  Data->Size = h;
  // The handler may free this row; keep the events alive through the call.
  std::shared_ptr<ItemPoolEvents> events = events_;
  events->OnRectTransformDimensionChanged.Raise(*this);
}

// Clearing Exists lets a later pass show the record again, and the lane of -1 turns a second
// FreeItem on this row into a no-op.
void PoolItem::Free() {
  if (Data) Data->Exists = false;
  Data.reset();
  LaneId = -1;
  events_.reset();
  if (gameObject() && gameObject()->IsAlive()) gameObject()->SetActive(false);
}

// ---- PoolItemFactory

PoolItem* PoolItemFactory::CreateItem(const PoolItemData&) { return nullptr; }
// A factory whose rows are to be recycled must return lanes of zero or more, because FreeItem
// ignores a row with a negative lane.
int32_t PoolItemFactory::GetLaneId(const PoolItemData&) { return -1; }

// ---- ItemPool

PoolItem* ItemPool::GetItem(const std::shared_ptr<PoolItemData>& fromData) {
  if (!fromData || !factory) return nullptr;
  const int32_t lane = factory->GetLaneId(*fromData);
  // Indexing creates the lane on first use; a map reference stays valid even if other lanes are
  // added meanwhile.
  std::vector<platform::Ref<PoolItem>>& free = freeLanes_[lane];
  PoolItem* item = nullptr;
  // Rows destroyed by someone else while free are passed over.
  while (!free.empty() && !item) {
    item = free.back().Get();
    free.pop_back();
  }
  if (!item) item = factory->CreateItem(*fromData);
  if (!item) return nullptr;
  ActivateItem(lane, *item, fromData);
  return item;
}

void ItemPool::ActivateItem(int32_t laneId, PoolItem& item, const std::shared_ptr<PoolItemData>& data) {
  item.Activate(data, events_, laneId);
}

void ItemPool::FreeItem(PoolItem& item) {
  if (item.LaneId < 0) return;
  // The lane must be read before Free, which resets it to -1.
  freeLanes_[item.LaneId].emplace_back(&item);
  item.Free();
}

size_t ItemPool::FreeCount(int32_t laneId) const {
  auto it = freeLanes_.find(laneId);
  return it == freeLanes_.end() ? 0 : it->second.size();
}

// ---- PoolItemsContainer

PoolItemsContainer::PoolItemsContainer() : events_(std::make_shared<ItemPoolEvents>()) {}

// The pool must be assigned before this call, since it gets the shared events only here and hands
// them to each row it activates.
void PoolItemsContainer::Init(std::shared_ptr<ItemPoolEvents> itemPoolEvents) {
  if (!itemPoolEvents) return;
  events_ = std::move(itemPoolEvents);
  if (itemPool) itemPool->Initialize(events_);
  sizeChanges_ =
      events_->OnRectTransformDimensionChanged.Subscribe([this](PoolItem& item) { HandleOnRectTransformDimensionChangedEvent(item); });
}

void PoolItemsContainer::AddItemData(std::shared_ptr<PoolItemData> data) {
  if (!data) return;
  data->Exists = false;
  data->DataIdx = static_cast<int32_t>(itemData_.size());
  // A provisional offset until the next pass: after a last record at 100 with size 20, the new one
  // starts at 120.
  data->StartOffset = itemData_.empty() ? 0 : itemData_.back()->StartOffset + itemData_.back()->Size;
  itemData_.push_back(std::move(data));
  SetForReconcile();
}

void PoolItemsContainer::FreeChild(PoolItem& item) {
  if (itemPool)
    itemPool->FreeItem(item);
  else
    item.Free();
}

// Records are cleared in a separate loop because a row destroyed elsewhere is skipped above and
// cannot clear its own record.
void PoolItemsContainer::FreeAll() {
  for (Child& child : children_)
    if (PoolItem* item = child.row.Get()) FreeChild(*item);
  children_.clear();
  for (const auto& data : itemData_) data->Exists = false;
  itemData_.clear();
  SetForReconcile();
}

// Removes the records for which the predicate returns true and keeps the order of the rest. Live
// rows of kept records stay as they are; they share the record object, so they see its new DataIdx
// at once.
void PoolItemsContainer::FreeWhere(const std::function<bool(const PoolItemData&)>& predicate) {
  keepBuffer_.clear();
  for (const std::shared_ptr<PoolItemData>& data : itemData_) {
    if (!predicate(*data)) {
      keepBuffer_.push_back(data);
      continue;
    }
    if (!data->Exists) continue;
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const Child& child) { return child.row && child.row->Data == data; });
    if (it == children_.end()) {
      Warn("PoolItemsContainer::FreeWhere Failed to find data idx " + std::to_string(data->DataIdx));
      data->Exists = false;
      continue;
    }
    // Taken before the erase, which invalidates the iterator; the search matched only entries
    // whose row still exists.
    PoolItem* item = it->row.Get();
    children_.erase(it);
    FreeChild(*item);
  }
  itemData_ = keepBuffer_;
  keepBuffer_.clear();
  // Removing record 1 of four leaves 0, 2 and 3, renumbered 0, 1 and 2. ReconcileViewport compares
  // these indices with its window, so they must match the positions in itemData_.
  for (size_t i = 0; i < itemData_.size(); ++i) itemData_[i]->DataIdx = static_cast<int32_t>(i);
  SetForReconcile();
}

platform::RectTransform* PoolItemsContainer::MyRect() {
  if (!myRectTransform_ && gameObject()) myRectTransform_ = gameObject()->GetComponent<platform::RectTransform>();
  return myRectTransform_.Get();
}

float PoolItemsContainer::GetContentOffset() {
  platform::RectTransform* rect = MyRect();
  return rect ? rect->anchoredPosition().y : 0;
}

float PoolItemsContainer::GetContainerHeight() {
  platform::RectTransform* rect = MyRect();
  return rect ? rect->rect().height : 0;
}

// Looks at the front of children_, the row that has been live longest, and gives -1 when there is
// none or it has no record.
int32_t PoolItemsContainer::GetHeadIdx() const {
  PoolItem* head = children_.empty() ? nullptr : children_.front().row.Get();
  return head && head->Data ? head->Data->DataIdx : -1;
}

float PoolItemsContainer::GetStackHeight() const {
  auto rectOf = [](const Child& child) -> platform::RectTransform* {
    return child.row ? child.row->rectTransform() : nullptr;
  };
  if (children_.empty()) return 0;
  platform::RectTransform* first = rectOf(children_.front());
  if (children_.size() == 1) return first ? first->rect().height : 0;
  platform::RectTransform* last = rectOf(children_.back());
  if (!first || !last) return 0;
  // Positions run negative downwards: a first row at -100 and a last row at -300 with height 40
  // give 340 - 100 = 240.
  return std::fabs(last->anchoredPosition().y - last->rect().height) - std::fabs(first->anchoredPosition().y);
}

std::vector<PoolItem*> PoolItemsContainer::LiveItems() const {
  std::vector<PoolItem*> items;
  items.reserve(children_.size());
  for (const Child& child : children_)
    if (PoolItem* item = child.row.Get()) items.push_back(item);
  return items;
}

void PoolItemsContainer::ReconcileViewport() {
  // Cleared before the work, so that a request raised during the pass, by a resized row or by the
  // height check below, survives for the next frame.
  needsReconcile_ = false;
  platform::RectTransform* content = MyRect();
  if (!content) return;
  const float offset = content->anchoredPosition().y;
  const float height = content->rect().height;
  const float viewHeight = viewPort ? viewPort->rect().height : 0;
  const bool chat = layoutAlignment == LayoutAlignment::CHAT;
  // Chat content hangs from its bottom edge: with height 1000 and a view of 300, offset 0 puts the
  // top at 700, and scrolling up to offset -200 puts it at 500. Content shorter than the view adds
  // nothing.
  const float top = chat ? offset + std::max(0.0f, height - viewHeight) : offset;
  const float bottom = top + viewHeight;

  // Visible range; the offsets stored in the records let the walk stop below the view.
  int32_t first = 0;
  int32_t last = -1;
  // With rows 20 high, top 50 and bottom 110, record 2 (starting at 40) becomes first, and records
  // 3 and 4 extend last. Record 5 ends at 120, past the bottom, so it stops the walk without being
  // counted; the extra bottom elements bring it in.
  for (size_t i = 0; i < itemData_.size(); ++i) {
    const float s = itemData_[i]->StartOffset;
    const float e = s + itemData_[i]->Size;
    const auto idx = static_cast<int32_t>(i);
    if (s <= top) {
      first = idx;
      last = idx;
    } else if (!(last >= 0 && e > bottom)) {
      last = idx;
    }
    if (e > bottom) break;
  }
  const int32_t lo = std::max(first - extraTopElements, 0);
  // An empty list leaves last at -1, and hi may also lie beyond the end, so the loop that makes
  // rows live checks the record count as well.
  const int32_t hi = std::max(last + extraBottomElements, 0);

  // Free the rows outside the window.
  for (size_t i = 0; i < children_.size();) {
    PoolItem* item = children_[i].row.Get();
    if (!item) {
      // A row destroyed behind the list's back: it can show nothing any more, so it leaves the
      // list (warned once, here) and its record is shown by a fresh row.
      Warn("PoolItemsContainer::ReconcileViewport encountered a null child.  Logic Error!");
      if (children_[i].data) children_[i].data->Exists = false;
      children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (!item->Data) {
      Warn("PoolItemsContainer::ReconcileViewport encountered a child with no data.  Logic Error!");
      ++i;
      continue;
    }
    if (!item->rectTransform()) {
      Warn("PoolItemsContainer::ReconcileViewport encountered a child with no rectTransform.  Logic Error!");
      ++i;
      continue;
    }
    const int32_t idx = item->Data->DataIdx;
    if (idx < lo || idx > hi) {
      // The index stays put after an erase because the next child has moved into this slot.
      children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
      FreeChild(*item);
      continue;
    }
    ++i;
  }

  // Make the rows of the window live.
  for (int32_t idx = lo; idx <= hi && idx < static_cast<int32_t>(itemData_.size()); ++idx) {
    const std::shared_ptr<PoolItemData>& data = itemData_[static_cast<size_t>(idx)];
    // Exists keeps a record from getting a second row. A record whose row could not be made keeps
    // it false and is tried again in the next pass.
    if (data->Exists) continue;
    PoolItem* item = itemPool ? itemPool->GetItem(data) : nullptr;
    if (!item) {
      Warn("poolitem is null.  Found a bug!!!");
      continue;
    }
    if (!item->Data) {
      Warn("poolItem.Data is null. Found a bug!!!");
      continue;
    }
    item->gameObject()->SetActive(true);
    item->gameObject()->SetName("Item" + std::to_string(idx));
    data->Exists = true;
    // The measured height replaces the estimate, so this must follow Activate, where derived rows
    // fill their content. A row 40 high is recorded as 38.2, which starts the next row 1.8 above
    // its bottom edge.
    if (platform::RectTransform* rect = item->rectTransform()) data->Size = rect->rect().height - kNudgePadding;
    children_.push_back({platform::Ref<PoolItem>(item), data});
  }

  // Offsets from the sizes; the total is the content height.
  float total = 0;
  // All records are summed, shown or not, so estimates count too: sizes 38.2, 20 and 30 give
  // offsets 0, 38.2 and 58.2 and a total of 88.2.
  for (const std::shared_ptr<PoolItemData>& data : itemData_) {
    data->StartOffset = total;
    total += data->Size;
  }
  for (const Child& child : children_) {
    PoolItem* item = child.row.Get();
    if (!item || !item->Data) continue;
    if (platform::RectTransform* rect = item->rectTransform()) rect->SetAnchoredPosition({0, -item->Data->StartOffset});
  }

  // A chat reader who scrolled up keeps the same lines in view while the content grows.
  const bool keepInPlace = chat && height > viewHeight && std::fabs(bottom - height) > 0.1f;
  const platform::Vector2 oldDelta = content->sizeDelta();
  content->SetSizeDelta({oldDelta.x, total});
  // A new content height moves the view's edges: look again next frame.
  if (total != oldDelta.y) SetForReconcile();
  const float grown = total - oldDelta.y;
  if (keepInPlace && grown > 0) {
    platform::Vector2 p = content->anchoredPosition();
    // Height 1000, view 300 and offset -200 show from 500; after growing by 50, offset -250 gives
    // 750 - 250 = 500 again. Shrinking is not compensated.
    p.y -= grown;
    content->SetAnchoredPosition(p);
  }
  // Stored after the correction, so that Update does not take the container's own move for a
  // scroll.
  lastContentOffset_ = GetContentOffset();
}

// Only raises the flag: many rows resizing in one frame cost one pass, and no row is freed while
// it is still raising its event.
void PoolItemsContainer::HandleOnRectTransformDimensionChangedEvent(PoolItem&) { SetForReconcile(); }

void PoolItemsContainer::Awake() { SetForReconcile(); }
void PoolItemsContainer::Start() { SetForReconcile(); }

void PoolItemsContainer::Update() {
  const float offset = GetContentOffset();
  if (offset != lastContentOffset_) {
    lastContentOffset_ = offset;
    SetForReconcile();
  }
  if (needsReconcile_) ReconcileViewport();
}

void PoolItemsContainer::OnRectTransformDimensionsChange() {
  // Only a change of size asks for a pass; moves are seen through the content offset.
  platform::RectTransform* rect = MyRect();
  if (rect && rect->rect().height != lastHeight_) {
    lastHeight_ = rect->rect().height;
    SetForReconcile();
  }
}

}  // namespace FWK::Pooling
