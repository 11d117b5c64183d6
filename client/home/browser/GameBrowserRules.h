#pragma once
// The custom-game browser's rules, without a scene: a row's counts per alignment and its player
// count line, which buttons a state allows, the refresh button's lock, which game a join click
// asks for, and the deck preview's rows (groups, order, separators, stripes, bans, row cap).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/home/HomeData.h"
#include "rules/decks/RoleDeckBuilder.h"
#include "rules/roles/RoleEnums.h"

namespace GameBrowserRules {

// ---- one row of the game list ----
struct RoleCounts {
  int town = 0;
  int coven = 0;
  int neutral = 0;
  int any = 0;
  int modifiers = 0;
  bool operator==(const RoleCounts&) const = default;
};
// Cards count as modifiers, buckets under their bucket's alignment, roles under theirs; values
// of other alignments or of no kind count nowhere.
RoleCounts CountRoles(const std::vector<int32_t>& roleList);
// "{current} / {seats}": the seats are the deck's roles without its modifier cards.
std::string PlayerCountText(const Home::Data::GameBrowserGameEntry& entry);
// The title, or "Unnamed Game" when the game has none.
std::string DescriptionText(const Home::Data::GameBrowserGameEntry& entry);

// ---- buttons ----
struct Buttons {
  bool join = false;
  bool create = false;
  bool joinRandom = false;
  bool operator==(const Buttons&) const = default;
};
// The ranked queue or a request under way blocks all three; join needs a selection.
Buttons ValidateButtons(bool inRankedQueue, bool blocking, bool hasSelection);
// Right after a selection the join button also needs a game the server lets the player join.
bool JoinAfterSelect(bool inRankedQueue, bool canJoin);

// The refresh button's lock: each disable keeps it off for kSeconds counted from the next frame;
// a disable while locked does not restart the count.
class RefreshLock {
 public:
  static constexpr float kSeconds = 2.0f;
  void Disable() { interactable_ = false; }
  void Tick(float deltaSeconds);
  bool Interactable() const { return interactable_; }
  float SpamTimer() const { return spamTimer_; }

 private:
  bool interactable_ = true;
  float spamTimer_ = 0;
};

// The game a join asks for at the moment it is sent: the selected row's entry, by its id. No
// selection, or a row that shows no entry any more (the list shrank during the wait), asks for
// nothing.
std::optional<int32_t> GameToJoin(std::optional<size_t> selectedRow,
                                  const std::vector<Home::Data::GameBrowserGameEntry>& entries);

// ---- the deck preview ----
inline constexpr size_t MAX_ITEMS = 30;

// The display order: modifier cards, then town roles and buckets, coven, neutral, vampire,
// cursed soul and any buckets, each group sorted by role name; values of no group are left out.
std::vector<Role> GetSortedRoleDeck(const RoleDeckBuilder& deck);

struct DeckRow {
  enum class Kind { Role, Separator, BanSeparator };
  Kind kind = Kind::Role;
  Role role = Role::NONE;
  bool isBan = false;
  bool stripe = false;
  bool operator==(const DeckRow&) const = default;
};
// At most MAX_ITEMS rows; what does not fit is left out, and `overflow` (when given) gets the
// line to log for it.
std::vector<DeckRow> DeckRows(const RoleDeckBuilder& deck, std::string* overflow = nullptr);

}  // namespace GameBrowserRules
