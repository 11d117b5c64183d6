#include "protocol/home/IncomingStaffMessages.h"

namespace Home::Messages::Incoming {

using Shared::Enums::ModStatus;
using Shared::Enums::TrialResponse;

Data::ModeratorMessageInfo ModeratorMessagePod::Unpod() const {
  Data::ModeratorMessageInfo info;
  info.Status = static_cast<ModStatus>(Status);
  switch (info.Status) {
    case ModStatus::RedeemCodes: info.RedeemCodes = RedeemCodes; break;
    case ModStatus::QueryResult:
      info.ColumnNames = ColumnNames;
      info.TableData = TableData;
      break;
    case ModStatus::DeveloperLoginSuccessfullyToggled: info.IsDeveloperModeOnly = DevLoginMode; break;
    default: break;
  }
  return info;
}

Data::TrialMessageInfo TrialMessagePod::Unpod() const {
  Data::TrialMessageInfo info;
  info.Response = static_cast<TrialResponse>(Response);
  switch (info.Response) {
    case TrialResponse::Error: info.Error = Error; break;
    case TrialResponse::MostOpenReports:
      info.Usernames = Usernames;
      info.NumberOfReports = NumberOfReports;
      break;
    case TrialResponse::OpenReportsAgainstPlayer:
      info.Username = Username;
      info.Reasons = Reasons;
      info.ReportIDs = ReportIDs;
      break;
    case TrialResponse::AllReportsAgainstPlayer: info.ReportIDs = ReportIDs; break;
    case TrialResponse::Report:
      info.Username = Username;
      info.ProcessorUsername = ProcessorUsername;
      info.Status = Status;
      info.Reason = Reason;
      info.ReportID = ReportID;
      info.ReportTime = ReportTime;
      info.ReportDetails = ReportDetails;
      info.Report = Report;
      break;
    case TrialResponse::ReportsByCategory:
      info.Usernames = Usernames;
      info.ReportIDs = ReportIDs;
      info.Reasons = Reasons;
      info.ReportTimes = ReportTimes;
      break;
    default: break;
  }
  return info;
}

}  // namespace Home::Messages::Incoming
