// The HUD's chat log over 10,000 lines with player, role and keyword mentions: the lines are
// routed, encoded by their decoders and appended; the rows near the view decode the mentions
// into rich text and lay themselves out. Each measured frame brings one new line to the bottom
// and ends, as the window's frame does, with the UI pass that lays out what is dirty and builds
// the draw list. The run fails when a shown line did not decode or the log drew nothing.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "client/chat/BaseChatPoolItem.h"
#include "client/chat/PooledChatController.h"
#include "client/chat/PooledChatTemplates.h"
#include "client/game/GameModelWrites.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InlineSprites.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/text/FontLibrary.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "tests/client/chat/ChatTestSupport.h"

namespace {

// The chat tests' world (engine, services, a game, the mention settings, the chat folder
// installed, so the rows come from their templates) outside a test run.
struct World : chattest::InstalledChatFixture {
  World() {
    // The inline sprite sheets the lines' speaker numbers name, as the client loads them.
    Service::Home().Interface().Init();
    for (int32_t seat = 0; seat < 15; ++seat) Seat(seat, "Player" + std::to_string(seat + 1), "account");
    SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
  }
  void TestBody() override {}
};

std::shared_ptr<ChatLogMessage> Line(int i) {
  const int32_t speaker = i % 15;
  std::string text = "line " + std::to_string(i) + " for [[@" + std::to_string((i + 3) % 15 + 1) + "]]";
  if (i % 3 == 0) text += " about [[#17]] and more words";
  auto entry = std::make_shared<ChatLogChatMessageEntry>(speaker, true, text);
  entry->showInChat = entry->showInChatLog = true;
  return std::make_shared<ChatLogMessage>(std::move(entry));
}

void BM_PooledChatLogLineArriving(benchmark::State& state) {
  static const bool fonts = platform::FontLibrary::Global().RegisterBundledFonts(platform::content::DefaultContentRoot()) > 0;
  if (!fonts) {
    state.SkipWithError("the shipped fonts are missing");
    return;
  }
  World world;
  if (!platform::InlineSpriteAssets::Find("PlayerNumbers")) {
    state.SkipWithError("the inline sprite sheets did not load");
    return;
  }
  std::vector<std::shared_ptr<ChatLogMessage>> history;
  for (int i = 0; i < 10000; ++i) history.push_back(Line(i));
  GameModelWrites::Of(world.sim()->chatLogMessages).SetQuietly(history);

  world.input.SetScreen(1600, 1200);
  platform::GameObject& canvas = platform::GameObject::Create("Canvas");
  canvas.AddComponent<platform::RectTransform>()->SetSizeDelta({1600, 1200});
  canvas.AddComponent<platform::Canvas>();
  BuildPooledChatWindow(canvas, false);
  PooledChatController* log = canvas.GetComponentInChildren<PooledChatController>();
  log->chatWindowType = ChatWindowType::ChatLog;
  world.Frames(3);
  if (log->Lines().size() != 10000) {
    state.SkipWithError("the history did not fill the log");
    return;
  }
  if (log->poolItems->LiveCount() == 0) {
    state.SkipWithError("the log shows no rows (are the row templates registered?)");
    return;
  }

  // The rows the history brought out start with the next frame.
  world.Frame();
  platform::DrawList list;
  platform::UiFrame::BuildDrawList(list);
  if (list.size() < 100) {
    state.SkipWithError(("the log drew " + std::to_string(list.size()) + " quads; its rows are not on screen").c_str());
    return;
  }

  int next = 10000;
  // The arriving line is made outside the timing and the count: in the client the decoder makes
  // it, and the decode bench measures that.
  uint64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::shared_ptr<ChatLogMessage> line = Line(next++);
    state.ResumeTiming();
    const uint64_t before = bench::Allocations();
    GameModelWrites::Of(world.sim()->incomingChatLogMessage).ForceSet(std::move(line));
    world.Frame();
    platform::UiFrame::BuildDrawList(list);
    const auto* newest = static_cast<const ChatItemData*>(log->poolItems->itemData().back().get());
    // A shown line holds no mention code any more.
    if (!newest->Exists || newest->decodedText.empty() || newest->decodedText.find("[[") != std::string::npos) {
      state.SkipWithError("a line arrived without its decoded mentions");
      break;
    }
    allocations += bench::Allocations() - before;
  }
  state.counters["live_rows"] = static_cast<double>(log->poolItems->LiveCount());
  state.counters["quads"] = static_cast<double>(list.size());
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_PooledChatLogLineArriving)->Unit(benchmark::kMicrosecond);

}  // namespace
