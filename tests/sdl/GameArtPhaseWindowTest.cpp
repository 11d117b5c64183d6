// The client's panels in its window through a whole scripted game: in every phase, at the
// desktop window's size and at the smallest the canvases are made for, each panel the phase shows
// stands where the layout puts it with its own ground (not the placeholder, not the world behind
// a hole), and the world's view reaches every edge of the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/ui/LayoutAudit.h"
#include "client/ui/UiPalette.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/cast/FigureSize.h"
#include "client/world/cast/HxmCharacter.h"
#include "platform/ui/Camera.h"
#include "tests/e2e/InProcessFixture.h"
#include "tests/sdl/GameArtWindowFixture.h"
#include "testserver/ScriptedGame.h"

namespace {

using platform::render::FrameImage;
using sdltest::GameArtWindowTest;
using sdltest::Probe;

// The phases of a game as a player names them, in the order they come, with the file each one's
// screenshot goes to.
struct PhaseShot {
  const char* phase;
  const char* file;
};
constexpr PhaseShot kPhaseShots[] = {
    {"lobby", "01-lobby"},         {"names", "02-names"},  {"role-reveal", "03-role-reveal"},
    {"day", "04-day"},             {"voting", "05-day-voting"}, {"trial", "06-day-trial"},
    {"judgment", "06-day-trial-judgment"},
    {"night", "07-night"},         {"who-died", "08-who-died"}, {"results", "09-results"},
};

// The phase as the player names it, the trial's judgment apart from its defence and verdict.
std::string ShotPhaseName() {
  const TrialData* trial = Gamewise::GetCurrentTrialData();
  if (Gamewise::IsTrialPhase() && trial && trial->trialPhase == TrialPhase::VOTING) return "judgment";
  return e2e::PhaseName();
}

// The defendant's figure as the town's camera shows it: the box of a standing figure where the
// defendant stands, projected, in pixels from the lower left as the audit measures panels.
std::optional<platform::UiRect> DefendantOnScreen() {
  const TrialData* trial = Gamewise::GetCurrentTrialData();
  const CastWorld* world = CastWorld::Current();
  const platform::Camera* camera = GameServices::Instance().Camera().mainCamera.Get();
  const HxmCharacter* figure = trial && world ? world->GetCharacterByPosition(trial->defendantPosition) : nullptr;
  if (!figure || !camera) return std::nullopt;
  const platform::Vector3 feet = figure->transform()->position();
  constexpr float half = FigureSize::kWidth / 2;
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (float dx : {-half, half})
    for (float dy : {0.0f, FigureSize::kHeight})
      for (float dz : {-half, half}) {
        const platform::Vector3 p = camera->WorldToScreenPoint(feet + platform::Vector3{dx, dy, dz});
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
      }
  return platform::UiRect::MinMax(x0, y0, x1, y1);
}

// A panel's ground as drawn: its palette colour, or (for panels drawn from their own art) any
// colour that is neither the cleared window, white nor the placeholder.
struct PanelProbe {
  const char* panel;  // the panel's name, the end of "Canvas/Panel"
  const char* what;
  std::optional<platform::Color> ground;
};

bool Near(const Probe& p, platform::Color c) {
  auto close = [](uint8_t v, float f) { return std::abs(static_cast<int>(v) - static_cast<int>(f * 255 + 0.5f)) <= 24; };
  return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
}

// The game scene's dusk behind the panels: every channel between its bottom and top colours.
// A probe that lands on it saw no panel, whatever colour the panel was meant to have.
bool Backdrop(const Probe& p) {
  auto within = [](uint8_t v, float a, float b) {
    const int lo = static_cast<int>(std::min(a, b) * 255) - 3, hi = static_cast<int>(std::max(a, b) * 255 + 1) + 3;
    return v >= lo && v <= hi;
  };
  const platform::Color top = UiPalette::BackdropTop, bottom = UiPalette::BackdropBottom;
  return within(p.r, top.r, bottom.r) && within(p.g, top.g, bottom.g) && within(p.b, top.b, bottom.b);
}

// The window sizes the phases are probed at: the desktop window the screenshots are taken in,
// and the smallest window the canvases are made for.
struct WindowSize {
  int width, height;
  bool screenshots;
};

class GameArtPhaseWindowTest : public GameArtWindowTest, public ::testing::WithParamInterface<WindowSize> {};

TEST_P(GameArtPhaseWindowTest, EveryPhaseShowsItsPanelsWhereTheLayoutPutsThem) {
  const WindowSize size = GetParam();
  if (!OpenWindow(size.width, size.height)) GTEST_SKIP() << "no window with GL can be opened here";
  // Long enough that each phase has settled frames to look at.
  const testserver::ScriptedGameOptions options = FullGameOptions(2);
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(options));
  ASSERT_TRUE(WaitForLine("login: completed")) << Dump();
  HomeUserService& user = Service::Home().UserService();
  const platform::Subscription handOver = HandOverToGameServer(user);
  user.RequestGame("", GameType::Classic, false);

  // The chat window shows in every phase; the player list and the role card from the day on;
  // the dealt role during the reveal and the defendant's block during the trial.
  const PanelProbe chat{"PooledChatPanel", "the chat window", UiPalette::ChatPanel};
  const PanelProbe list{"AbilityMenuElementsPanel", "the player list", UiPalette::Panel};
  const PanelProbe card{"RoleCardElementsPanel", "the role card", std::nullopt};
  const PanelProbe reveal{"RoleRevealOverlay", "the dealt role", UiPalette::Panel};
  const PanelProbe clock{"HudTimeChangePanel", "the clock", UiPalette::Panel};
  const PanelProbe trial{"TrialPanel", "the defendant's block", UiPalette::Panel};
  const PanelProbe judgment{"HudJudgmentPanel", "the Guilty and Innocent buttons", UiPalette::Panel};
  const std::map<std::string, std::vector<PanelProbe>> probes{
      {"lobby", {chat}},
      {"names", {chat, clock}},
      {"role-reveal", {reveal}},
      {"day", {chat, list, card}},
      {"voting", {chat, list, card}},
      {"trial", {chat, trial}},
      {"judgment", {chat, trial, judgment}},
      {"night", {chat, list, card, clock}},
      {"results", {chat}},
  };

  std::set<std::string> seen;
  std::string current;
  int framesIn = 0;
  ASSERT_TRUE(Pump([&] {
    const std::string phase = ShotPhaseName();
    if (phase != current) current = phase, framesIn = 0;
    // The night and the results may take the view indoors: past the blend into the room's camera.
    const int settle = phase == "night" || phase == "results" ? 45 : 12;
    if (phase.empty() || seen.contains(phase) || ++framesIn < settle) return scripted->GamesFinished() == 1;
    seen.insert(phase);
    const FrameImage whole = DrawFrame();
    if (size.screenshots)
      for (const PhaseShot& shot : kPhaseShots)
        if (phase == shot.phase) Keep(whole, shot.file);
    // Behind the panels the world's view reaches every edge of the screen: no probe sees the
    // main camera's cleared sky, which shows only past the town's or a room's edge.
    if (const platform::Camera* camera = GameServices::Instance().Camera().mainCamera.Get()) {
      const platform::Color sky = camera->backgroundColor();
      std::string past;
      for (int i = 0; i <= 8; ++i)
        for (int j = 0; j <= 8; ++j) {
          const int x = std::min(whole.width - 1, whole.width * i / 8), y = std::min(whole.height - 1, whole.height * j / 8);
          const uint32_t px = whole.At(x, y);
          const Probe p{x, y, static_cast<uint8_t>(px & 0xff), static_cast<uint8_t>(px >> 8 & 0xff), static_cast<uint8_t>(px >> 16 & 0xff)};
          if (Near(p, sky) && std::abs(p.r - static_cast<int>(sky.r * 255 + 0.5f)) <= 2 &&
              std::abs(p.b - static_cast<int>(sky.b * 255 + 0.5f)) <= 2)
            past += " " + std::to_string(x) + "," + std::to_string(y);
        }
      EXPECT_TRUE(past.empty()) << phase << ": the view shows the cleared sky past the world's edge at" << past;
    }
    // The probes read the UI alone: the town behind a hole in a panel would pass for its ground.
    const FrameImage image = DrawFrame(false);
    std::vector<LayoutPanel> panels;
    AuditLayout({}, &panels);
    // A juror judges someone they can see: the defendant stands on the screen, and the buttons
    // leave the figure uncovered.
    if (phase == "judgment") {
      const std::optional<platform::UiRect> defendant = DefendantOnScreen();
      if (!defendant) {
        ADD_FAILURE() << "judgment: the defendant has no figure in the town";
      } else {
        const auto w = static_cast<float>(whole.width), h = static_cast<float>(whole.height);
        EXPECT_TRUE(defendant->xMin() >= 0 && defendant->yMin() >= 0 && defendant->xMax() <= w && defendant->yMax() <= h)
            << "judgment: the defendant stands off the screen at " << defendant->xMin() << "," << defendant->yMin();
        for (const LayoutPanel& p : panels)
          if (p.name.ends_with("/HudJudgmentPanel"))
            EXPECT_TRUE(platform::UiRect::Intersect(p.extent, *defendant).Empty())
                << "judgment: the Guilty and Innocent buttons at " << p.extent.xMin() << "," << p.extent.yMin() << " "
                << p.extent.width << "x" << p.extent.height << " cover the defendant at " << defendant->xMin() << ","
                << defendant->yMin() << " " << defendant->width << "x" << defendant->height;
      }
    }
    const auto wanted = probes.find(phase);
    if (wanted == probes.end()) return scripted->GamesFinished() == 1;
    for (const PanelProbe& probe : wanted->second) {
      const LayoutPanel* panel = nullptr;
      for (const LayoutPanel& p : panels)
        if (p.name.ends_with(std::string("/") + probe.panel)) panel = &p;
      if (!panel) {
        ADD_FAILURE() << phase << ": " << probe.what << " is not shown";
        continue;
      }
      // A 5 x 5 grid over the panel: text and icons cover some points, the ground shows at others.
      bool ground = false;
      std::string seenColours;
      for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j) {
          const int x = static_cast<int>(panel->extent.xMin() + panel->extent.width * static_cast<float>(i) / 6);
          const int y = static_cast<int>(panel->extent.yMin() + panel->extent.height * static_cast<float>(j) / 6);
          const uint32_t px = image.At(x, y);
          const Probe p{x, y, static_cast<uint8_t>(px & 0xff), static_cast<uint8_t>(px >> 8 & 0xff),
                        static_cast<uint8_t>(px >> 16 & 0xff)};
          EXPECT_FALSE(p.Magenta()) << phase << ": " << probe.what << " shows the placeholder at " << x << "," << y;
          const bool cleared = p.r < 6 && p.g < 6 && p.b < 6;
          const bool drawn = !cleared && !Backdrop(p) && !p.Magenta();
          ground = ground || (drawn && (probe.ground ? Near(p, *probe.ground) : !p.White()));
          seenColours += " " + std::to_string(p.r) + "/" + std::to_string(p.g) + "/" + std::to_string(p.b);
        }
      EXPECT_TRUE(ground) << phase << ": " << probe.what << " at " << panel->extent.xMin() << "," << panel->extent.yMin()
                          << " does not show its ground:" << seenColours;
    }
    return scripted->GamesFinished() == 1;
  }, 120000)) << Dump();
  for (const PhaseShot& shot : kPhaseShots) EXPECT_TRUE(seen.contains(shot.phase)) << "the game never showed " << shot.phase;
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, GameArtPhaseWindowTest,
                         ::testing::Values(WindowSize{1280, 800, true}, WindowSize{1024, 640, false}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
