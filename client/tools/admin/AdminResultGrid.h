#pragma once
// The result grids of the staff tabs: cells fill the grid row by row in creation order (a
// header row first), and the grid's content grows to hold them so it scrolls both ways.

#include <cstdint>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

template <typename Cell>
void LayOutResultGrid(const std::vector<platform::Ref<Cell>>& cells, int32_t columnCount, platform::Vector2 cellSize,
                      platform::RectTransform* grid) {
  const int32_t columns = columnCount > 0 ? columnCount : 1;
  for (size_t i = 0; i < cells.size(); ++i) {
    Cell* cell = cells[i].Get();
    if (!cell) continue;
    auto* rect = dynamic_cast<platform::RectTransform*>(cell->gameObject()->transform());
    if (!rect) continue;
    const auto column = static_cast<float>(static_cast<int32_t>(i) % columns);
    const auto row = static_cast<float>(static_cast<int32_t>(i) / columns);
    rect->SetAnchoredPosition({cellSize.x * (column + 0.5f), -cellSize.y * (row + 0.5f)});
  }
  if (!grid) return;
  const auto rows = static_cast<float>((cells.size() + static_cast<size_t>(columns) - 1) / static_cast<size_t>(columns));
  grid->SetSizeDelta({cellSize.x * static_cast<float>(columns), cellSize.y * rows});
}
