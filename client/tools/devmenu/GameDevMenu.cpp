/*
 * Builds the menu's panel, fills its root page with rows, and holds the fixtures for the rows that
 * need account or game state in place before their scene starts. The wrap-up fixtures and the
 * party line share one pattern: copy the current value, write a made-up one, start the scene,
 * write the copy back. This relies on the scene taking what it needs while it is being started.
 * The installer registers the row template before it adds the panel, because the panel's builder
 * instantiates that template. The panel then receives its root page from the component on the same
 * object when that component starts.
 */
#include "client/tools/devmenu/GameDevMenu.h"

#include <cmath>

#include "client/game/CinematicService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/Gamewise.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/HomeRankedService.h"
#include "client/shell/catalogs/HomeTrinketService.h"
#include "client/tools/devmenu/CauldronDebugContext.h"
#include "client/tools/devmenu/CinematicTestPages.h"
#include "client/tools/devmenu/FlexMenuPanel.h"
#include "client/tools/devmenu/ShowAchievementsContext.h"
#include "client/ui/CanvasPanelRegistry.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiElements.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "rules/observations/BetInfo.h"

namespace FlexMenu {

namespace DevMenuFixtures {

namespace {

using Home::Messages::Incoming::RankedResultsInfoPayload;
using Home::Messages::Incoming::TrinketResultsInfoPayload;

// Half of an XP amount, as the wrap-up's progress bar shows it: single precision, rounded to
// the nearest integer with ties to even.
int32_t Half(int32_t xp) { return static_cast<int32_t>(std::nearbyint(static_cast<float>(xp) * 0.5f)); }

// Builds the trinket result from the account's current trinket, so the preview matches its tier
// and level. Suppose the current step needs 100 XP and the level after it 120. A plain gain
// reports the same level with 50 XP, and a level-up reports the next level with 100 + 60 = 160 XP.
TrinketResultsInfoPayload TrinketFixture(bool levelUp) {
  const Trinket& trinket = Service::Home().UserService().Inventory().GetTrinket();
  const bool evolving = Service::Home().TrinketService().IsEvolvingTier();
  // An evolving trinket takes its threshold from the tier, any other from the level.
  const int32_t needed = evolving ? HomeTrinketService::GetXPForNextEvolution(trinket.Tier)
                                  : HomeTrinketService::GetXPForNextLevel(trinket.Level);
  TrinketResultsInfoPayload payload;
  payload.Tier = trinket.Tier;
  if (levelUp) {
    payload.Level = trinket.Level + 1;
    // The progress counts from the start of the old level, so it holds the whole finished step
    // plus half of the following one.
    payload.CurrentProgressXP = needed + Half(HomeTrinketService::GetXPForNextLevel(trinket.Level + 1));
  } else {
    payload.Level = trinket.Level;
    // An odd threshold falls under the tie rule of Half: 25 gives 12.5 and then 12, while 27 gives
    // 13.5 and then 14.
    payload.CurrentProgressXP = Half(needed);
  }
  return payload;
}

// One ranked preview. The won and lost counts stand in for the account's ranked record while the
// scene starts, and the row source labels the single currency row that goes with it. The position
// in the table is the number the menu passes to PlayRankedWrapUp, so reordering the table changes
// what each label plays.
struct RankedRow {
  bool iWon;
  FactionType winningFaction;
  Server::Shared::State::CurrencySource rowSource;
  int32_t won, lost;
  RankedResultsInfoPayload results;
};

constexpr auto kWin = Server::Shared::State::CurrencySource::WIN_GAME;
constexpr auto kLoss = Server::Shared::State::CurrencySource::LOSE_GAME;

// ELO change, current ELO, season high, ranked up, season games, placement games required.
const RankedRow kRankedRows[] = {
    {true, FactionType::ZERA, kWin, 2, 1, {0, 0, 0, false, 1, 10}},
    {true, FactionType::ZERA, kWin, 2, 1, {0, 0, 0, false, 10, 10}},
    {false, FactionType::ZERA, kWin, 2, 1, {0, 0, 0, false, 1, 10}},
    {true, FactionType::ZERA, kWin, 2, 1, {10, 1500, 1900, false, 10, 0}},
    {true, FactionType::ZERA, kWin, 2, 1, {10, 1500, 1900, true, 10, 0}},
    {false, FactionType::ZERA, kLoss, 2, 1, {-10, 1500, 1900, false, 10, 0}},
    {false, FactionType::NONE, kLoss, 2, 1, {-10, 1500, 1900, false, 10, 0}},
    {false, FactionType::ZERA, kLoss, 9, 1, {-10, 1500, 1900, false, 10, 10}},
};

using Server::Shared::State::CurrencySource;
using Server::Shared::State::CurrencyType;

// Rows appended to the game's earned currency for one start, taken off again right after it:
// a developer's preview must not leave made-up earnings in the game's wrap-up.
class CurrencyRowsForTheStart {
 public:
  explicit CurrencyRowsForTheStart(std::initializer_list<std::pair<int32_t, CurrencySource>> rows) {
    sim_ = Gamewise::GetCurrentGameSim();
    if (sim_ == nullptr) return;
    // The count is read before the first row is appended. With 3 rows already earned and 4 added
    // here, the list grows to 7 and the destructor hands back 3.
    kept_ = sim_->currencyEarnedThisGame.size();
    for (const auto& [amount, source] : rows) sim_->AddCurrencyEarned({amount, source, CurrencyType::ZeraPoints});
  }
  ~CurrencyRowsForTheStart() {
    // The current game is asked for again because it may have changed since the constructor ran.
    // The comparison looks at the pointer alone, so a simulation that is no longer the current one
    // is not touched.
    if (sim_ != nullptr && Gamewise::GetCurrentGameSim() == sim_) sim_->KeepCurrencyEarned(kept_);
  }
  // A copy would run the destructor a second time for the same rows, so copying is ruled out.
  CurrencyRowsForTheStart(const CurrencyRowsForTheStart&) = delete;
  CurrencyRowsForTheStart& operator=(const CurrencyRowsForTheStart&) = delete;

 private:
  // Stays null when there is no game, and then both the constructor and the destructor do nothing.
  GameSimulation* sim_ = nullptr;
  size_t kept_ = 0;
};

}  // namespace

// The account's state the wrap-up reads is swapped in only for the start and put back right
// after it, so a fixture leaves the game as it found it.
void PlayWrapUp(int variant) {
  auto data = std::make_shared<WrapUpCinematicData>();
  // Variant 0 shows several currency rows and leaves the cached trinket result as it is. Variant 2
  // previews a level-up, and any other value falls through to the plain XP gain.
  if (variant == 0) {
    // The rows need a named object. An unnamed temporary would be destroyed at the end of its own
    // statement, and the rows would be gone before the cinematic starts.
    const CurrencyRowsForTheStart rows{{10, CurrencySource::WIN_GAME},
                                       {50, CurrencySource::DAILY_WIN},
                                       {60, CurrencySource::ACHIEVEMENT},
                                       {500, CurrencySource::NEW_USER_EXPERIENCE}};
    PlayCinematic(data);
    return;
  }
  HomeUserService& user = Service::Home().UserService();
  // Held by value, because the next line overwrites the member. An empty optional is restored as
  // empty.
  const std::optional<TrinketResultsInfoPayload> kept = user.cachedTrinketInfo;
  user.cachedTrinketInfo = TrinketFixture(variant == 2);
  {
    // The inner block ends the life of the currency row before the trinket result is put back, so
    // the changes are undone in the reverse of the order they were made.
    const CurrencyRowsForTheStart rows{{10, CurrencySource::WIN_GAME}};
    PlayCinematic(data);
  }
  user.cachedTrinketInfo = kept;
}

void PlayRankedWrapUp(int row) {
  // A number outside the table is ignored before any state is changed.
  if (row < 0 || row >= static_cast<int>(std::size(kRankedRows))) return;
  const RankedRow& fixture = kRankedRows[row];
  auto data = std::make_shared<RankedWrapUpCinematicData>();
  const int32_t me = Gamewise::GetMyPosition();
  // The list has one entry for each position from 0 to 14, and just the player's own can be true.
  // For a loss or a draw all 15 are false.
  for (int32_t position = 0; position < 15; ++position) data->didWin.push_back(fixture.iWon && position == me);
  data->winningFaction = fixture.winningFaction;

  HomeUserService& user = Service::Home().UserService();
  // This refers to the stored record itself, so both counts are copied out before they are
  // overwritten.
  Home::Data::UserStats& stats = user.UserStats.MutableQuietly();
  const int32_t keptWon = stats.RankedGamesWon;
  const int32_t keptLost = stats.RankedGamesLost;
  stats.RankedGamesWon = fixture.won;
  stats.RankedGamesLost = fixture.lost;
  HomeRankedService& ranked = Service::Home().RankedService();
  // A copy is needed here, since the stored result is replaced on the next line.
  const RankedResultsInfoPayload keptResults = ranked.RankedResultsInfo.Data();
  ranked.RankedResultsInfo.SetQuietly(fixture.results);

  {
    const CurrencyRowsForTheStart rows{{99, fixture.rowSource}};
    PlayCinematic(data);
  }

  // Starts from the record as it is now and resets the two counts alone, so another field that
  // changed during the start keeps its new value.
  Home::Data::UserStats restored = user.UserStats.Data();
  restored.RankedGamesWon = keptWon;
  restored.RankedGamesLost = keptLost;
  user.UserStats.SetQuietly(restored);
  ranked.RankedResultsInfo.SetQuietly(keptResults);
}

void PlaceBet() {
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (sim == nullptr) {
    platform::PlatformLog(platform::LogLevel::Warning, "Developer menu: there is no game to place the bet in.");
    return;
  }
  // A challenge against a fixed opponent. Fields not assigned here keep the defaults of
  // DeathBetInfo.
  auto bet = std::make_shared<DeathBetInfo>();
  bet->status = BetStatus::Challenge;
  bet->wagerAmount = 7;
  bet->guid = 2147483647;
  bet->opponentPosition = BetInfo::MAUDRY;
  bet->ownerChoicePosition = 2;
  sim->PlaceBet(bet);
}

// The party line goes into the chat as if the server had sent it, with the entertain flag set
// while it is taken in and put back after, as the wrap-up fixtures put back what they change.
void EntertainFx() {
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  // Both checks come first because the observations are dereferenced below.
  if (sim == nullptr || !sim->observations) {
    platform::PlatformLog(platform::LogLevel::Warning, "Developer menu: there is no game to show the party in.");
    return;
  }
  // A reference into the live observation, so code that reads the flag while the chat line is
  // handled sees the made-up value.
  EntertainState& state = *sim->observations->entertainObservation.Data;
  const bool kept = state.bIsEntertaining;
  state.bIsEntertaining = true;
  auto entry = std::make_shared<ChatLogGameMessageEntry>(GameFeedbackMessage::SOCIALITE_PARTY);
  sim->HandleChatLog(std::make_shared<ChatLogMessage>(entry));
  // Restores the earlier value rather than false, so a party that was already running goes on.
  state.bIsEntertaining = kept;
}

// The scene plays from the trial's executioner record, so the record goes out as if the server
// had sent it: seat 0 leaves, having had seat 1 as the target.
void ExecutionerLeaves() {
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (sim == nullptr) {
    platform::PlatformLog(platform::LogLevel::Warning, "Developer menu: there is no game to play the executioner leaving in.");
    return;
  }
  TrialExecutionerData data;
  data.executionEntries.push_back({0, 1});
  sim->PreviewTrialExecutioner(data);
}

}  // namespace DevMenuFixtures

namespace {

// Named so that a call reads PlayFixed(data, kEmulate) instead of ending in a bare true.
constexpr bool kEmulate = true;

// Plays the data; an emulated scene then drives itself, as it would with a server behind it.
template <typename T>
void PlayFixed(T data, bool emulate = false) {
  // The data moves into shared ownership, so the scene can hold it after the row's action has
  // returned.
  auto shared = std::make_shared<T>(std::move(data));
  if (emulate)
    PlayAndEmulate(std::move(shared));
  else
    PlayCinematic(std::move(shared));
}

}  // namespace

// Sets up the base page first, then adds the sub-pages and after them the rows that act at once.
// The stored actions capture this page by pointer, so they must not run after it is gone.
void FlexMenuDefaultContext::Initialize(FlexEvents& events) {
  FlexMenuContext::Initialize(events);
  AddEntry(std::make_unique<ShowAchievementsContext>());
  AddEntry(std::make_unique<CinematicContext>());
  AddEntry(std::make_unique<RoleRevealCinematicEntry>());
  AddEntry(std::make_unique<WinningFactionCinematicContext>());
  AddEntry(std::make_unique<AttackedCinematicContext>());
  AddEntry(std::make_unique<CauldronDebugContext>());

  // Each action plays (or sends) and then closes the menu.
  const auto action = [this](std::string label, std::function<void()> what) {
    // The closure takes over the function object by move, because the parameter itself ends when
    // this helper returns.
    AddEntry(std::move(label), [this, what = std::move(what)] {
      what();
      // Closing stays the last step: it tears down the menu this action belongs to, so nothing
      // after it may use the page.
      Close();
    });
  };
  action("Prosecution Overlay", [] { PlayFixed(ProsecutionCinematicData{}); });
  action("Propose Cinematic", [] {
    // Positions count from 0, so this pairs the first two seats.
    ProposeCinematicData data;
    data.admirerPosition = 0;
    data.otherPosition = 1;
    PlayFixed(data, kEmulate);
  });
  action("Deputy Kill Cinematic", [] {
    DeputyKillCinematicData data;
    data.deputyPosition = 0;
    data.otherPosition = 1;
    PlayFixed(data, kEmulate);
  });
  action("Knighted Cinematic", [] { PlayFixed(KnightedCinematicData{}); });
  for (const bool didKill : {true, false})
    action(didKill ? "Conjurer Kill Cinematic" : "Conjurer Kill Defended", [didKill] {
      // The flag is captured by value, which gives the two rows separate outcomes: true plays the
      // kill and false the defended attack, both on position 1.
      ConjurerKillCinematicData data;
      data.otherPosition = 1;
      data.didKill = didKill;
      PlayFixed(data, kEmulate);
    });
  action("Mayor Reveal Cinematic", [] {
    MayorRevealCinematicData data;
    data.playerPosition = 1;
    PlayFixed(data, kEmulate);
  });
  action("Hex Bomb Cinematic", [] {
    HexBombCinematicData data;
    data.hexMasterPosition = 0;
    // The hex master's seat, the other coven seats and the hexed seats do not overlap: 0, then 2
    // and 4, then 1, 3 and 5.
    data.otherCovenPositions = {2, 4};
    data.hexedPositions = {1, 3, 5};
    PlayFixed(data);
  });
  action("Mass Death Cinematic", [] {
    MassDeathCinematicData data;
    data.deathPosition = 0;
    data.otherHorsemen = {2, 4};
    data.massDeadPositions = {1, 3, 5};
    PlayFixed(data);
  });
  action("Executioner Leaves", [] { DevMenuFixtures::ExecutionerLeaves(); });
  action("Doomsayer Leaves", [] {
    DoomsayerLeavesCinematicData data;
    data.playerPosition = 0;
    // The targets and the roles are lists of equal length, three each. Change them together.
    data.targets = {1, 2, 3};
    data.roles = {Role::MAYOR, Role::VIGILANTE, Role::ADMIRER};
    PlayFixed(data, kEmulate);
  });
  action("Hangman Intro", [] { PlayFixed(HangmanCinematicData{}, kEmulate); });
  action("Wrapup", [] { DevMenuFixtures::PlayWrapUp(0); });
  action("Wrapup trinket XP gain", [] { DevMenuFixtures::PlayWrapUp(1); });
  action("Wrapup trinket Levelup", [] { DevMenuFixtures::PlayWrapUp(2); });
  // The labels follow the order of kRankedRows: entry 6, the draw, plays the row whose winning
  // faction is NONE. A new preview needs a table row, a label at the same index and a higher loop
  // bound.
  const char* ranked[] = {"Ranked placement Win", "Final Ranked placement Win", "Ranked placement Loss",
                          "Ranked Win, no Rank up", "Ranked Win, Rank up",     "Ranked Loss",
                          "Ranked Draw",          "Ranked Placements Completed"};
  for (int row = 0; row < 8; ++row) action(ranked[row], [row] { DevMenuFixtures::PlayRankedWrapUp(row); });
  action("Place Bet", [] { DevMenuFixtures::PlaceBet(); });
  action("Pirate Simply Leaves", [] {
    PirateSimplyLeavesCinematicData data;
    data.playerPosition = 1;
    PlayFixed(data, kEmulate);
  });
  action("Entertain FX", [] { DevMenuFixtures::EntertainFx(); });
  action("Tribunal", [] { PlayFixed(MarshalTribunalCinematicData{}, kEmulate); });
}

void GameDevMenu::Start() {
  // The panel component sits on the same object. Without it there is nothing to give the page to,
  // and the call does nothing.
  if (FlexMenuPanel* panel = gameObject()->GetComponent<FlexMenuPanel>())
    panel->SetBaseContext(std::make_unique<FlexMenuDefaultContext>());
}

namespace {

// Shared by the registration and by BuildDevMenuPanel, which must ask for the same name.
constexpr const char* kRowTemplate = "FlexMenuItem";

void RegisterRowTemplate() {
  // A repeated install keeps the template that is already registered.
  if (platform::Templates::IsRegistered(kRowTemplate)) return;
  platform::Templates::Register(kRowTemplate, [](platform::GameObject& root) {
    root.AddComponent<platform::RectTransform>()->SetSizeDelta({420, 40});
    root.AddComponent<platform::Image>()->SetColor(UiPalette::Button);
    auto* item = root.AddComponent<FlexMenuItem>();
    platform::TextLabel* label =
        TemplateParts::Label(root, "Label", platform::Vector2::Zero(), {400, 36}, platform::TextAnchor::MiddleLeft);
    // The text lies over the row, so it is taken out of hit testing and a press on it reaches the
    // button.
    label->SetRaycastTarget(false);
    // The item works through these two pointers, so both are filled in while the template is
    // built.
    item->label = label;
    item->button = root.AddComponent<platform::Button>();
  });
}

}  // namespace

// The rows scroll: the root page and the role picker hold more rows than a screen.
void BuildDevMenuPanel(platform::GameObject& root) {
  platform::GameObject& panelObject =
      TemplateParts::Panel(root, "DevMenuPanel", platform::Vector2::Zero(), {440, 900}, UiPalette::Panel);
  auto* scroll = panelObject.AddComponent<platform::ScrollRect>();
  platform::GameObject& viewport = TemplateParts::Child(panelObject, "Viewport", platform::Vector2::Zero(), {430, 890});
  // The content starts with no height and gets it from the fitter below. Thirty rows of 40 units
  // come to 1200 before any spacing, more than the 890 of the viewport, and that is when scrolling
  // matters.
  platform::GameObject& content = TemplateParts::Child(viewport, "Content", platform::Vector2::Zero(), {420, 0});
  auto* column = content.AddComponent<platform::VerticalLayoutGroup>();
  // The column leaves row heights alone, so the rows keep the 40 units set in their template.
  column->SetChildControlHeight(false);
  content.AddComponent<platform::ContentSizeFitter>()->SetVerticalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetViewport(viewport.GetComponent<platform::RectTransform>());
  scroll->SetContent(content.GetComponent<platform::RectTransform>());
  scroll->SetHorizontal(false);
  auto* panel = panelObject.AddComponent<FlexMenuPanel>();
  platform::GameObject* row = platform::Templates::Instantiate(kRowTemplate, content.transform());
  // If the template could not be instantiated, the panel is left with a null template item.
  panel->templateItem = row ? row->GetComponent<FlexMenuItem>() : nullptr;
  // Added after the panel component and its template item are in place, because Start looks for
  // that component on this object.
  panelObject.AddComponent<GameDevMenu>();
}

void InstallDevMenu() {
  RegisterRowTemplate();
  AddCanvasPanel(100, HudCanvas::DevElementsCanvas, "DevMenuPanel", BuildDevMenuPanel);
}

}  // namespace FlexMenu
