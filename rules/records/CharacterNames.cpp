/*
 * Copies name lists into flat pods and back, field by field, with the language enum held as a
 * plain int32. The collection versions walk their list in order and leave each element to the
 * single-record Pod or Unpod, so a new field needs adding only in those two.
 */
#include "rules/records/CharacterNames.h"

CharacterNamesDataPod& CharacterNamesDataPod::Pod(const CharacterNamesListData& characterNamesListData) {
  sLanguageName = characterNamesListData.languageName;
  iLanguageId = static_cast<int32_t>(characterNamesListData.languageId);
  sMaleNames = characterNamesListData.maleNames;
  sFemaleNames = characterNamesListData.femaleNames;
  sOtherNames = characterNamesListData.otherNames;
  return *this;
}

CharacterNamesListData CharacterNamesDataPod::Unpod() const {
  CharacterNamesListData data;
  data.languageName = sLanguageName;
  data.languageId = static_cast<Language>(iLanguageId);
  data.maleNames = sMaleNames;
  data.femaleNames = sFemaleNames;
  data.otherNames = sOtherNames;
  return data;
}

CharacterNamesListDataCollectionPod& CharacterNamesListDataCollectionPod::Pod(
    const CharacterNamesListDataCollection& collection) {
  dataPods.clear();
  dataPods.reserve(collection.characterNamesList.size());
  // emplace_back returns the new empty pod, which Pod fills in place, so no temporary pod is made
  // and moved.
  for (const CharacterNamesListData& names : collection.characterNamesList) dataPods.emplace_back().Pod(names);
  return *this;
}

CharacterNamesListDataCollection CharacterNamesListDataCollectionPod::Unpod() const {
  CharacterNamesListDataCollection collection;
  collection.characterNamesList.reserve(dataPods.size());
  for (const CharacterNamesDataPod& pod : dataPods) collection.characterNamesList.push_back(pod.Unpod());
  return collection;
}
