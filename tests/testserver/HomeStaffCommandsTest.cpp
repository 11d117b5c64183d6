// The local home server's staff side without a socket: staff accounts read from their text
// form, the developer login checked against them, refusals below the staff level, and system
// commands answered from the in-memory tables with typed texts used as values only, and report
// review answered from the fixture reports.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/json/JsonSerialization.h"
#include "protocol/home/OutgoingStaffMessages.h"
#include "tests/support/CapturingLogger.h"
#include "testserver/HomeStaffCommands.h"

namespace {

using testserver::HomeStaffCommands;
using testserver::StaffAccount;
using Home::Shared::Enums::SystemCommand;
using Payload = Home::Messages::Outgoing::SystemCommandPayload;

// Taken from the protocol's own constant, so the boundary cases below follow it: kStaffLevel - 1
// is refused and kStaffLevel itself is served. Helper's level 2 has to stay under it, or the login
// refusal below no longer tests the level.
constexpr int32_t kStaffLevel = Home::Data::kStaffUserLevel;

// GoogleTest builds a new fixture for each test, so a ban, package or code made in one test is
// gone in the next. Expected IDs such as package 3 rely on that fresh start.
struct StaffCommands : ::testing::Test {
  StaffCommands() : staff(logger, {{"Warden", "w-pass-1", 7}, {"Helper", "h-pass-2", 2}}) {
    // The two ones come back as AccountID and UserLevel in the row the account query expects.
    staff.AddPlayer("LocalPlayer", 1, 1);
  }
  // The acting account and its level are passed in with each call, as a caller would supply them.
  // No reply becomes a null JSON value, which a test can tell from a real answer with is_null();
  // indexing it by "Status" yields null, so a mismatch shows as a failed comparison and not as an
  // exception.
  nlohmann::json Run(const Payload& payload, const std::string& as = "Warden", int32_t level = 7) {
    const std::optional<std::string> reply = staff.Answer(as, level, JsonSerialization::Serialize(payload));
    return reply ? nlohmann::json::parse(*reply) : nlohmann::json();
  }
  static Payload Command(SystemCommand command) {
    Payload p;
    p.SystemCommandID = command;
    return p;
  }
  // Matches part of a line at whatever severity it was logged, among the lines held since the last
  // clear.
  bool Logged(const std::string& part) const {
    for (const auto& line : logger.lines)
      if (line.text.find(part) != std::string::npos) return true;
    return false;
  }
  // A destructor body runs before the members go, so the logger can still be read here. This puts
  // the password search behind each test of the fixture without the test asking for it.
  ~StaffCommands() override {
    for (const auto& line : logger.lines)
      for (const char* secret : {"w-pass-1", "h-pass-2", "typed-pass"}) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
  }

  // Has to stand before staff: members are built in declaration order, and staff is constructed
  // with this logger.
  testsupport::CapturingLogger logger;
  HomeStaffCommands staff;
};

TEST(StaffAccountText, ReadsNamePasswordAndLevel) {
  struct Case {
    const char* text;
    std::optional<StaffAccount> expected;
  };
  // The name ends at the first colon and the level starts after the last one, so a password may
  // hold colons itself: "Warden:se:cr:et:6" reads as "se:cr:et" at level 6. An empty name, an
  // empty password, or a level that is missing or no number gives no account.
  const std::vector<Case> cases = {
      {"Warden:secret:7", StaffAccount{"Warden", "secret", 7}},
      {"Warden:se:cr:et:6", StaffAccount{"Warden", "se:cr:et", 6}},
      {"Warden::7", std::nullopt},  {"Warden:secret", std::nullopt}, {":secret:7", std::nullopt},
      {"Warden:secret:x", std::nullopt}, {"Warden:secret:", std::nullopt}, {"", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<StaffAccount> read = testserver::ParseStaffAccount(c.text);
    // Once both sides agree on whether there is an account, the single check of read below guards
    // both dereferences.
    ASSERT_EQ(read.has_value(), c.expected.has_value());
    if (!read) continue;
    EXPECT_EQ(read->name, c.expected->name);
    EXPECT_EQ(read->password, c.expected->password);
    EXPECT_EQ(read->level, c.expected->level);
  }
}

TEST_F(StaffCommands, DeveloperLoginNeedsTheRightPasswordAndAStaffLevel) {
  const std::optional<StaffAccount> warden = staff.CheckDeveloperLogin("Warden", "w-pass-1");
  ASSERT_TRUE(warden.has_value());
  EXPECT_EQ(warden->level, 7);
  EXPECT_FALSE(staff.CheckDeveloperLogin("Warden", "typed-pass"));
  EXPECT_FALSE(staff.CheckDeveloperLogin("Warden", ""));
  EXPECT_FALSE(staff.CheckDeveloperLogin("Nobody", "typed-pass"));
  // The password is right here, so the refusal can come from the level alone.
  EXPECT_FALSE(staff.CheckDeveloperLogin("Helper", "h-pass-2"));  // below the staff level
  EXPECT_TRUE(Logged("refused a developer login of Helper (user level 2"));
  // Without configured accounts nobody gets in.
  testsupport::CapturingLogger quiet;
  // With an empty list, an empty name and password must not count as a match.
  HomeStaffCommands none(quiet, {});
  EXPECT_FALSE(none.CheckDeveloperLogin("", ""));
}

TEST_F(StaffCommands, BelowTheStaffLevelCommandsAndReportRequestsAreRefusedAndLogged) {
  // The last caller has level 7 but no account name, which shows that the level alone does not
  // admit.
  const std::vector<std::pair<std::string, int32_t>> callers = {{"LocalPlayer", 1}, {"Helper", 2}, {"Helper", kStaffLevel - 1}, {"", 7}};
  for (const auto& [account, level] : callers) {
    SCOPED_TRACE(account + " " + std::to_string(level));
    // Without this, lines logged for the previous caller would satisfy the two Logged checks.
    logger.lines.clear();
    EXPECT_TRUE(Run(Command(SystemCommand::QueryPackages), account, level).is_null());
    EXPECT_FALSE(staff.MayRequestReports(account, level));
    EXPECT_TRUE(Logged("refused a system command"));
    EXPECT_TRUE(Logged("refused a report request"));
  }
  EXPECT_TRUE(staff.MayRequestReports("Warden", 7));
  EXPECT_EQ(Run(Command(SystemCommand::QueryPackages), "Warden", kStaffLevel)["Status"], 14);
}

TEST_F(StaffCommands, AccountsBansPackagesAndCodesAnswerFromTheTables) {
  Payload byName = Command(SystemCommand::QueryUserTable);
  byName.Username = "LocalPlayer";
  nlohmann::json reply = Run(byName);
  EXPECT_EQ(reply["Status"], 14);
  EXPECT_EQ(reply["ColumnNames"], nlohmann::json({"AccountID", "Username", "UserLevel", "Banned"}));
  EXPECT_EQ(reply["TableData"], nlohmann::json({"1", "LocalPlayer", "1", "No"}));

  Payload ban = Command(SystemCommand::Ban);
  // The ban goes by ID and the unban further down by name; both must find the same account.
  ban.AccountID = 1;
  ban.Reason = 2;
  ban.Message = "spam";
  EXPECT_EQ(Run(ban)["Status"], 2);
  Payload byId = Command(SystemCommand::QueryUserTable);
  byId.AccountID = 1;
  // Rows are flattened into one list of strings. An account row has four cells, so index 3 is
  // Banned.
  EXPECT_EQ(Run(byId)["TableData"][3], "Yes");
  Payload unban = Command(SystemCommand::Unban);
  unban.Username = "LocalPlayer";
  EXPECT_EQ(Run(unban)["Status"], 5);
  EXPECT_EQ(Run(byId)["TableData"][3], "No");
  // An ID without an account answers 32, whereas an unknown name answers 1 in the next test.
  byId.AccountID = 99;
  EXPECT_EQ(Run(byId)["Status"], 32);

  Payload create = Command(SystemCommand::CreatePackage);
  create.Description = "Lantern set";
  EXPECT_EQ(Run(create)["Status"], 22);
  // Two packages exist from the start, so the new one gets ID 3; the codes below are made for it
  // and depend on this order.
  EXPECT_EQ(Run(Command(SystemCommand::QueryPackages))["TableData"],
            nlohmann::json({"1", "Starter Pack", "2", "Pet Bundle", "3", "Lantern set"}));

  Payload codes = Command(SystemCommand::CreateRedeemCode);
  codes.PackageID = 3;
  codes.Quantity = 3;
  reply = Run(codes);
  EXPECT_EQ(reply["Status"], 27);
  ASSERT_EQ(reply["RedeemCodes"].size(), 3u);
  const std::string code = reply["RedeemCodes"][0];
  EXPECT_EQ(code.size(), 20u);
  Payload query = Command(SystemCommand::QueryRedeemCodes);
  query.RedeemCode = code;
  // The package ID comes back as text, like the other table cells.
  EXPECT_EQ(Run(query)["TableData"], nlohmann::json({code, "3"}));
  codes.PackageID = 40;
  EXPECT_EQ(Run(codes)["Status"], 12);
}

TEST_F(StaffCommands, TypedTextsAreValuesOnlyAndAReloadNamesAKnownConfiguration) {
  Payload sly = Command(SystemCommand::QueryUserTable);
  sly.Username = "x' OR '1'='1";
  EXPECT_EQ(Run(sly)["Status"], 1);
  // The name must match exactly, case included: "Shop" answers 9 and "shop" 8, as do paths and an
  // empty name.
  const std::vector<std::pair<std::string, int32_t>> reloads = {
      {"Shop", 9}, {"Cauldron", 9}, {"../../etc/passwd", 8}, {"/tmp/Shop", 8}, {"Shop;rm -rf /", 8}, {"", 8}, {"shop", 8}};
  for (const auto& [name, status] : reloads) {
    Payload reload = Command(SystemCommand::ReloadConfig);
    reload.ConfigFile = name;
    EXPECT_EQ(Run(reload)["Status"], status) << name;
  }
  Payload password = Command(SystemCommand::DatabaseAccessPassword);
  password.Password = "typed-pass";
  EXPECT_EQ(Run(password)["Status"], 17);
  // The command runs as Warden, so Warden's own configured password is the one that matches.
  password.Password = "w-pass-1";
  EXPECT_EQ(Run(password)["Status"], 16);
  // A body that does not read is dropped with a log line.
  EXPECT_FALSE(staff.Answer("Warden", 7, "{not json").has_value());
  EXPECT_TRUE(Logged("does not read"));
}

}  // namespace

namespace {

// A non-empty name picks the constructor that takes a name, and id is then ignored. Just the
// message's Data is serialized, because AnswerReportRequest takes the JSON body without the frame
// around it.
nlohmann::json Trial(HomeStaffCommands& staff, Home::Shared::Enums::TrialCommands kind, int32_t id = 0, std::string name = "") {
  const Home::Messages::Outgoing::TrialMessage message =
      name.empty() ? Home::Messages::Outgoing::TrialMessage(kind, id) : Home::Messages::Outgoing::TrialMessage(kind, std::move(name));
  const std::optional<std::string> reply = staff.AnswerReportRequest("Warden", 7, JsonSerialization::Serialize(message.Data));
  return reply ? nlohmann::json::parse(*reply) : nlohmann::json();
}

TEST_F(StaffCommands, ReportsAnswerFromTheFixtureAndAVerdictClosesAnOpenReportOnce) {
  using K = Home::Shared::Enums::TrialCommands;
  EXPECT_EQ(Trial(staff, K::MostOpenReports)["Usernames"], nlohmann::json({"Mallory", "Quill"}));
  EXPECT_EQ(Trial(staff, K::AllReportsAgainstPlayer, 0, "Quill")["ReportIDs"], nlohmann::json({103, 104}));
  EXPECT_EQ(Trial(staff, K::GetReportByID, 104)["Status"], 1);
  // An unknown ID still gets a reply, with its reason in Error; the unreadable body on the next
  // line gets none.
  EXPECT_EQ(Trial(staff, K::GetReportByID, 999)["Error"], "No report 999.");
  EXPECT_FALSE(staff.AnswerReportRequest("Warden", 7, "{not json").has_value());

  EXPECT_EQ(Trial(staff, K::ReportGuiltyBan, 101)["Response"], 6);
  // Asserted because the next two lines index the first ban.
  ASSERT_EQ(staff.Bans().size(), 1u);
  EXPECT_EQ(staff.Bans()[0].accountId, 3001);
  EXPECT_FALSE(staff.Bans()[0].suspension);
  // A closed report takes no second verdict, and report 0 names none.
  EXPECT_EQ(Trial(staff, K::ReportGuiltySuspend, 101)["Error"], "Report 101 is already closed.");
  EXPECT_EQ(Trial(staff, K::ReportInnocent, 0)["Response"], 0);
  EXPECT_EQ(staff.Bans().size(), 1u);

  EXPECT_EQ(Trial(staff, K::ClearGamethrowingReports)["Response"], 9);
  EXPECT_EQ(staff.Reports()[1].status, 4);
  // The verdict and the clearing leave account 3001 without an open report, and the reply then
  // carries an empty array, not a missing field.
  EXPECT_EQ(Trial(staff, K::OpenReportsAgainstPlayer, 3001)["ReportIDs"], nlohmann::json::array());
}

}  // namespace
