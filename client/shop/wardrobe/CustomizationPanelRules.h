#pragma once
// The lobby wardrobe's (CustomizationPanel's) decisions, apart from its rows: which characters
// other seats hold, which scrolls each side offers and in which order, the one-role-per-slot
// rule across the ten slots, which slots the account owns, the trinket's role list and texts,
// and the messages the wardrobe sends. The panel draws what these say; the game server's
// answer stays authoritative.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/game/LobbyMessages.h"
#include "protocol/home/HomeData.h"
#include "rules/records/Customization.h"
#include "rules/records/OwnedItems.h"

class GameObservations;
class HomeScrollService;
struct ScrollDecoration;

namespace Game::Interface::Customization {

// The ten scroll slots: increase 0 to 4, decrease 5 to 9.
enum class ScrollEquipSelection : int32_t {
  EQUIP_INCREASE_SCROLL1 = 0,
  EQUIP_INCREASE_SCROLL2 = 1,
  EQUIP_INCREASE_SCROLL3 = 2,
  EQUIP_INCREASE_SCROLL4 = 3,
  EQUIP_INCREASE_SCROLL5 = 4,
  EQUIP_DECREASE_SCROLL1 = 5,
  EQUIP_DECREASE_SCROLL2 = 6,
  EQUIP_DECREASE_SCROLL3 = 7,
  EQUIP_DECREASE_SCROLL4 = 8,
  EQUIP_DECREASE_SCROLL5 = 9,
};

inline constexpr int kScrollSlotCount = 10;
inline constexpr int kIncreaseSlotCount = 5;
using ScrollSlots = std::array<int32_t, kScrollSlotCount>;

inline bool IsIncreaseSlot(int slot) { return slot >= 0 && slot < kIncreaseSlotCount; }
inline bool IsDecreaseSlot(int slot) { return slot >= kIncreaseSlotCount && slot < kScrollSlotCount; }

ScrollSlots SlotsOf(const PlayerCustomizationSelections& selections);
ScrollSlots SlotsOf(const Home::Data::UserInformation& account);
void WriteSlots(PlayerCustomizationSelections& selections, const ScrollSlots& slots);
void WriteSlots(Home::Data::UserInformation& account, const ScrollSlots& slots);

// What a scroll click sends: all ten slots, increase then decrease, in slot order.
ScrollEquipMessage EquipMessageFor(const ScrollSlots& slots);

// ---- characters

// The server's view of the lobby: the skin the local seat shows and the characters every other
// valid seat holds.
struct CharacterMarks {
  int32_t mySkin = 0;
  std::set<int32_t> taken;
};
CharacterMarks MarksFrom(const GameObservations& store, int32_t myPosition,
                         const std::function<int32_t(int32_t skinId)>& characterOfSkin);

// ---- scrolls

// A town-role scroll: its role wins with the town.
bool IsScrollZeraRoleScroll(const HomeScrollService& scrolls, int32_t scrollId);

struct ScrollRow {
  int32_t id = 0;
  int32_t count = 0;
  friend bool operator==(const ScrollRow&, const ScrollRow&) = default;
};
// One side's list: the no-scroll entry (count 1), the owned town-role scrolls by role name, then
// the other owned scrolls in inventory order. Scrolls with no count left are not offered; an
// owned id the catalogue does not know is left out with a log line.
std::vector<ScrollRow> ScrollList(bool increaseSide, const std::map<int32_t, int32_t>* owned, const HomeScrollService& scrolls);

// Whether any of the nine slots other than `slot` holds a scroll of the same role as `scrollId`
// (an empty slot counts as the no-scroll entry's role). The no-scroll entry is never excluded.
bool IsScrollEquippedInAnotherSlot(const ScrollSlots& slots, int slot, int32_t scrollId, const HomeScrollService& scrolls);

// ---- trinket

// The decorations the trinket list offers: the no-scroll entry, the town roles by role name,
// then the other roles in catalogue order; every role with an increase scroll, owned or not.
std::vector<const ScrollDecoration*> TrinketRoleList(const HomeScrollService& scrolls);

struct TrinketTexts {
  std::string levelAndTier;
  std::string progress;
  bool showProgress = true;
};
using Localize = std::function<std::string(std::string_view key)>;
TrinketTexts TrinketTextsFor(const Trinket& trinket, bool evolving, bool maxLevel, const Localize& l10n);

}  // namespace Game::Interface::Customization
