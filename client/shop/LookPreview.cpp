/*
 * Fills a panel of pictures and labels from a customization record. Build creates the panel, puts
 * the component on it and stores references to the child images and labels; the Show functions
 * later write through those references. Pictures are passed on as sprite names, and an id that
 * leads to no catalog entry becomes an empty name instead of an error.
 */
#include "client/shop/LookPreview.h"

#include "client/game/CastService.h"
#include "client/game/GameServices.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/catalogs/DecorationService.h"
#include "client/shop/personalize/CastLooks.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "platform/core/GameObject.h"

namespace {

// Id 0 skips the catalog lookup. An id for which the catalog returns null ends in the same empty
// string, so a caller cannot tell the two cases apart.
std::string DecorationSprite(DecorationType type, int32_t id) {
  const BaseDecoration* d = id == 0 ? nullptr : Service::Home().Decorations().GetDecorationByDecorationType(type, id);
  return d ? d->sprite : std::string();
}

}  // namespace

void LookPreview::Show(const PlayerCustomizationSelections& s) {
  CastService& cast = GameServices::Instance().Cast();
  Personalization::ShowPicture(characterImage.Get(), Personalization::BustOf(&cast, s.skinId));
  const PetAsset* pet = s.petId == 0 ? nullptr : cast.GetPetAt(s.petId);
  Personalization::ShowPicture(petImage.Get(), pet ? pet->headshot : std::string());
  Personalization::ShowPicture(houseImage.Get(), DecorationSprite(DecorationType::House, s.houseId));
  Personalization::ShowPicture(mapImage.Get(), DecorationSprite(DecorationType::Map, s.mapId));
  // Two lines of text, each looked up by a key built from an id: skin 12 with pet 7 uses SKIN_12
  // and PET_7, while pet 0 switches the second key to PET_SKIN_-1.
  if (platform::TextLabel* t = lookText.Get())
    t->SetText(l10n("SKIN_" + std::to_string(s.skinId)) + "\n" + l10n(s.petId == 0 ? "PET_SKIN_-1" : "PET_" + std::to_string(s.petId)));
}

void LookPreview::ShowView(const std::string& name) {
  if (platform::TextLabel* t = viewText.Get()) t->SetText(name);
}

void LookPreview::ShowSimpleItem(const std::string& sprite) { Personalization::ShowPicture(simpleItemImage.Get(), sprite); }

LookPreview* LookPreview::Build(platform::GameObject& parent, platform::Vector2 at, platform::Vector2 size, bool wide) {
  using TemplateParts::Child;
  platform::GameObject& look = TemplateParts::Panel(parent, "Look", at, size, UiPalette::Row);
  auto* preview = look.AddComponent<LookPreview>();
  // Centre of the n-th part, relative to the panel's centre. A wide panel 1000 across gives x =
  // -360, -120, 120 and 360; a column 800 high gives y = 250, 80, -90 and -260.
  const auto spot = [&](int n) { return wide ? platform::Vector2{-size.x / 2 + 140 + n * 240.0f, 10} : platform::Vector2{0, size.y / 2 - 150 - n * 170.0f}; };
  preview->characterImage = Child(look, "Character", spot(0), {160, 160}).AddComponent<platform::Image>();
  preview->petImage = Child(look, "Pet", spot(1), {120, 120}).AddComponent<platform::Image>();
  preview->houseImage = Child(look, "House", spot(2), {160, 160}).AddComponent<platform::Image>();
  preview->mapImage = Child(look, "Map", spot(3), {160, 160}).AddComponent<platform::Image>();
  preview->simpleItemImage = Child(look, "SimpleItemStand", spot(1), {140, 140}).AddComponent<platform::Image>();
  // Starts inactive because it shares spot 1 with the pet's picture and the two would overlap.
  preview->simpleItemImage.Get()->gameObject()->SetActive(false);
  preview->lookText = TemplateParts::Label(look, "Look", {0, -size.y / 2 + 40}, {size.x - 40, 70});
  preview->viewText = TemplateParts::Label(look, "View", {0, size.y / 2 - 30}, {size.x - 40, 40});
  preview->deathAnimationPreview = &TemplateParts::Panel(look, "DeathAnimationPreview", spot(2), {60, 60}, UiPalette::Accent);
  // Shares spot 2 with the house's picture, so it stays hidden until PlayDeathAnimation(true).
  preview->deathAnimationPreview.Get()->SetActive(false);
  return preview;
}
