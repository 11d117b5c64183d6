#pragma once
// Record properties fed from the server. The game model keeps its records behind shared
// pointers, and StateProperty compares those by identity, so every message would count as a
// change even when it repeats what the model holds. For state-like records (the local player's
// identity, the lobby's host options) a repeat is no change: screens that redraw, replay an
// animation or play a sound on a change must not do so for it. Announcement-like records (a
// kill, a doom, a meeting) keep StateProperty::Set, where two equal records are two events.

#include <functional>
#include <memory>

#include "foundation/containers/Observable.h"

namespace RecordProperties {

// Stores `record` and raises the property's change unless it holds a record equal to it by
// `equal` (the record's own operator== unless given). No record, held or new, is always a change.
template <typename T, typename Equal = std::equal_to<T>>
void SetByValue(StateProperty<std::shared_ptr<T>>& property, const std::shared_ptr<T>& record, Equal equal = {}) {
  const std::shared_ptr<T>& held = property.Data();
  if (held && record && equal(*held, *record)) return;
  property.Set(record);
}

}  // namespace RecordProperties
