/*
 * Checks that a HideAllCharacters component makes the characters and a pet fully transparent while
 * its object lives, and turns them opaque white once that object is destroyed. The sprites are
 * looked up before the component is added, and the same pointers are read in both states.
 */
#include <gtest/gtest.h>

#include "client/cinematics/HideAllCharacters.h"
#include "client/world/cast/CharacterModel.h"
#include "platform/core/GameObject.h"
#include "platform/render/WorldRenderers.h"
#include "tests/client/world/WorldFixture.h"

namespace {

// Gives null for a missing character or model, so the test stops at its assertion instead of
// dereferencing null.
platform::render::SpriteRenderer* SpriteOf(HxmCharacter* character) {
  return character && character->characterModel ? character->characterModel->Character.Get() : nullptr;
}

TEST(HideAllCharactersTest, TheTownHidesForTheCinematicsLifetimeAndComesBackOpaqueWhite) {
  worldtest::WorldScene town;
  town.Phase(GamePhase::LOBBY);
  // Seat 0 is the one whose pet is looked up below, so the test covers a pet's sprite as well as
  // the characters'.
  town.Seat(0, 100, 0, 1);
  town.Seat(1, 101, 1);
  town.env.engine.StepFrames(1);
  platform::render::SpriteRenderer* first = SpriteOf(town.At(0));
  platform::render::SpriteRenderer* second = SpriteOf(town.At(1));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  Pet* pet = town.world->GetPetAtPosition(0);
  ASSERT_NE(pet, nullptr);
  auto* petSprite = pet->gameObject()->GetComponentInChildren<platform::render::SpriteRenderer>();
  ASSERT_NE(petSprite, nullptr);
  first->SetColor({1, 0, 0, 1});  // tinted before the cinematic

  platform::GameObject& scene = platform::GameObject::Create("Cinematic");
  scene.AddComponent<HideAllCharacters>();
  town.env.engine.StepFrames(1);
  for (auto* sprite : {first, second, petSprite}) EXPECT_EQ(sprite->color(), platform::Color::Clear());

  platform::Object::Destroy(&scene);
  town.env.engine.StepFrames(1);
  // The earlier tint is not remembered: every one comes back opaque white.
  for (auto* sprite : {first, second, petSprite}) EXPECT_EQ(sprite->color(), platform::Color::White());
}

}  // namespace
