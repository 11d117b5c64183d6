#pragma once
// A node that answers a script of statuses, one per tick (the last one again once the script
// is used up), and counts its ticks: what the composites and machines are tested over.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "client/tools/vexel/VexelBase.h"

namespace vexeltest {

using Vexel::Core::Status;

class ScriptedVexel : public Vexel::Core::VexelBase {
 public:
  ScriptedVexel() = default;
  explicit ScriptedVexel(std::vector<Status> script) : script_(std::move(script)) {}

  Status Update() override {
    if (!script_.empty()) SetStatus(script_[std::min(ticks, script_.size() - 1)]);
    ++ticks;
    return status();
  }

  size_t ticks = 0;

 private:
  std::vector<Status> script_;
};

}  // namespace vexeltest
