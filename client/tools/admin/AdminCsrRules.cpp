/*
 * Maps a staff command to the input it asks for, and that input to one payload or one refusal.
 * MakeForms holds the table, and FormFor serves it both to whoever shows a form and to
 * BuildPayload, so the field a form labels and the field its payload kind reads have to be changed
 * together. BuildPayload works only from its arguments and that table. The ids it takes from
 * dropdowns can come from IdNamePairs, which turns a reply's flat table into options, while
 * ModeratorMessageText turns a reply's status into text. The tables are built on first use and
 * stay constant, so references to them remain valid.
 */
#include "client/tools/admin/AdminCsrRules.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace AdminCsrRules {

namespace {

using C = SystemCommand;
using K = PayloadKind;
// Only a hint for the staff member. Whether a typed number becomes an AccountID depends on the
// payload kind: the kinds that call SetAccountOrName convert it, while Username and DevLoginMode
// pass the text on unchanged.
constexpr const char* kAccount = "Username/AccountID";

// Compares against a fixed ASCII set instead of calling std::isspace, whose result depends on the
// locale and which is undefined for negative char values such as UTF-8 bytes where char is signed.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Everything not set here keeps the defaults of CsrForm: no fields, no dropdown, no query and
// nothing required. Callers add only what differs.
CsrForm Form(C command, K kind) {
  CsrForm form;
  form.command = command;
  form.payload = kind;
  return form;
}

// Gives many commands the same shape. The command inside `shape` is a filler, which is why callers
// may pass C{}; each copy gets its own command before it is stored.
void AddAll(std::map<C, CsrForm>& table, std::initializer_list<C> commands, const CsrForm& shape) {
  for (C command : commands) {
    CsrForm form = shape;
    form.command = command;
    // Assignment replaces an earlier entry, so a command listed in two groups would silently keep
    // the later form.
    table[command] = form;
  }
}

// Builds the whole table once for FormFor. Each entry pairs what is shown with a payload kind, and
// BuildPayload's case for that kind decides which inputs are read: a field shown here but not read
// there is dropped from the submission.
std::map<C, CsrForm> MakeForms() {
  std::map<C, CsrForm> t;
  AddAll(t,
         {C::Restart, C::CancelRestart, C::ResetAccount, C::QueryPackages, C::MonitorPerfectCells, C::QueryCharacters,
          C::QueryAccountItems, C::QueryPets, C::QueryProducts, C::QueryCharacterSkins, C::QueryPackageItems,
          C::QueryAccountFeatures, C::TestDisconnect, C::QueryLawnDecorations, C::QueryPathways, C::QueryWallpapers,
          C::QueryFlooring, C::QueryTrim, C::QueryWallDecorations, C::QueryFloorDecorations, C::QueryCornerDecorations,
          C::QueryHouses, C::QueryScrolls, C::QueryDeathAnimations, C::ResetCauldronCooldown,
          C::QueryCauldronBucketPackages, C::QueryCauldronBuckets, C::QueryMaps, C::RotateGameModes,
          C::QueryPromotionProducts},
         Form(C{}, K::IdOnly));
  // None of these requires field1, so a submission with an empty field is not stopped: the empty
  // text fails the number parse and goes out as an empty Username.
  CsrForm account = Form(C{}, K::AccountRule);
  account.field1 = kAccount;
  AddAll(t,
         {C::QueryUserTable, C::QueryCurrencyLog, C::QueryUserLoginTable, C::QueryUsernameChangeLog,
          C::QueryCauldronRewardLog, C::QueryModeratorLog, C::QueryUserAccountItems, C::QueryUserAchievements,
          C::QueryUserCharacters, C::QueryUserPets, C::QueryUserCharacterSkins, C::QuerySuspensions,
          C::QueryUserLawnDecorations, C::QueryUserPathways, C::QueryUserWallpapers, C::QueryUserFlooring,
          C::QueryUserTrim, C::QueryUserWallDecorations, C::QueryUserFloorDecorations, C::QueryUserCornerDecorations,
          C::QueryUserHouses, C::QueryUserScrolls, C::QueryUserDeathAnimations, C::QueryUserAccountFeatures,
          C::QueryUserMaps, C::QueryUserRankedProfile, C::UnlinkAccount},
         account);
  // Same hint as the group above but a different kind: here "1234" stays text in Username instead
  // of becoming AccountID 1234.
  CsrForm byName = Form(C{}, K::Username);
  byName.field1 = kAccount;
  AddAll(t, {C::Unban, C::ForceNameChange, C::KickUser, C::Unsuspend}, byName);
  CsrForm devMode = Form(C{}, K::DevLoginMode);
  devMode.field1 = kAccount;
  AddAll(t, {C::DeveloperOnlyLogin}, devMode);
  CsrForm config = Form(C{}, K::ConfigFile);
  config.field1 = "ConfigFile";
  AddAll(t, {C::ReloadConfig}, config);
  CsrForm password = Form(C{}, K::Password);
  password.field1 = "Password";
  AddAll(t, {C::DatabaseAccessPassword}, password);
  // The reasons dropdown is read by position, not by id, so the order of kReasonOptions is part of
  // what is sent.
  CsrForm ban = Form(C{}, K::BanOrSuspend);
  ban.field1 = kAccount;
  ban.field2 = "Message";
  ban.field2Limit = 256;
  ban.dropdown = DataDropdown::Reasons;
  AddAll(t, {C::Ban, C::Suspend}, ban);
  // The package comes from the dropdown that QueryPackages fills. While no id is chosen,
  // BuildPayload refuses with "Choose a package first."
  CsrForm grant = Form(C::GrantPackage, K::GrantPackage);
  grant.field1 = kAccount;
  grant.dropdown = DataDropdown::Query;
  grant.queryOnSelect = C::QueryPackages;
  t[C::GrantPackage] = grant;
  // field2 is not marked as required, yet leaving it empty still stops the submission: the number
  // parse fails and, unlike an empty required field, gives a dialog.
  CsrForm achievement = Form(C::GrantAchievement, K::GrantAchievement);
  achievement.field1 = kAccount;
  achievement.field2 = "AchievementID";
  t[C::GrantAchievement] = achievement;
  CsrForm ranked = Form(C::SetRankedPracticeGamesPlayed, K::RankedGames);
  ranked.field1 = kAccount;
  ranked.field2 = "RankedPracticeGamesPlayed";
  t[C::SetRankedPracticeGamesPlayed] = ranked;
  // Asks with the ForDropdown variant of the promotion query, not with the QueryPromotionProducts
  // command that staff can pick from the list.
  CsrForm promotion = Form(C::ForcePromotion, K::ForcePromotion);
  promotion.field1 = kAccount;
  promotion.dropdown = DataDropdown::Query;
  promotion.queryOnSelect = C::QueryPromotionProductsForDropdown;
  t[C::ForcePromotion] = promotion;
  // Both names are sent exactly as typed; neither goes through the account rule, so digits stay
  // text.
  CsrForm refer = Form(C::ReferAFriendLink, K::ReferAFriend);
  refer.field1 = "UserRewarded";
  refer.field2 = "UserReferring";
  t[C::ReferAFriendLink] = refer;
  // All three inputs are checked in BuildPayload in the order level, progress, tier. The tier is
  // taken from the dropdown's id, not its position, so the tier options need ids behind them.
  CsrForm tome = Form(C::SetTomeOfFate, K::TomeOfFate);
  tome.field1 = "Level";
  tome.field2 = "CurrentProgressXP";
  tome.dropdown = DataDropdown::Tiers;
  t[C::SetTomeOfFate] = tome;
  // One field takes three kinds of text; the RedeemQuery case in BuildPayload tells them apart.
  CsrForm redeem = Form(C::QueryRedeemCodes, K::RedeemQuery);
  redeem.field1 = "Username/AccountID/Redeem Code";
  t[C::QueryRedeemCodes] = redeem;
  CsrForm global = Form(C::GlobalMessage, K::GlobalMessage);
  global.field1 = "Message";
  global.field1Limit = 256;
  t[C::GlobalMessage] = global;
  CsrForm privateMessage = Form(C::PrivateMessage, K::PrivateMessage);
  privateMessage.field1 = kAccount;
  privateMessage.field2 = "Message";
  privateMessage.field2Limit = 256;
  t[C::PrivateMessage] = privateMessage;
  // These commands differ only in the noun of the placeholder, so a new one needs just a pair
  // here, besides its entry in CommandList. "Pet" gives the placeholder "Pet Description".
  const std::pair<C, const char*> descriptions[] = {
      {C::CreateCharacter, "Character"},          {C::CreateAccountItem, "AccountItem"},
      {C::CreatePet, "Pet"},                      {C::CreateLawnDecoration, "LawnDecoration"},
      {C::CreatePathway, "Pathway"},              {C::CreateWallpaper, "Wallpaper"},
      {C::CreateFlooring, "Flooring"},            {C::CreateTrim, "Trim"},
      {C::CreateWallDecoration, "WallDecoration"}, {C::CreateFloorDecoration, "FloorDecoration"},
      {C::CreateCornerDecoration, "CornerDecoration"}, {C::CreateHouse, "House"},
      {C::CreateDeathAnimation, "DeathAnimation"}, {C::CreateMap, "Map"}};
  for (const auto& [command, what] : descriptions) {
    CsrForm form = Form(command, K::Description);
    // The text sits in field2, so `required` and the Description case in BuildPayload have to name
    // field2 as well.
    form.field2 = std::string(what) + " Description";
    form.required = Required::Field2;
    t[command] = form;
  }
  // Adds an owning character to the description: the dropdown's id becomes CharacterID, so this
  // kind needs both a text and a choice.
  CsrForm skin = Form(C::CreateCharacterSkin, K::CreateSkin);
  skin.field2 = "CharacterSkin Description";
  skin.dropdown = DataDropdown::Query;
  skin.queryOnSelect = C::QueryCharacters;
  skin.required = Required::Field2;
  t[C::CreateCharacterSkin] = skin;
  // The items come from the package grid as `rows`; field1 carries only the description.
  CsrForm package = Form(C::CreatePackage, K::CreatePackage);
  package.field1 = "Package Description";
  package.extra = Extra::PackageGrid;
  package.required = Required::Field1;
  t[C::CreatePackage] = package;
  // Has a query but no data dropdown: the package is read from the product panel's own choice,
  // `packageId`, and not from `dataId`.
  CsrForm product = Form(C::CreateProduct, K::CreateProduct);
  product.field1 = "Product Description";
  product.extra = Extra::ProductPanel;
  product.queryOnSelect = C::QueryPackages;
  product.required = Required::Field1;
  t[C::CreateProduct] = product;
  // field1 must not be blank, while a blank price is caught later by the number parse. The old
  // product options are cleared first, so an id from an earlier query can't be submitted as a
  // ProductID.
  CsrForm update = Form(C::UpdateProduct, K::UpdateProduct);
  update.field1 = "Product Description";
  update.field2 = "Price";
  update.dropdown = DataDropdown::Query;
  update.emptyDropdownFirst = true;
  update.queryOnSelect = C::QueryProducts;
  update.required = Required::Field1;
  t[C::UpdateProduct] = update;
  // Uses field2 without field1, matching the CreateRedeemCode case, which reads the quantity from
  // field2.
  CsrForm code = Form(C::CreateRedeemCode, K::CreateRedeemCode);
  code.field2 = "Quantity";
  code.dropdown = DataDropdown::Query;
  code.emptyDropdownFirst = true;
  code.queryOnSelect = C::QueryPackages;
  t[C::CreateRedeemCode] = code;
  // A blank BucketID is refused silently through `required`; one that is filled in but not a
  // number, such as "b3", gets a dialog.
  CsrForm add = Form(C::AddCauldronBucketPackage, K::AddBucket);
  add.field1 = "BucketID";
  add.field2 = "Probability - Ex: 0.000";
  add.dropdown = DataDropdown::Query;
  add.emptyDropdownFirst = true;
  add.queryOnSelect = C::QueryPackages;
  add.required = Required::Field1;
  t[C::AddCauldronBucketPackage] = add;
  // Takes the same bucket and package choice as the add form, but has no probability field.
  CsrForm remove = Form(C::RemoveCauldronBucketPackage, K::RemoveBucket);
  remove.field1 = "BucketID";
  remove.dropdown = DataDropdown::Query;
  remove.emptyDropdownFirst = true;
  remove.queryOnSelect = C::QueryPackages;
  remove.required = Required::Field1;
  t[C::RemoveCauldronBucketPackage] = remove;
  return t;
}

// `what` opens the sentence, so pass it as it should be read: "Price" gives "Price must be a whole
// number."
Refusal NotANumber(std::string_view what) {
  return Refusal{true, std::string(what) + " must be a whole number."};
}
// `what` lands in the middle of the sentence and is therefore written in lower case: "package"
// gives "Choose a package first."
Refusal NothingChosen(std::string_view what) { return Refusal{true, "Choose a " + std::string(what) + " first."}; }

}  // namespace

// Returns a copy, so the result doesn't depend on the lifetime of the input. Text made only of
// white space moves `begin` up to `end` and comes back empty, which is what the required-field
// checks rely on.
std::string Trimmed(std::string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

// Built on std::from_chars, which ignores the locale but accepts neither white space nor a leading
// '+', so both are removed first. " +42 " gives 42 and "-7" gives -7, while "12a", "1.5", "" and
// "2147483648" give nothing.
std::optional<int32_t> ParseInt32(std::string_view text) {
  std::string trimmed = Trimmed(text);
  // A view into `trimmed`, which has to stay alive until parsing ends; a view of the temporary
  // that Trimmed returns would dangle.
  std::string_view digits = trimmed;
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);
    // from_chars accepts a minus itself, so without this check "+-5" would be read as -5 once the
    // plus is gone.
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) return std::nullopt;
  }
  if (digits.empty()) return std::nullopt;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // `error` catches text without digits and values outside 32 bits; the `end` comparison catches
  // leftovers, since from_chars stops happily after the 12 of "12a".
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// The order here is the order staff see, and a label need not match its enum name: "Query
// UserLogins" sends QueryUserLoginTable. An entry added here also needs a form in MakeForms,
// otherwise it falls back to the plain id-only form.
const std::vector<CommandEntry>& CommandList() {
  static const std::vector<CommandEntry> list = {
      {"DatabaseAccessPassword", C::DatabaseAccessPassword}, {"Ban", C::Ban}, {"Unban", C::Unban},
      {"Suspend", C::Suspend}, {"Unsuspend", C::Unsuspend}, {"Kick User", C::KickUser},
      {"Force Name Change", C::ForceNameChange}, {"Grant Achievement", C::GrantAchievement},
      {"Grant Package", C::GrantPackage}, {"ReferAFriend Link", C::ReferAFriendLink},
      {"Unlink Account", C::UnlinkAccount}, {"Force Promotion", C::ForcePromotion},
      {"Set Tome of Fate", C::SetTomeOfFate}, {"Query AccountFeatures", C::QueryAccountFeatures},
      {"Query AccountItems", C::QueryAccountItems}, {"Query CauldronBucketPackages", C::QueryCauldronBucketPackages},
      {"Query CauldronBuckets", C::QueryCauldronBuckets}, {"Query CauldronRewardLog", C::QueryCauldronRewardLog},
      {"Query Characters", C::QueryCharacters}, {"Query CharacterSkins", C::QueryCharacterSkins},
      {"Query CornerDecorations", C::QueryCornerDecorations}, {"Query CurrencyLog", C::QueryCurrencyLog},
      {"Query DeathAnimations", C::QueryDeathAnimations}, {"Query FloorDecorations", C::QueryFloorDecorations},
      {"Query Flooring", C::QueryFlooring}, {"Query Houses", C::QueryHouses},
      {"Query LawnDecorations", C::QueryLawnDecorations}, {"Query Maps", C::QueryMaps},
      {"Query ModeratorLog", C::QueryModeratorLog}, {"Query Packages", C::QueryPackages},
      {"Query PackageItems", C::QueryPackageItems}, {"Query Pathways", C::QueryPathways}, {"Query Pets", C::QueryPets},
      {"Query Products", C::QueryProducts}, {"Query PromotionProducts", C::QueryPromotionProducts},
      {"Query RedeemCodes", C::QueryRedeemCodes}, {"Query Scrolls", C::QueryScrolls},
      {"Query Suspensions", C::QuerySuspensions}, {"Query Trim", C::QueryTrim},
      {"Query UserAccountFeatures", C::QueryUserAccountFeatures}, {"Query UserAccountItems", C::QueryUserAccountItems},
      {"Query UserAchievements", C::QueryUserAchievements}, {"Query UserCharacters", C::QueryUserCharacters},
      {"Query UserCharacterSkins", C::QueryUserCharacterSkins},
      {"Query UserCornerDecorations", C::QueryUserCornerDecorations},
      {"Query UserDeathAnimations", C::QueryUserDeathAnimations},
      {"Query UserFloorDecorations", C::QueryUserFloorDecorations}, {"Query UserFlooring", C::QueryUserFlooring},
      {"Query UserHouses", C::QueryUserHouses}, {"Query UserLawnDecorations", C::QueryUserLawnDecorations},
      {"Query UserLogins", C::QueryUserLoginTable}, {"Query UserMaps", C::QueryUserMaps},
      {"Query UsernameChangeLog", C::QueryUsernameChangeLog}, {"Query UserPathways", C::QueryUserPathways},
      {"Query UserPets", C::QueryUserPets}, {"Query UserRankedProfile", C::QueryUserRankedProfile},
      {"Query UserScrolls", C::QueryUserScrolls}, {"Query UserTable", C::QueryUserTable},
      {"Query UserTrim", C::QueryUserTrim}, {"Query UserWallDecorations", C::QueryUserWallDecorations},
      {"Query UserWallpapers", C::QueryUserWallpapers}, {"Query WallDecorations", C::QueryWallDecorations},
      {"Query Wallpapers", C::QueryWallpapers}, {"Create AccountItem", C::CreateAccountItem},
      {"Create Character", C::CreateCharacter}, {"Create CharacterSkin", C::CreateCharacterSkin},
      {"Create CornerDecoration", C::CreateCornerDecoration}, {"Create Death Animation", C::CreateDeathAnimation},
      {"Create FloorDecoration", C::CreateFloorDecoration}, {"Create Flooring", C::CreateFlooring},
      {"Create House", C::CreateHouse}, {"Create LawnDecoration", C::CreateLawnDecoration}, {"Create Map", C::CreateMap},
      {"Create Package", C::CreatePackage}, {"Create Pathway", C::CreatePathway}, {"Create Pet", C::CreatePet},
      {"Create Product", C::CreateProduct}, {"Create RedeemCode", C::CreateRedeemCode}, {"Create Trim", C::CreateTrim},
      {"Create WallDecoration", C::CreateWallDecoration}, {"Create Wallpaper", C::CreateWallpaper},
      {"Update Product", C::UpdateProduct}, {"Add Cauldron Bucket Package", C::AddCauldronBucketPackage},
      {"Remove Cauldron Bucket Package", C::RemoveCauldronBucketPackage},
      {"Monitor PerfectCells", C::MonitorPerfectCells}, {"Reset Account", C::ResetAccount},
      {"Reset Cauldron Cooldown", C::ResetCauldronCooldown}, {"Reload Config", C::ReloadConfig},
      {"Server Restart", C::Restart}, {"Rotate Daily Game Mode", C::RotateGameModes},
      {"Set RankedPracticeGamesPlayed", C::SetRankedPracticeGamesPlayed},
      {"Cancel Server Restart", C::CancelRestart}, {"Developer Only Login Mode", C::DeveloperOnlyLogin},
      {"Global Message", C::GlobalMessage}, {"Private Message", C::PrivateMessage},
      {"Test Disconnect", C::TestDisconnect}};
  return list;
}

// Both the table and the fallback are static, so the returned reference stays valid. The
// fallback's `command` is a default value and not the one asked for, so callers should keep using
// their own command.
const CsrForm& FormFor(SystemCommand command) {
  static const std::map<C, CsrForm> forms = MakeForms();
  static const CsrForm none;
  const auto it = forms.find(command);
  return it == forms.end() ? none : it->second;
}

// Sets exactly one of the two members and leaves the other at its default. The number parse
// ignores surrounding white space, but a name keeps it: " 42 " becomes AccountID 42, while " bob"
// stays " bob". Digits too large for 32 bits become a Username.
void SetAccountOrName(Payload& payload, std::string_view text) {
  if (const std::optional<int32_t> id = ParseInt32(text))
    payload.AccountID = *id;
  else
    payload.Username = std::string(text);
}

// Looks up the command's form, checks the required field, then lets the payload kind pick which
// inputs to read. The first failed check decides the refusal, and a partly filled payload is never
// returned.
Outcome BuildPayload(SystemCommand command, const CsrInputs& in) {
  const CsrForm& form = FormFor(command);
  // The default Refusal has showDialog false, so a blank required field stops the submission
  // without a message. Trimming serves only this test; the payload gets the text as typed.
  if (form.required == Required::Field1 && Trimmed(in.field1).empty()) return Refusal{};
  if (form.required == Required::Field2 && Trimmed(in.field2).empty()) return Refusal{};
  Payload p;
  // Taken from the argument and not from `form.command`, which would be wrong for a command that
  // got the fallback form.
  p.SystemCommandID = command;
  // Each checked number either lands in the payload or ends the submission.
  auto number = [](const std::string& text, std::string_view what, int32_t& into) -> std::optional<Refusal> {
    // `into` is written only after a successful parse, and the returned refusal is empty on
    // success, so calls can be chained with `if (!refused)`.
    const std::optional<int32_t> value = ParseInt32(text);
    if (!value) return NotANumber(what);
    into = *value;
    return std::nullopt;
  };
  auto chosen = [&](std::string_view what, int32_t& into) -> std::optional<Refusal> {
    // An id of 0 is a valid choice; only a missing id counts as nothing chosen.
    if (!in.dataId) return NothingChosen(what);
    into = *in.dataId;
    return std::nullopt;
  };
  // Holds the first failure. Later checks run only while it is empty, since assigning a later
  // success would wipe out the earlier refusal.
  std::optional<Refusal> refused;
  switch (form.payload) {
    case K::IdOnly: break;
    case K::AccountRule: SetAccountOrName(p, in.field1); break;
    case K::Username: p.Username = in.field1; break;
    case K::DevLoginMode: p.DevLoginMode = in.field1; break;
    case K::ConfigFile: p.ConfigFile = in.field1; break;
    case K::Password: p.Password = in.field1; break;
    case K::BanOrSuspend:
      SetAccountOrName(p, in.field1);
      // The dropdown counts from 0 and the reasons from 1: option 0, "1 - Abusive Chat", is sent
      // as Reason 1.
      p.Reason = in.dataIndex + 1;
      p.Message = in.field2;
      break;
    case K::GrantPackage:
      SetAccountOrName(p, in.field1);
      refused = chosen("package", p.PackageID);
      break;
    case K::GrantAchievement:
      SetAccountOrName(p, in.field1);
      refused = number(in.field2, "AchievementID", p.AchievementID);
      break;
    case K::RankedGames:
      SetAccountOrName(p, in.field1);
      refused = number(in.field2, "RankedPracticeGamesPlayed", p.RankedPracticeGamesPlayed);
      break;
    case K::ForcePromotion:
      SetAccountOrName(p, in.field1);
      refused = chosen("promotion product", p.PromotionProductID);
      break;
    case K::ReferAFriend:
      p.UserRewarded = in.field1;
      p.UserReferring = in.field2;
      break;
    case K::TomeOfFate:
      refused = number(in.field1, "Level", p.Level);
      if (!refused) refused = number(in.field2, "CurrentProgressXP", p.CurrentProgressXP);
      if (!refused) refused = chosen("tier", p.Tier);
      break;
    case K::RedeemQuery:
      // The number is tried first, so a text that parses as one is an account id whatever its
      // length. After that, exactly kRedeemCodeLength characters mean a redeem code, and anything
      // else is a username.
      if (const std::optional<int32_t> id = ParseInt32(in.field1))
        p.AccountID = *id;
      else if (in.field1.size() == kRedeemCodeLength)
        p.RedeemCode = in.field1;
      else
        p.Username = in.field1;
      break;
    case K::GlobalMessage: p.Message = in.field1; break;
    case K::PrivateMessage:
      SetAccountOrName(p, in.field1);
      p.Message = in.field2;
      break;
    case K::Description: p.Description = in.field2; break;
    case K::CreateSkin:
      p.Description = in.field2;
      refused = chosen("character", p.CharacterID);
      break;
    case K::CreatePackage:
      p.Description = in.field1;
      // Stops at the first bad row. Items already pushed don't matter then, because the refusal is
      // returned instead of the payload.
      for (size_t i = 0; i < in.rows.size() && !refused; ++i) {
        const PackageRowInput& row = in.rows[i];
        // Rows are numbered from 1 in messages: a bad quantity at index 1 reads "Row 2's quantity
        // must be a whole number."
        const std::string which = "Row " + std::to_string(i + 1);
        Home::Messages::Outgoing::PackageItem item;
        item.ItemType = static_cast<ItemTypeCategory>(row.itemType);
        if (!row.itemId) {
          refused = NothingChosen("item in " + which);
          break;
        }
        item.ItemID = *row.itemId;
        refused = number(row.quantity, which + "'s quantity", item.Quantity);
        if (!refused) refused = number(row.ownershipLimit, which + "'s ownership limit", item.OwnershipLimit);
        p.PackageItems.push_back(item);
      }
      break;
    case K::CreateProduct:
      p.Description = in.field1;
      // Shifts the dropdown position to a value starting at 1, so the first currency is sent as 1
      // and the order of the options matters.
      p.CurrencyType = in.currencyIndex + 1;
      refused = number(in.price, "Price", p.Price);
      if (!refused) refused = number(in.discount, "Discount", p.Discount);
      if (!refused) {
        // Written out because `chosen` reads `dataId`, while this form's package is in
        // `packageId`.
        if (in.packageId)
          p.PackageID = *in.packageId;
        else
          refused = NothingChosen("package");
      }
      p.Enabled = true;
      break;
    case K::UpdateProduct:
      p.Description = in.field1;
      refused = number(in.field2, "Price", p.Price);
      if (!refused) refused = chosen("product", p.ProductID);
      p.Enabled = true;
      break;
    case K::CreateRedeemCode:
      refused = chosen("package", p.PackageID);
      if (!refused) refused = number(in.field2, "Quantity", p.Quantity);
      break;
    case K::AddBucket:
      refused = number(in.field1, "BucketID", p.BucketID);
      if (!refused) refused = chosen("package", p.PackageID);
      // Sent as text: a fraction such as "0.125" is not a whole number and ParseInt32 would refuse
      // it.
      p.Probability = in.field2;
      break;
    case K::RemoveBucket:
      refused = number(in.field1, "BucketID", p.BucketID);
      if (!refused) refused = chosen("package", p.PackageID);
      p.Quantity = p.PackageID;
      break;
  }
  // A refusal wins over whatever the switch has already written into `p`.
  if (refused) return *refused;
  return p;
}

const std::vector<PackageItemType>& PackageItemTypes() {
  using T = ItemTypeCategory;
  // A type with a query gets its item list from that catalog; ZeraPoints has none. Skins and
  // scrolls use ForDropdown queries, which CommandList doesn't offer and MakeForms has no form
  // for.
  static const std::vector<PackageItemType> types = {
      {"ZeraPoints", T::ZeraPoints, std::nullopt},
      {"Account Item", T::AccountItem, C::QueryAccountItems},
      {"Character", T::Character, C::QueryCharacters},
      {"CharacterSkin", T::CharacterSkin, C::QueryCharacterSkinsForDropdown},
      {"Pet", T::Pet, C::QueryPets},
      {"Lawn Decoration", T::LawnDecoration, C::QueryLawnDecorations},
      {"Pathway", T::Pathway, C::QueryPathways},
      {"Wallpaper", T::Wallpaper, C::QueryWallpapers},
      {"Flooring", T::Flooring, C::QueryFlooring},
      {"Trim", T::Trim, C::QueryTrim},
      {"Wall Decoration", T::WallDecoration, C::QueryWallDecorations},
      {"Floor Decoration", T::FloorDecoration, C::QueryFloorDecorations},
      {"Corner Decoration", T::CornerDecoration, C::QueryCornerDecorations},
      {"House", T::House, C::QueryHouses},
      {"Scroll", T::Scroll, C::QueryScrollsForDropdown},
      {"DeathAnimation", T::DeathAnimation, C::QueryDeathAnimations},
      {"Map", T::Map, C::QueryMaps},
      {"Account Feature", T::AccountFeature, C::QueryAccountFeatures}};
  return types;
}

// {"3", "Oak", "7", "Elm"} gives id 3 with "3 - Oak" and id 7 with "7 - Elm". An empty table gives
// an empty list, which differs from the missing result that a bad id produces.
std::optional<std::vector<IdOption>> IdNamePairs(const std::vector<std::string>& tableData) {
  std::vector<IdOption> options;
  // Testing `i + 1` keeps the name access in range, so an unpaired last entry is ignored, and
  // avoids `size() - 1`, which would wrap around for an empty table.
  for (size_t i = 0; i + 1 < tableData.size(); i += 2) {
    const std::optional<int32_t> id = ParseInt32(tableData[i]);
    if (!id) return std::nullopt;
    // The label uses the id's text as received, while `id` holds the parsed number; "007" would
    // show as "007 - " and the name, with id 7.
    options.push_back({*id, tableData[i] + " - " + tableData[i + 1]});
  }
  return options;
}

std::string ModeratorMessageText(const Home::Data::ModeratorMessageInfo& info,
                                 const std::function<std::optional<std::string>(const std::string&)>& lookup) {
  // The key uses the status number and not its name, so renumbering the enum would change which
  // text is found.
  const std::string key = "MOD_" + std::to_string(static_cast<int32_t>(info.Status));
  // An empty std::function would throw when called, so a missing lookup is treated like a key that
  // has no text.
  std::optional<std::string> text = lookup ? lookup(key) : std::nullopt;
  if (!text) return {};
  if (info.Status == Home::Shared::Enums::ModStatus::DeveloperLoginSuccessfullyToggled) {
    // Only the first "{}" is replaced, and a text without one is returned unchanged. "Login mode:
    // {}" becomes "Login mode: Dev Only" when IsDeveloperModeOnly is set.
    const size_t at = text->find("{}");
    if (at != std::string::npos) text->replace(at, 2, info.IsDeveloperModeOnly ? "Dev Only" : "Normal");
  }
  return *text;
}

}  // namespace AdminCsrRules
