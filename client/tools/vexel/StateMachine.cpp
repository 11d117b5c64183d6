/*
 * Runs a state's activity and, once that answers something other than Wait, asks the state's
 * transitions in order and moves to the state the first firing one returns. A transition is asked
 * through Update and taken through HandleTransition, so its condition is settled before the move
 * begins.
 */
#include "client/tools/vexel/StateMachine.h"

#include <utility>

namespace Vexel::SM {

using Core::Status;

StateVexel& StateVexel::AddTransition(IStateTransition& transition) {
  AppendChild(&transition);
  return *this;
}

Status StateVexel::Update() {
  // Without an activity the answer is Wait, so the machine's Update does not move on from such a
  // state; a direct call of the machine's ProcessTransitions still can.
  SetStatus(updater != nullptr ? updater->Update() : Status::Wait);
  return status();
}

IStateTransition* StateVexel::ProcessTransitions() {
  for (IStateTransition* transition : children()) {
    if (transition->Update() == Status::Success) return transition;
  }
  return nullptr;
}

StateVexel* StateTransition::HandleTransition() {
  // Runs before the machine replaces its current state, so an activity that looks at the machine
  // still finds the old one.
  if (onEntered != nullptr) onEntered->Update();
  return destination_;
}

DelegatedStateTransition& DelegatedStateTransition::SetUpdateDelegate(UpdateDelegate condition) {
  _updateDelegate = std::move(condition);
  return *this;
}

DelegatedStateTransition& DelegatedStateTransition::SetDestination(StateVexel& destination) {
  _destination = &destination;
  return *this;
}

Status DelegatedStateTransition::Update() {
  if (!_updateDelegate) {
    ReportSetUpFault("a delegated transition without a condition was asked; it does not fire.");
    SetStatus(Status::Fail);
    return Status::Fail;
  }
  SetStatus(_updateDelegate());
  return status();
}

StateVexel* DelegatedStateTransition::HandleTransition() {
  if (_destination == nullptr) {
    ReportSetUpFault("a delegated transition without a destination fired; the machine stays where it is.");
  }
  return _destination;
}

void StateMachine::ReportNoState() {
  ReportSetUpFault("a state machine without a current state was run; it does nothing until it has one.");
}

StateMachine& StateMachine::SetRootState(StateVexel& state) {
  _currentState = &state;
  return *this;
}

Status StateMachine::Update() {
  if (_currentState == nullptr) {
    ReportNoState();
    return Status::Fail;
  }
  const Status answer = _currentState->Update();
  if (answer != Status::Wait) ProcessTransitions();
  return answer;
}

void StateMachine::ProcessTransitions() {
  if (_currentState == nullptr) {
    ReportNoState();
    return;
  }
  IStateTransition* transition = _currentState->ProcessTransitions();
  if (transition == nullptr) return;
  // Only a non-null state replaces the current one, so a machine that has a state never loses it
  // here.
  if (StateVexel* next = transition->HandleTransition()) _currentState = next;
}

}  // namespace Vexel::SM
