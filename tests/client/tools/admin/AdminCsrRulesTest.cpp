// The customer-service forms without a window: what each submission puts in the payload (the
// account rule included), which submissions are refused and how, the checked number parse, the
// command list, and how replies become options and status lines.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "client/tools/admin/AdminCsrRules.h"
#include "foundation/json/JsonSerialization.h"

namespace {

using namespace AdminCsrRules;
using C = SystemCommand;
using ModStatus = Home::Shared::Enums::ModStatus;

// Runs a submission through BuildPayload and the real serializer, then parses the text again, so
// the tests compare JSON keys and not struct members. A refusal comes back as a JSON null, so
// callers assert is_object() before they look up a key.
nlohmann::json Sent(C command, const CsrInputs& inputs) {
  Outcome outcome = BuildPayload(command, inputs);
  const Payload* payload = std::get_if<Payload>(&outcome);
  if (!payload) return nullptr;
  return nlohmann::json::parse(JsonSerialization::Serialize(*payload));
}

// Every input other than the two texts keeps its default. No dropdown id is set, and the refusal
// cases for a list that has not arrived rely on that.
CsrInputs Fields(std::string one, std::string two = {}) {
  CsrInputs in;
  in.field1 = std::move(one);
  in.field2 = std::move(two);
  return in;
}
// Adds a chosen dropdown entry: the id behind it and its zero-based position. The two can differ:
// the ban case passes id 3 at index 2 and expects Reason 3, so the bare index is not what is sent.
CsrInputs WithId(CsrInputs in, int32_t id, int32_t index = 0) {
  in.dataId = id;
  in.dataIndex = index;
  return in;
}

// One row of the payload table. A key named in neither expected nor untouched is not checked, so a
// new case should list the neighbouring keys that a wrong branch would fill.
struct PayloadCase {
  const char* what;
  C command;
  CsrInputs inputs;
  nlohmann::json expected;  // the keys that must hold these values
  std::vector<const char*> untouched;  // keys that must keep their defaults
};

TEST(AdminCsrPayloads, EachFormFillsItsOwnKeys) {
  // Ten letters and ten digits, exactly the length that a redeem query treats as a code. The cases
  // with 19 and 21 characters show that one fewer or one more makes the text a username.
  const std::string code20 = "ABCDEFGHIJ0123456789";
  // The first rows pin the account rule: text that parses as a 32-bit number goes to AccountID,
  // anything else to Username. " 42 " becomes 42, while "2147483648" is one past the largest int32
  // and stays a name. Unban and the friend link skip the rule and send digits as text.
  const std::vector<PayloadCase> cases = {
      {"account rule: a number", C::QueryUserTable, Fields(" 42 "), {{"AccountID", 42}}, {"Username"}},
      {"account rule: a name", C::QueryUserTable, Fields("Mara"), {{"Username", "Mara"}, {"AccountID", 0}}, {}},
      {"account rule: too big for 32 bits is a name", C::QueryUserPets, Fields("2147483648"),
       {{"Username", "2147483648"}, {"AccountID", 0}}, {}},
      {"unban sends a number as a name", C::Unban, Fields("42"), {{"Username", "42"}, {"AccountID", 0}}, {}},
      {"redeem query: a number", C::QueryRedeemCodes, Fields("7"), {{"AccountID", 7}}, {"RedeemCode", "Username"}},
      {"redeem query: 20 characters", C::QueryRedeemCodes, Fields(code20), {{"RedeemCode", code20}}, {"Username"}},
      {"redeem query: 19 characters", C::QueryRedeemCodes, Fields(code20.substr(1)), {{"Username", code20.substr(1)}},
       {"RedeemCode"}},
      {"redeem query: 21 characters", C::QueryRedeemCodes, Fields(code20 + "X"), {{"Username", code20 + "X"}},
       {"RedeemCode"}},
      {"ban with the third reason", C::Ban, WithId(Fields("Mara", "spam spam"), 3, 2),
       {{"Username", "Mara"}, {"Reason", 3}, {"Message", "spam spam"}}, {}},
      {"suspend by account", C::Suspend, WithId(Fields("9", ""), 1, 0), {{"AccountID", 9}, {"Reason", 1}}, {}},
      {"grant package", C::GrantPackage, WithId(Fields("Mara"), 31, 1), {{"Username", "Mara"}, {"PackageID", 31}}, {}},
      {"grant achievement", C::GrantAchievement, Fields("5", "12"), {{"AccountID", 5}, {"AchievementID", 12}}, {}},
      {"ranked games", C::SetRankedPracticeGamesPlayed, Fields("Mara", "-3"),
       {{"Username", "Mara"}, {"RankedPracticeGamesPlayed", -3}}, {}},
      {"force promotion", C::ForcePromotion, WithId(Fields("Mara"), 4), {{"PromotionProductID", 4}}, {}},
      {"refer a friend keeps texts", C::ReferAFriendLink, Fields("12", "Ann"),
       {{"UserRewarded", "12"}, {"UserReferring", "Ann"}}, {"AccountID"}},
      {"tome of fate", C::SetTomeOfFate, WithId(Fields("3", "250"), 5, 5), {{"Level", 3}, {"Tier", 5}, {"CurrentProgressXP", 250}},
       {}},
      {"developer-only mode", C::DeveloperOnlyLogin, Fields("true"), {{"DevLoginMode", "true"}}, {}},
      {"reload config", C::ReloadConfig, Fields("Shop"), {{"ConfigFile", "Shop"}}, {}},
      {"database password", C::DatabaseAccessPassword, Fields("s3cret"), {{"Password", "s3cret"}}, {}},
      {"global message", C::GlobalMessage, Fields("Restart soon"), {{"Message", "Restart soon"}}, {}},
      {"private message", C::PrivateMessage, Fields("8", "hi"), {{"AccountID", 8}, {"Message", "hi"}}, {}},
      {"create map", C::CreateMap, Fields("", "Harbour"), {{"Description", "Harbour"}}, {}},
      {"create skin", C::CreateCharacterSkin, WithId(Fields("", "Red coat"), 6), {{"CharacterID", 6}, {"Description", "Red coat"}},
       {}},
      {"update product", C::UpdateProduct, WithId(Fields("Bundle", "450"), 17),
       {{"Description", "Bundle"}, {"Price", 450}, {"ProductID", 17}, {"Enabled", true}}, {}},
      {"create redeem code", C::CreateRedeemCode, WithId(Fields("", "25"), 3), {{"PackageID", 3}, {"Quantity", 25}}, {}},
      {"add bucket keeps the probability as typed", C::AddCauldronBucketPackage, WithId(Fields("2", "0.125"), 9),
       {{"BucketID", 2}, {"PackageID", 9}, {"Probability", "0.125"}}, {}},
      {"remove bucket repeats the package as quantity", C::RemoveCauldronBucketPackage, WithId(Fields("2"), 9),
       {{"BucketID", 2}, {"PackageID", 9}, {"Quantity", 9}}, {}},
      {"an id-only command", C::QueryPets, Fields("ignored", "ignored"), {{"SystemCommandID", 36}},
       {"Username", "Description", "Message"}},
  };
  // The untouched keys are compared with a default Payload sent through the same serializer, so
  // the table need not repeat default values and follows them when they change.
  const nlohmann::json defaults = nlohmann::json::parse(JsonSerialization::Serialize(Payload{}));
  for (const PayloadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The object is const, so operator[] may only be used with keys that exist. The serializer
    // therefore has to write each key the table names, even when it holds its default.
    const nlohmann::json sent = Sent(c.command, c.inputs);
    // A failed ASSERT leaves the whole test, so the first refused case hides the ones after it.
    // The EXPECT checks below let the loop go on.
    ASSERT_TRUE(sent.is_object());
    EXPECT_EQ(sent["SystemCommandID"], static_cast<int32_t>(c.command));
    for (const auto& [key, value] : c.expected.items()) EXPECT_EQ(sent[key], value) << key;
    for (const char* key : c.untouched) EXPECT_EQ(sent[key], defaults[key]) << key;
  }
}

// Covers the two forms that read more than the text fields and the dropdown: the package takes a
// list of rows, the product its own price, discount and package.
TEST(AdminCsrPayloads, PackageAndProductCarryTheirRowsAndPanel) {
  CsrInputs package = Fields("Starter pack");
  package.rows = {{1, 1, "500", "0"}, {5, 14, "1", "1"}};
  // Quantity and limit are typed text in a row but numbers in the payload: {1, 1, "500", "0"} is
  // sent with Quantity 500 and OwnershipLimit 0.
  const nlohmann::json sent = Sent(C::CreatePackage, package);
  ASSERT_TRUE(sent.is_object());
  EXPECT_EQ(sent["Description"], "Starter pack");
  // JSON arrays compare in order and with all their keys, so this also fails when rows are
  // reordered or an item gains an extra key.
  EXPECT_EQ(sent["PackageItems"], nlohmann::json::parse(R"([{"ItemType":1,"ItemID":1,"Quantity":500,"OwnershipLimit":0},
                                                             {"ItemType":5,"ItemID":14,"Quantity":1,"OwnershipLimit":1}])"));

  CsrInputs product = Fields("Pet bundle");
  product.price = "300";
  product.discount = "10";
  product.packageId = 77;
  const nlohmann::json productSent = Sent(C::CreateProduct, product);
  ASSERT_TRUE(productSent.is_object());
  // The test sets neither the currency nor the enabled flag, so CurrencyType 1 and Enabled true
  // are what a product gets when nobody chooses them.
  EXPECT_EQ(productSent["CurrencyType"], 1);
  EXPECT_EQ(productSent["Price"], 300);
  EXPECT_EQ(productSent["Discount"], 10);
  EXPECT_EQ(productSent["PackageID"], 77);
  EXPECT_EQ(productSent["Enabled"], true);
}

// A refusal is either silent, for a required text left empty, or carries a message for a dialog,
// for a number or choice that cannot be used. No payload exists in either case.
TEST(AdminCsrPayloads, RefusedSubmissionsSendNothingAndSayWhyWhenANumberIsWrong) {
  struct Case {
    const char* what;
    C command;
    CsrInputs inputs;
    bool dialog;
  };
  // The first row is valid and only the second lacks a quantity, so one bad row has to refuse the
  // whole package and must not be dropped from it.
  CsrInputs badRow = Fields("Pack");
  badRow.rows = {{1, 1, "500", "0"}, {5, 14, "", "1"}};
  CsrInputs emptyRow = Fields("Pack");
  emptyRow.rows = {{5, std::nullopt, "1", "1"}};
  // Discount and package are valid here, which leaves the fraction in the price as the only cause
  // of the refusal.
  CsrInputs badPrice = Fields("Bundle");
  badPrice.price = "9.5";
  badPrice.discount = "0";
  badPrice.packageId = 1;
  // Price and discount parse and packageId is left unset, so the missing package alone decides
  // this case.
  CsrInputs noPackage = Fields("Bundle");
  noPackage.price = "9";
  noPackage.discount = "0";
  // Empty does not mean the same everywhere: an empty bucket id is refused silently, an empty
  // achievement id with a dialog. A description of spaces counts as empty.
  const std::vector<Case> cases = {
      {"update product without a description", C::UpdateProduct, WithId(Fields("  ", "5"), 1), false},
      {"create pet without a description", C::CreatePet, Fields("", ""), false},
      {"create package without a description", C::CreatePackage, Fields(""), false},
      {"bucket without an id", C::AddCauldronBucketPackage, WithId(Fields(""), 1), false},
      {"achievement that is not a number", C::GrantAchievement, Fields("Mara", "12a"), true},
      {"achievement left empty", C::GrantAchievement, Fields("Mara", ""), true},
      {"level that is not a number", C::SetTomeOfFate, WithId(Fields("x", "1"), 0), true},
      {"a bucket id past 32 bits", C::RemoveCauldronBucketPackage, WithId(Fields("2147483648"), 1), true},
      {"price with a fraction", C::UpdateProduct, WithId(Fields("Bundle", "4.5"), 1), true},
      {"a package row without a quantity", C::CreatePackage, badRow, true},
      {"a package row with nothing chosen", C::CreatePackage, emptyRow, true},
      {"product price with a fraction", C::CreateProduct, badPrice, true},
      {"product without a package", C::CreateProduct, noPackage, true},
      {"grant package before the list arrived", C::GrantPackage, Fields("Mara"), true},
      {"redeem codes before the list arrived", C::CreateRedeemCode, Fields("", "3"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Outcome outcome = BuildPayload(c.command, c.inputs);
    const Refusal* refusal = std::get_if<Refusal>(&outcome);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->showDialog, c.dialog);
    // Message and dialog go together: the text is empty exactly when no dialog is to be shown.
    EXPECT_EQ(refusal->message.empty(), !c.dialog);
  }
}

// Spaces around the number and one leading sign are accepted; the rest must be decimal digits
// within the int32 range. The cases include both limits and the first value above the upper one.
TEST(AdminCsrRules, ParseInt32TakesWholeThirtyTwoBitNumbersOnly) {
  const std::vector<std::pair<std::string, std::optional<int32_t>>> cases = {
      {"0", 0},           {"42", 42},     {" 42 ", 42},       {"+7", 7},     {"-7", -7},
      {"2147483647", 2147483647}, {"-2147483648", INT32_MIN}, {"2147483648", std::nullopt},
      {"", std::nullopt}, {" ", std::nullopt}, {"4 2", std::nullopt}, {"12a", std::nullopt},
      {"1.0", std::nullopt}, {"+-1", std::nullopt}, {"++1", std::nullopt}, {"0x10", std::nullopt}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseInt32(text), expected) << '"' << text << '"';
}

TEST(AdminCsrRules, TheCommandListHoldsEachCommandOnceAndNoDropdownQuery) {
  std::set<C> seen;
  // insert().second is false when the command is already in the set, so a duplicate fails here and
  // is named by its label.
  for (const CommandEntry& entry : CommandList()) EXPECT_TRUE(seen.insert(entry.command).second) << entry.label;
  // This count has to change together with the list whenever a command is added or removed.
  EXPECT_EQ(CommandList().size(), 96u);
  EXPECT_EQ(CommandList().front().command, C::DatabaseAccessPassword);
  // These commands exist only to fill dropdowns, so staff must not be able to pick them from the
  // list.
  for (C hidden : {C::QueryCharacterSkinsForDropdown, C::QueryScrollsForDropdown, C::QueryPromotionProductsForDropdown})
    EXPECT_EQ(seen.count(hidden), 0u);
  // Every listed form that shows a data dropdown of ids asks for it when chosen.
  for (const CommandEntry& entry : CommandList()) {
    const CsrForm& form = FormFor(entry.command);
    // A form of this kind without a query would show a dropdown that nothing fills. The check runs
    // one way only: a form without such a dropdown may still send a query.
    if (form.dropdown == DataDropdown::Query) {
      EXPECT_TRUE(form.queryOnSelect.has_value()) << entry.label;
    }
  }
}

TEST(AdminCsrRules, ListRepliesBecomeIdOptionsOrNothingWhenAnIdIsBad) {
  // The reply is a flat list of id and name in turn, so four strings make two options.
  const auto options = IdNamePairs({"3", "Cat", "11", "Owl"});
  ASSERT_TRUE(options.has_value());
  ASSERT_EQ(options->size(), 2u);
  EXPECT_EQ((*options)[1].id, 11);
  EXPECT_EQ((*options)[1].text, "11 - Owl");
  // One bad id discards the whole list instead of skipping the pair, while an empty reply is a
  // valid list with no options.
  EXPECT_FALSE(IdNamePairs({"3", "Cat", "x", "Owl"}).has_value());
  EXPECT_TRUE(IdNamePairs({})->empty());
}

TEST(AdminCsrRules, StatusLinesComeFromTheTextsAndFillInTheLoginMode) {
  // Stands in for the text table and knows two keys only. Any other status finds no text, which
  // the last check relies on.
  auto lookup = [](const std::string& key) -> std::optional<std::string> {
    if (key == "MOD_6") return "Login mode: {}";
    if (key == "MOD_2") return "Banned.";
    return std::nullopt;
  };
  Home::Data::ModeratorMessageInfo info;
  info.Status = ModStatus::DeveloperLoginSuccessfullyToggled;
  info.IsDeveloperModeOnly = true;
  // The {} in the text is replaced according to IsDeveloperModeOnly: "Dev Only" when it is true,
  // "Normal" when it is false.
  EXPECT_EQ(ModeratorMessageText(info, lookup), "Login mode: Dev Only");
  info.IsDeveloperModeOnly = false;
  EXPECT_EQ(ModeratorMessageText(info, lookup), "Login mode: Normal");
  info.Status = ModStatus::SuccessfullyBanned;
  EXPECT_EQ(ModeratorMessageText(info, lookup), "Banned.");
  info.Status = ModStatus::UserKicked;
  // A status without a text gives an empty line and not its key; the window hides the feedback
  // panel in that case.
  EXPECT_EQ(ModeratorMessageText(info, lookup), "");
}

}  // namespace
