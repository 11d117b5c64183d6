/*
 * Ticks a composite's children from the current one on; selector and sequence share the loop and
 * differ in which answer lets it go on.
 */
#include "client/tools/vexel/Selector.h"

namespace Vexel::BT {

using Core::Status;

std::optional<Status> detail::Composite::TickChildrenWhile(Status goOn) {
  if (children().empty()) return std::nullopt;
  if (currentChild() == nullptr) StartAtFirstChild();
  for (Core::VexelBase* child = currentChild(); child != nullptr; child = NextChild()) {
    const Status answer = child->Update();
    // The current child stays set here, whatever it answered, so the next update begins with this
    // same child.
    if (answer != goOn) return answer;
  }
  return std::nullopt;
}

Status Selector::Update() {
  SetStatus(TickChildrenWhile(Status::Fail).value_or(Status::Fail));
  return status();
}

Status Sequence::Update() {
  if (children().empty()) {
    SetStatus(Status::Fail);
  } else if (const std::optional<Status> answer = TickChildrenWhile(Status::Success)) {
    SetStatus(*answer);
  } else if (status() != Status::Fail) {
    // Every child succeeded; a failure from an earlier pass stands.
    SetStatus(Status::Success);
  }
  return status();
}

}  // namespace Vexel::BT
