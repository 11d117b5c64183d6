// The look of the victory scenes and the wrap-ups. A victory plays in the town: its canvas holds
// only the announcement over the town on a banner in the winners' colour, while the winners
// stand on a line across the square. An authored victory plays on a sunlit set of the town: the
// winners together in the middle under the banner, each before their role's silhouette, the
// others apart at the side and dim. A wrap-up covers the screen: the title, the Zire Points
// lines, the notes, the headshot and the trinket's bar (or the ranked blocks), and under them
// the roster of the game's players, each with the figure, the name and the role.

#include <string>

#include "client/cinematics/CinematicStage.h"
#include "client/cinematics/EndOfGameTemplates.h"
#include "client/cinematics/FactionWinsCinematicPlayer.h"
#include "client/cinematics/WrapUpCinematicPlayer.h"
#include "client/cinematics/overlays/OverlayTemplates.h"
#include "client/ui/AnimatorControllerBuilder.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "client/ui/UiStyle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace {

using platform::Vector2;
using TemplateParts::Child;

// Above the game interface, which these scenes hide.
constexpr int32_t kEndOfGameSortingOrder = 50;
// Across the town square, in world units: the winners stand evenly spaced between its ends.
const platform::SplinePath kWinnerLine({{-24, 0, -6}, {24, 0, -6}});

// The basis of the texts in these scenes: centred, and cut with an ellipsis when the words are
// wider than the box, so a long name or translation does not run into its neighbours.
platform::TextLabel* Line(platform::GameObject& parent, const char* name, Vector2 position, Vector2 size,
                          float fontSize = UiStyle::Type::Body) {
  platform::TextLabel* label = TemplateParts::Label(parent, name, position, size, platform::TextAnchor::MiddleCenter);
  label->SetFontSize(fontSize);
  label->SetOverflowMode(platform::TextOverflowMode::Ellipsis);
  return label;
}

// A title-sized Line with a typewriter on the same object. The typewriter is returned rather than
// the label, which callers reach through its textLabel.
CinematicTextPlayer* Typed(platform::GameObject& parent, const char* name, Vector2 position, Vector2 size) {
  platform::TextLabel* label = Line(parent, name, position, size, UiStyle::Type::Title);
  auto* player = label->gameObject()->AddComponent<CinematicTextPlayer>();
  player->textLabel = label;
  return player;
}

// Relies on a panel carrying an Image, which is what is returned for the player to tint or fill.
platform::Image* Picture(platform::GameObject& parent, const char* name, Vector2 position, Vector2 size, platform::Color color) {
  return TemplateParts::Panel(parent, name, position, size, color).GetComponent<platform::Image>();
}

// An empty rect whose canvas group sets the opacity of everything put under it, so a block of
// texts and pictures can fade as one.
platform::CanvasGroup* Group(platform::GameObject& parent, const char* name, Vector2 position, Vector2 size) {
  return Child(parent, name, position, size).AddComponent<platform::CanvasGroup>();
}

// A figure the scene swaps for a player's look.
AnimationWrapper* Figure(platform::GameObject& parent, const char* name, Vector2 position, Vector2 size = {160, 220}) {
  platform::GameObject& object = Child(parent, name, position, size);
  auto* wrapper = object.AddComponent<AnimationWrapper>();
  platform::GameObject& placeholder = TemplateParts::Panel(object, "Placeholder", {0, 0}, size, UiPalette::Row);
  // The placeholder's controller knows the "Victory" trigger too, so a scene can send it to the
  // figure while the placeholder still stands there.
  wrapper->animator = AnimatorControllerBuilder("EndOfGameFigure").Int("State").Trigger("Victory").State("Idle").AddTo(placeholder);
  return wrapper;
}

// One Zire Points line, whose animator the roll-up starts.
constexpr const char* kWrapUpLine = "Cinematics/WrapUpZeraPointsLine";

// The label and the animator sit on the root itself, because WrapUpCommon looks for the TextLabel
// directly on the object it instantiates.
void BuildWrapUpLine(platform::GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({560, 44});
  auto* label = root.AddComponent<platform::TextLabel>();
  label->SetFontSize(UiStyle::Type::Body);
  label->SetColor(UiPalette::Text);
  label->SetAlignment(platform::TextAnchor::MiddleCenter);
  label->SetOverflowMode(platform::TextOverflowMode::Ellipsis);
  AnimatorControllerBuilder("ZeraPointsLine").Int("State").State("Idle").AddTo(root);
}

// Adds no backdrop, so the town stays visible behind the banner. The banner's parts are placed
// relative to its centre.
void BuildFactionWins(platform::GameObject& root) {
  FullScreenCanvas(root, kEndOfGameSortingOrder);
  auto* player = root.AddComponent<FactionWinsCinematicPlayer>();
  player->cinematicType = CinematicType::FactionWins;
  player->winnerSplinePath = kWinnerLine;
  player->m_Animator = AnimatorControllerBuilder("FactionWins").Int("State").State("Idle").AddTo(root);
  platform::GameObject& banner = TemplateParts::Panel(root, "WinnersBanner", {0, 470}, {1100, 160}, UiPalette::Panel);
  player->banner = banner.GetComponent<platform::Image>();
  // The side pictures reach inwards to 470 on either side, and the text box ends at 450, which
  // leaves 20 units between them.
  player->leftImage = Picture(banner, "Left", {-500, 0}, {60, 120}, UiPalette::Accent);
  player->rightImage = Picture(banner, "Right", {500, 0}, {60, 120}, UiPalette::Accent);
  player->glow = Picture(banner, "Glow", {0, -70}, {900, 12}, UiPalette::Accent);
  player->textPlayer = Typed(banner, "WinnersText", {0, 10}, {900, 90});
  // The same label the typewriter writes into, so a style set through this field applies to the
  // revealed text.
  player->text = player->textPlayer->textLabel;
  player->goodProp = &TemplateParts::Panel(banner, "GoodProp", {-420, 0}, {60, 60}, UiPalette::Parchment);
  player->evilProp = &TemplateParts::Panel(banner, "EvilProp", {420, 0}, {60, 60}, UiPalette::Night);
}

// The frame of a figure standing on a set.
constexpr Vector2 kStandingFigure{220, 300};

// Draws from back to front in the order of creation: backdrop, set, silhouettes, winners, the
// others, banner. Reordering these calls changes what covers what.
void BuildFactionWinsStandard(platform::GameObject& root) {
  FullScreenCanvas(root, kEndOfGameSortingOrder);
  TemplateParts::Panel(root, "Backdrop", {0, 0}, {1600, 1200}, {0.03f, 0.02f, 0.06f, 0.92f});
  // Needs the canvas made above, since a set is built only under a canvas's transform. It goes
  // after the backdrop, to draw over it, and before the figures, to stay under them. The plan is a
  // day set with two houses, no lamp and no gallows.
  CinematicStage::Build(*root.transform(), {StageLight::Day, 2, false, false});
  auto* player = root.AddComponent<FactionWinsStandardCinematicPlayer>();
  player->cinematicType = CinematicType::FactionWins;
  player->winnerSplinePath = kWinnerLine;
  // Centred on the canvas with no offset, so the positions that StandingAt gives from the canvas
  // centre hold unchanged for children of this object.
  platform::GameObject& stage = Child(root, "Stage", {0, 0}, {1600, 1200});
  // The winners' roles behind them, the winners in a close row, the others at the far side.
  for (int i = 0; i < 4; ++i) {
    // Gives -5.4, -1.8, 1.8 and 5.4, a row centred on the set. The silhouette stands 1.2 to the
    // side of its winner and 4.5 further back, so the winner in front does not hide it entirely.
    const float x = -5.4f + 3.6f * static_cast<float>(i);
    player->silhouetteWrappers.emplace_back(
        Figure(stage, ("Silhouette" + std::to_string(i)).c_str(), CinematicStage::StandingAt(x + 1.2f, -4.5f), kStandingFigure));
  }
  for (int i = 0; i < 4; ++i) {
    // The same spacing as the silhouettes above, so that index i names a winner and the role
    // behind that winner; a change to one formula has to be made in both.
    const float x = -5.4f + 3.6f * static_cast<float>(i);
    player->characterWrappers.emplace_back(
        Figure(stage, ("Character" + std::to_string(i)).c_str(), CinematicStage::StandingAt(x, 0), kStandingFigure));
  }
  for (int i = 0; i < FactionWinsStandardCinematicPlayer::kLoserSlots; ++i) {
    // Fills rows of three: i % 3 picks the column and the whole-number division i / 3 the row. For
    // example, i = 4 is column 1 of row 1, at x = 13.7 and z = -1. Rows come forward as i grows,
    // so nearer figures are made later and draw over those behind.
    const float x = 11.5f + 2.2f * static_cast<float>(i % 3), z = -3.0f + 2.0f * static_cast<float>(i / 3);
    player->loserWrappers.emplace_back(Figure(stage, ("Other" + std::to_string(i)).c_str(), CinematicStage::StandingAt(x, z), kStandingFigure));
  }
  platform::GameObject& banner = TemplateParts::Panel(stage, "WinnersBanner", {0, 440}, {1300, 150}, UiPalette::Panel);
  player->banner = banner.GetComponent<platform::Image>();
  player->textPlayer = Typed(banner, "WinnersText", {0, 0}, {1200, 90});
  player->text = player->textPlayer->textLabel;
}

// The roster's row across the card's foot, under the lines and the trinket: a cell a seat, the
// figure over the name and the role, a mark under a winner.
constexpr Vector2 kRosterCell{84, 128};
// Leaves 10 units free on either side of the 84-wide cell.
constexpr Vector2 kRosterFigure{64, 76};
constexpr float kRosterText = 16;

// Makes a fixed number of cells, whatever the number of players, and returns the component through
// `made`. Slots are appended in seat order, so slots[i] is the cell named "Seat" + i.
void BuildRoster(platform::GameObject& card, WrapUpRoster*& made) {
  const float width = kRosterCell.x * static_cast<float>(WrapUpRoster::kSlots);
  // The card is 900 high, so its foot is at -450. A 128-high row centred at -386 spans -450 to
  // -322 and sits exactly on that foot. The extra 10 of width leaves 5 beyond the outer cells.
  platform::GameObject& row = TemplateParts::Panel(card, "Roster", {0, -386}, {width + 10, kRosterCell.y}, UiPalette::Row);
  made = row.AddComponent<WrapUpRoster>();
  for (size_t i = 0; i < WrapUpRoster::kSlots; ++i) {
    // The centre of cell i, counted from the row's left edge; the added half puts the point in the
    // middle of the cell. With four cells the width would be 336 and the centres -126, -42, 42 and
    // 126.
    const float x = -width / 2 + kRosterCell.x * (static_cast<float>(i) + 0.5f);
    platform::GameObject& cell = Child(row, ("Seat" + std::to_string(i)).c_str(), {x, 0}, kRosterCell);
    WrapUpRoster::Slot slot;
    slot.cell = &cell;
    // The parts stack down the 128-high cell, which spans 64 to -64: the figure from 62 to -14,
    // the name around -26, the role around -45 and the mark around -59. There is little slack, so
    // enlarging one means moving those below it.
    slot.figure = Figure(cell, "Figure", {0, 24}, kRosterFigure);
    slot.name = Line(cell, "Name", {0, -26}, {kRosterCell.x - 4, 20}, kRosterText);
    slot.role = Line(cell, "Role", {0, -45}, {kRosterCell.x - 4, 20}, kRosterText);
    slot.winnerMark = Picture(cell, "Won", {0, -59}, {kRosterCell.x - 16, 4}, UiPalette::Accent);
    made->slots.push_back(slot);
  }
}

// What both wrap-ups share: the backdrop, the title, the character, the headshot, the
// multiplier, the Zire Points lines and the roster.
template <typename Player>
Player& WrapUpCommon(platform::GameObject& root, CinematicType type) {
  // The canvas comes first, then the backdrop, then the card, so that the card draws on top. The
  // card's children are placed from its centre: the character at the left, the lines in the
  // middle, and the right side left free for what each wrap-up adds.
  FullScreenCanvas(root, kEndOfGameSortingOrder);
  TemplateParts::Panel(root, "Backdrop", {0, 0}, {1600, 1200}, {0.04f, 0.03f, 0.08f, 0.95f});
  auto* player = root.AddComponent<Player>();
  player->cinematicType = type;
  platform::GameObject& card = TemplateParts::Panel(root, "WrapUpCard", {0, 0}, {1300, 900}, UiPalette::Panel);
  WrapUpRoster* roster = nullptr;
  BuildRoster(card, roster);
  player->roster = roster;
  player->titleText = Typed(card, "Title", {0, 380}, {1000, 90});
  player->characterWrapper = Figure(card, "CharacterWrapper", {-480, 140});
  player->headshot = Picture(card, "Headshot", {-480, -110}, {120, 120}, UiPalette::Row);
  player->multiplierText = Line(card, "Multiplier", {-480, -230}, {280, 50}, UiStyle::Type::Title);
  // Spans heights 320 to -20 of the card, between the title above and the total below. Lines are
  // 44 high, so at most seven fit even without spacing between them.
  platform::GameObject& lines = Child(card, "ZeraPoints", {-10, 150}, {560, 340});
  TemplateParts::RowColumn(lines);
  player->tpContainer = &lines;
  // Goes through the template registry, so the line's key must be registered before a wrap-up is
  // built. If no object comes back, the player's template is left null.
  platform::GameObject* line = platform::Templates::Instantiate(kWrapUpLine, lines.transform());
  player->tpWonTemplate = line ? line->GetComponent<platform::TextLabel>() : nullptr;
  player->tpTotalText = Line(card, "Total", {-10, -50}, {560, 50});
  return *player;
}

// Adds the win-of-the-day text and the trinket's column to the shared card.
void BuildWrapUp(platform::GameObject& root) {
  auto& player = WrapUpCommon<WrapupCinematicPlayer>(root, CinematicType::WrapUp);
  // Finds the card by the name WrapUpCommon gave it and uses the result at once, so the two names
  // have to stay the same.
  platform::GameObject& card = *root.transform()->Find("WrapUpCard")->gameObject();
  // Put on the lines' own container, so its opacity covers every line added there later. The total
  // is a sibling and is not affected.
  player.zeraPointsEarnedCanvasGroup = player.tpContainer->AddComponent<platform::CanvasGroup>();
  player.winOfTheDayText = Line(card, "WinOfTheDay", {-10, -120}, {560, 50});
  player.winOfTheDayText->SetColor(UiPalette::Accent);
  // Everything of the trinket goes under this group and is placed from the group's centre, not the
  // card's. The group spans -320 to 320, and the lowest texts, at -295, end at -313.
  platform::CanvasGroup* trinket = Group(card, "Trinket", {420, 40}, {380, 640});
  player.trinketCanvasGroup = trinket;
  platform::GameObject& t = *trinket->gameObject();
  player.trinketImage = Picture(t, "TrinketImage", {0, 190}, {140, 140}, UiPalette::Accent);
  player.trinketLevelText = Line(t, "Level", {0, 90}, {360, 44});
  player.trinketTierText = Line(t, "Tier", {0, 50}, {360, 40});
  platform::GameObject& bar = TemplateParts::Panel(t, "XPBar", {0, 0}, {340, 30}, UiPalette::Row);
  // Two units smaller than the bar on each side, so the bar shows as a rim around it.
  platform::Image* fill = Picture(bar, "Fill", {0, 0}, {336, 26}, platform::Color::White());
  // The fill amount only has an effect on an image of the Filled type. It starts at 0, an empty
  // bar.
  fill->SetType(platform::Image::Type::Filled);
  fill->SetFillAmount(0);
  player.ProgressXPBarProgress = fill;
  // Ten units larger than the bar all round and added after the fill, so it shows as a glow over
  // both; the low alpha keeps the progress visible through it. It stays inactive until something
  // turns it on.
  platform::GameObject& burst = TemplateParts::Panel(bar, "LevelUpBurst", {0, 0}, {360, 50}, {1, 0.85f, 0.3f, 0.35f});
  burst.SetActive(false);
  player.ProgressLevelUpParticles = &burst;
  player.trinketProgressXPText = Line(t, "ProgressXP", {0, -40}, {360, 40});
  player.trinketEarnedXPText = Line(t, "EarnedXP", {0, -80}, {360, 40});
  player.trinketBonusXPText = Line(t, "BonusXP", {0, -120}, {360, 40});
  // The object and the text in it are stored separately: one to show or hide the heading, the
  // other to set its words. The tier heading below is built the same way.
  platform::GameObject& levelUp = Child(t, "LevelUp", {0, -170}, {360, 40});
  player.trinketLevelUpGO = &levelUp;
  player.trinketLevelUpText = Line(levelUp, "LevelUpText", {0, 0}, {360, 40});
  player.trinketThisLevelIncreaseText = Line(t, "ThisLevel", {-90, -215}, {170, 36});
  player.trinketNextLevelIncreaseText = Line(t, "NextLevel", {90, -215}, {170, 36});
  platform::GameObject& tierUp = Child(t, "TierUp", {0, -250}, {360, 40});
  player.trinketTierUpGO = &tierUp;
  player.trinketTierUpText = Line(tierUp, "TierUpText", {0, 0}, {360, 40});
  player.trinketThisTierIncreaseText = Line(t, "ThisTier", {-90, -295}, {170, 36});
  player.trinketNextTierIncreaseText = Line(t, "NextTier", {90, -295}, {170, 36});
}

// Fills the right side of the shared card with the rating blocks. Each block is a group of its
// own, so those that do not apply to a game can be faded out without moving the rest.
void BuildRankedWrapUp(platform::GameObject& root) {
  auto& player = WrapUpCommon<RankedWrapUpCinematicPlayer>(root, CinematicType::RankedWrapUp);
  platform::GameObject& card = *root.transform()->Find("WrapUpCard")->gameObject();
  platform::GameObject& side = Child(card, "Ranked", {420, 40}, {400, 640});
  player.eloChangedPositive = Group(side, "RatingGain", {0, 260}, {380, 50});
  player.eloChangedPositiveText = Line(*player.eloChangedPositive->gameObject(), "Text", {0, 0}, {380, 50}, UiStyle::Type::Title);
  player.eloChangedPositiveText->SetColor({0.4f, 0.9f, 0.4f, 1});
  // Gain and loss have separate rows, 285 to 235 and 235 to 185, which touch but do not overlap.
  player.eloChangedNegative = Group(side, "RatingLoss", {0, 210}, {380, 50});
  player.eloChangedNegativeText = Line(*player.eloChangedNegative->gameObject(), "Text", {0, 0}, {380, 50}, UiStyle::Type::Title);
  player.eloChangedNegativeText->SetColor(UiPalette::Warning);
  player.eloTextElements = Group(side, "Rating", {0, 130}, {380, 90});
  player.eloTotalText = Line(*player.eloTextElements->gameObject(), "Total", {0, 20}, {380, 40});
  player.seasonHighEloTotalText = Line(*player.eloTextElements->gameObject(), "SeasonHigh", {0, -22}, {380, 40});
  player.currentRankElements = Group(side, "CurrentRank", {0, 40}, {380, 80});
  // An empty holder, 70 wide at the left of the block, under which a rank's picture can be placed.
  // It ends at -115 and the text beside it starts at -110.
  player.currentRankAssetParent = &Child(*player.currentRankElements->gameObject(), "RankPicture", {-150, 0}, {70, 70});
  player.currentRankText = Line(*player.currentRankElements->gameObject(), "RankText", {40, 0}, {300, 44});
  player.placementGamesTextElements = Group(side, "Placements", {0, -40}, {380, 50});
  player.placementGamesText = Line(*player.placementGamesTextElements->gameObject(), "Text", {0, 0}, {380, 44});
  player.rankUpElements = Group(side, "RankUp", {0, -130}, {380, 120});
  platform::GameObject& rankUp = *player.rankUpElements->gameObject();
  player.rankUpText = Line(rankUp, "Heading", {0, 40}, {380, 40});
  player.rankUpPreviousRankAssetParent = &Child(rankUp, "PreviousPicture", {-150, -20}, {50, 50});
  player.rankUpPreviousRankText = Line(rankUp, "Previous", {-60, -20}, {180, 40});
  player.rankUpNextRankAssetParent = &Child(rankUp, "NextPicture", {40, -20}, {50, 50});
  player.rankUpNextRankText = Line(rankUp, "Next", {130, -20}, {180, 40});
  const char* counts[] = {"Wins", "Losses", "Draws"};
  // The three arrays run in parallel: index i must mean the same count in each. They hold pointers
  // to the player's own fields, so the loop assigns the fields themselves.
  platform::Ref<platform::TextLabel>* texts[] = {&player.totalWinsText, &player.totalLossesText, &player.totalDrawsText};
  platform::Ref<platform::CanvasGroup>* marks[] = {&player.winsChanged, &player.lossesChanged, &player.drawsChanged};
  for (int i = 0; i < 3; ++i) {
    // Columns at -130, 0 and 130. Texts 125 wide leave 5 units between them, and each mark is a
    // thin bar under its text.
    const float x = -130.0f + 130.0f * static_cast<float>(i);
    *texts[i] = Line(side, counts[i], {x, -250}, {125, 40});
    *marks[i] = Group(side, (std::string(counts[i]) + "Changed").c_str(), {x, -285}, {60, 8});
    // The bar goes inside the group, so the group's opacity shows or hides it.
    TemplateParts::Panel(*(*marks[i])->gameObject(), "Mark", {0, 0}, {60, 8}, UiPalette::Accent);
  }
}

}  // namespace

// The line's key is listed with the scenes because both wrap-ups instantiate it by name while they
// are being built.
void RegisterEndOfGameTemplates() {
  platform::Templates::Register(kWrapUpLine, BuildWrapUpLine);
  platform::Templates::Register("Cinematics/FactionWinsCinematic", BuildFactionWins);
  platform::Templates::Register("Cinematics/FactionWinsStandardCinematic", BuildFactionWinsStandard);
  platform::Templates::Register("Cinematics/WrapUpCinematic", BuildWrapUp);
  platform::Templates::Register("Cinematics/RankedWrapUpCinematic", BuildRankedWrapUp);
}
