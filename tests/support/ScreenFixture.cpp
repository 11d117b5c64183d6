/*
 * Builds the world a screen test runs in and turns what the screens send out into lists a test can
 * compare. The constructor resets both service registries, then installs the recorders and the
 * localisation stub in place of the real back ends, and the destructor takes the registries down
 * again. Services keep pointers to the fixture's own members, so those members must outlive them.
 * A test calls StartGame before it touches the observations, changes state through the fixture,
 * steps frames and reads the recorders.
 */
#include "tests/support/ScreenFixture.h"

#include <sstream>

#include <pugixml.hpp>

#include "client/game/GameInstall.h"
#include "client/game/GameServices.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "platform/core/GameObject.h"

namespace testsupport {

// ---- recorders

bool GameMessageRecorder::Record(GameMessage& message, bool reliable) {
  // The message is serialised here, so the record keeps its content as it was at the moment of
  // sending.
  sent.push_back({message.MessageId, message.Write(), reliable});
  return true;
}

std::vector<MessageType> GameMessageRecorder::Types() const {
  std::vector<MessageType> types;
  for (const auto& s : sent) types.push_back(s.type);
  return types;
}

std::vector<Home::OutgoingMessageType> HomeMessageRecorder::Types() const {
  std::vector<Home::OutgoingMessageType> types;
  // An empty frame has no type byte to read and is skipped, so this list can be shorter than
  // `sent`.
  for (const auto& frame : sent)
    if (!frame.empty()) types.push_back(static_cast<Home::OutgoingMessageType>(frame[0]));
  return types;
}

std::vector<std::string> SoundRecorder::Played() const {
  std::vector<std::string> keys;
  for (const auto& play : effects.plays) keys.push_back(play.key);
  return keys;
}

std::string LocalizationStub::GetLocalizedString(std::string_view id) {
  auto found = texts_.find(id);
  return found == texts_.end() ? std::string(id) : found->second;
}

void LocalizationStub::Set(std::string key, std::string text) {
  texts_[std::move(key)] = std::move(text);
  Rebuild();
}

// Merges into the texts already given, replacing those with the same key, and rebuilds once for
// the whole batch.
void LocalizationStub::Set(std::initializer_list<std::pair<std::string, std::string>> texts) {
  for (const auto& [key, text] : texts) texts_[key] = text;
  Rebuild();
}

// The base class reads its own table, so all texts are written out as XML and loaded again after a
// change. Key "A" with text "B" becomes an Entry with key="A" and content B under StringTable.
void LocalizationStub::Rebuild() {
  pugi::xml_document doc;
  pugi::xml_node table = doc.append_child("StringTable");
  for (const auto& [key, text] : texts_) {
    pugi::xml_node entry = table.append_child("Entry");
    entry.append_attribute("key").set_value(key.c_str());
    entry.text().set(text.c_str());
  }
  std::ostringstream xml;
  doc.save(xml);
  LoadStringTableText(xml.str());
}

size_t BugReportRecorder::Count() const {
  size_t n = 0;
  for (const auto& line : homeLog_.lines)
    n += line.text.find("Unable to file AutoBugReport.") != std::string::npos;
  return n;
}

// ---- the fixture

ScreenFixture::ScreenFixture() {
  Service::ResetForTests();
  GameServices::ResetForTests();
  InstallGame();
  input.AttachTo(env.engine);
  platform::SetCurrentClipboard(&clipboard);
  platform::device::SetCurrentBrowser(&browser);

  HomeServices& home = Service::Home();
  home.LoggingService().InjectLogger(&homeLog);
  auto l10n = std::make_unique<LocalizationStub>();
  // The raw pointer is taken before the move, which leaves `l10n` empty.
  localization = l10n.get();
  home.Install(std::move(l10n));
  auto socket = std::make_unique<HomeMessageRecorder>();
  homeMessages = socket.get();
  home.NetworkService().Init(&homeLog, nullptr, std::move(socket));

  auto audio = std::make_unique<HomeAudioService>(homeLog, sounds);
  HomeAudioService& audioService = *audio;
  home.Install(std::move(audio));
  platform::GameObject& application = platform::GameObject::Create("Application");
  platform::Object::DontDestroyOnLoad(application);
  audioService.SetAudioController(application.AddComponent<AudioController>(homeLog, sounds, random_));
  audioService.SetUserSettings(&settings_);
  audioService.Init();
  events = application.AddComponent<platform::EventSystem>();
  events->SetInputQueue(&uiInput);
  // Drops whatever the set-up itself played or logged, so a test counts from zero.
  sounds.Clear();
  homeLog.Clear();
}

// Runs before the members are destroyed, while the logs, sounds and settings the services use
// still exist.
ScreenFixture::~ScreenFixture() {
  GameServices::ResetForTests();
  Service::ResetForTests();
  platform::device::SetCurrentBrowser(nullptr);
  platform::SetCurrentClipboard(nullptr);
}

void ScreenFixture::Tap(platform::input::KeyCode key, std::initializer_list<platform::input::KeyCode> held) {
  for (auto h : held) input.Press(h);
  input.Press(key);
  Frame();
  input.Release(key);
  for (auto h : held) input.Release(h);
}

GameSimulation& ScreenFixture::StartGame() {
  SimulationService& service = GameServices::Instance().Sim();
  service.Start();
  GameSimulation& game = *service.simulation();
  // The model sends through the game connection; here through the recorder. The context is
  // the model's own, writable member, shown read-only because nothing else may change it.
  const_cast<GameSimulationContext&>(game.context()).network = &gameMessages;
  return game;
}

GameSimulation* ScreenFixture::sim() const { return GameServices::Instance().Sim().simulation(); }

// Dereferences the simulation unchecked, so a game must have been started.
GameObservations& ScreenFixture::store() const { return *sim()->observations; }

// Both phases are written before the broadcast, so listeners see the new pair together. Leaving
// out `play` resets the play phase to NONE.
void ScreenFixture::SetGamePhase(GamePhase phase, PlayPhase play) {
  GameInfoObservation& info = store().gameInfo;
  info.Data->gamePhase = phase;
  info.Data->playPhase = play;
  info.Broadcast();
}

void ScreenFixture::EndGame() { GameServices::Instance().Sim().Shutdown(); }

// Counts lines, not occurrences: a line holding `part` twice adds one.
size_t ScreenFixture::EngineLogCount(std::string_view part) const {
  size_t n = 0;
  for (const auto& line : engineLog.lines) n += line.text.find(part) != std::string::npos;
  return n;
}

}  // namespace testsupport
