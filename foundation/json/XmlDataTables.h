#pragma once
// Content tables authored as XML: the localised string table, the list of game languages and
// the shop catalogue. The records are plain data; each field has a fixed, case-sensitive XML
// element or attribute name (noted beside it). Lists are written as one element per item
// directly inside their parent, with no wrapping element.
//
// Reading skips elements and attributes it does not know, leaves a field that is missing at
// its constructor value (text absent, numbers 0, booleans false, lists empty, list records
// absent) and collects repeated items in document order. Booleans are "true"/"false" (or the
// XML forms "1"/"0"), integers are decimal, a decoration kind is its enumerator name.
//
// A document that is not well-formed, has the wrong root element, or holds a value that does
// not fit its field is refused as a whole: the loader logs one error line naming the table and
// the reason (to the given logger, or to the platform log when none is given) and returns
// nothing. Nothing here throws.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/json/DecorationType.h"
#include "foundation/logging/Logging.h"

class XMLStringTable {
 public:
  XMLStringTable() = delete;

  struct TextEntry {  // element "Entry"
    std::optional<std::string> key;    // attribute "key"
    std::optional<std::string> style;  // attribute "style"; optional style of the same key
    std::optional<std::string> value;  // the element's text content ("" when it has none)
  };

  struct StringTable {                // root element "StringTable"
    std::vector<TextEntry> entries;  // "Entry", repeated
  };

  static std::optional<StringTable> Load(std::span<const std::uint8_t> bytes, ILogger* logger = nullptr);
  static std::optional<StringTable> Load(const pugi::xml_document& document, ILogger* logger = nullptr);
};

class XMLGameLanguage {
 public:
  XMLGameLanguage() = delete;

  struct GameLanguage {                                    // element "GameLanguage"; all attributes
    std::optional<std::string> Name;                       // "name"
    std::optional<std::string> uiText;                     // "uiText": the language's own name
    std::optional<std::string> id;                         // "id": decimal language id, as text
    std::optional<std::string> code;                       // "code": names the string-table file
    std::optional<std::string> description;                // "description"
    std::optional<std::string> platformCompare;            // "platformCompare": the device's name for it
    bool active = false;                                   // "active": offered as interface language
    bool queueActive = false;                              // "queueActive": offered as queue language
    std::optional<std::string> charactersAllowed;          // "charactersAllowed"
    std::optional<std::string> ucaseCharactersAllowed;     // "ucaseCharactersAllowed"
    std::optional<std::string> chatCharactersAllowed;      // "chatCharactersAllowed"
    std::optional<std::string> chatPunctuationAllowed;     // "chatPunctuationAllowed"
  };

  struct GameLanguages {                                 // root element "GameLanguages"
    std::vector<XMLGameLanguage::GameLanguage> GameLanguage;  // "GameLanguage", repeated
  };

  static std::optional<GameLanguages> Load(std::span<const std::uint8_t> bytes, ILogger* logger = nullptr);
};

class XMLShop {
 public:
  XMLShop() = delete;

  // Base of every item; each field is a child element of the same name.
  struct ShopItem {
    std::optional<std::string> Name;
    std::optional<std::string> l10nNameKey;
    std::optional<std::string> l10nBlurbKey;
    std::optional<std::string> l10nValueKey;
    std::optional<std::string> l10nBannerKey;
    int32_t id = 0;
    int32_t ManualSortId = 0;
    int32_t ZeraPoints = 0;   // price in Zire Points
    int32_t TPProductId = 0;  // product id of the Zire Points purchase
    bool OnSale = false;
    bool IsReferAFriend = false;
    int32_t ReferralsNeeded = 0;
    bool IsPack = false;
    int32_t PackId = 0;
    bool Consumable = false;
    bool IsHorizontalLayout = false;
    int32_t PromotionalItemType = 0;
    int32_t SimpleModelId = 0;
    bool HideFromShop = false;
  };

  struct Character : ShopItem {};
  struct Pet : ShopItem {};
  struct House : ShopItem {};
  struct Accessory : ShopItem {};
  struct Pack : ShopItem {
    int32_t PackInfoId = 0;
  };
  struct AccountItem : ShopItem {
    bool AvailableOnSteam = false;
    int32_t MaxQuantity = 0;
  };
  struct CurrencyItem : AccountItem {
    int32_t TPCurrencyValue = 0;  // Zire Points the item gives
  };
  struct AccountFeature : AccountItem {};
  struct TrinketBoostOrSkip : AccountItem {};
  struct ShopDecoration : ShopItem {
    // element "DecorationType", written as the enumerator's name
    Game::Decorations::DecorationType decorationType = Game::Decorations::DecorationType::None;
  };
  struct Scroll : ShopItem {
    int32_t MaxQuantity = 0;
    int32_t Multiplier = 0;
  };
  struct ShopPotion : ShopItem {};

  // One list record per kind of item; the item element names are in the comments.
  struct ShopCharacters { std::vector<Character> Characters; };                       // "Character"
  struct ShopPets { std::vector<Pet> Pets; };                                         // "Pet"
  struct ShopHouses { std::vector<House> Houses; };                                   // "House"
  struct ShopAccessories { std::vector<Accessory> Accessories; };                     // "Accessory"
  struct ShopPacks { std::vector<Pack> Packs; };                                      // "Pack"
  struct ShopAccountItems { std::vector<AccountItem> AccountItems; };                 // "AccountItem"
  struct ShopCurrencyItems { std::vector<CurrencyItem> CurrencyItems; };              // "CurrencyItem"
  struct ShopAccountFeatures { std::vector<AccountFeature> AccountFeatures; };        // "AccountFeature"
  struct ShopWallpapers { std::vector<ShopDecoration> Wallpapers; };                  // "Wallpapers"
  struct ShopFloors { std::vector<ShopDecoration> Floors; };                          // "Floors"
  struct ShopTrims { std::vector<ShopDecoration> Trims; };                            // "Trims"
  struct ShopFloorDecorations { std::vector<ShopDecoration> FloorDecorations; };      // "FloorDecorations"
  struct ShopCornerDecorations { std::vector<ShopDecoration> CornerDecorations; };    // "CornerDecorations"
  struct ShopWallDecorations { std::vector<ShopDecoration> WallDecorations; };        // "WallDecorations"
  struct ShopPathways { std::vector<ShopDecoration> Pathways; };                      // "Pathways"
  struct ShopLawnDecorations { std::vector<ShopDecoration> LawnDecorations; };        // "LawnDecorations"
  struct ShopDeathAnimations { std::vector<ShopDecoration> DeathAnimations; };        // "DeathAnimations"
  struct ShopMaps { std::vector<ShopDecoration> Maps; };                              // "ShopMaps"
  struct ShopScrolls { std::vector<Scroll> Scrolls; };                                // "Scrolls"
  struct ShopCursedScrolls { std::vector<Scroll> CursedScrolls; };                    // "CursedScrolls"
  struct ShopPotions { std::vector<ShopPotion> Potions; };                            // "Potions"
  struct ShopTrinketBoostOrSkips { std::vector<TrinketBoostOrSkip> TrinketBoostOrSkips; };  // "ShopTrinketBoostOrSkips"

  struct Shop {                                                     // root element "Shop"
    std::optional<ShopCharacters> shopCharacters;                   // "ShopCharacters"
    std::optional<ShopCharacters> shopCharacterSkins;               // "ShopSkins"
    std::optional<ShopPets> shopPets;                               // "ShopPets"
    std::optional<ShopHouses> shopHouses;                           // "ShopHouses"
    std::optional<ShopAccessories> shopAccessories;                 // "ShopAccessories"
    std::optional<ShopPacks> shopPacks;                             // "ShopPacks"
    std::optional<ShopAccountItems> shopAccountItems;               // "ShopAccountItems"
    std::optional<ShopCurrencyItems> shopCurrencyItems;             // "ShopCurrencyItems"
    std::optional<ShopAccountFeatures> shopAccountFeatures;         // "ShopAccountFeatures"
    std::optional<ShopWallpapers> shopWallpapers;                   // "ShopWallpapers"
    std::optional<ShopFloors> shopFloors;                           // "ShopFloors"
    std::optional<ShopTrims> shopTrims;                             // "ShopTrims"
    std::optional<ShopFloorDecorations> shopFloorDecorations;       // "ShopFloorDecorations"
    std::optional<ShopCornerDecorations> shopCornerDecorations;     // "ShopCornerDecorations"
    std::optional<ShopWallDecorations> shopWallDecorations;         // "ShopWallDecorations"
    std::optional<ShopPathways> shopPathways;                       // "ShopPathways"
    std::optional<ShopLawnDecorations> shopLawnDecorations;         // "ShopLawnDecorations"
    std::optional<ShopDeathAnimations> shopDeathAnimations;         // "ShopDeathAnimations"
    std::optional<ShopMaps> shopMaps;                               // "ShopMaps"
    std::optional<ShopScrolls> shopScrolls;                         // "ShopScrolls"
    std::optional<ShopCursedScrolls> shopCursedScrolls;             // "ShopCursedScrolls"
    std::optional<ShopPotions> shopPotions;                         // "ShopPotions"
    std::optional<ShopTrinketBoostOrSkips> shopTrinketBoostOrSkips; // "ShopTrinketBoostOrSkips"
  };

  static std::optional<Shop> Load(std::span<const std::uint8_t> bytes, ILogger* logger = nullptr);
};
