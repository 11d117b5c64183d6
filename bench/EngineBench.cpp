// One engine frame of a busy scene: 2,000 components with per-frame updates and 500 live
// routines (most resuming every frame, some on timers).

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

namespace {

using namespace platform;

// Times engine steps over a scene built once, before the timed loop. Components turn in Update and
// write their rotation in LateUpdate, while routines hosted on some of them add to one shared tick
// count. That count shows the steps did their work, and only then are allocations per step
// reported.
class Spinner : public Component {
 public:
  float angle = 0;
  void Update() override { angle += static_cast<float>(Time::deltaTime()) * 90.0f; }
  void LateUpdate() override { transform()->SetLocalRotation(Quaternion::Euler(0, angle, 0)); }
};

Routine EveryFrame(int& counter) {
  while (true) {
    ++counter;
    co_await NextFrame{};
  }
}

Routine OnATimer(int& counter) {
  while (true) {
    co_await WaitSeconds{0.05};
    ++counter;
  }
}

void BM_FrameOf2000ComponentsAnd500Routines(benchmark::State& state) {
  ManualClock clock;
  SetCurrentClock(&clock);
  {
    Engine engine(Engine::Manual(clock));
    std::vector<Spinner*> spinners;
    for (int i = 0; i < 2000; ++i) spinners.push_back(GameObject::Create("Spinner").AddComponent<Spinner>());
    int ticks = 0;
    for (int i = 0; i < 500; ++i) {
      // Every fourth spinner hosts one routine: i = 499 gives index 1996, still inside the 2000.
      Spinner* host = spinners[static_cast<size_t>(i) * 4];
      // Every fifth i takes the timer, so 100 routines wait and 400 resume per frame; the tick
      // check below relies on that 400, and timer ticks can only add to it.
      host->StartRoutine(i % 5 == 0 ? OnATimer(ticks) : EveryFrame(ticks));
    }
    engine.Step();  // starts
    // Both baselines follow the first step, keeping setup and start-up out of the per-frame
    // figures.
    const int ticksBefore = ticks;
    const uint64_t allocationsBefore = bench::Allocations();
    for (auto _ : state) {
      engine.Step();
      benchmark::DoNotOptimize(ticks);
    }
    const uint64_t allocations = bench::Allocations() - allocationsBefore;
    // Every-frame routines tick once a frame each: fewer ticks means the frame skipped work.
    if (ticks - ticksBefore < static_cast<int>(state.iterations()) * 400) {
      state.SkipWithError("the routines did not run every frame");
      return;
    }
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["components"] = 2000;
    state.counters["routines"] = static_cast<double>(engine.routines().LiveCount());
  }
  SetCurrentClock(nullptr);
}
BENCHMARK(BM_FrameOf2000ComponentsAnd500Routines);

}  // namespace
