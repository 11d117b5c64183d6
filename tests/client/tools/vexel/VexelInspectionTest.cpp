// The inspection registry (one entry per root, at its latest registration) and the sample
// updater, which lists its tree while it lives and ticks it every frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/tools/vexel/VexelInspectionService.h"
#include "client/tools/vexel/VexelUpdater.h"
#include "platform/core/GameObject.h"
#include "tests/support/EngineScope.h"

namespace {

using Vexel::Core::Status;
using Vexel::Core::VexelBase;
using Vexel::Core::VexelIterator;

// The registry is process-wide: each test leaves it as it found it.
struct VexelInspection : ::testing::Test {
  // Takes a copy of the list, which the destructor compares with what is left, order included.
  VexelInspection() : before(Registry().Vexels()) {}
  ~VexelInspection() override {
    // Must happen before the nodes are destroyed, or the registry would keep pointers to dead
    // objects. Unregistering a node that is not listed changes nothing, so all three can go
    // through here.
    for (VexelBase& node : nodes) Registry().UnregisterRootVexel(node);
    EXPECT_EQ(Registry().Vexels(), before);
  }
  static VexelInspectionService& Registry() { return VexelInspectionService::Instance(); }
  // The registry's entries after the ones that were there before the test, by node letter.
  std::string Listed() const {
    std::string letters;
    // Entries that are none of the three nodes add no letter, so roots registered elsewhere do not
    // disturb the result.
    for (VexelBase* v : Registry().Vexels()) {
      for (size_t i = 0; i < 3; ++i)
        if (v == &nodes[i]) letters += static_cast<char>('a' + i);
    }
    return letters;
  }

  std::vector<VexelBase*> before;
  VexelBase nodes[3];
};

// Registering a listed root again moves it to the end. "+a+b+c+a+b" goes abc, then bca, then cab.
TEST_F(VexelInspection, RegistryKeepsOneEntryPerRootAtItsLatestRegistration) {
  struct Case {
    const char* steps;  // "+a" registers a, "-a" unregisters it
    const char* listed;
  };
  const Case cases[] = {
      {"+a+b", "ab"},       {"+a+a", "a"},     {"+a+b+a", "ba"},   {"+a+b+c-b", "ac"},
      {"-a", ""},           {"+a-b", "a"},     {"+a-a+a", "a"},    {"+a+b+c+a+b", "cab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    const std::string steps = c.steps;
    // Each step is two characters, a sign and a letter.
    for (size_t i = 0; i + 1 < steps.size(); i += 2) {
      // Maps 'a' to 0; only a, b and c are valid, as there are three nodes.
      VexelBase& node = nodes[steps[i + 1] - 'a'];
      if (steps[i] == '+') {
        Registry().RegisterRootVexel(node);
      } else {
        Registry().UnregisterRootVexel(node);
      }
    }
    EXPECT_EQ(Listed(), c.listed);
    // Listed ignores foreign entries, so the total size is what would reveal one added or lost.
    EXPECT_EQ(Registry().Vexels().size(), before.size() + std::string(c.listed).size()) << "nothing else came or went";
    // Empties the registry of the nodes so the next row starts clean.
    for (VexelBase& node : nodes) Registry().UnregisterRootVexel(node);
  }
}

TEST_F(VexelInspection, TheUpdaterListsItsSampleTreeWhileItLivesAndItAnswersWaitEveryFrame) {
  // Local to the test, so the engine is gone before the fixture's destructor compares the registry
  // with its earlier contents.
  testsupport::EngineScope env;
  platform::GameObject& holder = platform::GameObject::Create("Vexels");
  VexelUpdater* updater = holder.AddComponent<VexelUpdater>();
  ASSERT_NE(updater, nullptr);
  EXPECT_EQ(updater->rootVexel(), nullptr) << "the tree is built when the component starts";
  // Registered before the tree exists, so the tree's root has to appear behind it.
  Registry().RegisterRootVexel(nodes[0]);

  env.engine.Step();
  VexelBase* root = updater->rootVexel();
  ASSERT_NE(root, nullptr);
  ASSERT_FALSE(Registry().Vexels().empty());
  EXPECT_EQ(Registry().Vexels().back(), root);
  EXPECT_EQ(Listed(), "a") << "the earlier root stays";

  // The expected tree is a root iterator over a plain node and a second iterator with two children
  // of its own. The asserts stop the test before a failed cast could be dereferenced.
  auto* iterator = dynamic_cast<VexelIterator<VexelBase>*>(root);
  ASSERT_NE(iterator, nullptr);
  ASSERT_EQ(iterator->children().size(), 2u);
  auto* inner = dynamic_cast<VexelIterator<VexelBase>*>(iterator->children()[1]);
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->children().size(), 2u);
  EXPECT_EQ(iterator->children()[0]->DebugName(), "Basic Vexel");
  for (int frame = 0; frame < 3; ++frame) {
    env.engine.Step();
    EXPECT_EQ(root->status(), Status::Wait);
    EXPECT_EQ(root->Update(), Status::Wait);
  }

  // The checks wait for one more engine step after this call. From then on root is only compared
  // as an address and must not be dereferenced.
  platform::Object::Destroy(holder);
  env.engine.Step();
  EXPECT_EQ(std::count(Registry().Vexels().begin(), Registry().Vexels().end(), root), 0)
      << "a destroyed tree is not left for tools to read";
  EXPECT_EQ(Listed(), "a");
}

}  // namespace
