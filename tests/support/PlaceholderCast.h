#pragma once
// A cast of the world's placeholder figures and pets, for the tests that dress a look on them:
// one figure per skin id and one pet per pet id, loaded into the game's cast service.

#include <cstdint>
#include <initializer_list>

#include "client/game/CastService.h"
#include "client/game/GameServices.h"

namespace testsupport {

inline void UsePlaceholderCast(std::initializer_list<int32_t> skins, std::initializer_list<int32_t> pets = {}) {
  CastOfCharactersFlatpacked catalog;
  for (int32_t skin : skins) {
    CharacterAsset a;
    a.templateKey = "Characters/TownsfolkPlaceholder";
    a.skinId = skin;
    catalog.characterAssets.push_back(a);
  }
  for (int32_t id : pets) {
    PetAsset pet;
    pet.templateKey = "Pets/PetPlaceholder";
    pet.petId = id;
    catalog.petAssets.push_back(pet);
  }
  GameServices::Instance().Cast().SetCatalog(catalog);
  GameServices::Instance().Cast().Init();
}

}  // namespace testsupport
