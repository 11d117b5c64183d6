/*
 * Loads string tables, language lists and shop lists from XML and checks the values read as well
 * as the exact error lines of a refusal. Input comes from a fixture file or from text written in
 * the test, and both reach the loaders as a ByteArray; string tables can also be read from a
 * parsed pugixml document. Load returns an optional, so a refused document shows as an empty
 * result plus a line in the logger passed in. Many checks rest on the difference between a field
 * or list that is absent and one that is present but empty.
 */
#include "foundation/json/XmlDataTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/codec/ByteCodec.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/TestEnv.h"

using Game::Decorations::DecorationType;
using testsupport::CapturingLogger;
using testsupport::Level;

namespace {

// The name is relative to ZIRE_TEST_DATA_DIR. The bytes are passed on undecoded, so working out
// the encoding is left to the loader under test.
ByteArray Fixture(const char* name) {
  std::string text = testsupport::ReadFile(std::string(ZIRE_TEST_DATA_DIR) + "/" + name);
  return ByteArray(text.begin(), text.end());
}

// Copies the text, so the result may outlive a temporary string behind the view.
ByteArray Bytes(std::string_view text) { return ByteArray(text.begin(), text.end()); }

// Returns the first entry with this key, or null when there is none. The pointer leads into the
// table, so it is good only while the table lives and its entries stay put.
const XMLStringTable::TextEntry* Find(const XMLStringTable::StringTable& table, std::string_view key) {
  for (const auto& entry : table.entries) {
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

TEST(DecorationTypeTest, NamesRoundTripAndUnknownNumbersPrintAsNumbers) {
  using namespace Game::Decorations;
  // 0 to 32 are the numbers that have names. Going from number to name and back catches a name
  // missing in either direction as well as two numbers sharing one name.
  for (int32_t value = 0; value <= 32; ++value) {
    auto type = static_cast<DecorationType>(value);
    std::string_view name = DecorationTypeName(type);
    ASSERT_FALSE(name.empty()) << value;
    EXPECT_EQ(ParseDecorationType(name), type) << name;
  }
  EXPECT_EQ(DecorationTypeName(DecorationType::Wall_DecorationA), "Wall_DecorationA");
  EXPECT_EQ(DecorationTypeName(DecorationType::DecreaseScroll5), "DecreaseScroll5");
  // 33 and -1 lie just outside the named range on either side; they print as digits instead of
  // giving an empty string.
  EXPECT_EQ(DecorationTypeToString(static_cast<DecorationType>(33)), "33");
  EXPECT_EQ(DecorationTypeToString(static_cast<DecorationType>(-1)), "-1");
  EXPECT_EQ(ParseDecorationType("map"), std::nullopt);  // names are case-sensitive
  EXPECT_EQ(ParseDecorationType("31"), std::nullopt);   // the file writes names, not numbers
}

TEST(XMLStringTableTest, LoadsEntriesInDocumentOrderWithKeysStylesAndTexts) {
  CapturingLogger log;
  auto table = XMLStringTable::Load(Fixture("StringTable.en.xml"), &log);
  // ASSERT leaves the test here on a refusal, before the empty optional is dereferenced, and
  // prints the collected log as the reason.
  ASSERT_TRUE(table.has_value()) << log.Dump();
  EXPECT_TRUE(log.lines.empty()) << log.Dump();
  ASSERT_EQ(table->entries.size(), 7u);
  // Checking the first and the last key together with the count shows that the entries keep the
  // order of the document.
  EXPECT_EQ(table->entries[0].key, "GUI_PLAY");
  EXPECT_EQ(table->entries[6].key, "GUI_CONNECT_REASON_1");

  const auto* play = Find(*table, "GUI_PLAY");
  EXPECT_EQ(play->value, "Play");
  EXPECT_FALSE(play->style.has_value());  // no "style" attribute: absent, not empty

  const auto* welcome = Find(*table, "GUI_WELCOME");
  EXPECT_EQ(welcome->style, "Header");
  EXPECT_EQ(welcome->value, "Welcome, %name%!");

  // Empty content gives an empty text, present all the same.
  EXPECT_EQ(Find(*table, "GUI_EMPTY")->value, "");
  EXPECT_EQ(Find(*table, "GUI_SELF_CLOSED")->value, "");

  // The markup characters arrive as plain text: "<b>" is part of the value and not a child
  // element.
  EXPECT_EQ(Find(*table, "GUI_ESCAPED")->value, "Tom & Jerry <3 <b>bold</b>");
  EXPECT_EQ(Find(*table, "GUI_UNICODE")->value, "Größe 世界 😀");
  // The value holds a real line feed, not a backslash and an "n".
  EXPECT_EQ(Find(*table, "GUI_CONNECT_REASON_1")->value, "Line one\nline two");
}

TEST(XMLStringTableTest, LoadsFromAParsedDocumentAsFromItsBytes) {
  pugi::xml_document document;
  ByteArray bytes = Fixture("StringTable.en.xml");
  ASSERT_TRUE(document.load_buffer(bytes.data(), bytes.size()));
  // This overload starts from a document the caller has parsed. It must give the same entries as
  // the byte form, so the count and a sample value repeat those of the test above.
  auto fromDocument = XMLStringTable::Load(document);
  ASSERT_TRUE(fromDocument.has_value());
  ASSERT_EQ(fromDocument->entries.size(), 7u);
  EXPECT_EQ(Find(*fromDocument, "GUI_WELCOME")->value, "Welcome, %name%!");

  CapturingLogger log;
  // Built in memory without parsing, so what is refused here is the root's name and not the form
  // of the XML.
  pugi::xml_document other;
  other.append_child("GameLanguages");
  EXPECT_FALSE(XMLStringTable::Load(other, &log).has_value());
  EXPECT_TRUE(log.Has(Level::Error, "XMLStringTable.Load: the root element is <GameLanguages>, not <StringTable>"))
      << log.Dump();
  // A document without any root gets a message of its own. The byte form reports the same lack as
  // "not well-formed XML: no root element", so the two wordings are not interchangeable.
  EXPECT_FALSE(XMLStringTable::Load(pugi::xml_document(), &log).has_value());
  EXPECT_TRUE(log.Has(Level::Error, "XMLStringTable.Load: the document has no root element")) << log.Dump();
}

TEST(XMLStringTableTest, ReadsUtf16WithByteOrderMark) {
  // The byte order mark has to be the first unit of the text, as it is what tells the loader the
  // encoding and byte order.
  std::u16string text = u"\uFEFF<StringTable><Entry key=\"GUI_K\">Grüß</Entry></StringTable>";
  ByteArray bytes;
  for (char16_t unit : text) {
    // The low byte goes first, which turns U+FEFF into FF FE, the mark of little-endian UTF-16,
    // and "ü" (U+00FC) into FC 00.
    bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<uint8_t>(unit >> 8));
  }
  auto table = XMLStringTable::Load(bytes);
  ASSERT_TRUE(table.has_value());
  ASSERT_EQ(table->entries.size(), 1u);
  // The UTF-16 text comes back equal to the narrow literal, so it has been converted on the way
  // and not just copied.
  EXPECT_EQ(table->entries[0].value, "Grüß");
}

// Every refusal is one error line naming the table, and no result.
TEST(XMLStringTableTest, RefusesDocumentsThatAreNotStringTables) {
  // The log text is compared as a prefix, because some rows stop at the colon and leave the reason
  // after it open. Rows that spell out a reason pin that down too.
  struct Case {
    std::string name;
    ByteArray bytes;
    std::string logStart;
  };
  // The last two rows are refused for the name of the root, the others for their form. Input with
  // two roots, or with text beside the root, is refused although every tag in it is closed.
  const std::vector<Case> cases = {
      {"unclosed element", Fixture("StringTable.broken.xml"), "XMLStringTable.Load: not well-formed XML: "},
      {"empty input", {}, "XMLStringTable.Load: not well-formed XML: no root element"},
      {"not XML at all", Bytes("GUI_PLAY=Play"), "XMLStringTable.Load: not well-formed XML: "},
      {"two root elements", Bytes("<StringTable/><StringTable/>"),
       "XMLStringTable.Load: not well-formed XML: 2 top-level elements"},
      {"text before the root", Bytes("junk<StringTable/>"),
       "XMLStringTable.Load: not well-formed XML: text outside the root element"},
      {"text after the root", Bytes("<StringTable/>junk"),
       "XMLStringTable.Load: not well-formed XML: text outside the root element"},
      {"only a comment", Bytes("<!-- nothing -->"), "XMLStringTable.Load: not well-formed XML: no root element"},
      {"another root", Bytes("<Shop><Entry key=\"K\">V</Entry></Shop>"),
       "XMLStringTable.Load: the root element is <Shop>, not <StringTable>"},
      {"root names are case-sensitive", Bytes("<stringtable/>"),
       "XMLStringTable.Load: the root element is <stringtable>, not <StringTable>"},
  };
  for (const Case& c : cases) {
    // A new logger for each row, so that the count of one error belongs to this row alone.
    CapturingLogger log;
    EXPECT_FALSE(XMLStringTable::Load(c.bytes, &log).has_value()) << c.name;
    EXPECT_EQ(log.Count(Level::Error), 1u) << c.name << "\n" << log.Dump();
    EXPECT_TRUE(log.HasPrefix(Level::Error, c.logStart)) << c.name << "\n" << log.Dump();
  }
}

TEST(XMLStringTableTest, WithoutALoggerARefusalGoesToThePlatformLog) {
  // The capture has to be in place before the load, since without a logger argument the line goes
  // to the platform log, which is shared.
  testsupport::PlatformLogCapture capture;
  EXPECT_FALSE(XMLStringTable::Load(Bytes("<StringTable>")).has_value());
  ASSERT_EQ(capture.lines.size(), 1u);
  EXPECT_EQ(capture.lines[0].level, platform::LogLevel::Error);
  // rfind with start position 0 can match at the very beginning only, which makes this a prefix
  // test.
  EXPECT_EQ(capture.lines[0].text.rfind("XMLStringTable.Load: not well-formed XML: ", 0), 0u) << capture.lines[0].text;
}

TEST(XMLGameLanguageTest, LoadsLanguagesFromAttributes) {
  CapturingLogger log;
  auto languages = XMLGameLanguage::Load(Fixture("GameLanguages.xml"), &log);
  ASSERT_TRUE(languages.has_value()) << log.Dump();
  // GameLanguage is the list itself, named like the elements it is read from.
  ASSERT_EQ(languages->GameLanguage.size(), 2u);

  const auto& english = languages->GameLanguage[0];
  EXPECT_EQ(english.Name, "English");
  EXPECT_EQ(english.uiText, "English");
  // The id is kept as text, so it is compared with "0" and not with the number.
  EXPECT_EQ(english.id, "0");
  EXPECT_EQ(english.code, "en");
  EXPECT_EQ(english.description, "Default language");
  EXPECT_EQ(english.platformCompare, "English");
  EXPECT_TRUE(english.active);
  EXPECT_TRUE(english.queueActive);
  EXPECT_EQ(english.charactersAllowed, "abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(english.ucaseCharactersAllowed, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(english.chatCharactersAllowed, "a-zA-Z0-9");
  EXPECT_EQ(english.chatPunctuationAllowed, ".,!?");

  const auto& german = languages->GameLanguage[1];
  EXPECT_EQ(german.uiText, "Deutsch");
  EXPECT_FALSE(german.active);  // "active" missing: not active
  EXPECT_FALSE(german.queueActive);
  // A missing description has no value at all, unlike the empty attribute checked next.
  EXPECT_FALSE(german.description.has_value());
  EXPECT_EQ(german.chatPunctuationAllowed, "");  // present but empty
}

TEST(XMLGameLanguageTest, RefusesABooleanThatIsNeitherTrueNorFalse) {
  CapturingLogger log;
  // The first language is fine and shows that "1" counts as true. The second one is refused, and
  // with it the whole load, so no partial list comes back. The 2 in the message is the position of
  // the language, counted from 1.
  auto languages = XMLGameLanguage::Load(
      Bytes("<GameLanguages><GameLanguage name=\"A\" active=\"1\"/><GameLanguage name=\"B\" active=\"yes\"/>"
            "</GameLanguages>"),
      &log);
  EXPECT_FALSE(languages.has_value());
  EXPECT_TRUE(log.Has(Level::Error, "XMLGameLanguage.Load: <GameLanguage> 2: <active> is not true or false: \"yes\""))
      << log.Dump();
}

TEST(XMLShopTest, LoadsEveryKindOfListWithBaseAndOwnFields) {
  CapturingLogger log;
  auto shop = XMLShop::Load(Fixture("Shop.xml"), &log);
  ASSERT_TRUE(shop.has_value()) << log.Dump();
  EXPECT_TRUE(log.lines.empty()) << log.Dump();

  // The lists are optionals holding a struct that in turn holds the items, so presence is asserted
  // before looking inside.
  ASSERT_TRUE(shop->shopCharacters.has_value());
  ASSERT_EQ(shop->shopCharacters->Characters.size(), 2u);
  const XMLShop::Character& baker = shop->shopCharacters->Characters[0];
  EXPECT_EQ(baker.Name, "Baker");
  EXPECT_EQ(baker.l10nNameKey, "GUI_CHARACTER_BAKER");
  EXPECT_EQ(baker.l10nBlurbKey, "GUI_CHARACTER_BAKER_BLURB");
  // These two text keys have no value here, in contrast to the name and blurb keys above.
  EXPECT_FALSE(baker.l10nValueKey.has_value());
  EXPECT_FALSE(baker.l10nBannerKey.has_value());
  EXPECT_EQ(baker.id, 12);
  EXPECT_EQ(baker.ManualSortId, -3);
  EXPECT_EQ(baker.ZeraPoints, 450);  // white space around a number is allowed
  EXPECT_EQ(baker.TPProductId, 7001);
  EXPECT_TRUE(baker.OnSale);
  EXPECT_FALSE(baker.IsReferAFriend);
  EXPECT_EQ(baker.ReferralsNeeded, 0);
  EXPECT_FALSE(baker.IsPack);
  EXPECT_EQ(baker.PackId, 0);
  EXPECT_FALSE(baker.Consumable);
  EXPECT_TRUE(baker.IsHorizontalLayout);
  EXPECT_EQ(baker.PromotionalItemType, 2);
  EXPECT_EQ(baker.SimpleModelId, 31);
  EXPECT_FALSE(baker.HideFromShop);
  // The second character differs from the first in name and sale flag, which would show if values
  // were carried over from one item to the next.
  EXPECT_EQ(shop->shopCharacters->Characters[1].Name, "Smith");
  EXPECT_FALSE(shop->shopCharacters->Characters[1].OnSale);

  // Skins travel as characters under their own list element.
  ASSERT_TRUE(shop->shopCharacterSkins.has_value());
  ASSERT_EQ(shop->shopCharacterSkins->Characters.size(), 1u);
  EXPECT_EQ(shop->shopCharacterSkins->Characters[0].id, 112);

  ASSERT_EQ(shop->shopPets->Pets.size(), 1u);
  EXPECT_EQ(shop->shopPets->Pets[0].Name, "Cat");

  // at(0) throws on an empty list, so a lost item shows up as a failed test and not as a read past
  // the end.
  const XMLShop::Pack& pack = shop->shopPacks->Packs.at(0);
  EXPECT_TRUE(pack.IsPack);
  EXPECT_EQ(pack.PackInfoId, 9);

  const XMLShop::AccountItem& nameChange = shop->shopAccountItems->AccountItems.at(0);
  EXPECT_TRUE(nameChange.AvailableOnSteam);
  EXPECT_EQ(nameChange.MaxQuantity, 5);

  // The two lists carry their own decoration types, read from names that must match the
  // enumerators exactly, underscore included.
  EXPECT_EQ(shop->shopWallpapers->Wallpapers.at(0).decorationType, DecorationType::Wallpaper);
  EXPECT_EQ(shop->shopWallDecorations->WallDecorations.at(0).decorationType, DecorationType::Wall_DecorationB);

  // The map list uses one name for the list and its items.
  ASSERT_TRUE(shop->shopMaps.has_value());
  ASSERT_EQ(shop->shopMaps->Maps.size(), 3u);
  // The first and last names pin the order of the three maps.
  EXPECT_EQ(shop->shopMaps->Maps[0].Name, "Village");
  EXPECT_EQ(shop->shopMaps->Maps[2].Name, "Snow");
  EXPECT_EQ(shop->shopMaps->Maps[1].decorationType, DecorationType::Map);

  const XMLShop::Scroll& luck = shop->shopScrolls->Scrolls.at(0);
  EXPECT_EQ(luck.MaxQuantity, 3);
  EXPECT_EQ(luck.Multiplier, 2);
  // Multiplier is 1 here and 2 on the scroll above, so a value fixed for both lists would fail one
  // of the checks.
  EXPECT_EQ(shop->shopCursedScrolls->CursedScrolls.at(0).Multiplier, 1);
  EXPECT_TRUE(shop->shopPotions->Potions.at(0).Consumable);

  const XMLShop::TrinketBoostOrSkip& boost = shop->shopTrinketBoostOrSkips->TrinketBoostOrSkips.at(0);
  EXPECT_EQ(boost.Name, "Boost");
  EXPECT_EQ(boost.MaxQuantity, 10);

  // An empty list element gives an empty list; a missing one leaves the list absent.
  ASSERT_TRUE(shop->shopHouses.has_value());
  EXPECT_TRUE(shop->shopHouses->Houses.empty());
  EXPECT_FALSE(shop->shopAccessories.has_value());
  EXPECT_FALSE(shop->shopFloors.has_value());
  EXPECT_FALSE(shop->shopDeathAnimations.has_value());
}

TEST(XMLShopTest, ItemElementsOfAnotherListAreSkipped) {
  // A "Pet" inside the character list is no character; it is not read as one.
  auto shop = XMLShop::Load(
      Bytes("<Shop><ShopCharacters><Pet><id>1</id></Pet><Character><id>2</id></Character></ShopCharacters></Shop>"));
  ASSERT_TRUE(shop.has_value());
  // Skipping is no refusal: the load succeeds, and the character sits at index 0 although it is
  // the second child of its list.
  ASSERT_EQ(shop->shopCharacters->Characters.size(), 1u);
  EXPECT_EQ(shop->shopCharacters->Characters[0].id, 2);
}

TEST(XMLShopTest, CurrencyItemsAndAccountFeaturesReadTheirAccountItemFields) {
  auto shop = XMLShop::Load(
      Bytes("<Shop><ShopCurrencyItems><CurrencyItem><id>1</id><TPCurrencyValue>500</TPCurrencyValue><MaxQuantity>-1</MaxQuantity>"
            "</CurrencyItem></ShopCurrencyItems><ShopAccountFeatures><AccountFeature><id>3</id><MaxQuantity>1</MaxQuantity>"
            "</AccountFeature></ShopAccountFeatures></Shop>"));
  ASSERT_TRUE(shop.has_value());
  const XMLShop::CurrencyItem& points = shop->shopCurrencyItems->CurrencyItems.at(0);
  EXPECT_EQ(points.TPCurrencyValue, 500);
  // A negative quantity is kept as written and not raised to zero.
  EXPECT_EQ(points.MaxQuantity, -1);
  EXPECT_EQ(shop->shopAccountFeatures->AccountFeatures.at(0).MaxQuantity, 1);
}

TEST(XMLShopTest, RefusesValuesThatDoNotFitTheirFields) {
  struct Case {
    std::string xml;
    std::string log;
  };
  // An item is named by its list element and its position counted from 1; in the first row a good
  // item 1 does not save the load. 2147483648 is one more than a 32-bit integer holds, an empty
  // element is not taken as 0, and a number takes one sign at most. Decoration types are refused
  // as digits and in the wrong case. The last row shows that a long value is quoted up to 48
  // characters, with the dots after the closing quote.
  const std::vector<Case> cases = {
      {"<Shop><ShopPets><Pet><id>3</id></Pet><Pet><id>abc</id></Pet></ShopPets></Shop>",
       "XMLShop.Load: <ShopPets> item 2: <id> is not a 32-bit integer: \"abc\""},
      {"<Shop><ShopPets><Pet><id>2147483648</id></Pet></ShopPets></Shop>",
       "XMLShop.Load: <ShopPets> item 1: <id> is not a 32-bit integer: \"2147483648\""},
      {"<Shop><ShopPets><Pet><id/></Pet></ShopPets></Shop>",
       "XMLShop.Load: <ShopPets> item 1: <id> is not a 32-bit integer: \"\""},
      {"<Shop><ShopPets><Pet><id>+-4</id></Pet></ShopPets></Shop>",
       "XMLShop.Load: <ShopPets> item 1: <id> is not a 32-bit integer: \"+-4\""},
      {"<Shop><ShopPets><Pet><OnSale>True</OnSale></Pet></ShopPets></Shop>",
       "XMLShop.Load: <ShopPets> item 1: <OnSale> is not true or false: \"True\""},
      {"<Shop><ShopMaps><ShopMaps><DecorationType>31</DecorationType></ShopMaps></ShopMaps></Shop>",
       "XMLShop.Load: <ShopMaps> item 1: <DecorationType> names no decoration type: \"31\""},
      {"<Shop><ShopFloors><Floors><DecorationType>floor</DecorationType></Floors></ShopFloors></Shop>",
       "XMLShop.Load: <ShopFloors> item 1: <DecorationType> names no decoration type: \"floor\""},
      {"<Shop><ShopPets><Pet><id>" + std::string(100, '9') + "</id></Pet></ShopPets></Shop>",
       "XMLShop.Load: <ShopPets> item 1: <id> is not a 32-bit integer: \"" + std::string(48, '9') + "\"..."},
  };
  for (const Case& c : cases) {
    CapturingLogger log;
    EXPECT_FALSE(XMLShop::Load(Bytes(c.xml), &log).has_value()) << c.xml;
    EXPECT_TRUE(log.Has(Level::Error, c.log)) << c.xml << "\n" << log.Dump();
    // Counting the lines of every level, not just the errors, makes sure that a refusal writes
    // nothing besides its one message.
    EXPECT_EQ(log.lines.size(), 1u) << c.xml;
  }
}

TEST(XMLShopTest, AcceptsSignedNumbersAndTheXmlBooleanDigits) {
  // A leading plus is allowed, and -2147483648 is the lowest value that fits, while the same
  // digits without the minus are refused above. The spaces around the 0 show that white space is
  // cut from booleans as it is from numbers.
  auto shop = XMLShop::Load(Bytes(
      "<Shop><ShopPets><Pet><id>+7</id><ManualSortId>-2147483648</ManualSortId><OnSale>1</OnSale>"
      "<HideFromShop> 0 </HideFromShop></Pet></ShopPets></Shop>"));
  ASSERT_TRUE(shop.has_value());
  const XMLShop::Pet& pet = shop->shopPets->Pets.at(0);
  EXPECT_EQ(pet.id, 7);
  EXPECT_EQ(pet.ManualSortId, INT32_MIN);
  EXPECT_TRUE(pet.OnSale);
  EXPECT_FALSE(pet.HideFromShop);
}

}  // namespace
