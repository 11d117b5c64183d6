/*
 * Keeps a registry of live slots, which add themselves on construction and remove themselves on
 * destruction. The registry holds bare addresses, so a slot must stay where it was built.
 */
#include "foundation/extensions/SeamSlots.h"

#include <algorithm>
#include <utility>

namespace SeamSlots {
namespace {
// Built on the first slot's construction, so it outlives every slot of static lifetime.
std::vector<const Slot*>& Live() {
  static std::vector<const Slot*> live;
  return live;
}
}  // namespace

Slot::Slot(std::string_view seam, std::string_view standIn, std::function<bool()> onStandIn)
    : seam_(seam), standIn_(standIn), onStandIn_(std::move(onStandIn)) {
  Live().push_back(this);
}

// The null question makes OnStandIn answer yes at all times.
Slot::Slot(std::string_view seam, std::string_view standIn) : Slot(seam, standIn, nullptr) {}

Slot::~Slot() { std::erase(Live(), this); }

std::vector<StandInInUse> StandInsInUse() {
  std::vector<StandInInUse> used;
  for (const Slot* slot : Live())
    if (slot->OnStandIn()) used.push_back({slot->seam(), slot->standIn()});
  std::sort(used.begin(), used.end());
  // Unique drops only neighbouring duplicates, so the sort has to come first.
  used.erase(std::unique(used.begin(), used.end()), used.end());
  return used;
}

size_t LiveSlotCount() { return Live().size(); }

}  // namespace SeamSlots
