/*
 * Checks the UI components through their state alone: how a rect transform takes the place of a
 * plain one, which conditions let a button be clicked, and which values are clamped. No frame is
 * stepped, so each change has to show in the very next query. The click test closes and reopens
 * one gate at a time, then looks at how nested canvas groups combine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiElements.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace {

using platform::Button;
using platform::CanvasGroup;
using platform::GameObject;
using platform::RectTransform;

struct EngineUi : ::testing::Test {
  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
};

// Adding a RectTransform swaps out the object's transform, so pointers to the old one must be
// fetched again. The local position, the parent and the children carry over to the new one.
TEST_F(EngineUi, RectTransformReplacesThePlainTransformAndKeepsTheHierarchy) {
  GameObject& parent = GameObject::Create("Parent");
  GameObject& go = GameObject::Create("Panel", *parent.transform());
  GameObject& child = GameObject::Create("Child", *go.transform());
  go.transform()->SetLocalPosition({1, 2, 3});
  platform::Ref<platform::Transform> oldTransform(go.transform());

  RectTransform* rect = go.AddComponent<RectTransform>();
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(go.transform(), rect);
  // A second add returns the existing transform, so layout values already set are not lost.
  EXPECT_EQ(go.AddComponent<RectTransform>(), rect) << "one transform per object";
  EXPECT_EQ(go.GetComponent<platform::Transform>(), rect);
  EXPECT_FALSE(oldTransform);
  EXPECT_EQ(rect->localPosition(), (platform::Vector3{1, 2, 3}));
  EXPECT_EQ(rect->parent(), parent.transform());
  EXPECT_EQ(child.transform()->parent(), rect);
  EXPECT_EQ(rect->pivot(), (platform::Vector2{0.5f, 0.5f}));
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetAnchoredPosition({10, -4});
  EXPECT_EQ(rect->anchorMax(), (platform::Vector2{1, 1}));
  EXPECT_EQ(rect->anchoredPosition(), (platform::Vector2{10, -4}));
}

TEST_F(EngineUi, ButtonClicksOnlyWhenEveryGateIsOpen) {
  GameObject& canvas = GameObject::Create("Canvas");
  auto* outer = canvas.AddComponent<CanvasGroup>();
  GameObject& panel = GameObject::Create("Panel", *canvas.transform());
  auto* inner = panel.AddComponent<CanvasGroup>();
  GameObject& go = GameObject::Create("Ok", *panel.transform());
  auto* button = go.AddComponent<Button>();
  int clicks = 0;
  auto sub = button->onClick.Subscribe([&] { ++clicks; });

  // Each case closes one gate and opens it again, so the next case starts with all of them open
  // and a failure points to a single gate.
  struct Case {
    const char* name;
    std::function<void()> close, open;
  };
  const std::vector<Case> cases = {
      {"button flag", [&] { button->SetInteractable(false); }, [&] { button->SetInteractable(true); }},
      {"component disabled", [&] { button->SetEnabled(false); }, [&] { button->SetEnabled(true); }},
      {"object inactive", [&] { panel.SetActive(false); }, [&] { panel.SetActive(true); }},
      {"inner group", [&] { inner->SetInteractable(false); }, [&] { inner->SetInteractable(true); }},
      {"outer group", [&] { outer->SetInteractable(false); }, [&] { outer->SetInteractable(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicks = 0;
    c.close();
    EXPECT_FALSE(button->IsInteractable());
    // Click reports whether the click went through; a refused one must not raise onClick.
    EXPECT_FALSE(button->Click());
    c.open();
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(clicks, 1);
  }

  // A group that ignores its parents is not gated by them; a disabled group gates nothing.
  outer->SetInteractable(false);
  // The walk up through the groups ends at the inner one, so the closed outer group no longer
  // counts.
  inner->SetIgnoreParentGroups(true);
  EXPECT_TRUE(button->IsInteractable());
  inner->SetIgnoreParentGroups(false);
  outer->SetEnabled(false);
  EXPECT_TRUE(button->IsInteractable());
  // Set while the group is disabled, this takes effect once it is enabled again. It then applies
  // to the button two levels below and to the group's own object.
  outer->SetBlocksRaycasts(false);
  outer->SetEnabled(true);
  EXPECT_FALSE(CanvasGroup::AllowsRaycasts(go));
  EXPECT_TRUE(CanvasGroup::AllowsRaycasts(canvas) == false);
}

// Fill amount and alpha are clamped to 0 to 1 when set: 1.7 is stored as 1, -0.2 as 0, and an
// alpha of 3 as 1.
TEST_F(EngineUi, StateValuesAreKeptInRange) {
  GameObject& go = GameObject::Create("Bar");
  auto* image = go.AddComponent<platform::Image>();
  auto* group = go.AddComponent<CanvasGroup>();
  auto* label = go.AddComponent<platform::TextLabel>();
  EXPECT_EQ(image->fillAmount(), 1.0f);
  image->SetFillAmount(1.7f);
  EXPECT_EQ(image->fillAmount(), 1.0f);
  image->SetFillAmount(-0.2f);
  EXPECT_EQ(image->fillAmount(), 0.0f);
  image->SetColor(platform::Color::Black().WithAlpha(0.5f));
  EXPECT_EQ(image->color().a, 0.5f);
  group->SetAlpha(3);
  EXPECT_EQ(group->alpha(), 1.0f);
  label->SetText("Initializing Network Service (8%)");
  label->SetAlignment(platform::TextAnchor::MiddleRight);
  EXPECT_EQ(label->text(), "Initializing Network Service (8%)");
  EXPECT_EQ(label->alignment(), platform::TextAnchor::MiddleRight);
}

}  // namespace
