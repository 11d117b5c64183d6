#pragma once
// Messages the home server sends to staff: the answer to a staff command, the answer to a
// report-review query, and the count of processed reports.

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/home/HomeData.h"
#include "protocol/home/HomeMessageKinds.h"

namespace Home::Messages::Incoming {

// Keeps only the lists that belong to the status it carries; any other status keeps the status
// alone.
struct ModeratorMessagePod final : IUnpoddable<Data::ModeratorMessageInfo, ModeratorMessagePod> {
  int32_t Status = 0;
  bool DevLoginMode = false;
  std::vector<std::string> ColumnNames;
  std::vector<std::string> TableData;
  std::vector<std::string> RedeemCodes;
  ZIRE_JSON_FIELDS(Status, DevLoginMode, ColumnNames, TableData, RedeemCodes)
  Data::ModeratorMessageInfo Unpod() const override;
};
using ModeratorMessage = IncomingMessageOf<IncomingMessageType::ModeratorMessage, Data::ModeratorMessageInfo, ModeratorMessagePod>;

// Keeps only the members that belong to the response it carries; any other response keeps the
// response alone.
struct TrialMessagePod final : IUnpoddable<Data::TrialMessageInfo, TrialMessagePod> {
  ZIRE_TRIAL_MESSAGE_FIELDS(ZIRE_HOME_DECLARE_FIELD, int32_t)
  ZIRE_HOME_JSON_FIELDS_OF_LIST(ZIRE_TRIAL_MESSAGE_FIELDS, int32_t)
  Data::TrialMessageInfo Unpod() const override;
};
using TrialInfoMessage = IncomingMessageOf<IncomingMessageType::TrialInfo, Data::TrialMessageInfo, TrialMessagePod>;

struct GlobalReportStatsMessagePayload {
  int32_t ReportsProcessed = 0;
  ZIRE_JSON_FIELDS(ReportsProcessed)
  bool operator==(const GlobalReportStatsMessagePayload&) const = default;
};
using GlobalReportStatsMessage = IncomingMessageOf<IncomingMessageType::GlobalReportStats, GlobalReportStatsMessagePayload>;

}  // namespace Home::Messages::Incoming
