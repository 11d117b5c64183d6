#pragma once
// The chat tests' world: the screen fixture with a small role catalogue, two keywords, the
// player's mention settings and a font list of two entries, and seats filled by the test.

#include <gtest/gtest.h>

#include <string>

#include "client/chat/ChatInstall.h"
#include "client/game/GameServices.h"
#include "client/ui/FontControllers.h"
#include "client/ui/MentionsProvider.h"
#include "foundation/extensions/HomeServicesSeams.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/GameObject.h"
#include "tests/support/ScreenFixture.h"

namespace chattest {

class FakeMentionSettings final : public IFontSettingsSeam {
 public:
  bool ready() const override { return true; }
  UserSettings* settings() const override { return &userSettings; }
  mutable UserSettings userSettings;
};

struct ChatFixture : testsupport::ScreenFixture {
  ChatFixture() {
    SetCurrentFontSettings(&fake);
    HomeServicesSeams::SetLocalization(localization);
    settings().MentionsUseColorsEnabled = true;
    settings().MentionsPlayerEffects = 0;
    settings().MentionsRoleEffects = 0;
    settings().ChatFont = 0;
    fonts = platform::GameObject::Create("Application").AddComponent<FWK_FontControllerSource>();
    fonts->fonts.resize(2);
    fonts->fonts[0].sdfName = "Game SDF";
    fonts->fonts[1].sdfName = "Round SDF";
    fonts->fonts[1].mentionMaterial = "Round Mention";
    localization->Set({{"GUI_ROLENAME_9", "Jailor"},
                       {"GUI_ROLENAME_17", "Sheriff"},
                       {"GUI_ROLENAME_43", "Doomsayer"},
                       {"GUI_ROLENAME_0", "None"},
                       {"GUI_ROLENAME_201", "VIP"},
                       {"GUI_ROLENAME_240", "Hangman"},
                       {"GUI_KEYWORD_NAME_1", "Town"},
                       {"GUI_KEYWORD_NAME_2", "Coven"}});
    RoleService& roles = GameServices::Instance().Roles();
    roles.roleInfos = {{Role::NONE, "RoleCards/Role0", "None"},
                       {Role::SHERIFF, "RoleCards/Role17", ""},
                       {Role::JAILOR, "RoleCards/Role9", "jail"},
                       {Role::DOOMSAYER, "RoleCards/Role43", "doom"},
                       {Role::VIP, "RoleCards/Role201", "vip"},
                       {Role::HANGMAN, "RoleCards/Role240", "hang"}};
    KeywordService& keywords = GameServices::Instance().Keyword();
    keywords.keywordInfo = {{"Town", 1, "GUI_KEYWORD_NAME_1", "GUI_KEYWORD_TOOLTIP_1"},
                            {"Coven", 2, "GUI_KEYWORD_NAME_2", "GUI_KEYWORD_TOOLTIP_2"}};
    StartGame();
  }
  ~ChatFixture() override {
    SetCurrentFontSettings(nullptr);
    HomeServicesSeams::SetLocalization(nullptr);
  }

  UserSettings& settings() { return fake.userSettings; }

  // Fills a seat the way a discussion-player update would, without raising the update.
  void Seat(int32_t position, std::string gameName, std::string accountName) {
    DiscussionPlayerState& state = *store().discussionPlayers[static_cast<size_t>(position)].Data;
    state.position = position;
    state.valid = true;
    state.alive = true;
    state.gameName = std::move(gameName);
    state.accountName = std::move(accountName);
  }
  // The table most window tests start from: the local player at `me`, Ann at seat 2, in the
  // day's discussion.
  void SeatAnnAndMeInTheDiscussion(int32_t me) {
    sim()->myPosition = me;
    Seat(2, "Ann", "ann");
    Seat(me, "Me", "me");
    SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
  }
  // A canvas of a desktop screen's size for a window to be built on.
  static platform::GameObject& WindowCanvas() {
    platform::GameObject& canvas = platform::GameObject::Create("Canvas");
    canvas.AddComponent<platform::RectTransform>()->SetSizeDelta({1600, 1200});
    return canvas;
  }
  void AnnounceSeat(int32_t position) {
    store().OnDiscussionPlayerUpdated.Raise(position, *store().discussionPlayers[static_cast<size_t>(position)].Data);
  }

  template <typename P>
  P& MakeProvider() {
    P* provider = platform::GameObject::Create("Mentions").AddComponent<P>();
    Frame();
    EXPECT_TRUE(provider->isInitialized());
    return *provider;
  }

  FakeMentionSettings fake;
  FWK_FontControllerSource* fonts = nullptr;
};

// The chat fixture with the local player alive at seat 0, named "Me", for the tests of what a
// player types or pastes.
struct LocalPlayerChatFixture : ChatFixture {
  LocalPlayerChatFixture() {
    sim()->myPosition = 0;
    Seat(0, "Me", "me");
    store().myDiscussionPlayer.Data->alive = true;
  }
};

// The chat fixture with the chat folder installed, for the tests that build the chat's panels
// and rows from their templates.
struct InstalledChatFixture : ChatFixture {
  InstalledChatFixture() { InstallChat(); }
};

// The mention list of one text box, as the note editors and the chat box hold it.
class ProviderPanel final : public IMentionPanelSeam {
 public:
  explicit ProviderPanel(MentionsProvider& provider) : provider_(provider) {}
  IMentionsProviderSeam& mentionsProvider() override { return provider_; }
  bool isOpen() const override { return false; }
  void Close() override {}

 private:
  MentionsProvider& provider_;
};

}  // namespace chattest
