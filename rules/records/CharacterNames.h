#pragma once
// Character names by language and the cast catalogue of the game server (characters with
// their skins, and pets), with the flat mirror records used to store or transfer the name
// lists.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/settings/Language.h"

struct CharacterNamesListData {
  std::string languageName;
  Language languageId{};
  std::vector<std::string> maleNames;
  std::vector<std::string> femaleNames;
  std::vector<std::string> otherNames;

  friend bool operator==(const CharacterNamesListData&, const CharacterNamesListData&) = default;
};

struct CharacterNamesListDataCollection {
  std::vector<CharacterNamesListData> characterNamesList;

  friend bool operator==(const CharacterNamesListDataCollection&, const CharacterNamesListDataCollection&) = default;
};

struct CharacterNamesDataPod {
  std::string sLanguageName;
  int32_t iLanguageId = 0;
  std::vector<std::string> sMaleNames;
  std::vector<std::string> sFemaleNames;
  std::vector<std::string> sOtherNames;

  // Fills this pod from the names record and returns it.
  CharacterNamesDataPod& Pod(const CharacterNamesListData& characterNamesListData);
  CharacterNamesListData Unpod() const;
};

struct CharacterNamesListDataCollectionPod {
  std::vector<CharacterNamesDataPod> dataPods;

  // Replaces the pods with one per names record of the collection, in order; returns this.
  CharacterNamesListDataCollectionPod& Pod(const CharacterNamesListDataCollection& collection);
  CharacterNamesListDataCollection Unpod() const;
};

struct CellCharacterNamesData {
  std::vector<std::string> maleNames;
  std::vector<std::string> femaleNames;
  std::vector<std::string> otherNames;
};

struct LocalizedCellCharacterNamesListData {
  std::string languageName;
  int32_t languageId = 0;
  std::vector<CellCharacterNamesData> cellCharacterNamesDataList;
};

struct CellCharacterSkinData {
  std::string skinName;
  int32_t id = 0;
  int32_t gender = 0;
};

struct CellCharacterData {
  std::string characterName;
  int32_t id = 0;
  std::vector<CellCharacterSkinData> skins;
};

struct CellPetData {
  std::string petName;
  int32_t id = 0;
};

struct CellCastData {
  std::vector<CellCharacterData> characters;
  std::vector<CellPetData> pets;
};
