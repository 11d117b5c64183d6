#pragma once
// The recycled list: a long vertical list of rows of varying height (a chat history of thousands
// of lines) that keeps only the rows near the visible window alive. The owner appends records
// (PoolItemData) to the container; each layout pass works out which records must be shown, takes
// row objects from the pool (one lane of free rows per row template), frees the rows that left
// the window back to it, recomputes every record's offset from the sizes and sizes the content.
//
//   auto events = std::make_shared<FWK::Pooling::ItemPoolEvents>();
//   container->Init(events);
//   container->AddItemData(std::make_shared<MyRowData>(...));
//
// Offsets are in UI units downwards from the top edge of the content rect (the container's own
// rect). With CHAT alignment the content is pivoted at its bottom edge: an offset of 0 shows the
// newest rows, and a reader who scrolled up keeps the same lines in view while rows arrive.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "client/ui/UIController.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace FWK::Pooling {

class PoolItem;

// One record of the list; owners derive their own record types from it.
struct PoolItemData {
  virtual ~PoolItemData() = default;
  int32_t DataIdx = 0;     // position in the container's record list, renumbered on removal
  float StartOffset = 0;   // offset of the row's top edge
  float Size = 0;          // the row's height as far as the layout knows it (presettable estimate)
  bool Exists = false;     // a live row currently shows this record
};

// Events shared by a pool's rows; owners may derive from it to carry further shared events.
struct ItemPoolEvents {
  virtual ~ItemPoolEvents() = default;
  platform::Event<PoolItem&> OnRectTransformDimensionChanged;
};

// The base of every row component.
class PoolItem : public UIController, public platform::IRectTransformDimensionsHandler {
 public:
  static constexpr float SMALL_AMOUNT = 0.1f;  // the smallest height change that counts

  int32_t LaneId = -1;  // the lane while live; -1 while free or never used
  std::shared_ptr<PoolItemData> Data;

  platform::RectTransform* rectTransform();
  const std::shared_ptr<ItemPoolEvents>& events() const { return events_; }

  // Stores the three values and activates the row's object. Derived rows call it first and then
  // fill their content from the record.
  virtual void Activate(std::shared_ptr<PoolItemData> data, std::shared_ptr<ItemPoolEvents> events, int32_t laneId);
  // Reports a height change of at least SMALL_AMOUNT through the shared events.
  void OnRectTransformDimensionsChange() override;
  // Marks the record not shown, drops record, lane and events and deactivates the object.
  virtual void Free();

 private:
  platform::Ref<platform::RectTransform> rectTransform_;
  std::shared_ptr<ItemPoolEvents> events_;
  float seenHeight_ = -1;  // the rect height of the last notice; moves notify too
};

// Made by the owner: creates row objects and names each record's lane.
class PoolItemFactory : public platform::Component {
 public:
  virtual PoolItem* CreateItem(const PoolItemData& fromData);
  virtual int32_t GetLaneId(const PoolItemData& forData);
};

// Free rows by lane; a lane's free rows serve only records of that lane, newest freed first.
class ItemPool : public platform::Component {
 public:
  platform::Ref<PoolItemFactory> factory;

  void Initialize(std::shared_ptr<ItemPoolEvents> events) { events_ = std::move(events); }
  // A live row showing the record, or null when the factory gives none.
  PoolItem* GetItem(const std::shared_ptr<PoolItemData>& fromData);
  void ActivateItem(int32_t laneId, PoolItem& item, const std::shared_ptr<PoolItemData>& data);
  // Returns a live row to its lane; a row already free is left alone.
  void FreeItem(PoolItem& item);
  // The free rows of a lane (empty when the lane was never used).
  size_t FreeCount(int32_t laneId) const;

 private:
  std::map<int32_t, std::vector<platform::Ref<PoolItem>>> freeLanes_;
  std::shared_ptr<ItemPoolEvents> events_;
};

class PoolItemsContainer : public platform::Component, public platform::IRectTransformDimensionsHandler {
 public:
  enum class LayoutAlignment { TOP = 0, CHAT = 1 };

  LayoutAlignment layoutAlignment = LayoutAlignment::TOP;
  platform::Ref<platform::RectTransform> viewPort;  // the visible window
  platform::Ref<ItemPool> itemPool;
  int32_t extraTopElements = 30;
  int32_t extraBottomElements = 30;

  PoolItemsContainer();

  // Stores the events here and in the pool and listens for the rows' size changes. Called once,
  // before records are added.
  void Init(std::shared_ptr<ItemPoolEvents> itemPoolEvents);
  void AddItemData(std::shared_ptr<PoolItemData> data);
  void FreeAll();
  void FreeWhere(const std::function<bool(const PoolItemData&)>& predicate);
  void SetForReconcile() { needsReconcile_ = true; }

  float GetContentOffset();
  float GetContainerHeight();
  int32_t GetHeadIdx() const;
  float GetStackHeight() const;
  void ReconcileViewport();
  void HandleOnRectTransformDimensionChangedEvent(PoolItem& item);

  const std::vector<std::shared_ptr<PoolItemData>>& itemData() const { return itemData_; }
  // The live rows, in the order in which they were made live.
  std::vector<PoolItem*> LiveItems() const;
  size_t LiveCount() const { return children_.size(); }
  bool needsReconcile() const { return needsReconcile_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnRectTransformDimensionsChange() override;

 private:
  static constexpr float kNudgePadding = 1.8f;  // consecutive rows overlap by this much

  platform::RectTransform* MyRect();
  void FreeChild(PoolItem& item);

  // A live row with the record it was made live for, so that a row destroyed behind the list's
  // back can still give its record up.
  struct Child {
    platform::Ref<PoolItem> row;
    std::shared_ptr<PoolItemData> data;
  };
  std::vector<Child> children_;
  std::vector<std::shared_ptr<PoolItemData>> itemData_;
  bool needsReconcile_ = true;
  float lastContentOffset_ = 0;
  float lastHeight_ = 0;
  platform::Ref<platform::RectTransform> myRectTransform_;
  std::shared_ptr<ItemPoolEvents> events_;
  platform::Subscription sizeChanges_;
  std::vector<std::shared_ptr<PoolItemData>> keepBuffer_;
};

}  // namespace FWK::Pooling
