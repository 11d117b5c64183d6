/*
 * Decides whether a tutorial tip is raised, from an in-memory switch and a stored seen flag per
 * tip. Init sets the logger and loads the switch; afterwards SendTutorialTrigger checks both and
 * raises the event, while MarkTutorialTipAsSeen writes the flag that silences the tip.
 */
#include "client/shell/FTUEService.h"

#include "foundation/settings/Storage.h"

namespace {
std::string Key(std::string_view suffix) { return std::string(FTUEService::TutorialPrefix) + std::string(suffix); }
}  // namespace

// These names become storage keys through Key, so Voting is kept under "Tutorial_Voting". Changing
// a string makes the tip look unseen to players who have already seen it.
std::string_view TutorialTipName(TutorialTip tip) {
  switch (tip) {
    case TutorialTip::WelcomeNewUser: return "WelcomeNewUser";
    case TutorialTip::HasSeenGhostPlayExplainer: return "HasSeenGhostPlayExplainer";
    case TutorialTip::FirstSpecialAbility: return "FirstSpecialAbility";
    case TutorialTip::RoleCard: return "RoleCard";
    case TutorialTip::NightAbility: return "NightAbility";
    case TutorialTip::LastWillAndMore: return "LastWillAndMore";
    case TutorialTip::Voting: return "Voting";
    case TutorialTip::Count: return "Count";
  }
  return "";
}

FTUEService& FTUEService::Init(Home::Services::HomeNetworkService&, ILogger* logger) {
  // Set before LoadTutorialStatus, whose log lines would otherwise be dropped by the null check in
  // Log.
  logger_ = logger;
  Log("Initializing FTUEService...");
  LoadTutorialStatus();
  return *this;
}

void FTUEService::LoadTutorialStatus() {
  ShowTutorialTips = Utils::Storage::GetBool(Key(ShowTutorialTipsSuffix), true);
  if (Utils::Storage::GetBool("WelcomeNewUser", true)) SetShowTutorialTips(false);
  Log(std::string("FTUE - LoadTutorialStatus - tips on: ") + (ShowTutorialTips ? "True" : "False"));
}

bool FTUEService::HasSeenTutorialTip(TutorialTip tip) const { return Utils::Storage::GetBool(Key(TutorialTipName(tip)), false); }

void FTUEService::MarkTutorialTipAsSeen(TutorialTip tip) {
  Log("FTUE - Marking as seen: " + std::string(TutorialTipName(tip)));
  Utils::Storage::SetBool(Key(TutorialTipName(tip)), true);
  Utils::Storage::Save();
}

void FTUEService::SendTutorialTrigger(TutorialTip tip) {
  Log("FTUE - SendTutorialTrigger: " + std::string(TutorialTipName(tip)));
  // Sending does not mark the tip as seen, so the same trigger raises the event again until
  // MarkTutorialTipAsSeen is called.
  if (ShowTutorialTips && !HasSeenTutorialTip(tip)) OnTutorialTrigger.Raise(tip);
}

void FTUEService::SetShowTutorialTips(bool val) {
  ShowTutorialTips = val;
  Log(std::string("FTUE - SetShowTutorialTips: ") + (val ? "True" : "False"));
  Utils::Storage::SetBool(Key(ShowTutorialTipsSuffix), val);
  Utils::Storage::Save();
}
