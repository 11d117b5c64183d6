// What the town shows of a character: the name over it, its named animations, its facing and
// its place in the characters' drawing order.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "client/game/CharacterLayering.h"
#include "client/game/GameServices.h"
#include "client/world/cast/CharacterModel.h"
#include "client/world/cast/CharacterZoning.h"
#include "client/world/presentation/CharacterAnimationController.h"
#include "client/world/presentation/CharacterSpriteMaterial.h"
#include "client/world/presentation/HxmCharacterNametag.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderLayers.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Camera.h"
#include "tests/client/world/WorldFixture.h"
#include "tests/support/ShippedContent.h"

namespace {

using platform::GameObject;
using platform::Vector3;

// The HUD's side of the nametags: tags that remember what they were told.
class RecordingTag final : public platform::Component, public IHudNametagSeam {
 public:
  // The colour and the owner start at NONE and null, so a test can tell a tag that was never told
  // anything from one that was.
  std::string text;
  NametagColor color = NametagColor::NONE;
  platform::Component* owner = nullptr;
  void SetText(const std::string& t) override { text = t; }
  void SetColor(NametagColor c) override { color = c; }
  void SetOwner(platform::Component* o) override { owner = o; }
};

class RecordingPanel final : public IHudNametagPanelSeam {
 public:
  // While this is false the panel hands out no tag, which stands for a HUD that is not ready yet.
  bool open = true;
  platform::Component* CreateNameTag() override {
    if (!open) return nullptr;
    // The tag is an object of its own, not a child of the character. It does not vanish with the
    // character's hierarchy, so the nametag has to remove it.
    return GameObject::Create("Tag").AddComponent<RecordingTag>();
  }
};

class PresentationTest : public worldtest::WorldFixture {
 protected:
  PresentationTest() {
    // The shipped layer table: the zone layers and the ninety "Player" sorting layers.
    std::ifstream in(testsupport::ShippedContentRoot() / "Data" / "RenderLayers.json");
    std::stringstream text;
    text << in.rdbuf();
    // The layer table must be loaded before Layers::LookUp, which looks the layers up in it. The
    // panel is registered before any test seats a character, so a nametag finds it from its first
    // frame.
    platform::render::LoadRenderLayers(text.str());
    Layers::LookUp();
    GameServices::Instance().Interface().RegisterHudNametagPanel(&panel);
    Me(0);
    Phase(GamePhase::LOBBY);
  }
  // The services outlive the test while the panel is a member of this fixture, so it is
  // unregistered before it is destroyed.
  ~PresentationTest() override { GameServices::Instance().Interface().UnregisterNametagPanel(); }

  // Gives null for an empty seat, for a character without a nametag and for a nametag that has no
  // tag yet, so a test may ask at any time.
  RecordingTag* TagOf(int32_t position) {
    HxmCharacter* c = At(position);
    auto* nametag = c ? c->GetComponent<HxmCharacterNametag>() : nullptr;
    return nametag ? dynamic_cast<RecordingTag*>(nametag->hudNametag.Get()) : nullptr;
  }
  // False both for a hidden tag and for no tag at all. A test that means hidden has to know from
  // elsewhere that the tag exists.
  bool Shown(int32_t position) {
    RecordingTag* tag = TagOf(position);
    return tag && tag->gameObject()->activeSelf();
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) env.engine.Step();
  }

  RecordingPanel panel;
};

TEST_F(PresentationTest, TheNameFollowsTheSeatAndTheTagShowsOnlyInTheViewersZoneOutsideCinematics) {
  Seat(0, 100, 0);
  Seat(1, 101, 1);
  // Only the account name is given, no picked name, so the tag has to fall back on the account
  // name.
  Feed<DiscussionPlayerObservation>(ObservationStatus::UPDATED, [](DiscussionPlayerState& d) {
    d.position = 1;
    d.valid = true;
    d.accountName = "bo_account";
    d.lobbyIcon = 1;
  });
  Step(2);
  RecordingTag* bo = TagOf(1);
  ASSERT_NE(bo, nullptr);
  // The HUD hangs its tag a fixed height over what it follows: a point of the character's
  // own, placed so that the name sits just over the figure's head.
  ASSERT_NE(bo->owner, nullptr);
  EXPECT_EQ(bo->owner->transform()->parent(), At(1)->transform());
  // The top of the figure is measured from what it renders, and the name's height is the anchor
  // plus the lift the HUD adds. The name must lie above the head, but by less than 1.5 units.
  const float head = platform::render::BoundsUnder(*At(1)->gameObject(), true).max().y;
  const float name = bo->owner->transform()->position().y + HxmCharacterNametag::kHudTagLift;
  EXPECT_GT(name, head);
  EXPECT_LT(name, head + 1.5f);
  EXPECT_EQ(bo->text, CharacterNametagRules::ElderStarName("bo_account")) << "the account name, with the elder's star in the lobby";
  EXPECT_EQ(bo->color, NametagColor::WHITE);
  EXPECT_EQ(bo->gameObject()->name(), "bo_accountNametag");
  EXPECT_TRUE(Shown(1));

  // The lobby icon stays 1, so the star can only disappear because of the new phase.
  Feed<DiscussionPlayerObservation>(ObservationStatus::UPDATED, [](DiscussionPlayerState& d) {
    d.position = 1;
    d.valid = true;
    d.accountName = "bo_account";
    d.gameName = "Bo";
    d.lobbyIcon = 1;
  });
  Phase(GamePhase::PLAY, PlayPhase::DAY);
  Step();
  EXPECT_EQ(bo->text, "Bo") << "the picked name, and no star once the game runs";

  // A cinematic hides every tag and its end brings them back.
  town.cinematic = true;
  Step();
  EXPECT_FALSE(Shown(0));
  EXPECT_FALSE(Shown(1));
  town.cinematic = false;
  Step();
  EXPECT_TRUE(Shown(0));
  EXPECT_TRUE(Shown(1));

  // A character in another zone than the viewer's wears no tag.
  At(1)->zoning->WarpToZone(4);
  // No frame runs after the change of zone, unlike with the cinematic above, so the tag has to be
  // hidden within the call.
  EXPECT_FALSE(Shown(1));
  At(1)->zoning->WarpToZone(-1);
  EXPECT_TRUE(Shown(1));
}

TEST_F(PresentationTest, WithoutAPanelTheTagIsAskedForAgainOnLaterFrames) {
  panel.open = false;
  Seat(0, 100, 0);
  // In each of these frames the closed panel can only answer null. The nametag must bear that and
  // ask again, since one frame after the panel opens the tag is there with its name.
  Step(3);
  EXPECT_EQ(TagOf(0), nullptr);
  panel.open = true;
  Step();
  ASSERT_NE(TagOf(0), nullptr);
  EXPECT_EQ(TagOf(0)->text, "P0");
  EXPECT_TRUE(Shown(0));
  // Taken while the character still exists, because TagOf cannot reach the tag once the character
  // is gone.
  const platform::Ref<GameObject> tag(TagOf(0)->gameObject());
  platform::Object::Destroy(At(0)->gameObject());
  Step(2);
  EXPECT_FALSE(tag.IsAlive()) << "the tag goes with its character";
}

// An animator whose states are entered by the trigger of the same name, from any state.
std::shared_ptr<platform::AnimatorController> TriggerController(const std::vector<std::string>& triggers) {
  auto controller = std::make_shared<platform::AnimatorController>();
  // Neither of these two states gets a trigger here, so a test that finds the animator in one of
  // them after another state knows that it was entered directly.
  controller->states.emplace_back("Idle");
  controller->states.emplace_back("GhostIdle");
  for (const std::string& t : triggers) {
    controller->parameters.push_back({t, platform::AnimatorControllerParameterType::Trigger, 0});
    controller->states.emplace_back(t);
    platform::AnimatorTransition to;
    // This is the index of the state added just above, so it must be computed after that. With the
    // two idle states in front, the first trigger leads to state 2.
    to.to = static_cast<int>(controller->states.size()) - 1;
    to.conditions.push_back({platform::AnimatorConditionMode::If, t, 0});
    controller->transitions.push_back(to);
  }
  // No transition depends on this parameter; it exists so that SetRunning has something to write
  // and the test can read it back.
  controller->parameters.push_back({"isRunning", platform::AnimatorControllerParameterType::Bool, 0});
  return controller;
}

TEST_F(PresentationTest, NamedAnimationsPlayTheirStatesOnTheCharacterAndItsListedChildren) {
  const std::vector<std::string> triggers{"Kill", "Death", "Dead", "BurningKill", "Victory", "BodyReport", "OnTrial", "Hanging"};
  GameObject& object = GameObject::Create("Figure");
  auto* animator = object.AddComponent<platform::Animator>();
  animator->SetRuntimeAnimatorController(TriggerController(triggers));
  GameObject& childObject = GameObject::Create("Hat", *object.transform());
  auto* childAnimator = childObject.AddComponent<platform::Animator>();
  childAnimator->SetRuntimeAnimatorController(TriggerController(triggers));
  auto* child = childObject.AddComponent<ChildAnimation>();
  // The child is passed only the triggers it lists. Its controller knows all of them, so when it
  // stays in Idle the list is the reason and not a missing state.
  child->triggers = {"Kill"};
  auto* model = object.AddComponent<CharacterModel>();
  model->animationChildren.emplace_back(child);
  auto* controller = object.AddComponent<CharacterAnimationController>();

  // A dead body told to lie dead before it started plays it once it starts.
  controller->SetAnimation(CharacterAnimation::DEAD);
  Step(2);
  EXPECT_EQ(animator->currentStateName(), "Dead");
  EXPECT_EQ(childAnimator->currentStateName(), "Idle") << "the child does not list Dead";

  struct Case {
    CharacterAnimation animation;
    const char* state;
  };
  const Case cases[] = {
      {CharacterAnimation::KILL, "Kill"},          {CharacterAnimation::KILLED, "Death"},   {CharacterAnimation::IDLE, "Idle"},
      {CharacterAnimation::POISONED, "Death"},     {CharacterAnimation::BURN, "BurningKill"},
      {CharacterAnimation::BURNED, "Death"},       {CharacterAnimation::LYNCHED, "Death"},  {CharacterAnimation::VICTORY, "Victory"},
      {CharacterAnimation::GASP, "BodyReport"},    {CharacterAnimation::IDLE, "Idle"},
  };
  // The rows run in order on one animator. Several animations share the state Death, so the state
  // alone cannot tell them apart, and lastAnimation is checked as well.
  for (const Case& c : cases) {
    controller->SetAnimation(c.animation);
    Step();
    EXPECT_EQ(animator->currentStateName(), c.state) << platform::EnumToString(c.animation);
    EXPECT_EQ(controller->lastAnimation, c.animation);
  }
  controller->SetAnimation(CharacterAnimation::KILL);
  Step();
  EXPECT_EQ(childAnimator->currentStateName(), "Kill") << "a listed trigger reaches the child";

  for (CharacterAnimation unhandled : {CharacterAnimation::DESCEND, CharacterAnimation::EMERGE}) {
    controller->SetAnimation(unhandled);
    // No frame is needed here: the line is logged within the call.
    EXPECT_TRUE(testsupport::HasLine(logs, "Unhandled animation: " + platform::EnumToString(unhandled)));
  }
  controller->GetHung();
  EXPECT_TRUE(controller->RecentlyHung());
  controller->SetToGhost();
  EXPECT_EQ(animator->currentStateName(), "GhostIdle");
  controller->SetRunning(true);
  EXPECT_TRUE(animator->GetBool("isRunning"));

  // Without an animator each call only warns.
  GameObject& bare = GameObject::Create("Bare");
  auto* lonely = bare.AddComponent<CharacterAnimationController>();
  // The frame lets the controller start. An animation set before that is held back until the
  // start, as with DEAD above, and here the call itself is to find the animator missing.
  Step();
  lonely->SetAnimation(CharacterAnimation::KILL);
  EXPECT_TRUE(testsupport::HasLine(logs, "Playing animation: Kill on Bare but our animator is null!"));
}

TEST_F(PresentationTest, TheSeatsAnimationsAreTheStandingCharactersAndFollowAShuffle) {
  Seat(0, 100, 0);
  Seat(1, 101, 1);
  EXPECT_EQ(cast.GetAnimationController(0), At(0)->GetComponent<CharacterAnimationController>());
  EXPECT_EQ(cast.GetAnimationController(1), At(1)->GetComponent<CharacterAnimationController>());
  // Stopping the avatar empties the seat, and the lookup by position must then give null and not
  // the controller of the character that left.
  Avatar(1, 101, {0, 0, 0}, -1, ObservationStatus::STOPPED);
  EXPECT_EQ(cast.GetAnimationController(1), nullptr);
}

TEST_F(PresentationTest, TheFacingTurnsOnlyForMovesAcrossTheCameraThatAreLongEnough) {
  GameObject& cameraObject = GameObject::Create("Camera");
  town.camera.mainCamera = cameraObject.AddComponent<platform::Camera>();
  // The camera looks along +z turned a quarter round, so its right is world -z.
  cameraObject.transform()->SetRotation(platform::Quaternion::Euler(0, 90, 0));
  GameObject& object = GameObject::Create("Figure");
  // Three different values for the scale show that turning changes only the sign of x and keeps
  // its size, and leaves y alone.
  object.transform()->SetLocalScale({2, 3, 1});
  auto* material = object.AddComponent<CharacterSpriteMaterial>();
  const Vector3 right = cameraObject.transform()->right();
  struct Case {
    Vector3 moved;
    float scaleX;  // after the move, starting from facing right
    const char* why;
  };
  const Case cases[] = {
      {right * -1, -2, "a full move to the camera's left faces left"},
      {right * 0.14f, 2, "just over the threshold (0.0196 < 0.02 would not be)"},
      {right * -0.141f, 2, "0.0199 squared: too short to count"},
      {{1, 0, 0}, 2, "straight along the camera's view line keeps the facing"},
      {right * 3 + Vector3{2, 0, 0}, 2, "the part across the view decides"},
  };
  for (const Case& c : cases) {
    // Every row starts from facing right, so none depends on the one before it, and a scale of 2
    // means that the facing was kept.
    material->SetFacing(true);
    material->CheckFlipSprite(c.moved);
    // Only the part of the move along the camera's right counts. In the last row that right is {0,
    // 0, -1}, so the move is {2, 0, -3}: 3 units to the right and 2 along the view, which keeps it
    // facing right.
    EXPECT_FLOAT_EQ(object.transform()->localScale().x, c.scaleX) << c.why;
    EXPECT_FLOAT_EQ(object.transform()->localScale().y, 3);
  }
  // The camera's right is world z here, so both places tried below lie at 0 across its view. The
  // facing therefore has to come from the world x: -1 faces right and 1 faces left.
  object.transform()->SetPosition({-1, 0, 0});
  material->FaceTheMiddle();
  EXPECT_FLOAT_EQ(object.transform()->localScale().x, 2) << "left of the centre line faces right";
  object.transform()->SetPosition({1, 0, 0});
  material->FaceTheMiddle();
  EXPECT_FLOAT_EQ(object.transform()->localScale().x, -2);
}

// A sorted thing at a fixed place that counts the layers it was given.
class Marker final : public ILayerable {
 public:
  Marker(Vector3 at, float offset = 0) : at_(at), offset_(offset) {}
  // The sorting value is kept for the sorter and handed back unchanged by GetSortingValue; the
  // marker computes nothing itself.
  void CacheSortingValue(float v) override { value_ = v; }
  void SetLayer(int32_t id) override {
    layer = id;
    ++writes;
  }
  Vector3 GetPosition() const override { return at_; }
  float GetSortingValue() const override { return value_; }
  float GetSortingOffset() const override { return offset_; }
  // Changes only the position. The sorter learns of it when it next asks for GetPosition.
  void MoveTo(Vector3 at) { at_ = at; }

  // Starts at -1 so that a marker no pass has reached stands out from one that was given a layer.
  int32_t layer = -1;
  int writes = 0;

 private:
  Vector3 at_;
  float offset_;
  float value_ = 0;
};

// Builds on the fixture that loads the shipped layers, since the sorting hands out the Player
// ones. The camera is left at the origin, so a marker's z is its distance.
class LayeringTest : public PresentationTest {
 protected:
  LayeringTest() {
    GameObject& host = GameObject::Create("Layering");
    layering = host.AddComponent<CharacterLayering>();
    GameObject& cameraObject = GameObject::Create("Camera");
    GameServices::Instance().Camera().mainCamera = cameraObject.AddComponent<platform::Camera>();
    layering->StartGame();
  }
  ~LayeringTest() override {
    // The list of layerables is static and holds plain pointers, so the markers must leave it
    // before they are destroyed. Tests do not add all three, so RemoveLayerable must also accept
    // one that was never added.
    for (Marker* m : {&a, &b, &c}) CharacterLayering::RemoveLayerable(m);
    layering->ShutdownGame();
    GameServices::Instance().Camera().mainCamera = nullptr;
  }
  // Layers are compared by id and not by their place in the order, so the expected names are
  // turned into ids first.
  int32_t Id(const char* name) { return platform::render::SortingLayer::NameToID(name); }

  CharacterLayering* layering = nullptr;
  Marker a{{0, 0, 10}}, b{{0, 0, 20}}, c{{0, 0, 30}};
};

TEST_F(LayeringTest, TheFarthestGetsTheFirstPlayerLayerAndLayersAreWrittenOnlyWhenTheOrderChanges) {
  Step();
  ASSERT_EQ(layering->SortingLayers().size(), 90u);
  EXPECT_EQ(layering->SortingLayers()[0], Id("Player00"));
  EXPECT_EQ(layering->SortingLayers()[89], Id("Player89"));
  CharacterLayering::AddLayerable(&a);
  CharacterLayering::AddLayerable(&b);
  Step();
  EXPECT_EQ(b.layer, Id("Player00")) << "farther from the camera at the origin";
  EXPECT_EQ(a.layer, Id("Player01"));
  // The count of passes is the baseline: frames that leave the order alone must not raise it,
  // whether nothing moves or a marker moves without overtaking another.
  const int passes = layering->AssignmentCount();
  Step(3);
  EXPECT_EQ(layering->AssignmentCount(), passes) << "a still scene writes no layers";
  EXPECT_EQ(a.writes, 1);

  // At 19 the marker is still nearer than b at 20, so the order holds. At 21 it is the farther one
  // and the two trade layers.
  a.MoveTo({0, 0, 19});
  Step();
  EXPECT_EQ(layering->AssignmentCount(), passes) << "closer but still in front: no change";
  a.MoveTo({0, 0, 21});
  Step();
  EXPECT_EQ(a.layer, Id("Player00")) << "the two swap on the first frame their order changes";
  EXPECT_EQ(b.layer, Id("Player01"));

  // Adding one forces a pass even though the others keep their order.
  CharacterLayering::AddLayerable(&c);
  Step();
  EXPECT_EQ(c.layer, Id("Player00"));
  EXPECT_EQ(a.layer, Id("Player01"));
  EXPECT_EQ(b.layer, Id("Player02"));
  const int afterAdd = layering->AssignmentCount();
  CharacterLayering::RemoveLayerable(&c);
  Step();
  EXPECT_EQ(layering->AssignmentCount(), afterAdd + 1) << "removing one forces a pass too";

  // Stopped, nothing is sorted; a scheduled pass runs anyway, from its own camera position.
  layering->ShutdownGame();
  a.MoveTo({0, 0, 5});
  // At z 5 marker a is nearer than b and a pass from the origin would give it Player01. That it
  // keeps Player00 shows that nothing was sorted.
  Step();
  EXPECT_EQ(a.layer, Id("Player00"));
  // Seen from z 40, a is 35 away and b 20, so a comes first.
  layering->ScheduleManualUpdate({0, 0, 40});
  Step();
  EXPECT_EQ(a.layer, Id("Player00")) << "from z 40, a at z 5 is the farthest";
  EXPECT_EQ(b.layer, Id("Player01"));
}

TEST_F(LayeringTest, AnOffsetSortsAsIfCloserAndLayerablesBeyondTheLayersWarnAndKeepTheirs) {
  // The offset is taken off the distance: 25 - 10 = 15 puts it between b at 20 and a at 10.
  Marker nearer{{0, 0, 25}, 10};  // as if at 15
  CharacterLayering::AddLayerable(&a);
  CharacterLayering::AddLayerable(&b);
  CharacterLayering::AddLayerable(&nearer);
  Step();
  EXPECT_EQ(b.layer, Id("Player00"));
  EXPECT_EQ(nearer.layer, Id("Player01"));
  EXPECT_EQ(a.layer, Id("Player02"));
  // This marker is a local of the test and would be destroyed before the fixture cleans up, so it
  // is taken off the list here.
  CharacterLayering::RemoveLayerable(&nearer);

  // Ninety layers for ninety-one: everyone but the nearest gets one, the nearest keeps its own.
  std::vector<std::unique_ptr<Marker>> crowd;
  // The 89 markers stand at 100 to 188, all behind a and b, which makes 91 in all. They take
  // Player00 to Player88, b at 20 takes Player89, and nothing is left for a at 10.
  for (int i = 0; i < 89; ++i) {
    crowd.push_back(std::make_unique<Marker>(Vector3{0, 0, 100.0f + static_cast<float>(i)}));
    CharacterLayering::AddLayerable(crowd.back().get());
  }
  // Adding too many is not reported by itself; the warning comes from the pass that runs out of
  // layers.
  EXPECT_FALSE(testsupport::HasLine(logs, CharacterLayering::kTooManyLayerables));
  Step();
  EXPECT_EQ(crowd.back()->layer, Id("Player00"));
  EXPECT_EQ(b.layer, Id("Player89"));
  EXPECT_EQ(a.layer, Id("Player02")) << "the nearest is left with the layer it had";
  EXPECT_TRUE(testsupport::HasLine(logs, CharacterLayering::kTooManyLayerables));
  // The crowd is destroyed at the end of the test, so its pointers leave the static list first.
  for (auto& m : crowd) CharacterLayering::RemoveLayerable(m.get());

  CharacterLayering::SetLayeringMode(CharacterLayering::Mode::ZHeight);
  a.MoveTo({0, 0, 50});
  Step();
  // The mode is static and would carry over into later tests, so it is set back before the check.
  CharacterLayering::SetLayeringMode(CharacterLayering::Mode::Default);
  EXPECT_EQ(a.layer, Id("Player00")) << "by height the largest z sorts first";
}

TEST_F(LayeringTest, ACharactersSpritesTakeItsLayerAndKeepAnOrderOfTheirOwn) {
  Seat(0, 100, 0, 0, {0, 0, 10});
  Seat(1, 101, 1, 0, {0, 0, 20});
  Step(2);
  auto* near = At(0)->GetComponent<CharacterSpriteMaterial>();
  auto* far = At(1)->GetComponent<CharacterSpriteMaterial>();
  // The list has to be known to hold something before its first entry is read below.
  ASSERT_FALSE(near->childRenderers.empty());
  platform::render::SpriteRenderer* sprite = near->childRenderers[0].Get();
  EXPECT_EQ(far->sortingLayerID, Id("Player00"));
  EXPECT_EQ(near->sortingLayerID, Id("Player01"));
  EXPECT_EQ(sprite->sortingLayerID(), Id("Player01"));
  EXPECT_EQ(sprite->sortingOrder(), 1) << "order 0 becomes 1";
  EXPECT_EQ(sprite->sharedMaterial(), near->spriteMaterial) << "one instance for all the figure's sprites";
  // An order that is not 0 must survive a change of layer; only 0 is raised to 1.
  sprite->SetSortingOrder(7);
  near->SetLayer(Id("Player02"));
  EXPECT_EQ(sprite->sortingOrder(), 7);
  near->SetColor({1, 0, 0, 1});
  EXPECT_EQ(near->spriteMaterial->GetColor(CharacterSpriteMaterial::kColorProperty).g, 0);
  for (Marker* m : {&a, &b, &c}) CharacterLayering::RemoveLayerable(m);
}

}  // namespace
