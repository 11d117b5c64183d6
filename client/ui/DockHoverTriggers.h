#pragma once
// What runs when the pointer enters and leaves an object or any of its children: the hover
// labels of the dock's buttons and of the ability faces on them.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/EventSystem.h"

// The hover entries of a dock button: what runs when the pointer enters and leaves it or any
// of its children.
class DockHoverTriggers final : public platform::Component,
                                public platform::IPointerEnterHandler,
                                public platform::IPointerExitHandler {
 public:
  enum class Kind : uint8_t { PointerEnter, PointerExit };
  struct Entry {
    Kind kind;
    std::function<void()> callback;
  };

  void Add(Kind kind, std::function<void()> callback) { entries_.push_back({kind, std::move(callback)}); }
  void Clear() { entries_.clear(); }
  size_t Count() const { return entries_.size(); }

  void OnPointerEnter(platform::PointerEventData&) override { Run(Kind::PointerEnter); }
  void OnPointerExit(platform::PointerEventData&) override { Run(Kind::PointerExit); }

 private:
  void Run(Kind kind) const;
  std::vector<Entry> entries_;
};
