#pragma once
// The local home server's staff side: staff accounts (name, password, level) given by its
// configuration and its flags, the developer login checked against them, the system commands
// answered from small in-memory tables (accounts, bans, packages, redeem codes) as moderator
// replies, and report review answered from a fixture of reports whose game logs hold every
// kind of log line (a verdict closes the report and bans or suspends the reported account).
//
// Every account has its own level; below the staff level a system command, a developer login
// or a report request is refused and logged. Texts a staff member types are values only: they
// are compared with and stored in the tables, never used as a query, a command or a path, and a
// configuration reload names one of a fixed list. No password is ever logged, and no account is
// built in: without configured staff accounts no developer login succeeds.
//
// Not thread-safe: the home server calls it under its own lock.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/logging/Logging.h"
#include "protocol/home/StaffLevel.h"

namespace testserver {

struct StaffAccount {
  std::string name;
  std::string password;
  int32_t level = 0;
};

// "NAME:PASSWORD:LEVEL" (the password may hold ':'; the level is the text after the last one).
// Nothing for a malformed entry.
std::optional<StaffAccount> ParseStaffAccount(std::string_view text);

class HomeStaffCommands {
 public:
  // The configuration files a reload may name.
  static const std::set<std::string>& ReloadableConfigs();

  HomeStaffCommands(ILogger& logger, std::vector<StaffAccount> staff);

  // The player account every platform login gets, so queries find it too.
  void AddPlayer(const std::string& name, int32_t accountId, int32_t level);
  // The level the client opens the admin scene from, so nothing is carried out for an account
  // the client would not show the staff tools to.
  static bool IsStaff(int32_t level) { return Home::Data::IsStaffUserLevel(level); }

  // The staff account the name and password belong to; nothing (logged, without the password)
  // for an unknown name, a wrong password or an account below the staff level.
  std::optional<StaffAccount> CheckDeveloperLogin(const std::string& name, const std::string& password);
  // The account id of a name in the account table (made for staff accounts at start).
  int32_t AccountIdOf(const std::string& name) const;

  // The moderator reply (ModeratorMessage JSON) to a system command of `account`; nothing when
  // it is refused (below the staff level, logged) or the body does not read (logged).
  std::optional<std::string> Answer(const std::string& account, int32_t level, const std::string& body);
  // False, logged, for a report request below the staff level.
  bool MayRequestReports(const std::string& account, int32_t level);
  // The report-review reply (TrialInfo JSON) to a request of `account`; nothing when it is
  // refused (below the staff level) or the body does not read, both logged.
  std::optional<std::string> AnswerReportRequest(const std::string& account, int32_t level, const std::string& body);

  struct Report {
    int32_t id = 0;
    int32_t accountId = 0;  // the reported account
    int32_t reason = 0;
    int32_t status = 0;  // 0 open, 1 innocent, 2 suspended, 3 banned, 4 closed automatically
    int32_t time = 0;
    std::string details;
    std::string log;
    std::string processor;
  };
  const std::vector<Report>& Reports() const { return reports_; }

  struct Ban {
    int32_t accountId = 0;
    int32_t reason = 0;
    std::string message;
    bool suspension = false;
  };
  const std::vector<Ban>& Bans() const { return bans_; }

 private:
  struct Account {
    int32_t id = 0;
    std::string name;
    int32_t level = 0;
  };
  struct RedeemCode {
    std::string code;
    int32_t packageId = 0;
  };
  const Account* Find(int32_t accountId, const std::string& name) const;
  std::string NewRedeemCode();
  void Refuse(const std::string& what, const std::string& account, int32_t level);
  std::string NameOf(int32_t accountId) const;
  // The body read as T; nothing, logged, when it does not read.
  template <typename T>
  std::optional<T> ReadBody(const std::string& body, const char* what);

  ILogger& logger_;
  std::vector<StaffAccount> staff_;
  std::vector<Account> accounts_;
  std::vector<Ban> bans_;
  std::map<int32_t, std::string> packages_;
  std::vector<RedeemCode> redeemCodes_;
  std::vector<Report> reports_;
  bool developerOnlyLogin_ = false;
  int32_t nextAccountId_ = 1000;
};

}  // namespace testserver
