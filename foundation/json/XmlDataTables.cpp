/*
 * Reads three kinds of XML table from bytes into plain records: strings, languages and the shop.
 * LoadTable drives each byte load: it parses, checks the root name, then hands the root to that
 * table's reader. Readers match XML names against constant tables of member pointers, so most
 * fields need a table row rather than code. A value that cannot be converted throws TableError,
 * which the loops above it extend with the item's position. LoadTable catches it, logs one line
 * and returns nothing, so a single bad value discards the whole table, while unknown names are
 * skipped.
 */
#include "foundation/json/XmlDataTables.h"

#include <string_view>
#include <type_traits>
#include <utility>

#include "foundation/text/NumberText.h"
#include "platform/core/PlatformLog.h"
#include "platform/text/Utf.h"

namespace {

using Game::Decorations::DecorationType;
using Game::Decorations::ParseDecorationType;

// Raised while reading a table and caught by its loader, which turns it into one log line.
struct TableError {
  // Worded for the log from the start. Outer loops put the list and item position in front and
  // throw a new TableError, so the text reads from the outside in.
  std::string reason;
};

// A null logger is allowed: the line then goes to the platform log, so a refused table still
// leaves a trace. The table name comes first, as in XMLShop.Load.
void Report(ILogger* logger, std::string_view table, std::string_view reason) {
  std::string line = std::string(table) + ".Load: " + std::string(reason);
  if (logger != nullptr) {
    logger->LogError(line);
  } else {
    platform::PlatformLog(platform::LogLevel::Error, line);
  }
}

// A value from the file, quoted for a log line: cut short and made valid UTF-8.
std::string Quote(std::string_view text) {
  // The limit counts bytes, not characters, so text outside ASCII shows fewer characters.
  constexpr size_t kMaxBytes = 48;
  std::string_view cut = platform::text::CutUtf8Bytes(text, kMaxBytes);
  std::string quoted = "\"" + platform::text::SanitizeUtf8(cut) + "\"";
  // Compares the raw sizes, not the quoted string, because cleaning up invalid bytes and adding
  // quotes can change the length.
  if (cut.size() < text.size()) quoted += "...";
  return quoted;
}

// An element name for a log line; the root's name comes from the file, so it is cut short too.
std::string Tag(std::string_view name) {
  return "<" + platform::text::SanitizeUtf8(platform::text::CutUtf8Bytes(name, 48)) + ">";
}

// Strips the four characters XML counts as white space. The result is a view into the argument, so
// it must not outlive that text. For a space, 12 and a newline, first is 1 and last is 2, which
// gives the two characters 12. Text of white space alone gives an empty view.
std::string_view TrimXmlSpace(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(kSpace);
  return text.substr(first, last - first + 1);
}

// Parses the bytes and checks what pugixml lets through: a document has exactly one top-level
// element and no text outside it. Parsing as a fragment keeps top-level text in the tree (a
// whole-document parse drops it silently), so the check can see it.
bool ParseDocument(std::span<const std::uint8_t> bytes, pugi::xml_document& document, std::string& reason) {
  // The default options drop text nodes made only of white space. parse_ws_pcdata_single keeps
  // such a node when it is the sole child of its element, so a string table entry holding one
  // space keeps that space.
  constexpr unsigned kOptions = pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_fragment;
  // load_buffer works on its own copy, so the caller's bytes stay unchanged and the tree does not
  // depend on them afterwards.
  pugi::xml_parse_result result = document.load_buffer(bytes.data(), bytes.size(), kOptions, pugi::encoding_auto);
  if (!result) {
    reason = "not well-formed XML: " + std::string(result.description()) + " at byte " +
             std::to_string(result.offset);
    return false;
  }
  int elements = 0;
  for (pugi::xml_node node : document.children()) {
    if (node.type() == pugi::node_element) ++elements;
    bool text = node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
    // White space between top-level nodes is legal XML, so only text that is non-empty after
    // trimming is refused.
    if (text && !TrimXmlSpace(node.value()).empty()) {
      reason = "not well-formed XML: text outside the root element";
      return false;
    }
  }
  // In fragment mode pugixml reports success even when there is no element, as with an empty
  // input, so that case has to be caught here.
  if (elements == 0) {
    reason = "not well-formed XML: no root element";
    return false;
  }
  if (elements > 1) {
    reason = "not well-formed XML: " + std::to_string(elements) + " top-level elements";
    return false;
  }
  return true;
}

// The root element when it has the expected name.
std::optional<pugi::xml_node> Root(const pugi::xml_document& document, std::string_view expected, std::string& reason) {
  // After ParseDocument there is exactly one candidate. The overload that takes a ready document
  // comes here without that check, so the test for a missing root matters there.
  pugi::xml_node root = document.document_element();
  if (!root) {
    reason = "the document has no root element";
    return std::nullopt;
  }
  // The comparison is exact, including case. The views are compared by content; comparing the raw
  // pointers would not do that.
  if (std::string_view(root.name()) != expected) {
    reason = "the root element is " + Tag(root.name()) + ", not " + Tag(expected);
    return std::nullopt;
  }
  return root;
}

// The element's own text: every text and CDATA child in order, child elements skipped.
std::string TextContent(pugi::xml_node element) {
  // A child element splits the surrounding text into separate nodes, so the pieces are joined.
  // Text a, a child element holding x, then CDATA c gives ac. An element without text gives an
  // empty string.
  std::string text;
  for (pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
  }
  return text;
}


// Decimal with an optional sign and surrounding white space, as XML integers are written.
int32_t ParseInt(std::string_view name, std::string_view raw) {
  // Only the parser sees the trimmed text; the error quotes the raw value, so stray white space
  // shows in the log.
  const std::optional<int32_t> value = NumberText::ParseInt32(TrimXmlSpace(raw));
  if (!value) throw TableError{Tag(name) + " is not a 32-bit integer: " + Quote(raw)};
  return *value;
}

// Accepts exactly the four spellings of an XML boolean. Case counts, so True is refused, and so is
// an empty value.
bool ParseBool(std::string_view name, std::string_view raw) {
  std::string_view text = TrimXmlSpace(raw);
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  throw TableError{Tag(name) + " is not true or false: " + Quote(raw)};
}

// The accepted spellings are those of ParseDecorationType; this adds the trimming and turns an
// unknown name into a TableError.
DecorationType ParseDecoration(std::string_view name, std::string_view raw) {
  std::optional<DecorationType> value = ParseDecorationType(TrimXmlSpace(raw));
  if (!value) throw TableError{Tag(name) + " names no decoration type: " + Quote(raw)};
  return *value;
}

// One named field of record R, read from a text: the tables below map XML names to members.
template <typename R>
using TextMember = std::optional<std::string> R::*;
template <typename R>
using IntMember = int32_t R::*;
template <typename R>
using BoolMember = bool R::*;

// Holds views only, so the arrays behind it must outlive it. The tables in this file point at
// constexpr arrays of static lifetime. A record without fields of some type leaves that span
// empty.
template <typename R>
struct FieldTable {
  std::span<const std::pair<std::string_view, TextMember<R>>> texts;
  std::span<const std::pair<std::string_view, IntMember<R>>> ints;
  std::span<const std::pair<std::string_view, BoolMember<R>>> bools;
};

// Stores `raw` in the field called `name`; false when the table has no such field.
template <typename R>
bool ReadField(R& record, const FieldTable<R>& table, std::string_view name, std::string_view raw) {
  // The lists are searched in turn and the first match ends the search, so a name belongs in one
  // list only. Matching is exact and case-sensitive.
  for (const auto& [field, member] : table.texts) {
    if (field == name) {
      // Text is stored untrimmed, unlike numbers and booleans. An empty value still fills the
      // optional, so it differs from nullopt.
      record.*member = std::string(raw);
      return true;
    }
  }
  for (const auto& [field, member] : table.ints) {
    if (field == name) {
      // The conversion runs before the assignment, so a value that throws leaves the member as it
      // was.
      record.*member = ParseInt(name, raw);
      return true;
    }
  }
  for (const auto& [field, member] : table.bools) {
    if (field == name) {
      record.*member = ParseBool(name, raw);
      return true;
    }
  }
  return false;
}

// ---- String table ----

XMLStringTable::StringTable ReadStringTable(pugi::xml_node root) {
  XMLStringTable::StringTable table;
  // Visits direct children called Entry in document order; other elements are passed over. Entries
  // with the same key are all kept, so choosing between them is left to the user of the table.
  for (pugi::xml_node element : root.children("Entry")) {
    XMLStringTable::TextEntry entry;
    // The test asks whether the attribute exists, not whether it has text: an empty key attribute
    // is still assigned, while a missing one leaves the member at its initial value.
    if (pugi::xml_attribute key = element.attribute("key")) entry.key = key.value();
    if (pugi::xml_attribute style = element.attribute("style")) entry.style = style.value();
    entry.value = TextContent(element);
    table.entries.push_back(std::move(entry));
  }
  return table;
}

// ---- Game languages ----

using Language = XMLGameLanguage::GameLanguage;

// The left side is the attribute name in the file and the right side the member. They can differ
// in case, as with name and Name, so both must be kept exact.
constexpr std::pair<std::string_view, TextMember<Language>> kLanguageTexts[] = {
    {"name", &Language::Name},
    {"uiText", &Language::uiText},
    {"id", &Language::id},
    {"code", &Language::code},
    {"description", &Language::description},
    {"platformCompare", &Language::platformCompare},
    {"charactersAllowed", &Language::charactersAllowed},
    {"ucaseCharactersAllowed", &Language::ucaseCharactersAllowed},
    {"chatCharactersAllowed", &Language::chatCharactersAllowed},
    {"chatPunctuationAllowed", &Language::chatPunctuationAllowed},
};
constexpr std::pair<std::string_view, BoolMember<Language>> kLanguageBools[] = {
    {"active", &Language::active},
    {"queueActive", &Language::queueActive},
};
// The empty braces mean that a language has no integer fields; its id is read as text.
constexpr FieldTable<Language> kLanguageFields{kLanguageTexts, {}, kLanguageBools};

XMLGameLanguage::GameLanguages ReadGameLanguages(pugi::xml_node root) {
  XMLGameLanguage::GameLanguages languages;
  int index = 0;
  for (pugi::xml_node element : root.children("GameLanguage")) {
    // Counted before the attributes are read, so positions in errors start at 1: a bad active
    // value in the second element is reported under 2.
    ++index;
    Language language;
    try {
      for (pugi::xml_attribute attribute : element.attributes()) {
        // The result is dropped on purpose of leniency: an attribute without a table row is
        // ignored, and its member keeps its initial value.
        ReadField(language, kLanguageFields, attribute.name(), attribute.value());
      }
    } catch (const TableError& error) {
      throw TableError{"<GameLanguage> " + std::to_string(index) + ": " + error.reason};
    }
    languages.GameLanguage.push_back(std::move(language));
  }
  return languages;
}

// ---- Shop ----

using ShopItem = XMLShop::ShopItem;

constexpr std::pair<std::string_view, TextMember<ShopItem>> kItemTexts[] = {
    {"Name", &ShopItem::Name},
    {"l10nNameKey", &ShopItem::l10nNameKey},
    {"l10nBlurbKey", &ShopItem::l10nBlurbKey},
    {"l10nValueKey", &ShopItem::l10nValueKey},
    {"l10nBannerKey", &ShopItem::l10nBannerKey},
};
constexpr std::pair<std::string_view, IntMember<ShopItem>> kItemInts[] = {
    {"id", &ShopItem::id},
    {"ManualSortId", &ShopItem::ManualSortId},
    {"ZeraPoints", &ShopItem::ZeraPoints},
    {"TPProductId", &ShopItem::TPProductId},
    {"ReferralsNeeded", &ShopItem::ReferralsNeeded},
    {"PackId", &ShopItem::PackId},
    {"PromotionalItemType", &ShopItem::PromotionalItemType},
    {"SimpleModelId", &ShopItem::SimpleModelId},
};
constexpr std::pair<std::string_view, BoolMember<ShopItem>> kItemBools[] = {
    {"OnSale", &ShopItem::OnSale},
    {"IsReferAFriend", &ShopItem::IsReferAFriend},
    {"IsPack", &ShopItem::IsPack},
    {"Consumable", &ShopItem::Consumable},
    {"IsHorizontalLayout", &ShopItem::IsHorizontalLayout},
    {"HideFromShop", &ShopItem::HideFromShop},
};
// Fields common to all kinds of shop item. What a kind adds is handled by its ReadOwnField
// overload.
constexpr FieldTable<ShopItem> kItemFields{kItemTexts, kItemInts, kItemBools};

// The fields a kind of item adds to the base; the overload for the nearest base is chosen.
bool ReadOwnField(ShopItem&, std::string_view, std::string_view) { return false; }

// Returning false means the name is not one of this kind's own, which sends the caller on to the
// common fields. A bad number throws instead, so it is not mistaken for an unknown name.
bool ReadOwnField(XMLShop::Pack& item, std::string_view name, std::string_view raw) {
  if (name != "PackInfoId") return false;
  item.PackInfoId = ParseInt(name, raw);
  return true;
}

bool ReadOwnField(XMLShop::AccountItem& item, std::string_view name, std::string_view raw) {
  if (name == "AvailableOnSteam") {
    item.AvailableOnSteam = ParseBool(name, raw);
  } else if (name == "MaxQuantity") {
    item.MaxQuantity = ParseInt(name, raw);
  } else {
    return false;
  }
  return true;
}

bool ReadOwnField(XMLShop::CurrencyItem& item, std::string_view name, std::string_view raw) {
  // The cast selects the AccountItem overload, so AvailableOnSteam and MaxQuantity work here too.
  // Without it the call would pick this same function and recurse without end.
  if (name != "TPCurrencyValue") return ReadOwnField(static_cast<XMLShop::AccountItem&>(item), name, raw);
  item.TPCurrencyValue = ParseInt(name, raw);
  return true;
}

bool ReadOwnField(XMLShop::ShopDecoration& item, std::string_view name, std::string_view raw) {
  if (name != "DecorationType") return false;
  item.decorationType = ParseDecoration(name, raw);
  return true;
}

bool ReadOwnField(XMLShop::Scroll& item, std::string_view name, std::string_view raw) {
  if (name == "MaxQuantity") {
    item.MaxQuantity = ParseInt(name, raw);
  } else if (name == "Multiplier") {
    item.Multiplier = ParseInt(name, raw);
  } else {
    return false;
  }
  return true;
}

// Builds one item from its child elements, each child being one field. The static type Item picks
// the ReadOwnField overload at compile time. A field given twice keeps the later value, and one
// that is absent keeps its initial value.
template <typename Item>
Item ReadItem(pugi::xml_node element) {
  Item item;
  for (pugi::xml_node child : element.children()) {
    if (child.type() != pugi::node_element) continue;
    std::string_view name = child.name();
    std::string raw = TextContent(child);
    // Own fields go first, so a kind can take over a name before the common table sees it.
    // ShopItem is spelled out because the record and the table would otherwise deduce different
    // types for R. A name unknown to both is ignored.
    if (!ReadOwnField(item, name, raw)) ReadField<ShopItem>(item, kItemFields, name, raw);
  }
  return item;
}

// Reads one list element into its slot of the shop; a repeated list element replaces the
// earlier one, as a field written twice would.
template <auto ShopField, auto ListField>
void ReadList(XMLShop::Shop& shop, pugi::xml_node element, std::string_view itemName) {
  auto& slot = shop.*ShopField;
  // Fills the slot before any item is read, so a list element without items gives an empty list,
  // while one absent from the file leaves the slot as it was.
  slot.emplace();
  auto& items = (*slot).*ListField;
  using Item = typename std::remove_reference_t<decltype(items)>::value_type;
  int index = 0;
  for (pugi::xml_node child : element.children()) {
    // Children with another name are skipped before the count, so the position in an error counts
    // matching items only. With a Note, a Pack and a bad Pack under ShopPacks, the error says item
    // 2.
    if (child.type() != pugi::node_element || std::string_view(child.name()) != itemName) continue;
    ++index;
    try {
      items.push_back(ReadItem<Item>(child));
    } catch (const TableError& error) {
      throw TableError{Tag(element.name()) + " item " + std::to_string(index) + ": " + error.reason};
    }
  }
}

using Shop = XMLShop::Shop;

// Connects a list element and the name of its items to the ReadList instance that fills the
// matching slot. The instances share one signature, so plain function pointers can stand in one
// array.
struct ShopListRow {
  std::string_view element;
  std::string_view item;
  void (*read)(Shop&, pugi::xml_node, std::string_view);
};

// Adding a list takes a row here, since ReadShop skips elements without one. Item names must match
// the file exactly and follow no single pattern: ShopPets holds Pet, ShopFloors holds Floors, and
// ShopMaps holds children also called ShopMaps. ShopCharacters and ShopSkins share an item name
// and a list type and differ only in the slot they fill.
constexpr ShopListRow kShopLists[] = {
    {"ShopCharacters", "Character", &ReadList<&Shop::shopCharacters, &XMLShop::ShopCharacters::Characters>},
    {"ShopSkins", "Character", &ReadList<&Shop::shopCharacterSkins, &XMLShop::ShopCharacters::Characters>},
    {"ShopPets", "Pet", &ReadList<&Shop::shopPets, &XMLShop::ShopPets::Pets>},
    {"ShopHouses", "House", &ReadList<&Shop::shopHouses, &XMLShop::ShopHouses::Houses>},
    {"ShopAccessories", "Accessory", &ReadList<&Shop::shopAccessories, &XMLShop::ShopAccessories::Accessories>},
    {"ShopPacks", "Pack", &ReadList<&Shop::shopPacks, &XMLShop::ShopPacks::Packs>},
    {"ShopAccountItems", "AccountItem", &ReadList<&Shop::shopAccountItems, &XMLShop::ShopAccountItems::AccountItems>},
    {"ShopCurrencyItems", "CurrencyItem", &ReadList<&Shop::shopCurrencyItems, &XMLShop::ShopCurrencyItems::CurrencyItems>},
    {"ShopAccountFeatures", "AccountFeature",
     &ReadList<&Shop::shopAccountFeatures, &XMLShop::ShopAccountFeatures::AccountFeatures>},
    {"ShopWallpapers", "Wallpapers", &ReadList<&Shop::shopWallpapers, &XMLShop::ShopWallpapers::Wallpapers>},
    {"ShopFloors", "Floors", &ReadList<&Shop::shopFloors, &XMLShop::ShopFloors::Floors>},
    {"ShopTrims", "Trims", &ReadList<&Shop::shopTrims, &XMLShop::ShopTrims::Trims>},
    {"ShopFloorDecorations", "FloorDecorations",
     &ReadList<&Shop::shopFloorDecorations, &XMLShop::ShopFloorDecorations::FloorDecorations>},
    {"ShopCornerDecorations", "CornerDecorations",
     &ReadList<&Shop::shopCornerDecorations, &XMLShop::ShopCornerDecorations::CornerDecorations>},
    {"ShopWallDecorations", "WallDecorations",
     &ReadList<&Shop::shopWallDecorations, &XMLShop::ShopWallDecorations::WallDecorations>},
    {"ShopPathways", "Pathways", &ReadList<&Shop::shopPathways, &XMLShop::ShopPathways::Pathways>},
    {"ShopLawnDecorations", "LawnDecorations",
     &ReadList<&Shop::shopLawnDecorations, &XMLShop::ShopLawnDecorations::LawnDecorations>},
    {"ShopDeathAnimations", "DeathAnimations",
     &ReadList<&Shop::shopDeathAnimations, &XMLShop::ShopDeathAnimations::DeathAnimations>},
    {"ShopMaps", "ShopMaps", &ReadList<&Shop::shopMaps, &XMLShop::ShopMaps::Maps>},
    {"ShopScrolls", "Scrolls", &ReadList<&Shop::shopScrolls, &XMLShop::ShopScrolls::Scrolls>},
    {"ShopCursedScrolls", "CursedScrolls", &ReadList<&Shop::shopCursedScrolls, &XMLShop::ShopCursedScrolls::CursedScrolls>},
    {"ShopPotions", "Potions", &ReadList<&Shop::shopPotions, &XMLShop::ShopPotions::Potions>},
    {"ShopTrinketBoostOrSkips", "ShopTrinketBoostOrSkips",
     &ReadList<&Shop::shopTrinketBoostOrSkips, &XMLShop::ShopTrinketBoostOrSkips::TrinketBoostOrSkips>},
};

// The order of lists in the file does not matter, as each is matched by name. A TableError from
// any list passes straight through, so no half-read shop is returned.
Shop ReadShop(pugi::xml_node root) {
  Shop shop;
  for (pugi::xml_node child : root.children()) {
    if (child.type() != pugi::node_element) continue;
    std::string_view name = child.name();
    for (const ShopListRow& row : kShopLists) {
      if (row.element == name) {
        row.read(shop, child, row.item);
        break;
      }
    }
  }
  return shop;
}

// Parses, checks the root and runs the table's reader; any refusal becomes one log line.
template <typename Result, typename Reader>
std::optional<Result> LoadTable(std::span<const std::uint8_t> bytes, std::string_view table, std::string_view rootName,
                                ILogger* logger, Reader read) {
  // Nodes are handles into this document, so it has to stay alive until the reader has returned.
  pugi::xml_document document;
  std::string reason;
  if (!ParseDocument(bytes, document, reason)) {
    Report(logger, table, reason);
    return std::nullopt;
  }
  std::optional<pugi::xml_node> root = Root(document, rootName, reason);
  if (!root) {
    Report(logger, table, reason);
    return std::nullopt;
  }
  // Only TableError becomes a log line; other exceptions, such as a failed allocation, go on to
  // the caller.
  try {
    return read(*root);
  } catch (const TableError& error) {
    Report(logger, table, error.reason);
    return std::nullopt;
  }
}

}  // namespace

std::optional<XMLStringTable::StringTable> XMLStringTable::Load(std::span<const std::uint8_t> bytes, ILogger* logger) {
  return LoadTable<StringTable>(bytes, "XMLStringTable", "StringTable", logger, &ReadStringTable);
}

// A document already in memory needs no second parse: it is read the same way from its root.
std::optional<XMLStringTable::StringTable> XMLStringTable::Load(const pugi::xml_document& document, ILogger* logger) {
  std::string reason;
  // The structural checks of ParseDocument are not run here. The tree is taken as the caller
  // parsed it, so whether an entry holding only white space keeps its text depends on the caller's
  // parse options.
  std::optional<pugi::xml_node> root = Root(document, "StringTable", reason);
  if (!root) {
    Report(logger, "XMLStringTable", reason);
    return std::nullopt;
  }
  // Needs no try block: ReadStringTable copies text without converting it and so raises no
  // TableError.
  return ReadStringTable(*root);
}

std::optional<XMLGameLanguage::GameLanguages> XMLGameLanguage::Load(std::span<const std::uint8_t> bytes,
                                                                    ILogger* logger) {
  // Languages are read from attributes, whereas shop items are read from child elements.
  return LoadTable<GameLanguages>(bytes, "XMLGameLanguage", "GameLanguages", logger, &ReadGameLanguages);
}

std::optional<XMLShop::Shop> XMLShop::Load(std::span<const std::uint8_t> bytes, ILogger* logger) {
  // An empty Shop element is accepted and gives a shop with no list filled in; only malformed XML,
  // a wrong root or a bad value gives nullopt.
  return LoadTable<Shop>(bytes, "XMLShop", "Shop", logger, &ReadShop);
}
