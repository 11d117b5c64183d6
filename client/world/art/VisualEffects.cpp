/*
 * Drives small visual components from the engine's per-frame calls, each keeping its own state and
 * writing the result to a light, material, image, transform or renderer. Those whose target is a
 * reference or pointer do nothing while it is unset. The role-card background is instead driven by
 * calls from outside and by the quality setting, which it reads once at start and then follows
 * through its change event.
 */
#include "client/world/art/VisualEffects.h"

#include <algorithm>
#include <cmath>

#include "client/game/CameraService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/world/TownServices.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSource.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"

// ---- LightFlicker ----------------------------------------------------------------------------

int32_t LightFlicker::DrawFramesToSkip() {
  // From the minimum up to but not including the maximum; equal bounds give that value.
  if (framesToSkipMax <= framesToSkipMin) return framesToSkipMin;
  // The distribution includes both of its bounds, hence the minus one: 5 and 15 draw 5 to 14.
  return std::uniform_int_distribution<int32_t>(framesToSkipMin, framesToSkipMax - 1)(random);
}

void LightFlicker::Start() {
  smoothQueue.clear();
  if (!light) light = GetComponent<platform::render::Light>();
  frameCount = 0;
  framesToSkip = DrawFramesToSkip();
}

void LightFlicker::Update() {
  platform::render::Light* target = light.Get();
  if (!target) return;
  // Counting comes before the test, so a draw of 5 changes the light on the fifth update; a draw
  // of 1 or less changes it on every update.
  if (++frameCount < framesToSkip) return;
  frameCount = 0;
  framesToSkip = DrawFramesToSkip();
  // Makes room before the new sample goes in: with `smoothing` 5, a full queue drops to four and
  // then returns to five. A loop rather than a single pop lets the window shrink when `smoothing`
  // is lowered while running. At zero or below the queue empties, and the light shows each new
  // sample unsmoothed.
  while (!smoothQueue.empty() && static_cast<int32_t>(smoothQueue.size()) >= smoothing) {
    lastSum -= smoothQueue.front();
    smoothQueue.pop_front();
  }
  const float sample = minIntensity + std::uniform_real_distribution<float>(0, 1)(random) * (maxIntensity - minIntensity);
  smoothQueue.push_back(sample);
  lastSum += sample;
  // Divides by the samples actually held, so the mean is right before the window fills: 0.2 then
  // 0.6 gives 0.4. The push above keeps the divisor at least 1.
  target->SetIntensity(lastSum / static_cast<float>(smoothQueue.size()));
}

// ---- DissolveEffect ----------------------------------------------------------------------------

void DissolveEffect::Update() {
  const platform::input::IInputSource& keys = platform::input::CurrentInput();
  if (keys.GetKeyDown(platform::input::KeyCode::T)) isDissolving = true;
  if (keys.GetKeyDown(platform::input::KeyCode::Y)) isDissolving = false;
  const float dt = static_cast<float>(platform::Time::deltaTime());
  // Changing direction carries on from the current amount: stopped at 0.3, it takes 0.3 seconds to
  // return to 0. The clamp holds it at either end.
  dissolveAmount = std::clamp(dissolveAmount + (isDissolving ? dt : -dt), 0.0f, 1.0f);
  if (material) material->SetFloat("_DissolveAmount", dissolveAmount);
}

// ---- SimpleBillboard ---------------------------------------------------------------------------

void SimpleBillboard::LateUpdate() {
  // Copies the camera's rotation instead of aiming at its position, so all billboards stay
  // parallel to the screen. Running in LateUpdate lets it follow camera turns made in this frame's
  // Update.
  if (const platform::Camera* camera = Town().Camera().mainCamera.Get())
    transform()->SetRotation(camera->transform()->rotation());
}

// ---- ScrollingUVs ------------------------------------------------------------------------------

void ScrollingUVs::Start() {
  // Scrolling continues from the offset the image already has, so the picture does not jump on the
  // first update.
  if (const platform::RawImage* image = rawImage.Get()) {
    currentX = image->uvRect().x;
    currentY = image->uvRect().y;
  }
}

void ScrollingUVs::Update() {
  platform::RawImage* image = rawImage.Get();
  if (!image) return;
  const float dt = static_cast<float>(platform::Time::deltaTime());
  // Keeps the offset small however long it runs: 0.95 plus 0.1 becomes 0.05. The remainder keeps
  // its sign, so a negative speed runs from 0 towards -1.
  currentX = std::fmod(currentX + xSpeed * dt, 1.0f);
  currentY = std::fmod(currentY + ySpeed * dt, 1.0f);
  // Starts from the current rectangle so that its width and height, the tiling, survive the
  // scroll.
  platform::UiRect rect = image->uvRect();
  rect.x = currentX;
  rect.y = currentY;
  image->SetUvRect(rect);
}

// ---- MaterialPropertyBlockSetColor -------------------------------------------------------------

void MaterialPropertyBlockSetColor::Awake() {
  _mpb = std::make_unique<platform::render::MaterialPropertyBlock>();
  _renderer = GetComponent<platform::render::Renderer>();
}

void MaterialPropertyBlockSetColor::SetMaterialColor(platform::Color color) {
  // Lets a colour be set before Awake has run; the renderer is looked up below for the same
  // reason.
  if (!_mpb) _mpb = std::make_unique<platform::render::MaterialPropertyBlock>();
  platform::render::Renderer* renderer = _renderer ? _renderer.Get() : GetComponent<platform::render::Renderer>();
  if (!renderer) return;
  // Loads the renderer's present values into the block first, so that writing it back changes the
  // tint and keeps its other properties.
  renderer->GetPropertyBlock(*_mpb);
  _mpb->SetColor(_colorID, color);
  renderer->SetPropertyBlock(*_mpb);
}

// ---- RolecardBackground ------------------------------------------------------------------------

void RolecardBackground::Start() {
  UserSettings* settings = Service::Exists() && Service::Home().HasUserService() ? Service::Home().UserService().Settings() : nullptr;
  if (!settings) return;
  // The event reports only later changes, so the current level is applied by hand straight after.
  Listen(settings->OnQualitySettingsChanged, [this](int32_t level) { Validate(level); });
  Validate(settings->Quality);
}

void RolecardBackground::Validate(int32_t qualityLevel) {
  // The lowest level shows no live card picture.
  if (platform::Camera* camera = renderTetureCam.Get()) camera->gameObject()->SetActive(qualityLevel > 0);
}

void RolecardBackground::SetColor(platform::Color color) {
  if (platform::render::SpriteRenderer* background = backgroundSpriteRenderer.Get()) background->SetColor(color);
  if (platform::render::ParticleSystem* fog = fogParticles.Get())
    if (auto material = fog->material()) material->SetColor(color);
}

// Needs `characterWrapper` set beforehand, otherwise nothing happens. The offset function is
// tested before use because calling an empty std::function throws; without one the figure sits at
// x 0. The billboards must go because each would overwrite the figure's rotation with the camera's
// on every LateUpdate.
void RolecardBackground::SetRole(int32_t role) {
  if (!characterWrapper) return;
  if (platform::GameObject* figure = characterWrapper->SwapWithSilhouette(role, true))
    figure->transform()->SetLocalPosition({rolecardXOffset ? rolecardXOffset(role) : 0.0f, 0, 0});
  // The figure keeps the card's orientation.
  if (platform::GameObject* animated = characterWrapper->AnimatorObject())
    for (SimpleBillboard* billboard : animated->GetComponents<SimpleBillboard>()) platform::Object::Destroy(billboard);
}
