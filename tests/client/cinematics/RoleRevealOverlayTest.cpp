/*
 * Checks the overlay that shows the player the dealt role during the reveal phase. A test sets the
 * phase, then deals an identity, and the overlay reacts within that write: it fills its labels,
 * stages a character model and enters the shared full-screen registry. It goes when its time is up
 * or when the phase moves on, while another overlay takes just the model and the registry entry.
 * The last tests follow the overlay's camera, which joins the main camera's stack and draws the
 * staged model into a texture for the stage.
 */
#include <gtest/gtest.h>

#include "client/cinematics/overlays/RoleRevealOverlayController.h"
#include "client/game/GameModelWrites.h"
#include "client/shell/ClientRoleExtensions.h"
#include "platform/ui/Graphic.h"
#include "client/world/cast/CharacterModel.h"
#include "client/game/Gamewise.h"
#include "rules/observations/PlayerObservations.h"
#include "tests/client/cinematics/OverlayFixture.h"

namespace cinematicstest {
namespace {

class RoleRevealOverlayTest : public OverlayFixture {
 protected:
  RoleRevealOverlayTest() {
    overlay = Make<RoleRevealOverlayController>("Cinematics/Overlays/RoleRevealOverlay");
    Ready();
    env.engine.StepFrames(1);  // the overlay follows the identity once the services are up
  }
  // The overlay looks at the phase as the identity arrives, so Show has to come before this call:
  // a role dealt during name picking raises nothing.
  void Dealt(Role role, FactionType faction) {
    auto identity = std::make_shared<PlayerIdentityData>();
    identity->role = role;
    identity->faction = faction;
    GameModelWrites::Of(Sim().myIdentity).ForceSet(identity);
  }
  RoleRevealOverlayController* overlay = nullptr;
};

TEST_F(RoleRevealOverlayTest, TheDealtRoleShowsForTheRevealsLengthOnlyInTheRevealPhase) {
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(mainCamera->StackContains(overlay->OverlayCamera.Get()));
  EXPECT_FALSE(overlay->IsShowing());

  Show(GamePhase::PICK_NAMES);
  Dealt(Role::MAYOR, FactionType::ZERA);
  EXPECT_FALSE(overlay->IsShowing()) << "nothing of the reveal during name picking";
  EXPECT_TRUE(Registered().empty());

  Show(GamePhase::ROLE_REVEAL);
  // Dealt again because the first deal fell in the wrong phase. The COVEN faction is chosen so
  // that the check on the traitor elements has something to rule out.
  Dealt(Role::MAYOR, FactionType::COVEN);
  ASSERT_TRUE(overlay->IsShowing());
  EXPECT_FLOAT_EQ(overlay->totalDuration, Tuning::ROLE_REVEAL_TIME);
  EXPECT_EQ(Registered(), std::vector<BaseCinematicOverlayController*>{overlay});
  EXPECT_EQ(overlay->RoleTitleTextZera->text(), ClientRoleExtensions::ToDisplayString(Role::MAYOR));
  EXPECT_EQ(overlay->RoleBlurbTextZera->text(), Text("GUI_ROLE_BLURB_MAYOR")) << "the key takes the role's name";
  // The equality above would also hold if a failed lookup gave back the key on both sides, so this
  // check rules the raw key out.
  EXPECT_NE(overlay->RoleBlurbTextZera->text(), "GUI_ROLE_BLURB_MAYOR") << "the shipped table has the blurb";
  EXPECT_TRUE(overlay->TownieElements->activeSelf());
  EXPECT_FALSE(overlay->TraitorElements->activeSelf()) << "the traitor dressing never shows, whatever the faction";
  const auto models = Children(overlay->PlayerSpot);
  ASSERT_EQ(models.size(), 1u);
  EXPECT_EQ(models[0]->name(), "CinematicCharacterModel");
  EXPECT_EQ(models[0]->GetComponent<platform::CapsuleCollider>(), nullptr);
  EXPECT_EQ(models[0]->GetComponent<platform::Rigidbody>(), nullptr);
  EXPECT_EQ(models[0]->layer(), overlay->PlayerSpot->layer());
  // The template has a child named Body, and the layer must reach it too: the camera picks what it
  // draws by layer, so a child left behind could be missing from the picture.
  EXPECT_EQ(models[0]->transform()->GetChild(0)->gameObject()->layer(), overlay->PlayerSpot->layer());

  // The two runs stop 0.2 s before and 0.2 s after the end of the reveal time.
  env.engine.RunFor(Tuning::ROLE_REVEAL_TIME - 0.2);
  EXPECT_TRUE(overlay->IsShowing());
  env.engine.RunFor(0.4);
  EXPECT_FALSE(overlay->IsShowing());
  EXPECT_TRUE(Children(overlay->PlayerSpot).empty());
  EXPECT_TRUE(Registered().empty());
  EXPECT_FALSE(GameServices::Instance().Interface().HasFullScreenUI());
}

TEST_F(RoleRevealOverlayTest, AnotherOverlayTakesTheCharacterAtOnceAndTheLabelsStayUntilTheTimeIsUp) {
  ASSERT_NE(overlay, nullptr);
  Show(GamePhase::ROLE_REVEAL);
  Dealt(Role::SHERIFF, FactionType::ZERA);
  ASSERT_EQ(Children(overlay->PlayerSpot).size(), 1u);
  OtherOverlay& other = *platform::GameObject::Create("Other").AddComponent<OtherOverlay>();
  // Registering the other overlay is what pushes this one out; nothing calls the role overlay
  // directly.
  other.AddFullscreenUI();
  EXPECT_TRUE(Children(overlay->PlayerSpot).empty());
  EXPECT_EQ(Registered(), std::vector<BaseCinematicOverlayController*>{&other});
  EXPECT_TRUE(overlay->IsShowing());
  EXPECT_EQ(overlay->RoleTitleTextZera->text(), ClientRoleExtensions::ToDisplayString(Role::SHERIFF));
  env.engine.RunFor(Tuning::ROLE_REVEAL_TIME + 0.2);
  EXPECT_FALSE(overlay->IsShowing());
  // The registry is shared and holds plain pointers, so the test takes its own overlay off the
  // list before it ends.
  other.RemoveFullscreenUI();
}

TEST_F(RoleRevealOverlayTest, TheRevealEndsWithItsPhase) {
  ASSERT_NE(overlay, nullptr);
  Show(GamePhase::ROLE_REVEAL);
  Dealt(Role::MAYOR, FactionType::ZERA);
  // Two seconds are well short of the reveal time, so what ends the overlay below is the phase and
  // not its timer.
  env.engine.RunFor(2);
  ASSERT_TRUE(overlay->IsShowing());
  Show(GamePhase::PLAY, PlayPhase::DISCUSSION);
  env.engine.StepFrames(1);
  EXPECT_FALSE(overlay->IsShowing()) << "a short reveal phase leaves no overlay over the day";
  EXPECT_TRUE(Registered().empty());
}

TEST_F(RoleRevealOverlayTest, TheOverlayCameraLeavesTheStackWithTheOverlay) {
  ASSERT_NE(overlay, nullptr);
  platform::Camera* camera = overlay->OverlayCamera.Get();
  ASSERT_TRUE(mainCamera->StackContains(camera));
  // A second call for a camera already in the stack must leave one entry.
  BaseCinematicOverlayController::AddOverlayCamera(camera);
  EXPECT_EQ(mainCamera->cameraStack().size(), 1u) << "added once";
  platform::Object::Destroy(overlay->gameObject());
  // A frame is run so that the destruction has taken effect before the stack is read.
  env.engine.StepFrames(1);
  EXPECT_TRUE(mainCamera->cameraStack().empty());
  GameServices::Instance().Camera().SetMainCamera(nullptr);
  BaseCinematicOverlayController::AddOverlayCamera(mainCamera);  // no main camera: nothing happens
}

// The spot holds the local player's model dressed in the seat's skin, and the stage shows the
// picture the overlay's camera draws of it; the camera draws only while the stage is shown.
TEST_F(RoleRevealOverlayTest, TheSpotHoldsTheDressedModelWhoseCameraPictureTheStageShows) {
  ASSERT_NE(overlay, nullptr);
  // Set before the role is dealt, since the model is dressed when it is staged. Seat 2 wears skin
  // 1 + 2 % 3 = 3 in the fixture.
  Sim().myPosition = 2;
  platform::Camera* camera = overlay->OverlayCamera.Get();
  ASSERT_NE(camera->targetTexture(), nullptr);
  env.engine.StepFrames(1);
  EXPECT_FALSE(camera->enabled()) << "nothing to draw while hidden";

  Show(GamePhase::ROLE_REVEAL);
  Dealt(Role::MAYOR, FactionType::ZERA);
  ASSERT_TRUE(overlay->IsShowing());
  env.engine.StepFrames(1);
  EXPECT_TRUE(camera->enabled());
  const auto models = Children(overlay->PlayerSpot);
  ASSERT_EQ(models.size(), 1u);
  const auto* model = models[0]->GetComponent<CharacterModel>();
  ASSERT_NE(model, nullptr);
  const size_t me = static_cast<size_t>(Gamewise::GetMyPosition());
  const int32_t mySkin = Store().playerCustomizationSelectionsObservations[me].Data->skinId;
  EXPECT_EQ(model->skinId, mySkin) << "dressed in the seat's skin";
  // The fixture gives each cast record the same number as character and as skin, so one value
  // serves both checks.
  EXPECT_EQ(model->characterId, mySkin) << "the cast's record of that skin";
  // The mask has one bit per layer, so the spot's layer number is shifted into place before the
  // test.
  EXPECT_NE(camera->cullingMask() & (1u << overlay->PlayerSpot->layer()), 0u) << "the camera draws the spot's layer";

  const platform::RawImage* view = nullptr;
  // Climbs from the spot's parent towards the root and searches below each ancestor, so it finds
  // the picture nearest to the spot. It stops at the first hit or when no parent is left, and the
  // assert below catches the second case.
  for (platform::GameObject* stage = overlay->PlayerSpot->transform()->parent()->gameObject(); stage && !view;
       stage = stage->transform()->parent() ? stage->transform()->parent()->gameObject() : nullptr)
    view = stage->GetComponentInChildren<platform::RawImage>(true);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->texture(), camera->targetTexture()) << "the stage shows the camera's picture";
  // Siblings on a canvas are drawn in order, so index 0 puts the picture behind the rest of the
  // stage.
  EXPECT_EQ(view->transform()->GetSiblingIndex(), 0) << "under the stage's texts and spots";
}

}  // namespace
}  // namespace cinematicstest
