// Selectors and sequences over scripted children: answers, which children are ticked and where
// the next update resumes; the iterator's child list; the names tools show.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "client/tools/vexel/Selector.h"
#include "tests/client/tools/vexel/ScriptedVexel.h"
#include "tests/support/TestEnv.h"

namespace {

using Vexel::BT::Selector;
using Vexel::BT::Sequence;
using Vexel::Core::FailVexel;
using Vexel::Core::Status;
using Vexel::Core::SuccessVexel;
using Vexel::Core::VexelBase;
using Vexel::Core::VexelIterator;
using vexeltest::ScriptedVexel;

// One-letter statuses keep a whole script readable on one row: {W, W, S} waits twice and then
// succeeds.
constexpr Status W = Status::Wait;
constexpr Status S = Status::Success;
constexpr Status F = Status::Fail;
// Lies outside any node index; the test turns it into a null current child.
constexpr int kNone = -1;

enum class Kind { Selector, Sequence };

// One row of the table. Each entry of children must be a valid index into nodes, ticks needs one
// number per node, and answers needs at least one entry because its last one is compared with the
// final status.
struct CompositeCase {
  const char* name;
  Kind kind;
  // A script repeats its last status when it runs out, so {F} fails on every tick and {W, S}
  // ticked three times answers W, S, S.
  std::vector<std::vector<Status>> nodes;  // one script per node
  // A repeated index puts the same pointer in the list twice, so both places share one script
  // position and one tick count.
  std::vector<int> children;               // nodes by index, in tick order (a node may repeat)
  // The length also decides how many times the composite is updated.
  std::vector<Status> answers;             // one update per entry
  std::vector<size_t> ticks;               // per node, after all updates
  int currentChild;                        // node index, or kNone
};

const std::vector<CompositeCase>& CompositeCases() {
  // In the resuming selector row, update 1 ticks node 0 (F) and node 1 (W); updates 2 and 3 go
  // straight to node 1 (W, then S), which gives ticks {1, 3, 0}. In the row where a sequence stays
  // failed, update 1 stops at node 0 (F); update 2 gets S from both nodes and reaches the end, yet
  // still answers F, so ticks are {2, 1} and no child is current. A wait in between clears that
  // failure: F, W, S. The rows listing one node twice need a walk that goes by position, since
  // looking the pointer up would find its first place again.
  static const std::vector<CompositeCase> cases = {
      {"selector takes the first child that does not fail", Kind::Selector, {{F}, {S}}, {0, 1}, {S}, {1, 1}, 1},
      {"selector stops at a success", Kind::Selector, {{S}, {F}}, {0, 1}, {S}, {1, 0}, 0},
      {"selector fails when every child fails and starts over", Kind::Selector, {{F}, {F}}, {0, 1}, {F, F}, {2, 2}, kNone},
      {"selector resumes at a waiting child", Kind::Selector, {{F}, {W, W, S}, {S}}, {0, 1, 2}, {W, W, S}, {1, 3, 0}, 1},
      {"selector stays with the child that answered", Kind::Selector, {{F}, {S}}, {0, 1}, {S, S}, {1, 2}, 1},
      {"selector moves on when its current child fails later", Kind::Selector, {{F}, {S, F}, {S}}, {0, 1, 2}, {S, S},
       {1, 2, 1}, 2},
      {"selector without children fails", Kind::Selector, {}, {}, {F, F}, {}, kNone},
      {"selector over one node listed twice ticks it twice", Kind::Selector, {{F}}, {0, 0}, {F}, {2}, kNone},
      {"sequence waits on a child and resumes there", Kind::Sequence, {{S}, {W, S}}, {0, 1}, {W, S}, {1, 2}, kNone},
      {"sequence of successes succeeds and starts over", Kind::Sequence, {{S}, {S}}, {0, 1}, {S, S}, {2, 2}, kNone},
      {"sequence stops at a failure and retries that child", Kind::Sequence, {{S}, {F}, {S}}, {0, 1, 2}, {F, F},
       {1, 2, 0}, 1},
      {"sequence that failed stays failed when its children then succeed", Kind::Sequence, {{F, S}, {S}}, {0, 1},
       {F, F}, {2, 1}, kNone},
      {"sequence failure stays through later passes", Kind::Sequence, {{F, S}, {S}}, {0, 1}, {F, F, F}, {3, 2}, kNone},
      {"sequence failure is cleared by a wait", Kind::Sequence, {{F, W, S}, {S}}, {0, 1}, {F, W, S}, {3, 1}, kNone},
      {"sequence without children fails", Kind::Sequence, {}, {}, {F, F}, {}, kNone},
      {"sequence over one node listed twice ticks it twice", Kind::Sequence, {{S}}, {0, 0}, {S}, {2}, kNone},
  };
  return cases;
}

// Nodes and composites are built anew for each row, so no script position, status or current child
// carries over.
TEST(VexelComposites, AnswerTickAndResumeAsTheirCasesSay) {
  for (const CompositeCase& c : CompositeCases()) {
    SCOPED_TRACE(c.name);
    // The range constructor builds each node in place from its script, which the explicit
    // ScriptedVexel constructor permits here. The deque is not changed afterwards, so the
    // addresses taken next stay valid.
    std::deque<ScriptedVexel> nodes(c.nodes.begin(), c.nodes.end());
    std::vector<VexelBase*> children;
    for (int index : c.children) children.push_back(&nodes[static_cast<size_t>(index)]);
    Selector selector;
    Sequence sequence;
    // Selector and Sequence have no common type the conditional could pick by itself; casting one
    // arm to the base lets the other convert to it. Binding a reference keeps the real object,
    // where a copy would slice off its Update.
    VexelIterator<VexelBase>& composite =
        c.kind == Kind::Selector ? static_cast<VexelIterator<VexelBase>&>(selector) : sequence;
    composite.SetChildren(children);

    std::vector<Status> answers;
    for (size_t i = 0; i < c.answers.size(); ++i) answers.push_back(composite.Update());
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(composite.status(), c.answers.back()) << "the answer is kept as the status";
    std::vector<size_t> ticks;
    for (const ScriptedVexel& node : nodes) ticks.push_back(node.ticks);
    EXPECT_EQ(ticks, c.ticks);
    // kNone has to be tested before indexing, because -1 cast to size_t would be a huge index.
    const VexelBase* expectedCurrent = c.currentChild == kNone ? nullptr : &nodes[static_cast<size_t>(c.currentChild)];
    EXPECT_EQ(composite.currentChild(), expectedCurrent);
  }
}

// The same two nodes serve both composites in turn, in opposite orders: the selector passes over
// the failure to reach the success, and the sequence passes over the success to stop at the
// failure.
TEST(VexelComposites, ConstantNodesServeAsChildren) {
  FailVexel fail;
  SuccessVexel success;
  Selector selector;
  selector.SetChildren(fail, success);
  EXPECT_EQ(selector.Update(), Status::Success);
  EXPECT_EQ(selector.currentChild(), &success);

  Sequence sequence;
  sequence.SetChildren(success, fail);
  EXPECT_EQ(sequence.Update(), Status::Fail);
  EXPECT_EQ(sequence.currentChild(), &fail);
  EXPECT_EQ(fail.status(), Status::Fail) << "constant nodes keep their status";
}

// Update 1 goes root, branch, first (S), slow (W), and the wait travels up to the root. Update 2
// re-enters the branch at slow (S), which ends the sequence with a success, so the selector never
// needs fallback.
TEST(VexelComposites, NestedCompositesResumeInsideTheWaitingBranch) {
  ScriptedVexel first({S});
  ScriptedVexel slow({W, S});
  ScriptedVexel fallback({S});
  Sequence branch;
  branch.SetChildren(first, slow);
  Selector root;
  root.SetChildren(branch, fallback);

  EXPECT_EQ(root.Update(), Status::Wait);
  EXPECT_EQ(root.Update(), Status::Success);
  EXPECT_EQ(first.ticks, 1u) << "the branch went on at its waiting child";
  EXPECT_EQ(slow.ticks, 2u);
  EXPECT_EQ(fallback.ticks, 0u);
}

TEST(VexelIterator, SetChildrenMakesTheFirstCurrentAndAnEmptyListFails) {
  ScriptedVexel a, b;
  VexelIterator<VexelBase> iterator;
  EXPECT_EQ(iterator.currentChild(), nullptr);
  EXPECT_TRUE(iterator.children().empty());

  iterator.SetChildren(a, b);
  EXPECT_EQ(iterator.children(), (std::vector<VexelBase*>{&a, &b}));
  EXPECT_EQ(iterator.currentChild(), &a);
  EXPECT_EQ(iterator.status(), Status::Wait);

  // Only the list and the status change here. The current child still points at a node that is no
  // longer listed, until NextChild fails to find it and clears it.
  iterator.SetChildren(std::vector<VexelBase*>{});
  EXPECT_TRUE(iterator.children().empty());
  EXPECT_EQ(iterator.status(), Status::Fail);
  EXPECT_EQ(iterator.currentChild(), &a) << "an empty list leaves the current child";
  EXPECT_EQ(iterator.NextChild(), nullptr) << "a current child no longer listed has no next";
  EXPECT_EQ(iterator.currentChild(), nullptr);
}

TEST(VexelIterator, NextChildWalksToTheEndAndThenClears) {
  ScriptedVexel a, b, c;
  VexelIterator<VexelBase> iterator;
  iterator.SetChildren(a, b, c);
  EXPECT_EQ(iterator.NextChild(), &b);
  EXPECT_EQ(iterator.NextChild(), &c);
  EXPECT_EQ(iterator.NextChild(), nullptr);
  EXPECT_EQ(iterator.currentChild(), nullptr);
  EXPECT_EQ(iterator.NextChild(), nullptr) << "no current child, no next";

  // The walk above ended with no current child, so this also shows that a finished iterator can be
  // used again.
  iterator.SetChildren({&c, &a});
  EXPECT_EQ(iterator.currentChild(), &c) << "a new list starts at its first child";
  EXPECT_EQ(iterator.NextChild(), &a);

  // The argument may be the iterator's own storage, so emptying the list before reading the
  // argument would lose the entries. The call also rewinds from a to c.
  iterator.SetChildren(iterator.children());
  EXPECT_EQ(iterator.children(), (std::vector<VexelBase*>{&c, &a})) << "its own list, handed back, is kept";
  EXPECT_EQ(iterator.currentChild(), &c);
  EXPECT_EQ(iterator.status(), Status::Wait);
}

// The child would answer Success if it were ticked, so the Wait below can only be the iterator's
// own status; walking the children is left to the composites.
TEST(VexelIterator, APlainIteratorTicksNoChild) {
  ScriptedVexel child({S});
  VexelIterator<VexelBase> iterator;
  iterator.SetChildren(child);
  EXPECT_EQ(iterator.Update(), Status::Wait);
  iterator.SetStatus(Status::Success);
  EXPECT_EQ(iterator.Update(), Status::Success);
  EXPECT_EQ(child.ticks, 0u);
}

TEST(VexelIterator, AnEmptyEntryIsLoggedAndLeftOut) {
  // Has to exist before SetChildren runs, or the warnings would go unrecorded.
  testsupport::PlatformLogCapture logs;
  ScriptedVexel a;
  Sequence sequence;
  sequence.SetChildren({nullptr, &a, nullptr});
  EXPECT_EQ(sequence.children(), (std::vector<VexelBase*>{&a}));
  // The remaining child has no script and keeps its initial Wait, which the sequence passes on.
  EXPECT_EQ(sequence.Update(), Status::Wait);
  // Counted after the update as well, so the two lines are one per empty entry and ticking adds
  // none.
  EXPECT_EQ(std::count_if(logs.lines.begin(), logs.lines.end(),
                          [](const auto& l) {
                            return l.level == platform::LogLevel::Warning &&
                                   l.text == "Vexel: Vexel Iterator was given an empty child; it is left out.";
                          }),
            2);

  Selector selector;
  selector.SetChildren({nullptr});
  EXPECT_TRUE(selector.children().empty());
  EXPECT_EQ(selector.Update(), Status::Fail) << "only empty entries make an empty list";
}

TEST(VexelBase, PlainNodesAnswerTheirStatusAndNameThemselves) {
  VexelBase plain;
  EXPECT_EQ(plain.Update(), Status::Wait);
  // SetStatus returns the node itself, so calls can be chained.
  EXPECT_EQ(&plain.SetStatus(Status::Success), &plain);
  EXPECT_EQ(plain.Update(), Status::Success);

  // Holds references because copying a Selector or Sequence into a VexelBase would slice it. The
  // nodes must outlive the table.
  struct NameCase {
    const VexelBase& node;
    const char* name;
    const char* description;
  };
  // A second plain node is needed because the first one now holds Success and would no longer
  // describe itself as Wait.
  VexelBase fresh;
  SuccessVexel success;
  FailVexel fail;
  VexelIterator<VexelBase> iterator;
  Selector selector;
  Sequence sequence;
  // The description is the name of the status. The composites read Wait because they were never
  // given a list; an empty one would have made them Fail.
  const NameCase cases[] = {
      {fresh, "Basic Vexel", "Wait"},         {success, "Basic Vexel", "Success"},
      {fail, "Basic Vexel", "Fail"},          {iterator, "Vexel Iterator", "Wait"},
      {selector, "Vexel Iterator", "Wait"},   {sequence, "Vexel Iterator", "Wait"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(c.node.DebugName(), c.name);
    EXPECT_EQ(c.node.DebugDescription(), c.description);
  }
}

}  // namespace
