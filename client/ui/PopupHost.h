#pragma once
// What every panel that hosts one popup at a time does with it: remembers the popup it opened,
// answers whether one is open, and closes it if it is. Hosts differ only in how a popup goes
// (closed, hidden at once, ...) and in whether the host forgets the popup before it goes, for a
// popup whose going reaches back to the host; so both orders are here, named.
//
// A popup that plays a closing animation is still alive, but no longer open, once it has begun
// to close: such a host names the popup's own test as `kIsClosed`, and a closing popup then
// counts as none.

#include <type_traits>

#include "platform/core/Object.h"

template <typename TPopup, auto kIsClosed = nullptr>
class PopupHost {
 public:
  // The open popup, or null.
  TPopup* OpenPopup() const {
    TPopup* popup = open_.Get();
    if constexpr (!std::is_null_pointer_v<decltype(kIsClosed)>) {
      if (popup && (popup->*kIsClosed)()) return nullptr;
    }
    return popup;
  }

 protected:
  void SetOpenPopup(TPopup* popup) { open_ = popup; }
  // Lets the open popup go through `close`, then forgets it.
  template <typename Close>
  void CloseThenForget(Close&& close) {
    if (TPopup* popup = OpenPopup()) close(*popup);
    open_ = nullptr;
  }
  // Forgets the open popup, then lets it go through `close`.
  template <typename Close>
  void ForgetThenClose(Close&& close) {
    TPopup* popup = OpenPopup();
    open_ = nullptr;
    if (popup) close(*popup);
  }

  platform::Ref<TPopup> open_;
};
