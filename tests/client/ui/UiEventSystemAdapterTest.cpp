/*
 * Checks that the view installed into RtxUtils reaches the platform event system present at the
 * time of a call. The view is fetched once, before any event system exists, when a selection reads
 * back as null; the same view works after one is created. Changes made on either side are then
 * visible through the other, until Uninstall leaves RtxUtils with none.
 */
#include <gtest/gtest.h>

#include "client/ui/UiEventSystemAdapter.h"
#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace {

// An empty component that gives the focus query a type to look for on the selected object.
class Field final : public platform::Component {};

TEST(UiEventSystemAdapter, TheFoundationSeesAndSetsTheToolkitsSelection) {
  // Declared before the engine scope, so it is destroyed after it and outlives the engine.
  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
  UiEventSystemAdapter::Install();
  IUiEventSystem* view = RtxUtils::CurrentEventSystem();
  ASSERT_NE(view, nullptr);

  platform::GameObject& field = platform::GameObject::Create("Field");
  field.AddComponent<Field>();
  view->SetSelectedGameObject(&field);
  EXPECT_EQ(view->currentSelectedGameObject(), nullptr) << "no event system: nothing is selected";

  auto* events = platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
  view->SetSelectedGameObject(&field);
  EXPECT_EQ(events->currentSelectedGameObject(), &field);
  EXPECT_TRUE(RtxUtils::DoesInputFieldHaveFocus<Field>());
  events->SetSelectedGameObject(nullptr);
  EXPECT_FALSE(RtxUtils::DoesInputFieldHaveFocus<Field>());

  UiEventSystemAdapter::Uninstall();
  EXPECT_EQ(RtxUtils::CurrentEventSystem(), nullptr);
}

}  // namespace
