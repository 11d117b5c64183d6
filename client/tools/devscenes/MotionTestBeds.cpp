#include "client/tools/devscenes/MotionTestBeds.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Transform.h"

void TestLookAt::Update() {
  if (other == nullptr) return;
  const platform::Vector3 own = transform()->position(), target = other->position();
  const float degrees = std::atan2(target.y - own.y, target.x - own.x) * 57.29578f;
  transform()->SetRotation(platform::Quaternion::Euler(0, 0, degrees));
}

void TempGear::LateUpdate() {
  if (!shouldValidate) return;
  shouldValidate = false;
  Rebuild();
}

void TempGear::Rebuild() {
  if (Cog != nullptr) {
    Cog->transform()->SetLocalPosition({0, 0, 0.11f});
    Cog->transform()->SetLocalScale({static_cast<float>(Size), 0.1f, static_cast<float>(Size)});
  }
  for (platform::GameObject* tooth : TeethInstances_) platform::Object::DestroyImmediate(tooth);
  TeethInstances_.clear();
  for (int i = 0; i < Teeth; ++i) {
    TempGearTooth* tooth = TemplateTooth.Instantiate<TempGearTooth>(transform());
    if (tooth == nullptr) break;  // the template's own line says why
    tooth->gameObject()->SetActive(true);
    if (tooth->ToothTip != nullptr) {
      tooth->ToothTip->transform()->SetLocalPosition({0, static_cast<float>(Size / 2), 0});
      tooth->ToothTip->transform()->SetLocalScale({ToothTipScale, ToothTipScale, ToothTipScale});
    }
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
    const float z = i % 2 == 1 ? NumSpins * step : -(NumSpins * step + step * 0.5f);
    gear->transform()->SetLocalRotation(platform::Quaternion::Euler(0, 0, z));
  }
}

int CollisionDebugger::LayermaskToLayer(int mask) {
  if (mask <= 0) return -1;
  int layer = -1;
  for (unsigned value = static_cast<unsigned>(mask); value != 0; value >>= 1) ++layer;
  return layer;
}
