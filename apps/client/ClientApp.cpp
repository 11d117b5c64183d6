#include "apps/client/ClientApp.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "client/game/GameInstall.h"
#include "client/game/GameServices.h"
#include "client/game/LocalClient.h"
#include "client/game/NetworkService.h"
#include "client/chat/ChatInstall.h"
#include "client/cinematics/CinematicsInstall.h"
#include "client/hud/HudInstall.h"
#include "client/home/HomeInstall.h"
#include "client/home/LoginSceneController.h"
#include "client/home/home/HomeSceneController.h"
#include "client/shop/ShopInstall.h"
#include "client/game/Gamewise.h"
#include "client/roles/RolesInstall.h"
#include "client/ui/ApplicationPanels.h"
#include "client/ui/InputFieldDemo.h"
#include "client/ui/RecycledListExample.h"
#include "client/ui/UiEventSystemAdapter.h"
#include "client/tools/ToolsInstall.h"
#include "client/tools/netlog/MessageLog.h"
#include "client/tools/devscenes/TestBedScenes.h"
#include "client/ui/UiInstall.h"
#include "client/world/WorldInstall.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/LaunchFlags.h"
#include "client/shell/LocalConfig.h"
#include "client/shell/NavigationController.h"
#include "client/shell/PlayerLog.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/ui/CanvasPanelRegistry.h"
#include "client/ui/GameCanvasTable.h"
#include "client/chat/PopupControllerChatLogAnchors.h"
#include "client/game/CellServerConnection.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "foundation/settings/Storage.h"
#include "platform/content/LocalContentSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderLayers.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/text/FontLibrary.h"
#include "protocol/home/HomeNetworkService.h"

namespace clientapp {

namespace {
constexpr int kDefaultFrameRate = 60;
constexpr const char* kProxyNeedsServer =
    "client: proxy mode needs ProxyGameServer and ProxyGamePort (1 to 65535) in the configuration";

bool NamesProxyServer(const ClientSettings& s) { return !s.proxyGameServer.empty() && s.proxyGamePort > 0; }

std::filesystem::path FolderSetting(const LocalConfig& config, const char* key, const std::filesystem::path& fallback) {
  const std::string value = config.Get(key);
  return value.empty() ? fallback : std::filesystem::path(value);
}

// Proxy mode: signs the game scene's client in at the configured game server once it has woken
// (its awake finds the network and the address), as no home hand-over does it.
class ProxySignIn final : public platform::Component {
 public:
  void Awake() override {
    if (auto* client = gameObject()->GetComponent<LocalClient>()) client->ProxyLogin();
  }
};

// The client whose game scene gets the program's end of the connection (one runs at a time).
ClientApp* g_runningClient = nullptr;

void BuildGameConnection(platform::Scene&) {
  if (g_runningClient) g_runningClient->StartGameConnection();
}

// The program's own layer of the game scene, over every folder's.
void InstallProgramContent() {
  AddSceneContent(SceneNames::GameSceneBase, SceneContentOrder::Connection, "GameConnection", BuildGameConnection);
}

std::string OrderText(int order) {
  std::string text = std::to_string(order);
  return std::string(text.size() < 4 ? 4 - text.size() : 0, ' ') + text;
}
}  // namespace

ClientSettings ClientSettings::Read(const LocalConfig& config) {
  ClientSettings s;
  s.headless = LaunchFlags::HasArg("headless");
  s.exitAfterHome = LaunchFlags::HasArg("exit-after-home");
  s.contentFolder = FolderSetting(config, "ContentFolder", platform::content::DefaultContentRoot());
  s.dataFolder = FolderSetting(config, "DataFolder", platform::storage::DefaultDataDirectory());
  s.logFolder = FolderSetting(config, "LogFolder", "logs");
  s.proxy = LaunchFlags::IsProxy();
  s.testScene = LaunchFlags::GetArg("test-scene");
  s.playMode = LaunchFlags::GetArg("play-mode");
  s.proxyGameServer = config.Get("ProxyGameServer");
  s.proxyAccountName = config.Get("ProxyAccountName");
  if (s.proxyAccountName.empty())
    if (const char* account = std::getenv("ZIRE_PLAY_ACCOUNT")) s.proxyAccountName = account;
  const std::string port = config.Get("ProxyGamePort");
  if (!port.empty()) {
    char* end = nullptr;
    const long value = std::strtol(port.c_str(), &end, 10);
    if (end && *end == '\0' && value > 0 && value <= 65535) s.proxyGamePort = static_cast<int32_t>(value);
  }
  return s;
}

void InstallScreens() {
  InstallUi();
  InstallHome();
  InstallShop();
  InstallChat();
  InstallRoles();
  InstallHud();
  InstallWorld();
  InstallCinematics();
  InstallTools();
}

std::vector<std::string> DescribeSceneContent() {
  std::vector<std::string> lines;
  std::string scene;
  for (const SceneContentEntry& entry : ListSceneContent()) {
    if (entry.scene != scene) {
      scene = entry.scene;
      lines.push_back("scene " + scene);
    }
    lines.push_back("  " + OrderText(entry.order) + "  " + entry.name);
  }
  const std::vector<CanvasPanelEntry> panels = ListCanvasPanels();
  lines.push_back("every canvas (each family adds what belongs on the canvas it is asked for)");
  for (const CanvasPanelEntry& panel : panels)
    if (!panel.canvas) lines.push_back("  " + OrderText(panel.order) + "  " + panel.name);
  for (const HudCanvasEntry& canvas : kHudCanvases) {
    bool named = false;
    for (const CanvasPanelEntry& panel : panels) {
      if (panel.canvas != canvas.canvas) continue;
      if (!named) lines.push_back(std::string("canvas ") + canvas.name);
      named = true;
      lines.push_back("  " + OrderText(panel.order) + "  " + panel.name);
    }
  }
  return lines;
}

void PrintSceneContent(const LineWriter& write) {
  InstallGame();
  platform::Engine engine;
  InstallScreens();
  InstallProgramContent();
  for (const std::string& line : DescribeSceneContent()) write(line);
}

ClientApp::ClientApp(ClientSettings settings, LineWriter write)
    : settings_(std::move(settings)), write_(std::move(write)), printer_(write_), gamePrinter_(write_) {}

ClientApp::~ClientApp() { Shutdown(); }

void ClientApp::UseContentSystem(std::unique_ptr<platform::content::ContentSystem> content) { content_ = std::move(content); }

bool ClientApp::Start() {
  startedAt_ = std::chrono::steady_clock::now();
  // Found out only in the game scene, this would leave the player waiting there for nothing.
  if (settings_.proxy && !NamesProxyServer(settings_)) {
    write_(kProxyNeedsServer);
    return false;
  }
  std::error_code error;
  if (!std::filesystem::is_directory(settings_.contentFolder, error)) {
    write_("client: the content folder " + settings_.contentFolder.string() + " does not exist");
    return false;
  }
  std::filesystem::create_directories(settings_.dataFolder, error);
  if (error) {
    write_("client: cannot make the data folder " + settings_.dataFolder.string() + ": " + error.message());
    return false;
  }
  OpenPlayerLog();

  if (!content_) content_ = std::make_unique<platform::content::LocalContentSystem>(settings_.contentFolder);
  platform::content::SetCurrentContent(content_.get());
  Utils::Storage::OpenAt(settings_.dataFolder / platform::storage::StoreFileName);

  // The in-game registry must be known before the locator is first built.
  InstallGame();
  engine_ = std::make_unique<platform::Engine>();
  started_ = true;
  // The layer and sorting tables before any canvas sorts by them, and once the engine that runs
  // content reads is there; a missing or broken table is logged and the built-in lists stay.
  platform::render::LoadRenderLayers(*content_);
  InstallScreens();
  InstallProgramContent();
  g_runningClient = this;
  InstallPhysics(*engine_);

  printer_.FollowScenes(engine_->scenes());
  printer_.FollowAccount(Service::Home().UserService());
  printer_.FollowHomeConnection(Service::Home().UserService(), Service::Home().NetworkService());
  subscriptions_ += Service::Home().UserService().OnSendMessageToServerFailed.Subscribe([this](const std::string&) { OnSignInConnectFailed(); });
  gamePrinter_.FollowNetwork(GameServices::Instance().Network());
  gamePrinter_.FollowHud(GameServices::Instance().HudMessage());
  gamePrinter_.FollowCinematics(GameServices::Instance().Cinematic());
  subscriptions_ += engine_->scenes().OnSceneLoaded.Subscribe([this](platform::Scene& scene, platform::LoadSceneMode) {
    if (scene.name() == SceneNames::HomeScene) homeSceneLoaded_ = true;
    // Without a window, or in a run a test or script drives to the home scene, nobody presses
    // the sign-in button or types a name to register.
    if (settings_.headless || settings_.exitAfterHome || !settings_.playMode.empty())
      for (platform::GameObject* root : scene.GetRootGameObjects())
        if (auto* login = root->GetComponent<LoginSceneController>()) login->signInByItself = true;
  });
  subscriptions_ += engine_->scenes().OnSceneUnloaded.Subscribe([this](const platform::Scene& scene) {
    if (scene.name() == SceneNames::HomeScene) homeSceneLoaded_ = false;
  });

  // The first scene's one persistent object is the application controller with the navigation
  // beside it; its awake starts the client, so follow it from the moment it is built.
  subscriptions_ += OnApplicationObjectBuilt().Subscribe([this](ApplicationController& controller) {
    // The one UI event system lives with the application object, across every scene.
    controller.gameObject()->AddComponent<platform::EventSystem>();
    // The loading panel and the start-up and game dialogs, drawn and answered by clicks.
    controller.gameObject()->AddComponent<ApplicationPanelsController>();
    printer_.FollowStartup(controller);
    subscriptions_ += controller.OnPreloadFailed.Subscribe([this](std::exception_ptr) {
      // Headless there is no one to press the failure dialog's only button, which closes.
      if (settings_.headless) endReason_ = EndReason::StartupFailed;
    });
  });
  UiEventSystemAdapter::Install();
  // Every label measures and draws with the fonts that ship in the content folder.
  platform::FontLibrary::Global().RegisterBundledFonts(settings_.contentFolder.string());
  // Sprites named by the templates and catalogs take their pixels from the atlas; it must be in
  // place before the first template is built.
  atlas_ = std::make_unique<platform::render::SpriteAtlas>();
  atlas_->Load(content_.get());
  platform::SetCurrentSpriteSource(atlas_.get());
  RegisterShellScenes();
  if (!settings_.testScene.empty()) return StartTestScene();
  // The game connection is pumped every frame from start-up on.
  CellServerConnection::EnsureOnServiceRunner();
  if (!engine_->scenes().LoadScene(SceneNames::LoginScene)) {
    write_("client: the login scene cannot be loaded");
    return false;
  }
  return true;
}

bool ClientApp::StartTestScene() {
  std::vector<std::string> known = {FWK::Pooling::Examples::ChatPoolTestSceneController::SceneName, InputFieldDemo::SceneName};
  const std::vector<std::string>& beds = DevScenes::TestBedSceneNames();
  known.insert(known.end(), beds.begin(), beds.end());
  if (std::find(known.begin(), known.end(), settings_.testScene) == known.end()) {
    std::string names;
    for (const std::string& name : known) names += (names.empty() ? "" : ", ") + name;
    write_("client: no test scene is called " + settings_.testScene + " (the test scenes: " + names + ")");
    return false;
  }
  if (!engine_->scenes().LoadScene(settings_.testScene)) {
    write_("client: the test scene " + settings_.testScene + " cannot be loaded");
    return false;
  }
  // The recycled list's scene brings no event system of its own.
  if (!platform::EventSystem::current()) platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
  write_("client: showing the test scene " + settings_.testScene);
  return true;
}

void ClientApp::StartGameConnection() {
  if (settings_.proxy)
    StartProxyClient();
  else
    platform::GameObject::Create("LocalClient").AddComponent<LocalClient>();
}

void ClientApp::StartProxyClient() {
  if (!NamesProxyServer(settings_)) {
    write_(kProxyNeedsServer);
    return;
  }
  // The address the account service would have from the home server's hand-over.
  HomeUserService& user = Service::Home().UserService();
  user.CellUrl = settings_.proxyGameServer;
  user.CellPort = settings_.proxyGamePort;
  // No home login named the player, so the game would call them "InvalidAccountName". The
  // identity stays the same across runs, so the game server seats a returning player again.
  Home::Data::UserInformation& info = user.UserInfo();
  if (!info.IsValid() && !settings_.proxyAccountName.empty()) {
    info.AccountName = settings_.proxyAccountName;
    info.AccountID = 0;
    info.UUID = "proxy-" + settings_.proxyAccountName;
  }
  platform::GameObject& client = platform::GameObject::Create("LocalClient");
  client.AddComponent<LocalClient>();
  client.AddComponent<ProxySignIn>();
}

void ClientApp::OpenPlayerLog() {
  std::error_code error;
  std::filesystem::create_directories(settings_.logFolder, error);
  // The last run's log is what a player sends after a crash: it survives this start.
  std::string keepError;
  if (!PlayerLog::KeepPreviousLog(settings_.logFolder, keepError)) write_("client: " + keepError);
  playerLog_.open(settings_.logFolder / PlayerLog::FileName, std::ios::out | std::ios::trunc);
  if (!playerLog_) {
    // The lines still reach standard error.
    write_("client: cannot write the player log in " + settings_.logFolder.string());
    return;
  }
  // Bug reports are written beside it.
  PlayerLog::SetFolder(settings_.logFolder);
  logGuard_ = std::make_unique<platform::LogFloodGuard>([this](platform::LogLevel level, std::string_view text) {
    playerLog_ << (level == platform::LogLevel::Error ? "E " : level == platform::LogLevel::Warning ? "W " : "I ") << text << '\n';
    playerLog_.flush();
  });
  platform::SetPlatformLogSink([this](platform::LogLevel level, std::string_view text) { logGuard_->Write(level, text); });
}

void ClientApp::RunFrame() {
  slowFrames_.BeginFrame();
  engine_->RunFrame();
  if (present_) {
    platform::FrameWork::Scope drawing(platform::FrameWorkKind::Drawing);
    present_();
  }
  slowFrames_.EndFrame();
  if (engine_->quitRequested() && endReason_ == EndReason::Running) endReason_ = EndReason::Quit;
  CheckHomeReached();
  DrivePlayMode();
  RetrySignInIfDue();
}

void ClientApp::OnSignInConnectFailed() {
  // Only a sign-in: a lost connection later is the connection watch's. In a window the login
  // scene's dialog offers to try again.
  if (!settings_.headless || homeReachedAt_ || signInRetryAt_) return;
  const auto* login = platform::Object::FindObjectOfType<LoginSceneController>(false);
  if (!login || !login->signInByItself) return;
  ++signInFailures_;
  if (signInFailures_ < kSignInAttempts) {
    write_("login: trying again in " + std::to_string(static_cast<int>(kSignInRetrySeconds)) + " seconds (" +
           std::to_string(signInFailures_ + 1) + "/" + std::to_string(kSignInAttempts) + ")");
    signInRetryAt_ = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                            std::chrono::duration<double>(kSignInRetrySeconds));
    return;
  }
  const bool toReachHome = settings_.exitAfterHome || !settings_.playMode.empty();
  write_("login: the home server cannot be reached after " + std::to_string(kSignInAttempts) + " attempts" +
         (toReachHome ? "" : "; Ctrl+C ends the client"));
  platform::PlatformLog(platform::LogLevel::Error, "Sign-in gave up: the home server at " + Service::Home().NetworkService().Endpoint() +
                                                       " cannot be reached.");
  if (toReachHome && endReason_ == EndReason::Running) endReason_ = EndReason::SignInFailed;
}

void ClientApp::RetrySignInIfDue() {
  if (!signInRetryAt_ || std::chrono::steady_clock::now() < *signInRetryAt_) return;
  signInRetryAt_.reset();
  if (auto* login = platform::Object::FindObjectOfType<LoginSceneController>(false)) login->Login();
}

void ClientApp::DrivePlayMode() {
  // A person in a window joins by hand; a matchmade game still ends at home after its
  // results, as it does for the client that plays by itself. A hosted lobby stays for its
  // next game, and proxy mode, which has no home, in its game.
  if (settings_.proxy) return;
  const bool byHand = settings_.playMode.empty();
  if (byHand && !settings_.homeAfterResults) return;
  if (byHand) {
    if (playStep_ == PlayStep::Home || playStep_ == PlayStep::Back) {
      if (Gamewise::IsGameInfoAvailable() && GameTypeExtensions::IsNonHostedGameMode(Gamewise::GetCurrentGameType()))
        playStep_ = PlayStep::Joining;
      return;
    }
    // Left by the player (Return Home on the results, the settings) before the game was over.
    if (playStep_ != PlayStep::Leaving && !Gamewise::GetCurrentGameSim()) {
      playStep_ = PlayStep::Home;
      return;
    }
  } else if (!homeReachedAt_) {
    return;
  }
  switch (playStep_) {
    case PlayStep::Home: {
      auto* home = platform::Object::FindObjectOfType<HomeSceneController>(false);
      if (!homeSceneLoaded_ || !home || !home->started()) return;
      const auto mode = platform::ParseEnum<GameType>(settings_.playMode);
      if (!mode) {
        write_("client: no game mode named " + settings_.playMode);
        settings_.playMode.clear();
        return;
      }
      write_("home: playing " + settings_.playMode);
      home->HandleClickPlay();
      home->SetSelectedGameMode(*mode);
      home->HandleClickJoinSelectedGameMode();
      playStep_ = PlayStep::Joining;
      return;
    }
    case PlayStep::Joining:
      if (Gamewise::IsResultsPhase()) playStep_ = PlayStep::SawResults;
      return;
    case PlayStep::SawResults:
      // The results are over once the game is back in its lobby.
      if (Gamewise::IsGameInfoAvailable() && Gamewise::GetGamePhase() == GamePhase::LOBBY) {
        write_("game: leaving after the results");
        playStep_ = PlayStep::Leaving;
        Service::LeaveGame();
      }
      return;
    case PlayStep::Leaving:
      if (!homeSceneLoaded_ || engine_->pendingOperations() != 0) return;
      write_("home: back as " + Service::Home().UserService().UserInfo().AccountName);
      playStep_ = PlayStep::Back;
      if (byHand) return;
      if (settings_.exitAfterHome && endReason_ == EndReason::Running) endReason_ = EndReason::HomeReached;
      return;
    case PlayStep::Back:
      return;
  }
}

void ClientApp::CheckHomeReached() {
  if (homeReachedAt_ || !homeSceneLoaded_) return;
  // The home scene is up once its map scene has joined it: nothing left loading.
  if (engine_->pendingOperations() != 0) return;
  homeReachedAt_ = std::chrono::steady_clock::now();
  const std::string name = Service::Home().UserService().UserInfo().AccountName;
  write_("home: reached as " + name);
  // With a mode to play, the run ends only once it is back home from the game.
  if (settings_.exitAfterHome && settings_.playMode.empty() && endReason_ == EndReason::Running)
    endReason_ = EndReason::HomeReached;
}

std::optional<double> ClientApp::SecondsToHome() const {
  if (!homeReachedAt_) return std::nullopt;
  return std::chrono::duration<double>(*homeReachedAt_ - startedAt_).count();
}

int ClientApp::Run(const std::atomic<bool>& stopRequested) {
  using Clock = std::chrono::steady_clock;
  auto next = Clock::now();
  while (endReason_ == EndReason::Running) {
    if (stopRequested.load()) {
      endReason_ = EndReason::Signal;
      break;
    }
    RunFrame();
    const int fps = engine_->targetFrameRate() > 0 ? engine_->targetFrameRate() : kDefaultFrameRate;
    next += std::chrono::nanoseconds(1'000'000'000 / fps);
    const auto now = Clock::now();
    if (next > now)
      std::this_thread::sleep_until(next);
    else
      next = now;  // a long frame: do not run the missed ones back to back
  }
  return endReason_ == EndReason::StartupFailed || endReason_ == EndReason::SignInFailed ? 1 : 0;
}

void ClientApp::Shutdown() {
  if (shutDown_ || !started_) return;
  shutDown_ = true;
  if (g_runningClient == this) g_runningClient = nullptr;
  write_("client: stopping");
  // The game connection first, then the home one, muted: this end is the player's choice.
  GameServices::Instance().Shutdown();
  Service::Home().NetworkService().Disconnect(true);
  MessageLog::Instance().Destroy();
  subscriptions_.Clear();
  UiEventSystemAdapter::Uninstall();
  engine_.reset();
  if (platform::CurrentSpriteSource() == atlas_.get()) platform::SetCurrentSpriteSource(nullptr);
  Utils::Storage::Save();
  platform::SetPlatformLogSink({});
  if (logGuard_) logGuard_->Flush();
  PlayerLog::SetFolder({});
  platform::content::SetCurrentContent(nullptr);
  write_("client: stopped");
}

}  // namespace clientapp
