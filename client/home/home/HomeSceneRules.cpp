/*
 * Turns the chosen mode and a small snapshot of the account into plain values: text keys, button
 * states, the request to send. The functions keep no state and touch no screen, so a caller has to
 * pass a fresh Account and ask again after a change of mode, queue, games played or elder flag.
 * The limits for the ranked modes are tested in both JoinButtonState and DescriptionFor, which
 * must agree, or a locked button would stand beside a text that does not explain it.
 */
#include "client/home/home/HomeSceneRules.h"

#include "foundation/text/TextCompare.h"

namespace HomeSceneRules {

GameType DefaultMode(const Account& account) {
  return IsNewPlayer(account) ? GameType::NewPlayerClassic : GameType::QuickPlay;
}

JoinButton JoinButtonState(GameType selection, const Account& account) {
  if (account.inRankedQueue) return {"GUI_JOIN_BUTTON_IN_RANKED_QUEUE", false};
  // Nine games keep the button locked and the tenth opens it. The ranked queue is tested before
  // this, so a queued player gets the locked queue text whatever mode is selected.
  if (selection == GameType::RankedPractice) return {"GUI_JOIN_BUTTON", account.gamesPlayed > 9};
  if (selection == GameType::Ranked) return {"GUI_JOIN_BUTTON", account.rankedPracticeGamesPlayed > 9};
  return {"GUI_JOIN_BUTTON", true};
}

JoinRequest RequestFor(GameType selection) {
  using Kind = JoinRequest::Kind;
  using C = CutoutTransitionType;
  switch (selection) {
    case GameType::Classic: return {Kind::RequestGame, selection, C::CLASSIC, false};
    case GameType::Custom: return {Kind::Nothing, selection, C::NONE, false};
    case GameType::FourHorsemen: return {Kind::RequestGame, selection, C::FOUR_HORSEMEN, false};
    case GameType::AllAny: return {Kind::RequestGame, selection, C::ALL_ANY, false};
    case GameType::DraculasPalace: return {Kind::RequestGame, selection, C::DRACULAS_PALACE, false};
    case GameType::CursedSouls: return {Kind::RequestGame, selection, C::WANDERING_SOULS, false};
    case GameType::Party: return {Kind::CreateGame, selection, C::PARTY, false};
    case GameType::RankedPractice: return {Kind::RequestGame, selection, C::RANKED_PRACTICE, false};
    case GameType::Ranked: return {Kind::RankedNow, selection, C::NONE, false};
    case GameType::ZeraTraitor: return {Kind::RequestGame, selection, C::ZERA_TRAITOR, false};
    case GameType::VIP: return {Kind::RequestGame, selection, C::VIP, false};
    // Quick Play, New Player Classic, None and values without a case land here: the request still
    // carries their own game type, only the picture is borrowed from Classic.
    default: return {Kind::RequestGame, selection, C::CLASSIC, true};
  }
}

Description DescriptionFor(GameType selection, const Account& account) {
  Description d;
  d.key = "GUI_GAME_TYPE_DESC_" + std::to_string(static_cast<int32_t>(selection));
  const bool classic = selection == GameType::Classic || selection == GameType::NewPlayerClassic;
  if (selection == GameType::RankedPractice && account.gamesPlayed <= 9) {
    // Replaces the whole description, not just the key: with 4 games played, x is 4 and y is 10.
    d = {"GUI_GAME_TYPE_DESC_9_2", account.gamesPlayed, 10};
  } else if (classic && !IsNewPlayer(account) && account.isElder) {
    d.key = "GUI_GAME_TYPE_DESC_19_2";
  } else if (selection == GameType::Ranked) {
    if (account.offseason) d.key = "GUI_GAME_TYPE_DESC_10_OFFSEASON";
    // Comes after the off-season test on purpose, since it overwrites that key: with 3 practice
    // games the player reads 3 of 10 even in the off-season.
    if (account.rankedPracticeGamesPlayed <= 9) d = {"GUI_GAME_TYPE_DESC_10_2", account.rankedPracticeGamesPlayed, 10};
  }
  return d;
}

bool ShowsDeckPreview(GameType selection, size_t roleCount) {
  return roleCount > 0 && selection != GameType::Classic && selection != GameType::NewPlayerClassic;
}

ClassicButtons ClassicButtonsFor(GameType selection, const Account& account) {
  ClassicButtons b;
  const bool classic = selection == GameType::Classic || selection == GameType::NewPlayerClassic;
  // At 49 games a player who is no elder sees no header, at 50 the offer appears; an elder sees it
  // at any count.
  b.headerShown = (account.isElder || CanBecomeZeraElder(account)) && classic;
  if (IsNewPlayer(account)) {
    b.newPlayerClassicShown = true;
    b.classicShown = false;
  } else if (account.isElder) {
    b.newPlayerClassicShown = true;
    b.classicShown = false;
    b.headerTextKey = "GUI_AN_ELDER_IS_YOU";
  } else {
    b.newPlayerClassicShown = false;
    b.classicShown = true;
    b.headerTextKey = "GUI_BECOME_ELDER";
  }
  return b;
}

std::string TrimLobbyCode(std::string_view code) { return std::string(TextCompare::TrimWhiteSpace(code)); }

bool LobbyCodeComplete(std::string_view text, int32_t characterLimit) {
  // A limit of zero or less never counts as complete, so an empty text cannot match an unset
  // limit.
  return characterLimit > 0 && static_cast<int32_t>(text.size()) == characterLimit;
}

StartAction OnStart(bool nameChangeRequired, std::string_view cachedGameCode, bool pendingConnectToCell) {
  if (nameChangeRequired) return StartAction::NameChange;
  if (!cachedGameCode.empty()) return StartAction::JoinCachedCode;
  if (pendingConnectToCell) return StartAction::PendingConnectToCell;
  return StartAction::Nothing;
}

}  // namespace HomeSceneRules
