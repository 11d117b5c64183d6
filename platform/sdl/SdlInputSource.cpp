/*
 * Keeps keys and touches as state that can be polled at any point of a frame. KeyChanged and
 * TouchChanged record events as they arrive, and the next BeginFrame retires the transitions, so a
 * down, an up or an ended touch is seen for one frame. Screen figures are read from the window and
 * are zero without one.
 */
#include "platform/sdl/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/SdlClipboard.h"
#include "platform/sdl/SdlWindow.h"

namespace platform::sdl {

void SdlInputSource::BeginFrame() {
  down_.clear();
  up_.clear();
  // Finished touches go before the rest are marked stationary; the other way round their end would
  // be overwritten and they would stay in the list.
  std::erase_if(touches_, [](const input::Touch& t) {
    return t.phase == input::TouchPhase::Ended || t.phase == input::TouchPhase::Canceled;
  });
  for (input::Touch& t : touches_) t.phase = input::TouchPhase::Stationary;
}

void SdlInputSource::KeyChanged(input::KeyCode key, bool pressed) {
  if (key == input::KeyCode::None) return;
  if (pressed) {
    // Only a real change of the held set is a transition. A key pressed and let go within one
    // frame is in both down_ and up_, but not in held_.
    if (held_.insert(key).second) down_.insert(key);
  } else if (held_.erase(key) > 0) {
    up_.insert(key);
  }
}

void SdlInputSource::TouchChanged(int32_t fingerId, Vector2 position, input::TouchPhase phase) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const input::Touch& t) { return t.fingerId == fingerId; });
  if (it == touches_.end()) {
    // The end of a touch we never saw begin tells nothing; a move of one starts it.
    if (phase == input::TouchPhase::Ended || phase == input::TouchPhase::Canceled) return;
    touches_.push_back({fingerId, position, input::TouchPhase::Began});
    return;
  }
  it->position = position;
  // A touch that began this frame stays "began" through its first moves.
  if (!(it->phase == input::TouchPhase::Began && phase == input::TouchPhase::Moved)) it->phase = phase;
}

// A release that does arrive later finds the key no longer held and adds no second up. The
// cancelled touches stay readable until the next BeginFrame.
void SdlInputSource::ReleaseAll() {
  for (input::KeyCode key : held_) up_.insert(key);
  held_.clear();
  for (input::Touch& t : touches_) t.phase = input::TouchPhase::Canceled;
}

input::Touch SdlInputSource::GetTouch(int32_t index) const {
  // An index out of range gives a default touch, not an error.
  if (index < 0 || index >= TouchCount()) return {};
  return touches_[static_cast<size_t>(index)];
}

int32_t SdlInputSource::ScreenWidth() const { return window_ ? window_->widthPixels() : 0; }
int32_t SdlInputSource::ScreenHeight() const { return window_ ? window_->heightPixels() : 0; }

input::ScreenRect SdlInputSource::SafeArea() const {
  return {0, 0, static_cast<float>(ScreenWidth()), static_cast<float>(ScreenHeight())};
}

int32_t SdlInputSource::DisplayHeight() const { return window_ ? window_->displayHeightPixels() : 0; }
float SdlInputSource::Dpi() const { return window_ ? window_->dpi() : 0; }

bool SdlInputSource::IsKeyboardVisible() const {
  return window_ && window_->handle() && SDL_IsScreenKeyboardShown(window_->handle()) == SDL_TRUE;
}

std::string SdlInputSource::GetClipboard() const { return SdlClipboard().GetText(); }
void SdlInputSource::SetClipboard(const std::string& text) { SdlClipboard().SetText(text); }

}  // namespace platform::sdl
