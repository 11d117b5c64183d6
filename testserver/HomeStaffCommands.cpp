/*
 * Turns a staff member's request body into a reply, working on in-memory tables that last as long
 * as the object. Answer handles system commands and AnswerReportRequest handles report review.
 * Both check the level first, then parse the body, then run one case of a switch. A missing result
 * means the request was refused or unreadable and changed nothing, while a request that merely
 * fails still gets a reply with a status or an error text. The two share the bans table, so a
 * guilty verdict on a report shows up in the ban queries and can be lifted by the matching
 * command.
 */
#include "testserver/HomeStaffCommands.h"

#include <algorithm>
#include <charconv>

#include "foundation/json/JsonSerialization.h"
#include "platform/crypto/Crypto.h"
#include "protocol/home/IncomingStaffMessages.h"
#include "protocol/home/OutgoingStaffMessages.h"

namespace testserver {

namespace {

using Home::Shared::Enums::ModStatus;
using Home::Shared::Enums::SystemCommand;
using Payload = Home::Messages::Outgoing::SystemCommandPayload;
using Reply = Home::Messages::Incoming::ModeratorMessagePod;
using Home::Shared::Enums::TrialCommands;
using Home::Shared::Enums::TrialResponse;
using TrialRequest = Home::Messages::Outgoing::TrialPayload;
using TrialReply = Home::Messages::Incoming::TrialMessagePod;

// A reply that carries a status alone; the other fields keep the defaults of the record.
std::string Status(ModStatus status) {
  Reply reply;
  reply.Status = static_cast<int32_t>(status);
  return JsonSerialization::Serialize(reply);
}

// The cells of all rows follow one another in one flat list, so a caller must add exactly as many
// cells per row as there are columns. With the columns ID and Name, the data 1, Miller, 2,
// Lamplighter makes two rows.
std::string Table(std::vector<std::string> columns, std::vector<std::string> data) {
  Reply reply;
  reply.Status = static_cast<int32_t>(ModStatus::QueryResult);
  reply.ColumnNames = std::move(columns);
  reply.TableData = std::move(data);
  return JsonSerialization::Serialize(reply);
}

// Small catalogues for the package builder's item lists.
const std::map<SystemCommand, std::vector<std::string>>& Catalogues() {
  // Each list is id, name, id, name, to fit the two columns that the default case of Answer puts
  // above it. An odd number of entries would shift the rows.
  static const std::map<SystemCommand, std::vector<std::string>> lists = {
      {SystemCommand::QueryCharacters, {"1", "Miller", "2", "Lamplighter", "3", "Ferrywoman"}},
      {SystemCommand::QueryPets, {"1", "Marsh cat", "2", "Lantern owl"}},
      {SystemCommand::QueryHouses, {"1", "Stone cottage", "2", "Reed hut"}},
      {SystemCommand::QueryMaps, {"1", "Harbour town"}},
  };
  return lists;
}

// The players the fixture reports are against, with account ids clear of the ones given out.
struct ReportedPlayer {
  const char* name;
  int32_t id;
};
// The constructor's reports refer to these two ids by number. Change an id here and NameOf finds
// no name for the reports that use it.
constexpr ReportedPlayer kReportedPlayers[] = {{"Mallory", 3001}, {"Quill", 3002}};

// A reported game's log: names and positions, player kinds and the mode before the first day
// line, then every kind of event, mentions included. Our own text, written for these tests.
std::string FixtureGameLog(const std::string& reported) {
  std::string log;
  // The leading byte stands in a literal of its own because a hex escape takes in every hex digit
  // that follows. Written as one literal, the 1 here or the D of Day below would become part of
  // the escape.
  log += "\x08" "1 " + reported + " (Jester)\n";
  log += "\x08" "2 Brindle (Doctor)\n";
  log += "\x08" "3 Corra (Mayor)\n";
  log += "\x11" "Newcomers 0\n";
  log += "\x12" "Mode 1\n";
  log += "\x04" "Day 1\n";
  log += "\x01" + reported + " (Jester): vote [[@2]], trust me\n";
  log += "\x01" "Brindle (Doctor): I healed [[@3]] last night\n";
  log += "\x03" + reported + " (Jester): whisper to [[@3]]: you are next\n";
  log += "0Corra (Zire Elder Mayor): 3 votes on [[@1]]\n";
  log += "\x04" "Night 1\n";
  log += "\x06" "You were the next on the list.\n";
  log += "\x05" "Brindle's will: I was the [[#4]], watch [[:1]].\n";
  log += "\x07" "A will someone else wrote.\n";
  log += "\x02" "Brindle (Doctor): from the grave, it was [[@1]]\n";
  log += "\x09" "Brindle was the Doctor.\n";
  log += "\x04" "Day 2\n";
  log += "\x01" + reported + " (Jester): <b>nobody can stop me</b>\n";
  return log;
}

std::string TrialJson(TrialReply reply) { return JsonSerialization::Serialize(reply); }

// A reply that carries its response alone, or an error's text.
std::string TrialStatus(TrialResponse response, std::string error = {}) {
  TrialReply reply;
  reply.Response = static_cast<int32_t>(response);
  reply.Error = std::move(error);
  return TrialJson(reply);
}

// For requests of a staff member that cannot be carried out. The text reaches the client as a
// normal report reply, unlike an empty result, which the server turns into a refusal message.
std::string TrialError(std::string text) { return TrialStatus(TrialResponse::Error, std::move(text)); }

}  // namespace

// Splits at the first and the last colon, so the name cannot hold one but the password can. For
// ann:a:b:5 the colons used are at 3 and 7, which gives the name ann, the password a:b and the
// level 5.
std::optional<StaffAccount> ParseStaffAccount(std::string_view text) {
  const size_t first = text.find(':');
  const size_t last = text.rfind(':');
  // Rejects text with no colon, with a single one (first equals last) and with an empty name. Past
  // this line last is greater than first, so the password length below cannot wrap around.
  if (first == std::string_view::npos || first == last || first == 0) return std::nullopt;
  StaffAccount account;
  account.name = std::string(text.substr(0, first));
  account.password = std::string(text.substr(first + 1, last - first - 1));
  const std::string_view level = text.substr(last + 1);
  // from_chars takes no leading blank or plus sign and reports an empty or overflowing number as
  // an error. The check that it stopped at the end of the text turns away a level such as 5x.
  const auto [end, error] = std::from_chars(level.data(), level.data() + level.size(), account.level);
  if (error != std::errc() || end != level.data() + level.size() || account.password.empty()) return std::nullopt;
  return account;
}

// Names match exactly, case included: Shop is on the list, shop is not.
const std::set<std::string>& HomeStaffCommands::ReloadableConfigs() {
  static const std::set<std::string> names = {"Cauldron", "GameModes", "Promotions", "Shop"};
  return names;
}

// The body reads staff_ and not the parameter, which has been moved from by then. Staff accounts
// get the ids 1000, 1001 and so on in the order given, and the reported players are added after
// them at level 1.
HomeStaffCommands::HomeStaffCommands(ILogger& logger, std::vector<StaffAccount> staff) : logger_(logger), staff_(std::move(staff)) {
  for (const StaffAccount& account : staff_) accounts_.push_back({nextAccountId_++, account.name, account.level});
  packages_ = {{1, "Starter Pack"}, {2, "Pet Bundle"}};
  for (const ReportedPlayer& player : kReportedPlayers) accounts_.push_back({player.id, player.name, 1});
  // Mallory has two open reports, Quill one open and one closed.
  const int32_t start = 1767225600;  // 2026-01-01 00:00 UTC
  // The fields follow the order of Report: id, account, reason, status, time, details, log,
  // processor. The times are one to four hours after start. Only 104 begins closed, with status 1
  // and a processor.
  reports_ = {
      {101, 3001, 1, 0, start + 3600, "Kept insulting the town in day chat.", FixtureGameLog("Mallory"), ""},
      {102, 3001, 3, 0, start + 7200, "Voted their own team out on purpose.", FixtureGameLog("Mallory"), ""},
      {103, 3002, 2, 0, start + 10800, "Posted the same line forty times.", FixtureGameLog("Quill"), ""},
      {104, 3002, 4, 1, start + 14400, "Name reads as an insult.", FixtureGameLog("Quill"), "Warden"},
  };
}

// An unknown id gives an empty name. So does id 0, because Find then looks for the empty name,
// which it never matches.
std::string HomeStaffCommands::NameOf(int32_t accountId) const {
  const Account* account = Find(accountId, "");
  return account ? account->name : std::string();
}

// Removes each entry that shares the id or the name before adding the new one, so neither leads to
// two accounts. A player named like a staff account takes its place in this table, but staff_
// keeps the entry that the developer login checks.
void HomeStaffCommands::AddPlayer(const std::string& name, int32_t accountId, int32_t level) {
  const auto same = [&](const Account& a) { return a.id == accountId || a.name == name; };
  accounts_.erase(std::remove_if(accounts_.begin(), accounts_.end(), same), accounts_.end());
  accounts_.push_back({accountId, name, level});
}

// The level is looked at only after the password matched, so the refusal that logs the account's
// name is reached just by someone who knew the password. A staff entry with an empty password
// cannot be used to log in, even when the typed password is empty too.
std::optional<StaffAccount> HomeStaffCommands::CheckDeveloperLogin(const std::string& name, const std::string& password) {
  const auto it = std::find_if(staff_.begin(), staff_.end(), [&](const StaffAccount& a) { return a.name == name; });
  // One answer for an unknown name and a wrong password: the log tells them apart, the client
  // does not learn which names exist.
  if (it == staff_.end() || it->password.empty() || it->password != password) {
    logger_.LogWarning("HomeStaffCommands: refused a developer login: unknown account or wrong password");
    return std::nullopt;
  }
  if (!IsStaff(it->level)) {
    Refuse("a developer login", it->name, it->level);
    return std::nullopt;
  }
  return *it;
}

// Returns 0 for an unknown name. The server takes that as the sign to use the id it gave out
// itself.
int32_t HomeStaffCommands::AccountIdOf(const std::string& name) const {
  const Account* account = Find(0, name);
  return account ? account->id : 0;
}

// A non-zero id decides alone and the name is then ignored: 3001 with the name Quill finds
// Mallory. The name counts only when the id is 0. The pointer leads into accounts_ and is valid
// until AddPlayer next changes that table.
const HomeStaffCommands::Account* HomeStaffCommands::Find(int32_t accountId, const std::string& name) const {
  for (const Account& account : accounts_)
    if ((accountId != 0 && account.id == accountId) || (accountId == 0 && !name.empty() && account.name == name))
      return &account;
  return nullptr;
}

void HomeStaffCommands::Refuse(const std::string& what, const std::string& account, int32_t level) {
  logger_.LogWarning("HomeStaffCommands: refused " + what + " of " + (account.empty() ? std::string("a signed-out client") : account) +
                     " (user level " + std::to_string(level) + ", staff from " + std::to_string(Home::Data::kStaffUserLevel) + ")");
}

// Needs a signed-in account as well as the level, so a connection without an account is refused
// whatever level it carries.
bool HomeStaffCommands::MayRequestReports(const std::string& account, int32_t level) {
  if (!account.empty() && IsStaff(level)) return true;
  Refuse("a report request", account, level);
  return false;
}

// Turns a parse exception into an empty result. The log line names the kind of request but not the
// body, which may hold a password. The definition sits in this source file, so the template can be
// used only from here.
template <typename T>
std::optional<T> HomeStaffCommands::ReadBody(const std::string& body, const char* what) {
  std::optional<T> read;
  try {
    read = JsonSerialization::Deserialize<T>(body);
  } catch (const std::exception&) {
    read.reset();
  }
  if (!read) logger_.LogWarning("HomeStaffCommands: " + std::string(what) + " body does not read; dropped");
  return read;
}

// The cases fill one shared reply, and respond stamps the response kind on it last. Errors go out
// through TrialError as a fresh reply, so no half-filled fields leave with them.
std::optional<std::string> HomeStaffCommands::AnswerReportRequest(const std::string& account, int32_t level, const std::string& body) {
  if (!MayRequestReports(account, level)) return std::nullopt;
  const std::optional<TrialRequest> read = ReadBody<TrialRequest>(body, "a report request");
  if (!read) return std::nullopt;
  const TrialRequest& p = *read;
  logger_.Log("HomeStaffCommands: " + account + " sends report request " + std::to_string(static_cast<int32_t>(p.RequestType)));
  TrialReply reply;
  const auto respond = [&](TrialResponse response) {
    reply.Response = static_cast<int32_t>(response);
    return TrialJson(reply);
  };
  // Gives a pointer into reports_ that a verdict writes through. No request adds or removes
  // reports, so the pointer holds for the whole call.
  const auto find = [&](int32_t id) -> Report* {
    for (Report& report : reports_)
      if (report.id == id) return &report;
    return nullptr;
  };
  switch (p.RequestType) {
    case TrialCommands::MostOpenReports: {
      // The map orders the counts by account id and the stable sort keeps that order among equal
      // counts. At the start Mallory has 2 and Quill 1. Once one of Mallory's is closed both have
      // 1, and Mallory stays first because 3001 is below 3002.
      std::map<int32_t, int32_t> open;
      for (const Report& report : reports_)
        if (report.status == 0) ++open[report.accountId];
      std::vector<std::pair<int32_t, int32_t>> counts(open.begin(), open.end());
      std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
      for (const auto& [id, count] : counts) {
        // Usernames and NumberOfReports are parallel lists: entry i of one belongs to entry i of
        // the other, so both must grow together.
        reply.Usernames.push_back(NameOf(id));
        reply.NumberOfReports.push_back(count);
      }
      return respond(TrialResponse::MostOpenReports);
    }
    case TrialCommands::OpenReportsAgainstPlayer:
    case TrialCommands::AllReportsAgainstPlayer: {
      const bool all = p.RequestType == TrialCommands::AllReportsAgainstPlayer;
      // The request for all reports looks the player up by name alone. The one for open reports
      // prefers a non-zero account id.
      const Account* target = Find(all ? 0 : p.AccountID, p.Username);
      if (!target) return TrialError("No such player.");
      reply.Username = target->name;
      for (const Report& report : reports_) {
        if (report.accountId != target->id || (!all && report.status != 0)) continue;
        reply.ReportIDs.push_back(report.id);
        reply.Reasons.push_back(report.reason);
      }
      return respond(all ? TrialResponse::AllReportsAgainstPlayer : TrialResponse::OpenReportsAgainstPlayer);
    }
    case TrialCommands::GetReportByID: {
      const Report* report = find(p.ReportID);
      if (!report) return TrialError("No report " + std::to_string(p.ReportID) + ".");
      reply.Username = NameOf(report->accountId);
      reply.ProcessorUsername = report->processor;
      reply.Reason = report->reason;
      reply.ReportID = report->id;
      reply.Status = report->status;
      reply.ReportTime = report->time;
      reply.ReportDetails = report->details;
      reply.Report = report->log;
      return respond(TrialResponse::Report);
    }
    case TrialCommands::GetReportsByCategory:
      for (const Report& report : reports_) {
        // Only open reports are listed, and the four lists below stay parallel. A category without
        // any gets a normal reply with empty lists, not an error.
        if (report.status != 0 || report.reason != p.Reason) continue;
        reply.Usernames.push_back(NameOf(report.accountId));
        reply.ReportIDs.push_back(report.id);
        reply.Reasons.push_back(report.reason);
        reply.ReportTimes.push_back(report.time);
      }
      return respond(TrialResponse::ReportsByCategory);
    case TrialCommands::ClearGamethrowingReports:
      // Closes the open reports of reason 3 with status 4. They get no processor and nobody is
      // banned. In the starting fixture this changes 102 alone.
      for (Report& report : reports_)
        if (report.status == 0 && report.reason == 3) report.status = 4;
      return TrialStatus(TrialResponse::ClearedGamethrowingReports);
    case TrialCommands::ReportGuiltyBan:
    case TrialCommands::ReportGuiltySuspend:
    case TrialCommands::ReportInnocent: {
      Report* report = find(p.ReportID);
      if (!report) return TrialError("No report " + std::to_string(p.ReportID) + ".");
      // A closed report keeps its first verdict. Without this check a second guilty verdict would
      // add another ban and replace the processor.
      if (report->status != 0) return TrialError("Report " + std::to_string(report->id) + " is already closed.");
      report->processor = account;
      if (p.RequestType == TrialCommands::ReportInnocent) {
        report->status = 1;
        return TrialStatus(TrialResponse::SuccessfulInnocent);
      }
      const bool suspension = p.RequestType == TrialCommands::ReportGuiltySuspend;
      report->status = suspension ? 2 : 3;
      // The entry takes the report's reason and a message such as Report 101. It sits beside the
      // bans made by system command, and lifting it later does not reopen the report.
      bans_.push_back({report->accountId, report->reason, "Report " + std::to_string(report->id), suspension});
      return TrialStatus(suspension ? TrialResponse::SuccessfulSuspension : TrialResponse::SuccessfulBan);
    }
    default: break;
  }
  return TrialError("Unknown report request.");
}

// The alphabet has 32 characters and 256 is a multiple of 32, so the remainder favours none of
// them. Byte 200 leaves 8, which picks J. The alphabet and the 32 must change together.
std::string HomeStaffCommands::NewRedeemCode() {
  static constexpr char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  const platform::crypto::Bytes random = platform::crypto::RandomBytes(20);
  std::string code;
  for (uint8_t b : random) code += kAlphabet[b % 32];
  return code;
}

// An empty result means nothing was carried out. Any reply, even one with a not-found status,
// counts for the server as a command that was answered.
std::optional<std::string> HomeStaffCommands::Answer(const std::string& account, int32_t level, const std::string& body) {
  if (account.empty() || !IsStaff(level)) {
    Refuse("a system command", account, level);
    return std::nullopt;
  }
  const std::optional<Payload> read = ReadBody<Payload>(body, "a system command");
  if (!read) return std::nullopt;
  const Payload& p = *read;
  // The command number only: the body may carry a password.
  logger_.Log("HomeStaffCommands: " + account + " runs system command " + std::to_string(static_cast<int32_t>(p.SystemCommandID)));
  // Looked up once for all commands and null when nothing matches. A case that needs an account
  // must test it before use.
  const Account* target = Find(p.AccountID, p.Username);
  // Names the field that Find went by: the id when one was given, otherwise the username.
  const auto notFound = [&] { return Status(p.AccountID != 0 ? ModStatus::AccountIDNotFound : ModStatus::UsernameNotFound); };
  switch (p.SystemCommandID) {
    case SystemCommand::QueryUserTable: {
      if (!target) return notFound();
      // Counts suspensions too, since both kinds share bans_.
      const bool banned = std::any_of(bans_.begin(), bans_.end(), [&](const Ban& b) { return b.accountId == target->id; });
      return Table({"AccountID", "Username", "UserLevel", "Banned"},
                   {std::to_string(target->id), target->name, std::to_string(target->level), banned ? "Yes" : "No"});
    }
    case SystemCommand::Ban:
    case SystemCommand::Suspend: {
      if (!target) return notFound();
      const bool suspension = p.SystemCommandID == SystemCommand::Suspend;
      bans_.push_back({target->id, p.Reason, p.Message, suspension});
      return Status(suspension ? ModStatus::SuccessfullySuspended : ModStatus::SuccessfullyBanned);
    }
    case SystemCommand::Unban:
    case SystemCommand::Unsuspend: {
      if (!target) return notFound();
      const bool suspension = p.SystemCommandID == SystemCommand::Unsuspend;
      // Removes all entries of the one kind, so repeated bans go at once while a suspension
      // survives an unban. The reply is a success even when there was nothing to remove.
      std::erase_if(bans_, [&](const Ban& b) { return b.accountId == target->id && b.suspension == suspension; });
      return Status(suspension ? ModStatus::SuccessfullyUnsuspended : ModStatus::SuccessfullyUnbanned);
    }
    case SystemCommand::KickUser:
      return target ? Status(ModStatus::UserKicked) : notFound();
    case SystemCommand::QuerySuspensions: {
      std::vector<std::string> rows;
      // With a matching account the rows are its own; without one they cover all accounts.
      for (const Ban& ban : bans_)
        if (!target || ban.accountId == target->id)
          rows.insert(rows.end(), {std::to_string(ban.accountId), ban.suspension ? "Suspension" : "Ban", std::to_string(ban.reason), ban.message});
      return Table({"AccountID", "Kind", "Reason", "Message"}, rows);
    }
    case SystemCommand::QueryPackages: {
      std::vector<std::string> rows;
      for (const auto& [id, name] : packages_) rows.insert(rows.end(), {std::to_string(id), name});
      return Table({"PackageID", "Description"}, rows);
    }
    case SystemCommand::CreatePackage: {
      if (p.Description.empty()) return Status(ModStatus::None);
      // One above the highest id, which an ordered map holds last: after the two built-in packages
      // the next is 3. The test for an empty map matters because rbegin must not be read then.
      const int32_t id = packages_.empty() ? 1 : packages_.rbegin()->first + 1;
      packages_[id] = p.Description;
      return Status(ModStatus::SuccessfullyCreatedPackage);
    }
    case SystemCommand::GrantPackage:
      if (!target) return notFound();
      return Status(packages_.count(p.PackageID) ? ModStatus::SuccessfullyGrantedPackage : ModStatus::InvalidPackageID);
    case SystemCommand::CreateRedeemCode: {
      if (!packages_.count(p.PackageID)) return Status(ModStatus::InvalidPackageID);
      Reply reply;
      reply.Status = static_cast<int32_t>(ModStatus::RedeemCodes);
      // Zero or a negative quantity still makes one code, and 5000 makes 100, which bounds the
      // work and the size of the reply.
      const int32_t count = std::clamp(p.Quantity, 1, 100);
      for (int32_t i = 0; i < count; ++i) {
        redeemCodes_.push_back({NewRedeemCode(), p.PackageID});
        reply.RedeemCodes.push_back(redeemCodes_.back().code);
      }
      return JsonSerialization::Serialize(reply);
    }
    case SystemCommand::QueryRedeemCodes: {
      std::vector<std::string> rows;
      for (const RedeemCode& code : redeemCodes_)
        if (p.RedeemCode.empty() || code.code == p.RedeemCode) rows.insert(rows.end(), {code.code, std::to_string(code.packageId)});
      return Table({"RedeemCode", "PackageID"}, rows);
    }
    case SystemCommand::DeveloperOnlyLogin: {
      // The request only flips the mode; the reply tells the client which state it ended in.
      developerOnlyLogin_ = !developerOnlyLogin_;
      Reply reply;
      reply.Status = static_cast<int32_t>(ModStatus::DeveloperLoginSuccessfullyToggled);
      reply.DevLoginMode = developerOnlyLogin_;
      return JsonSerialization::Serialize(reply);
    }
    case SystemCommand::ReloadConfig:
      // The typed name picks one of the known files; it is never a path.
      if (!ReloadableConfigs().count(p.ConfigFile)) {
        logger_.LogWarning("HomeStaffCommands: a reload of a configuration not on the list was refused");
        return Status(ModStatus::FileDoesNotExist);
      }
      return Status(ModStatus::SuccessfullyReloadedConfig);
    case SystemCommand::DatabaseAccessPassword: {
      // Compares with the password of the account that runs the command, whatever user the body
      // names. An account with staff level but no entry in staff_ gets the answer for a wrong
      // password.
      const auto own = std::find_if(staff_.begin(), staff_.end(), [&](const StaffAccount& a) { return a.name == account; });
      if (p.Password.empty()) return Status(ModStatus::MustSupplyCSRPassword);
      return Status(own != staff_.end() && own->password == p.Password ? ModStatus::SuccessfulPassword : ModStatus::IncorrectPassword);
    }
    case SystemCommand::GlobalMessage:
      return Status(ModStatus::SuccessfulMessage);
    case SystemCommand::PrivateMessage:
      return target ? Status(ModStatus::UserNotOnline) : notFound();
    default: {
      const auto list = Catalogues().find(p.SystemCommandID);
      // Anything else gets an empty list: a dropdown or package row waiting for it stops waiting.
      return Table({"ID", "Name"}, list != Catalogues().end() ? list->second : std::vector<std::string>{});
    }
  }
}

}  // namespace testserver
