/*
 * Loads the language list and the selected language's string table, then answers text, style and
 * allowed-character queries from memory. Init fills the list and calls SetUILanguageId; each load
 * then runs from LoadStringTable through OnTableLoaded and LoadStringTableText to
 * RebuildStringTables, which marks the service ready and raises OnUILanguageChanged. A table that
 * cannot be loaded sends the service back to the default language. The name checks use the same
 * selected language id as the loading, so that fallback also changes which letters a name may
 * hold.
 */
#include "client/shell/HomeLocalizationService.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include "client/shell/ApplicationController.h"
#include "client/shell/FTUEService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/PlatformService.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/audio/HomeAudioService.h"
#include "client/shell/input/InputService.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/shell/Service.h"
#include "foundation/json/XmlDataTables.h"
#include "foundation/settings/Storage.h"
#include "foundation/text/Replace.h"
#include "foundation/text/StringUtils.h"
#include "foundation/text/ValueExtensions.h"
#include "platform/core/PlatformLog.h"
#include "platform/text/Regex.h"

namespace {

using platform::text::Regex;

// The name rules, one per language id 0 to 10; every language pattern holds the space.
const std::vector<std::string>& LanguagePatterns() {
  static const std::string cjk =
      "^[\\p{Block=CJK_Unified_Ideographs}\\p{Block=CJK_Compatibility_Ideographs}"
      "\\p{Block=CJK_Unified_Ideographs_Extension_A} ]*$";
  // The position in this list is the language id, so inserting an entry would shift the rule of
  // every later language. Each pattern must end in "]*$", because IsCharactersInNameValid searches
  // for that ending to add characters to the class.
  static const std::vector<std::string> patterns{
      "^[a-zA-Z ]*$",
      cjk,
      "^[\\p{Block=Cyrillic} ]*$",
      "^[A-Za-z\u00C0-\u00FF ]*$",
      "^[a-zA-Z\u00B5\u00F9\u00E0\u00E7\u00E9\u00E8\u00E7\u00C7 ]*$",
      "^[\\u3041-\\u3096\\u30A0-\\u30FF\\u3400-\\u4DB5\\u4E00-\\u9FCB\\uF900-\\uFA6A\\u2E80-\\u2FD5 ]*$",
      "^[A-Za-z\u00E4\u00F6\u00FC\u00C4\u00D6\u00DC\u00DF\u00C7 ]*$",
      "^[a-zA-Z\u00C0-\u0178 ]*$",
      "^[a-zA-Z\u0104\u0105\u0106\u0107\u0118\u0119\u0141\u0142\u0143\u0144\u00D3\u00F3\u015A\u015B\u0179\u017A\u017B\u017C ]*$",
      "^[a-zA-Z\u011F\u00FC\u015F\u00F6\u00E7\u0130\u011E\u00DC\u015E\u00D6\u00C7 ]*$",
      cjk,
  };
  return patterns;
}
// The star also accepts empty text, so both patterns match an empty string and callers must test
// for it where that matters.
constexpr std::string_view kUniversalNumber = "^[\\p{N}]*$";
constexpr std::string_view kOtherAccountNames = "^[\\p{L}\\p{N}]*$";

// Compiles a pattern on first use and keeps it. Map nodes do not move when others are added, so a
// returned reference stays valid as the cache grows.
const Regex& Compiled(std::string_view pattern) {
  static std::map<std::string, Regex, std::less<>> cache;
  auto found = cache.find(pattern);
  if (found == cache.end()) found = cache.emplace(std::string(pattern), Regex(pattern)).first;
  return found->second;
}

bool MatchesWhole(std::string_view pattern, std::string_view text) { return Compiled(pattern).Matches(text); }

// Accepts only text that is a number from start to end: "12" gives 12, while missing or empty
// text, "12a", " 3" and a value too large for 32 bits all throw.
int32_t ParseId(const std::optional<std::string>& text) {
  int32_t value = 0;
  const std::string& s = text.value_or("");
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || error != std::errc{} || end != s.data() + s.size())
    throw std::runtime_error("Language id \"" + s + "\" is not a number.");
  return value;
}

}  // namespace

HomeLocalizationService::~HomeLocalizationService() {
  // Clears the seam only if it still points here, so destroying an old service does not remove one
  // installed after it.
  if (&HomeServicesSeams::Localization() == this) HomeServicesSeams::SetLocalization(nullptr);
}

int32_t HomeLocalizationService::GetStoredLanguageId() {
  if (!Utils::Storage::HasKey(Utils::Storage::Key::SelectedLanguageID)) return 0;
  return Utils::Storage::GetInt(Utils::Storage::Key::SelectedLanguageID, 0);
}

void HomeLocalizationService::Log(const std::string& line) const {
  if (logger_) logger_->Log(line);
}
void HomeLocalizationService::Warn(const std::string& line) const {
  if (logger_) logger_->LogWarning(line);
}

void HomeLocalizationService::Init(int32_t languageId, GameLanguagesDataController* languages, ILogger* logger) {
  logger_ = logger;
  // Installed before any table load starts, so listeners to OnUILanguageChanged that read text
  // through the seam reach this instance.
  HomeServicesSeams::SetLocalization(this);
  auto& metrics = Service::Home().ClientMetricsService();
  metrics.LogEvent(ServiceLoadEventStart("LOCALIZATION_SERVICE_LOAD"));
  isReady_ = false;
  isPreloaded_ = true;
  defaultTableFailures_ = 0;
  Log("Initializing LocalizationService for language " + std::to_string(languageId) + "...");
  m_selectedUILanguageId = languageId;
  Log("Loading game languages...");
  languages_.clear();
  languageOrder_.clear();
  if (languages) {
    for (const auto& l : languages->languages.GameLanguage) {
      GameLanguageData data;
      data.id = ParseId(l.id);
      data.Name = l.Name.value_or("");
      data.uiText = l.uiText.value_or("");
      data.Code = l.code.value_or("");
      data.Description = l.description.value_or("");
      data.CharactersAllowed = l.charactersAllowed.value_or("");
      data.UCaseCharactersAllowed = l.ucaseCharactersAllowed.value_or("");
      data.ChatCharactersAllowed = l.chatCharactersAllowed.value_or("");
      data.ChatPunctuationAllowed = l.chatPunctuationAllowed.value_or("");
      data.PlatformCompare = l.platformCompare.value_or("");
      data.Active = l.active;
      data.QueueActive = l.queueActive;
      for (auto type : {LocalizationType::GUI, LocalizationType::Game, LocalizationType::Mod}) data.paths[type] = {};
      // A repeated id throws before it is added to languageOrder_. Both containers therefore hold
      // the same ids, which the at() lookups over languageOrder_ depend on.
      if (!languages_.emplace(data.id, data).second)
        throw std::runtime_error("Language id " + std::to_string(data.id) + " is listed twice.");
      languageOrder_.push_back(data.id);
    }
  }
  // Must follow the loop above, because the id is checked against languages_. With an empty list
  // every id resolves to the default language.
  SetUILanguageId(languageId);
  // SetUILanguageId has already started a load with false. This one passes true so that its
  // completion logs the stop event matching the start event at the top of Init.
  LoadStringTable(true);
}

void HomeLocalizationService::SetUILanguageId(int32_t languageId) {
  const GameLanguageData* language = GetGameLanguageData(languageId);
  // An unknown or inactive language is replaced by the default. The default itself may be missing
  // from the list, so language can still be null and is tested again before its character sets are
  // copied.
  if (!language || !language->Active) {
    languageId = DEFAULT_LANGUAGE_ENGLISH;
    language = GetGameLanguageData(languageId);
  }
  Log("Setting UI Language to: " + std::to_string(languageId));
  m_selectedUILanguageId = languageId;
  const auto key = Utils::Storage::Key::SelectedLanguageID;
  // Writes only on a change. The HasKey test is needed because a missing key reads as 0, so
  // without it language 0 would never be stored.
  if (!Utils::Storage::HasKey(key) || Utils::Storage::GetInt(key, 0) != languageId) Utils::Storage::SetInt(key, languageId);
  // A language can be set before the user service or its settings exist; the stored value above
  // then carries the choice alone.
  if (Service::Home().HasUserService())
    if (UserSettings* settings = Service::Home().UserService().Settings()) {
      settings->UILanguage = languageId;
      settings->QueueLanguage = languageId;
    }
  if (language) {
    charactersAllowedLocalizedUCase = language->UCaseCharactersAllowed;
    charactersAllowedLocalized = language->CharactersAllowed;
    chatCharactersAllowedLocalized = language->ChatCharactersAllowed;
    chatPunctuationAllowedLocalized = language->ChatPunctuationAllowed;
  }
  // The selected id must already be set here, since the table's file name is built from the
  // selected language.
  LoadStringTable(false);
  // Choosing a UI language also resets the queue language to it, so a separate queue choice has to
  // be made afterwards.
  SetQueueLanguage(languageId);
}

void HomeLocalizationService::SetQueueLanguage(int32_t languageId) {
  Log("Setting Queue Language to: " + std::to_string(languageId));
  m_selectedQueueLanguageId = languageId;
  const std::string key = std::string(Utils::Storage::Key::UserSettingKeyPrefix) + "QueueLanguage";
  if (!Utils::Storage::HasKey(key) || Utils::Storage::GetInt(key, 0) != languageId) Utils::Storage::SetInt(key, languageId);
}

// The stored value wins over the one in memory and refreshes it; the member is returned unchanged
// only when nothing is stored.
int32_t HomeLocalizationService::GetQueueLanguageId() {
  const std::string key = std::string(Utils::Storage::Key::UserSettingKeyPrefix) + "QueueLanguage";
  if (Utils::Storage::HasKey(key)) m_selectedQueueLanguageId = Utils::Storage::GetInt(key, m_selectedQueueLanguageId);
  return m_selectedQueueLanguageId;
}

const GameLanguageData* HomeLocalizationService::GetGameLanguageData(int32_t languageId) const {
  auto found = languages_.find(languageId);
  return found == languages_.end() ? nullptr : &found->second;
}

std::string HomeLocalizationService::GetLanguageCode(int32_t languageId) const {
  const GameLanguageData* language = GetGameLanguageData(languageId);
  return language ? language->Code : "??";
}

std::string HomeLocalizationService::GetStringTableFilename(int32_t languageId) const {
  return ReplaceFirst(stringTableFilePattern, "{0}", GetLanguageCode(languageId));
}

void HomeLocalizationService::LoadStringTable(bool logMetricStop) {
  const std::string path = GetStringTableFilename();
  Log("Loading language file " + path);
  auto load = LoadResourceAsync(path);
  auto* op = load.get();
  // The path and the flag are captured by value because the load may finish after this method has
  // returned.
  loads_.push_back(op->Completed.Subscribe([this, op, path, logMetricStop](platform::AsyncOperation&) {
    const bool ok = op->Status() == platform::content::OperationStatus::Succeeded;
    // A null text is how OnTableLoaded is told that the load failed.
    OnTableLoaded(path, ok ? &op->Result() : nullptr, logMetricStop);
  }));
}

void HomeLocalizationService::OnTableLoaded(const std::string& path, const std::string* text, bool logMetricStop) {
  if (!text) {
    if (logger_) logger_->LogError("Unable to load xml at: " + path + " - loading english");
    ApplicationController::FileAutoBugReport(Home::Shared::Enums::DisconnectErrorReason::None, "N/A", "Unable to load xml at: " + path, "");
    // The default language's own table failing would only start the same load again: allow
    // one more try, then give up with a failure start-up can report.
    if (m_selectedUILanguageId == DEFAULT_LANGUAGE_ENGLISH && ++defaultTableFailures_ > 1) {
      lastException = std::make_exception_ptr(std::runtime_error("Unable to load xml at: " + path));
      isFailed = true;
      return;
    }
    // Only the selection in memory changes. The stored language id stays as the player chose it.
    m_selectedUILanguageId = DEFAULT_LANGUAGE_ENGLISH;
    LoadStringTable(false);
    return;
  }
  auto& metrics = Service::Home().ClientMetricsService();
  metrics.LogEvent(ServiceLoadEventStart("LOCALIZATION_SERVICE_LOAD_XML"));
  const bool parsed = LoadStringTableText(*text);
  metrics.LogEvent(ServiceLoadEventStop("LOCALIZATION_SERVICE_LOAD_XML"));
  // A table that loads but cannot be parsed does not fall back to the default language; it ends as
  // a failure at once.
  if (!parsed) {
    lastException = std::make_exception_ptr(std::runtime_error("The string table " + path + " could not be read."));
    isFailed = true;
    return;
  }
  if (logMetricStop) metrics.LogEvent(ServiceLoadEventStop("LOCALIZATION_SERVICE_LOAD"));
}

bool HomeLocalizationService::LoadStringTableText(std::string_view xml) {
  auto table = XMLStringTable::Load(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(xml.data()), xml.size()), logger_);
  // Returns before the rebuild, so the strings already in memory survive a table that cannot be
  // parsed.
  if (!table) return false;
  std::vector<std::pair<std::string, std::pair<std::string, std::string>>> entries;
  for (const auto& e : table->entries) entries.push_back({e.key.value_or(""), {e.value.value_or(""), e.style.value_or("")}});
  RebuildStringTables(entries);
  return true;
}

void HomeLocalizationService::RebuildStringTables(
    const std::vector<std::pair<std::string, std::pair<std::string, std::string>>>& entries) {
  auto& metrics = Service::Home().ClientMetricsService();
  metrics.LogEvent(ServiceLoadEventStart("LOCALIZATION_SERVICE_REBUILD_STRING_TABLES"));
  // Both tables are emptied first, so a key that only the previous language had does not linger
  // after a switch.
  stringTable_.clear();
  styleTable_.clear();
  for (const auto& [key, valueAndStyle] : entries) {
    // emplace keeps the first entry: "A" with "x" followed by "A" with "y" leaves "x" and logs a
    // warning.
    if (!stringTable_.emplace(key, valueAndStyle.first).second) Warn("Duplicate String Table Key \"" + key + "\"!");
    // Empty styles are not stored, so GetLocalizedStyle returns the caller's default for them.
    if (!valueAndStyle.second.empty() && !styleTable_.emplace(key, valueAndStyle.second).second)
      Warn("Duplicate Style Table Key \"" + key + "\"!");
  }
  lastException = nullptr;
  // The tables are complete and the flag is set before the event, so listeners can fetch their new
  // texts right inside the handler.
  isReady_ = true;
  OnUILanguageChanged.Raise();
  metrics.LogEvent(ServiceLoadEventStop("LOCALIZATION_SERVICE_REBUILD_STRING_TABLES"));
}

// Gives the raw table text, without the role tag replacement that GetLocalizedString does. On a
// miss, value is left untouched.
bool HomeLocalizationService::TryGetString(std::string_view id, std::string& value) const {
  auto found = stringTable_.find(id);
  if (found == stringTable_.end()) return false;
  value = found->second;
  return true;
}

bool HomeLocalizationService::StringExists(std::string_view id) const { return !id.empty() && stringTable_.find(id) != stringTable_.end(); }

std::string HomeLocalizationService::GetLocalizedString(std::string_view id) {
  // A missing key shows up on screen as language code, colon and key, whereas a key whose text is
  // empty returns an empty string below.
  if (!StringExists(id)) return GetCurrentUILanguageCode() + ":" + std::string(id);
  const std::string& value = stringTable_.find(id)->second;
  if (value.empty()) return {};
  return Home::Utils::StringUtils::ReplaceRoleTagWithRoleText(value);
}

std::string HomeLocalizationService::GetLocalizedStyle(std::string_view id, std::string_view defaultStyle) const {
  auto found = styleTable_.find(id);
  return found == styleTable_.end() ? std::string(defaultStyle) : found->second;
}

bool HomeLocalizationService::StyleExists(std::string_view id) const { return !id.empty() && styleTable_.find(id) != styleTable_.end(); }

bool HomeLocalizationService::IsCharacterInNameValid(std::string_view text, bool allowNumbers, bool allowSpaces, bool otherAccountName) const {
  // Empty text matches the number pattern too, so it is excluded here and goes on to the later
  // rules. Text made only of digits, such as "7", is decided by allowNumbers alone.
  if (MatchesWhole(kUniversalNumber, text) && !text.empty()) return allowNumbers;
  // Tested before the language patterns, which all accept a space and would ignore allowSpaces.
  if (text == " ") return allowSpaces;
  if (otherAccountName) return MatchesWhole(kOtherAccountNames, text);
  const auto& patterns = LanguagePatterns();
  if (m_selectedUILanguageId >= 0 && m_selectedUILanguageId < static_cast<int32_t>(patterns.size()))
    return MatchesWhole(patterns[static_cast<size_t>(m_selectedUILanguageId)], text);
  // An id outside 0 to 10 has no pattern, so any remaining text is accepted.
  return true;
}

bool HomeLocalizationService::IsCharactersInNameValid(std::string_view name, bool allowNumbers, bool allowSpaces, bool otherAccountName) {
  // Refuses a name made only of digits, such as "123", and also the empty name, which the number
  // pattern matches. A mixed name such as "a1" passes here and is judged by the patterns below.
  if (!allowNumbers && MatchesWhole(kUniversalNumber, name)) return false;
  if (otherAccountName) return MatchesWhole(kOtherAccountNames, name);
  const auto& patterns = LanguagePatterns();
  // Works on a copy, because the insertions below must not alter the shared list. An id without a
  // pattern starts from digits only.
  std::string pattern = m_selectedUILanguageId >= 0 && m_selectedUILanguageId < static_cast<int32_t>(patterns.size())
                            ? patterns[static_cast<size_t>(m_selectedUILanguageId)]
                            : std::string(kUniversalNumber);
  const size_t close = pattern.rfind("]*$");
  // Inserts inside the character class, just before its closing bracket: "^[a-zA-Z ]*$" becomes
  // "^[a-zA-Z \p{N}]*$".
  if (allowNumbers) pattern.insert(close, "\\p{N}");
  // The ending is searched again because the insertion above may have moved it.
  if (allowSpaces) pattern.insert(pattern.rfind("]*$"), " ");
  return MatchesWhole(pattern, name);
}

void HomeLocalizationService::CheckForFirstLogin() {
  HomeServices& home = Service::Home();
  // Once the welcome tip is marked as seen, the platform's language no longer overrides the
  // selection.
  if (home.FTUE().HasSeenTutorialTip(TutorialTip::WelcomeNewUser)) return;
  const std::string platformLanguage = home.PlatformService().GetPlayerLanguage();
  int32_t chosen = DEFAULT_LANGUAGE_ENGLISH;
  for (const int32_t id : languageOrder_) {
    const GameLanguageData& language = languages_.at(id);
    // The loop does not stop at a match, so of several active languages with the same
    // PlatformCompare the last one listed is chosen. With no match the default stays.
    if (language.Active && language.PlatformCompare == platformLanguage) chosen = id;
  }
  SetUILanguageId(chosen);
}

// Returns copies in the order the languages were listed, which languageOrder_ preserves.
std::vector<GameLanguageData> HomeLocalizationService::GetAllGameLanguageData() const {
  std::vector<GameLanguageData> all;
  all.reserve(languageOrder_.size());
  for (const int32_t id : languageOrder_) all.push_back(languages_.at(id));
  return all;
}

void HomeLocalizationService::LocalizeXML(pugi::xml_document& doc) {
  // Walked with an explicit stack: a document from outside may nest deeper than the call stack.
  std::vector<pugi::xml_node> pending{doc.document_element()};
  while (!pending.empty()) {
    pugi::xml_node node = pending.back();
    pending.pop_back();
    if (!node) continue;
    const std::string key = node.attribute("l10n").value();
    // Setting the text replaces the node's first text child or adds one. Child elements stay in
    // place and are still visited below.
    if (!key.empty()) node.text().set(GetLocalizedString(key).c_str());
    // Children are pushed from last to first, so the stack hands them back in document order.
    for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling())
      if (child.type() == pugi::node_element) pending.push_back(child);
  }
}

std::string HomeLocalizationService::GetValidInputCharacters(bool DefaultCharacters, bool UCaseOnly) const {
  // The default sets are fixed, while the localized ones are those SetUILanguageId copied from the
  // current language.
  if (DefaultCharacters) return std::string(UCaseOnly ? charactersAllowedDefaultUCase : charactersAllowedDefault);
  return UCaseOnly ? charactersAllowedLocalizedUCase : charactersAllowedLocalized;
}

std::string HomeLocalizationService::GetValidChatInputCharacters(bool defaultCharacters) const {
  std::string characters{chatCharactersAllowedDefault};
  characters += chatPunctuationAllowedDefault;
  // The localized characters extend the default ones and do not replace them. Digits are added in
  // either case.
  if (!defaultCharacters) {
    characters += chatCharactersAllowedLocalized;
    characters += chatPunctuationAllowedLocalized;
  }
  characters += DIGITS;
  return characters;
}

std::string HomeLocalizationService::CleanMessage(std::string_view message, bool allowNewLines, bool allowDoubleSpaces) {
  if (message.empty()) return std::string(message);
  std::string text = ValueExtensions::RemoveEscCharacters(std::string(message));
  text = ValueExtensions::RemoveBadCharacters(std::move(text), allowDoubleSpaces);
  if (!allowNewLines)
    text = ValueExtensions::RemoveNewLines(std::move(text), " ");
  else if (text.find("\\r") != std::string::npos)
    text = ValueExtensions::ConvertRtoN(std::move(text));
  // Runs last because replacing a line break with a space can itself put two spaces side by side.
  if (!allowDoubleSpaces) text = ValueExtensions::RemoveDoubleSpaces(std::move(text));
  return text;
}
