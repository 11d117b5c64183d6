// The tooltip box and its triggers, driven by real pointer moves through the event system on
// the manual clock: fades and the automatic fade-out, placement by screen half, wrapping for
// long texts, the shared view, the hide rules and the phone path; the tutorial tip panel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game/GameServices.h"
#include "client/game/SimulationService.h"
#include "client/shell/FTUEService.h"
#include "client/ui/CanvasGroupFader.h"
#include "client/ui/PointerRay.h"
#include "client/ui/Tooltips.h"
#include "foundation/extensions/EngineExtensions.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsRaycaster.h"
#include "platform/ui/Camera.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/TextLabel.h"
#include "tests/client/ui_widgets/WidgetTestSupport.h"

namespace {

using platform::Vector2;
using platform::Vector3;

// Moves a simulated pointer over boxes that carry tooltip triggers and checks the view they share.
// A trigger hands its text to the view on entry; the view then fades, places itself and times its
// own fade-out, and leaving starts the fade-out early. IsShown gives the view's intent and Alpha
// what is visible at that moment, so the two differ during a fade. The collider tests replace
// hover events with a pointer ray installed for the whole process, and the tutorial tips share one
// open flag in the FTUE service.
class TooltipTest : public widgettest::WidgetFixture {
 public:
  TooltipTest() {
    view = MakeView("Tooltip");
    first = MakeTrigger("First", {100, 100}, "First text");
    second = MakeTrigger("Second", {400, 100}, "Second text");
  }
  // Tests install rays that live on their own stack, so the shared pointer is cleared before
  // another test can use it.
  ~TooltipTest() override { IPointerRaySeam::Install(nullptr); }

  TooltipView* MakeView(const std::string& name) {
    platform::GameObject& object = Rect(name, {0, 0}, {200, 40});
    object.AddComponent<platform::CanvasGroup>();
    object.AddComponent<CanvasGroupFader>();
    auto* v = object.AddComponent<TooltipView>();
    platform::GameObject& text = Rect("Text", {0, 0}, {200, 40}, object.transform());
    auto* label = text.AddComponent<platform::TextLabel>();
    label->SetRaycastTarget(false);  // the box must not take the hover from the control
    v->tooltipText = label;
    v->layoutElement = text.AddComponent<platform::LayoutElement>();
    return v;
  }
  // Boxes are 100 by 50: the first covers 100 to 200 across and the second 400 to 500, which
  // leaves a gap between them.
  TooltipTrigger* MakeTrigger(const std::string& name, Vector2 corner, std::string text) {
    auto* trigger = Box(name, corner, {100, 50}).AddComponent<TooltipTrigger>();
    trigger->NonLocalizedString = std::move(text);
    return trigger;
  }
  float Alpha() const { return view->GetComponent<platform::CanvasGroup>()->alpha(); }
  std::string Shown() const { return view->tooltipText->text(); }

  TooltipView* view = nullptr;
  TooltipTrigger* first = nullptr;
  TooltipTrigger* second = nullptr;
};

TEST_F(TooltipTest, FadesInOnHoverFadesOutOnLeaveAndFadesByItselfAfterFourSeconds) {
  EXPECT_EQ(Alpha(), 0) << "a new view starts hidden";
  MoveTo(Inside(*first));
  EXPECT_TRUE(view->IsShown());
  EXPECT_EQ(Shown(), "First text");
  Frame();
  EXPECT_GT(Alpha(), 0);
  EXPECT_LT(Alpha(), 0.2f) << "the fade-in takes half a second";
  RunFor(0.6);
  EXPECT_EQ(Alpha(), 1);

  // The intent flips at once while the box is still partly visible; after 0.35 seconds in all the
  // fade-out is over.
  MoveTo({1500, 900});  // off every control
  EXPECT_FALSE(view->IsShown());
  RunFor(0.1);
  EXPECT_GT(Alpha(), 0);
  EXPECT_LT(Alpha(), 1);
  RunFor(0.25);
  EXPECT_EQ(Alpha(), 0);
  EXPECT_TRUE(view->gameObject()->activeSelf()) << "a hidden tooltip is an invisible box, not an inactive one";

  MoveTo(Inside(*first));
  // 3.8 seconds after the show the box still stands, at 4.1 it has begun to fade, and at 4.4 it is
  // gone.
  RunFor(3.8);
  EXPECT_TRUE(view->IsShown());
  EXPECT_EQ(Alpha(), 1);
  RunFor(0.3);
  EXPECT_FALSE(view->IsShown()) << "four seconds after the show the box fades by itself";
  RunFor(0.3);
  EXPECT_EQ(Alpha(), 0);
}

TEST_F(TooltipTest, HoveringAnotherControlSwapsTheTextWithoutAFadeAndRestartsTheTimer) {
  // A control inside the first one: entering it does not leave the first.
  platform::GameObject& inner = Rect("Inner", {50, 0}, {50, 50}, first->transform());
  // The image gives the inner control something for the pointer to hit.
  inner.AddComponent<platform::Image>();
  inner.AddComponent<TooltipTrigger>()->NonLocalizedString = "Inner text";
  // This point is on the first control but left of the inner one, which begins at 150; the next
  // move, to 160, enters the inner one.
  MoveTo({110, 110});
  RunFor(3.0);
  MoveTo({160, 110});
  EXPECT_EQ(Shown(), "Inner text");
  Frame();
  EXPECT_EQ(Alpha(), 1) << "already shown: full alpha at once";
  // About six seconds have passed since the first show but only three since the second, so a timer
  // that was not restarted would already have faded the box.
  RunFor(3.0);
  EXPECT_TRUE(view->IsShown()) << "the four seconds count from the second show";
  RunFor(1.2);
  EXPECT_FALSE(view->IsShown());

  MoveTo(Inside(*second));  // leaving for a control elsewhere: the box fades out, then in anew
  Frame();
  EXPECT_EQ(Shown(), "Second text");
  EXPECT_LT(Alpha(), 0.2f);
}

TEST_F(TooltipTest, WithoutTheAutomaticFadeTheBoxStaysUntilThePointerLeaves) {
  view->fadeOutAutomatically = false;
  MoveTo(Inside(*first));
  // Well past the four seconds that would otherwise end the show.
  RunFor(10);
  EXPECT_TRUE(view->IsShown());
  EXPECT_EQ(Alpha(), 1);
  EXPECT_FALSE(view->IsFadeInProgress());
  MoveTo({1500, 900});
  EXPECT_FALSE(view->IsShown());
}

// The limit is 75 characters, counted as characters and not bytes: 75 times é is 150 bytes and
// does not wrap, while one more letter makes 76 and does.
TEST_F(TooltipTest, WrappingTurnsOnOnlyForTextsLongerThanTheLimit) {
  struct Row {
    std::string text;
    bool wraps;
  };
  std::string e75;
  for (int i = 0; i < 75; ++i) e75 += "\xC3\xA9";  // é: two bytes, one character
  const std::vector<Row> rows = {
      {std::string(75, 'a'), false}, {std::string(76, 'a'), true}, {"", false}, {e75, false}, {e75 + "a", true},
  };
  for (const Row& row : rows) {
    view->Show(row.text);
    // Wrapping is switched by enabling the layout element on the text, so its enabled state is
    // what tells.
    EXPECT_EQ(view->layoutElement->enabled(), row.wraps) << row.text.size() << " bytes";
  }
}

// The pivot is the pointer's share of the 1920 by 1080 screen: 480 / 1920 = 0.25 and 810 / 1080 =
// 0.75. The box then moves 50 towards the middle: 810 is above 540, so it goes to 760, while 540
// itself goes up to 590.
TEST_F(TooltipTest, TheBoxIsAnchoredAtThePointersScreenPointAndMovedTowardsTheMiddle) {
  struct Row {
    Vector2 pointer;
    Vector2 pivot;
    float y;  // where the box's anchor goes
  };
  const std::vector<Row> overlay = {
      {{480, 810}, {0.25f, 0.75f}, 760},  // upper half: below the pointer
      {{960, 540}, {0.5f, 0.5f}, 590},    // exactly the middle counts as the lower half
      {{960, 541}, {0.5f, 541.0f / 1080}, 491},
      {{0, 0}, {0, 0}, 50},
  };
  for (const Row& row : overlay) {
    MoveTo(row.pointer);
    view->Show("text");
    const auto* rect = dynamic_cast<platform::RectTransform*>(view->transform());
    EXPECT_NEAR(rect->pivot().x, row.pivot.x, 1e-5) << row.pointer.x << "," << row.pointer.y;
    EXPECT_NEAR(rect->pivot().y, row.pivot.y, 1e-5) << row.pointer.x << "," << row.pointer.y;
    EXPECT_NEAR(view->transform()->position().x, row.pointer.x, 1e-3);
    EXPECT_NEAR(view->transform()->position().y, row.y, 1e-3) << row.pointer.x << "," << row.pointer.y;
  }
}

TEST_F(TooltipTest, TheBoxFollowsThePointerEachFrame) {
  // Show is called directly here, so the target that a trigger would hand over is set by hand.
  view->TargetObject = first->gameObject();
  MoveTo({300, 300});
  view->Show("text");
  // The pointer crosses from the lower to the upper half with no second Show, so the side is
  // chosen anew: 900 - 50 = 850.
  MoveTo({320, 900});
  EXPECT_NEAR(view->transform()->position().x, 320, 1e-3);
  EXPECT_NEAR(view->transform()->position().y, 850, 1e-3);
}

// Without a parent rect the view logs once and stays where it was, but it still remembers that the
// camera placement was asked for.
TEST_F(TooltipTest, TheCameraPlacementNeedsTheParentRectAndUsesTheCanvasCamera) {
  MoveTo({480, 810});
  view->Show("text", true);
  EXPECT_EQ(EngineLogCount("TooltipView ParentRectTransform is null."), 1u);
  EXPECT_TRUE(view->UsesScreenSpaceCamera);
  EXPECT_NEAR(view->transform()->position().x, 0, 1e-3) << "not moved without the parent rect";

  platform::GameObject& cameraObject = platform::GameObject::Create("UiCamera");
  auto* camera = cameraObject.AddComponent<platform::Camera>();
  view->uiCamera = camera;
  view->ParentRectTransform = dynamic_cast<platform::RectTransform*>(canvas->transform());
  view->Show("text");  // the camera placement stays on once asked for
  // In camera placement the box moves 40 and not 50: 810 - 40 = 770, taken from the screen into
  // the world by the view's camera.
  const Vector3 expected = camera->ScreenToWorldPoint({480, 770, 0});
  EXPECT_NEAR(view->transform()->position().x, expected.x, 1e-3);
  EXPECT_NEAR(view->transform()->position().y, expected.y, 1e-3);
}

// The overlay case has to come first, because the view does not go back from camera placement once
// it is asked for.
TEST_F(TooltipTest, TheRootCanvasCameraIsAskedForOnlyWhenThatCanvasRendersThroughOne) {
  first->OverrideCameraFromRootCanvas = true;
  MoveTo(Inside(*first));
  EXPECT_FALSE(view->UsesScreenSpaceCamera) << "an overlay root canvas keeps the overlay placement";
  MoveTo({1500, 900});
  // Changed while the pointer is off the control, so that the next entry reads the new render
  // mode.
  canvas->SetRenderMode(platform::RenderMode::ScreenSpaceCamera);
  MoveTo(Inside(*first));
  EXPECT_TRUE(view->UsesScreenSpaceCamera);
  EXPECT_EQ(view->ParentRectTransform.Get(), canvas->transform());
}

// Each part first waits 0.6 seconds for full alpha. Reaching 0 within a frame or two then proves
// an instant hide, since an ordinary fade-out is still visible after 0.1 seconds.
TEST_F(TooltipTest, HidesAtOnceWhenSelectedWhenTheControlGoesAndWhenTheGameInformationChanges) {
  MoveTo(Inside(*first));
  RunFor(0.6);
  platform::BaseEventData data(events);
  first->OnSelect(data);
  EXPECT_FALSE(view->IsShown());
  Frame();
  EXPECT_EQ(Alpha(), 0);

  MoveTo(Inside(*second));
  RunFor(0.6);
  // Destroy is deferred, so frames have to pass before the view can find its target gone.
  platform::Object::Destroy(second->gameObject());
  Frames(2);
  EXPECT_FALSE(view->IsShown()) << "the control under the box is gone";
  EXPECT_EQ(Alpha(), 0);

  StartGame();
  // The view listens for game information only through this callback, so its registration is
  // checked before the phase change relies on it.
  EXPECT_TRUE(view->HasGameInfoChangedCallback());
  MoveTo(Inside(*first));
  RunFor(0.6);
  SetGamePhase(GamePhase::LOBBY);
  EXPECT_FALSE(view->IsShown());
  Frame();
  EXPECT_EQ(Alpha(), 0);
}

TEST_F(TooltipTest, LookupKeysAreLocalizedAndTheUpdateTriggerRefreshesTheShownText) {
  localization->Set("GUI_TIP", "Localized tip");
  auto* updating = Box("Countdown", {700, 100}, {100, 50}).AddComponent<TooltipUpdateTrigger>();
  updating->NonLocalizedString = "10 seconds";
  // The plain text is emptied so that the lookup key is the trigger's one source of text.
  first->NonLocalizedString.clear();
  first->LookupKey = "GUI_TIP";
  MoveTo(Inside(*first));
  EXPECT_EQ(Shown(), "Localized tip");
  MoveTo(Inside(*updating));
  EXPECT_EQ(Shown(), "10 seconds");
  updating->NonLocalizedString = "9 seconds";
  // Changing the string does not alter the box by itself; UpdateText carries it over, and only
  // while this trigger's own tooltip is the one showing.
  updating->UpdateText();
  EXPECT_EQ(Shown(), "9 seconds");
  // A countdown ticking while another control's tooltip shows leaves that text alone.
  MoveTo(Inside(*first));
  updating->NonLocalizedString = "8 seconds";
  updating->UpdateText();
  EXPECT_EQ(Shown(), "Localized tip");
}

TEST_F(TooltipTest, TheTextTriggerShowsItsLabelWithoutMarkUp) {
  platform::GameObject& labelled = Box("Label", {700, 300}, {100, 50});
  auto* label = Rect("Text", {0, 0}, {100, 50}, labelled.transform()).AddComponent<platform::TextLabel>();
  // Keeps the label from taking the hover away from the box that carries the trigger.
  label->SetRaycastTarget(false);
  label->SetText("<b>Very long</b> name");
  auto* trigger = labelled.AddComponent<TooltipTextTrigger>();
  trigger->RtxLabel = label;
  MoveTo(Inside(*trigger));
  EXPECT_EQ(Shown(), "Very long name");
  EXPECT_EQ(trigger->TooltipText, "Very long name");
}

// A trigger's own view comes before the shared one, so the older view shows although the newer one
// is the instance.
TEST_F(TooltipTest, TriggersUseTheirOwnViewOrTheNewestLiveOne) {
  TooltipView* other = MakeView("Other");
  EXPECT_EQ(TooltipView::Instance(), other) << "the newest view is the shared one";
  first->TargetTooltipView = view;
  MoveTo(Inside(*first));
  EXPECT_TRUE(view->IsShown());
  EXPECT_FALSE(other->IsShown());

  // Destroying the newest view must not leave the shared instance pointing at it; with the second
  // one gone too, it becomes null.
  platform::Object::DestroyImmediate(other->gameObject());
  EXPECT_EQ(TooltipView::Instance(), view) << "a destroyed shared view gives way to the last registered";
  platform::Object::DestroyImmediate(view->gameObject());
  EXPECT_EQ(TooltipView::Instance(), nullptr);
  MoveTo({1500, 900});
  MoveTo(Inside(*second));  // no view: nothing happens, nothing breaks
}

TEST_F(TooltipTest, OnAPhoneNoTriggerShowsAnything) {
  // Set before the first move, so the trigger already meets the phone rule on entry.
  application->mobile = true;
  MoveTo(Inside(*first));
  EXPECT_FALSE(view->IsShown());
  StandInPointerRay ray;
  IPointerRaySeam::Install(&ray);
  auto* collider = Rect("Crate", {900, 100}, {10, 10}).AddComponent<TooltipColliderTrigger>();
  collider->NonLocalizedString = "Crate";
  ray.hit = collider->gameObject();
  Frame();
  EXPECT_FALSE(view->IsShown());
  EXPECT_EQ(EngineLogCount("Entering"), 1u) << "the collider logs on every platform";
}

// The ray's hit may be a child, but the view's target is the object that carries the trigger. A
// press hides the box at once, and since the ray is still on the same object, releasing it is no
// new entry and nothing shows again.
TEST_F(TooltipTest, TheColliderTriggerFollowsThePointersRay) {
  StandInPointerRay ray;
  IPointerRaySeam::Install(&ray);
  platform::GameObject& crate = Rect("Crate", {900, 100}, {10, 10});
  auto* collider = crate.AddComponent<TooltipColliderTrigger>();
  collider->NonLocalizedString = "A crate";
  platform::GameObject& lid = Rect("Lid", {0, 0}, {5, 5}, crate.transform());

  ray.hit = &lid;  // a part of the object counts
  Frame();
  EXPECT_TRUE(view->IsShown());
  EXPECT_EQ(Shown(), "A crate");
  EXPECT_EQ(view->TargetObject.Get(), &crate);
  EXPECT_EQ(EngineLogCount("Entering"), 1u);
  RunFor(0.6);
  ray.pressed = true;
  Frame();
  ray.pressed = false;
  EXPECT_FALSE(view->IsShown());
  Frame();
  EXPECT_EQ(Alpha(), 0);

  ray.hit = nullptr;
  Frame();
  EXPECT_EQ(EngineLogCount("Exiting"), 1u);
  // With nothing under the ray, further frames must not log another entry.
  Frames(3);
  EXPECT_EQ(EngineLogCount("Entering"), 1u);
}

// The client's own ray: the scene camera's physics raycaster, the one taps go through, finds the
// collider under the mouse pointer; what stands in front of it wins.
TEST_F(TooltipTest, TheScenesRayFindsTheColliderUnderThePointerThroughTheCamerasRaycaster) {
  IPointerRaySeam::Install(&ScenePointerRay::Instance());
  platform::PhysicsWorld world;
  platform::GameObject& cameraObject = platform::GameObject::Create("Scene Camera");
  // With the camera at z 100 looking towards the origin, a larger z is nearer to it.
  cameraObject.transform()->SetPosition({0, 0, 100});  // looking down -z at the origin
  auto* camera = cameraObject.AddComponent<platform::Camera>();
  // The orthographic size is half the visible height, so a crate at world x 300 appears 300 pixels
  // right of the middle.
  camera->SetOrthographicSize(kHeight / 2.0f);  // a world unit a pixel, the origin mid-screen
  cameraObject.AddComponent<platform::PhysicsRaycaster>()->SetWorld(&world);
  const auto crate = [&](const char* name, Vector3 at, const char* text) {
    platform::GameObject& object = platform::GameObject::Create(name);
    object.transform()->SetPosition(at);
    object.AddComponent<platform::BoxCollider>()->size = {40, 40, 40};
    auto* trigger = object.AddComponent<TooltipColliderTrigger>();
    trigger->NonLocalizedString = text;
    return trigger;
  };
  crate("Crate", {0, 0, 0}, "A crate");
  crate("Barrel", {300, 0, 0}, "A barrel");
  // The lid's front face is at z 50 and the barrel's at z 20, which makes 50 and 80 units from the
  // camera, so the ray meets the lid first.
  crate("Lid", {300, 0, 30}, "The lid");  // in front of the barrel, nearer the camera
  Frame();

  MoveTo({kWidth / 2.0f, kHeight / 2.0f});
  Frame();
  EXPECT_TRUE(view->IsShown());
  EXPECT_EQ(Shown(), "A crate");
  MoveTo({kWidth / 2.0f + 300, kHeight / 2.0f});
  Frame();
  EXPECT_EQ(Shown(), "The lid") << "the nearest collider along the ray";
  MoveTo({kWidth / 2.0f + 600, kHeight / 2.0f});  // bare ground
  Frame();
  EXPECT_FALSE(view->IsShown());
  // One exit from the crate to the lid and one from the lid to bare ground; the hidden barrel was
  // never entered.
  EXPECT_EQ(EngineLogCount("Exiting"), 2u);
}

// Each trigger gets a panel of its own, while the flag that keeps a second tip shut is shared
// through the FTUE service.
class TutorialTipTest : public widgettest::WidgetFixture {
 public:
  TutorialTooltipTrigger* Make(const std::string& name, Vector2 corner, TutorialTip tip) {
    auto* trigger = Box(name, corner, {100, 50}).AddComponent<TutorialTooltipTrigger>();
    trigger->tip = tip;
    // The panel lies far from the points the tests hover, so it cannot come between the pointer
    // and the boxes.
    platform::GameObject& panel = Rect(name + "Panel", {1000, 1000}, {10, 10});
    trigger->tooltipCanvas = panel.AddComponent<platform::CanvasGroup>();
    // The panel starts closed by alpha and interaction, the same two things that Open reads.
    CanvasGroupExtensions::DisableRenderingAndInteraction(*trigger->tooltipCanvas);
    return trigger;
  }
  static bool Open(const TutorialTooltipTrigger& t) {
    return t.tooltipCanvas->interactable() && t.tooltipCanvas->alpha() == 1;
  }
  FTUEService& ftue() { return Service::Home().FTUE(); }
};

TEST_F(TutorialTipTest, OneTipOpensAtATimeSoftCloseTogglesAndCloseRecordsTheTip) {
  TutorialTooltipTrigger* voting = Make("Voting", {100, 100}, TutorialTip::Voting);
  TutorialTooltipTrigger* card = Make("Card", {400, 100}, TutorialTip::RoleCard);
  platform::GameObject& tip = Rect("TipObject", {0, 600}, {10, 10});
  voting->tipGO = &tip;

  MoveTo({110, 110});
  EXPECT_TRUE(Open(*voting));
  EXPECT_TRUE(ftue().HasATipOpen);
  MoveTo({410, 110});
  EXPECT_FALSE(Open(*card)) << "a second tip waits while one is open";

  // The first soft close shuts the panel and frees the shared flag; the second opens it and takes
  // the flag again.
  voting->SoftClose();
  EXPECT_FALSE(Open(*voting));
  EXPECT_FALSE(ftue().HasATipOpen);
  voting->SoftClose();
  EXPECT_TRUE(Open(*voting));
  EXPECT_TRUE(ftue().HasATipOpen);
  EXPECT_FALSE(ftue().HasSeenTutorialTip(TutorialTip::Voting)) << "a soft close does not count as seen";

  voting->Close();
  EXPECT_FALSE(Open(*voting));
  EXPECT_FALSE(ftue().HasATipOpen);
  EXPECT_TRUE(ftue().HasSeenTutorialTip(TutorialTip::Voting));
  // A full close also switches off the object assigned to tipGO.
  EXPECT_FALSE(tip.activeSelf());
  // The pointer is still over the card from the refused attempt, so it has to leave and enter
  // again before the tip can open.
  MoveTo({1500, 900});
  MoveTo({410, 110});
  EXPECT_TRUE(Open(*card));
}

TEST_F(TutorialTipTest, OnAPhoneTheTipPanelStaysShut) {
  application->mobile = true;
  TutorialTooltipTrigger* voting = Make("Voting", {100, 100}, TutorialTip::Voting);
  MoveTo({110, 110});
  EXPECT_FALSE(Open(*voting));
  // Elsewhere a soft close on a shut panel opens it, so the phone rule has to hold on this path as
  // well as on hover.
  voting->SoftClose();
  EXPECT_FALSE(Open(*voting));
  EXPECT_FALSE(ftue().HasATipOpen);
}

}  // namespace
