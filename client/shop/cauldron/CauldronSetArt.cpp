#include "client/shop/cauldron/CauldronSetArt.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Animator.h"

using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kTau = 6.2831853f;

float FrameSeconds() { return static_cast<float>(platform::Time::deltaTime()); }

// A small integer hash, so a bubble's next spot is the same on every run.
uint32_t Mix(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}
float Unit(uint32_t x) { return static_cast<float>(Mix(x) & 0xffffff) / static_cast<float>(0x1000000); }

// Turns the pivot so its local -y points from where it stands towards `target`.
void PointDownAt(platform::Transform& pivot, Vector3 target) {
  const Vector3 way = target - pivot.position();
  if (way.Magnitude() > 1e-4f) pivot.SetRotation(CauldronArt::FromTo({0, -1, 0}, way));
}

}  // namespace

namespace CauldronArt {

std::shared_ptr<platform::render::Mesh> Lathe(std::string name, const std::vector<Vector2>& profile, int segments) {
  if (profile.size() < 2) {
    platform::PlatformLog(platform::LogLevel::Warning, "The lathe shape " + name + " has fewer than two profile points; it is not made.");
    return nullptr;
  }
  segments = std::max(segments, 3);
  const size_t rows = profile.size();
  // A point given twice is a crease: each copy takes the slope of its own side only.
  std::vector<Vector2> normals(rows);
  for (size_t r = 0; r < rows; ++r) {
    const Vector2 before = r > 0 && !(profile[r - 1] == profile[r]) ? profile[r - 1] : profile[r];
    const Vector2 after = r + 1 < rows && !(profile[r + 1] == profile[r]) ? profile[r + 1] : profile[r];
    Vector2 along = after - before;
    if (along.Magnitude() < 1e-6f) along = r + 1 < rows ? profile[std::min(r + 2, rows - 1)] - profile[r] : profile[r] - profile[r - 1];
    // Going up the profile, outward is to the right of the way along it.
    const Vector2 outward{along.y, -along.x};
    const float length = outward.Magnitude();
    normals[r] = length > 1e-6f ? outward / length : Vector2{0, 1};
  }
  std::vector<Vector3> positions, vertexNormals;
  std::vector<Vector2> uvs;
  std::vector<uint32_t> indices;
  for (int s = 0; s <= segments; ++s) {
    const float a = kTau * static_cast<float>(s) / static_cast<float>(segments);
    const float c = std::cos(a), sn = std::sin(a);
    for (size_t r = 0; r < rows; ++r) {
      positions.push_back({profile[r].x * c, profile[r].y, -profile[r].x * sn});
      vertexNormals.push_back(Vector3{normals[r].x * c, normals[r].y, -normals[r].x * sn}.Normalized());
      uvs.push_back({static_cast<float>(s) / static_cast<float>(segments), static_cast<float>(r) / static_cast<float>(rows - 1)});
    }
  }
  // Counter-clockwise seen from outside, as the generated shapes wind.
  for (int s = 0; s < segments; ++s)
    for (size_t r = 0; r + 1 < rows; ++r) {
      const auto a = static_cast<uint32_t>(static_cast<size_t>(s) * rows + r), next = a + static_cast<uint32_t>(rows);
      indices.insert(indices.end(), {a, next, next + 1, a, next + 1, a + 1});
    }
  auto mesh = std::make_shared<platform::render::Mesh>();
  mesh->SetName(std::move(name));
  mesh->Set(std::move(positions), std::move(vertexNormals), std::move(uvs), std::move(indices));
  return mesh;
}

Quaternion FromTo(Vector3 from, Vector3 to) {
  from = from.Normalized(), to = to.Normalized();
  const float d = Vector3::Dot(from, to);
  if (d < -0.9999f) {
    // Opposite: half a turn around any axis across `from`.
    const Vector3 across = std::fabs(from.x) < 0.9f ? Vector3::Cross(from, Vector3::Right()) : Vector3::Cross(from, Vector3::Up());
    return Quaternion::AngleAxis(180, across);
  }
  const Vector3 c = Vector3::Cross(from, to);
  Quaternion q{c.x, c.y, c.z, 1 + d};
  const float n = std::sqrt(Quaternion::Dot(q, q));
  return {q.x / n, q.y / n, q.z / n, q.w / n};
}

}  // namespace CauldronArt

// ---- the witch

void CauldronWitch::LateUpdate() { Animate(FrameSeconds()); }

void CauldronWitch::Animate(float deltaTime) {
  const float dt = std::clamp(deltaTime, 0.0f, 0.25f);
  const platform::Animator* anim = animator.Get();
  const bool revealing = anim && anim->GetInteger("State") == kRevealState;
  react_ += std::clamp((revealing ? 1.0f : 0.0f) - react_, -dt * kReactPerSecond, dt * kReactPerSecond);
  // The ladle stops where it is while her arms are up.
  phase_ = std::fmod(phase_ + dt / kStirSeconds * (1 - react_), 1.0f);
  time_ = std::fmod(time_ + dt, 600.0f);
  const float turn = phase_ * kTau;

  if (platform::Transform* b = body.Get()) {
    const float hop = react_ * 0.12f * std::fabs(std::sin(time_ * kTau * 1.4f));
    b->SetLocalPosition({0, hop, 0});
    // A stirrer leans into each turn; at the reveal she leans back.
    b->SetLocalRotation(Quaternion::Euler(3 * (1 - react_) * std::sin(turn) - 5 * react_, 5 * (1 - react_) * std::cos(turn), 0));
  }
  if (platform::Transform* h = head.Get())
    h->SetLocalRotation(Quaternion::Euler(14 * (1 - react_) - 16 * react_, 0, 4 * react_ * std::sin(time_ * kTau * 1.4f)));

  const platform::Transform* pot = brew.Get();
  platform::Transform* right = rightArm.Get();
  platform::Transform* left = leftArm.Get();
  const platform::Transform* self = transform();
  const auto local = [self](Vector3 v) { return self->rotation() * v; };
  if (pot && right) {
    const Vector3 centre = pot->position();
    Vector3 away = right->position() - centre;
    away.y = 0;
    away = away.Normalized();
    // The tip goes round just under the surface; the hand holds the ladle up and towards her.
    const Vector3 tip = centre + Vector3{std::cos(turn), 0, std::sin(turn)} * stirRadius + Vector3{0, -0.12f, 0};
    const Vector3 stirHand = tip + away * 0.55f + Vector3{0, 0.95f, 0};
    const Vector3 raised = right->position() + local({0.5f, 0.9f, 0.3f});
    PointDownAt(*right, Vector3::Lerp(stirHand, raised, react_));
    const Vector3 held = right->position() + (right->rotation() * Vector3{0, -1, 0}) * kArmLength;
    // Let go, the ladle leans on the rim nearest her.
    const Vector3 resting = centre + away * 1.1f + Vector3{0, 0.3f, 0};
    const Vector3 top = Vector3::Lerp(held, resting, react_);
    if (react_ < 1) tip_ = tip;
    hand_ = held;
    if (platform::Transform* l = ladle.Get()) {
      l->SetPosition(top);
      PointDownAt(*l, tip_);
      l->SetLocalScale({1, std::max(Vector3::Distance(top, tip_), 0.1f), 1});
    }
  }
  if (left) {
    const Vector3 hanging = left->position() + local({-0.15f, -1, 0.3f});
    const Vector3 raised = left->position() + local({-0.5f, 0.9f, 0.3f});
    PointDownAt(*left, Vector3::Lerp(hanging, raised, react_));
  }
}

// ---- the fire

void CauldronFire::Update() { Animate(FrameSeconds()); }

void CauldronFire::Animate(float deltaTime) {
  time_ = std::fmod(time_ + std::clamp(deltaTime, 0.0f, 0.25f), 600.0f);
  float sum = 0;
  for (const Flame& f : flames) {
    platform::Transform* t = f.transform.Get();
    if (!t) continue;
    // Two beats a flame, out of step with its neighbours: it licks up and falls back.
    const float lick = 0.2f * std::sin(time_ * 9.0f + f.phase) + 0.1f * std::sin(time_ * 23.0f + 2.3f * f.phase);
    const float sway = 6 * std::sin(time_ * 5.0f + 1.7f * f.phase);
    t->SetLocalScale({f.scale.x * (1 - 0.3f * lick), f.scale.y * (1 + lick), f.scale.z * (1 - 0.3f * lick)});
    t->SetLocalRotation(Quaternion::Euler(0, 0, sway));
    sum += lick;
  }
  if (platform::render::Light* l = light.Get())
    l->SetIntensity(lightIntensity * (1 + 0.6f * sum / static_cast<float>(std::max<size_t>(flames.size(), 1))));
}

// ---- the bubbles

void CauldronBubbles::Update() { Animate(FrameSeconds()); }

void CauldronBubbles::Place(size_t i) {
  platform::Transform* t = bubbles[i].Get();
  if (!t) return;
  const auto seed = static_cast<uint32_t>(i * 7919 + cycles_[i] * 104729);
  const float angle = Unit(seed) * kTau, out = radius * std::sqrt(Unit(seed + 1));
  const Vector3 at = t->localPosition();
  t->SetLocalPosition({std::cos(angle) * out, at.y, std::sin(angle) * out});
}

void CauldronBubbles::Animate(float deltaTime) {
  const float dt = std::clamp(deltaTime, 0.0f, 0.25f);
  if (ages_.size() != bubbles.size()) {
    // Each starts at its own point of the cycle, so they never pop together.
    ages_.assign(bubbles.size(), 0);
    cycles_.assign(bubbles.size(), 0);
    for (size_t i = 0; i < bubbles.size(); ++i) {
      ages_[i] = kBubbleSeconds * static_cast<float>(i) / static_cast<float>(bubbles.size());
      Place(i);
    }
  }
  for (size_t i = 0; i < bubbles.size(); ++i) {
    platform::Transform* t = bubbles[i].Get();
    if (!t) continue;
    ages_[i] += dt;
    if (ages_[i] >= kBubbleSeconds) {
      ages_[i] = std::fmod(ages_[i], kBubbleSeconds);
      ++cycles_[i];
      Place(i);
    }
    const float p = ages_[i] / kBubbleSeconds;
    // Rising and growing, then a quick swell as it bursts, then a moment gone.
    const bool shown = p < 0.9f;
    if (t->gameObject()->activeSelf() != shown) t->gameObject()->SetActive(shown);
    if (!shown) continue;
    const float rise = std::min(p / 0.75f, 1.0f);
    const float swell = p > 0.75f ? 1 + 3 * (p - 0.75f) : 1;
    const float s = size * (0.35f + 0.65f * rise) * swell;
    const Vector3 at = t->localPosition();
    t->SetLocalPosition({at.x, -0.04f + 0.1f * rise, at.z});
    t->SetLocalScale({s, s * (p > 0.75f ? 0.7f : 1.0f), s});
  }
}
