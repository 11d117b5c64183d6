#pragma once
// The two composite behaviour-tree nodes. Both resume at their current child: a child that
// answered Wait is ticked again on the next update without its earlier siblings being asked
// again, and a pass that runs out of children starts over from the first on the next update.

#include <optional>

#include "client/tools/vexel/VexelBase.h"

namespace Vexel::BT {

namespace detail {
// What both composites share: ticking their children in order from the current one.
class Composite : public Core::VexelIterator<Core::VexelBase> {
 protected:
  // Ticks from the current child (the first when there is none) while the children answer
  // `goOn`, and answers the first other answer; none when every child answered `goOn`, or the
  // node has no children (both leave no current child, so the next update starts over).
  std::optional<Core::Status> TickChildrenWhile(Core::Status goOn);
};
}  // namespace detail

// Tries its children in order until one does not fail: the first Wait or Success is its answer;
// Fail once every child has failed (or when it has no children).
class Selector : public detail::Composite {
 public:
  Core::Status Update() override;
};

// Runs its children in order while they succeed: the first Wait or Fail is its answer. When
// the last child succeeds it answers Success, unless the sequence is still failed from an
// earlier pass (a failure stays until a child answers Wait or the owner sets the status).
class Sequence : public detail::Composite {
 public:
  Core::Status Update() override;
};

}  // namespace Vexel::BT
