#pragma once
// The one source of texts shown to users: the language list, the string and style tables of the
// selected interface language, the selected interface and queue languages, and the characters
// names may hold in that language. Installed as the foundation's localisation while it lives.

#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "client/shell/ServiceBase.h"
#include "foundation/extensions/HomeServicesSeams.h"
#include "foundation/logging/Logging.h"
#include "platform/core/Event.h"

class GameLanguagesDataController;

enum class LocalizationType { GUI = 0, Game = 1, Mod = 2 };

struct GameLanguageData {
  int32_t id = 0;
  std::string Name;
  std::string uiText;
  std::string Code;
  std::string Description;
  std::string CharactersAllowed;
  std::string UCaseCharactersAllowed;
  std::string ChatCharactersAllowed;
  std::string ChatPunctuationAllowed;
  std::string PlatformCompare;
  bool Active = false;
  bool QueueActive = false;
  std::map<LocalizationType, std::string> paths;
};

class HomeLocalizationService : public ServiceBase, public HomeServicesSeams::ILocalizationSeam {
 public:
  static constexpr int32_t DEFAULT_LANGUAGE_ENGLISH = 0;
  static constexpr std::string_view stringTableFilePattern = "XML/StringTable.{0}.xml";
  static constexpr std::string_view charactersAllowedDefault = "a-zA-Z";
  static constexpr std::string_view charactersAllowedDefaultUCase = "A-Z";
  static constexpr std::string_view chatCharactersAllowedDefault = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // . , ? ! en dash ; : { } < > - [ ] ( ) @ ~ # $ % ^ & space * _ + = | / " \ ' ` guillemets,
  // the degree sign and the white square, in that order.
  static constexpr std::string_view chatPunctuationAllowedDefault =
      ".,?!\u2013;:{}<>-[]()@~#$%^& *_+=|/\"\\'`\u00AB\u00BB\u00B0\u25A1";
  static constexpr std::string_view DIGITS = "0123456789";

  HomeLocalizationService() = default;
  ~HomeLocalizationService() override;

  // The stored "SelectedLanguageID", else 0.
  static int32_t GetStoredLanguageId();
  // Loads the language list and the tables of the language. A list with a duplicate or
  // non-numeric id throws (start-up records it as its failure).
  using ServiceBase::Init;
  virtual void Init(int32_t languageId, GameLanguagesDataController* languages, ILogger* logger);
  void SetUILanguageId(int32_t languageId);
  int32_t GetUILanguageId() const { return m_selectedUILanguageId; }
  void SetQueueLanguage(int32_t languageId);
  int32_t GetQueueLanguageId();

  // On a first run (the welcome tip not yet seen) selects the last active language whose
  // platform name equals the phone's language, else 0.
  void CheckForFirstLogin();
  // Every language, active or not, in list order.
  std::vector<GameLanguageData> GetAllGameLanguageData() const;
  const GameLanguageData* GetGameLanguageData(int32_t languageId) const;
  std::string GetLanguageCode(int32_t languageId) const;
  std::string GetCurrentUILanguageCode() const { return GetLanguageCode(m_selectedUILanguageId); }
  std::string GetStringTableFilename(int32_t languageId) const;
  std::string GetStringTableFilename() const { return GetStringTableFilename(m_selectedUILanguageId); }

  std::string GetLocalizedString(std::string_view id) override;
  bool TryGetString(std::string_view id, std::string& value) const;
  bool StringExists(std::string_view id) const;
  std::string GetLocalizedStyle(std::string_view id, std::string_view defaultStyle) const;
  bool StyleExists(std::string_view id) const;

  // Replaces the text of every element that carries a non-empty "l10n" attribute by the
  // localized text of that key.
  void LocalizeXML(pugi::xml_document& doc);

  std::string GetValidInputCharacters(bool DefaultCharacters, bool UCaseOnly) const;
  std::string GetValidChatInputCharacters(bool defaultCharacters) const;
  // The chat text cleaning: escape characters removed, bad characters made spaces, line breaks
  // kept (escaped ones made real) or made spaces, double spaces collapsed unless allowed.
  static std::string CleanMessage(std::string_view message, bool allowNewLines, bool allowDoubleSpaces);

  bool IsCharacterInNameValid(std::string_view proposedNewName, bool allowNumbers, bool allowSpaces, bool otherAccountName) const;
  bool IsCharactersInNameValid(std::string_view proposedNewName, bool allowNumbers, bool allowSpaces, bool otherAccountName) override;
  int SelectedUILanguageId() const override { return m_selectedUILanguageId; }

  // Reads a string table's text into the tables (duplicates keep the first, with a warning);
  // false when the text is not a string table.
  bool LoadStringTableText(std::string_view xml);

  platform::Event<> OnUILanguageChanged;
  bool isFailed = false;
  std::exception_ptr lastException;

 private:
  void LoadStringTable(bool logMetricStop);
  void OnTableLoaded(const std::string& path, const std::string* text, bool logMetricStop);
  void RebuildStringTables(const std::vector<std::pair<std::string, std::pair<std::string, std::string>>>& entries);
  void Log(const std::string& line) const;
  void Warn(const std::string& line) const;

  ILogger* logger_ = nullptr;
  int32_t m_selectedUILanguageId = 0;
  int32_t m_selectedQueueLanguageId = 0;
  std::map<std::string, std::string, std::less<>> stringTable_;
  std::map<std::string, std::string, std::less<>> styleTable_;
  std::map<int32_t, GameLanguageData> languages_;
  std::vector<int32_t> languageOrder_;
  std::string charactersAllowedLocalized = "a-zA-Z";
  std::string charactersAllowedLocalizedUCase = "A-Z";
  std::string chatCharactersAllowedLocalized = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string chatPunctuationAllowedLocalized{chatPunctuationAllowedDefault};
  // Failed loads of the default language's own table in this run of Init.
  int defaultTableFailures_ = 0;
  std::vector<platform::Subscription> loads_;
};
