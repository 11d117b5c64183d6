// The town's people as the cast builds them: a walk cycle from the animator's "isRunning" and
// the ground covered, a breath while standing, a turn to where the figure walks (whichever way
// its root is mirrored), a body lying down, a ghost pale and see-through, a pet on four legs,
// and the silhouettes of the cast catalog looked up by role.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "client/world/art/FigureArt.h"
#include "client/world/cast/CastSilhouettes.h"
#include "client/world/cast/HxmCharacter.h"
#include "client/world/ghosts/Silhouettes.h"
#include "client/world/presentation/CharacterAnimationController.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/WorldRenderers.h"
#include "tests/client/world/WorldFixture.h"

namespace worldtest {
namespace {

using platform::Vector3;
using platform::render::BlendMode;
using platform::render::MaterialKind;

float Pitch(const platform::Ref<platform::Transform>& limb) {
  // The swing around x, from where the limb's lower end points.
  const Vector3 down = limb->localRotation() * Vector3{0, -1, 0};
  return std::atan2(-down.z, -down.y) * 180 / 3.14159265f;
}

class FiguresTest : public WorldFixture {
 protected:
  FiguresTest() {
    Phase(GamePhase::LOBBY);
    Me(0);
  }
  FigureRig& FigureAt(int32_t seat) {
    HxmCharacter* c = At(seat);
    EXPECT_NE(c, nullptr);
    return *c->GetComponent<FigureRig>();
  }
};

TEST_F(FiguresTest, AWalkingFigureSwingsOppositeArmsAndLegsAndFacesWhereItGoesAStandingOneBreathes) {
  Seat(1, 101, 1, 0, {0, 2, 0});
  env.engine.Step(0.02);
  FigureRig& rig = FigureAt(1);
  HxmCharacter& c = *At(1);
  auto* animations = c.GetComponent<CharacterAnimationController>();
  ASSERT_NE(animations, nullptr);

  // Walking to the right (+x) at ten units a second: the legs swing apart, an arm against
  // each leg, and the figure turns to face +x.
  animations->SetRunning(true);
  float widest = 0;
  bool opposite = true;
  for (int i = 0; i < 40; ++i) {
    c.transform()->SetPosition(c.transform()->position() + Vector3{0.2f, 0, 0});
    rig.Animate(0.02f);
    const float left = Pitch(rig.leftLeg), right = Pitch(rig.rightLeg), arm = Pitch(rig.leftArm);
    widest = std::max(widest, std::fabs(left - right));
    if (std::fabs(left) > 5 && (left > 0) == (arm > 0)) opposite = false;
  }
  EXPECT_GT(widest, 30) << "the legs swing apart";
  EXPECT_TRUE(opposite) << "the left arm swings against the left leg";
  EXPECT_NEAR(rig.heading(), 90, 1) << "it faces where it walks";
  EXPECT_GT(rig.walkAmount(), 0.99f);
  const float phase = rig.stridePhase();

  // Mirrored to face left, the figure keeps its own shape and still faces the way it goes.
  c.transform()->SetLocalScale({-1, 1, 1});
  for (int i = 0; i < 20; ++i) {
    c.transform()->SetPosition(c.transform()->position() - Vector3{0.2f, 0, 0});
    rig.Animate(0.02f);
  }
  EXPECT_NEAR(rig.heading(), -90, 1);
  EXPECT_NEAR(rig.body->lossyScale().x, 1, 0.001f) << "the mirror is taken off the figure";
  const Vector3 looks = rig.body->TransformPoint(Vector3::Forward()) - rig.body->TransformPoint({});
  EXPECT_NEAR(looks.x, -1, 0.01f) << "it looks to the left in the world";

  // Standing: the limbs come to rest within a few frames, the stride stops, the chest breathes.
  animations->SetRunning(false);
  for (int i = 0; i < 20; ++i) rig.Animate(0.02f);
  EXPECT_EQ(rig.walkAmount(), 0);
  EXPECT_NEAR(Pitch(rig.leftLeg), 0, 0.5f);
  const float stopped = rig.stridePhase();
  float low = 10, high = 0;
  for (int i = 0; i < 200; ++i) {
    rig.Animate(0.02f);
    low = std::min(low, rig.torso->localScale().y), high = std::max(high, rig.torso->localScale().y);
  }
  EXPECT_EQ(rig.stridePhase(), stopped);
  EXPECT_NE(phase, 0);
  EXPECT_GT(high - low, 0.02f) << "a standing figure breathes";
  EXPECT_LT(high - low, 0.1f) << "a little";
}

TEST_F(FiguresTest, TheSkinsWearTheirPortraitsLooksLitAndTwoSkinsDiffer) {
  Seat(0, 100, 0, 0, {0, 2, 0});
  Seat(1, 101, 2, 0, {5, 2, 0});
  env.engine.Step(0.02);
  const FigureRig& a = FigureAt(0);
  const FigureRig& b = FigureAt(1);
  EXPECT_EQ(a.look().coat, FigureLookOfSkin(0).coat);
  EXPECT_EQ(b.look().coat, FigureLookOfSkin(2).coat);
  EXPECT_NE(a.look().hairStyle, b.look().hairStyle);
  EXPECT_NE(a.parts.size(), b.parts.size()) << "a hat is not short hair";
  for (const auto& p : a.parts) {
    const auto material = p.renderer->sharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->kind(), MaterialKind::Lit);
    EXPECT_EQ(material->blendMode(), BlendMode::Opaque) << "drawn in the depth buffer";
  }
  // Another skin of a character wears the character's face and hair, in its own coat and hat.
  const FigureLook own = FigureLookOfSkin(1), other = FigureLookOfSkin(101, 1);
  EXPECT_EQ(other.skin, own.skin);
  EXPECT_EQ(other.hair, own.hair);
  EXPECT_NE(other.coat, own.coat);
  EXPECT_TRUE(other.hat);
  EXPECT_FALSE(own.hat);
  // The fifteen portraits' looks are fifteen different people.
  for (int32_t i = 0; i < 15; ++i)
    for (int32_t j = i + 1; j < 15; ++j) {
      const FigureLook x = FigureLookOfSkin(i), y = FigureLookOfSkin(j);
      EXPECT_FALSE(x.skin == y.skin && x.hair == y.hair && x.coat == y.coat && x.hairStyle == y.hairStyle) << i << " and " << j;
    }
}

TEST_F(FiguresTest, ABodyLiesOnTheGroundAGhostIsPaleAndSeeThroughAPetStandsOnFourLegs) {
  Seat(1, 101, 1, 1, {0, 2, 0});
  Feed<DeadBodyObservation>(ObservationStatus::STARTED, [](DeadBodyState& d) { d.playerPosition = 1; });
  env.engine.Step(0.02);
  HxmCharacter* body = world->GetDeadBody(1);
  ASSERT_NE(body, nullptr);
  FigureRig* lying = body->GetComponent<FigureRig>();
  ASSERT_NE(lying, nullptr);
  EXPECT_TRUE(lying->lying());
  const Vector3 up = lying->body->rotation() * Vector3::Up();
  EXPECT_NEAR(up.y, 0, 0.01f) << "the body lies flat";
  const platform::Bounds bounds = platform::render::BoundsUnder(*body->gameObject());
  EXPECT_LT(bounds.size().y, 2) << "no higher than a body on its back";
  EXPECT_GT(bounds.size().z, 4) << "and as long as a person";

  Pet* pet = world->GetPetAtPosition(1);
  ASSERT_NE(pet, nullptr);
  const FigureRig* animal = pet->GetComponent<FigureRig>();
  ASSERT_NE(animal, nullptr);
  EXPECT_EQ(animal->kind, FigureRig::Kind::Animal);
  EXPECT_TRUE(animal->leftArm && animal->rightArm && animal->leftLeg && animal->rightLeg) << "four legs";

  // A ghost avatar of a seat without a living one makes a ghost character.
  GhostSeat(2, 302, 2);
  HxmCharacter* ghost = At(2);
  ASSERT_NE(ghost, nullptr);
  ASSERT_TRUE(ghost->isGhost);
  const FigureRig* pale = ghost->GetComponent<FigureRig>();
  ASSERT_NE(pale, nullptr);
  EXPECT_TRUE(pale->isGhost());
  for (const auto& p : pale->parts) {
    EXPECT_EQ(p.renderer->sharedMaterial()->blendMode(), BlendMode::Transparent);
    EXPECT_LT(p.renderer->sharedMaterial()->color().a, 0.8f);
  }
}

TEST_F(FiguresTest, AGhostSilhouetteWalksAsItsRolesFigureInItsFactionsColour) {
  Phase(GamePhase::PLAY, PlayPhase::NIGHT);
  Feed<SilhouetteAvatarObservation>(ObservationStatus::STARTED, [](SilhouetteAvatarState& d) {
    d.guid = 700;
    d.isMe = false;
    d.location = {5, 2, 5};
    d.silhouetteRole = Role::JAILOR;
  });
  PlayerSilhoutteCharacter* silhouette = world->GetSilhouette(700);
  ASSERT_NE(silhouette, nullptr);
  const FigureRig* figure = silhouette->GetComponent<FigureRig>();
  ASSERT_NE(figure, nullptr);
  EXPECT_TRUE(figure->isSilhouette());
  EXPECT_TRUE(figure->isGhost());
  EXPECT_EQ(figure->silhouetteColor(), FactionColorOf(FactionType::ZERA));
  ASSERT_NE(silhouette->GetComponent<PlayerSilhouetteModel>(), nullptr);
  EXPECT_EQ(silhouette->GetComponent<PlayerSilhouetteModel>()->role, Role::JAILOR);
}

// The catalog's lists, or the cast's own silhouettes when it has none: a ghost by role (an
// error for a role the lists leave out), a stage silhouette by id (silhouette 0 for an unknown
// one), and entries that make no sense dropped with a warning.
TEST_F(FiguresTest, GhostsByRoleStageSilhouettesByIdWithTheCastsOwnWhenTheCatalogHasNone) {
  const auto errors = [&](const std::string& text) {
    return std::count_if(logs.lines.begin(), logs.lines.end(), [&](const auto& l) { return l.text.find(text) != std::string::npos; });
  };
  const CastSilhouettes none = CastSilhouettes::FromCatalogText(R"({"characterAssets": []})");
  EXPECT_EQ(none.PlayerSilhouetteTemplate(Role::JAILOR), CastSilhouettes::FactionTemplate(FactionType::ZERA));
  EXPECT_NE(none.PlayerSilhouetteTemplate(Role::JAILOR), none.PlayerSilhouetteTemplate(Role::CONJURER))
      << "the coven's silhouette is not the town's";
  EXPECT_TRUE(platform::Templates::IsRegistered(*none.SilhouetteTemplate(static_cast<int32_t>(Role::PIRATE))));

  const std::string jailor = std::to_string(static_cast<int>(Role::JAILOR));
  const CastSilhouettes listed = CastSilhouettes::FromCatalogText(
      R"({"silhouetteAssets": [{"templateKey": "S/Zero", "silhouetteId": 0}, {"templateKey": "S/Seven", "silhouetteId": 7},
                               {"silhouetteId": 9}, "junk"],
          "playerSilhouetteAssets": [{"templateKey": "G/Jailor", "roleId": )" + jailor + R"(}]})");
  EXPECT_EQ(listed.silhouetteAssets.size(), 2u);
  EXPECT_GE(errors("left out"), 2) << "the two broken entries are logged";
  EXPECT_EQ(listed.PlayerSilhouetteTemplate(Role::JAILOR), std::optional<std::string>("G/Jailor"));
  EXPECT_EQ(listed.PlayerSilhouetteTemplate(Role::CONJURER), std::nullopt);
  EXPECT_EQ(errors("Failed to find playerSilhouetteAssetsByRole for role " + std::to_string(static_cast<int>(Role::CONJURER))), 1);
  EXPECT_EQ(listed.SilhouetteTemplate(7), std::optional<std::string>("S/Seven"));
  EXPECT_EQ(listed.SilhouetteTemplate(42), std::optional<std::string>("S/Zero")) << "an unknown id shows silhouette 0";
  EXPECT_EQ(errors("Failed to find silhouette 42"), 1);
  EXPECT_EQ(CastSilhouettes::FromCatalogText("not json").silhouetteAssets.size(), 0u);
}

}  // namespace
}  // namespace worldtest
