/*
 * Tests the layout components by building them on a scripted 1080 x 2400 screen and reading back
 * the anchors, scales, positions and events they produce. Most are driven by running frames, as in
 * a live screen; the radial group is calculated by a direct call, and the panel and resolution
 * checks mix both. The safe-area tests share the fixture's screen, panel and keyboard helpers.
 * Table tests destroy their objects after each row, so one row's layout can't affect the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/ui/ScreenLayout.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "tests/client/ui/ScreenCanvas.h"

namespace {

struct ScreenLayoutTest : uitest::ScreenCanvasFixture {
  // A phone of 1080 x 2400 with a notch band at the top and a rounded bottom.
  ScreenLayoutTest() {
    input.SetScreen(1080, 2400);
    input.SetDisplayHeight(2400);
    // The area runs from y = 100 to 100 + 2200 = 2300, so the expected anchors are 100/2400 and
    // 2300/2400.
    input.SetSafeArea({0, 100, 1080, 2200});
  }
  SafeAreaController& Panel(RespectVirtualKeyboard mode) {
    platform::GameObject& object = platform::GameObject::Create("Safe", *canvas->transform());
    object.AddComponent<platform::RectTransform>();
    auto* safe = object.AddComponent<SafeAreaController>();
    // Set before any frame runs, so the first update already sees the wanted mode.
    safe->ShouldRespectVirtualKeyboard = mode;
    return *safe;
  }
  // Works only for objects that have a RectTransform, as Panel's do; the cast result is
  // dereferenced unchecked.
  static platform::RectTransform& Rect(SafeAreaController& s) {
    return *dynamic_cast<platform::RectTransform*>(s.transform());
  }
  // Sets the keyboard's height in the input source and the visible flag in the interface service,
  // so that both agree.
  void ShowKeyboard(int32_t height) {
    input.SetKeyboard(true, height);
    Service::Home().Interface().IsVirtualKeyboardVisible.Set(true);
  }
};

// Anchors are fractions of the canvas, so the tolerance of 1e-4 is about a quarter of a pixel on a
// height of 2400.
void ExpectNear(platform::Vector2 actual, platform::Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
}

struct KeyboardCase {
  const char* name;
  RespectVirtualKeyboard mode;
  bool focus;
  bool cutOut;
};

TEST_F(ScreenLayoutTest, TheSafeAreaCutsOutTheKeyboardOnlyWhenItsModeSaysSo) {
  const KeyboardCase cases[] = {
      {"never", RespectVirtualKeyboard::Never, true, false},
      {"always", RespectVirtualKeyboard::Always, false, true},
      {"with input focus, unfocused", RespectVirtualKeyboard::HasInputFocus, false, false},
      {"with input focus, focused", RespectVirtualKeyboard::HasInputFocus, true, true},
  };
  ShowKeyboard(960);  // 40 % of the display
  for (const KeyboardCase& c : cases) {
    SCOPED_TRACE(c.name);
    SafeAreaController& safe = Panel(c.mode);
    safe.SetInputFocus(c.focus);
    Frame();
    const platform::RectTransform& rect = Rect(safe);
    if (c.cutOut) {
      // The keyboard takes 960 of 2400 pixels, so the lower edge rises to 0.4. The upper anchor
      // becomes 1, not 2300/2400: with the keyboard cut out, the notch inset isn't applied either.
      ExpectNear(rect.anchorMin(), {0, 0.4f});
      ExpectNear(rect.anchorMax(), {1, 1});
    } else {
      ExpectNear(rect.anchorMin(), {0, 100 / 2400.0f});
      ExpectNear(rect.anchorMax(), {1, 2300 / 2400.0f});
    }
    platform::Object::DestroyImmediate(safe.gameObject());
  }
}

TEST_F(ScreenLayoutTest, AnUnchangedAreaIsNotWrittenAgainAndAFocusChangeIsFollowed) {
  SafeAreaController& safe = Panel(RespectVirtualKeyboard::HasInputFocus);
  ShowKeyboard(960);
  Frame();
  platform::RectTransform& rect = Rect(safe);
  // The marker value survives three frames because the area hasn't changed since the last write. A
  // component that wrote its anchors every frame would overwrite it.
  rect.SetAnchorMin({0.25f, 0.25f});  // a write of another party
  Frames(3);
  ExpectNear(rect.anchorMin(), {0.25f, 0.25f});

  // With the keyboard already up, the change of focus alone must trigger a new write, and losing
  // focus must bring the plain safe area back.
  safe.SetInputFocus(true);
  Frame();
  ExpectNear(rect.anchorMin(), {0, 0.4f});
  safe.SetInputFocus(false);
  Frame();
  ExpectNear(rect.anchorMin(), {0, 100 / 2400.0f});
}

TEST_F(ScreenLayoutTest, ACanvasWithoutASizeDefersTheSafeArea) {
  // Replaces the fixture's screen before the panel exists, so its first frame meets a canvas of
  // size zero. Dividing by that size would give anchors that aren't finite.
  input.SetScreen(0, 0);
  SafeAreaController& safe = Panel(RespectVirtualKeyboard::Never);
  Frame();
  const platform::RectTransform& rect = Rect(safe);
  EXPECT_TRUE(std::isfinite(rect.anchorMin().y));
  EXPECT_EQ(safe.lastSafeArea, platform::input::ScreenRect{}) << "nothing applied yet";

  input.SetScreen(1080, 2400);
  // Once the screen has a size, one ordinary frame applies the deferred area; no other call is
  // needed.
  Frame();
  ExpectNear(rect.anchorMin(), {0, 100 / 2400.0f});
  EXPECT_EQ(safe.lastSafeArea, (platform::input::ScreenRect{0, 100, 1080, 2200}));
}

TEST_F(ScreenLayoutTest, TheReferenceResolutionFollowsTheScreenMode) {
  platform::GameObject& object = platform::GameObject::Create("Scaled");
  object.AddComponent<platform::Canvas>();
  auto* scaler = object.AddComponent<platform::CanvasScaler>();
  auto* reference = object.AddComponent<FWK_ReferenceResolutionScaler>();
  Frame();
  // The scaler's mode is left as created, which draws one complaint, yet the reference resolution
  // is still written.
  EXPECT_EQ(EngineLogCount("FWK_ReferenceResolutionScaler won't work correctly with this ui scale mode"), 1u);
  EXPECT_EQ(scaler->referenceResolution(), (platform::Vector2{1600, 1200})) << "this client runs in the phone mode";
  reference->SetScreenMode(ScreenMode::PC);
  // Read without a frame in between, so SetScreenMode must apply the resolution at once.
  EXPECT_EQ(scaler->referenceResolution(), (platform::Vector2{2048, 1536}));
  reference->SetScreenMode(ScreenMode::IOSOverride);
  EXPECT_EQ(scaler->referenceResolution(), (platform::Vector2{1600, 1200}));
}

struct FitCase {
  const char* name;
  platform::Vector2 panel, reference;
  float widthPct, heightPct;
  float scale;
};

TEST_F(ScreenLayoutTest, ThePanelScalerFitsThePanelIntoItsReference) {
  // The scale is the smaller of the two ratios of reference size times percentage to panel size.
  // In the second row that is min(200/100, 300/100) = 2. In the third, the width would allow
  // 400/100 = 4, but the height gives 400 * 0.5 / 100 = 2. A zero-sized panel has no ratio, so its
  // scale stays 1.
  const FitCase cases[] = {
      {"half as wide", {400, 300}, {200, 300}, 1, 1, 0.5f},
      {"twice as large grows", {100, 100}, {200, 300}, 1, 1, 2.0f},
      {"height percentage binds", {100, 100}, {400, 400}, 1, 0.5f, 2.0f},
      {"a zero-sized panel keeps its scale", {0, 0}, {200, 300}, 1, 1, 1.0f},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::GameObject& host = Box("Scaled", {0, 0}, c.panel);
    platform::GameObject& reference = Box("Reference", {0, 0}, c.reference);
    auto* scaler = host.AddComponent<FWK_PanelScaler>();
    scaler->scalePanel = dynamic_cast<platform::RectTransform*>(host.transform());
    scaler->referencePanel = dynamic_cast<platform::RectTransform*>(reference.transform());
    scaler->maxWidthPct = c.widthPct;
    scaler->maxHeightPct = c.heightPct;
    Frame();
    EXPECT_FLOAT_EQ(host.transform()->localScale().x, c.scale);
    EXPECT_FLOAT_EQ(host.transform()->localScale().y, c.scale);
    // Only x and y are scaled; z must stay 1 even when the fit changes the others.
    EXPECT_FLOAT_EQ(host.transform()->localScale().z, 1);
    platform::Object::DestroyImmediate(&host);
    platform::Object::DestroyImmediate(&reference);
  }
}

struct RadialCase {
  const char* name;
  bool clockwise;
  std::vector<bool> active;
  std::vector<float> degrees;  // of the active children, in order
};

TEST_F(ScreenLayoutTest, TheRadialGroupPlacesActiveChildrenOnTheCircle) {
  // Three children over 180 degrees leave two gaps, so the step is 90, added from the start angle
  // of 90 or subtracted when clockwise. With the middle child inactive, the step is still 90, but
  // the last child takes the second angle, 180, rather than 270.
  const RadialCase cases[] = {
      {"counter-clockwise", false, {true, true, true}, {90, 180, 270}},
      {"clockwise", true, {true, true, true}, {90, 0, -90}},
      {"an inactive child keeps the step but takes no angle", false, {true, false, true}, {90, 180}},
  };
  for (const RadialCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::GameObject& ring = Box("Ring", {200, 200}, {400, 400});
    std::vector<platform::RectTransform*> children;
    for (size_t i = 0; i < c.active.size(); ++i) {
      platform::GameObject& child = platform::GameObject::Create("Item" + std::to_string(i), *ring.transform());
      children.push_back(child.AddComponent<platform::RectTransform>());
      child.SetActive(c.active[i]);
    }
    auto* radial = ring.AddComponent<FWK_RadialLayoutGroup>();
    radial->fDistance = 100;
    radial->MinAngle = 0;
    radial->MaxAngle = 180;
    radial->StartAngle = 90;
    radial->clockwise = c.clockwise;
    radial->CalculateRadial();
    size_t placed = 0;
    for (size_t i = 0; i < children.size(); ++i) {
      if (!c.active[i]) continue;
      // placed advances for active children only, so it indexes degrees while i indexes children.
      const double a = c.degrees[placed++] * 3.14159265358979 / 180;
      const platform::Vector3 p = children[i]->localPosition();
      EXPECT_NEAR(p.x, 100 * std::cos(a), 1e-3) << i;
      EXPECT_NEAR(p.y, 100 * std::sin(a), 1e-3) << i;
      ExpectNear(children[i]->anchorMin(), {0.5f, 0.5f});
      ExpectNear(children[i]->pivot(), {0.5f, 0.5f});
    }
    // Fails if a row lists more angles than it has active children.
    EXPECT_EQ(placed, c.degrees.size());
    platform::Object::DestroyImmediate(&ring);
  }
}

TEST_F(ScreenLayoutTest, APanelReportsOnlyRealRectChanges) {
  platform::GameObject& object = Box("Viewport", {0, 0}, {300, 500});
  auto* panel = object.AddComponent<FWK_Panel>();
  int changes = 0;
  platform::Subscription s = panel->OnRectChanged.Subscribe([&] { ++changes; });
  Frame();
  // The first frame reports the initial rect once; the ValidateRect below finds it unchanged and
  // must stay silent.
  EXPECT_EQ(changes, 1);
  EXPECT_FLOAT_EQ(panel->rect().height, 500);
  panel->ValidateRect();
  EXPECT_EQ(changes, 1);
  dynamic_cast<platform::RectTransform*>(object.transform())->SetSizeDelta({300, 800});
  Frame();
  panel->ValidateRect();
  // The frame and the explicit call both follow the resize, yet together they may report it only
  // once.
  EXPECT_EQ(changes, 2);
  EXPECT_FLOAT_EQ(panel->rect().height, 800);
}

TEST_F(ScreenLayoutTest, TheResolutionProfileNamesTheOrientation) {
  using Profile = FWK_ResolutionEvents::ResolutionProfile;
  auto* resolution = Box("Root", {0, 0}, {10, 10}).AddComponent<FWK_ResolutionEvents>();
  std::vector<Profile> heard;
  Frame();
  EXPECT_EQ(resolution->resolutionProfile, Profile::PC | Profile::Portrait);
  resolution->RegisterAndValidate(Profile::Orientation, [&](Profile p) { heard.push_back(p); });
  input.SetScreen(1200, 1200);
  resolution->Validate();
  EXPECT_EQ(resolution->resolutionProfile, Profile::PC | Profile::Landscape) << "a square screen is landscape";
  resolution->Validate();
  // Registration calls back at once with the current profile. Making the screen square turns
  // portrait into landscape, and the second Validate adds nothing. The listener receives the full
  // profile, PC bit included, although it registered for orientation.
  const std::vector<Profile> expected{Profile::PC | Profile::Portrait, Profile::PC | Profile::Landscape};
  EXPECT_EQ(heard, expected) << "told at once, then of the one orientation change";
}

}  // namespace
