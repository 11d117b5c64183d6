// The chat recycler over 10,000 rows of rich text: one frame while the reader scrolls through
// the history, and one frame while a new row arrives at the bottom. Both report the live rows
// and allocations per frame; only the rows near the view exist, so neither grows with the
// history.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "client/ui/PoolItemsContainer.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSource.h"
#include "platform/content/ContentSystem.h"
#include "platform/ui/UiElements.h"
#include "platform/ui/text/FontLibrary.h"

namespace {

using namespace FWK::Pooling;
using platform::GameObject;
using platform::RectTransform;

struct ChatLine : PoolItemData {
  std::string text;
};

// A chat row: a wrapped rich-text label sized to its text.
struct ChatRow final : PoolItem {
  platform::TextLabel* label = nullptr;
  void Activate(std::shared_ptr<PoolItemData> data, std::shared_ptr<ItemPoolEvents> events, int32_t laneId) override {
    PoolItem::Activate(data, std::move(events), laneId);
    auto* line = static_cast<ChatLine*>(data.get());
    label->SetText(line->text);
    label->ForceMeshUpdate();
    const float height = label->renderedHeight() + 6;
    rectTransform()->SetSizeDelta({560, height});
    line->Size = height;
  }
};

struct ChatRowFactory final : PoolItemFactory {
  RectTransform* parent = nullptr;
  PoolItem* CreateItem(const PoolItemData&) override {
    GameObject& object = GameObject::Create("ChatRow", *parent);
    auto* rect = object.AddComponent<RectTransform>();
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    rect->SetPivot({0.5f, 1});
    auto* row = object.AddComponent<ChatRow>();
    row->label = object.AddComponent<platform::TextLabel>();
    row->label->SetRichText(true);
    row->label->SetEnableWordWrapping(true);
    return row;
  }
  int32_t GetLaneId(const PoolItemData&) override { return 0; }
};

std::shared_ptr<ChatLine> Line(int i) {
  auto line = std::make_shared<ChatLine>();
  line->text = "<color=#E0C060><b>Player" + std::to_string(i % 15) + "</b></color>: line " + std::to_string(i) +
               (i % 3 == 0 ? " with <link=\"" + std::to_string(i % 15) + "\"><u>a mention</u></link> and more words"
                           : " of plain chat text");
  line->Size = 24;
  return line;
}

struct Chat {
  RectTransform* content = nullptr;
  PoolItemsContainer* container = nullptr;
};

Chat BuildChat(int rows) {
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<platform::Canvas>();
  GameObject& view = GameObject::Create("Viewport", *canvas.transform());
  auto* viewRect = view.AddComponent<RectTransform>();
  viewRect->SetSizeDelta({560, 600});
  view.AddComponent<platform::RectClip>();
  GameObject& contentObject = GameObject::Create("Content", *view.transform());
  Chat chat;
  chat.content = contentObject.AddComponent<RectTransform>();
  chat.content->SetAnchorMin({0.5f, 0});
  chat.content->SetAnchorMax({0.5f, 0});
  chat.content->SetPivot({0.5f, 0});
  auto* factory = contentObject.AddComponent<ChatRowFactory>();
  factory->parent = chat.content;
  auto* pool = contentObject.AddComponent<ItemPool>();
  pool->factory = factory;
  chat.container = contentObject.AddComponent<PoolItemsContainer>();
  chat.container->layoutAlignment = PoolItemsContainer::LayoutAlignment::CHAT;
  chat.container->viewPort = viewRect;
  chat.container->itemPool = pool;
  chat.container->Init(std::make_shared<ItemPoolEvents>());
  for (int i = 0; i < rows; ++i) chat.container->AddItemData(Line(i));
  return chat;
}

void Run(benchmark::State& state, bool arriving) {
  // Rows size themselves to their text: without the fonts every label measures 0 high and the
  // rows shrink to their 6 units of padding, so a screen would hold a hundred of them.
  static const bool fonts = platform::FontLibrary::Global().RegisterBundledFonts(platform::content::DefaultContentRoot()) > 0;
  if (!fonts) {
    state.SkipWithError("the shipped fonts are missing");
    return;
  }
  platform::ManualClock clock;
  platform::SetCurrentClock(&clock);
  platform::input::ScriptedInputSource screen;
  screen.SetScreen(1600, 1200);
  platform::input::CurrentInputScope inputScope(screen);
  {
    platform::Engine engine(platform::Engine::Manual(clock));
    Chat chat = BuildChat(10000);
    engine.StepFrames(3);
    const float height = chat.content->sizeDelta().y;
    float offset = 0;
    int next = 10000;
    const uint64_t allocationsBefore = bench::Allocations();
    for (auto _ : state) {
      if (arriving) {
        chat.container->AddItemData(Line(next++));
      } else {
        // Up through the history in steps of about a screen, then back to the newest rows.
        offset -= 480;
        if (-offset > height - 600) offset = 0;
        chat.content->SetAnchoredPosition({0, offset});
      }
      engine.Step();
      benchmark::DoNotOptimize(chat.container->LiveCount());
    }
    const uint64_t allocations = bench::Allocations() - allocationsBefore;
    state.counters["live_rows"] = static_cast<double>(chat.container->LiveCount());
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  }
  platform::SetCurrentClock(nullptr);
}

void BM_ChatRecyclerScrolling(benchmark::State& state) { Run(state, false); }
void BM_ChatRecyclerRowsArriving(benchmark::State& state) { Run(state, true); }

BENCHMARK(BM_ChatRecyclerScrolling);
BENCHMARK(BM_ChatRecyclerRowsArriving);

}  // namespace
