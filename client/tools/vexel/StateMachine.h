#pragma once
// Finite state machines built from vexels. A state is a node with an optional activity and an
// ordered list of outgoing transitions; a transition is a node whose status says whether it
// fires, with the state it leads to. The machine ticks its current state and, once the state
// stops waiting, moves along the first transition that fires.
//
// States refer to each other in cycles, so every link is a non-owning pointer into storage the
// owner keeps (members of one object, say): states, transitions and machines must outlive each
// other's use and stay where they are.

#include <functional>

#include "client/tools/vexel/VexelBase.h"

namespace Vexel::SM {

class StateVexel;

class IStateTransition : public virtual Core::IVexel {
 public:
  virtual StateVexel* destination() const = 0;
  // Called when the machine takes the transition; answers the state to move to (none when a
  // delegated transition was given nowhere to go, and the machine then stays).
  virtual StateVexel* HandleTransition() = 0;
};

class StateVexel : public Core::VexelIterator<IStateTransition> {
 public:
  // The state's activity, ticked when the state is ticked; none by default.
  Core::VexelBase* updater = nullptr;

  StateVexel& AddTransition(IStateTransition& transition);
  // The activity's answer, or Wait without one.
  Core::Status Update() override;
  // Ticks the transitions in the order they were added and answers the first that fires; the
  // ones after it are not asked.
  IStateTransition* ProcessTransitions();
};

// Fires while its status is Success: whoever owns it sets that. Nothing resets it when taken.
class StateTransition : public Core::VexelBase, public IStateTransition {
 public:
  explicit StateTransition(StateVexel& destination) : destination_(&destination) {}

  // Ticked once each time the transition is taken; its answer is ignored.
  Core::IVexel* onEntered = nullptr;

  Core::Status Update() override { return status(); }
  StateVexel* destination() const override { return destination_; }
  StateVexel* HandleTransition() override;

 private:
  StateVexel* destination_;
};

// Fires when its condition, asked on every tick, answers Success.
class DelegatedStateTransition : public Core::VexelBase, public IStateTransition {
 public:
  using UpdateDelegate = std::function<Core::Status()>;

  DelegatedStateTransition& SetUpdateDelegate(UpdateDelegate condition);
  DelegatedStateTransition& SetDestination(StateVexel& destination);

  // The condition's answer, kept as the status; Fail (it does not fire) without a condition.
  Core::Status Update() override;
  StateVexel* destination() const override { return _destination; }
  StateVexel* HandleTransition() override;

 private:
  UpdateDelegate _updateDelegate;
  StateVexel* _destination = nullptr;
};

class StateMachine : public Core::VexelBase {
 public:
  StateVexel* currentState() const { return _currentState; }
  StateMachine& SetRootState(StateVexel& state);

  // Ticks the current state and, when it answers anything but Wait, takes its first firing
  // transition. Answers the state's answer (Fail without a current state); the machine's own
  // status is left alone. A state just entered is first ticked on the next update.
  Core::Status Update() override;
  // Takes the current state's first firing transition, if any, without ticking its activity.
  void ProcessTransitions();

 private:
  void ReportNoState();

  StateVexel* _currentState = nullptr;
};

}  // namespace Vexel::SM
