// The mention engine: the two forms of each kind by phase and setting, whole-text encoding and
// decoding, matching and candidates, expansion spacing, span validation, and the rebuilds that
// follow the game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game/GameSimulation.h"
#include "client/shell/ClientRoleExtensions.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/MentionsProvider.h"
#include "platform/text/Utf.h"
#include "tests/client/chat/ChatTestSupport.h"

namespace {

using Kind = MentionInfo::MentionInfoType;

struct MentionsTest : chattest::ChatFixture {
  MentionsTest() {
    Seat(0, "Ann", "ann_acc");
    Seat(2, "Cid", "cid_acc");
    Seat(9, "Abe", "abe_acc");
  }

  static MentionInfoPtr Find(const MentionsProvider& p, const std::string& code) {
    for (const MentionInfoPtr& info : p.MentionInfos)
      if (info->encodedText == code) return info;
    return nullptr;
  }
  static std::string Rich(const MentionsProvider& p, const std::string& code) {
    const MentionInfoPtr info = Find(p, code);
    return info ? info->richText : "<none>";
  }
  static std::vector<std::string> Codes(const std::vector<MentionInfoPtr>& infos) {
    std::vector<std::string> codes;
    for (const MentionInfoPtr& info : infos) codes.push_back(info->encodedText);
    return codes;
  }

  // The latest text and caret the provider asked the box to show.
  struct Expanded {
    int count = 0;
    std::string text;
    int32_t caret = -1;
  };
  platform::Subscription Watch(MentionsProvider& p, Expanded& out) {
    return p.OnExpandText.Subscribe([&out](const std::string& text, int32_t caret) {
      ++out.count;
      out.text = text;
      out.caret = caret;
    });
  }
  static int32_t U16(const std::string& text) { return static_cast<int32_t>(platform::text::Utf16Length(text)); }
};

TEST_F(MentionsTest, EachKindHasItsCodeLinkAndNameByPhase) {
  const std::string jailor = ClientRoleExtensions::ToColorizedDisplayString(Role::JAILOR);
  struct Case {
    GamePhase phase;
    std::string seat1;  // rich text of seat 0's mention
  } cases[] = {
      {GamePhase::LOBBY,
       "<style=Mention><font=\"Game SDF\"><link=\"a0\"><color=#FCCE3B>ann_acc</color></link></font></style>"},
      {GamePhase::PICK_NAMES,
       "<style=Mention><font=\"Game SDF\"><link=\"0\"><color=#FCCE3B>Ann</color></link></font></style>"},
      {GamePhase::PLAY, "<style=Mention><font=\"Game SDF\"><link=\"0\"><color=#FCCE3B>Ann</color></link></font></style>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.phase));
    SetGamePhase(c.phase);
    if (c.phase == GamePhase::LOBBY) Seat(0, "", "ann_acc");
    else Seat(0, "Ann", "ann_acc");
    auto& p = MakeProvider<ChatMentionsProvider>();
    EXPECT_EQ(Rich(p, "[[@1]]"), c.seat1);
    EXPECT_EQ(Rich(p, "[[#9]]"),
              "<style=Mention><font=\"Game SDF\"><link=\"r9\"><b>" + jailor + "</b></link></font></style>");
    EXPECT_EQ(Rich(p, "[[:1]]"),
              "<style=Mention><font=\"Game SDF\"><link=\"k1\"><b><color=#007AFF><b>Town</b></color></b></link>"
              "</font></style>");
    const MentionInfoPtr seat = Find(p, "[[@1]]");
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ(seat->mentionInfoType, c.phase == GamePhase::LOBBY ? Kind::ACCOUNT : Kind::PLAYER);
    EXPECT_EQ(seat->humanText, c.phase == GamePhase::LOBBY ? "@ann_acc" : "@ann");
    EXPECT_EQ(Find(p, "[[#9]]")->humanText, "#jailor");
    EXPECT_EQ(Find(p, "[[:2]]")->humanText, ":coven");
    // Seat 10 (position 9) is coded by its number, not its position.
    EXPECT_NE(Find(p, "[[@10]]"), nullptr);
    EXPECT_EQ(Find(p, "[[@2]]"), nullptr) << "position 1 is empty";
  }
}

TEST_F(MentionsTest, TheSettingsShapeEveryPart) {
  SetGamePhase(GamePhase::PLAY);
  store().playerCustomizationSelectionsObservations[0].Data->skinId = 12;
  struct Case {
    bool colors;
    int32_t playerEffects, roleEffects, font;
    std::string player, roleOpen, keyword;
  } cases[] = {
      {false, 2, 1, 1,
       "<style=MentionMono><font=\"Round SDF\"><link=\"0\"><sprite=\"PlayerNumbers\" name=\"PlayerNumbers_1\">"
       "<b>Ann</b></link></font></style>",
       "<style=MentionMono><font=\"Round SDF\"><link=\"r9\"><sprite=\"RoleIcons\" name=\"Role9\"><b>Jailor</b>",
       "<style=MentionMono><font=\"Round SDF\"><link=\"k1\"><b><b>Town</b></b></link></font></style>"},
      {true, 1, 0, 1,
       "<style=Mention><font=\"Round SDF\" material=\"Round Mention\"><link=\"0\"><sprite=\"Cast\" name=\"Skin12\">"
       "<color=#FCCE3B>Ann</color></link></font></style>",
       "<style=Mention><font=\"Round SDF\" material=\"Round Mention\"><link=\"r9\"><b><color=",
       "<style=Mention><font=\"Round SDF\" material=\"Round Mention\"><link=\"k1\"><b><color=#007AFF><b>Town</b>"
       "</color></b></link></font></style>"},
      {true, 3, 2, 7,  // no such font, unknown effects
       "<style=Mention><font=\"Game SDF\"><link=\"0\"><color=#FCCE3B>Ann</color></link></font></style>",
       "<style=Mention><font=\"Game SDF\"><link=\"r9\"><b><color=", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.player);
    settings().MentionsUseColorsEnabled = c.colors;
    settings().MentionsPlayerEffects = c.playerEffects;
    settings().MentionsRoleEffects = c.roleEffects;
    settings().ChatFont = c.font;
    auto& p = MakeProvider<LWDNNP_MentionsProvider>();
    EXPECT_EQ(Rich(p, "[[@1]]"), c.player);
    EXPECT_EQ(Rich(p, "[[#9]]").rfind(c.roleOpen, 0), 0u) << Rich(p, "[[#9]]");
    if (!c.keyword.empty()) {
      EXPECT_EQ(Rich(p, "[[:1]]"), c.keyword);
    }
  }
}

TEST_F(MentionsTest, PlayerNamesAreEscapedInRichTextAndPlainInCodesAndTokens) {
  SetGamePhase(GamePhase::PLAY);
  Seat(3, "<link=\"r9\"><size=90>Eve</font></style>", "eve_acc");
  Seat(4, "   ", "blank_acc");
  auto& p = MakeProvider<ChatMentionsProvider>();
  const MentionInfoPtr eve = Find(p, "[[@4]]");
  ASSERT_NE(eve, nullptr);
  EXPECT_EQ(eve->richText,
            "<style=Mention><font=\"Game SDF\"><link=\"3\"><color=#FCCE3B>&lt;link=\"r9\"&gt;&lt;size=90&gt;Eve"
            "&lt;/font&gt;&lt;/style&gt;</color></link></font></style>");
  EXPECT_EQ(eve->humanText, "@<link=\"r9\"><size=90>eve</font></style>");
  // The span stays one valid mention and encodes back to its code.
  const std::string shown = p.DecodeText("hi [[@4]]");
  EXPECT_EQ(shown, "hi " + eve->richText);
  EXPECT_EQ(p.EncodeText(shown), "hi [[@4]]");
  // Nor can a name that looks like a code put a link inside itself, also when an unknown
  // code makes the decoder rebuild and go again.
  Seat(5, "[[#9]]", "code_acc");
  AnnounceSeat(5);
  const std::string coded = p.DecodeText("[[@6]] and [[@15]]");
  EXPECT_EQ(coded, Rich(p, "[[@6]]") + " and [[@15]]");
  EXPECT_EQ(coded.find("link=\"r9\""), std::string::npos) << coded;
  EXPECT_EQ(p.EncodeText(coded), "[[@6]] and [[@15]]");
  // A game name of white space only shows the account name.
  EXPECT_NE(Rich(p, "[[@5]]").find(">blank_acc<"), std::string::npos) << Rich(p, "[[@5]]");
}

TEST_F(MentionsTest, TextsRoundTripBetweenCodesAndLinks) {
  SetGamePhase(GamePhase::PLAY);
  auto& p = MakeProvider<LWDNNP_MentionsProvider>();
  const std::string stored = "[[@1]] and [[@10]] saw [[#9]], a [[:2]] thing";
  const std::string shown = p.DecodeText(stored);
  EXPECT_EQ(shown, Rich(p, "[[@1]]") + " and " + Rich(p, "[[@10]]") + " saw " + Rich(p, "[[#9]]") + ", a " +
                       Rich(p, "[[:2]]") + " thing");
  EXPECT_EQ(p.EncodeText(shown), stored);
  // Plain texts pass both ways unchanged.
  for (const std::string plain : {"", "no mentions here", "a [ b ] c", "x > y"}) {
    EXPECT_EQ(p.DecodeText(plain), plain);
    EXPECT_EQ(p.EncodeText(plain), plain);
  }
}

TEST_F(MentionsTest, UnknownCodesStayAndUnknownMarkupIsStripped) {
  SetGamePhase(GamePhase::PLAY);
  auto& p = MakeProvider<ChatMentionsProvider>();
  for (const std::string code : {"[[@7]]", "[[#200]]", "[[:99]]", "[[@x]]", "[[@1", "[[#201]]", "[[#0]]"}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(p.DecodeText("see " + code), "see " + code);
  }
  // The seat filled after the last build is found by the rebuild of the second pass.
  Seat(6, "Gus", "gus_acc");
  const std::string decoded = p.DecodeText("see [[@7]]");
  EXPECT_EQ(decoded, "see " + Rich(p, "[[@7]]"));
  EXPECT_NE(Rich(p, "[[@7]]").find("Gus"), std::string::npos);
  // Mark-up that is no known mention leaves only its visible text.
  EXPECT_EQ(p.EncodeText("a <b>bold</b> <style=Mention><link=\"0\">fake</link></font></style> word"),
            "a bold fake word");
}

TEST_F(MentionsTest, KnownSpansTheBoxDidNotRecordStillEncode) {
  SetGamePhase(GamePhase::PLAY);
  auto& p = MakeProvider<ChatMentionsProvider>();
  auto& other = MakeProvider<ChatMentionsProvider>();
  // Another provider made the span; this one never decoded or expanded it.
  const std::string shown = other.DecodeText("[[#9]] is [[@3]]");
  EXPECT_TRUE(p.textualMentionInfos().empty());
  EXPECT_EQ(p.EncodeText(shown), "[[#9]] is [[@3]]");
}

TEST_F(MentionsTest, CandidatesComeInMatchThenKindOrder) {
  SetGamePhase(GamePhase::PLAY);
  Seat(5, "Bea", "bea_acc");
  Seat(1, "Zed@al", "zed_acc");  // holds the typed text, but not at its start
  auto& p = MakeProvider<ChatMentionsProvider>();
  std::vector<std::string> reported;
  platform::Subscription s = p.OnCandidatesUpdated.Subscribe(
      [&](const std::vector<MentionInfoPtr>& candidates) { reported = Codes(candidates); });
  struct Case {
    std::string text;
    std::vector<std::string> codes;
  } cases[] = {
      // Names starting with the typed text first (seat order among them), then the others.
      {"hi @a", {"[[@1]]", "[[@10]]", "[[@2]]"}},
      {"@A", {"[[@1]]", "[[@2]]", "[[@10]]"}},  // a capital letter matches but ranks by seat only
      {"@b", {"[[@6]]"}},
      {"@1", {"[[@1]]", "[[@10]]"}},
      {"#j", {"[[#9]]"}},
      {"#", {"[[#43]]", "[[#9]]", "[[#17]]"}},  // display-name order
      {"#doom", {"[[#43]]"}},
      {":t", {"[[:1]]"}},
      {"#v", {}},  // modifier cards are no role mentions
      {"#hang", {}},
      {"#none", {}},
      {"@", {"[[@1]]", "[[@2]]", "[[@3]]", "[[@6]]", "[[@10]]"}},
      {"@ ", {}},
      {"no trigger", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    reported = {"not raised"};
    p.HandleTextUpdated(c.text, U16(c.text));
    EXPECT_EQ(reported, c.codes);
    EXPECT_EQ(Codes(p.GetCandidates()), c.codes);
  }
}

TEST_F(MentionsTest, ATriggerInsideAColourValueIsNoRoleMatch) {
  SetGamePhase(GamePhase::PLAY);
  auto& p = MakeProvider<ChatMentionsProvider>();
  const std::string text = "x <color=#FF0000>";
  p.HandleTextUpdated(text, U16(text));
  EXPECT_EQ(p.matchInfo().matchIndex, -1);
  const std::string typed = "<color=#FF0000>#j";
  p.HandleTextUpdated(typed, U16(typed));
  EXPECT_EQ(p.matchInfo().matchIndex, 15);
  EXPECT_EQ(Codes(p.GetCandidates()), std::vector<std::string>{"[[#9]]"});
}

TEST_F(MentionsTest, ATypedNameOrNumberClosedBySpaceOrPunctuationExpandsAtOnce) {
  SetGamePhase(GamePhase::PLAY);
  auto& p = MakeProvider<ChatMentionsProvider>();
  const std::string cid = Rich(p, "[[@3]]");
  const std::string ann = Rich(p, "[[@1]]");
  struct Case {
    std::string text;
    int32_t caret;  // -1: the end
    std::string expanded;
    int32_t expandedCaret;  // UTF-16 units
  } cases[] = {
      {"@3 ", -1, cid + " ", U16(cid) + 1},
      {"hi @cid ", -1, "hi " + cid + " ", U16("hi " + cid) + 1},
      {"hi,@ann ", -1, "hi, " + ann + " ", U16("hi, " + ann) + 1},  // a space is put before it
      {"@ANN, ok", 5, ann + ", ok", U16(ann) + 1},                     // the comma stays; caret after it
      {"line\n@3 ", -1, "line\n" + cid + " ", U16("line\n" + cid) + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Expanded out;
    platform::Subscription w = Watch(p, out);
    p.HandleTextUpdated(c.text, c.caret < 0 ? U16(c.text) : c.caret);
    EXPECT_EQ(out.count, 1);
    EXPECT_EQ(out.text, c.expanded);
    EXPECT_EQ(out.caret, c.expandedCaret);
    EXPECT_TRUE(p.GetCandidates().empty());
  }
  // A seat that nobody holds, or a name typed only in part, does not expand.
  for (const std::string text : {"@4 ", "@an ", "@ "}) {
    Expanded out;
    platform::Subscription w = Watch(p, out);
    p.HandleTextUpdated(text, U16(text));
    EXPECT_EQ(out.count, 0) << text;
  }
}

TEST_F(MentionsTest, APickedCandidateExpandsAndAStalePickIsRefused) {
  SetGamePhase(GamePhase::PLAY);
  auto& p = MakeProvider<ChatMentionsProvider>();
  Expanded out;
  platform::Subscription w = Watch(p, out);
  std::vector<std::string> reported = {"not raised"};
  platform::Subscription s = p.OnCandidatesUpdated.Subscribe(
      [&](const std::vector<MentionInfoPtr>& candidates) { reported = Codes(candidates); });

  p.HandleTextUpdated("tell @a", 7);
  ASSERT_EQ(Codes(p.GetCandidates()), (std::vector<std::string>{"[[@1]]", "[[@10]]"}));
  const MentionInfoPtr abe = p.GetCandidates()[1];
  p.ExpandMention("tell @a", 7, abe);
  EXPECT_EQ(out.text, "tell " + abe->richText + " ");
  EXPECT_EQ(out.caret, U16(out.text));
  EXPECT_TRUE(reported.empty()) << "the menu is told to close";
  EXPECT_EQ(p.EncodeText(out.text), "tell [[@10]]");

  // The text changed under the menu: the pick no longer matches.
  out = {};
  p.ExpandMention("tell @c", 7, abe);
  EXPECT_EQ(out.count, 0);
  EXPECT_EQ(EngineLogCount("Failed fo find a candidate in Expand Mention that we are actually expanding"), 1u);
}

TEST_F(MentionsTest, BrokenAndStaleSpansAreRemovedWhole) {
  SetGamePhase(GamePhase::PLAY);
  auto& p = MakeProvider<ChatMentionsProvider>();
  const std::string ann = Rich(p, "[[@1]]");
  Expanded out;
  platform::Subscription w = Watch(p, out);

  // One character deleted inside the name: the whole mention goes, the caret to its start.
  std::string edited = "hi " + ann + " there";
  edited.erase(edited.find("Ann") + 1, 1);
  p.HandleTextUpdated(edited, 10);
  EXPECT_EQ(out.text, "hi  there");
  EXPECT_EQ(out.caret, 3);

  // An opening tag without its closing tag cuts the text there.
  out = {};
  const std::string cut = "ok " + ann + " and " + ann.substr(0, 30);
  p.HandleTextUpdated(cut, U16(cut));
  EXPECT_EQ(out.text, "ok " + ann + " and ");
  EXPECT_EQ(out.caret, U16(out.text));

  // An intact mention changes nothing and raises nothing.
  out = {};
  p.HandleTextUpdated("ok " + ann, 3);
  EXPECT_EQ(out.count, 0);

  // Rebuilt with another setting, a span of the old look is no mention any more.
  settings().ChatFont = 1;
  p.Build(kRebuildAll);
  p.HandleTextUpdated("ok " + ann + "!", 3);
  EXPECT_EQ(out.text, "ok !");
  EXPECT_EQ(out.caret, 3);
}

TEST_F(MentionsTest, TheProvidersFollowTheGame) {
  SetGamePhase(GamePhase::LOBBY);
  Seat(0, "", "ann_acc");
  auto& chat = MakeProvider<ChatMentionsProvider>();
  auto& notes = MakeProvider<LWDNNP_MentionsProvider>();
  std::vector<int32_t> announced;
  platform::Subscription s = chat.OnPlayersUpdated.Subscribe([&](int32_t position) { announced.push_back(position); });
  std::vector<int32_t> notesAnnounced;
  platform::Subscription n = notes.OnPlayersUpdated.Subscribe([&](int32_t p) { notesAnnounced.push_back(p); });

  // A new player in the lobby.
  Seat(7, "", "hal_acc");
  AnnounceSeat(7);
  for (MentionsProvider* p : {static_cast<MentionsProvider*>(&chat), static_cast<MentionsProvider*>(&notes)})
    EXPECT_NE(Find(*p, "[[@8]]"), nullptr);

  // Updates during a reshuffle wait for its end.
  store().doingShuffle = true;
  Seat(8, "", "ida_acc");
  AnnounceSeat(8);
  EXPECT_EQ(Find(chat, "[[@9]]"), nullptr);
  store().doingShuffle = false;
  sim()->OnPlayersShuffled.Raise();
  EXPECT_NE(Find(chat, "[[@9]]"), nullptr);
  EXPECT_NE(Find(notes, "[[@9]]"), nullptr);

  // A character made in the lobby is announced to the chat lines by the chat's provider only.
  GameServices::Instance().Cast().OnCharacterCreated.Raise(8);
  EXPECT_EQ(announced, std::vector<int32_t>{8});
  EXPECT_TRUE(notesAnnounced.empty());

  // The first day brings the game names.
  Seat(0, "Ann", "ann_acc");
  SetGamePhase(GamePhase::PLAY, PlayPhase::FIRST_DAY);
  EXPECT_NE(Rich(chat, "[[@1]]").find("<link=\"0\"><color=#FCCE3B>Ann<"), std::string::npos) << Rich(chat, "[[@1]]");
  EXPECT_EQ(Find(chat, "[[@8]]"), nullptr) << "seat 8 has no game name";
  GameServices::Instance().Cast().OnCharacterCreated.Raise(3);
  EXPECT_EQ(announced, std::vector<int32_t>{8}) << "not announced in play";

  // Gone providers follow nothing (no use after free under the sanitizer).
  platform::Object::Destroy(*chat.gameObject());
  platform::Object::Destroy(*notes.gameObject());
  Frame();
  AnnounceSeat(0);
  sim()->OnPlayersShuffled.Raise();
  GameServices::Instance().Cast().OnCharacterCreated.Raise(1);
}

TEST_F(MentionsTest, TheSpeakerHeadshotGoesInFrontOfTheLine) {
  SetGamePhase(GamePhase::PLAY);
  auto& p = MakeProvider<ChatMentionsProvider>();
  EXPECT_EQ(p.DecodeSpeaker("free me", 50, true), sim()->GetRoleInlineHeadshotString(Role::JAILOR, 1.1) + "free me");
  EXPECT_EQ(p.DecodeSpeaker("[[@1]] hi", 2, false),
            sim()->GetPlayerInlineHeadshotString(2, false, 1.1) + "[[@1]] hi");
}

// The note editors' path: a text with a mention is saved as its code and shown back as a link.
TEST_F(MentionsTest, ANoteBoxSavesCodesAndShowsLinks) {
  SetGamePhase(GamePhase::PLAY);
  auto& p = MakeProvider<LWDNNP_MentionsProvider>();
  chattest::ProviderPanel panel(p);
  auto* field = platform::GameObject::Create("Will").AddComponent<FWK_InputField>();
  field->mentionPanel = &panel;
  field->SetLineType(FWK_InputField::LineType::MultiLineNewline);

  const std::string saved = "Suspect [[@3]], I am [[#9]]";
  field->SetText(p.DecodeText(saved));
  EXPECT_EQ(field->text(), "Suspect " + Rich(p, "[[@3]]") + ", I am " + Rich(p, "[[#9]]"));
  field->UpdateMentionsStats();
  EXPECT_EQ(field->mentions.size(), 2u);
  EXPECT_EQ(p.EncodeText(field->text()), saved);

  // Text inserted with a code becomes a link through the same provider.
  field->MoveTextEnd(false);
  field->InsertText("and [[@1]]");
  EXPECT_NE(field->text().find(Rich(p, "[[@1]]")), std::string::npos) << field->text();
  EXPECT_EQ(p.EncodeText(field->text()), saved + " and [[@1]]");
  field->mentionPanel = nullptr;  // the panel goes with this scope; the field with the scene
}

}  // namespace
