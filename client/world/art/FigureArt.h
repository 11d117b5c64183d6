#pragma once
// The town's people and animals, built from the generated meshes (boxes, cylinders and
// capsules) and drawn lit, so that they take the town's light and meet the houses in the depth
// buffer. A skin's look (skin tone, hair or hat, coat, trousers) is the one its portrait shows
// (scripts/make-art draws the portraits from the same table). FigureRig moves the limbs: a walk
// cycle while the animator says "isRunning" (its pace from how fast the figure goes), a small
// breath while it stands, a turn towards where it walks; it lays a body on the ground, makes a
// ghost pale and see-through and a silhouette one flat colour. The animator's triggers play
// short motions of a person's joints (a kill, a death, a burning, a hanging, a victory, a jeer).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "rules/roles/RoleEnums.h"

namespace platform {
class Animator;
class GameObject;
class Transform;
namespace render {
class Material;
class MeshRenderer;
class SpriteRenderer;
}  // namespace render
}  // namespace platform

// What a skin looks like. Hair styles: 0 short, 1 long, 2 a top hat (in the hair's colour); a
// skin may also wear a top hat of its own colour over its hair.
struct FigureLook {
  platform::Color skin, hair, coat, trousers, shoes;
  int hairStyle = 0;
  bool hat = false;
  platform::Color hatColor{};
};

// The look of a character's own (base) skin, as its portrait ("Cast/Skin<id>") draws it; ids
// wrap past the table.
FigureLook FigureLookOfSkin(int32_t skinId);
// The look of another skin of a character: the face and hair of the character's own skin
// `baseSkinId` in the skin's coat, with a hat, as its portrait draws it.
FigureLook FigureLookOfSkin(int32_t skinId, int32_t baseSkinId);

class FigureRig final : public platform::Component {
 public:
  enum class Part : uint8_t { Skin, Hair, Coat, Trousers, Shoes, Eyes, Hat };
  enum class Kind : uint8_t { Person, Animal };

  // Walking pace: one stride (a left and a right step) per this many world units.
  static constexpr float kStrideLength = 4.2f;
  // How far the limbs swing at full walk, in degrees.
  static constexpr float kLegSwing = 32, kArmSwing = 28;

  Kind kind = Kind::Person;
  // The pivot that turns, bobs and lies down; the limbs hang under it at their joints.
  platform::Ref<platform::Transform> body, torso, head, leftArm, rightArm, leftLeg, rightLeg;

  // Gives every part its look's colour (lit, opaque).
  void Dress(const FigureLook& look);
  // Pale and see-through, or back to the dressed look.
  void SetGhost(bool ghost);
  bool isGhost() const { return ghost_; }
  // One flat colour (unlit), the figure's shape only: the role's silhouette.
  void SetSilhouette(platform::Color color);
  bool isSilhouette() const { return silhouette_; }
  platform::Color silhouetteColor() const { return silhouetteColor_; }
  // A tint multiplied over every part (the trial's highlight, a cinematic's fade): the one set
  // here times the colour of the tint carrier, a sprite renderer without a picture that stands
  // where a flat figure's sprite stood, so whatever tints a character's sprite tints the figure.
  void SetTint(platform::Color tint);
  platform::Color tint() const { return applied_; }
  platform::Ref<platform::render::SpriteRenderer> tintCarrier;
  // On its back on the ground, head away from the camera, limbs still.
  void LieDown();
  bool lying() const { return lying_; }

  // What the animator's states of these names play on a person (an animal keeps still): a
  // kill's lunge and strike towards where it faces, a death's ("Death" or "Dead") stagger and
  // fall, a burning's flailing fall as it chars, a hanged body limp and swaying from the neck,
  // a victory's hops with the arms up, a fist shaken in a jeer. A kill and a jeer end standing,
  // a death and a burning lying as LieDown lies; a hanging and a victory last while their state
  // holds. "Idle" or "GhostIdle" ends any motion and stands up a figure a motion laid down. A
  // figure already lying starts none.
  enum class Motion : uint8_t { None, Kill, Death, BurningKill, Hanging, Victory, Jeer };
  Motion motion() const { return motion_; }
  // Seconds since the motion began.
  float motionTime() const { return motionTime_; }

  // The walk's blend, 0 standing to 1 walking, and its phase in strides.
  float walkAmount() const { return walk_; }
  float stridePhase() const { return phase_; }
  void SetHeading(float degrees) { heading_ = degrees; }
  // The way the figure faces, in degrees around the up axis (0 towards the camera, +z).
  float heading() const { return heading_; }

  // Steps the animation by `deltaTime` seconds: what LateUpdate does with the frame time.
  void Animate(float deltaTime);
  void Start() override;
  void LateUpdate() override;

  // Dresses `other` (a figure of the same kind, not yet dressed) as this one is: look, ghost,
  // silhouette, tint and pose.
  void CopyLookTo(FigureRig& other) const;
  const FigureLook& look() const { return look_; }

  // The part renderers, as the builders made them (tests read their colours).
  struct PartRenderer {
    platform::Ref<platform::render::MeshRenderer> renderer;
    Part part;
  };
  std::vector<PartRenderer> parts;

 private:
  friend class FigurePortrait;
  void ApplyColours();
  // Own tint times the carrier's, and what the parts show: that times the char of a burning.
  platform::Color OwnTint() const;
  // Applies the tint when it differs from what the parts show.
  void ApplyTint();
  void OnAnimatorState(const std::string& state);
  void Pose(float dt);
  // Poses the motion at its time; false once a motion that ends has ended.
  bool PoseMotion(platform::Transform& body, float yaw, bool mirrored);

  FigureLook look_{};
  bool dressed_ = false, ghost_ = false, silhouette_ = false, lying_ = false, started_ = false;
  platform::Color silhouetteColor_{}, tint_ = platform::Color::White(), applied_ = platform::Color::White();
  platform::Ref<platform::Animator> animator_;
  platform::Vector3 lastPosition_{};
  float walk_ = 0, phase_ = 0, breath_ = 0, heading_ = 0, speed_ = 0;
  Motion motion_ = Motion::None;
  float motionTime_ = 0;
  // Lying because a motion ended so (an "Idle" stands it up), not laid down by the caller.
  bool motionLaid_ = false;
  platform::Color char_ = platform::Color::White();
  platform::Subscription stateEntered_;
  // A portrait's copy moves as the figure it shows.
  platform::Ref<FigureRig> lead_;
};

// A person under `root` (feet at its origin, FigureSize tall) with its rig, not yet dressed.
FigureRig& BuildPersonFigure(platform::GameObject& root);
// A small four-legged animal under `root` (a quarter of a person's height), dressed brown.
FigureRig& BuildAnimalFigure(platform::GameObject& root);

// A role's silhouette: a person's shape in one flat colour, the role's faction's, with the
// faction's own outline on the head (short hair, long hair or a hat), so that every faction
// reads apart from the others by shape or colour.
FigureRig& BuildSilhouetteFigure(platform::GameObject& root, FactionType faction);
// The colour of a faction, as its names are written.
platform::Color FactionColorOf(FactionType faction);

// Lights the figures while their scene has no sun of its own: a soft directional light from
// the camera's upper left that switches itself off whenever another directional light is on.
// The figures make one when they start; scenes with their own sun never see it.
class FigureFallbackLight final : public platform::Component {
 public:
  static void EnsureInScene();
  void Update() override;
};

// Shows a figure on a canvas. A figure's meshes draw in the world, not in the interface, so a
// copy of it stands on a stage of its own far below the town, on the stage layer; a camera of
// its own draws the copy into a texture and a raw image filling `frame` shows that texture.
// The figure itself draws nothing more. A tint of the figure on the canvas is the picture's
// colour (the raw image is the figure's graphic). Everything made goes with the portrait's
// object (a child of the figure).
class FigurePortrait final : public platform::Component {
 public:
  // The render layer of the stages; no town camera draws it (they are far off besides).
  static constexpr int kStageLayer = 30;

  // None when `figure` carries no FigureRig.
  static FigurePortrait* Show(platform::GameObject& figure, platform::Vector2 frameSize);
  platform::GameObject* stage() const { return stage_.Get(); }
  FigureRig* copy() const { return copy_.Get(); }
  void OnDestroy() override;

 private:
  platform::Ref<platform::GameObject> stage_;
  platform::Ref<FigureRig> copy_;
};
