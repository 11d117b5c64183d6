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

std::string Status(ModStatus status) {
  Reply reply;
  reply.Status = static_cast<int32_t>(status);
  return JsonSerialization::Serialize(reply);
}

std::string Table(std::vector<std::string> columns, std::vector<std::string> data) {
  Reply reply;
  reply.Status = static_cast<int32_t>(ModStatus::QueryResult);
  reply.ColumnNames = std::move(columns);
  reply.TableData = std::move(data);
  return JsonSerialization::Serialize(reply);
}

// Small catalogues for the package builder's item lists.
const std::map<SystemCommand, std::vector<std::string>>& Catalogues() {
  static const std::map<SystemCommand, std::vector<std::string>> lists = {
      {SystemCommand::QueryCharacters, {"1", "Miller", "2", "Lamplighter", "3", "Ferrywoman"}},
      {SystemCommand::QueryPets, {"1", "Marsh cat", "2", "Lantern owl"}},
      {SystemCommand::QueryHouses, {"1", "Stone cottage", "2", "Reed hut"}},
      {SystemCommand::QueryMaps, {"1", "Harbour town"}},
  };
  return lists;
}

}  // namespace

std::optional<StaffAccount> ParseStaffAccount(std::string_view text) {
  const size_t first = text.find(':');
  const size_t last = text.rfind(':');
  if (first == std::string_view::npos || first == last || first == 0) return std::nullopt;
  StaffAccount account;
  account.name = std::string(text.substr(0, first));
  account.password = std::string(text.substr(first + 1, last - first - 1));
  const std::string_view level = text.substr(last + 1);
  const auto [end, error] = std::from_chars(level.data(), level.data() + level.size(), account.level);
  if (error != std::errc() || end != level.data() + level.size() || account.password.empty()) return std::nullopt;
  return account;
}

const std::set<std::string>& HomeStaffCommands::ReloadableConfigs() {
  static const std::set<std::string> names = {"Cauldron", "GameModes", "Promotions", "Shop"};
  return names;
}

HomeStaffCommands::HomeStaffCommands(ILogger& logger, std::vector<StaffAccount> staff, int32_t staffUserLevel)
    : logger_(logger), staff_(std::move(staff)), staffUserLevel_(staffUserLevel) {
  for (const StaffAccount& account : staff_) accounts_.push_back({nextAccountId_++, account.name, account.level});
  packages_ = {{1, "Starter Pack"}, {2, "Pet Bundle"}};
}

void HomeStaffCommands::AddPlayer(const std::string& name, int32_t accountId, int32_t level) {
  const auto same = [&](const Account& a) { return a.id == accountId || a.name == name; };
  accounts_.erase(std::remove_if(accounts_.begin(), accounts_.end(), same), accounts_.end());
  accounts_.push_back({accountId, name, level});
}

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

int32_t HomeStaffCommands::AccountIdOf(const std::string& name) const {
  const Account* account = Find(0, name);
  return account ? account->id : 0;
}

const HomeStaffCommands::Account* HomeStaffCommands::Find(int32_t accountId, const std::string& name) const {
  for (const Account& account : accounts_)
    if ((accountId != 0 && account.id == accountId) || (accountId == 0 && !name.empty() && account.name == name))
      return &account;
  return nullptr;
}

void HomeStaffCommands::Refuse(const std::string& what, const std::string& account, int32_t level) {
  logger_.LogWarning("HomeStaffCommands: refused " + what + " of " + (account.empty() ? std::string("a signed-out client") : account) +
                     " (user level " + std::to_string(level) + ", staff from " + std::to_string(staffUserLevel_) + ")");
}

bool HomeStaffCommands::MayRequestReports(const std::string& account, int32_t level) {
  if (!account.empty() && IsStaff(level)) return true;
  Refuse("a report request", account, level);
  return false;
}

std::string HomeStaffCommands::NewRedeemCode() {
  static constexpr char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  const platform::crypto::Bytes random = platform::crypto::RandomBytes(20);
  std::string code;
  for (uint8_t b : random) code += kAlphabet[b % 32];
  return code;
}

std::optional<std::string> HomeStaffCommands::Answer(const std::string& account, int32_t level, const std::string& body) {
  if (account.empty() || !IsStaff(level)) {
    Refuse("a system command", account, level);
    return std::nullopt;
  }
  std::optional<Payload> read;
  try {
    read = JsonSerialization::Deserialize<Payload>(body);
  } catch (const std::exception&) {
    read.reset();
  }
  if (!read) {
    logger_.LogWarning("HomeStaffCommands: a system command body does not read; dropped");
    return std::nullopt;
  }
  const Payload& p = *read;
  // The command number only: the body may carry a password.
  logger_.Log("HomeStaffCommands: " + account + " runs system command " + std::to_string(static_cast<int32_t>(p.SystemCommandID)));
  const Account* target = Find(p.AccountID, p.Username);
  const auto notFound = [&] { return Status(p.AccountID != 0 ? ModStatus::AccountIDNotFound : ModStatus::UsernameNotFound); };
  switch (p.SystemCommandID) {
    case SystemCommand::QueryUserTable: {
      if (!target) return notFound();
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
      std::erase_if(bans_, [&](const Ban& b) { return b.accountId == target->id && b.suspension == suspension; });
      return Status(suspension ? ModStatus::SuccessfullyUnsuspended : ModStatus::SuccessfullyUnbanned);
    }
    case SystemCommand::KickUser:
      return target ? Status(ModStatus::UserKicked) : notFound();
    case SystemCommand::QuerySuspensions: {
      std::vector<std::string> rows;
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
