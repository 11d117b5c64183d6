#pragma once
// The note and report panels on their canvases in a live game, with a mention engine that
// turns "@Name" links into player codes and back, and a word list with one blocked and one
// replaceable word.

#include <memory>
#include <string>
#include <vector>

#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/ProfanityFilterService.h"
#include "client/hud/DeathNoteController.h"
#include "client/hud/LastWillController.h"
#include "client/hud/ReportPlayerController.h"
#include "client/ui/MentionPanel.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "foundation/settings/UserSettings.h"
#include "foundation/text/Replace.h"
#include "platform/core/Templates.h"
#include "tests/client/hud/HudTestSupport.h"

namespace hudtest {

// Player 1 is "Alice": her link is the style tag, her name and the closing tag; her code "[[@1]]".
class FakeMentionCodec final : public IMentionCodecSeam {
 public:
  std::string styleTagOpen() const override { return open_; }
  std::string styleTagClose() const override { return "</font></style>"; }
  std::string Link() const { return open_ + "Alice" + styleTagClose(); }
  // Either style of her link.
  std::string EncodeText(const std::string& text) override {
    const std::string close = styleTagClose();
    return ReplaceAll(ReplaceAll(text, "<style=Mention>Alice" + close, "[[@1]]"), "<style=MentionMono>Alice" + close,
                      "[[@1]]");
  }
  std::string DecodeText(const std::string& text) override { return ReplaceAll(text, "[[@1]]", Link()); }
  void SetStyleTagOpen(std::string tag) override { open_ = std::move(tag); }
  void RebuildTables(int32_t flags) override { builds.push_back(flags); }
  std::vector<int32_t> builds;

 private:
  std::string open_ = "<style=Mention>";
};

// A closed mention menu over the fake engine: a note editor's field reads its links through it.
class FakeMentionMenu final : public IMentionPanelSeam {
 public:
  explicit FakeMentionMenu(IMentionsProviderSeam& provider) : provider_(provider) {}
  IMentionsProviderSeam& mentionsProvider() override { return provider_; }
  bool isOpen() const override { return false; }
  void Close() override {}

 private:
  IMentionsProviderSeam& provider_;
};

class NotesFixture : public HudFixture {
 public:
  NotesFixture() {
    Service::Home().UserService().Init(0, Service::Home().NetworkService(), &homeLog,
                                       Home::Shared::Enums::Platform::ANDROID);
    localization->Set({{"GUI_REDACTED", "Redacted"},
                       {"GUI_MESSAGE_REJECTED_FOR_VULGARITY", "Watch your words"},
                       {"GUI_CHAT_LINK_BLOCKED", "No links"}});
    GameServices::Instance().ProfanityFilter().filteredWords = {{"darn", "", true, false},
                                                                {"heck", "h**k", false, false}};
    GameServices::Instance().Logging().Init(gameLog);
    StartGame();
    sim()->myPosition = 3;
    SetGamePhase(GamePhase::PLAY, PlayPhase::DAY);
    SetAlive(true);
    banners_ = sim()->clientFeedbackMessage.OnChanged.Subscribe(
        [this](const auto& m) { banners.push_back(m->feedbackMessage); });
    chatLines_ = sim()->feedbackMessage.OnChanged.Subscribe([this](const auto&) { ++chatLines; });
    sounds.Clear();
  }

  void SetAlive(bool alive) {
    store().myDiscussionPlayer.Data->alive = alive;
    store().myDiscussionPlayer.Broadcast();
  }
  UserSettings& settings() { return *Service::Home().UserService().Settings(); }

  // The canvas's panel of type T, made now and started on the next frame; the mention engine
  // is given before the start.
  template <typename T>
  T* Make(HudCanvas canvas) {
    platform::GameObject* root = platform::Templates::Instantiate(HudCanvasKey(canvas, phone));
    T* panel = root ? root->GetComponentInChildren<T>() : nullptr;
    if (!panel) return nullptr;
    roots.push_back(root);
    std::vector<BaseLWDNCommonElementsPanel*> views;
    root->GetComponentsInChildren(views, true);
    for (auto* view : views) view->SetMentionsProvider(&codec);
    std::vector<NoteEditorPanel*> editors;
    root->GetComponentsInChildren(editors, true);
    for (auto* editor : editors) editor->mentionsPanel = &menu;
    // The editors' own menus would read the fake links with the real engine: they rest here.
    std::vector<MentionPanel*> menus;
    root->GetComponentsInChildren(menus, true);
    for (auto* real : menus) real->SetEnabled(false);
    Frame();
    return panel;
  }
  size_t Sent(MessageType type) const {
    size_t n = 0;
    for (const auto& s : gameMessages.sent) n += s.type == type;
    return n;
  }

  FakeMentionCodec codec;
  FakeMentionMenu menu{codec};
  std::vector<std::string> banners;
  int chatLines = 0;
  std::vector<platform::GameObject*> roots;

 private:
  platform::Subscription banners_;
  platform::Subscription chatLines_;
};

}  // namespace hudtest
