// Chat lines arriving in a game that already holds many: each line is appended to the model's
// chat and chat-log lists, and observers hear of it. The time per line should stay flat as the
// game's chat grows; a line that copied the list would cost more the longer the game runs.
//
//   BM_ChatLinesArrive/N  N lines into a fresh model, each to both lists: time per line

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "client/game/CastService.h"
#include "client/game/GameSimulation.h"
#include "client/game/InteractablesService.h"
#include "rules/chatlog/ChatLogEntries.h"

namespace {

std::vector<std::shared_ptr<ChatLogMessage>> Lines(int64_t count) {
  std::vector<std::shared_ptr<ChatLogMessage>> lines;
  lines.reserve(static_cast<size_t>(count));
  for (int64_t i = 0; i < count; ++i) {
    auto entry = std::make_shared<ChatLogChatMessageEntry>(static_cast<int32_t>(i % 15), true,
                                                           "line " + std::to_string(i));
    entry->showInChat = true;
    entry->showInChatLog = true;
    lines.push_back(std::make_shared<ChatLogMessage>(entry));
  }
  return lines;
}

void BM_ChatLinesArrive(benchmark::State& state) {
  const int64_t count = state.range(0);
  for (auto _ : state) {
    state.PauseTiming();
    CastService cast;
    InteractablesService interactables;
    GameSimulationContext context;
    context.cast = &cast;
    context.interactables = &interactables;
    auto sim = std::make_unique<GameSimulation>(context);
    int64_t heard = 0;
    auto counted = sim->chatMessages.OnAdded.Subscribe([&](const std::shared_ptr<ChatLogMessage>&) { ++heard; });
    const auto lines = Lines(count);
    state.ResumeTiming();
    for (const auto& line : lines) sim->HandleChatLog(line);
    benchmark::DoNotOptimize(sim->chatMessages.Data().size());
    benchmark::DoNotOptimize(heard);
    state.PauseTiming();
    counted.Reset();
    sim.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["per_line"] =
      benchmark::Counter(static_cast<double>(state.iterations() * count), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ChatLinesArrive)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
