/*
 * Builds object trees from registered templates and checks when their components awake, who their
 * parent is and what remains after a failure. The fixture registers a `Panel` builder whose
 * components write to one shared log, so the order of building and awaking can be read from that
 * list. Instantiate looks up a builder by key, runs it on a new root and awakes the tree once the
 * builder has returned. Failures give a null pointer and a line in the captured platform log, not
 * an exception.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"
#include "platform/ui/UiElements.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace {

using platform::Component;
using platform::GameObject;
using platform::Template;
using platform::Templates;
using Log = std::vector<std::string>;

// Writes its Awake to a log owned by the fixture. It holds only a reference, so the log must
// outlive every instance.
class Panel : public Component {
 public:
  explicit Panel(Log& log) : log_(log) {}
  void Awake() override { log_.push_back("Panel.Awake"); }
  platform::TextLabel* title = nullptr;  // wired by the builder, as an editor would

 private:
  Log& log_;
};

class Title : public Component {
 public:
  explicit Title(Log& log) : log_(log) {}
  void Awake() override { log_.push_back("Title.Awake"); }

 private:
  Log& log_;
};

// Member order matters: `logs` and `log` come before `env`, so they are still alive when the
// engine and its components are torn down.
struct Templating : ::testing::Test {
  testsupport::PlatformLogCapture logs;
  Log log;
  testsupport::EngineScope env;

  Templating() {
    Templates::Register("Panel", [this](GameObject& root) {
      auto* panel = root.AddComponent<Panel>(log);
      GameObject& title = GameObject::Create("Title", *root.transform());
      title.AddComponent<Title>(log);
      panel->title = title.AddComponent<platform::TextLabel>();
      // Pushed last in the builder, so any Awake that ran during building would stand before it in
      // the log.
      log.push_back("built");
    });
  }
  bool Logged(const std::string& part) const { return testsupport::HasLine(logs, part); }
  // Counts the roots of the active scene, where an instance made without a parent ends up; one
  // left over after a failure would raise it.
  int Roots() const { return env.engine.scenes().GetActiveScene().rootCount(); }
};

TEST_F(Templating, InstantiateBuildsUnderTheParentAndAwakesTheWholeTreeAfterwards) {
  GameObject& canvas = GameObject::Create("Canvas");
  Panel* panel = Templates::Instantiate<Panel>("Panel", canvas.transform());
  ASSERT_NE(panel, nullptr);
  // The parent awakes before its child, and both after the builder has ended, when `title` is
  // already wired.
  EXPECT_EQ(log, (Log{"built", "Panel.Awake", "Title.Awake"}));
  EXPECT_EQ(panel->name(), "Panel");
  EXPECT_EQ(panel->transform()->parent(), canvas.transform());
  EXPECT_EQ(panel->gameObject()->templateKey(), "Panel");
  ASSERT_NE(panel->title, nullptr);
  EXPECT_EQ(panel->title->transform()->parent(), panel->transform());
}

TEST_F(Templating, UnderAnInactiveParentNothingAwakesUntilActivated) {
  GameObject& hidden = GameObject::Create("Hidden");
  hidden.SetActive(false);
  ASSERT_NE(Templates::Instantiate("Panel", hidden.transform()), nullptr);
  EXPECT_EQ(log, (Log{"built"}));
  // Activating the parent makes up for the Awake calls held back, in the same order as for an
  // active parent.
  hidden.SetActive(true);
  EXPECT_EQ(log, (Log{"built", "Panel.Awake", "Title.Awake"}));
}

TEST_F(Templating, FailuresGiveNoneAndALogLineAndLeaveNothingBehind) {
  // Adds a child before throwing, so there is a partly built tree to clean up.
  Templates::Register("Broken", [](GameObject& root) {
    GameObject::Create("Part", *root.transform());
    throw std::runtime_error("bad data");
  });
  const int before = Roots();
  struct Case {
    const char* name;
    // Returning `void*` lets rows that yield a GameObject and a Button share one table.
    std::function<void*()> act;
    const char* line;
  };
  const std::vector<Case> cases = {
      {"unknown key", [] { return static_cast<void*>(Templates::Instantiate("Nope")); },
       "Template 'Nope' is not registered."},
      {"missing component", [] { return static_cast<void*>(Templates::Instantiate<platform::Button>("Panel")); },
       "Template 'Panel' has no Button on its root; the instance is destroyed."},
      {"throwing builder", [] { return static_cast<void*>(Templates::Instantiate("Broken")); },
       "Exception in the builder of template 'Broken': bad data"},
      {"empty handle", [] { return static_cast<void*>(Template().Instantiate()); },
       "Cannot instantiate an empty template handle."},
  };
  // In the missing component row the Panel is fully built before the lookup for a Button fails, so
  // the unchanged root count shows that it was destroyed again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.act(), nullptr);
    EXPECT_TRUE(Logged(c.line));
    EXPECT_EQ(Roots(), before);
  }
}

TEST_F(Templating, HandlesAndCopies) {
  Template handle = Templates::Get("Panel");
  ASSERT_TRUE(handle.IsValid());
  EXPECT_EQ(handle.key(), "Panel");
  GameObject* first = handle.Instantiate();
  ASSERT_NE(first, nullptr);
  // Copying needs the template the source was made from. `Loose` comes straight from Create and
  // has none, so it is refused with a log line.
  GameObject* copy = Templates::InstantiateCopy(*first);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, first);
  EXPECT_NE(copy->GetComponent<Panel>(), nullptr);
  EXPECT_EQ(Templates::InstantiateCopy(GameObject::Create("Loose")), nullptr);
  EXPECT_TRUE(Logged("Cannot copy 'Loose': it was not made from a template."));

  // Re-registering replaces the builder for new lookups; an old handle keeps its own.
  Templates::Register("Panel", [](GameObject& root) { root.SetName("Replaced"); });
  // The key now leads to the new builder, which only renames the root, while `handle` still
  // produces a Panel component.
  EXPECT_EQ(Templates::Instantiate("Panel")->name(), "Replaced");
  EXPECT_NE(handle.Instantiate()->GetComponent<Panel>(), nullptr);
}

TEST_F(Templating, EveryRegisteredTemplateInstantiates) {
  Templates::Register("Empty", [](GameObject&) {});
  EXPECT_TRUE(Templates::IsRegistered("Empty"));
  EXPECT_FALSE(Templates::IsRegistered("Other"));
  // The keys come back sorted, as `Empty` was registered after `Panel`. The exact match also means
  // that keys from other tests in the same run, such as `Broken`, must not carry over.
  EXPECT_EQ(Templates::Keys(), (std::vector<std::string>{"Empty", "Panel"}));
  for (const std::string& key : Templates::Keys()) {
    SCOPED_TRACE(key);
    EXPECT_NE(Templates::Instantiate(key), nullptr);
  }
  EXPECT_TRUE(logs.lines.empty());
}

TEST_F(Templating, SceneBuildersInstantiateIntoTheSceneBeingBuilt) {
  auto& sm = env.engine.scenes();
  // No parent is passed, so the Panel becomes a root of whichever scene is being built.
  sm.RegisterScene("Home", [](platform::Scene&) { Templates::Instantiate("Panel"); });
  ASSERT_TRUE(sm.LoadScene("Home"));
  // Loading a scene before its registration returns false; the same call succeeds once the builder
  // is known.
  ASSERT_TRUE(sm.LoadScene("Map", platform::LoadSceneMode::Additive) == false);  // not registered
  sm.RegisterScene("Map", [](platform::Scene&) { Templates::Instantiate("Panel"); });
  ASSERT_TRUE(sm.LoadScene("Map", platform::LoadSceneMode::Additive));
  EXPECT_EQ(sm.GetSceneByName("Home")->rootCount(), 1);
  // `Home` remains the active scene, yet the second Panel lands in `Map`. Had the builder used the
  // active scene, the counts would be 2 and 0.
  EXPECT_EQ(sm.GetSceneByName("Map")->rootCount(), 1);
  EXPECT_EQ(sm.GetActiveScene().name(), "Home");
}

}  // namespace
