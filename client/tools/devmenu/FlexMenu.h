#pragma once
// Text-only menus of buttons as a stack of pages. A page is an entry too, so it sits on another
// page as the button that opens it. Pages and entries never call the panel that shows them:
// they raise the events of the hub they share with it (go back, push a page, close, refresh).

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace FlexMenu {

class IFlexMenuContext;

// A list of callbacks run in the order they were added. It starts with one that does nothing,
// so raising an event nobody follows is harmless.
template <typename... Args>
class FlexCallbacks {
 public:
  using Callback = std::function<void(Args...)>;
  FlexCallbacks() { callbacks_.push_back([](Args...) {}); }

  void Add(Callback callback) { callbacks_.push_back(std::move(callback)); }
  void Clear() { callbacks_.resize(1); }
  // Callbacks added while raising wait for the next raise.
  void Raise(Args... args) const {
    const std::vector<Callback> now = callbacks_;
    for (const Callback& callback : now) callback(args...);
  }
  size_t size() const { return callbacks_.size(); }

 private:
  std::vector<Callback> callbacks_;
};

// The hub one panel shares with every entry of its menu.
class FlexEvents {
 public:
  FlexCallbacks<> GoBack;
  FlexCallbacks<IFlexMenuContext*> Push;
  FlexCallbacks<> Close;
  FlexCallbacks<> Invalidate;
};

// A label and what clicking it does. Its owner hides or shows it through `Hidden` and then
// refreshes its page.
class FlexMenuEntry {
 public:
  virtual ~FlexMenuEntry() = default;

  bool Hidden = false;
  std::string Label;  // shown as it stands: it may carry colour tags
  FlexCallbacks<> Activate;
  FlexEvents* flexEvents = nullptr;

  virtual void Initialize(FlexEvents& events) { flexEvents = &events; }
  virtual void OnClick() { Activate.Raise(); }

  FlexMenuEntry& SetLabel(std::string label) {
    Label = std::move(label);
    return *this;
  }
  // Earlier actions stay and run first.
  FlexMenuEntry& SetAction(std::function<void()> action) {
    Activate.Add(std::move(action));
    return *this;
  }
};

class IFlexMenuContext {
 public:
  virtual ~IFlexMenuContext() = default;
  virtual const std::vector<std::unique_ptr<FlexMenuEntry>>& GetEntriesEnumerator() const = 0;
  virtual void Initialize(FlexEvents& events) = 0;
};

// A page: an ordered list of entries it owns. Pages deriving from it call its Initialize first
// and then add their entries, so adding a page to a page builds its whole subtree.
class FlexMenuContext : public FlexMenuEntry, public IFlexMenuContext {
 public:
  std::vector<std::unique_ptr<FlexMenuEntry>> Entries;

  void Initialize(FlexEvents& events) override { FlexMenuEntry::Initialize(events); }
  // Raises the entry's actions, then opens this page.
  void OnClick() override;
  const std::vector<std::unique_ptr<FlexMenuEntry>>& GetEntriesEnumerator() const override { return Entries; }

  template <typename T>
  T& AddEntry(std::unique_ptr<T> entry) {
    T& added = *entry;
    if (flexEvents != nullptr) added.Initialize(*flexEvents);
    Entries.push_back(std::move(entry));
    return added;
  }
  // A plain entry with a label and an action.
  FlexMenuEntry& AddEntry(std::string label, std::function<void()> action);

  void Push(IFlexMenuContext* context);
  void GoBack();
  void Close();
  void Invalidate();
};

}  // namespace FlexMenu
