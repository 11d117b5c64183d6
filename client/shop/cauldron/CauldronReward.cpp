/*
 * Builds a granted item as an object on the stage and takes it away again. GetReward picks a
 * builder by item category. The builder first calls Reset, which runs the clean-up left by the
 * item before, and then leaves its own clean-up in DespawnCurrent for the next Reset. Helper
 * components do the special work: a spot for characters and pets, a fit volume for decorations,
 * and a small room with its own materials. The queue of package items stands apart, since callers
 * pop an item and pass it to GetReward themselves. The tester drives the same controller through
 * flags read in Update.
 */
#include "client/shop/cauldron/CauldronReward.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <tuple>

#include "client/shell/HomeServices.h"
#include "client/shell/Homewise.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/CatalogSeams.h"
#include "client/shell/catalogs/DecorationService.h"
#include "client/shell/catalogs/HomeScrollService.h"
#include "client/ui/seams/CastFigureSeam.h"
#include "client/ui/seams/CauldronDebugSeam.h"
#include "client/ui/seams/RepaintMaterialSeam.h"
#include "foundation/extensions/ClientExtensions.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Templates.h"

using platform::GameObject;
using platform::Vector3;
using platform::render::Material;
using IC = ItemTypeCategory;

namespace {

void Info(const std::string& text) { platform::PlatformLog(platform::LogLevel::Info, text); }
void Warn(const std::string& text) { platform::PlatformLog(platform::LogLevel::Warning, text); }

std::string ToText(const platform::Bounds& b) {
  std::ostringstream out;
  out << "Center: (" << b.center.x << ", " << b.center.y << ", " << b.center.z << "), Extents: (" << b.extents.x << ", " << b.extents.y
      << ", " << b.extents.z << ")";
  return out.str();
}

// One texel of a colour, made once per colour.
std::shared_ptr<platform::UiTexture> PlainTexture(platform::Color colour) {
  // Clamps first, so a channel outside 0 to 1 cannot overflow the byte, then rounds to nearest:
  // 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255.
  const auto byte = [](float f) { return static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); };
  const std::tuple<uint8_t, uint8_t, uint8_t, uint8_t> key{byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)};
  // Keyed by the rounded bytes, not the floats, so two colours that round alike share one texture.
  // The map holds a shared pointer to each texture until the program ends.
  static std::map<std::tuple<uint8_t, uint8_t, uint8_t, uint8_t>, std::shared_ptr<platform::UiTexture>> made;
  // Indexing inserts an empty pointer for a new colour. Because this is a reference, the
  // assignment below fills the map's own entry, and the next call with that colour finds it.
  std::shared_ptr<platform::UiTexture>& texture = made[key];
  if (!texture) {
    texture = std::make_shared<platform::UiTexture>(platform::UiTexture::InMemory(1, 1, platform::UiTexture::Format::RGBA8));
    std::vector<uint8_t>& pixels = texture->mutablePixels();
    // The one RGBA8 texel is four bytes, written in the same red, green, blue, alpha order as the
    // key.
    std::tie(pixels[0], pixels[1], pixels[2], pixels[3]) = key;
  }
  return texture;
}

// Goes from the last child to the first, so the indices still to visit stay right even if a
// destroyed child leaves the list at once. A missing parent means there is nothing to do.
void DestroyChildren(const platform::Ref<platform::Transform>& parent) {
  platform::Transform* t = parent.Get();
  if (!t) return;
  for (int i = t->childCount() - 1; i >= 0; --i)
    if (platform::Transform* child = t->GetChild(i)) platform::Object::Destroy(child->gameObject());
}

// A prop's object: its registered template, or, while the content has none, a stand-in block
// showing the decoration's picture so the player still sees what was won.
GameObject* SpawnProp(const PropDecoration& decoration, platform::Transform& parent) {
  if (!decoration.prop.empty() && platform::Templates::IsRegistered(decoration.prop))
    return platform::Templates::Instantiate(decoration.prop, &parent);
  GameObject& object = GameObject::Create(decoration.l10nNameKey.empty() ? "Prop" : decoration.l10nNameKey, parent);
  auto* mesh = object.AddComponent<platform::render::MeshRenderer>();
  mesh->SetMesh(platform::render::Mesh::CreateBox({1.2f, 1.2f, 0.3f}));
  auto material = std::make_shared<Material>("RewardProp", platform::render::MaterialKind::Unlit);
  material->SetColor("_Color", {0.78f, 0.62f, 0.36f, 1});
  mesh->SetSharedMaterial(material);
  if (!decoration.sprite.empty()) {
    // The picture is a child of the block, so clean-up that destroys the block takes the picture
    // with it.
    GameObject& face = GameObject::Create("Picture", *object.transform());
    face.transform()->SetLocalPosition({0, 0, -0.2f});
    face.AddComponent<platform::render::SpriteRenderer>()->SetSprite(platform::Sprite::Create(decoration.sprite, {96, 96}));
  }
  return &object;
}

}  // namespace

// ---- spots

void CauldronRewardSpot::Spawn(const std::string& name, int32_t id, bool character) {
  // A spot holds at most one spawned object, so the one before goes first.
  DestroySpawned();
  GameObject& object = GameObject::Create(name, *transform());
  auto* stand = object.AddComponent<platform::render::MeshRenderer>();
  stand->SetMesh(platform::render::Mesh::CreateCylinder(0.6f, 0.15f));
  auto material = std::make_shared<Material>("RewardStand", platform::render::MaterialKind::Unlit);
  material->SetColor("_Color", {0.35f, 0.3f, 0.45f, 1});
  stand->SetSharedMaterial(material);
  // The figure the town makes of the skin or pet, standing on the stand at the stage's size;
  // without one (no town installed, or no template) the cast's picture stands in.
  ICastFigureSeam& figures = ICastFigureSeam::Current();
  if (GameObject* figure = character ? figures.SpawnCharacter(id, *object.transform()) : figures.SpawnPet(id, *object.transform())) {
    figure->transform()->SetLocalPosition({0, 0.15f, 0});
    // Sets the scale outright, replacing any the figure came with. At 0.25 a character five units
    // tall ends up 1.25 units tall. Only the figure is scaled; the stand keeps its size.
    figure->transform()->SetLocalScale(Vector3::One() * (character ? kCharacterScale : kPetScale));
  } else {
    GameObject& picture = GameObject::Create("Figure", *object.transform());
    picture.transform()->SetLocalPosition({0, 1.0f, 0});
    auto* sprite = picture.AddComponent<platform::render::SpriteRenderer>();
    const ICastSkinsSeam& cast = CatalogSeams::CastSkins();
    // Without a picture either, the sprite stays unset and the stand is shown alone. The object
    // still counts as spawned.
    if (auto shown = character ? cast.GetBust(id) : cast.GetPetHeadshot(id)) sprite->SetSprite(std::move(shown));
  }
  spawned_ = &object;
  spawnedId_ = id;
}

void CauldronRewardSpot::SpawnCharacter(int32_t skinId) { Spawn("Character" + std::to_string(skinId), skinId, true); }

void CauldronRewardSpot::SpawnPet(int32_t petId) { Spawn("Pet" + std::to_string(petId), petId, false); }

// Leaves spawnedId_ as it was; Clear is the call that puts it back to -1. The stage's clean-up
// makes both calls, this one first.
void CauldronRewardSpot::DestroySpawned() {
  if (GameObject* object = spawned_.Get()) platform::Object::Destroy(object);
  spawned_ = nullptr;
}

// ---- fitting

platform::Bounds CauldronRewardFitVolume::GetTargetBounds() const {
  // Without a collider the result is a default Bounds, and FitScale then decides whether anything
  // can be fitted to it.
  const platform::BoxCollider* box = fitVolumeBox.Get();
  if (!box) return {};
  // The extents are half sizes in world space, the form the object's bounds are compared in.
  const Vector3 c = box->worldCenter(), h = box->worldHalfSize();
  return {c, h, false};
}

platform::Bounds CauldronRewardFitVolume::GetObjectBounds(const GameObject& object) {
  std::vector<platform::render::MeshRenderer*> renderers;
  object.GetComponentsInChildren(renderers, true);
  platform::Bounds out;
  for (const platform::render::MeshRenderer* r : renderers) out.Encapsulate(r->bounds());
  return out;
}

void CauldronRewardFitVolume::PutObjectInBox(GameObject& object) {
  // Both bounds are taken before anything changes, and a failed fit returns before the transform
  // is touched.
  const platform::Bounds target = GetTargetBounds();
  const platform::Bounds bounds = GetObjectBounds(object);
  const CauldronSceneRules::BoxFit fit = CauldronSceneRules::FitScale(target, bounds);
  if (!fit.fits) {
    Warn("Object too small to put in box");
    return;
  }
  // The factor multiplies the present scale instead of replacing it, because the bounds were
  // measured with that scale applied. An object at 0.5 with a factor of 2 ends at 1.
  object.transform()->SetLocalScale(object.transform()->localScale() * fit.scale);
  Info("Target bounds - " + ToText(target));
  Info("Object bounds - " + ToText(bounds));
  Info("Scale - " + std::to_string(fit.scale));
  // Measured again because scaling works about the object's pivot, not its middle. A mesh centred
  // 2 units above its pivot is centred only 1 unit above it after halving, so an offset worked out
  // from the old bounds would miss the box's centre.
  const platform::Bounds scaled = GetObjectBounds(object);
  Info("Scaled Object bounds - " + ToText(scaled));
  object.transform()->SetPosition(object.transform()->position() + CauldronSceneRules::CentreOffset(target, scaled));
}

// ---- miniature room

CauldronRewardTinyInterior& CauldronRewardTinyInterior::Init() {
  // The room's own copies, so dimming and texturing leave the template's materials alone.
  for (auto* m : {&wallMaterial, &floorsMaterial, &trimMaterial})
    *m = *m ? std::make_shared<Material>(**m) : std::make_shared<Material>("RoomSurface", platform::render::MaterialKind::Unlit);
  // The loop copies the pointers, not the materials, so the colour lands on the room's own three
  // materials. All start dimmed, and Activate later brightens the one that was won.
  for (auto& m : {wallMaterial, floorsMaterial, trimMaterial}) m->SetColor("_Color", dimColor);
  // Each surface starts with the repaint of id 0, so the two that were not won still have a plain
  // look around the new one.
  Texture(*wallMaterial, DecorationType::Wallpaper, 0);
  Texture(*trimMaterial, DecorationType::Trim, 0);
  Texture(*floorsMaterial, DecorationType::Floor, 0);
  if (platform::render::MeshRenderer* walls = wallsAndTrimRenderer.Get()) {
    std::vector<std::shared_ptr<Material>> slots = walls->sharedMaterials();
    // The list needs at least three entries before slots 1 and 2 are written. A renderer with one
    // material grows to three, and slot 0 keeps what it had.
    if (slots.size() < 3) slots.resize(3);
    slots[1] = trimMaterial;
    slots[2] = wallMaterial;
    walls->SetSharedMaterials(slots);
    // The front walls take the same list, and so the same material objects. A later change to the
    // wall or trim material therefore shows on both renderers without setting the slots again.
    if (platform::render::MeshRenderer* front = frontWallsAndTrimRenderer.Get()) front->SetSharedMaterials(slots);
  }
  if (platform::render::MeshRenderer* floors = floorsRenderer.Get()) floors->SetSharedMaterial(floorsMaterial);
  return *this;
}

void CauldronRewardTinyInterior::Texture(Material& material, DecorationType kind, int32_t id) {
  // With no decoration catalogue, or no repaint for this id, the material keeps the texture it
  // has.
  if (!Service::Home().HasDecorations()) return;
  std::optional<RepaintDecoration> repaint = Service::Home().Decorations().GetRepaintDecorationByDecorationType(kind, id);
  if (!repaint) return;
  // The repaint names its material by content key (the town keeps those materials); its texture
  // sits under the environment shader's property. Our repaints are flat colours with no texture:
  // for those the surface takes a plain texture of the repaint's colour, so dimming and
  // brightening through "_Color" work on it alike.
  std::shared_ptr<Material> source = IRepaintMaterialSeam::Current().Find(repaint->material);
  // The repaint's own texture comes first; the plain one is made only when a source material
  // exists but has no texture under this key.
  std::shared_ptr<platform::UiTexture> texture = source ? source->GetTexture(kEnivironmentShadergraphTextureKey) : nullptr;
  if (!texture && source) texture = PlainTexture(source->color());
  if (!texture) Warn("Failed to find material from Decoration " + repaint->l10nNameKey);
  material.SetMainTexture(texture);
}

void CauldronRewardTinyInterior::Activate(const std::shared_ptr<Material>& material, DecorationType kind, int32_t id) {
  // Works on the materials Init made, so Init must run first. Called earlier, it would write to
  // the template's material, and Init would then dim the result.
  if (!material) return;
  Texture(*material, kind, id);
  // White replaces dimColor on this surface alone, which makes the won wallpaper, floor or trim
  // stand out from the dimmed rest.
  material->SetColor("_Color", platform::Color::White());
}

void CauldronRewardTinyInterior::ActivateWall(int32_t id) { Activate(wallMaterial, DecorationType::Wallpaper, id); }
void CauldronRewardTinyInterior::ActivateFloor(int32_t id) { Activate(floorsMaterial, DecorationType::Floor, id); }
void CauldronRewardTinyInterior::ActivateTrim(int32_t id) { Activate(trimMaterial, DecorationType::Trim, id); }

// ---- the reward stage

CauldronSceneRules::Item CauldronRewardController::PopNextMultipleReward() {
  // No queue and an empty queue are treated alike: the answer is a default item, and callers stop
  // when the item type is Undefined.
  if (!HasRemainingRewardsToShow()) {
    _currentPackageItems.reset();
    return {};
  }
  CauldronSceneRules::Item next = _currentPackageItems->front();
  _currentPackageItems->erase(_currentPackageItems->begin());
  // Taking the last item drops the queue too. With A and B queued, the first call returns A and
  // leaves B; the second returns B, and HasRemainingRewardsToShow is false from then on.
  if (_currentPackageItems->empty()) _currentPackageItems.reset();
  return next;
}

void CauldronRewardController::Reset() {
  if (DespawnCurrent) {
    // The clean-up is moved out and the member emptied before it runs, so each one runs once, and
    // a Reset reached from inside it would find nothing left to do.
    auto despawn = std::move(DespawnCurrent);
    DespawnCurrent = nullptr;
    despawn();
  }
  shown_ = nullptr;
}

void CauldronRewardController::ForceRefit() {
  // Only ShowDecoration sets refitObject, and its clean-up clears it, so for other kinds of reward
  // this does nothing. A floor decoration, which is not fitted when first shown, is scaled to the
  // box here.
  GameObject* object = refitObject.Get();
  CauldronRewardFitVolume* box = fitVolume.Get();
  if (object && box) box->PutObjectInBox(*object);
}

// Gives the new object and everything under it the stage's own layer, so that whatever selects by
// layer treats them as part of the stage.
void CauldronRewardController::GiveLayer(GameObject& object) const { ExtensionMethods::SetLayerRecursive(object, gameObject()->layer()); }

void CauldronRewardController::GetReward(IC category, int32_t itemId, int32_t quantity) {
  Info("CauldronRewardController::GetReward " + ToString(category) + " " + std::to_string(itemId));
  GameObject* shown = nullptr;
  switch (category) {
    case IC::ZeraPoints: shown = ShowZeraPoints(); break;
    case IC::Character: {
      // A Character item carries a character id, while the spot works with skin ids, so it is
      // turned into the base skin first. A negative answer means none was found, and skin 0 is
      // shown. CharacterSkin items already carry a skin id.
      const auto character = CatalogSeams::CastSkins().GetBaseCharacterSkinId(itemId);
      shown = ShowAtSpot(decorationCharacterSpot, true, character < 0 ? 0 : character);
      break;
    }
    case IC::CharacterSkin: shown = ShowAtSpot(decorationCharacterSpot, true, itemId); break;
    case IC::Pet: shown = ShowAtSpot(decorationPetSpot, false, itemId); break;
    case IC::LawnDecoration:
    case IC::WallDecoration:
    case IC::FloorDecoration:
    case IC::CornerDecoration: shown = ShowDecoration(category, itemId); break;
    case IC::Pathway: shown = ShowPathway(itemId); break;
    case IC::Wallpaper:
    case IC::Flooring:
    case IC::Trim: shown = ShowTinyInterior(category, itemId); break;
    case IC::House: shown = ShowHouse(itemId); break;
    case IC::Scroll:
    case IC::CursedScroll: shown = ShowScroll(category, itemId); break;
    default: Warn("CauldronRewardController failed to handle itemTypeCategory " + ToString(category) + " "); break;
  }
  // Each builder has already cleared shown_ through Reset, so a builder that returns null leaves
  // nothing recorded as shown.
  if (shown) shown_ = shown;

  // The caption is set whether or not an object could be built, so the player still reads what was
  // granted.
  const std::string caption = CauldronSceneRules::RewardCaption(category, quantity, Homewise::GetDisplayName(category, itemId),
                                                           [this](std::string_view key) { return l10n(key); });
  // Each label is optional and both get the same text, so this code need not know which layout is
  // on screen.
  if (platform::TextLabel* label = _itemName.Get()) label->SetText(caption);
  if (platform::TextLabel* label = _itemNameMobile.Get()) label->SetText(caption);
}

GameObject* CauldronRewardController::ShowZeraPoints() {
  Reset();
  // This object belongs to the scene and is only switched on and off. Destroying it would leave
  // nothing to show for the next points reward.
  GameObject* object = _zeraPointReward.Get();
  if (!object) return nullptr;
  object->SetActive(true);
  GiveLayer(*object);
  DespawnCurrent = [this] { SetActive(_zeraPointReward, false); };
  return object;
}

GameObject* CauldronRewardController::ShowAtSpot(const platform::Ref<CauldronRewardSpot>& spotRef, bool character, int32_t id) {
  Reset();
  CauldronRewardSpot* spot = spotRef.Get();
  if (!spot) return nullptr;
  character ? spot->SpawnCharacter(id) : spot->SpawnPet(id);
  // The lambda keeps its own copy of the reference and looks the spot up again when it runs, since
  // Reset may come much later, when the spot could be gone.
  DespawnCurrent = [spotRef] {
    if (CauldronRewardSpot* s = spotRef.Get()) s->DestroySpawned(), s->Clear();
  };
  return spot->spawned();
}

GameObject* CauldronRewardController::ShowHouse(int32_t id) {
  Reset();
  // Set before the look-up, so a failed look-up still leaves a valid clean-up behind; destroying
  // the children of an empty parent does nothing.
  DespawnCurrent = [this] { DestroyChildren(houseSpotTransform); };
  platform::Transform* parent = houseSpotTransform.Get();
  std::optional<PropDecoration> house;
  if (Service::Home().HasDecorations()) house = Service::Home().Decorations().GetPropDecorationByType(DecorationType::House, id);
  if (!house || !parent) {
    Warn("Failed to find house with id " + std::to_string(id) + ".");
    return nullptr;
  }
  GameObject* object = SpawnProp(*house, *parent);
  if (!object) return nullptr;
  GiveLayer(*object);
  if (auto* anim = object->GetComponentInChildren<platform::Animator>()) anim->SetBool("HasPlayer", true);
  return object;
}

GameObject* CauldronRewardController::ShowPathway(int32_t id) {
  Reset();
  DespawnCurrent = [this] { DestroyChildren(pathwayTransform); };
  platform::Transform* parent = pathwayTransform.Get();
  std::optional<PropDecoration> path;
  // Without a decoration catalogue the optional stays empty, and the check below treats that like
  // an unknown id.
  if (Service::Home().HasDecorations()) path = Service::Home().Decorations().GetPropDecorationByType(DecorationType::Pathway, id);
  if (!path || !parent) {
    Warn("Failed to find texture for ground selection " + std::to_string(id));
    return nullptr;
  }
  GameObject* object = SpawnProp(*path, *parent);
  if (object) GiveLayer(*object);
  return object;
}

void CauldronRewardController::DespawnDecorations() {
  // Empties all four parents, whichever held the decoration, so the clean-up need not remember the
  // category.
  for (const auto* parent : {&wallDecorationTransform, &cornerDecorationTransform, &floorDecorationTransform, &lawnDecorationTransform})
    DestroyChildren(*parent);
  // Dropped with the decoration, so a later ForceRefit has nothing to work on.
  refitObject = nullptr;
}

GameObject* CauldronRewardController::ShowDecoration(IC category, int32_t id) {
  Reset();
  DespawnCurrent = [this] { DespawnDecorations(); };
  // The last branch takes whatever is not lawn, wall or floor. GetReward sends only the four
  // decoration categories here, so that means corner.
  const platform::Ref<platform::Transform>* parentRef = category == IC::LawnDecoration    ? &lawnDecorationTransform
                                                        : category == IC::WallDecoration ? &wallDecorationTransform
                                                        : category == IC::FloorDecoration ? &floorDecorationTransform
                                                                                          : &cornerDecorationTransform;
  const auto type = DecorationService::ItemTypeToDecorationTypeMap.find(category);
  std::optional<PropDecoration> decoration;
  if (type != DecorationService::ItemTypeToDecorationTypeMap.end() && Service::Home().HasDecorations())
    decoration = Service::Home().Decorations().GetPropDecorationByType(type->second, id);
  platform::Transform* parent = parentRef->Get();
  if (!decoration || !parent) {
    Warn("Failed to find decoration for " + ToString(category) + " " + std::to_string(id));
    return nullptr;
  }
  GameObject* object = SpawnProp(*decoration, *parent);
  if (!object) return nullptr;
  GiveLayer(*object);
  // Recorded before the fit and for floor decorations too, so ForceRefit can reach every
  // decoration shown.
  refitObject = object;
  // A floor decoration stands at its own size on the floor; the rest are scaled to the box.
  if (category != IC::FloorDecoration)
    if (CauldronRewardFitVolume* box = fitVolume.Get()) box->PutObjectInBox(*object);
  return object;
}

GameObject* CauldronRewardController::ShowTinyInterior(IC category, int32_t id) {
  Reset();
  DespawnCurrent = [this] { DestroyChildren(tinyHouseTransform); };
  CauldronRewardTinyInterior* templ = tinyRewardInteriorTemplate.Get();
  platform::Transform* parent = tinyHouseTransform.Get();
  if (!templ || !parent) return nullptr;
  // The room is a fresh copy of the template for each reward, and the clean-up destroys the copy,
  // leaving the template for the next one.
  CauldronRewardTinyInterior* room = CreateFromTemplate(*templ, *parent);
  if (!room) return nullptr;
  room->gameObject()->SetActive(true);
  GiveLayer(*room->gameObject());
  // Init must come before the Activate calls: it makes the copy's own materials and dims all
  // three, and the one call that matches the category then brightens its surface.
  room->Init();
  if (category == IC::Wallpaper) room->ActivateWall(id);
  if (category == IC::Flooring) room->ActivateFloor(id);
  if (category == IC::Trim) room->ActivateTrim(id);
  return room->gameObject();
}

GameObject* CauldronRewardController::ShowScroll(IC category, int32_t id) {
  Reset();
  // Hides both scroll objects, because the look-up below can end on either of them.
  DespawnCurrent = [this] {
    SetActive(scrollReward, false);
    SetActive(decreaseScrollReward, false);
  };
  HomeScrollService* scrolls = Service::Home().HasScrolls() ? &Service::Home().Scrolls() : nullptr;
  if (!scrolls) return nullptr;
  const ScrollDecoration* decoration = nullptr;
  Cauldron3dScroll* object = nullptr;
  if (category == IC::Scroll) decoration = scrolls->GetScrollDecoration(id), object = scrollReward.Get();
  // A cursed scroll comes straight here. An ordinary scroll whose id is not in the first catalogue
  // is tried here as well, and if found it is shown on the decreaseScrollReward object.
  if (!decoration) decoration = scrolls->GetCursedScrollDecoration(id), object = decreaseScrollReward.Get();
  if (!decoration || !object) return nullptr;
  object->gameObject()->SetActive(true);
  if (auto* icon = object->icon.Get()) icon->SetSprite(platform::Sprite::Create(decoration->sprite, {96, 96}));
  GiveLayer(*object->gameObject());
  return object->gameObject();
}

// ---- the daily pop-up

void CauldronCurrencyRewardController::PlayReward(int32_t amount) {
  // An empty text means there is no amount to tell, and the label is left alone.
  if (platform::TextLabel* text = _rewardText.Get())
    if (std::string said = CauldronSceneRules::BrewedPointsText(amount, [this](std::string_view key) { return l10n(key); }); !said.empty())
      text->SetText(std::move(said));
  const int32_t multiplier = Service::Home().UserService().CurrencyMultiplier.Get();
  // The multiplier is itself the index: 2 picks the third sprite, so the list must have at least
  // three. A value below 1 or past the end leaves the images as they are.
  if (multiplier >= 1 && multiplier < static_cast<int32_t>(_multiplierSprites.size()))
    for (const auto& image : _rewardSpriteList)
      if (platform::Image* i = image.Get()) i->SetSprite(_multiplierSprites[multiplier]);
  // Triggered even when the text and sprites were left unchanged, so the pop-up appears on every
  // call.
  if (platform::Animator* anim = _animator.Get()) anim->SetTrigger("Appear");
}

// ---- the developers' tester

void CauldronRewardTester::Update() {
  CauldronRewardController* stage = cauldronRewardController.Get();
  if (!stage) return;
  // Each flag drops before its operation runs, so one raise gives one run. The order matters when
  // several are up in the same frame: clear the stage, show the test item, then fit it again.
  if (reset) reset = false, stage->Reset();
  if (testReward) testReward = false, stage->GetReward(testItemType, testItemId, 1);
  if (forceRefit) forceRefit = false, stage->ForceRefit();
}

namespace {

class CauldronDebug final : public ICauldronDebugSeam {
 public:
  std::vector<std::string> ItemTypeOptions() const override { return CauldronSceneRules::ItemTypeOptions(); }
  bool TestReward(int32_t itemType, int32_t itemId) override {
    auto* tester = platform::Object::FindObjectOfType<CauldronRewardTester>(false);
    // The number is checked against the enum before the cast below, so the tester never holds a
    // category that does not exist.
    if (!tester || !platform::IsKnownEnumNumber<IC>(itemType)) {
      Warn("Cauldron reward test: no cauldron scene is open, or the item type " + std::to_string(itemType) + " is unknown.");
      return false;
    }
    tester->testItemType = static_cast<IC>(itemType);
    tester->testItemId = itemId;
    // Raised after the two fields it depends on. The item is built when the tester's Update next
    // sees the flag, so true means the request was accepted, not that something is already on
    // show.
    tester->testReward = true;
    return true;
  }
};

}  // namespace

void InstallCauldronDebugSeam() {
  // A static object, because the seam is installed by address and must outlive this call.
  static CauldronDebug seam;
  ICauldronDebugSeam::Install(&seam);
}
