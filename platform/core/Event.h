#pragma once
// Multicast events. Raising calls the handlers synchronously in subscription order; a handler
// may subscribe or unsubscribe (itself or others) while the event is being raised: handlers
// added during a raise are first called by the next raise, handlers removed during a raise are
// not called any more. Subscribe returns a Subscription that unsubscribes when destroyed, so an
// owner that keeps its subscriptions in members undoes them by construction. An exception thrown
// by a handler stops the remaining handlers and reaches the caller of Raise.
//
// An event with no handlers costs one null pointer; the handler table is allocated on the
// first Subscribe.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

class Subscription;

namespace detail {
struct EventStateBase {
  virtual ~EventStateBase() = default;
  virtual void Remove(uint64_t id) = 0;
};
}  // namespace detail

// Move-only handle of one subscription. Destroying or resetting it removes the handler; it is
// safe to outlive the event.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::EventStateBase> state, uint64_t id) : state_(std::move(state)), id_(id) {}
  Subscription(Subscription&& other) noexcept : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      state_ = std::move(other.state_);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (id_ != 0) {
      if (auto s = state_.lock()) s->Remove(id_);
      id_ = 0;
    }
    state_.reset();
  }
  bool Active() const { return id_ != 0 && !state_.expired(); }
  // Keeps the handler for the event's whole life (for owners that live as long as the event).
  void Release() {
    id_ = 0;
    state_.reset();
  }

 private:
  std::weak_ptr<detail::EventStateBase> state_;
  uint64_t id_ = 0;
};

// A bag of subscriptions that are undone together, for components and services.
class SubscriptionSet {
 public:
  void Add(Subscription s) { subs_.push_back(std::move(s)); }
  SubscriptionSet& operator+=(Subscription s) {
    Add(std::move(s));
    return *this;
  }
  void Clear() { subs_.clear(); }
  size_t Size() const { return subs_.size(); }

 private:
  std::deque<Subscription> subs_;
};

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  [[nodiscard]] Subscription Subscribe(Handler handler) {
    if (!state_) state_ = std::make_shared<State>();
    const uint64_t id = ++state_->nextId;
    state_->entries.push_back(Entry{id, std::move(handler)});
    return Subscription(state_, id);
  }

  template <typename... CallArgs>
  void Raise(CallArgs&&... args) const {
    if (!state_) return;
    // Keep the table alive even if a handler destroys the event's owner.
    std::shared_ptr<State> state = state_;
    const size_t count = state->entries.size();
    ++state->raising;
    struct Guard {
      State& s;
      ~Guard() {
        if (--s.raising == 0 && s.dirty) s.Compact();
      }
    } guard{*state};
    for (size_t i = 0; i < count && i < state->entries.size(); ++i) {
      Entry& e = state->entries[i];
      if (e.id != 0) e.handler(args...);
    }
  }
  template <typename... CallArgs>
  void operator()(CallArgs&&... args) const {
    Raise(std::forward<CallArgs>(args)...);
  }

  size_t HandlerCount() const {
    if (!state_) return 0;
    size_t n = 0;
    for (const auto& e : state_->entries) n += e.id != 0;
    return n;
  }
  void Clear() {
    if (!state_) return;
    if (state_->raising) {
      for (auto& e : state_->entries) e.id = 0;
      state_->dirty = true;
    } else {
      state_->entries.clear();
    }
  }

 private:
  struct Entry {
    uint64_t id;
    Handler handler;
  };
  struct State final : detail::EventStateBase {
    // A deque keeps references to entries stable while handlers append during a raise.
    std::deque<Entry> entries;
    uint64_t nextId = 0;
    int raising = 0;
    bool dirty = false;

    void Remove(uint64_t id) override {
      for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->id == id) {
          if (raising) {
            it->id = 0;  // the running loop may still hold a reference
            dirty = true;
          } else {
            entries.erase(it);
          }
          return;
        }
      }
    }
    void Compact() {
      std::erase_if(entries, [](const Entry& e) { return e.id == 0; });
      dirty = false;
    }
  };
  std::shared_ptr<State> state_;
};

}  // namespace platform
