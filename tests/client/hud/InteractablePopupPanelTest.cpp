// The prop prompt parent registered with the interface service, and the image tinter.

#include <gtest/gtest.h>

#include "client/game/GameServices.h"
#include "client/hud/InteractablePopupPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "tests/client/hud/HudTestSupport.h"

namespace {

// Runs two HUD components on real game objects and steers them from outside. The first test asks
// the interface service for a popup before a panel exists, while one lives and after it is
// destroyed; the second switches an object off and on to see its colours written again.
struct InteractablePopupPanelTest : hudtest::HudFixture {};

TEST_F(InteractablePopupPanelTest, PromptsComeThroughTheRegisteredPanelOnly) {
  GameInterfaceService& hub = GameServices::Instance().Interface();
  EXPECT_EQ(hub.CreateInteractablePopup(), nullptr) << "no panel yet";

  platform::Templates::Register("PropPrompt", [](platform::GameObject& root) {
    root.AddComponent<platform::RectTransform>();
  });
  platform::GameObject& object = platform::GameObject::Create("InteractablePopupPanel");
  object.AddComponent<platform::RectTransform>();
  platform::GameObject* prompt = platform::Templates::Instantiate("PropPrompt", object.transform());
  ASSERT_NE(prompt, nullptr);
  auto* panel = object.AddComponent<InteractablePopupPanel>();
  // Set before the first Frame(), as it is after that frame that the prompt is found hidden and
  // renamed. The popup asked for later comes up active all the same.
  panel->popupTemplate = prompt;
  Frame();
  EXPECT_FALSE(prompt->activeSelf());
  EXPECT_EQ(prompt->name(), InteractablePopupPanel::TemplateName);

  platform::Component* made = hub.CreateInteractablePopup();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->gameObject()->activeSelf());
  EXPECT_EQ(made->transform()->parent(), object.transform());

  platform::Object::Destroy(object);
  Frame();
  EXPECT_EQ(hub.CreateInteractablePopup(), nullptr) << "the panel unregistered itself";
}

TEST_F(InteractablePopupPanelTest, TheTinterReappliesItsColoursOnEveryEnable) {
  platform::GameObject& object = platform::GameObject::Create("Tinted");
  object.AddComponent<platform::RectTransform>();
  auto* image = object.AddComponent<platform::Image>();
  auto* tinter = object.AddComponent<ImageTinter>();
  const platform::Color red{1, 0, 0, 1};
  tinter->tintOnEnable.push_back({image, red});
  // The object is already active, so it has to go off first for the next line to be a real enable.
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(image->color(), red);
  // Blue is put in between, so the last check can't pass on red left over from the first enable.
  image->SetColor({0, 0, 1, 1});
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(image->color(), red);

  platform::GameObject& bare = platform::GameObject::Create("Bare");
  bare.AddComponent<ImageTinter>();
  bare.SetActive(false);
  bare.SetActive(true);  // nothing to tint, nothing happens
}

}  // namespace
