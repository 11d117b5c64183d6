#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "tests/support/EngineScope.h"

namespace {

using namespace platform;
using Log = std::vector<std::string>;

template <int32_t Order>
class Ordered final : public Component {
 public:
  static constexpr int32_t kExecutionOrder = Order;
  Ordered(Log& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  void FixedUpdate() override { log_.push_back("fixed " + tag_); }
  void Update() override { log_.push_back(tag_); }

 private:
  Log& log_;
  std::string tag_;
};

// Every per-frame callback runs by its class's order, then in start order, whenever the
// components started: a late low-order component still goes first from its first frame.
TEST(ExecutionOrder, ClassesRunByTheirOrderThenByStart) {
  testsupport::EngineScope env;
  Log log;
  GameObject& a = GameObject::Create("a");
  a.AddComponent<Ordered<2000>>(log, "late 2000");
  a.AddComponent<Ordered<0>>(log, "first 0");
  a.AddComponent<Ordered<1>>(log, "first 1");
  env.engine.Step();
  EXPECT_EQ(log, (Log{"first 0", "first 1", "late 2000"}));

  log.clear();
  GameObject& b = GameObject::Create("b");
  b.AddComponent<Ordered<1000>>(log, "new 1000");
  b.AddComponent<Ordered<-5>>(log, "new -5");
  b.AddComponent<Ordered<0>>(log, "second 0");
  env.engine.Step(0.02);
  const Log fixedStep = {"fixed new -5", "fixed first 0", "fixed second 0", "fixed first 1", "fixed new 1000", "fixed late 2000"};
  const Log update = {"new -5", "first 0", "second 0", "first 1", "new 1000", "late 2000"};
  ASSERT_GE(log.size(), fixedStep.size() + update.size());
  for (size_t i = 0; i + update.size() < log.size(); ++i) EXPECT_EQ(log[i], fixedStep[i % fixedStep.size()]) << i;
  EXPECT_EQ(Log(log.end() - static_cast<long>(update.size()), log.end()), update);

  // Enabled again, a component keeps its class's place, behind the others of its order.
  log.clear();
  a.GetComponent<Ordered<0>>()->SetEnabled(false);
  env.engine.Step(0);
  a.GetComponent<Ordered<0>>()->SetEnabled(true);
  log.clear();
  env.engine.Step(0);
  EXPECT_EQ(log, (Log{"new -5", "second 0", "first 0", "first 1", "new 1000", "late 2000"}));
}

}  // namespace
