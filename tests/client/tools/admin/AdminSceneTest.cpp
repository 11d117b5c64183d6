// The staff tool window built as the client builds it, on the manual clock: the tabs a login
// offers and the one it opens on, the info text shown once, the customer-service tab's forms,
// replies and masked password, the package builder's rows, the developer login's form and
// store, and the testers' buttons.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "client/game/GameServices.h"
#include "client/shell/HomeApplicationService.h"
#include "client/shell/HomeChatService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneService.h"
#include "client/tools/admin/AdminCreatePackageGrid.h"
#include "client/tools/admin/AdminCsrController.h"
#include "client/tools/admin/AdminLoginController.h"
#include "client/tools/admin/AdminSceneTemplates.h"
#include "client/tools/admin/AdminSceneUIController.h"
#include "client/tools/admin/AdminTestersController.h"
#include "client/tools/admin/DevLoginEncryptedStorage.h"
#include "client/ui/DialogController.h"
#include "foundation/codec/Crypto.h"
#include "foundation/settings/Storage.h"
#include "platform/crypto/Crypto.h"
#include "platform/device/SecretStore.h"
#include "tests/support/EngineScope.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/TestEnv.h"

namespace {

using C = AdminCsrRules::SystemCommand;
using ModStatus = Home::Shared::Enums::ModStatus;
using Utils::Storage;

// Gives each test its own store, registered templates and scene, and the helpers that open the
// window, raise server replies and read back what was sent. A test acts through the controllers
// and then checks the widgets, the sent frames or the logs.
struct AdminSceneTest : testsupport::ScreenFixture {
  AdminSceneTest() {
    // The store lies in this test's own directory, so a remembered tab or login cannot leak from
    // one test into the next.
    Storage::OpenAt(dir.Path() / "store.db");
    RegisterDialogTemplates();
    RegisterAdminSceneTemplates();
    Service::Home().ApplicationService().SetIsServiceInitializationComplete(true);
    localization->Set("GUI_TARNATION", "Tarnation");  // a loaded table: the texts are ready
    // The user service logs to homeLog, one of the two logs that the password test searches.
    Service::Home().UserService().Init(0, Service::Home().NetworkService(), &homeLog, Home::Shared::Enums::Platform::ANDROID);
    // Open() loads the scene by this name, so its builder has to be registered before any test
    // opens the window.
    env.engine.scenes().RegisterScene(std::string(SceneNames::AdminSceneUI), BuildAdminSceneContent);
  }
  ~AdminSceneTest() override {
    // The window goes first, while the store is still open, and the store is closed before the dir
    // member is destroyed.
    Close();
    Storage::Close();
  }

  // Sets the login state before loading, because the window chooses its tabs from it on opening.
  // Returns null when no window came up.
  AdminSceneUIController* Open(bool loggedIn = true) {
    Service::Home().UserService().SetIsLoggedIn(loggedIn);
    Service::Home().Scenes().LoadSceneAsync(SceneNames::AdminSceneUI, platform::LoadSceneMode::Additive);
    // Loading is asynchronous, so a few frames have to run before the controller can be found.
    Frames(3);
    return platform::Object::FindObjectOfType<AdminSceneUIController>();
  }
  // Does nothing when no window is open, so the destructor can call it after a test that closed
  // the window itself.
  void Close() {
    if (platform::Object::FindObjectOfType<AdminSceneUIController>()) {
      Service::Home().Scenes().UnloadAdditiveScene(SceneNames::AdminSceneUI);
      Frames(3);
    }
  }
  static TabViewController& Tabs(AdminSceneUIController& admin) { return *admin.Tabs.Get(); }
  // Tells whether the tab's button is switched on, not whether the tab is selected.
  static bool Offered(AdminSceneUIController& admin, int32_t tab) {
    return Tabs(admin).ToggleButtons[static_cast<size_t>(tab)]->gameObject()->activeSelf();
  }
  // Goes through the tab's toggle, the same path that stores the tab for the next opening.
  static void Activate(AdminSceneUIController& admin, int32_t tab) {
    Tabs(admin).ToggleButtons[static_cast<size_t>(tab)]->SetIsOn(true);
  }
  // The help text lives in the chat service and not in the window, so it can be set before the
  // window opens and waits there until it is shown.
  static StateProperty<std::string>& InfoText() { return Service::Home().ChatService().infoText; }
  static std::string InfoBox(AdminSceneUIController& admin) { return admin.InfoTextBox->text(); }

  // The system commands sent, as JSON, oldest first.
  std::vector<nlohmann::json> Commands() const {
    // The list is rebuilt from every frame since the test began, so counts include the queries
    // that forms send when they are chosen.
    std::vector<nlohmann::json> sent;
    for (const auto& frame : homeMessages->sent) {
      // The first byte of a frame is its message type. Empty frames are skipped before that byte
      // is read.
      if (frame.empty() || static_cast<Home::OutgoingMessageType>(frame[0]) != Home::OutgoingMessageType::SystemCommand) continue;
      // Drops the type byte, then any zero bytes at the end, which leaves the JSON text. In the
      // password test that text is the encrypted envelope and not the form's own keys.
      std::string body(frame.begin() + 1, frame.end());
      while (!body.empty() && body.back() == '\0') body.pop_back();
      sent.push_back(nlohmann::json::parse(body));
    }
    return sent;
  }
  // Raises the reply event directly, without going through the network. The strings go into the
  // field that belongs to the status; for any status other than these two they are dropped.
  static void Reply(ModStatus status, std::vector<std::string> data = {}, std::vector<std::string> columns = {}) {
    Home::Data::ModeratorMessageInfo info;
    info.Status = status;
    if (status == ModStatus::QueryResult) {
      info.TableData = std::move(data);
      info.ColumnNames = std::move(columns);
    } else if (status == ModStatus::RedeemCodes) {
      info.RedeemCodes = std::move(data);
    }
    Service::Home().UserService().OnModeratorMessageReceived.Raise(info);
  }
  // Turns a command into its position in the dropdown, which is what the selection handler takes.
  // Gives -1 when the command is not listed.
  static int32_t IndexOf(const AdminCsrController& csr, C command) {
    for (size_t i = 0; i < csr.CSRCommandEnums.size(); ++i)
      if (csr.CSRCommandEnums[i] == static_cast<int32_t>(command)) return static_cast<int32_t>(i);
    return -1;
  }
  // Opens the window logged in, because the customer-service tab is not offered without a login.
  AdminCsrController& Csr() {
    AdminSceneUIController* admin = Open();
    Activate(*admin, 2);
    Frame();
    return *platform::Object::FindObjectOfType<AdminCsrController>();
  }
  // Calls the handler that a dropdown choice would call. The command has to be in the list, or -1
  // is passed on.
  void Choose(AdminCsrController& csr, C command) {
    csr.HandleCSRDropdownSelected(IndexOf(csr, command));
    Frame();
  }
  // Null means that no dialog is open, which is how the tests recognise a silent refusal.
  static DialogController* OpenDialog() { return platform::Object::FindObjectOfType<DialogController>(); }

  testsupport::TempDir dir;
};

TEST_F(AdminSceneTest, WithoutALoginOnlyTheFirstTwoTabsShowAndTheFirstIsOpen) {
  // A valid stored tab is put in place to show that it is not used without a login.
  Storage::SetInt(Storage::Key::LastAdminTabViewed, 3);
  AdminSceneUIController* admin = Open(false);
  ASSERT_NE(admin, nullptr);
  ASSERT_TRUE(admin->isSetUp());
  // Of the six tabs only 0 and 1 are offered here.
  for (int32_t tab = 0; tab < 6; ++tab) EXPECT_EQ(Offered(*admin, tab), tab < 2) << tab;
  EXPECT_EQ(Tabs(*admin).SelectedTab(), 0);
}

TEST_F(AdminSceneTest, ALoginReopensOnTheTabUsedLastAndIgnoresAStoredIndexOutsideTheStrip) {
  // Pairs of stored index and tab shown. With six tabs, 5 is the last valid index and 6 the first
  // outside; an index out of range falls back to tab 0.
  const std::vector<std::pair<int32_t, int32_t>> cases = {{3, 3}, {5, 5}, {-1, 0}, {6, 0}, {40, 0}};
  for (const auto& [stored, shown] : cases) {
    SCOPED_TRACE(stored);
    Storage::SetInt(Storage::Key::LastAdminTabViewed, stored);
    AdminSceneUIController* admin = Open();
    ASSERT_NE(admin, nullptr);
    for (int32_t tab = 0; tab < 6; ++tab) EXPECT_TRUE(Offered(*admin, tab));
    EXPECT_EQ(Tabs(*admin).SelectedTab(), shown);
    // The stored tab is applied on opening, so each case needs a new window.
    Close();
  }
  // Using a tab stores it for the next opening.
  AdminSceneUIController* admin = Open();
  Activate(*admin, 2);
  Close();
  admin = Open();
  EXPECT_EQ(Tabs(*admin).SelectedTab(), 2);
}

TEST_F(AdminSceneTest, TheHelpTextShowsOnceOnTheInfoTab) {
  // Set before the window opens, so that waiting help text decides the opening tab.
  InfoText().Set("/help - lists the commands\n");
  AdminSceneUIController* admin = Open();
  EXPECT_EQ(Tabs(*admin).SelectedTab(), AdminSceneUIController::kInfoTab);
  EXPECT_EQ(InfoBox(*admin), "/help - lists the commands\n");
  // Showing the text empties the shared property. That is what makes it appear once only.
  EXPECT_EQ(InfoText().Get(), "");
  // Leaving the info tab and coming back clears the box, since nothing is waiting any more.
  Activate(*admin, 0);
  Activate(*admin, 4);
  EXPECT_EQ(InfoBox(*admin), "");

  // Text handed over while another tab shows waits for the next time the info tab opens, and
  // leaving the info tab does not swallow it.
  Activate(*admin, 2);
  // New text neither switches the tab nor fills the box by itself; it is picked up when the info
  // tab opens.
  InfoText().Set("second help");
  EXPECT_EQ(Tabs(*admin).SelectedTab(), 2);
  Activate(*admin, 4);
  EXPECT_EQ(InfoBox(*admin), "second help");
  // The info tab is already open here, so the text stays in the property. Leaving must not empty
  // it, or the next visit would have nothing to show.
  InfoText().Set("third help");
  Activate(*admin, 0);
  EXPECT_EQ(InfoText().Get(), "third help");
  Activate(*admin, 4);
  EXPECT_EQ(InfoBox(*admin), "third help");
}

TEST_F(AdminSceneTest, TheCloseButtonUnloadsTheScene) {
  AdminSceneUIController* admin = Open();
  admin->HandleOnCloseButtonClicked();
  // Unloading takes some frames, so the controller is looked for only after them.
  Frames(3);
  EXPECT_EQ(platform::Object::FindObjectOfType<AdminSceneUIController>(), nullptr);
  EXPECT_TRUE(testsupport::HasLine(engineLog, "Destroying Admin Scene"));
}

TEST_F(AdminSceneTest, AFormSendsOneCommandAndANumberThatDoesNotParseSendsNothing) {
  AdminCsrController& csr = Csr();
  ASSERT_TRUE(csr.isSetUp());
  Choose(csr, C::QueryUserTable);
  EXPECT_TRUE(csr.CSRInputField->gameObject()->activeSelf());
  EXPECT_FALSE(csr.CSRInputField2->gameObject()->activeSelf());
  EXPECT_EQ(csr.myPlaceholder->text(), "Username/AccountID");
  csr.CSRInputField->SetText("42");
  csr.OnSubmitClicked();
  // Submitting sends exactly one frame, and the typed 42 arrives as an account id and not as a
  // name.
  ASSERT_EQ(Commands().size(), 1u);
  EXPECT_EQ(Commands()[0]["SystemCommandID"], 14);
  EXPECT_EQ(Commands()[0]["AccountID"], 42);

  Choose(csr, C::GrantAchievement);
  csr.CSRInputField->SetText("Mara");
  csr.CSRInputField2->SetText("seven");
  csr.OnSubmitClicked();
  // The count still stands at one, so the refused form sent nothing.
  EXPECT_EQ(Commands().size(), 1u);
  ASSERT_NE(OpenDialog(), nullptr);
  EXPECT_EQ(OpenDialog()->message->text(), "AchievementID must be a whole number.");

  // A required field left empty is refused without a word.
  Choose(csr, C::UpdateProduct);
  // The dialog from the previous refusal has to be gone first, or the null check below would find
  // that one.
  OpenDialog()->Close();
  Frame();
  // Choosing this form already sent a query, so the baseline is taken after the choice and not
  // before it.
  const size_t asked = Commands().size();  // the product list was asked for
  csr.OnSubmitClicked();
  EXPECT_EQ(Commands().size(), asked);
  EXPECT_EQ(OpenDialog(), nullptr);
}

TEST_F(AdminSceneTest, TheStaffPasswordIsMaskedAndNoCommandReachesALog) {
  // The home server's key, so the test can open what only the server should read.
  namespace pc = platform::crypto;
  // A new key pair for this test: the client gets only the public half, and the private half stays
  // here to open the message.
  const pc::RsaPrivateKey serverKey = pc::RsaPrivateKey::Generate(2048);
  ASSERT_TRUE(Home::Utils::Crypto::SetPublicKey(pc::Base64Encode(serverKey.PublicKey().ToSubjectPublicKeyInfo())));
  // Restores the key on every way out, including an ASSERT that returns early. Otherwise later
  // tests would go on encrypting with this key.
  struct ResetKey {
    ~ResetKey() { Home::Utils::Crypto::ResetPublicKey(); }
  } resetKey;
  // Set before the form is sent, so the log checks at the end cover network logging at this level.
  Service::Home().NetworkService().SetNetworkLogLevel(5);
  AdminCsrController& csr = Csr();
  // The field must be masked before any command is chosen, as typing can start at once.
  EXPECT_TRUE(csr.CSRInputField->IsPasswordField());
  Choose(csr, C::DatabaseAccessPassword);
  EXPECT_TRUE(csr.CSRInputField->IsPasswordField());
  csr.CSRInputField->SetText("open-sesame-77");
  csr.OnSubmitClicked();
  ASSERT_EQ(Commands().size(), 1u);
  // The bytes sent hold no password: only an envelope, which the server's key opens to it.
  const ByteArray& frame = homeMessages->sent.back();
  // Searches the raw bytes and not the parsed JSON, so neither the password nor the name of its
  // key may appear anywhere in the frame.
  const std::string sent(frame.begin(), frame.end());
  EXPECT_EQ(sent.find("open-sesame-77"), std::string::npos) << sent;
  EXPECT_EQ(sent.find("Password"), std::string::npos) << sent;
  const nlohmann::json envelope = Commands()[0];
  ASSERT_TRUE(envelope.contains("key") && envelope.contains("iv") && envelope.contains("payload")) << envelope.dump();
  // The server's side in two steps: the RSA key opens the AES key, which together with the iv
  // opens the payload.
  const pc::Bytes aesKey = serverKey.DecryptPkcs1(*pc::Base64Decode(envelope["key"].get<std::string>()));
  const nlohmann::json opened = nlohmann::json::parse(Home::Utils::Crypto::AESDecrypt(
      *pc::Base64Decode(envelope["payload"].get<std::string>()), aesKey, *pc::Base64Decode(envelope["iv"].get<std::string>())));
  // The command number is inside the encrypted part too, so the envelope has to open to the
  // complete form and not just to the password.
  EXPECT_EQ(opened["SystemCommandID"], 13);
  EXPECT_EQ(opened["Password"], "open-sesame-77");
  // The client writes to two logs, and the password must be in neither.
  for (const auto& line : homeLog.lines) EXPECT_EQ(line.text.find("open-sesame-77"), std::string::npos) << line.text;
  for (const auto& line : engineLog.lines) EXPECT_EQ(line.text.find("open-sesame-77"), std::string::npos) << line.text;
  // Other forms type in the clear.
  Choose(csr, C::QueryUserTable);
  EXPECT_FALSE(csr.CSRInputField->IsPasswordField());
}

TEST_F(AdminSceneTest, ADropdownIsFilledByItsQueryAndOnlyTheNewestListCounts) {
  AdminCsrController& csr = Csr();
  Choose(csr, C::GrantPackage);
  ASSERT_FALSE(Commands().empty());
  // Choosing the form sends this query by itself; nothing has been submitted yet.
  EXPECT_EQ(Commands().back()["SystemCommandID"], 22);  // the package list is asked for
  EXPECT_TRUE(csr.CSRDataDropdown->gameObject()->activeSelf());
  Reply(ModStatus::QueryResult, {"5", "Starter", "8", "Pets"});
  ASSERT_EQ(csr.CSRDataDropdown->options().size(), 2u);
  EXPECT_EQ(csr.CSRDataDropdown->options()[1].text, "8 - Pets");

  // Loads a list for another form in between, so that an old character id could be mistaken for a
  // package id if it stayed.
  Choose(csr, C::CreateCharacterSkin);
  Reply(ModStatus::QueryResult, {"3", "Knight"});
  Choose(csr, C::GrantPackage);
  // Choosing a form empties the dropdown at once. If Knight were still listed, a quick submit
  // would send its id 3 as the package.
  EXPECT_TRUE(csr.CSRDataDropdown->options().empty());  // no older list stands in meanwhile
  Reply(ModStatus::QueryResult, {"11", "Gold"});
  ASSERT_EQ(csr.CSRDataDropdown->options().size(), 1u);
  csr.CSRInputField->SetText("Mara");
  csr.OnSubmitClicked();
  // Nobody picked an entry, so the first one of the new list counts as chosen: id 11.
  EXPECT_EQ(Commands().back()["PackageID"], 11);
  EXPECT_EQ(Commands().back()["Username"], "Mara");

  // A list whose ids are not numbers leaves the dropdown empty, with a log line.
  Choose(csr, C::GrantPackage);
  Reply(ModStatus::QueryResult, {"x", "Broken"});
  EXPECT_TRUE(csr.CSRDataDropdown->options().empty());
  EXPECT_TRUE(testsupport::HasLine(engineLog, "id that is not a number"));
}

TEST_F(AdminSceneTest, RepliesShowAsAStatusLineATableOrCodesCopiedOnlyOnRequest) {
  // Only these two statuses get a text, which leaves UserKicked without one for the check further
  // down.
  localization->Set({{"MOD_6", "Developer login mode: {}"}, {"MOD_14", "Query done."}});
  AdminCsrController& csr = Csr();
  Choose(csr, C::QueryUserTable);
  // Six values under three columns make two rows. With the bold header cells in front, the grid
  // holds nine cells.
  Reply(ModStatus::QueryResult, {"1", "Mara", "5", "2", "Ann", "4"}, {"AccountID", "Username", "UserLevel"});
  EXPECT_EQ(csr.gridColumns, 3);
  EXPECT_EQ(csr.CellTexts(), (std::vector<std::string>{"<b>AccountID</b>", "<b>Username</b>", "<b>UserLevel</b>", "1", "Mara",
                                                       "5", "2", "Ann", "4"}));
  EXPECT_EQ(csr.SystemCommandFeedbackText->text(), "Query done.");
  EXPECT_TRUE(csr.FeedbackPanel->activeSelf());

  // Built by hand because Reply() has no way to set the login mode flag.
  Home::Data::ModeratorMessageInfo mode;
  mode.Status = ModStatus::DeveloperLoginSuccessfullyToggled;
  mode.IsDeveloperModeOnly = true;
  Service::Home().UserService().OnModeratorMessageReceived.Raise(mode);
  EXPECT_EQ(csr.SystemCommandFeedbackText->text(), "Developer login mode: Dev Only");
  // A reply without a table clears the one shown before, so old rows never stand under a new
  // status line.
  EXPECT_TRUE(csr.CellTexts().empty());

  // A status without a text hides the line.
  Reply(ModStatus::UserKicked);
  EXPECT_FALSE(csr.FeedbackPanel->activeSelf());

  // A known text in the clipboard shows that receiving codes leaves it alone; only the button may
  // replace it.
  clipboard.contents = "what was there";
  Reply(ModStatus::RedeemCodes, {"AAAA-1", "BBBB-2", "CCCC-3"});
  // One header cell and three codes.
  EXPECT_EQ(csr.CellTexts().size(), 4u);
  EXPECT_EQ(csr.CellTexts()[1], "<b>AAAA-1</b>");
  EXPECT_EQ(clipboard.contents, "what was there");
  EXPECT_TRUE(csr.CopyCodesButton->gameObject()->activeSelf());
  csr.OnClickCopyRedeemCodes();
  // The codes are joined by line breaks, without one at the end.
  EXPECT_EQ(clipboard.contents, "AAAA-1\nBBBB-2\nCCCC-3");
  EXPECT_EQ(csr.CellTexts()[0], std::string(AdminCsrRules::kCopiedHeader));
  Frame();
}

TEST_F(AdminSceneTest, PackageRowsAddRemoveAndTakeTheirListsInTurn) {
  AdminCsrController& csr = Csr();
  Choose(csr, C::CreatePackage);
  AdminCreatePackageGrid& grid = *csr.CreatePackageGrid.Get();
  // The builder starts with one row, so there is always a last row whose button can add another.
  ASSERT_EQ(grid.NumProducts(), 1);
  AdminCsrCreatePackagePanel* first = grid.GetProductPanel(0);
  EXPECT_EQ(first->PlusMinusLabel->text(), "+");
  EXPECT_EQ(first->ItemTypeDropdown->options()[static_cast<size_t>(first->ItemTypeDropdown->value())].text, "ZeraPoints");
  // The default item type has its id ready without asking the server.
  EXPECT_EQ(first->GetItemID(), 1);

  // The last row's button adds; once another row follows, the same button removes its row.
  first->OnClickPlusMinus();
  ASSERT_EQ(grid.NumProducts(), 2);
  EXPECT_EQ(first->PlusMinusLabel->text(), "-");
  // The same button now removes its own row, because another row follows it. The frame afterwards
  // lets the removal finish.
  first->OnClickPlusMinus();
  Frame();
  ASSERT_EQ(grid.NumProducts(), 1);
  EXPECT_NE(grid.Last(), first);
  // Last() is looked up again for each click: the first click adds a row, and the second goes to
  // that new row. This makes three.
  grid.Last()->OnClickPlusMinus();
  grid.Last()->OnClickPlusMinus();
  ASSERT_EQ(grid.NumProducts(), 3);
  EXPECT_EQ(grid.GetProductPanel(0)->PlusMinusLabel->text(), "-");
  EXPECT_EQ(grid.GetProductPanel(1)->PlusMinusLabel->text(), "-");
  EXPECT_EQ(grid.Last()->PlusMinusLabel->text(), "+");
  // Three rows have the indices 0 to 2, so 3 gives null and a log line.
  EXPECT_EQ(grid.GetProductPanel(3), nullptr);
  EXPECT_TRUE(testsupport::HasLine(engineLog, "Bad index 3"));

  // Pets (index 4) and characters (index 2) both wait; replies fill them top down.
  AdminCsrCreatePackagePanel* a = grid.GetProductPanel(0);
  AdminCsrCreatePackagePanel* b = grid.GetProductPanel(1);
  AdminCsrCreatePackagePanel* c = grid.GetProductPanel(2);
  // The handler takes the position in the type dropdown, not the type number that is sent:
  // position 2 goes out as ItemType 3, position 0 as ItemType 1.
  a->HandlePackageItemTypeDropdownSelected(4);
  b->HandlePackageItemTypeDropdownSelected(2);
  c->HandlePackageItemTypeDropdownSelected(2);
  EXPECT_EQ(Commands().back()["SystemCommandID"], 32);
  // Back to Zire Points while waiting: the reply goes to the next waiting row.
  a->HandlePackageItemTypeDropdownSelected(0);
  EXPECT_FALSE(a->IsItemIDDropdownDirty);
  // A reply does not say which row asked for it, so it fills only the topmost waiting row. Row b
  // takes this one and row c goes on waiting.
  Reply(ModStatus::QueryResult, {"3", "Knight", "4", "Witch"});
  EXPECT_FALSE(b->IsItemIDDropdownDirty);
  EXPECT_TRUE(c->IsItemIDDropdownDirty);
  EXPECT_EQ(b->ItemIDsList, (std::vector<int32_t>{3, 4}));
  Reply(ModStatus::QueryResult, {"9", "Bard"});
  EXPECT_EQ(c->ItemIDsList, (std::vector<int32_t>{9}));
  // A refilled list starts on its first entry.
  b->HandlePackageItemIDDropdownSelected(1);
  EXPECT_EQ(b->GetItemID(), 4);
  b->HandlePackageItemTypeDropdownSelected(2);
  Reply(ModStatus::QueryResult, {"3", "Knight", "4", "Witch"});
  // The new list has the same entries, yet the choice is back on the first, id 3. An old position
  // is not carried over into a new list.
  EXPECT_EQ(b->GetItemID(), 3);

  // "-" on the middle row removes exactly that row.
  grid.GetProductPanel(1)->OnClickPlusMinus();
  Frame();
  ASSERT_EQ(grid.NumProducts(), 2);
  // Compares the pointers: c has moved up from index 2 to 1 and is still the same row, with its
  // list kept.
  EXPECT_EQ(grid.GetProductPanel(1), c);

  csr.CSRInputField->SetText("Bundle");
  // The first field of a row is the quantity, the second the ownership limit.
  a->PackageInputField->SetText("100");
  a->PackageInputField2->SetText("0");
  c->PackageInputField->SetText("1");
  c->PackageInputField2->SetText("1");
  csr.OnSubmitClicked();
  const nlohmann::json sent = Commands().back();
  EXPECT_EQ(sent["SystemCommandID"], 28);
  // Row a sends the default type with id 1. Row c sends type 3 with id 9, the first entry of the
  // list it received. The removed row b leaves nothing behind.
  EXPECT_EQ(sent["PackageItems"], nlohmann::json::parse(R"([{"ItemType":1,"ItemID":1,"Quantity":100,"OwnershipLimit":0},
                                                            {"ItemType":3,"ItemID":9,"Quantity":1,"OwnershipLimit":1}])"));
}

TEST_F(AdminSceneTest, TheLoginTabRemembersOnlyWhenAskedAndRefusesWhatItCannotSend) {
  AdminSceneUIController* admin = Open(false);
  auto* login = platform::Object::FindObjectOfType<AdminLoginController>();
  ASSERT_TRUE(login && login->isSetUp());
  EXPECT_TRUE(login->PasswordField->IsPasswordField());
  EXPECT_EQ(login->SteamIDField->text(), "0");  // first use: the platform's id

  login->UsernameField->SetText("staff.mara");
  login->PasswordField->SetText("pw-123456");
  login->SteamIDField->SetText("not a number");
  // Ticked although the id is invalid, to show that the checks run before anything is saved.
  login->RememberMeCheckbox->SetIsOn(true);
  login->HandleClickDevLogin();
  ASSERT_NE(login->dialog(), nullptr);
  EXPECT_FALSE(Storage::HasKey(Storage::Key::DevLoginUsername));  // nothing saved either

  // This id is far beyond 32 bits, so the login form cannot use the checked int32 parse of the
  // customer-service forms.
  login->SteamIDField->SetText("76561198000000001");
  login->HandleClickDevLogin();
  Frame();
  EXPECT_EQ(login->dialog(), nullptr);
  EXPECT_EQ(DevLoginEncryptedStorage::GetDevUsernameFromStorage(), "staff.mara");
  (void)admin;
  Close();

  // A new window reads the store again, so these values come from what was saved and not from the
  // old fields.
  login = Open(false) ? platform::Object::FindObjectOfType<AdminLoginController>() : nullptr;
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(login->UsernameField->text(), "staff.mara");
  EXPECT_EQ(login->PasswordField->text(), "pw-123456");
  EXPECT_EQ(login->SteamIDField->text(), "76561198000000001");
  EXPECT_TRUE(login->RememberMeCheckbox->isOn());

  // Spaces only count as empty.
  login->UsernameField->SetText("   ");
  login->HandleClickDevLogin();
  ASSERT_NE(login->dialog(), nullptr);
  // No text is set for this key in the test, so the key itself is shown.
  EXPECT_EQ(login->dialog()->message->text(), "GUI_LOGIN_ERROR_EMPTYERROR");

  login->UsernameField->SetText("staff.mara");
  // Logging in with the box cleared deletes what was saved before, including the key in the secret
  // store, and does not merely skip saving.
  login->RememberMeCheckbox->SetIsOn(false);
  login->HandleClickDevLogin();
  EXPECT_FALSE(Storage::HasKey(Storage::Key::DevLoginUsername));
  EXPECT_FALSE(DevLoginEncryptedStorage::GetDevRememberMeFromStorage());
  EXPECT_FALSE(DevLoginEncryptedStorage::Secrets().Get(DevLoginEncryptedStorage::kSecretKeyName).has_value());

  Service::Home().UserService().SetIsLoggedIn(true);
  login->HandleClickDevLogin();
  ASSERT_NE(login->dialog(), nullptr);
  EXPECT_EQ(login->dialog()->message->text(), "You are already logged in.");
  Frame();
  // Several refusals have opened dialogs by now. Exactly one may be left, so a new one replaces
  // the old and does not stack on it.
  EXPECT_EQ(platform::Object::FindObjectsOfType<DialogController>().size(), 1u);
}

TEST_F(AdminSceneTest, TestReconnectNeedsALoginThenDropsAndPingsASecondLater) {
  Open(false);
  auto* login = platform::Object::FindObjectOfType<AdminLoginController>();
  // Without a login there is no connection to test, so the button answers with a dialog only.
  login->HandleClickTestReconnect();
  ASSERT_NE(login->dialog(), nullptr);
  EXPECT_EQ(login->dialog()->message->text(), "Log in first before trying to test reconnecting.");
  Service::Home().UserService().SetIsLoggedIn(true);
  login->HandleClickTestReconnect();
  EXPECT_TRUE(testsupport::HasLine(engineLog, "Requesting disconnect."));
  EXPECT_TRUE(testsupport::HasLine(engineLog, "Waiting 1 second."));
  // Runs the manual clock just past the one-second wait, so the step behind it has happened.
  RunFor(1.1);
  EXPECT_TRUE(Service::Home().NetworkService().IsDisconnectNotificationMuted());
}

TEST_F(AdminSceneTest, TheTestersButtonsShowEachDrawerKindAndATimedDialog) {
  // Tab 1 would be offered without a login too; the login only brings up the full strip.
  AdminSceneUIController* admin = Open();
  Activate(*admin, 1);
  auto* testers = platform::Object::FindObjectOfType<AdminTestersController>();
  ASSERT_NE(testers, nullptr);
  std::vector<HudMessage> shown;
  // The handler writes to shown by reference. shown is declared first and so outlives the
  // subscription.
  auto subscription = GameServices::Instance().HudMessage().OnHudMessageSent.Subscribe([&](const HudMessage& m) { shown.push_back(m); });
  testers->TestOpeningCriticalMessageDrawer();
  testers->TestOpeningWarningMessageDrawer();
  testers->TestOpeningSuccessMessageDrawer();
  testers->TestOpeningInfoMessageDrawer();
  // An ASSERT, because the loop below reads four entries and must not run past a shorter list.
  ASSERT_EQ(shown.size(), 4u);
  // In the same order as the four calls above, since the messages are matched by position.
  const HudMessageType kinds[] = {HudMessageType::Critical, HudMessageType::Warning, HudMessageType::Success, HudMessageType::Info};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(shown[i].Text, "This is a test message.");
    EXPECT_EQ(shown[i].Duration, 5.0f);
    EXPECT_FALSE(shown[i].Interrupt);
    EXPECT_EQ(shown[i].MessageType, kinds[i]);
  }
  testers->TestDialogWithTimer();
  Frame();
  ASSERT_NE(OpenDialog(), nullptr);
  // One frame has passed, and the countdown still shows its full ten seconds.
  EXPECT_EQ(OpenDialog()->secondsRemaining(), 10);
  // The type is read from the text field at the click, so it has to be set first.
  testers->RAFType->SetText("7");
  testers->HandleClickTestRAFGrantPopup();
  EXPECT_TRUE(testsupport::HasLine(engineLog, "Testing Refer a Friend Grant type: 7"));
}

}  // namespace
