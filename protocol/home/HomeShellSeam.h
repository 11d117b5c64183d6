#pragma once
// What the home connection needs from the application shell above it: filing automatic bug
// reports, the platform's internet reachability, the logged-in account (for the name on bug
// reports) and the "asynclogin" launch flag. The shell implements IHomeShellSeam; until it does,
// StandInHomeShell answers as a client without those facilities would.

#include <exception>
#include <string>
#include <string_view>

#include "protocol/home/HomeData.h"
#include "protocol/home/HomeEnums.h"

namespace Home::Services {

class IHomeShellSeam {
 public:
  virtual ~IHomeShellSeam() = default;

  // Files an automatic bug report ("[Auto][" + userName + "] Continuing execution"); never
  // throws and does not leave the current scene.
  virtual void FileAutoBugReport(Shared::Enums::DisconnectErrorReason reason, std::string_view userName,
                                 std::string_view description, std::string_view stackTrace) = 0;
  // The error form: the error's text is the description.
  void FileAutoBugReport(Shared::Enums::DisconnectErrorReason reason, std::string_view userName, const std::exception& error,
                         std::string_view stackTrace = {}) {
    FileAutoBugReport(reason, userName, error.what(), stackTrace);
  }

  virtual bool IsInternetReachable() const = 0;
  // The account record of the logged-in user; nothing before the first UserInformation.
  virtual const Data::UserInformation* GetMyUserInfo() const = 0;
  // The launch flag "asynclogin": connect asynchronously.
  virtual bool AsyncLogin() const = 0;
};

// The summary line of an automatic bug report.
std::string AutoBugReportSummary(std::string_view userName);

// No bug-report facility (logs that it cannot file), internet reachable, no account, blocking
// connects.
class StandInHomeShell : public IHomeShellSeam {
 public:
  using IHomeShellSeam::FileAutoBugReport;
  void FileAutoBugReport(Shared::Enums::DisconnectErrorReason reason, std::string_view userName, std::string_view description,
                         std::string_view stackTrace) override;
  bool IsInternetReachable() const override { return true; }
  const Data::UserInformation* GetMyUserInfo() const override { return nullptr; }
  bool AsyncLogin() const override { return false; }

  static StandInHomeShell& Instance();
};

}  // namespace Home::Services
