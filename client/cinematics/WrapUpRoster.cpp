/*
 * Turns the game's results into the roster's cells in one pass: seats outside 0 to 14 are logged
 * and dropped, the rest are sorted by seat, and each slot is then either filled or hidden. Nothing
 * is carried over between calls but the count of shown cells, so null results simply hide every
 * cell.
 */
#include "client/cinematics/WrapUpRoster.h"

#include <algorithm>
#include <string>

#include "client/cinematics/AnimationWrapper.h"
#include "client/cinematics/CinematicCast.h"
#include "client/shell/ClientRoleExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"
#include "rules/records/DeathRecords.h"

namespace {

// The seats a game has (fifteen, from 0): a seat past them is a fault of the results, not a
// player.
constexpr int32_t kFirstSeat = 0, kLastSeat = 14;
constexpr platform::Color kDimmed{0.42f, 0.42f, 0.48f, 1};

}  // namespace

void WrapUpRoster::Show(const GameResults* results) {
  std::vector<GameResults::PlayerEntry> entries;
  if (results)
    for (const GameResults::PlayerEntry& entry : results->entries) {
      if (entry.playerId < kFirstSeat || entry.playerId > kLastSeat) {
        platform::PlatformLog(platform::LogLevel::Warning,
                              "WrapUpRoster: results name seat " + std::to_string(entry.playerId) + ", which no game has; left out");
        continue;
      }
      entries.push_back(entry);
    }
  // Two entries with the same seat keep the order the results had them in, and both take a cell.
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.playerId < b.playerId; });
  // Entries past the last slot are dropped without a log line: 16 entries for 15 slots show 15.
  shown_ = std::min(entries.size(), slots.size());
  for (size_t i = 0; i < slots.size(); ++i) {
    Slot& slot = slots[i];
    if (platform::GameObject* cell = slot.cell.Get()) cell->SetActive(i < shown_);
    if (i >= shown_) continue;
    const GameResults::PlayerEntry& entry = entries[i];
    if (platform::TextLabel* name = slot.name.Get()) name->SetText(CinematicCast::Named("%name%", entry.playerId));
    if (platform::TextLabel* role = slot.role.Get()) role->SetText(ClientRoleExtensions::ToColorizedDisplayString(entry.role, entry.factionType));
    if (platform::Image* mark = slot.winnerMark.Get()) mark->gameObject()->SetActive(entry.won);
    AnimationWrapper* figure = slot.figure.Get();
    if (!figure) continue;
    figure->SwapWithCharacter(CinematicCast::SkinOf(entry.playerId), true);
    // Winners keep the skin's own colours. The tint works on the figure's model, so it has to come
    // after the swap; it reaches inactive graphics too.
    if (entry.won) continue;
    std::vector<platform::Graphic*> graphics;
    if (platform::GameObject* model = figure->model()) model->GetComponentsInChildren(graphics, true);
    for (platform::Graphic* graphic : graphics) graphic->SetColor(kDimmed);
  }
}
