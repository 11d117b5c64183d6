/*
 * Checks how the home interface service turns screen, keyboard and content state into a safe area,
 * sprite names, registered sprite sheets and text styles. A fixture supplies simulated input and
 * content; tests set that state, step the engine where loading takes frames, then read the service
 * or the captured log. Sprite assets and the default style sheet are static state shared by the
 * whole process, so tests that touch them must clear them.
 */
#include "client/shell/interface/HomeInterfaceService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/content/FakeContentSystem.h"
#include "platform/content/LocalContentSystem.h"
#include "platform/ui/InlineSprites.h"
#include "platform/ui/text/RichTextParser.h"
#include "platform/ui/text/TextStyleSheet.h"
#include "tests/client/shell_input/ShellInputTestSupport.h"

namespace {

using platform::content::ContentStep;
using platform::content::FakeContentSystem;
using platform::input::ScreenRect;
using testsupport::Level;

// The four sprite names all differ, so a getter that reads the wrong field shows up as a wrong
// string.
const nlohmann::json kCatalog = {{"noSelection", "Sprites/None"},
                                 {"locked", "Sprites/Lock"},
                                 {"increaseScrollImage", "Sprites/Up"},
                                 {"decreaseScrollImage", "Sprites/Down"}};

// The sprite registry is static and outlives a test, so it is emptied on both sides of each one;
// otherwise the size checks on Globals() would count earlier sheets. The service takes the address
// of content, so content has to stay declared before it.
struct HomeInterfaceServiceTest : shellinput::EngineFixture {
  HomeInterfaceServiceTest() {
    platform::InlineSpriteAssets::ClearForTests();
    input.SetScreen(1080, 2400);
    input.SetDisplayHeight(2400);
    // The area starts at 60 and is 2280 high, so it ends at 2340 and leaves 60 pixels free at each
    // end of the 2400 pixel screen.
    input.SetSafeArea({0, 60, 1080, 2280});
  }
  ~HomeInterfaceServiceTest() override { platform::InlineSpriteAssets::ClearForTests(); }
  FakeContentSystem content;
  HomeInterfaceService service{log, input, &content};
};

TEST_F(HomeInterfaceServiceTest, TheSafeAreaRisesAboveAVisibleKeyboardWhenAsked) {
  const ScreenRect safe{0, 60, 1080, 2280};
  EXPECT_EQ(service.GetSafeArea(ScreenMode::Mobile, true), safe) << "keyboard hidden";
  input.SetKeyboard(true, 960);  // 40 % of the display
  // The service goes by its own IsVirtualKeyboardVisible flag and not by the input's keyboard
  // state, so the area moves only after that flag is set.
  EXPECT_EQ(service.GetSafeArea(ScreenMode::Mobile, true), safe) << "the service has not seen the keyboard yet";
  service.IsVirtualKeyboardVisible.Set(true);
  EXPECT_FLOAT_EQ(service.GetKeyboardHeightPercent(false), 0.4f);
  // A 960 pixel keyboard on a 2400 pixel display is 0.4, so the area starts at 960. Its height of
  // 1440 runs to the screen edge at 2400, not to the old end at 2340.
  EXPECT_EQ(service.GetSafeArea(ScreenMode::Mobile, true), (ScreenRect{0, 960, 1080, 1440}));
  EXPECT_EQ(service.GetSafeArea(ScreenMode::Mobile, false), safe);
  EXPECT_EQ(service.GetSafeArea(ScreenMode::PC, true), safe);
  // Emptied so that the error found below can only come from the PlatformDefault call, which still
  // returns the plain safe area.
  log.Clear();
  EXPECT_EQ(service.GetSafeArea(ScreenMode::PlatformDefault, true), safe);
  EXPECT_TRUE(log.Has(Level::Error, "ScreenMode.PlatformDefault passed into GetSafeArea... logic error! "));
}

// The safe area leaves 200 pixels on each side of a 2400 wide screen, 400 in total. Half of that
// widens 2000 to 2200, so the area keeps its left edge at 200 and reaches the right edge at 2400.
// Vertically it drops the 40 pixel insets and covers 0 to 1080, or 540 to 1080 once a keyboard
// takes half the display.
TEST_F(HomeInterfaceServiceTest, TheIosOverrideWidensByHalfTheMarginAndSpansToTheTop) {
  input.SetScreen(2400, 1080);
  input.SetDisplayHeight(1080);
  input.SetSafeArea({200, 40, 2000, 1000});
  EXPECT_EQ(service.GetSafeArea(ScreenMode::IOSOverride, true), (ScreenRect{200, 0, 2200, 1080}));
  input.SetKeyboard(true, 540);
  service.IsVirtualKeyboardVisible.Set(true);
  EXPECT_EQ(service.GetSafeArea(ScreenMode::IOSOverride, true), (ScreenRect{200, 540, 2200, 540}));
}

TEST_F(HomeInterfaceServiceTest, KeyboardHeightCountsTheInputBoxOnlyWhenAskedAndIsClamped) {
  input.SetKeyboard(true, 800, 200);
  EXPECT_EQ(service.GetKeyboardHeightInScreenPixels(false), 800);
  EXPECT_EQ(service.GetKeyboardHeightInScreenPixels(true), 1000);
  // 5000 pixels on a 2400 pixel display would be more than 2, so the share is capped at 1. A
  // display height of 0 gives 0 instead of a division by zero.
  input.SetKeyboard(true, 5000);
  EXPECT_FLOAT_EQ(service.GetKeyboardHeightPercent(false), 1.0f);
  input.SetDisplayHeight(0);
  EXPECT_FLOAT_EQ(service.GetKeyboardHeightPercent(false), 0.0f);
}

TEST_F(HomeInterfaceServiceTest, ScreenFactsFallBackToAPlausibleDensity) {
  // Zero, a far too high and a far too low density are each replaced by 150, while 420 further
  // down passes through unchanged.
  for (float reported : {0.0f, 2000.0f, 10.0f}) {
    input.SetDpi(reported);
    EXPECT_FLOAT_EQ(service.GetScreenDpi(), 150.0f) << reported;
  }
  input.SetDpi(150);
  // The diagonal of 1080 by 2400 is about 2631.8 pixels, and divided by 150 that is about 17.55
  // inches.
  EXPECT_NEAR(service.GetScreenSizeDiagonalSize(), 17.55f, 0.01f);
  input.SetDpi(420);
  EXPECT_FLOAT_EQ(service.GetScreenDpi(), 420.0f);
  EXPECT_EQ(HomeInterfaceService::GetScreenMode(), ScreenMode::Mobile);
  EXPECT_FLOAT_EQ(HomeInterfaceService::GetMobileScreenSizeCutoff(), 13.0f);
}

// Catalog load and sprite download run side by side and may finish in either order. After 3 frames
// only the one-frame step is done, so the service must still report false; after 9 frames both are
// done. Running both orders catches a service that waits for just one of them.
TEST_F(HomeInterfaceServiceTest, PreloadedOnlyOnceBothTheCatalogAndTheSpriteDownloadAreDone) {
  content.AddCatalog(HomeInterfaceService::kCatalogKey, kCatalog);
  content.AddPack("RtxSprites", 2048, {HomeInterfaceService::kSpriteDependencyKey});
  struct Order {
    int loadFrames, downloadFrames;
  };
  for (Order order : {Order{1, 6}, Order{6, 1}}) {
    // Each order gets its own content system and service, so nothing loaded or downloaded in the
    // first round can make the second one finish early.
    FakeContentSystem fresh;
    fresh.AddCatalog(HomeInterfaceService::kCatalogKey, kCatalog);
    fresh.AddPack("RtxSprites", 2048, {HomeInterfaceService::kSpriteDependencyKey});
    fresh.SetFrames(ContentStep::Load, order.loadFrames);
    fresh.SetFrames(ContentStep::Download, order.downloadFrames);
    HomeInterfaceService local(log, input, &fresh);
    // Preload returns the size still to be downloaded, here the 2048 of the one pack, before any
    // frame has run. The getters give empty strings until the catalog has arrived.
    EXPECT_EQ(local.Preload(), 2048);
    EXPECT_EQ(local.GetLockedSprite(), "");
    env.engine.StepFrames(3);
    EXPECT_FALSE(local.IsPreloaded()) << order.loadFrames;
    env.engine.StepFrames(6);
    EXPECT_TRUE(local.IsPreloaded()) << order.loadFrames;
    EXPECT_EQ(local.GetNoSelectionSprite(), "Sprites/None");
    EXPECT_EQ(local.GetLockedSprite(), "Sprites/Lock");
    EXPECT_EQ(local.GetIncreaseScrollSprite(), "Sprites/Up");
    EXPECT_EQ(local.GetDecreaseScrollSprite(), "Sprites/Down");
  }
}

TEST_F(HomeInterfaceServiceTest, ACatalogWithoutItsFieldsLeavesTheServiceNotPreloaded) {
  // Only one of the four fields is present and it holds a number instead of a string. The catalog
  // counts as unusable as a whole, so even the locked sprite stays empty. No pack was added, hence
  // the download size of 0.
  content.AddCatalog(HomeInterfaceService::kCatalogKey, nlohmann::json{{"locked", 3}});
  EXPECT_EQ(service.Preload(), 0);
  env.engine.StepFrames(4);
  EXPECT_FALSE(service.IsPreloaded());
  EXPECT_EQ(service.GetLockedSprite(), "");
  EXPECT_TRUE(log.Has(Level::Error,
                      "Error loading catalog for CatalogOfCommonInterfaceElements in HomeInterfaceService: Component of "
                      "type CatalogOfCommonInterfaceElements not found."))
      << log.Dump();
}

TEST_F(HomeInterfaceServiceTest, InitRegistersTheSpriteSheetsOfTheInstalledContent) {
  // Reads the real content from disk, so this test depends on the installed files: adding or
  // removing a registered sprite sheet changes the expected count of seven.
  platform::content::LocalContentSystem installed(platform::content::DefaultContentRoot());
  HomeInterfaceService real(log, input, &installed);
  real.Preload();
  env.engine.StepFrames(3);
  EXPECT_TRUE(real.IsPreloaded()) << log.Dump();
  real.Init();
  EXPECT_TRUE(real.IsReady());
  EXPECT_TRUE(log.Has(Level::Info, "HomeInterfaceService:: Add Sprite Asset RtxSpriteAssets/TrialReportIcons.asset"));
  EXPECT_EQ(log.Count(Level::Error), 0u) << log.Dump();
  ASSERT_EQ(platform::InlineSpriteAssets::Globals().size(), 7u);
  const platform::InlineSpriteAsset* numbers = platform::InlineSpriteAssets::Find("PlayerNumbers");
  ASSERT_NE(numbers, nullptr);
  EXPECT_EQ(numbers->sprites.front(), "PlayerNumbers_1");
}

// One sheet is valid, one is not JSON and the rest are absent. Init goes on past each failure,
// registers the single good sheet and still ends up ready. It also runs here without an earlier
// Preload.
TEST_F(HomeInterfaceServiceTest, AMissingSpriteSheetIsLoggedAndTheOthersStillRegister) {
  content.AddText("RtxSpriteAssets/Cast.asset", R"({"name":"Cast","sprites":["Skin1"]})");
  content.AddText("RtxSpriteAssets/RoleIcons.asset", "not json");
  service.Init();
  EXPECT_TRUE(service.IsReady());
  EXPECT_EQ(platform::InlineSpriteAssets::Globals().size(), 1u);
  EXPECT_TRUE(log.Has(Level::Error, "HomeInterfaceService:: Sprite asset RtxSpriteAssets/RoleIcons.asset could not be loaded."));
}

TEST_F(HomeInterfaceServiceTest, InitMakesTheMentionStylesMarkUp) {
  // Starts from an empty sheet so that the styles found later can only have been added by Init.
  // The service already exists by now, which shows that constructing it adds none.
  platform::TextStyleSheet::Default().Clear();
  // A player mention, a mono one and a list row, as the mention providers build them.
  const std::vector<std::string> spans = {
      R"(<style=Mention><font="DejaVuSans"><link="3"><color=#FCCE3B>Ann</color></link></font></style> hi)",
      R"(<style=MentionMono><font="DejaVuSans"><link="3"><b>Ann</b></link></font></style> hi)",
      R"(<style=MentionList><font="DejaVuSans"><link="r9"><b>Ann</b></link></font></style> hi)"};
  for (const std::string& span : spans)
    EXPECT_NE(platform::RichTextParser::Parse(span).parsedText, "Ann hi") << "no styles yet: " << span;
  service.Init();
  for (const std::string& span : spans) {
    const platform::ParsedText parsed = platform::RichTextParser::Parse(span);
    EXPECT_EQ(parsed.parsedText, "Ann hi") << span;
    // The markup must vanish from the text while its link survives, since a mention that reads
    // correctly but has no link could not be clicked.
    ASSERT_EQ(parsed.links.size(), 1u) << span;
  }
  platform::TextStyleSheet::Default().Clear();
}

TEST_F(HomeInterfaceServiceTest, NoShopItemIsPendingAtFirst) {
  EXPECT_EQ(service.View.Get(), HomeView::DEFAULT);
  EXPECT_FALSE(service.EnableDisplayFPS.Get());
  EXPECT_FALSE(service.IsVirtualKeyboardVisible.Get());
  // Undefined together with an id of -1 stands for no pending item, so code that reads this field
  // has to test for it before using the id.
  EXPECT_EQ(service.shopItemToShow.category, HomeInterfaceService::ItemTypeCategory::Undefined);
  EXPECT_EQ(service.shopItemToShow.id, -1);
}

}  // namespace
