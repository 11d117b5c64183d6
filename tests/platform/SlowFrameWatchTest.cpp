// The warning about a slow frame, on the manual clock: work that advances the clock stands for
// work that takes that long.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/FrameWork.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace {

using namespace platform;

// Runs what it is given in its next Update, once.
class Chore final : public Component {
 public:
  std::function<void()> next;
  void Update() override {
    if (auto run = std::move(next)) {
      next = nullptr;
      run();
    }
  }
};

struct SlowFrames : ::testing::Test {
  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
  SlowFrameWatch watch;
  Chore* chore = nullptr;

  SlowFrames() {
    chore = GameObject::Create("Chore").AddComponent<Chore>();
    env.engine.Step();
  }

  // One frame of the client's loop, `work` run in its updates; the warnings it logged.
  std::vector<std::string> Frame(std::function<void()> work = nullptr) {
    chore->next = std::move(work);
    const size_t before = logs.lines.size();
    watch.BeginFrame();
    env.engine.RunFrame();
    watch.EndFrame();
    std::vector<std::string> said;
    for (size_t i = before; i < logs.lines.size(); ++i)
      if (logs.lines[i].level == LogLevel::Warning) said.push_back(logs.lines[i].text);
    return said;
  }
  void Takes(double seconds) { env.clock().Advance(seconds); }
};

TEST_F(SlowFrames, AFrameOverTheLimitNamesItsLongestWorkOncePerCause) {
  Templates::Register("SlowCanvas", [this](GameObject&) { Takes(0.07); });
  Templates::Register("QuickRow", [this](GameObject&) { Takes(0.002); });
  SceneManager& scenes = env.engine.scenes();
  scenes.RegisterScene("SlowScene", [this](Scene&) {
    Templates::Instantiate("QuickRow");
    Takes(0.09);
  });

  EXPECT_TRUE(Frame().empty()) << "a quick frame says nothing";
  EXPECT_TRUE(Frame([this] { Takes(0.05); }).empty()) << "50 ms is not over the limit";

  // A canvas made from its template: the template is named, not the updates around it.
  const auto canvas = [this] {
    Templates::Instantiate("QuickRow");
    Templates::Instantiate("SlowCanvas");
    Takes(0.005);
  };
  EXPECT_EQ(Frame(canvas), (std::vector<std::string>{
                               "Slow frame: 77 ms, most of it making the template \"SlowCanvas\" (70 ms); not said again "
                               "for this cause"}));
  EXPECT_TRUE(Frame(canvas).empty()) << "once per cause";

  // A scene built (holding a template): the scene is the cause.
  EXPECT_EQ(Frame([&] { scenes.LoadScene("SlowScene", LoadSceneMode::Additive); }),
            (std::vector<std::string>{
                "Slow frame: 92 ms, most of it building the scene \"SlowScene\" (92 ms); not said again for this cause"}));

  // No named work long enough: the engine's phase that took the time.
  EXPECT_EQ(Frame([this] {
              Templates::Instantiate("QuickRow");
              Takes(0.06);
            }),
            (std::vector<std::string>{"Slow frame: 62 ms, most of it the per-frame updates (62 ms); not said again for "
                                      "this cause"}));
  EXPECT_TRUE(Frame([this] { Takes(0.3); }).empty()) << "the updates were named already";
}

TEST_F(SlowFrames, WorkMarkedByHandOutsideTheEngineIsNamedToo) {
  // A message handled between the engine's phases (the client's loop draws after the frame):
  // scopes outside the engine count for the frame the watch brackets.
  watch.BeginFrame();
  {
    FrameWork::Scope drawing(FrameWorkKind::Drawing);
    Takes(0.02);
  }
  {
    FrameWork::Scope handling(FrameWorkKind::GameMessage, "OBSERVATION_WITH_A_NAME_LONGER_THAN_THE_BUFFER_KEEPS_FOR_IT");
    Takes(0.04);
  }
  const size_t before = logs.lines.size();
  EXPECT_TRUE(watch.EndFrame());
  ASSERT_EQ(logs.lines.size(), before + 1);
  EXPECT_EQ(logs.lines.back().text,
            "Slow frame: 60 ms, most of it handling the game message \"OBSERVATION_WITH_A_NAME_LONGER_THAN_THE_BUFFER_\" "
            "(40 ms); not said again for this cause");
  EXPECT_EQ(logs.lines.back().level, LogLevel::Warning);
}

}  // namespace
