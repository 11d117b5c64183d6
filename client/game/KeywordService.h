#pragma once
// The keywords that chat and role texts can link to, from the catalog "KeywordInfo", looked up
// by their localized name. Init runs again after a change of the interface language, so the
// lookup follows the language.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/game/GameCatalogs.h"
#include "client/shell/ServiceBase.h"

class KeywordService : public ServiceBase {
 public:
  static constexpr const char* kCatalogKey = "KeywordInfo";

  std::map<std::string, KeywordInfo> keywordLookup;
  std::vector<KeywordInfo> keywordInfo;  // catalog order, duplicates left out
  std::optional<KeywordList> keywordList;

  int64_t Preload() override;
  void Init() override;
  void Start() {}
  void Shutdown() {}

  // Null when no keyword has that localized name.
  const KeywordInfo* GetKeywordInfo(const std::string& keyword) const;
  int32_t LinksCount() const { return static_cast<int32_t>(keywordLookup.size()); }
};
