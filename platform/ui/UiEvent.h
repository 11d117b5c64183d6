#pragma once
// UiEvent: the event of a widget (a button's click, a toggle's or slider's value change). It
// keeps two kinds of listeners apart:
// - persistent ones, wired by the template that builds the widget (what an editor would store
//   with the object), which stay for the widget's life;
// - run-time ones, added by controllers, which RemoveAllListeners takes away.
// Invoke calls the persistent listeners, then the run-time ones, each in the order added. A
// listener may add or remove listeners while the event runs: new ones are first called by the
// next Invoke, removed ones are not called any more.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/Event.h"

namespace platform {

template <typename... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;
  // Names one run-time listener for RemoveListener; 0 is none.
  using ListenerId = uint64_t;

  UiEvent() = default;
  UiEvent(const UiEvent&) = delete;
  UiEvent& operator=(const UiEvent&) = delete;

  // A listener that RemoveAllListeners keeps (template wiring).
  void AddPersistentListener(Listener listener) { Add(std::move(listener), true); }
  // A run-time listener.
  ListenerId AddListener(Listener listener) { return Add(std::move(listener), false); }
  void RemoveListener(ListenerId id) {
    if (state_ && id != 0) state_->Remove(id);
  }
  // A run-time listener removed when the returned subscription goes (for components that keep
  // their subscriptions in members), or by RemoveAllListeners, whichever comes first.
  [[nodiscard]] Subscription Subscribe(Listener listener) {
    const ListenerId id = AddListener(std::move(listener));
    return Subscription(state_, id);
  }
  // Removes every run-time listener; the persistent ones stay.
  void RemoveAllListeners() {
    if (!state_) return;
    for (Entry& e : state_->entries)
      if (!e.persistent && e.id != 0) state_->Drop(e);
    state_->CompactIfIdle();
  }

  template <typename... CallArgs>
  void Invoke(CallArgs&&... args) const {
    if (!state_) return;
    std::shared_ptr<State> state = state_;  // a listener may destroy the event's owner
    const size_t count = state->entries.size();
    ++state->raising;
    struct Guard {
      State& s;
      ~Guard() {
        --s.raising;
        s.CompactIfIdle();
      }
    } guard{*state};
    for (int pass = 0; pass < 2; ++pass) {
      const bool persistent = pass == 0;
      for (size_t i = 0; i < count && i < state->entries.size(); ++i) {
        Entry& e = state->entries[i];
        if (e.id != 0 && e.persistent == persistent) e.listener(args...);
      }
    }
  }

  size_t GetPersistentEventCount() const { return Count(true); }
  size_t GetRuntimeListenerCount() const { return Count(false); }

 private:
  struct Entry {
    uint64_t id;
    bool persistent;
    Listener listener;
  };
  struct State final : detail::EventStateBase {
    std::deque<Entry> entries;  // stable references while listeners append during Invoke
    uint64_t nextId = 0;
    int raising = 0;
    bool dirty = false;

    void Remove(uint64_t id) override {
      for (Entry& e : entries)
        if (e.id == id && !e.persistent) {
          Drop(e);
          break;
        }
      CompactIfIdle();
    }
    void Drop(Entry& e) {
      e.id = 0;
      dirty = true;
    }
    void CompactIfIdle() {
      if (raising != 0 || !dirty) return;
      std::erase_if(entries, [](const Entry& e) { return e.id == 0; });
      dirty = false;
    }
  };

  ListenerId Add(Listener listener, bool persistent) {
    if (!state_) state_ = std::make_shared<State>();
    const uint64_t id = ++state_->nextId;
    state_->entries.push_back(Entry{id, persistent, std::move(listener)});
    return id;
  }
  size_t Count(bool persistent) const {
    size_t n = 0;
    if (state_)
      for (const Entry& e : state_->entries) n += e.id != 0 && e.persistent == persistent;
    return n;
  }

  std::shared_ptr<State> state_;
};

}  // namespace platform
