// The rich-text forms of players and roles: link ids, sprites by speaker setting, the dead
// tint, the empty forms, and names from players with their markup escaped.

#include <gtest/gtest.h>

#include "client/game/GameModelWrites.h"
#include "tests/client/game/GameModelFixture.h"

namespace {

using gamemodel::GameModelFixture;

// Settings with one adjustable value; the others are constant. A looked-up key comes back in
// square brackets, so an expected string such as "[SKIN_1]" shows which key the code asked for.
class SpeakerSettings final : public IGameSettingsSeam {
 public:
  // The tests below expect 2 to show the player number sprite, 1 the skin sprite and 0 no sprite
  // at all.
  int speakerEffects = 2;
  bool ChatFilterEnabled() const override { return true; }
  bool ShowCinematics() const override { return true; }
  int UiLanguage() const override { return 0; }
  bool StringExists(std::string_view) const override { return false; }
  std::string GetLocalizedString(std::string_view key) const override {
    if (key == "GUI_ROLENAME_201") return "Vip";
    return "[" + std::string(key) + "]";
  }
  int SpeakerEffects() const override { return speakerEffects; }
};

class GameRichTextTest : public ::testing::Test {
 protected:
  // The simulation's context keeps a pointer to these settings. Members are destroyed in reverse
  // order, so declaring the settings first keeps them alive for as long as the simulation.
  SpeakerSettings settings;
  std::unique_ptr<GameSimulation> sim;

  void SetUp() override {
    GameSimulationContext context;
    context.settings = &settings;
    sim = std::make_unique<GameSimulation>(context);
  }
  // Fills a seat with the two records the texts draw on: the slot gives the name and whether the
  // player is alive, the customisation gives the skin. Positions count from zero, and a skin of -1
  // means that none was chosen.
  void Seat(int32_t position, std::string name, bool alive, int32_t skin) {
    auto slot = std::make_shared<DiscussionPlayerObservation>();
    slot->observationStatus = ObservationStatus::UPDATED;
    slot->Data->position = position;
    slot->Data->valid = true;
    slot->Data->alive = alive;
    slot->Data->gameName = std::move(name);
    sim->observations->HandleObservation(slot);
    auto look = std::make_shared<PlayerCustomizationSelectionsObservation>();
    look->observationStatus = ObservationStatus::UPDATED;
    look->Data->playerPosition = position;
    look->Data->skinId = skin;
    sim->observations->HandleObservation(look);
  }
  void ShowNames(bool on) {
    HostOptions options;
    // Choice 0 is "Show", 1 "Hide".
    options.SetOption(HostOptions::Type::SHOW_NAMES, on ? 0 : 1);
    // Replaces the whole options record with a new one, so each call starts from default options
    // and earlier choices do not carry over.
    GameModelWrites::Of(sim->hostOptions).ForceSet(std::make_shared<HostOptions>(options));
  }
};

TEST_F(GameRichTextTest, PlayerIconsFollowTheSpeakerSetting) {
  Seat(4, "Ann", true, 12);
  Seat(6, "Dee", false, 3);
  Seat(9, "", true, -1);  // a seat whose customisation came without a skin
  // The link keeps the zero-based position while the sprite shows position plus one, so seat 4
  // gives link "4" and PlayerNumbers_5. Mixing the two up would link to the neighbouring player.
  EXPECT_EQ(sim->GetPlayerInlineHeadshotString(4, 1.5),
            "<link=\"4\"><color=white><sprite=\"PlayerNumbers\" name=\"PlayerNumbers_5\"><indent=1.5em></color></link>");
  // Dee is dead, so the sprite carries the grey tint. The indent of 2.0 is written as 2em, without
  // trailing zeros.
  EXPECT_EQ(sim->GetPlayerInlineHeadshotString(6, 2.0),
            "<link=\"6\"><color=white><sprite=\"PlayerNumbers\" name=\"PlayerNumbers_7\" color=#8C8C8CFF><indent=2em></color></link>");
  settings.speakerEffects = 1;
  EXPECT_EQ(sim->GetPlayerInlineHeadshotString(4, 1.5),
            "<link=\"4\"><color=white><sprite=\"Cast\" name=\"Skin12\"><indent=1.5em></color></link>");
  EXPECT_EQ(sim->GetPlayerInlineHeadshotString(9, true, 1.0), "");  // no customisation: no headshot
  settings.speakerEffects = 0;
  EXPECT_EQ(sim->GetPlayerInlineHeadshotString(4, 1.5), "");
  ShowNames(true);
  EXPECT_EQ(sim->GetPlayerInlineLinkString(4, 1.0), "<link=\"4\"><color=white>Ann</color></link>");
  settings.speakerEffects = 1;
  // An empty name becomes four question marks, and without a skin there is no sprite either. The
  // backslashes keep the question marks before the angle bracket from being read as a trigraph,
  // which would change the literal.
  EXPECT_EQ(sim->GetPlayerInlineLinkString(9, 1.0), "<link=\"9\"><color=white>\?\?\?\?</color></link>");
  settings.speakerEffects = 2;
  EXPECT_EQ(sim->GetPlayerInlineLinkString(4, 0.25),
            "<link=\"4\"><color=white><sprite=\"PlayerNumbers\" name=\"PlayerNumbers_5\"><indent=0.25em>Ann</color></link>");
}

TEST_F(GameRichTextTest, NamesFromPlayersCannotOpenMarkup) {
  Seat(2, "<color=red>boss</color>", true, 1);
  ShowNames(true);
  EXPECT_EQ(sim->GetDisplayName(2), "&lt;color=red&gt;boss&lt;/color&gt;");
  EXPECT_EQ(sim->GetPlayerNameInlineLinkString(2), "<link=\"2\">&lt;color=red&gt;boss&lt;/color&gt;</link>");
  // The name is passed in by the caller here and still has to be escaped. The last argument
  // decides the tint: seat 2 is alive, yet false gives the grey form.
  EXPECT_EQ(sim->GetSkinInlineHeadshotString(2, 1, "<b>x</b>", false),
            "<link=\"2\"><sprite=\"PlayerNumbers\" name=\"PlayerNumbers_3\"><color=#8C8C8CFF><space=.3em><sprite=\"Cast\" "
            "name=\"Skin1\" color=#8C8C8CFF><space=.3em>&lt;b&gt;x&lt;/b&gt;</color></link>");
  EXPECT_EQ(sim->GetSkinInlineHeadshotString(2, -1, "x", true), "");
  // Without shown names the character's name is used, whatever the player chose.
  ShowNames(false);
  EXPECT_EQ(sim->GetDisplayName(2), "[SKIN_1]");
  EXPECT_EQ(sim->GetPlayerInlinePicAndNumLinkString(2, 0.5),
            "<link=\"2\"><color=white><sprite=\"PlayerNumbers\" name=\"PlayerNumbers_3\"><space=0.5em><sprite=\"Cast\" "
            "name=\"Skin1\">[SKIN_1]</color></link>");
}

TEST_F(GameRichTextTest, RoleFormsLinkTheRoleAndAreEmptyForNone) {
  const Role role = static_cast<Role>(12);
  EXPECT_EQ(sim->GetRoleInlineHeadshotString(role, 1.0),
            "<link=\"r12\"><color=white><sprite=\"RoleIcons\" name=\"Role12\"><indent=1em></color></link>");
  EXPECT_EQ(sim->GetModIcon(role), "<link=\"r12\"><color=white><sprite=\"RoleIcons\" name=\"Role12\"></color></link>");
  const std::string name = sim->GetRoleNameLinkString(role, FactionType::ZERA);
  // Searching backwards from index 0 can match only at the start, so this checks the prefix and
  // leaves the name and its faction colouring open.
  EXPECT_EQ(name.rfind("<link=\"r12\"><color=white>", 0), 0u);
  EXPECT_EQ(sim->GetRoleIconAndNameInlineString(role, FactionType::ZERA), sim->GetModIcon(role) + name);
  EXPECT_EQ(sim->GetVIPText(), "<color=#06E00C> (Vip)</color>");
  EXPECT_NE(sim->GetVIPRoleIconAndNameInlineString(role).find(sim->GetVIPText()), std::string::npos);
  // Every form must return an entirely empty string for NONE. A leftover link or colour tag would
  // otherwise end up in the surrounding text.
  for (const std::string& text :
       {sim->GetRoleInlineHeadshotString(Role::NONE, 1.0), sim->GetModIcon(Role::NONE),
        sim->GetRoleNameLinkString(Role::NONE, FactionType::ZERA), sim->GetRoleIconAndNameInlineString(Role::NONE, FactionType::ZERA),
        sim->GetZeraTraitorRoleIconAndNameInlineString(Role::NONE), sim->GetVIPRoleIconAndNameInlineString(Role::NONE)}) {
    EXPECT_EQ(text, "");
  }
}

}  // namespace
