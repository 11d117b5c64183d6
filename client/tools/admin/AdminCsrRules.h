#pragma once
// The customer-service tab's decisions, as plain data and functions that need no window: the
// command list in dropdown order, one form per command (what it shows, what it asks the server
// for when chosen, which field it needs), the payload a submission builds from what was typed,
// the package builder's item types, and how a reply's table data becomes dropdown options.
//
// Every number a staff member types goes through a checked parse: a text that is not a whole
// 32-bit number stops the submission with a reason the tab shows in a dialog, so nothing half
// built ever reaches the server.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "protocol/home/HomeData.h"
#include "protocol/home/HomeMessageEnums.h"
#include "protocol/home/OutgoingStaffMessages.h"

namespace AdminCsrRules {

using SystemCommand = Home::Shared::Enums::SystemCommand;
using ItemTypeCategory = Home::Shared::Enums::ItemTypeCategory;
using Payload = Home::Messages::Outgoing::SystemCommandPayload;

// A whole 32-bit number, white space around it and a sign allowed; nothing for anything else.
std::optional<int32_t> ParseInt32(std::string_view text);
std::string Trimmed(std::string_view text);

// ---- the forms
enum class DataDropdown { None, Reasons, Tiers, Query };
enum class Extra { None, PackageGrid, ProductPanel };
enum class Required { None, Field1, Field2 };
// How a submission fills the payload.
enum class PayloadKind {
  IdOnly, AccountRule, Username, DevLoginMode, ConfigFile, Password, BanOrSuspend, GrantPackage,
  GrantAchievement, RankedGames, ForcePromotion, ReferAFriend, TomeOfFate, RedeemQuery, GlobalMessage,
  PrivateMessage, Description, CreateSkin, CreatePackage, CreateProduct, UpdateProduct, CreateRedeemCode,
  AddBucket, RemoveBucket,
};

struct CsrForm {
  SystemCommand command{};
  PayloadKind payload = PayloadKind::IdOnly;
  // Shown with this placeholder; a field without one is hidden (or keeps its state when
  // `keepField1` says the form does not mention it).
  std::optional<std::string> field1;
  std::optional<std::string> field2;
  int32_t field1Limit = 0;  // characters; 0: no limit of this form's own
  int32_t field2Limit = 0;
  DataDropdown dropdown = DataDropdown::None;
  // Options to clear before the query's reply arrives, so an older list never stands in.
  bool emptyDropdownFirst = false;
  std::optional<SystemCommand> queryOnSelect;
  Extra extra = Extra::None;
  Required required = Required::None;
};

struct CommandEntry {
  std::string_view label;
  SystemCommand command;
};
// The command dropdown, in its order.
const std::vector<CommandEntry>& CommandList();
// The form of a command; IdOnly with no field for one the table does not list.
const CsrForm& FormFor(SystemCommand command);

inline constexpr const char* kReasonOptions[] = {"1 - Abusive Chat", "2 - Spam", "3 - Cheating/Gamethrowing",
                                                 "4 - Offensive Username"};
inline constexpr int32_t kTierCount = 6;  // "Tier 0" to "Tier 5"

// ---- a submission
struct PackageRowInput {
  int32_t itemType = 0;
  std::optional<int32_t> itemId;  // nothing while the row's list is empty
  std::string quantity;
  std::string ownershipLimit;
};
struct CsrInputs {
  std::string field1;
  std::string field2;
  int32_t dataIndex = 0;            // the data dropdown's chosen option
  std::optional<int32_t> dataId;    // the id behind it, when the dropdown has ids
  int32_t currencyIndex = 0;
  std::optional<int32_t> packageId; // the product panel's chosen package
  std::string price;
  std::string discount;
  std::vector<PackageRowInput> rows;
};
// Why nothing was sent. A required field left empty is silent; a number that does not parse
// or a list with nothing chosen says so in a dialog.
struct Refusal {
  bool showDialog = false;
  std::string message;
};
using Outcome = std::variant<Payload, Refusal>;
Outcome BuildPayload(SystemCommand command, const CsrInputs& inputs);

// Account rule: a whole number goes out as AccountID, any other text as Username.
void SetAccountOrName(Payload& payload, std::string_view text);

// ---- the package builder's item types
struct PackageItemType {
  std::string_view label;
  ItemTypeCategory type;
  std::optional<SystemCommand> catalogQuery;  // nothing: the list is the single option "1"
};
const std::vector<PackageItemType>& PackageItemTypes();

// ---- replies
struct IdOption {
  int32_t id = 0;
  std::string text;  // id " - " name
};
// TableData read two entries at a time, id then name. Nothing when an id is not a number (the
// whole list is refused: a half list would put options beside the wrong ids).
std::optional<std::vector<IdOption>> IdNamePairs(const std::vector<std::string>& tableData);
// The status line of a reply: the text of "MOD_<status>" when the lookup has it ("{}" of status
// 6 replaced by "Dev Only" or "Normal"), otherwise empty.
std::string ModeratorMessageText(const Home::Data::ModeratorMessageInfo& info,
                                 const std::function<std::optional<std::string>(const std::string&)>& lookup);

inline constexpr std::string_view kCopiedHeader = "<b><color=yellow>Copied to Clipboard</color></b>";
inline constexpr size_t kRedeemCodeLength = 20;

}  // namespace AdminCsrRules
