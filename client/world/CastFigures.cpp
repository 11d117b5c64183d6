/*
 * Turns a skin or pet id into a figure under a given parent: the cast service finds the asset,
 * Make instantiates its template, then a character is dressed and a pet is named. A missing asset
 * or template yields null, which callers must expect.
 */
#include "client/world/CastFigures.h"

#include <string>

#include "client/game/CastService.h"
#include "client/game/GameServices.h"
#include "client/ui/seams/CastFigureSeam.h"
#include "client/world/cast/CastWorld.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"

namespace {

platform::GameObject* Make(const std::string& templateKey, platform::Transform& parent, const std::string& what) {
  // Checked before instantiating, so a missing template is logged with the id that wanted it.
  if (templateKey.empty() || !platform::Templates::IsRegistered(templateKey)) {
    platform::PlatformLog(platform::LogLevel::Warning, "Cast figures: no template for " + what);
    return nullptr;
  }
  return platform::Templates::Instantiate(templateKey, &parent);
}

class CastFigures final : public ICastFigureSeam {
 public:
  platform::GameObject* SpawnCharacter(int32_t skinId, platform::Transform& parent) override {
    // The skin-0 fallback for an unknown skin, as the town has it.
    const CharacterAsset* asset = GameServices::Instance().Cast().GetCharacterWithSkinId(skinId);
    platform::GameObject* figure = asset ? Make(asset->templateKey, parent, "skin " + std::to_string(skinId)) : nullptr;
    // A figure exists only if the asset was found, so the asset needs no second check.
    if (figure) DressCharacterModel(*figure, *asset);
    return figure;
  }
  platform::GameObject* SpawnPet(int32_t petId, platform::Transform& parent) override {
    const PetAsset* asset = GameServices::Instance().Cast().GetPetAt(petId);
    platform::GameObject* figure = asset ? Make(asset->templateKey, parent, "pet " + std::to_string(petId)) : nullptr;
    if (figure) figure->SetName("Pet_" + std::to_string(petId));
    return figure;
  }
};

}  // namespace

void InstallCastFigures() {
  // Static, so the pointer given to the seam stays valid after this function returns.
  static CastFigures figures;
  ICastFigureSeam::Install(&figures);
}
