/*
 * Turns key and touch changes queued between frames into the state of one frame, and holds the
 * process-wide pointer to the current source. Sample, run by the engine's event, is the step that
 * moves queued changes into what the key and touch queries read. CurrentInput falls back to a
 * silent source while the pointer is null.
 */
#include "platform/input/InputSource.h"

#include "platform/core/Engine.h"

namespace platform::input {

void ScriptedInputSource::AttachTo(Engine& engine) {
  sampling_ = engine.OnSampleInput.Subscribe([this] { Sample(); });
}

void ScriptedInputSource::Sample() {
  down_.clear();
  up_.clear();
  for (const Change& c : queued_) {
    if (c.press) {
      // Only a real change counts: pressing a held key gives no second "down". A press and release
      // queued together give both "down" and "up" in that frame, with the key not held.
      if (held_.insert(c.key).second) down_.insert(c.key);
    } else if (held_.erase(c.key) > 0) {
      up_.insert(c.key);
    }
  }
  queued_.clear();
  touches_ = std::move(queuedTouches_);
  // A moved-from vector has no guaranteed contents; clearing it keeps touches to a single frame.
  queuedTouches_.clear();
}

Touch ScriptedInputSource::GetTouch(int32_t index) const {
  if (index < 0 || index >= TouchCount()) return {};
  return touches_[static_cast<size_t>(index)];
}

namespace {

class QuietInputSource final : public IInputSource {
 public:
  bool GetKey(KeyCode) const override { return false; }
  bool GetKeyDown(KeyCode) const override { return false; }
  bool GetKeyUp(KeyCode) const override { return false; }
  bool AnyKeyDown() const override { return false; }
  bool AnyKey() const override { return false; }
  int32_t TouchCount() const override { return 0; }
  Touch GetTouch(int32_t) const override { return {}; }
  int32_t ScreenWidth() const override { return 0; }
  int32_t ScreenHeight() const override { return 0; }
  ScreenRect SafeArea() const override { return {}; }
  int32_t DisplayHeight() const override { return 0; }
  float Dpi() const override { return 0; }
  bool IsKeyboardVisible() const override { return false; }
  int32_t KeyboardHeight(bool) const override { return 0; }
  std::string GetClipboard() const override { return clipboard_; }
  void SetClipboard(const std::string& text) override { clipboard_ = text; }

 private:
  std::string clipboard_;
};

IInputSource* g_current = nullptr;

}  // namespace

IInputSource& CurrentInput() {
  static QuietInputSource quiet;
  return g_current ? *g_current : quiet;
}

void SetCurrentInput(IInputSource* source) { g_current = source; }

CurrentInputScope::CurrentInputScope(IInputSource& source) : previous_(g_current) { g_current = &source; }
// Scopes must end in reverse order of creation, or an outdated pointer is put back.
CurrentInputScope::~CurrentInputScope() { g_current = previous_; }

}  // namespace platform::input
