#pragma once
// The building block of the behaviour trees and state machines: a vexel is a node its owner
// ticks with Update() and that answers with a Status. Nodes are plain objects owned by whoever
// builds the tree; parents hold non-owning pointers to their children, so a node must outlive
// (and stay at its address for) every tree it sits in. Nodes are therefore neither copied nor
// moved. One thread builds and ticks a tree; nothing here takes a lock.
//
// A node that is ticked without what it needs (a state machine without a state, a transition
// without a destination or condition, a list with an empty entry) logs one warning and answers
// as if nothing were there, rather than following a null pointer.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/EnumNames.h"

namespace Vexel::Core {

#define ZIRE_VEXEL_STATUSES(X) X(Wait, 0) X(Success, 1) X(Fail, 2)
ZIRE_ENUM(Status, int32_t, ZIRE_VEXEL_STATUSES)

class IVexel {
 public:
  virtual ~IVexel() = default;
  virtual Status Update() = 0;
};

template <typename T>
class IVexelContainer {
 public:
  virtual ~IVexelContainer() = default;
  virtual const std::vector<T*>& children() const = 0;
};

class VexelBase : public virtual IVexel {
 public:
  VexelBase() = default;
  VexelBase(const VexelBase&) = delete;
  VexelBase& operator=(const VexelBase&) = delete;
  ~VexelBase() override = default;

  // A plain node answers its stored status and changes nothing.
  Status Update() override { return _status; }
  virtual std::string DebugName() const;
  // The name of the current status: "Wait", "Success" or "Fail".
  virtual std::string DebugDescription() const;

  Status status() const { return _status; }
  VexelBase& SetStatus(Status status) {
    _status = status;
    return *this;
  }

 protected:
  // Logs `what` once for this node: a broken set-up is ticked every frame, and one line says it.
  void ReportSetUpFault(std::string_view what);

 private:
  Status _status = Status::Wait;
  bool setUpFaultReported_ = false;
};

class SuccessVexel : public VexelBase {
 public:
  SuccessVexel() { SetStatus(Status::Success); }
};

class FailVexel : public VexelBase {
 public:
  FailVexel() { SetStatus(Status::Fail); }
};

namespace detail {
// The warning an iterator logs for an empty entry handed to SetChildren.
void ReportEmptyChild(std::string_view owner);
}  // namespace detail

// A node with an ordered list of children and the one being ticked. A plain iterator ticks no
// child: its Update answers its stored status.
template <typename T>
class VexelIterator : public VexelBase, public IVexelContainer<T> {
 public:
  const std::vector<T*>& children() const override { return _children; }
  T* currentChild() const { return _currentChild; }

  // Replaces the children. An empty list fails the node (and leaves the current child as it
  // was); otherwise the first child becomes current. Empty entries are logged and left out.
  // The list is taken by value, so handing a node its own children() starts it over.
  VexelIterator& SetChildren(std::vector<T*> list) {
    _children.clear();
    for (T* child : list) AppendChild(child);
    if (_children.empty()) {
      SetStatus(Status::Fail);
    } else {
      StartAtFirstChild();
    }
    return *this;
  }
  template <typename... C>
    requires(std::is_convertible_v<C*, T*> && ...)
  VexelIterator& SetChildren(C&... list) {
    return SetChildren(std::vector<T*>{static_cast<T*>(&list)...});
  }

  // Moves to the child after the current one and returns it; with no current child, one no
  // longer in the list, or the last one, clears the current child and returns none. The place
  // of the current child is kept, not looked up: a child listed twice is ticked at both places
  // instead of sending a selector or sequence round its first two places for ever.
  T* NextChild() {
    if (_currentChild != nullptr && _currentIndex + 1 < _children.size() && _children[_currentIndex] == _currentChild) {
      ++_currentIndex;
      _currentChild = _children[_currentIndex];
      return _currentChild;
    }
    _currentChild = nullptr;
    return nullptr;
  }

  std::string DebugName() const override { return "Vexel Iterator"; }

 protected:
  void StartAtFirstChild() {
    _currentIndex = 0;
    _currentChild = _children.empty() ? nullptr : _children.front();
  }
  // Appends one child (a state's transitions are added one by one).
  void AppendChild(T* child) {
    if (child == nullptr) {
      detail::ReportEmptyChild(DebugName());
      return;
    }
    _children.push_back(child);
  }

 private:
  std::vector<T*> _children;
  T* _currentChild = nullptr;
  size_t _currentIndex = 0;  // where _currentChild sits in _children while it is set
};

}  // namespace Vexel::Core
