/*
 * Runs a slide show as a routine: Loop picks the next sprite, gives it to an image slot and sleeps
 * for the display time. Enabling the component blanks both slots and rewinds the index before any
 * loop starts. When cross-fading, oddImage chooses the slot that takes the new picture, and one
 * fade routine per slot runs beside the loop. Loop, fades and StopAllRoutines share the
 * component's routines, so stopping the show also freezes a fade halfway.
 */
#include "client/ui/ImageLooper.h"

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/PlatformLog.h"
#include "platform/ui/Graphic.h"

namespace {
void Log(const std::string& line) { platform::PlatformLog(platform::LogLevel::Info, line); }
}  // namespace

void ImageLooper::SetAlpha(platform::Image* image, float alpha) {
  if (!image) return;
  platform::Color c = image->color();
  c.a = alpha;
  image->SetColor(c);
}

void ImageLooper::OnEnable() {
  for (platform::Image* slot : {ImageDisplay.Get(), ImageDisplay2.Get()}) {
    if (!slot) continue;
    slot->SetSprite(nullptr);
    SetAlpha(slot, TransparentImageColor.a);
  }
  // Loop raises the index before using it, so -1 makes the first picture entry 0.
  currentSpriteIndex = -1;
  oddImage = true;
  if (AutoStartLooping) {
    Log("Starting image looper autoloop.");
    StartLooping();
  }
}

void ImageLooper::StartLooping() {
  // Without this a second call would leave two loops running, both advancing currentSpriteIndex.
  StopAllRoutines();
  StartRoutine(Loop());
}

void ImageLooper::StopLooping() { StopAllRoutines(); }

void ImageLooper::ShowOpaque(const std::shared_ptr<platform::Sprite>& sprite) {
  if (platform::Image* image = ImageDisplay.Get()) {
    image->SetSprite(sprite);
    SetAlpha(image, OpaqueImageColor.a);
  }
}

platform::Routine ImageLooper::Loop() {
  while (true) {
    if (SpriteList.empty()) {
      // The list may be filled later: look again next frame.
      Log("No sprites in image looper spritelist.");
      // The wait hands control back each frame; without it an empty list would spin here forever.
      co_await platform::NextFrame{};
      continue;
    }
    if (SpriteList.size() == 1) {
      currentSpriteIndex = 0;
      if (SpriteList[0]) {
        Log("Image looper spritelist contains only one image. Setting sprite.");
        ShowOpaque(SpriteList[0]);
      }
      co_return;
    }
    ++currentSpriteIndex;
    if (currentSpriteIndex < 0 || currentSpriteIndex >= static_cast<int>(SpriteList.size())) {
      Log("Restarting image looper spritelist at first image.");
      currentSpriteIndex = 0;
    }
    const std::shared_ptr<platform::Sprite> sprite = SpriteList[static_cast<size_t>(currentSpriteIndex)];
    if (!sprite) co_return;
    Log("Setting image looper sprite to " + std::to_string(currentSpriteIndex) + ".");
    if (!CrossFadeImages) {
      if (platform::Image* image = ImageDisplay.Get()) image->SetSprite(sprite);
    } else {
      // Entry 0 goes to ImageDisplay, entry 1 to ImageDisplay2, entry 2 to ImageDisplay again.
      platform::Image* incoming = oddImage ? ImageDisplay.Get() : ImageDisplay2.Get();
      platform::Image* outgoing = oddImage ? ImageDisplay2.Get() : ImageDisplay.Get();
      if (incoming) {
        incoming->SetSprite(sprite);
        SetAlpha(incoming, TransparentImageColor.a);
        FadeIn(incoming);
      }
      // On the first pass ImageDisplay2 has no sprite yet, so there is nothing to fade out.
      if (outgoing && (!oddImage || outgoing->sprite())) Fadeout(outgoing);
      oddImage = !oddImage;
    }
    co_await platform::WaitSeconds{DisplayTimeSeconds};
  }
}

void ImageLooper::ShowSpecificImage(int index) {
  if (SpriteList.empty() || index < 0 || index >= static_cast<int>(SpriteList.size())) return;
  StopLooping();
  if (const auto& sprite = SpriteList[static_cast<size_t>(index)]) {
    Log("Setting image looper sprite to specific image " + std::to_string(index) + ".");
    ShowOpaque(sprite);
  }
}

void ImageLooper::FadeIn(platform::Image* image, float) { StartFade(image, OpaqueImageColor.a); }
void ImageLooper::Fadeout(platform::Image* image, float) { StartFade(image, TransparentImageColor.a); }

void ImageLooper::StartFade(platform::Image* image, float to) {
  if (!image || !gameObject()->activeInHierarchy()) return;
  // One handle per slot, so a new fade replaces the one still running on the same image and leaves
  // the other slot's alone.
  platform::RoutineHandle& slot = image == ImageDisplay2.Get() ? fade2_ : fade1_;
  StopRoutine(slot);
  slot = StartRoutine(FadeAlpha(image, to));
}

platform::Routine ImageLooper::FadeAlpha(platform::Ref<platform::Image> image, float to) {
  const float from = image ? image->color().a : to;
  float elapsed = 0;
  // A crossfade time of zero skips the loop, and with it the division, and sets the final alpha at
  // once. From 0 to 1 over 3 seconds, the alpha is 0.5 after 1.5.
  while (elapsed < SecondsToCrossfade) {
    co_await platform::NextFrame{};
    if (!image) co_return;
    elapsed += static_cast<float>(platform::Time::deltaTime());
    SetAlpha(image.Get(), from + (to - from) * std::clamp(elapsed / SecondsToCrossfade, 0.0f, 1.0f));
  }
  SetAlpha(image.Get(), to);
}
