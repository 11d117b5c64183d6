// The achievement cards' queue on the manual clock, their texts, and the small effects: the
// flicker on a fixed random source, the dissolve, the scrolling texture and the per-renderer
// tint.

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "client/game/AchievementService.h"
#include "client/game/GameServices.h"
#include "client/world/achievements/AchievementPanel.h"
#include "platform/ui/Canvas.h"
#include "client/world/art/VisualEffects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/EngineScope.h"

namespace {

using platform::GameObject;

// Steps an engine by hand and checks after chosen frames what the achievement panel, the light
// flicker, the dissolve, the scrolling texture and the renderer tint have done. The achievement
// fixture loads the book, registers a card template and hands both to a panel. Ids then go from
// HandleShowAchievement or the service into the panel's waiting queue, and from there into cards,
// one a frame. The book must be preloaded before Init, and the panel needs its template and book
// before its first frame.
class AchievementsTest : public ::testing::Test {
 protected:
  // Declared before the engine, so it is built first and destroyed last and also catches what is
  // logged while the engine starts and shuts down.
  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
  AchievementService book;
  AchievementPanel* panel = nullptr;

  AchievementsTest() {
    EXPECT_EQ(book.Preload(), 0);
    // Preloading finishes over several frames, so the engine is stepped until the book reports it
    // is ready. The limit of 200 keeps a load that never ends from hanging the test.
    for (int frame = 0; frame < 200 && !book.IsPreloaded(); ++frame) env.engine.Step();
    book.Init();
    GameObject& panelObject = GameObject::Create("AchievementPanel");
    panelObject.AddComponent<platform::RectTransform>();
    // Stands in for the real card: an item with the two labels the panel writes to.
    platform::Templates::Register("Tests/AchievementCard", [](GameObject& card) {
      card.AddComponent<platform::RectTransform>();
      auto* item = card.AddComponent<AchievementItem>();
      GameObject& title = GameObject::Create("Title", *card.transform());
      item->title = title.AddComponent<platform::TextLabel>();
      GameObject& line = GameObject::Create("Multiplier", *card.transform());
      item->multiplier = line.AddComponent<platform::TextLabel>();
    });
    auto* item = platform::Templates::Instantiate<AchievementItem>("Tests/AchievementCard", panelObject.transform());
    panel = panelObject.AddComponent<AchievementPanel>();
    panel->achievements = &book;
    panel->ItemTemplate = item;
    // The panel's first frame; afterwards the template card, which sits under the panel itself,
    // must be inactive so that it is not counted or seen as a card.
    env.engine.Step();
  }
  // Counts the cards in view. Entries that test as null are skipped before they are dereferenced.
  size_t Shown() const {
    size_t n = 0;
    for (const auto& item : panel->items) n += item && item->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(AchievementsTest, ThreeCardsAtOnceOnePerFrameAndTheRestWaitUntilOneExpires) {
  ASSERT_NE(book.GetAchievement(0), nullptr) << "the shipped book";
  EXPECT_FALSE(panel->ItemTemplate->gameObject()->activeSelf()) << "the template stays hidden";
  for (int32_t id : {0, 1, 2, 3, 4}) panel->HandleShowAchievement(id);
  EXPECT_TRUE(panel->isRunning);
  // Five ids are waiting. The frames show 1, 2, 3 and again 3 cards, because the fourth frame
  // finds three already up; 5 - 3 = 2 ids stay in the queue.
  for (size_t frame = 1; frame <= 4; ++frame) {
    env.engine.Step();
    EXPECT_EQ(Shown(), std::min<size_t>(frame, 3)) << "frame " << frame;
  }
  EXPECT_EQ(panel->toShow.size(), 2u);
  EXPECT_EQ(panel->items[0]->title->text(), "GUI_ACHIEVEMENT_TITLE_0") << "the title by the achievement's number";

  // The first card, added on frame 1, goes five seconds later; the fourth comes in on the next
  // frame.
  int frames = 4;
  // Counting goes on from the four frames already run. A card added on frame 1 that lasts 300
  // frames goes on about frame 301, and 301 / 60 is 5.02, inside the tolerance of a frame and a
  // half. The limit of 1000 ends the loop if no card ever goes.
  while (Shown() == 3 && frames < 1000) {
    env.engine.Step();
    ++frames;
  }
  EXPECT_NEAR(frames / 60.0, 5.0, 1.5 / 60);
  EXPECT_EQ(Shown(), 2u);
  EXPECT_EQ(panel->toShow.size(), 2u);
  // In this one frame the card for id 3 comes in and the second card expires, so the count stays
  // at 2 + 1 - 1 = 2 while the queue drops to one.
  env.engine.Step();
  EXPECT_EQ(panel->toShow.size(), 1u);
  EXPECT_EQ(panel->items.back()->title->text(), "GUI_ACHIEVEMENT_TITLE_3");
  EXPECT_EQ(Shown(), 2u) << "the fourth came in as the second went";

  // Long enough for the last id to come in and for both remaining cards to live out their five
  // seconds.
  env.engine.RunFor(11);
  EXPECT_EQ(Shown(), 0u);
  EXPECT_TRUE(panel->toShow.empty());
  EXPECT_FALSE(panel->isRunning) << "idle again once the last card went";

  panel->HandleShowAchievement(100000);
  EXPECT_TRUE(panel->toShow.empty()) << "an id the book does not hold shows nothing";
  EXPECT_TRUE(testsupport::HasLine(logs, "no achievement 100000 in the book"));
  // No frame is stepped before the check: the service's event reaches the panel's queue within the
  // call.
  book.ShowAchievement(book.GetAchievement(7));
  EXPECT_EQ(panel->toShow.size(), 1u) << "game code asks through the service";
}

// The game scene's cards: on a canvas of their own above the interface, stacked from the top
// middle and ending above the screen's middle, where the chat box and the dock start; what
// the console's "/ach" asks of the service shows a card there.
TEST_F(AchievementsTest, TheGameScenesCardsSitAtTheTopOfTheirCanvasAndShowWhatTheServiceAsks) {
  InstallAchievementPanel();
  GameObject* canvas = platform::Templates::Instantiate(kAchievementCanvasTemplate, nullptr);
  ASSERT_NE(canvas, nullptr);
  ASSERT_NE(canvas->GetComponent<platform::Canvas>(), nullptr);
  AchievementPanel* cards = canvas->GetComponentInChildren<AchievementPanel>(true);
  ASSERT_NE(cards, nullptr);
  ASSERT_NE(cards->ItemTemplate.Get(), nullptr);
  const auto* rect = cards->GetComponent<platform::RectTransform>();
  EXPECT_EQ(rect->anchorMin().y, 1.0f);
  EXPECT_EQ(rect->anchorMax().y, 1.0f);
  // Both anchors are at the top edge, so the anchored y is negative going down. Its negation plus
  // the height is compared with 600, half of a height of 1200.
  EXPECT_LT(-rect->anchoredPosition().y + rect->sizeDelta().y, 1200.0f / 2) << "above the chat box and the dock";

  env.engine.Step();
  // What "/ach 1" does: the game's service raises its show event.
  GameServices::Instance().Achievement().ShowAchievement(book.GetAchievement(1));
  // The installed cards listen to the game's own service; the fixture's `book` only lends the
  // record that was passed to it.
  env.engine.Step();
  ASSERT_EQ(cards->items.size(), 1u);
  EXPECT_EQ(cards->items[0]->title->text(), "GUI_ACHIEVEMENT_TITLE_1");
  EXPECT_EQ(cards->items[0]->transform()->parent(), cards->transform()) << "stacked in the column";
}

// The placeholder is "%x%" and the x before it is plain text. A multiplier of 1 therefore turns
// "x%x%" into "x2", and each occurrence in the line is replaced.
TEST(AchievementTexts, TheMultiplierLineShowsOnlyAnActiveMultiplierPlusOne) {
  EXPECT_EQ(AchievementMultiplierText(0, "Points x%x%"), "");
  EXPECT_EQ(AchievementMultiplierText(1, "Points x%x%"), "Points x2");
  EXPECT_EQ(AchievementMultiplierText(3, "x%x% and x%x%"), "x4 and x4");
}

class EffectsTest : public ::testing::Test {
 protected:
  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
};

TEST_F(EffectsTest, TheFlickerDrawsFromItsOwnSourceAndShowsTheMeanOfItsLastSamples) {
  auto flicker = [](const char* name, uint32_t seed) {
    GameObject& object = GameObject::Create(name);
    object.AddComponent<platform::render::Light>();
    auto* f = object.AddComponent<LightFlicker>();
    f->random.seed(seed);
    f->minIntensity = 0.2f;
    f->maxIntensity = 0.8f;
    // Equal bounds take the chance out of the skip count, so a sample is due on every third frame
    // and the steps below can be counted.
    f->framesToSkipMin = f->framesToSkipMax = 3;
    return f;
  };
  LightFlicker* a = flicker("A", 7);
  LightFlicker* b = flicker("B", 7);
  env.engine.Step();  // start, and the first counted frame
  EXPECT_EQ(a->framesToSkip, 3) << "equal bounds draw that value";
  env.engine.Step();
  EXPECT_TRUE(a->smoothQueue.empty());
  env.engine.Step();
  ASSERT_EQ(a->smoothQueue.size(), 1u);
  const float first = a->smoothQueue.front();
  EXPECT_FLOAT_EQ(a->light->intensity(), first) << "the first sample averages one value";
  EXPECT_GE(first, 0.2f);
  EXPECT_LE(first, 0.8f);
  // 30 frames at one sample in three add 10 to the first one. The queue must still end at five, so
  // the oldest samples are dropped.
  for (int frame = 0; frame < 30; ++frame) {
    env.engine.Step();
    EXPECT_EQ(a->light->intensity(), b->light->intensity()) << "the same seed, the same light";
  }
  ASSERT_EQ(a->smoothQueue.size(), 5u) << "the last five samples";
  const float mean = std::accumulate(a->smoothQueue.begin(), a->smoothQueue.end(), 0.0f) / 5;
  // Not compared exactly, because summing the same floats in another order can round differently.
  EXPECT_NEAR(a->light->intensity(), mean, 1e-5);
  a->Reset();
  EXPECT_TRUE(a->smoothQueue.empty());
  // The sum has to be cleared together with the queue; a leftover would be counted into the mean
  // of the next samples.
  EXPECT_EQ(a->lastSum, 0);
}

TEST_F(EffectsTest, DissolveScrollAndTintMoveByTheFrameTime) {
  GameObject& object = GameObject::Create("Effects");
  auto* dissolve = object.AddComponent<DissolveEffect>();
  dissolve->material = std::make_shared<platform::render::Material>("Ghost", platform::render::MaterialKind::Sprite);
  dissolve->StartDissolve(1);
  env.engine.RunFor(0.5);
  EXPECT_NEAR(dissolve->dissolveAmount, 0.5f, 0.02f);
  // 1.5 seconds in total on a one-second dissolve, so the amount would pass 1 without a clamp. The
  // way back runs for 2 seconds to test the lower end in the same way.
  env.engine.RunFor(1);
  EXPECT_EQ(dissolve->dissolveAmount, 1.0f) << "clamped";
  EXPECT_EQ(dissolve->material->GetFloat("_DissolveAmount"), 1.0f);
  dissolve->StopDissolve(1);
  env.engine.RunFor(2);
  EXPECT_EQ(dissolve->dissolveAmount, 0.0f);

  GameObject& ui = GameObject::Create("Scroll");
  ui.AddComponent<platform::RectTransform>();
  auto* image = ui.AddComponent<platform::RawImage>();
  image->SetUvRect({0.25f, 0.5f, 1, 1});
  auto* scroll = ui.AddComponent<ScrollingUVs>();
  scroll->rawImage = image;
  scroll->xSpeed = 0.5f;
  scroll->ySpeed = -0.5f;
  env.engine.Step();
  // With the single step before it this makes exactly 2 seconds: 0.5 * 2 is one whole turn in x
  // and minus one in y.
  env.engine.RunFor(2 - 1.0 / 60);
  EXPECT_NEAR(image->uvRect().x, 0.25f, 1e-3) << "back at the start every two seconds";
  // The y offset may rest at 0.5 or at -0.5 after scrolling down. Adding 1 before the remainder
  // maps both to 0.5.
  EXPECT_NEAR(std::fmod(image->uvRect().y + 1, 1.0f), 0.5f, 1e-3);
  EXPECT_GT(image->uvRect().y, -1.0f);
  EXPECT_EQ(image->uvRect().width, 1);

  GameObject& prop = GameObject::Create("Tinted");
  auto* renderer = prop.AddComponent<platform::render::MeshRenderer>();
  auto shared = std::make_shared<platform::render::Material>("Shared", platform::render::MaterialKind::Lit);
  renderer->SetSharedMaterial(shared);
  auto* tint = prop.AddComponent<MaterialPropertyBlockSetColor>();
  // The colour goes into this renderer's own property block, so other objects that use the shared
  // material keep their look.
  tint->SetMaterialColor({1, 0, 0, 1});
  EXPECT_EQ(renderer->propertyBlock().GetColor("_Tint"), (platform::Color{1, 0, 0, 1}));
  EXPECT_EQ(renderer->sharedMaterial(), shared) << "no copy of the shared material";
  EXPECT_FALSE(shared->HasProperty("_Tint"));
}

}  // namespace
