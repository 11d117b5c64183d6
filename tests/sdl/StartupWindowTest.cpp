// The client started as the program starts it, in a window: the loading panel draws its
// start-up progress, a failed content download shows the retry dialog over it, and a click on
// Retry runs the download again and lets start-up go on. The window mode switches too.

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "apps/client/ClientApp.h"
#include "client/game/GameServices.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/LocalConfig.h"
#include "client/shell/PlayerLog.h"
#include "client/shell/Service.h"
#include "client/ui/ApplicationPanels.h"
#include "client/ui/UiPalette.h"
#include "foundation/settings/Storage.h"
#include "platform/content/LocalContentSystem.h"
#include "platform/core/Object.h"
#include "platform/input/InputSource.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlEventPump.h"
#include "platform/sdl/SdlInputSource.h"
#include "platform/ui/UiFrame.h"
#include "tests/sdl/WindowTesting.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestEnv.h"

namespace {

using platform::Color;
using platform::Vector2;

// The shipped content, whose initialisation fails while `failing` is set.
class FlakyContent final : public platform::content::LocalContentSystem {
 public:
  using LocalContentSystem::LocalContentSystem;
  bool failing = true;

 protected:
  std::optional<std::string> FailureFor(platform::content::ContentStep step) const override {
    if (failing && step == platform::content::ContentStep::Initialize) return "the content server is unreachable";
    return std::nullopt;
  }
};

bool Near(uint32_t pixel, Color c) {
  const float channels[3] = {c.r, c.g, c.b};
  for (int i = 0; i < 3; ++i) {
    const int expected = static_cast<int>(std::lround(channels[i] * 255.0f));
    if (std::abs(static_cast<int>((pixel >> (8 * i)) & 0xff) - expected) > 4) return false;
  }
  return true;
}

std::string Hex(uint32_t pixel) {
  std::ostringstream out;
  out << std::hex << (pixel & 0xffffff);
  return out.str();
}

class StartupWindowTest : public sdltest::WindowTest {
 protected:
  StartupWindowTest() { width = 640, height = 480; }

  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    Service::ResetForTests();
    GameServices::ResetForTests();
    // No server listens here: whatever the login scene tries fails at once, on this machine.
    config = dir.Path() / "client.cfg";
    std::ofstream(config) << "HomeServerLive=127.0.0.1\nHomeServerTest=127.0.0.1\nHomeServerPort=9\n";
    setenv("ZIRE_CLIENT_CONFIG", config.string().c_str(), 1);
    logs = dir.Path() / "logs";
    std::filesystem::create_directories(logs);
    std::ofstream(logs / PlayerLog::FileName) << "the last run's lines\n";

    clientapp::ClientSettings settings = clientapp::ClientSettings::Read(LocalConfig::Load(config));
    settings.contentFolder = testsupport::ShippedContentRoot();
    settings.dataFolder = dir.Path() / "data";
    settings.logFolder = logs;
    app = std::make_unique<clientapp::ClientApp>(settings, [this](const std::string& line) { lines.push_back(line); });
    auto flaky = std::make_unique<FlakyContent>(settings.contentFolder);
    content = flaky.get();
    app->UseContentSystem(std::move(flaky));

    input = std::make_unique<platform::sdl::SdlInputSource>(&window);
    platform::input::SetCurrentInput(input.get());
    display = std::make_unique<platform::sdl::SdlDisplay>(window);
    platform::device::SetCurrentDisplay(display.get());
    ASSERT_TRUE(app->Start());
    pump = std::make_unique<platform::sdl::SdlEventPump>(window, *input, platform::CurrentUiInput());
    pump->AttachTo(app->engine());
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  void TearDown() override {
    pump.reset();
    if (app) app->Shutdown();
    app.reset();
    platform::device::SetCurrentDisplay(nullptr);
    platform::input::SetCurrentInput(nullptr);
    GameServices::ResetForTests();
    Service::ResetForTests();
    Utils::Storage::Close();
    unsetenv("ZIRE_CLIENT_CONFIG");
  }

  ApplicationController* Controller() const { return ApplicationController::ApplicationContext.Get(); }
  ApplicationPanelsController* Panels() const { return platform::Object::FindObjectOfType<ApplicationPanelsController>(); }

  // Client frames on the real clock, each drawn, until `done` (false after a long limit).
  bool RunUntil(const std::function<bool()>& done, int limitMs = 20000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!done()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      app->RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  // A point of a UI rect, as a fraction of its width and height, in screen pixels (y up).
  static Vector2 PointOf(const platform::Component& part, float fx, float fy) {
    const auto* rect = dynamic_cast<const platform::RectTransform*>(part.transform());
    const auto corners = rect->GetWorldCorners();
    return {corners[0].x + (corners[2].x - corners[0].x) * fx, corners[0].y + (corners[2].y - corners[0].y) * fy};
  }
  static uint32_t At(const platform::render::FrameImage& frame, Vector2 p) {
    return frame.At(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y));
  }
  void Click(Vector2 screen) {
    const SDL_Point p = WindowPointOf(screen);
    PushClick(p.x, p.y);
  }

  testsupport::TempDir dir;
  std::filesystem::path config, logs;
  std::unique_ptr<clientapp::ClientApp> app;
  FlakyContent* content = nullptr;
  std::unique_ptr<platform::sdl::SdlInputSource> input;
  std::unique_ptr<platform::sdl::SdlDisplay> display;
  std::unique_ptr<platform::sdl::SdlEventPump> pump;
  std::vector<std::string> lines;
};

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(StartupWindowTest, TheLoadingPanelShowsProgressAndAFailedDownloadIsRetriedFromItsDialog) {
  EXPECT_EQ(ReadAll(logs / PlayerLog::PreviousFileName), "the last run's lines\n");

  // The download fails behind the first step; its dialog comes up over the loading panel.
  ASSERT_TRUE(RunUntil([&] { return Controller() && !Controller()->dialogs.empty(); }));
  ApplicationPanelsController* panels = Panels();
  ASSERT_NE(panels, nullptr);
  RunUntil([&] { return panels->shownDialogCount() == 1; }, 2000);
  ASSERT_EQ(panels->shownDialogCount(), 1u);
  EXPECT_EQ(Controller()->dialogs.front().button, "Retry");
  DialogController* dialog = panels->DialogFor(Controller()->dialogs.front().id);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->button1Text->text(), "Retry");
  EXPECT_EQ(panels->loadingLabel->text(), "Initializing Network Service (8%)");

  platform::render::FrameImage frame = Render();
  // The start-up bar is filled to its first step of thirteen: the fill at its start, the track
  // further on (the dialog's dim darkens both alike, so compare them with each other).
  const Vector2 filled = PointOf(*panels->progressBarFill, 0.5f / 13.0f, 0.5f);
  const Vector2 empty = PointOf(*panels->progressBarFill, 0.9f, 0.5f);
  EXPECT_NE(At(frame, filled) & 0xffffff, At(frame, empty) & 0xffffff) << Hex(At(frame, filled)) << " " << Hex(At(frame, empty));
  // Beside its caption, whose glyphs cover the middle.
  const Vector2 retry = PointOf(*dialog->button1, 0.08f, 0.5f);
  EXPECT_TRUE(Near(At(frame, retry), UiPalette::Button)) << Hex(At(frame, retry));
  EXPECT_FALSE(Near(At(frame, PointOf(*dialog->background, 0.5f, 0.97f)), UiPalette::Button));

  // A click elsewhere answers nothing; a click on Retry, with the content reachable again,
  // downloads anew and start-up goes on past the download.
  Click({2, 2});
  RunUntil([] { return false; }, 100);
  ASSERT_EQ(Controller()->dialogs.size(), 1u);
  content->failing = false;
  Click(retry);
  ASSERT_TRUE(RunUntil([&] { return Controller()->dialogs.empty(); }, 3000));
  ASSERT_TRUE(RunUntil([&] { return Controller()->m_progressCounter >= 2; }));
  ASSERT_TRUE(panels->loadingPanel) << "the panel stays until start-up ends";
  panels->Refresh();
  EXPECT_EQ(panels->shownDialogCount(), 0u);
  frame = Render();
  EXPECT_FALSE(Near(At(frame, retry), UiPalette::Button)) << "the dialog is gone from the frame";
  // Undimmed now: the bar's fill up to the step reached, its track beyond.
  const float fill = panels->progressBarFill->fillAmount();
  ASSERT_GT(fill, 1.5f / 13.0f);
  ASSERT_LT(fill, 0.9f);
  EXPECT_TRUE(Near(At(frame, PointOf(*panels->progressBarFill, fill / 2, 0.5f)), UiPalette::Accent))
      << Hex(At(frame, PointOf(*panels->progressBarFill, fill / 2, 0.5f)));
  EXPECT_TRUE(Near(At(frame, PointOf(*panels->progressBarFill, (1 + fill) / 2, 0.5f)), UiPalette::Row))
      << Hex(At(frame, PointOf(*panels->progressBarFill, (1 + fill) / 2, 0.5f)));
}

TEST_F(StartupWindowTest, SetFullscreenSwitchesTheWindowAndBackToItsSize) {
  content->failing = false;
  ASSERT_TRUE(RunUntil([&] { return Controller() != nullptr; }));
  ApplicationController& c = *Controller();
  const int32_t w = window.widthPixels(), h = window.heightPixels();
  c.SetFullscreen(true);
  EXPECT_TRUE(display->IsFullScreen());
  EXPECT_TRUE(c.fullScreenEnabled);
  c.SetFullscreen(false);
  EXPECT_FALSE(display->IsFullScreen());
  EXPECT_FALSE(c.fullScreenEnabled);
  EXPECT_EQ(window.widthPixels(), w);
  EXPECT_EQ(window.heightPixels(), h);
}

}  // namespace
