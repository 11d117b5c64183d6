/*
 * Moves, turns and builds the objects of the motion beds and logs what their colliders touch.
 * Start gathers slope directions and animators for Update to use every frame. A gear merely marks
 * itself as changed until LateUpdate rebuilds its teeth, while the spinner works from tooth counts
 * and so can run before any tooth exists. Both collision handlers pass their contacts to one
 * shared helper that draws the normals.
 */
#include "client/tools/devscenes/MotionTestBeds.h"

#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSource.h"
#include "platform/physics/DebugRays.h"
#include "platform/ui/Animator.h"

void TestLookAt::Update() {
  if (other == nullptr) return;
  const platform::Vector3 own = transform()->position(), target = other->position();
  // atan2 covers the full circle and accepts x = 0: a target one left and one up gives 135
  // degrees. A target at the same x and y gives 0.
  const float degrees = std::atan2(target.y - own.y, target.x - own.x) * 57.29578f;
  transform()->SetRotation(platform::Quaternion::Euler(0, 0, degrees));
}

namespace {

platform::Vector3 SlopeDirection(float degrees) {
  const float radians = degrees * 0.017453292f;
  return {std::cos(radians), std::sin(radians), 0};
}

// The raw axis of two keys pairs: -1, 0 or 1.
float RawAxis(platform::input::KeyCode negative, platform::input::KeyCode negativeAlt, platform::input::KeyCode positive,
              platform::input::KeyCode positiveAlt) {
  const platform::input::IInputSource& input = platform::input::CurrentInput();
  // Two keys of the same side count once, and opposite sides held together cancel to 0.
  return (input.GetKey(positive) || input.GetKey(positiveAlt) ? 1.0f : 0.0f) -
         (input.GetKey(negative) || input.GetKey(negativeAlt) ? 1.0f : 0.0f);
}

}  // namespace

void SnailMovement::Start() {
  // The angles are read once here, so changing them later does not alter the directions Update
  // moves along.
  upDownDirection = SlopeDirection(upDownAngle);
  leftRightDirection = SlopeDirection(leftRightAngle);
  stairsDirection = SlopeDirection(stairsAngle);
  childAnimators.clear();
  for (platform::GameObject* child : animationChildren)
    if (child != nullptr)
      if (auto* animator = child->GetComponent<platform::Animator>()) childAnimators.push_back(animator);
}

void SnailMovement::Update() {
  using platform::input::KeyCode;
  float h = RawAxis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
  float v = RawAxis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
  // Right and up together give (1, 1), cut to about (0.707, 0.707) so the input keeps length 1.
  // With no key down the length is 0 and must not be used as a divisor.
  const float length = std::sqrt(h * h + v * v);
  if (length > 0.00001f) {
    h /= length;
    v /= length;
  } else {
    h = v = 0;
  }
  const float step = speed * static_cast<float>(platform::Time::deltaTime());
  platform::Vector3 position = transform()->position();
  if (v != 0) position = position + upDownDirection * (v * step);
  if (h != 0) position = position + leftRightDirection * (h * step);
  transform()->SetPosition(position);

  const platform::input::IInputSource& input = platform::input::CurrentInput();
  const bool left = input.GetKey(KeyCode::LeftArrow), right = input.GetKey(KeyCode::RightArrow);
  const bool running = left || right || input.GetKey(KeyCode::UpArrow) || input.GetKey(KeyCode::DownArrow);
  if (thisAnim != nullptr) thisAnim->SetBool("isRunning", running);
  for (platform::Animator* animator : childAnimators) animator->SetBool("isRunning", running);
  // With both arrows down the second call wins and the figure faces right; with neither down it
  // keeps its last facing.
  if (Character != nullptr && left) Character->transform()->SetLocalScale({-1, 1, 1});
  if (Character != nullptr && right) Character->transform()->SetLocalScale({1, 1, 1});
}

void TempGear::LateUpdate() {
  if (!shouldValidate) return;
  // Several field changes before this point cost a single rebuild.
  shouldValidate = false;
  Rebuild();
}

void TempGear::Rebuild() {
  if (Cog != nullptr) {
    Cog->transform()->SetLocalPosition({0, 0, 0.11f});
    Cog->transform()->SetLocalScale({static_cast<float>(Size), 0.1f, static_cast<float>(Size)});
  }
  // The old teeth go before new ones are made, and clearing the list drops the pointers to the
  // destroyed objects.
  for (platform::GameObject* tooth : TeethInstances_) platform::Object::DestroyImmediate(tooth);
  TeethInstances_.clear();
  for (int i = 0; i < Teeth; ++i) {
    TempGearTooth* tooth = TemplateTooth.Instantiate<TempGearTooth>(transform());
    if (tooth == nullptr) break;  // the template's own line says why
    tooth->gameObject()->SetActive(true);
    if (tooth->ToothTip != nullptr) {
      // The halving is done on integers before the cast: sizes 4 and 5 both put the tip at 2.
      tooth->ToothTip->transform()->SetLocalPosition({0, static_cast<float>(Size / 2), 0});
      tooth->ToothTip->transform()->SetLocalScale({ToothTipScale, ToothTipScale, ToothTipScale});
    }
    // The tip lies off the tooth's own origin, so turning the tooth carries it round the gear.
    // With 12 teeth, tooth 3 stands at 90 degrees.
    tooth->transform()->SetLocalRotation(platform::Quaternion::Euler(0, 0, 360.0f / static_cast<float>(Teeth) * static_cast<float>(i)));
    TeethInstances_.push_back(tooth->gameObject());
  }
  if (InnerCog != nullptr) {
    InnerCog->transform()->SetLocalPosition({0, 0, 0});
    InnerCog->transform()->SetLocalScale({InnerSize, 0.1f, InnerSize});
  }
}

void TempGearSpinner::OnValidate() {
  for (size_t i = 0; i < GearsToSpin.size(); ++i) {
    TempGear* gear = GearsToSpin[i];
    if (gear == nullptr) continue;
    // A gear without teeth has no step to turn by.
    if (gear->Teeth <= 0) {
      platform::PlatformLog(platform::LogLevel::Warning,
                            "TempGearSpinner: gear " + std::to_string(i) + " has " + std::to_string(gear->Teeth) + " teeth and is left as it is");
      continue;
    }
    const float step = 360.0f / static_cast<float>(gear->Teeth);
    // NumSpins counts tooth steps, not full turns. With 12 teeth and NumSpins 1 the step is 30:
    // even entries go to -45, odd ones to 30. The angle is set, not added, so a second call with
    // the same fields changes nothing.
    const float z = i % 2 == 1 ? NumSpins * step : -(NumSpins * step + step * 0.5f);
    gear->transform()->SetLocalRotation(platform::Quaternion::Euler(0, 0, z));
  }
}

int CollisionDebugger::LayermaskToLayer(int mask) {
  if (mask <= 0) return -1;
  int layer = -1;
  // One more bit is shifted out per round: 256 takes nine rounds and ends at layer 8, as does 257.
  for (unsigned value = static_cast<unsigned>(mask); value != 0; value >>= 1) ++layer;
  return layer;
}

namespace {

// "/Root/Child/Leaf": the object's name after each ancestor's, from the root.
std::string PathOf(const platform::GameObject* object) {
  std::string path;
  for (const platform::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
    path = "/" + t->gameObject()->name() + path;
  return path;
}

void DrawNormals(const platform::Collision& collision) {
  for (const platform::ContactPoint& contact : collision.contacts)
    platform::DebugRays::Draw(contact.point, contact.normal, platform::Color::White());
}

}  // namespace

void CharacterCollisionDebugger::OnCollisionEnter(const platform::Collision& collision) {
  DrawNormals(collision);
  const platform::Collider* other = collision.collider;
  const std::string enabled = other ? (other->enabled() ? "True" : "False") : "";
  platform::PlatformLog(platform::LogLevel::Info, "Collision detected between " + PathOf(gameObject()) + " and " +
                                                      PathOf(other ? other->gameObject() : nullptr) + " enabled? " +
                                                      enabled);
}

void CharacterRigidbodyTest::FixedUpdate() {
  // Comparing the squared length spares the root. A length of exactly 1, or the default zero,
  // leaves the body's velocity alone; a longer one is set anew on each fixed step, replacing
  // whatever a collision left.
  if (platform::Vector3::Dot(constantVelocity, constantVelocity) <= 1) return;
  if (platform::Rigidbody* body = GetComponent<platform::Rigidbody>()) body->velocity = constantVelocity;
}

void CharacterRigidbodyTest::OnCollisionEnter(const platform::Collision& collision) {
  const platform::Rigidbody* other = collision.rigidbody;
  platform::PlatformLog(platform::LogLevel::Info, "CharacterRigidbodyTest: " + gameObject()->name() + " ran into " +
                                                      (other ? other->gameObject()->name() : std::string("none")));
  DrawNormals(collision);
}
