// The moving parts of the screens on the manual clock: the drawer's slides and reversals, the
// image looper's slots, the scale animation, the bar caps and the power level counter.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/ui/Drawer.h"
#include "client/ui/FillWidgets.h"
#include "client/ui/ImageLooper.h"
#include "client/ui/SmallWidgets.h"
#include "platform/ui/Animator.h"
#include "platform/ui/TextLabel.h"
#include "tests/client/ui_widgets/WidgetTestSupport.h"

namespace {

using platform::Vector2;

class WidgetsTest : public widgettest::WidgetFixture {};

class DrawerTest : public widgettest::WidgetFixture {
 public:
  // A 200 x 100 panel at (-200, 0): just off the left edge when it comes out of the left.
  Drawer* Make(Drawer::Side side, float slideTime = 1) {
    // A new object for each call, so a test can hold several drawers at once without their slides
    // mixing.
    platform::GameObject& object = Rect("Drawer", {-200, 0}, {200, 100});
    object.SetActive(false);  // so the side is set before the drawer takes its places
    auto* drawer = object.AddComponent<Drawer>();
    drawer->DrawerSide = side;
    drawer->SlideTime = slideTime;
    // Switching the object on is what makes the drawer work out its places from the side and panel
    // size set above.
    object.SetActive(true);
    return drawer;
  }
  static float X(const Drawer& d) { return dynamic_cast<platform::RectTransform*>(d.transform())->anchoredPosition().x; }
  // About 3.3 units. Checks in mid-slide allow this much because a run of whole frames may end one
  // frame to either side of the wanted time.
  static constexpr float kFrame = 200.0f / 60;  // one frame of a one-second slide
};

// The closed place is where the panel was put, and the open place is one panel width or height
// further in: -200 + 200 = 0 from the left, -200 - 200 = -400 from the right, and 100 down or up
// for top and bottom.
TEST_F(DrawerTest, OpenPlacesLieOnePanelSizeInwardsFromTheEdge) {
  struct Row {
    Drawer::Side side;
    Vector2 open;
  };
  const std::vector<Row> rows = {
      {Drawer::Side::Left, {0, 0}},
      {Drawer::Side::Right, {-400, 0}},
      {Drawer::Side::Top, {-200, -100}},
      {Drawer::Side::Bottom, {-200, 100}},
  };
  for (const Row& row : rows) {
    Drawer* drawer = Make(row.side);
    EXPECT_EQ(drawer->closedPosition.x, -200);
    EXPECT_EQ(drawer->openPosition.x, row.open.x) << static_cast<int>(row.side);
    EXPECT_EQ(drawer->openPosition.y, row.open.y) << static_cast<int>(row.side);
  }
  // A value outside the enum must be logged and leave the drawer usable: Show may be called, but
  // nothing moves.
  Drawer* odd = Make(static_cast<Drawer::Side>(7));
  EXPECT_EQ(EngineLogCount("Unsupported Drawer Side 7"), 1u);
  odd->Show();
  RunFor(1.1);
  EXPECT_EQ(X(*odd), -200) << "a drawer of no known side does not move";
}

// Half a second covers half of the 200 units, to -100. The further 0.55 s passes the full second,
// so the end place can be compared exactly. IsShown changes at once on Hide, while the object
// stays active until the slide is over, since an inactive object would stop sliding.
TEST_F(DrawerTest, SlidesOpenOverItsTimeAndSwitchesOffOnceClosed) {
  Drawer* drawer = Make(Drawer::Side::Left);
  drawer->Show();
  EXPECT_TRUE(drawer->IsShown());
  RunFor(0.5);
  EXPECT_NEAR(X(*drawer), -100, kFrame);
  RunFor(0.55);
  EXPECT_EQ(X(*drawer), 0);

  drawer->Hide();
  EXPECT_FALSE(drawer->IsShown());
  RunFor(0.5);
  EXPECT_NEAR(X(*drawer), -100, kFrame);
  EXPECT_TRUE(drawer->gameObject()->activeSelf());
  RunFor(0.55);
  EXPECT_EQ(X(*drawer), -200);
  EXPECT_FALSE(drawer->gameObject()->activeSelf());
}

TEST_F(DrawerTest, ReversingMidSlideTakesOnlyTheTimeTheCutSlideHadRun) {
  Drawer* drawer = Make(Drawer::Side::Left);
  drawer->Show();
  RunFor(1.05);
  drawer->Hide();
  RunFor(0.4);
  const float cut = X(*drawer);
  // Closing for 0.4 of a second covers 0.4 of 200 units, so the panel stands near -80.
  EXPECT_NEAR(cut, -80, kFrame);

  drawer->Show();
  // The way back is given SlideTime less the time already spent closing, 1 - 0.4 = 0.6 s, with one
  // frame of tolerance.
  EXPECT_NEAR(drawer->duration, 1 - 0.4f, 1.0f / 60);
  RunFor(0.3);
  EXPECT_NEAR(X(*drawer), cut / 2, kFrame) << "half way back after half of the 0.6 seconds";
  // 0.3 + 0.32 = 0.62 s, just past the shortened slide.
  RunFor(0.32);
  EXPECT_EQ(X(*drawer), 0) << "open after SlideTime less the time spent closing";

  RunFor(0.5);  // the reversed slide still runs out its full second before a fresh one
  drawer->Hide();
  EXPECT_EQ(drawer->duration, 1.0f) << "after a whole slide the next one takes the full time";
}

TEST_F(DrawerTest, ToggleTwiceWithinOneSlideReturnsItSliding) {
  Drawer* drawer = Make(Drawer::Side::Left);
  drawer->Toggle();
  // After 0.3 s the panel is near -140, so the second toggle has to slide back from there.
  RunFor(0.3);
  EXPECT_GT(X(*drawer), -200);
  drawer->Toggle();
  EXPECT_FALSE(drawer->IsShown());
  RunFor(0.2);
  EXPECT_GT(X(*drawer), -200) << "sliding back, not jumping";
  EXPECT_TRUE(drawer->gameObject()->activeSelf());
  // 0.2 + 0.9 = 1.1 s since the second toggle, longer than a full slide.
  RunFor(0.9);
  EXPECT_EQ(X(*drawer), -200);
  EXPECT_FALSE(drawer->gameObject()->activeSelf());
}

TEST_F(DrawerTest, DelayedInstantAndStayActiveHides) {
  Drawer* drawer = Make(Drawer::Side::Left);
  drawer->Show();
  RunFor(1.05);
  drawer->Hide(0.5f);
  // IsShown stays true through the delay: 0.45 s is still short of the 0.5 s asked for, and the
  // next 0.1 s goes past it.
  RunFor(0.45);
  EXPECT_TRUE(drawer->IsShown());
  RunFor(0.1);
  EXPECT_FALSE(drawer->IsShown());
  RunFor(1.1);
  EXPECT_EQ(X(*drawer), -200);

  drawer->Show();
  RunFor(0.5);
  // Called in mid-slide, so it has to end the running slide as well as set the closed place and
  // switch the object off.
  drawer->HideInstantly();
  EXPECT_EQ(X(*drawer), -200);
  EXPECT_FALSE(drawer->gameObject()->activeSelf());

  Drawer* stays = Make(Drawer::Side::Bottom);
  // Set after the drawer was made, so the flag is read when a hide ends and not when the drawer
  // starts.
  stays->InactivateWhenHid = false;
  stays->Show();
  RunFor(1.05);
  stays->Hide();
  RunFor(1.05);
  EXPECT_TRUE(stays->gameObject()->activeSelf());
  // A bottom drawer moves in y, from 0 to 100 and back, so this checks the return where X would
  // show nothing.
  EXPECT_EQ(dynamic_cast<platform::RectTransform*>(stays->transform())->anchoredPosition().y, 0);

  drawer->Hide();  // hiding a switched-off drawer is quiet
  // No failed start in the log shows that Hide begins no routine on an inactive object.
  EXPECT_EQ(EngineLogCount("Routine couldn't be started"), 0u);
}

class LooperTest : public widgettest::WidgetFixture {
 public:
  LooperTest() {
    for (const char* name : {"a", "b", "c"}) sprites.push_back(platform::Sprite::Create(name, {10, 10}));
  }
  // The object stays off until the slots, list and times are set, because switching it on starts
  // the loop through AutoStartLooping. Each call points slot1 and slot2 at the newest looper, so
  // later checks no longer see an earlier one.
  ImageLooper* Make(std::vector<std::shared_ptr<platform::Sprite>> list, bool crossFade) {
    platform::GameObject& object = Rect("Looper", {0, 0}, {10, 10});
    object.SetActive(false);
    slot1 = Rect("Slot1", {0, 0}, {10, 10}, object.transform()).AddComponent<platform::Image>();
    slot2 = Rect("Slot2", {0, 0}, {10, 10}, object.transform()).AddComponent<platform::Image>();
    auto* looper = object.AddComponent<ImageLooper>();
    looper->ImageDisplay = slot1;
    looper->ImageDisplay2 = slot2;
    looper->SpriteList = std::move(list);
    looper->CrossFadeImages = crossFade;
    looper->AutoStartLooping = true;
    looper->DisplayTimeSeconds = 5;
    looper->SecondsToCrossfade = 1;
    object.SetActive(true);
    return looper;
  }
  // "-" stands for a slot that has no picture yet.
  static std::string Name(const platform::Image* i) { return i->sprite() ? i->sprite()->name() : "-"; }
  std::vector<std::shared_ptr<platform::Sprite>> sprites;
  platform::Image* slot1 = nullptr;
  platform::Image* slot2 = nullptr;
};

// The times add up across the test: a picture every 5 s, each with a 1 s fade. Three pictures on
// two slots change places each round: a, b, c go to slots 1, 2, 1, and the second a therefore
// lands in slot 2.
TEST_F(LooperTest, CrossFadingAlternatesTheTwoSlotsAndWrapsAround) {
  Make(sprites, true);
  EXPECT_EQ(EngineLogCount("Starting image looper autoloop."), 1u);
  EXPECT_EQ(Name(slot1), "a");
  EXPECT_EQ(slot1->color().a, 0) << "the new picture starts transparent";
  // Just past the one-second fade, so the alpha is exactly 1.
  RunFor(1.05);
  EXPECT_EQ(slot1->color().a, 1);
  EXPECT_EQ(Name(slot2), "-");

  RunFor(4.0);  // 5 s: the second picture goes to the second slot
  EXPECT_EQ(Name(slot2), "b");
  // At about 5.5 s the fade is half done, so the old picture is still partly visible.
  RunFor(0.5);
  EXPECT_GT(slot1->color().a, 0);
  EXPECT_LT(slot1->color().a, 1);
  RunFor(0.6);
  EXPECT_EQ(slot1->color().a, 0);
  EXPECT_EQ(slot2->color().a, 1);

  RunFor(4.0);  // 10 s
  EXPECT_EQ(Name(slot1), "c");
  RunFor(1.1);
  EXPECT_EQ(slot2->color().a, 0) << "the second slot holds a picture, so it fades out";
  RunFor(4.0);  // 15 s: round again
  EXPECT_EQ(EngineLogCount("Restarting image looper spritelist at first image."), 1u);
  EXPECT_EQ(Name(slot2), "a");
}

TEST_F(LooperTest, OnePictureIsShownAndTheLoopEndsAsDoesAnEmptyEntry) {
  ImageLooper* looper = Make({sprites[0]}, false);
  EXPECT_EQ(Name(slot1), "a");
  EXPECT_EQ(slot1->color().a, 1);
  // Longer than two display times, so a loop that went on would have logged its message again.
  RunFor(12);
  EXPECT_EQ(EngineLogCount("contains only one image"), 1u);

  // Showing a had already moved the index on to 1, so the restarted loop begins with c, the second
  // entry of the new list, and b is never shown. Five seconds later it meets the empty entry at
  // index 2 and ends there, leaving c on screen.
  looper->SpriteList = {sprites[1], sprites[2], nullptr};
  looper->StartLooping();  // goes on from the index it had
  EXPECT_EQ(Name(slot1), "c");
  RunFor(12);
  EXPECT_EQ(Name(slot1), "c") << "the empty entry ended the loop";
  EXPECT_EQ(looper->currentSpriteIndex, 2);
}

TEST_F(LooperTest, ASpecificPictureStopsTheLoopAndAnEmptyListWaitsForPictures) {
  ImageLooper* looper = Make(sprites, false);
  looper->ShowSpecificImage(2);
  EXPECT_EQ(Name(slot1), "c");
  // Past the 5 s display time, when a running loop would have changed the picture.
  RunFor(6);
  EXPECT_EQ(Name(slot1), "c") << "the loop is stopped";
  // Indices count from zero, so 3 is one past the end. It and -1 are ignored and the picture
  // stays.
  looper->ShowSpecificImage(3);
  looper->ShowSpecificImage(-1);
  EXPECT_EQ(Name(slot1), "c");

  ImageLooper* empty = Make({}, false);
  Frames(3);
  // One message a frame shows that the loop keeps trying instead of ending, which is why pictures
  // added later appear after a single frame.
  EXPECT_GE(EngineLogCount("No sprites in image looper spritelist."), 3u);
  empty->SpriteList = sprites;
  Frame();
  EXPECT_EQ(Name(slot1), "a") << "pictures added later are picked up";
}

TEST_F(WidgetsTest, ScaleLerpApproachesItsTargetAndStartsOverWhenEnabled) {
  platform::GameObject& object = Rect("Grows", {0, 0}, {10, 10});
  object.SetActive(false);
  auto* lerp = object.AddComponent<ScaleLerp>();
  lerp->maxScale = {2, 2, 2};
  object.SetActive(true);
  Frame();
  // Each frame covers a share of the remaining distance equal to the frame time: from 1 towards 2,
  // the first step is 1/60.
  EXPECT_NEAR(object.transform()->localScale().x, 1 + 1.0f / 60, 1e-4);
  RunFor(10);
  EXPECT_NEAR(object.transform()->localScale().x, 2, 1e-3);
  // Steps that take a share of what is left get ever smaller, so after 10 s the scale is within
  // 0.001 of the target but still below it.
  EXPECT_LT(object.transform()->localScale().x, 2.0f);
  object.SetActive(false);
  object.SetActive(true);
  // The start scale is back as soon as the object is enabled, with no frame in between.
  EXPECT_EQ(object.transform()->localScale().x, 1);
}

class FillTest : public widgettest::WidgetFixture {};

TEST_F(FillTest, TheCapRidesOnTheEndOfTheFillAndHidesOnAnEmptyBar) {
  platform::GameObject& bar = Rect("Bar", {0, 0}, {300, 20});
  auto* fill = bar.AddComponent<platform::Image>();
  fill->SetType(platform::Image::Type::Filled);
  auto* cap = Rect("Cap", {0, 5}, {10, 10}, bar.transform()).AddComponent<platform::Image>();
  auto* attach = Rect("Attach", {0, 0}, {1, 1}).AddComponent<AttachToEndOfFill>();
  attach->fill = fill;
  attach->cap = cap;
  // Called by hand once fill and cap are set, since both were still unset when the component was
  // added.
  attach->Awake();

  struct Row {
    float amount;
    bool hideWhenEmpty;
    bool capShown;
    float capX;
  };
  // The cap sits at 300 times the amount, less 20: half full gives 150 - 20 = 130, full gives 280,
  // and empty gives -20. The second row also proves that a cap hidden by the first is shown again
  // when hiding is turned off.
  const std::vector<Row> rows = {
      {0, true, false, -20},
      {0, false, true, -20},
      {0.5f, true, true, 130},
      {1, true, true, 280},
  };
  for (const Row& row : rows) {
    fill->SetFillAmount(row.amount);
    attach->HideWhenNotFilled = row.hideWhenEmpty;
    Frame();
    EXPECT_EQ(cap->gameObject()->activeSelf(), row.capShown) << row.amount;
    EXPECT_NEAR(cap->transform()->localPosition().x, row.capX, 1e-3) << row.amount;
    EXPECT_NEAR(cap->transform()->localPosition().y, 5, 1e-3) << "the cap keeps its height";
  }
  fill->SetType(platform::Image::Type::Simple);
  fill->SetFillAmount(0.25f);
  Frame();
  // At a quarter full a filled bar would put the cap at 75 - 20 = 55; it stays at 280 from the
  // last row instead.
  EXPECT_NEAR(cap->transform()->localPosition().x, 280, 1e-3) << "only a filled image moves its cap";
}

TEST_F(FillTest, TheEdgeIsTheFirstChildAndAMatcherCopiesAnotherFill) {
  platform::GameObject& bar = Rect("Bar", {0, 0}, {200, 20});
  // Kept off until both children exist and the margin is set, so that the edge is there to be
  // found when the component starts. "Other" comes second, to show that the first child is the one
  // used.
  bar.SetActive(false);
  auto* image = bar.AddComponent<platform::Image>();
  image->SetType(platform::Image::Type::Filled);
  platform::GameObject& edge = Rect("Edge", {0, 0}, {4, 20}, bar.transform());
  Rect("Other", {0, 0}, {4, 20}, bar.transform());
  auto* withEdge = bar.AddComponent<UI_FillWithEdge>();
  withEdge->EdgeMargin = 10;
  bar.SetActive(true);

  auto* source = Rect("Source", {0, 0}, {10, 10}).AddComponent<platform::Image>();
  auto* matcher = Rect("Matcher", {0, 0}, {1, 1}).AddComponent<fillAmountMatcher>();
  matcher->Fill = source;
  matcher->ThisFill = image;
  source->SetFillAmount(0.75f);
  // Called directly, so the copy is there without waiting for a frame.
  matcher->MatchFill();
  EXPECT_EQ(image->fillAmount(), 0.75f);
  Frame();
  // 200 wide at 0.75 gives 150, less the margin of 10.
  EXPECT_NEAR(edge.transform()->localPosition().x, 140, 1e-3);
  source->SetFillAmount(0);
  // No MatchFill call this time: the matcher copies on its own each frame. The second frame lets
  // the edge follow even if it was updated before the copy in the first.
  Frame();
  Frame();
  EXPECT_FALSE(edge.activeSelf());
}

TEST_F(WidgetsTest, PowerLevelShowsTheCountAndPlaysOnlyAboveZero) {
  platform::GameObject& object = Rect("Power", {0, 0}, {10, 10});
  auto* power = object.AddComponent<PowerLevelElement>();
  power->_abilityCounterText = Rect("Count", {0, 0}, {10, 10}, object.transform()).AddComponent<platform::TextLabel>();
  auto* animator = object.AddComponent<platform::Animator>();
  auto controller = std::make_shared<platform::AnimatorController>();
  // The animator needs a controller that declares the Count parameter, or the value set by SetData
  // could not be read back below.
  controller->parameters.push_back({"Count", platform::AnimatorControllerParameterType::Int, 0});
  controller->states.push_back({"Idle"});
  animator->SetRuntimeAnimatorController(controller);
  power->_countAnimator = animator;
  power->_sfxFile = "Audio/Sfx/PowerUp.wav";

  power->SetData(0, 3);
  EXPECT_EQ(power->_abilityCounterText->text(), "0 / 3");
  EXPECT_EQ(animator->GetInteger("Count"), 0);
  // A count of zero still updates the text and the animator but stays silent.
  EXPECT_TRUE(sounds.Played().empty());
  power->SetData(2, 3);
  EXPECT_EQ(power->_abilityCounterText->text(), "2 / 3");
  EXPECT_EQ(animator->GetInteger("Count"), 2);
  // One sound in the whole list: the call with 0 added none, and the call with 2 added exactly
  // one.
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/Sfx/PowerUp.wav"});

  power->Hide();
  EXPECT_FALSE(object.activeSelf());
  power->Show();
  EXPECT_TRUE(object.activeSelf());
}

}  // namespace
