// State machines over scripted activities and counted conditions: which transition is taken,
// when transitions are asked, what a taken transition ticks, and a broken set-up that answers
// with one warning instead of crashing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "client/tools/vexel/StateMachine.h"
#include "tests/client/tools/vexel/ScriptedVexel.h"
#include "tests/support/TestEnv.h"

namespace {

using Vexel::Core::Status;
using Vexel::SM::DelegatedStateTransition;
using Vexel::SM::IStateTransition;
using Vexel::SM::StateMachine;
using Vexel::SM::StateTransition;
using Vexel::SM::StateVexel;
using vexeltest::ScriptedVexel;

// A delegated transition whose condition answers a settable status and counts its calls.
struct CountedTransition {
  // The delegate keeps a pointer to this object, so a CountedTransition must stay where it was
  // built; a copy would go on counting in the original.
  explicit CountedTransition(StateVexel& destination, Status answer = Status::Success) : answer(answer) {
    transition.SetUpdateDelegate([this] {
      ++asked;
      // Needs this-> because the bare name would mean the constructor's parameter, which is not
      // captured and is gone by the time the condition runs.
      return this->answer;
    }).SetDestination(destination);
  }
  // Read afresh at each call, so a change takes effect the next time the condition is asked.
  Status answer;
  // Counts evaluations of the condition, not moves: a transition that answers Fail is counted too.
  int asked = 0;
  DelegatedStateTransition transition;
};

// With no activity the state counts as waiting. ProcessTransitions is then called directly,
// because an update of a waiting state would not reach the transitions at all.
TEST(VexelStateMachine, AStateWithoutActivityOrTransitionsKeepsTheMachineWaiting) {
  StateVexel idle;
  StateMachine machine;
  EXPECT_EQ(&machine.SetRootState(idle), &machine);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(machine.Update(), Status::Wait);
  EXPECT_EQ(machine.currentState(), &idle);
  machine.ProcessTransitions();
  EXPECT_EQ(machine.currentState(), &idle);
}

TEST(VexelStateMachine, TheFirstFiringTransitionInAddedOrderIsTakenAndLaterOnesAreNotAsked) {
  StateVexel start, silent, first, second;
  ScriptedVexel done({Status::Success});
  // The activity must stop waiting, or the update would ask none of the three transitions.
  start.updater = &done;
  CountedTransition quiet(silent, Status::Fail);
  CountedTransition winner(first);
  CountedTransition loser(second);
  // The order of these calls is the order of asking: quiet is asked and declines, winner fires,
  // and loser is never reached.
  start.AddTransition(quiet.transition).AddTransition(winner.transition).AddTransition(loser.transition);
  EXPECT_EQ(start.children(),
            (std::vector<IStateTransition*>{&quiet.transition, &winner.transition, &loser.transition}));

  StateMachine machine;
  machine.SetRootState(start);
  // The answer comes from the activity of start, although the machine already stands at first when
  // the call returns.
  EXPECT_EQ(machine.Update(), Status::Success) << "the machine answers its state's answer";
  EXPECT_EQ(machine.currentState(), &first);
  EXPECT_EQ(quiet.asked, 1);
  EXPECT_EQ(winner.asked, 1);
  EXPECT_EQ(loser.asked, 0);
  EXPECT_EQ(machine.status(), Status::Wait) << "an update leaves the machine's own status";
}

// A machine at `from`, whose activity answers its script, with one counted transition to `to`.
struct TwoStates {
  // Members are initialised in declaration order, so the state `to` exists before `go` binds to
  // it. The object is full of pointers into itself and must not be copied or moved.
  explicit TwoStates(std::vector<Status> fromScript, std::vector<Status> toScript = {Status::Wait})
      : fromActivity(std::move(fromScript)), toActivity(std::move(toScript)), go(to) {
    from.updater = &fromActivity;
    to.updater = &toActivity;
    from.AddTransition(go.transition);
    machine.SetRootState(from);
  }
  // Declared ahead of the activities, the transition and the machine, so the states are built
  // first and destroyed last, after everything that points at them.
  StateVexel from, to;
  ScriptedVexel fromActivity, toActivity;
  // Answers Success by default, so it fires as soon as it is asked; whether the machine moved
  // shows whether it was asked.
  CountedTransition go;
  StateMachine machine;
};

// Any answer other than Wait opens the transitions, failure included. In the last row updates 1
// and 2 wait and ask nothing; update 3 succeeds, asks once and moves.
TEST(VexelStateMachine, TransitionsAreAskedOnlyOnceTheStateStopsWaiting) {
  struct Case {
    const char* name;
    std::vector<Status> activity;
    int updates;
    int asked;
    bool moved;
  };
  const Case cases[] = {
      {"a waiting state is not asked", {Status::Wait}, 3, 0, false},
      {"a failing state is asked", {Status::Fail}, 1, 1, true},
      {"a succeeding state is asked", {Status::Success}, 1, 1, true},
      {"asked once the wait ends", {Status::Wait, Status::Wait, Status::Success}, 3, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TwoStates m(c.activity);
    for (int i = 0; i < c.updates; ++i) m.machine.Update();
    EXPECT_EQ(m.go.asked, c.asked);
    EXPECT_EQ(m.machine.currentState(), c.moved ? &m.to : &m.from);
    // Holds because each row that moves does so on its last update. A row with further updates
    // after the move would tick the other activity instead.
    EXPECT_EQ(m.fromActivity.ticks, static_cast<size_t>(c.updates));
  }
}

// The activity would answer Wait for ever, so Update alone would never leave this state;
// ProcessTransitions asks regardless of it.
TEST(VexelStateMachine, ProcessTransitionsMovesAWaitingMachineWithoutTickingItsActivity) {
  TwoStates m({Status::Wait});
  m.machine.ProcessTransitions();
  EXPECT_EQ(m.machine.currentState(), &m.to);
  EXPECT_EQ(m.fromActivity.ticks, 0u);
}

// One update ticks one state. The first ticks the activity of `from` and moves; only the second
// reaches the activity of `to`, whose default script waits.
TEST(VexelStateMachine, AStateEnteredIsFirstTickedOnTheNextUpdate) {
  TwoStates m({Status::Success});
  m.machine.Update();
  EXPECT_EQ(m.machine.currentState(), &m.to);
  EXPECT_EQ(m.toActivity.ticks, 0u);
  EXPECT_EQ(m.machine.Update(), Status::Wait);
  EXPECT_EQ(m.toActivity.ticks, 1u);
}

// Unlike a delegated transition, this one has no condition to call: its own stored status decides,
// and it stays as set. With both set to Success the machine swings a, b, a, b, and the entry node
// is ticked on each arrival at b, twice in all.
TEST(VexelStateMachine, AStateTransitionFiresWhileItsStatusIsSuccessAndTicksItsEntryOncePerTaking) {
  StateVexel a, b;
  // Shared by both states. It succeeds on every tick, so the transitions are asked on every
  // update.
  ScriptedVexel ready({Status::Success});
  a.updater = &ready;
  b.updater = &ready;
  StateTransition toB(b);
  StateTransition toA(a);
  ScriptedVexel entered({Status::Fail});
  toB.onEntered = &entered;
  a.AddTransition(toB);
  b.AddTransition(toA);
  EXPECT_EQ(toB.destination(), &b);

  StateMachine machine;
  machine.SetRootState(a);
  machine.Update();
  EXPECT_EQ(machine.currentState(), &a) << "a fresh transition waits";
  EXPECT_EQ(entered.ticks, 0u);

  toB.SetStatus(Status::Success);
  toA.SetStatus(Status::Success);
  machine.Update();
  EXPECT_EQ(machine.currentState(), &b);
  EXPECT_EQ(entered.ticks, 1u) << "its answer (Fail) does not stop the move";
  machine.Update();
  EXPECT_EQ(machine.currentState(), &a);
  machine.Update();
  EXPECT_EQ(machine.currentState(), &b) << "taking it did not reset it";
  EXPECT_EQ(entered.ticks, 2u);
}

// The condition captures the local by reference, so each round of the loop changes what the next
// Update returns and stores.
TEST(VexelStateMachine, ADelegatedTransitionKeepsItsConditionsLastAnswer) {
  StateVexel somewhere;
  Status answer = Status::Wait;
  DelegatedStateTransition transition;
  EXPECT_EQ(&transition.SetUpdateDelegate([&] { return answer; }), &transition);
  EXPECT_EQ(&transition.SetDestination(somewhere), &transition);
  for (const Status s : {Status::Fail, Status::Success, Status::Wait}) {
    answer = s;
    EXPECT_EQ(transition.Update(), s);
    EXPECT_EQ(transition.status(), s);
  }
  // The last round left the status at Wait, yet the destination is still returned:
  // HandleTransition does not check the condition, so the caller must have done so.
  EXPECT_EQ(transition.HandleTransition(), &somewhere);
  EXPECT_EQ(transition.destination(), &somewhere);
}

// A state carries the iterator's name because it is one, with its transitions as the children; the
// machine and the transitions are plain nodes.
TEST(VexelStateMachine, NamesOfTheStateMachineNodes) {
  StateVexel state;
  StateTransition transition(state);
  DelegatedStateTransition delegated;
  StateMachine machine;
  EXPECT_EQ(state.DebugName(), "Vexel Iterator");
  EXPECT_EQ(transition.DebugName(), "Basic Vexel");
  EXPECT_EQ(delegated.DebugName(), "Basic Vexel");
  EXPECT_EQ(machine.DebugName(), "Basic Vexel");
}

TEST(VexelStateMachine, AMissingSetUpAnswersWithOneWarningInsteadOfCrashing) {
  struct Case {
    const char* name;
    // Builds the broken machine into the given storage.
    std::function<void(StateMachine&, StateVexel& from, StateVexel& to, DelegatedStateTransition&)> build;
    Status answer;  // what each update answers
    bool hasState;  // whether the machine has a state (and so stays at `from`)
    const char* warning;
  };
  // In the last two rows `from` has no activity and so keeps waiting, which means Update never
  // asks the transition. The direct ProcessTransitions call in the loop is what reaches the
  // missing part.
  const Case cases[] = {
      {"a machine without a state", [](StateMachine&, StateVexel&, StateVexel&, DelegatedStateTransition&) {},
       Status::Fail, false, "Vexel: a state machine without a current state was run; it does nothing until it has one."},
      {"a transition without a condition",
       [](StateMachine& m, StateVexel& from, StateVexel& to, DelegatedStateTransition& t) {
         // Has somewhere to go but nothing that says when.
         t.SetDestination(to);
         from.AddTransition(t);
         m.SetRootState(from);
       },
       Status::Wait, true, "Vexel: a delegated transition without a condition was asked; it does not fire."},
      {"a firing transition without a destination",
       [](StateMachine& m, StateVexel& from, StateVexel&, DelegatedStateTransition& t) {
         // The reverse: it always fires but names no destination.
         t.SetUpdateDelegate([] { return Status::Success; });
         from.AddTransition(t);
         m.SetRootState(from);
       },
       Status::Wait, true, "Vexel: a delegated transition without a destination fired; the machine stays where it is."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture per row, opened before the machine is built, so each row counts only its own
    // lines.
    testsupport::PlatformLogCapture logs;
    StateVexel from, to;
    DelegatedStateTransition transition;
    StateMachine machine;
    c.build(machine, from, to, transition);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(machine.Update(), c.answer);
      machine.ProcessTransitions();
    }
    EXPECT_EQ(machine.currentState(), c.hasState ? &from : nullptr);
    // Three updates and three direct calls must share one line. An ASSERT is used because the
    // checks below index the first line; if it fails, the remaining rows are skipped.
    ASSERT_EQ(logs.lines.size(), 1u) << "one line, however often it is run";
    EXPECT_EQ(logs.lines[0].level, platform::LogLevel::Warning);
    EXPECT_EQ(logs.lines[0].text, c.warning);
  }
}

}  // namespace
