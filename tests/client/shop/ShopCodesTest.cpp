// The shop's code boxes in the scene: the redeem box's button, what it sends and the dialog of
// each result; the creator box against a loopback creator service: paging, the key header,
// the match, the success only once the code went out, and the banner's week on the manual clock.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "client/shell/navigation/SceneManifest.h"
#include "foundation/settings/Storage.h"
#include "tests/client/shop/ShopSceneFixture.h"
#include "tests/support/TestEnv.h"
#include "testserver/HomeShopSales.h"

namespace {

using namespace shoptest;
using Home::OutgoingMessageType;
using Home::Shared::Enums::RedeemResult;

// Joins the shop scene to a temporary store and, where a test starts one, a real creator service
// on the loopback. Tests call StartCreators first, then OpenWithCreators with Settings(), because
// the address is known only once a service exists.
struct ShopCodesTest : ShopSceneFixture {
  ShopCodesTest() {
    // Each test gets an empty store in its own directory, so a creator remembered by one test
    // cannot show a banner in another. Within a test the store outlives scene loads.
    Utils::Storage::OpenAt(dir.Path() / "store.db");
    ConnectShop();
  }
  // `creators` stays null in tests that use the redeem box alone. The store is closed in this body
  // because the members, and with them the temporary directory, are destroyed after it.
  ~ShopCodesTest() override {
    if (creators) creators->Stop();
    Utils::Storage::Close();
  }

  // Opens the shop with the creator service's settings, and waits until its list is in.
  HxmShopCreatorCodePanel& OpenWithCreators(CreatorServiceSettings settings) {
    // A test may call this several times. Each call loads the scene afresh, so whatever the new
    // panel still knows of an earlier code comes from the store.
    EXPECT_TRUE(env.engine.scenes().LoadScene(SceneNames::ShopScene, platform::LoadSceneMode::Single));
    // The new scene's panel is the one that has not started yet.
    for (HxmShop* candidate : platform::Object::FindObjectsOfType<HxmShop>())
      if (!candidate->creatorCodePanel.Get()->service) shop = candidate;
    HxmShopCreatorCodePanel& panel = *shop->creatorCodePanel.Get();
    // The settings have to be in place before the first frame, as the panel starts its fetch while
    // the frames run.
    panel.service = std::move(settings);
    // These frames let the panel start. Without them fetching() could still be false and the loop
    // below would end before anything was requested.
    Frames(2);
    // The list comes over a real loopback socket: frames run until the fetch ends (bounded).
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The limit uses the steady clock because the shop's own clock is moved by hand. Yielding
    // gives the service a chance to answer between frames.
    while (panel.fetching() && std::chrono::steady_clock::now() < until) {
      Frame();
      std::this_thread::yield();
    }
    EXPECT_FALSE(panel.fetching());
    return panel;
  }
  // `creators` made-up creators (or these names), reporting `reportedTotal` when given.
  void StartCreators(int count, std::vector<std::string> names = {}, std::optional<int> reportedTotal = {}) {
    testserver::CreatorListOptions options;
    options.key = kKey;
    options.creators = count;
    options.names = std::move(names);
    options.reportedTotal = reportedTotal;
    // Assigning here destroys an earlier service, so a test can start a second one with other
    // options.
    creators = std::make_unique<testserver::CreatorListService>(serviceLog, std::move(options));
    // A fatal assertion returns from this helper alone; the calling test goes on.
    ASSERT_TRUE(creators->Start());
  }
  CreatorServiceSettings Settings() const { return {creators->Address(), kKey, "zire_local_creators_0"}; }
  std::vector<std::string> SentOf(OutgoingMessageType type) {
    std::vector<std::string> bodies;
    // The first byte of a frame is its message type and the rest its body, so empty frames are
    // skipped before frame[0] is read. `sent` is not cleared here, so the counts add up over the
    // whole test.
    for (const ByteArray& frame : homeMessages->sent)
      if (!frame.empty() && static_cast<OutgoingMessageType>(frame[0]) == type) bodies.emplace_back(frame.begin() + 1, frame.end());
    return bodies;
  }
  // Invokes the button's handlers directly, after setting the text exactly as given, blanks
  // included.
  void Use(HxmShopCreatorCodePanel& panel, const std::string& code) {
    panel.creatorCodeInput.Get()->SetText(code);
    panel.useCreatorCodeButton.Get()->onClick.Invoke();
  }
  // Reads the open dialog and closes it, so the next call cannot pick up an old answer. The text
  // is copied before Close(), and "(none)" keeps a missing dialog apart from one with an empty
  // message.
  std::string DialogText() {
    DialogController* dialog = OpenDialog();
    std::string text = dialog ? dialog->message.Get()->text() : "(none)";
    if (dialog) {
      dialog->Close();
      Frame();
    }
    return text;
  }

  static constexpr const char* kKey = "zirelocal0123456789abcdef0123456789abcdef";
  testsupport::TempDir dir;
  // Declared before `creators`, and so destroyed after it: the service holds this logger and must
  // not outlive it.
  testsupport::CapturingLogger serviceLog;
  std::unique_ptr<testserver::CreatorListService> creators;
};

TEST_F(ShopCodesTest, TheRedeemBoxSendsAFullCodeTrimmedAndShowsEveryResult) {
  Open();
  HxmShopRedeemCodePanel& panel = *shop->redeemCodePanel.Get();
  EXPECT_FALSE(Shown(panel.canvasGroup.Get()));
  ClickView(V::AccountItems);
  Tile("REDEEM")->BroadcastSelection();
  EXPECT_TRUE(Shown(panel.canvasGroup.Get()));
  FWK_InputField& input = *panel.redeemCodeInput.Get();
  platform::Button& use = *panel.useRedeemCodeButton.Get();
  EXPECT_FALSE(use.interactable());
  input.SetText("ABCDEFGHIJK");
  EXPECT_FALSE(use.interactable());
  // Ten letters and two blanks make 12 characters, which is enough, while the 11 letters above
  // were not. The length is taken before trimming, yet the message carries the ten letters alone.
  input.SetText(" ABCDEFGHIJ ");
  EXPECT_TRUE(use.interactable()) << "blanks typed within the limit count";
  use.onClick.Invoke();
  ASSERT_EQ(SentOf(OutgoingMessageType::RedeemCode).size(), 1u);
  EXPECT_NE(SentOf(OutgoingMessageType::RedeemCode)[0].find("\"RedeemCode\":\"ABCDEFGHIJ\""), std::string::npos);

  FeedHome(22, R"({"Status":1})");
  EXPECT_EQ(DialogText(), "GUI_REDEEM_CODE_INCORRECT");
  EXPECT_EQ(input.text(), " ABCDEFGHIJ ") << "a refusal keeps the code";
  // A status outside the known results still gets an answer: a general error for the player and
  // one log line with the number.
  FeedHome(22, R"({"Status":9})");
  EXPECT_EQ(DialogText(), "GUI_ERROR");
  EXPECT_EQ(EngineLogCount("Unrecognized RedeemResult received: 9"), 1u);
  // Clearing the recorder first drops the sounds of the refusals, so the list below holds what the
  // success played.
  sounds.Clear();
  FeedHome(22, R"({"Status":3})");
  EXPECT_EQ(DialogText(), "GUI_REDEEM_CODE_SUCCESS");
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/PurchaseSound.wav"});
  // Success empties the field, and the empty field in turn disables the button, so the same code
  // cannot be sent twice by accident.
  EXPECT_EQ(input.text(), "");
  EXPECT_FALSE(use.interactable());
}

TEST_F(ShopCodesTest, CreatorsArrivePageByPageWithTheKeyAndACodeMatchesInAnyCase) {
  StartCreators(250);
  HxmShopCreatorCodePanel& panel = OpenWithCreators(Settings());
  // Three requests bring all 250 creators. No fourth page is asked for once the list is complete.
  EXPECT_EQ(creators->RequestedPages(), (std::vector<int>{1, 2, 3}));
  ASSERT_TRUE(panel.creatorsData());
  EXPECT_EQ(panel.creatorsData()->creators.size(), 250u);
  EXPECT_FALSE(panel.creatorPanel.Get()->activeSelf());

  ClickView(V::AccountItems);
  Tile("CREATOR")->BroadcastSelection();
  EXPECT_TRUE(Shown(panel.canvasGroup.Get()));
  // Two characters are too few for the button, even though the list is already loaded.
  panel.creatorCodeInput.Get()->SetText("cr");
  EXPECT_FALSE(panel.useCreatorCodeButton.Get()->interactable());
  Use(panel, "creator7 ");
  EXPECT_EQ(DialogText(), "GUI_SHOP_CREATOR_CODE_FAILED") << "a trailing blank matches no one";
  EXPECT_TRUE(SentOf(OutgoingMessageType::ContentCreatorCode).empty());

  localization->Set("GUI_SHOP_CREATOR_BANNER", "Supporting %name%");
  // Taken before the code is used, because the time stored with the creator is compared with the
  // moment of entry.
  const platform::DateTime entered = clock().UtcNow();
  Use(panel, "CREATOR207");
  ASSERT_EQ(SentOf(OutgoingMessageType::ContentCreatorCode).size(), 1u);
  // What goes out is the code from the creator's record, "creator-207", not the text typed; the
  // banner in turn uses the name, "Creator 207".
  EXPECT_NE(SentOf(OutgoingMessageType::ContentCreatorCode)[0].find("\"Code\":\"creator-207\""), std::string::npos);
  EXPECT_EQ(DialogText(), "GUI_SHOP_CREATOR_CODE_SUCCESS");
  EXPECT_TRUE(panel.creatorPanel.Get()->activeSelf());
  EXPECT_EQ(panel.creatorText.Get()->text(), "Supporting Creator 207");
  EXPECT_EQ(Utils::Storage::GetString(HxmShopCreatorCodePanel::kAttributedCreatorTimeKey), CodeRules::FormatUtc(entered));
  EXPECT_EQ(Count(serviceLog, kKey), 0) << "the key is never logged";
  EXPECT_EQ(EngineLogCount(kKey), 0u);
}

TEST_F(ShopCodesTest, PagingStopsWhenAPageAddsNoOneAndAFailingServiceRefusesEveryCode) {
  // The service reports 900 creators but has 120, so the reported total can never be reached. Were
  // it the only end condition, the fetch would go on asking.
  StartCreators(120, {}, 900);
  HxmShopCreatorCodePanel& panel = OpenWithCreators(Settings());
  EXPECT_EQ(creators->RequestedPages(), (std::vector<int>{1, 2, 3})) << "page 3 added no one";
  EXPECT_EQ(panel.creatorsData()->creators.size(), 120u);
  creators->Stop();

  // A wrong key: the service refuses, one line says so, and codes are refused.
  StartCreators(3);
  CreatorServiceSettings wrong = Settings();
  wrong.key = "another";
  HxmShopCreatorCodePanel& refused = OpenWithCreators(wrong);
  // No list at all, rather than an empty one. "creator1" is a name this service has, so its
  // refusal below comes from the failed fetch and not from a wrong code.
  EXPECT_FALSE(refused.creatorsData());
  EXPECT_EQ(EngineLogCount("RequestCreatorsForGroup - ProtocolError While Sending: "), 1u);
  Use(refused, "creator1");
  EXPECT_EQ(DialogText(), "GUI_SHOP_CREATOR_CODE_FAILED");
  EXPECT_TRUE(SentOf(OutgoingMessageType::ContentCreatorCode).empty());
}

TEST_F(ShopCodesTest, TheBannerComesBackForAWeekAndNotFromAStoredTimeThatDoesNotRead) {
  StartCreators(0, {"Moth Lantern"});
  // The name has a blank and capitals, the typed code neither, and it still matches.
  Use(OpenWithCreators(Settings()), "mothlantern");
  ASSERT_EQ(DialogText(), "GUI_SHOP_CREATOR_CODE_SUCCESS");
  struct Case {
    double days;
    bool shown;
  };
  // Six days later, and then the seventh.
  for (const Case c : {Case{6, true}, Case{1, false}}) {
    // The steps add up: 6 days, then 1 more, make 7 days after entry. The banner is still there on
    // the sixth and gone at the seventh. Advance takes seconds, 86400 to a day.
    clock().Advance(c.days * 86400);
    EXPECT_EQ(OpenWithCreators(Settings()).creatorPanel.Get()->activeSelf(), c.shown) << c.days;
  }
  // Entered a moment ago, but stored in a form that does not read.
  Utils::Storage::SetString(HxmShopCreatorCodePanel::kAttributedCreatorTimeKey, "1/1/2026 12:00:00 AM");
  EXPECT_FALSE(OpenWithCreators(Settings()).creatorPanel.Get()->activeSelf());
}

TEST_F(ShopCodesTest, ACreatorCodeIsNotClaimedWhenTheHomeConnectionIsDown) {
  StartCreators(3);
  HxmShopCreatorCodePanel& panel = OpenWithCreators(Settings());
  // The connection is cut after the list has arrived, so the code does match and sending it is the
  // step that fails.
  homeMessages->alive = false;
  Use(panel, "creator2");
  EXPECT_EQ(DialogText(), "GUI_SHOP_CREATOR_CODE_FAILED");
  EXPECT_FALSE(panel.creatorPanel.Get()->activeSelf());
  // Nothing may be stored for a code that did not go out, or the banner would appear the next time
  // the shop opens.
  EXPECT_EQ(Utils::Storage::GetString(HxmShopCreatorCodePanel::kAttributedCreatorKey), "");
}

}  // namespace
