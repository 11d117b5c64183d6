#pragma once
// Ranked play: the rank catalog with its Elo ranges, the off-season flag and the latest ranked
// results (both written by the account service), and the rules of the ranked queue panel that
// the home scene shows while the account waits for a ranked match.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/shell/ServiceBase.h"
#include "foundation/containers/Observable.h"
#include "platform/core/Clock.h"
#include "protocol/home/IncomingGameMessages.h"
#include "protocol/home/OutgoingGameMessages.h"

struct RankManifest {
  int32_t MinimumElo = 0;  // both ends inclusive
  int32_t MaximumElo = 0;
  std::string RankIcon;  // content key of the picture
  std::string LocKey;
  int32_t RankIndex = 0;  // 1 for the lowest rank
  std::string Template;   // content key of the rank's display template
};

// The catalog "CatalogOfRanks".
struct CatalogOfRanks {
  std::vector<RankManifest> Ranks;
  static std::optional<CatalogOfRanks> FromCatalog(const nlohmann::json& json);
};

class HomeRankedService : public ServiceBase {
 public:
  StateProperty<bool> IsOffseason{true};
  StateProperty<Home::Messages::Incoming::RankedResultsInfoPayload> RankedResultsInfo;

  int64_t Preload() override;
  void Init() override;

  const RankManifest* GetRankByElo(int32_t elo) const;
  const RankManifest* GetPreviousRankByElo(int32_t elo) const;

  const std::optional<CatalogOfRanks>& Catalog() const { return CatalogOfRanks_; }

 private:
  std::optional<CatalogOfRanks> CatalogOfRanks_;
};

// The rules of the ranked queue panel (RankedTimerPanelController): when it shows, what its
// timer says, and which dialogs open and what their answers send. The panel's component draws
// the results and shows the dialogs.
class RankedQueueTimer {
 public:
  using ResponseType = Home::Messages::Outgoing::RankedQueueResponseType;

  // HomeUserService.RankedQueueInfo.
  struct QueueInfo {
    bool IsInRankedQueue = false;
    bool IsAutoRequeue = false;
    platform::DateTime QueueStartTime;
  };

  struct TimerText {
    std::string key;       // text key whose "%x%" takes the duration
    int32_t seconds = 0;   // clamped at 0
    std::string duration;  // "{0}m {1}s" / "{0}s"
    // The localized text of `key` with "%x%" replaced by the duration.
    std::string Compose(std::string_view localized) const;
  };

  struct DialogRequest {
    std::string titleKey;
    std::string bodyKey;
    std::string icon;    // NONE, DEFAULT, QUESTION
    std::string preset;  // OK, YES_NO
    int32_t countdownSeconds = 0;  // 0: no countdown
  };

  static constexpr std::string_view kHeaderKey = "GUI_RANKED_TIMER_PANEL_HEADER";
  static constexpr int32_t kAcceptSeconds = 10;
  static constexpr int32_t kYes = 3;
  static constexpr int32_t kNo = 4;

  bool IsRunning() const { return isRunning; }
  bool IsWaitingForOthers() const { return waitingForOthersSince != platform::DateTime{}; }

  // Shows the panel exactly while in the queue; true when it is shown.
  bool Validate(const QueueInfo& info);
  // The timer text at `now`; while waiting for others, the countdown of the accept dialog,
  // which ends (back to the queue time from the next frame) once it has passed 0.
  TimerText UpdateTimerText(const QueueInfo& info, platform::DateTime now);
  // A change of the queue state: the requeue dialog to open when the server put the account
  // back into the queue on its own (the caller closes the previous one first), then Validate.
  std::optional<DialogRequest> OnQueueInfoChanged(const QueueInfo& info);
  // The server found a match: start the waiting countdown and ask to accept.
  DialogRequest ShowRankedTimer(platform::DateTime now, int32_t durationSeconds = kAcceptSeconds);
  // What the accept dialog's answer sends: YES accepts, NO leaves, anything else nothing.
  static std::optional<ResponseType> AcceptDialogAnswer(int32_t button);
  // The cancel button's dialog; its YES leaves the queue (and logs it), NO does nothing.
  static DialogRequest CancelDialog();
  static std::optional<ResponseType> CancelDialogAnswer(int32_t button);

 private:
  bool isRunning = false;
  platform::DateTime waitingForOthersSince{};  // the smallest time: not waiting
};
