/*
 * Opens the desktop window and puts its SDL-backed input, text entry, clipboard, browser, display
 * and sound objects in place as the platform's current ones. Open must succeed before anything is
 * drawn; AttachTo then ties the event pump to an engine, so events and a quit request reach it as
 * it samples input. Present and ReadFrame share Draw, which renders the world and the UI through
 * one renderer. The destructor undoes it all, withdrawing the current pointers before the objects
 * behind them go.
 */
#include "apps/client/ClientWindow.h"

#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/PlatformLog.h"
#include "platform/device/Browser.h"
#include "platform/device/Display.h"
#include "platform/input/InputSource.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlClipboard.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlEventPump.h"
#include "platform/sdl/SdlInputSource.h"
#include "platform/sdl/SdlMixerAudio.h"
#include "platform/sdl/SdlTextInputHost.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/UiFrame.h"

namespace clientapp {
namespace {
// The colour behind everything until the screens draw their own.
constexpr platform::Color kBackground{0.08f, 0.07f, 0.10f, 1.0f};
}  // namespace

ClientWindow::ClientWindow() = default;

// The quit subscription goes first because its callback dereferences pump_.
ClientWindow::~ClientWindow() {
  quitting_.Reset();
  pump_.reset();
  // Set only at the end of a successful Open, so a window that failed to open leaves the current
  // pointers as they are.
  if (installed_) {
    platform::audio::SetCurrentAudio(nullptr);
    platform::device::SetCurrentBrowser(nullptr);
    platform::device::SetCurrentDisplay(nullptr);
    platform::SetCurrentClipboard(nullptr);
    platform::SetCurrentTextInputHost(nullptr);
    platform::input::SetCurrentInput(nullptr);
  }
  audio_.reset();
  display_.reset();
  renderer_.reset();  // while the context is still there
  if (window_) window_->Close();
}

bool ClientWindow::Open(std::string& error) {
  window_ = std::make_unique<platform::sdl::SdlWindow>();
  platform::sdl::WindowOptions options;
  options.title = "Zire";
  if (!window_->Open(options, error)) {
    window_.reset();
    return false;
  }
  renderer_ = std::make_unique<platform::sdl::GlRenderer>();
  // On failure the renderer is dropped before the window, the same order as in the destructor.
  if (!renderer_->ready()) {
    error = "the UI shader could not be built (see the player log)";
    renderer_.reset();
    window_.reset();
    return false;
  }
  // Made before the pump, which is handed a reference to it.
  input_ = std::make_unique<platform::sdl::SdlInputSource>(window_.get());
  pump_ = std::make_unique<platform::sdl::SdlEventPump>(*window_, *input_, platform::CurrentUiInput());
  textInput_ = std::make_unique<platform::sdl::SdlTextInputHost>(*window_);
  clipboard_ = std::make_unique<platform::sdl::SdlClipboard>();
  browser_ = std::make_unique<platform::sdl::SdlBrowser>();
  display_ = std::make_unique<platform::sdl::SdlDisplay>(*window_);

  platform::input::SetCurrentInput(input_.get());
  platform::SetCurrentTextInputHost(textInput_.get());
  platform::SetCurrentClipboard(clipboard_.get());
  platform::device::SetCurrentBrowser(browser_.get());
  platform::device::SetCurrentDisplay(display_.get());
  audio_ = std::make_unique<platform::sdl::SdlMixerAudio>();
  std::string audioError;
  // Sound is optional: a failure is logged as a warning, no current audio is set, and Open still
  // returns true.
  if (audio_->Open(audioError)) {
    platform::audio::SetCurrentAudio(audio_.get());
  } else {
    platform::PlatformLog(platform::LogLevel::Warning, "No sound: " + audioError);
    audio_.reset();
  }
  installed_ = true;
  return true;
}

void ClientWindow::AttachTo(platform::Engine& engine) {
  // Without a successful Open there is no pump, and the call does nothing.
  if (!pump_) return;
  pump_->AttachTo(engine);
  // After the pump's own subscription: the quit it saw reaches the engine in the same frame.
  quitting_ = engine.OnSampleInput.Subscribe([this, &engine] {
    if (pump_->quitRequested()) engine.Quit();
  });
}

// Callers check window_ and renderer_ first. When BeginFrame refuses the frame, nothing is drawn
// and EndFrame is not called.
bool ClientWindow::Draw() {
  const int32_t w = window_->widthPixels(), h = window_->heightPixels();
  // The world first, one list per camera, then the UI over it.
  platform::render::WorldFrame::BuildDrawLists(worldLists_);
  platform::UiFrame::BuildDrawList(drawList_);
  if (!renderer_->BeginFrame(w, h, kBackground)) return false;
  for (const platform::render::WorldDrawList& list : worldLists_) renderer_->DrawWorld(list);
  renderer_->DrawUi(drawList_);
  renderer_->EndFrame();
  return true;
}

void ClientWindow::Present() {
  if (!window_ || !renderer_) return;
  Draw();
  window_->Swap();
}

// Draws a fresh frame and reads it back without swapping; the image is empty when there is no
// window or the draw fails.
platform::render::FrameImage ClientWindow::ReadFrame() {
  if (!window_ || !renderer_ || !Draw()) return {};
  return renderer_->ReadPixels();
}

bool ClientWindow::quitRequested() const { return pump_ && pump_->quitRequested(); }

// Points and pixels differ on a scaled display: at a scale of 2, 1280x720 points come with
// 2560x1440 pixels.
std::string ClientWindow::Describe() const {
  if (!window_) return "closed";
  return std::to_string(window_->widthPoints()) + "x" + std::to_string(window_->heightPoints()) + " points, " +
         std::to_string(window_->widthPixels()) + "x" + std::to_string(window_->heightPixels()) + " pixels";
}

}  // namespace clientapp
