#include "client/ui/DockHoverTriggers.h"

void DockHoverTriggers::Run(Kind kind) const {
  // By copy: a callback may clear the entries.
  const std::vector<Entry> entries = entries_;
  for (const Entry& entry : entries)
    if (entry.kind == kind && entry.callback) entry.callback();
}
