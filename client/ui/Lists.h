#pragma once
// Data-bound lists: ListController owns one row object per record, their order and the
// selection; ListItem is the base of a row, which draws its record and reports clicks;
// SimpleListController adds rows made from a row template. Rows are made and destroyed with the
// data (no reuse). ObjectPool is the generic lane pool: freed items are kept per lane and handed
// out again, last freed first, before new ones are made.
//
// TDataType is a pointer-like record handle (a null one is ignored and rows are matched by
// identity) or a plain value (never null, matched by equality).

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"

namespace ListsDetail {
template <typename T>
bool IsNull(const T& value) {
  if constexpr (requires { value == nullptr; })
    return value == nullptr;
  else
    return false;
}
// "That very object": the same pointer for handles, an equal value otherwise.
template <typename T>
bool Same(const T& a, const T& b) {
  return a == b;
}
}  // namespace ListsDetail

template <typename TDataType>
class ListItem : public UIController {
 public:
  platform::Event<ListItem&> OnItemActivated;
  int32_t Index = 0;
  TDataType Data{};

  void SetData(TDataType data) {
    Data = data;
    OnDataSet(std::move(data));
  }
  bool Selected() const { return selected_; }
  void SetSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    OnSelectedStateChanged();
  }

  virtual void OnSelectedStateChanged() {}
  virtual void OnDataSet(TDataType data) = 0;

 protected:
  void RaiseOnItemActivated() { OnItemActivated.Raise(*this); }

 private:
  bool selected_ = false;
};

template <typename TDataType>
class ListController : public UIController {
 public:
  enum class ListSelectionType { None = 0, Single = 1, Multiple = 2 };
  using Item = ListItem<TDataType>;

  ListSelectionType SelectionType = ListSelectionType::Single;
  bool AllowDeselection = false;
  platform::Ref<platform::GameObject> ItemContainer;
  platform::Event<int32_t, const TDataType&> OnItemChosen;
  platform::Event<> OnSelectionChanged;
  std::vector<int32_t> SelectedIndexes;

  // The rows in display order; a row destroyed by other code reads null until it is removed.
  const std::vector<platform::Ref<Item>>& ListItems() const { return listItems_; }
  int32_t Count() const { return static_cast<int32_t>(listItems_.size()); }

  virtual void AddListItem(Item* listItem, TDataType data) {
    if (ListsDetail::IsNull(data) || !listItem) return;
    platform::GameObject* container = ItemContainer ? ItemContainer.Get() : gameObject();
    if (container) listItem->transform()->SetParent(container->transform(), false);
    listItem->gameObject()->SetActive(true);
    listItem->SetData(std::move(data));
    subscriptions_[listItem] = listItem->OnItemActivated.Subscribe([this](Item& item) { OnListItemActivated(&item); });
    listItem->Index = Count();
    listItems_.emplace_back(listItem);
  }

  virtual void RemoveListItem(int32_t index) {
    auto at = std::find(SelectedIndexes.begin(), SelectedIndexes.end(), index);
    if (at != SelectedIndexes.end()) SelectedIndexes.erase(at);
    for (int32_t& selected : SelectedIndexes)
      if (selected > index) --selected;
    if (index < 0 || index >= Count()) return;
    Item* row = listItems_[static_cast<size_t>(index)].Get();
    if (!row) return;
    listItems_.erase(listItems_.begin() + index);
    DestroyListItem(row);
  }
  virtual void RemoveListItem(const TDataType& item) {
    if (ListsDetail::IsNull(item)) return;
    for (int32_t i = 0; i < Count(); ++i) {
      Item* row = listItems_[static_cast<size_t>(i)].Get();
      if (row && ListsDetail::Same(row->Data, item)) {
        RemoveListItem(i);
        return;
      }
    }
  }
  virtual void RemoveListItem(Item* item) {
    if (!item) return;
    for (int32_t i = 0; i < Count(); ++i)
      if (listItems_[static_cast<size_t>(i)].Get() == item) {
        RemoveListItem(i);
        return;
      }
  }

  void Clear() {
    for (const platform::Ref<Item>& row : listItems_) DestroyListItem(row.Get());
    listItems_.clear();
    SelectedIndexes.clear();
    subscriptions_.clear();
  }
  std::vector<TDataType> GetSelectionData() const {
    std::vector<TDataType> out;
    for (int32_t index : SelectedIndexes)
      if (index >= 0 && index < Count())
        if (Item* row = listItems_[static_cast<size_t>(index)].Get()) out.push_back(row->Data);
    return out;
  }
  std::vector<TDataType> GetListData() const {
    std::vector<TDataType> out;
    for (const platform::Ref<Item>& row : listItems_)
      if (row) out.push_back(row->Data);
    return out;
  }
  // The row at `index` (0..Count()-1), or null when its object was destroyed.
  Item* GetListItem(int32_t index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return listItems_[static_cast<size_t>(index)].Get();
  }
  // As a click on the row at `index`.
  void SelectItem(int32_t index) {
    if (Item* row = GetListItem(index)) OnListItemActivated(row);
  }

 protected:
  void SetListData(const std::vector<TDataType>* listData, Item* listItem) {
    Clear();
    if (listData) AddListData(*listData, listItem);
  }
  void AddListData(const std::vector<TDataType>& listData, Item* listItemTemplate) {
    if (!listItemTemplate) return;
    for (const TDataType& data : listData) AddListData(data, listItemTemplate);
  }
  void AddListData(const TDataType& listData, Item* listItemTemplate) {
    if (!listItemTemplate || ListsDetail::IsNull(listData)) return;
    if (Item* copy = UIController::CreateFromTemplateUnparented(*listItemTemplate)) AddListItem(copy, listData);
  }
  void DestroyListItem(Item* item) {
    if (!item) return;
    subscriptions_.erase(item);
    platform::Object::Destroy(item->gameObject());
    for (int32_t p = item->Index; p < Count(); ++p)
      if (Item* row = listItems_[static_cast<size_t>(p)].Get()) --row->Index;
  }
  void UpdateListItem(const std::function<bool(const TDataType&)>& condition, const TDataType& data) {
    if (ListsDetail::IsNull(data)) return;
    for (const platform::Ref<Item>& row : listItems_)
      if (row && condition(row->Data)) row->SetData(data);
  }
  void InvalidateListItemData(const TDataType& data) {
    if (ListsDetail::IsNull(data)) return;
    for (const platform::Ref<Item>& row : listItems_)
      if (row && ListsDetail::Same(row->Data, data)) row->SetData(data);
  }

  void OnListItemActivated(Item* item) {
    if (!item) return;
    if (SelectionType == ListSelectionType::None) {
      OnItemChosen.Raise(item->Index, item->Data);
      return;
    }
    bool changed = false;
    if (AllowDeselection && item->Selected()) {
      item->SetSelected(false);
      Unselect(item->Index);
      changed = true;
    } else if (!item->Selected()) {
      item->SetSelected(true);
      SelectedIndexes.push_back(item->Index);
      changed = true;
    }
    if (item->Selected()) {
      if (SelectionType == ListSelectionType::Single)
        for (const platform::Ref<Item>& other : listItems_)
          if (other && other.Get() != item && other->Selected()) {
            other->SetSelected(false);
            Unselect(other->Index);
            changed = true;
          }
      OnItemChosen.Raise(item->Index, item->Data);
    }
    if (changed) OnSelectionChanged.Raise();
  }

 private:
  void Unselect(int32_t index) {
    auto at = std::find(SelectedIndexes.begin(), SelectedIndexes.end(), index);
    if (at != SelectedIndexes.end()) SelectedIndexes.erase(at);
  }

  std::vector<platform::Ref<Item>> listItems_;
  std::map<const Item*, platform::Subscription> subscriptions_;
};

template <typename TDataType>
class SimpleListController : public ListController<TDataType> {
 public:
  using Item = ListItem<TDataType>;
  platform::Ref<platform::GameObject> ItemTemplate;

  // A row made from the template for the record; null, and nothing added, when the template
  // carries no row.
  virtual Item* AddItem(TDataType data) {
    if (!ItemTemplate) return nullptr;
    platform::GameObject* copy = platform::Templates::InstantiateCopy(*ItemTemplate, nullptr);
    Item* row = copy ? copy->GetComponent<Item>() : nullptr;
    if (!row) return nullptr;
    this->AddListItem(row, std::move(data));
    return row;
  }
};

namespace FWK::Pooling {

template <typename TData>
class IPoolItem {
 public:
  virtual ~IPoolItem() = default;
  virtual const TData& Data() const = 0;
  virtual int32_t LaneId() const = 0;
  virtual void Activate(TData data, int32_t laneId) = 0;
  virtual void Free() = 0;
};

template <typename TData>
class IPoolItemFactory {
 public:
  virtual ~IPoolItemFactory() = default;
  virtual IPoolItem<TData>* CreateItem(const TData& fromData) = 0;
  virtual int32_t GetLaneId(const TData& forData) = 0;
};

// Items stay owned by whoever the factory made them for; the pool only keeps the free ones.
template <typename TData>
class ObjectPool {
 public:
  ObjectPool() = default;
  explicit ObjectPool(IPoolItemFactory<TData>* factory) : factory_(factory) {}

  IPoolItem<TData>* GetItem(const TData& fromData) {
    if (!factory_) return nullptr;
    const int32_t lane = factory_->GetLaneId(fromData);
    std::vector<IPoolItem<TData>*>& free = freeLanes_[lane];
    IPoolItem<TData>* item = nullptr;
    if (free.empty()) {
      item = factory_->CreateItem(fromData);
    } else {
      item = free.back();
      free.pop_back();
    }
    if (item) item->Activate(fromData, lane);
    return item;
  }
  void FreeItem(IPoolItem<TData>* item) {
    if (!item || item->LaneId() < 0) return;
    freeLanes_[item->LaneId()].push_back(item);
    item->Free();
  }

 private:
  IPoolItemFactory<TData>* factory_ = nullptr;
  std::map<int32_t, std::vector<IPoolItem<TData>*>> freeLanes_;
};

}  // namespace FWK::Pooling
