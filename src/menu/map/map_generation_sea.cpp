// The things of the sea that stand in the empty cells in and round a chapter's grid.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <utility>

#include "engine/scene/templates.h"
#include "menu/map/map_generation.h"

namespace muster {
namespace {

// The sea round the points: rows below the first and past the last, a share of the empty cells
// that hold something, and how far a thing may stand off its cell's middle.
constexpr int kSeaRowsBefore = 3;
constexpr int kSeaRowsAfter = 5;
constexpr uint32_t kSeaPropPercent = 30;
constexpr Vec2 kSeaShift{6, 3};

// A draw that depends on the chapter and the cell alone.
uint32_t CellDraw(uint32_t chapter, int column, int row) {
  uint32_t draw = chapter * 2654435761u ^ static_cast<uint32_t>(column + 1000) * 2246822519u ^
                  static_cast<uint32_t>(row + 1000) * 3266489917u;
  draw ^= draw >> 15;
  draw *= 2246822519u;
  draw ^= draw >> 13;
  return draw;
}

// Six bits of a draw as a share from -1 to 1.
float ShiftOf(uint32_t bits) { return static_cast<float>(bits % 64) / 31.5f - 1; }

}  // namespace

void MapGeneration::DecorateSea() {
  ClearSea();
  std::set<std::pair<int, int>> taken;
  int firstColumn = std::numeric_limits<int>::max();
  int lastColumn = std::numeric_limits<int>::min();
  int lastRow = 0;
  for (const StageStruct& record : stageData) {
    if (record.Coordinate.size() < 2) continue;
    const int column = record.Coordinate[0];
    const int row = record.Coordinate[1];
    taken.insert({column, row});
    firstColumn = std::min(firstColumn, column);
    lastColumn = std::max(lastColumn, column);
    lastRow = std::max(lastRow, row);
  }
  if (sea_props.empty() || taken.empty()) return;
  const uint32_t chapter = static_cast<uint32_t>(stageData.front().Chapter_ID);
  for (int row = -kSeaRowsBefore; row <= lastRow + kSeaRowsAfter; ++row) {
    for (int column = firstColumn - 1; column <= lastColumn + 1; ++column) {
      if (taken.contains({column, row})) continue;
      const uint32_t draw = CellDraw(chapter, column, row);
      if (draw % 100 >= kSeaPropPercent) continue;
      const Ref<Object>& original = sea_props[(draw / 100) % sea_props.size()];
      if (!original) continue;
      const Ref<Object> prop = Instantiate(original, object());
      const Vec3 offset{ShiftOf(draw >> 8) * kSeaShift.x, 0, ShiftOf(draw >> 14) * kSeaShift.y};
      prop->SetLocalPosition(RelativePosition({column, row}) + offset);
      prop->SetLocalScale(public_map_scale);
      prop->SetEulerAngles(Vec3(0, static_cast<float>((draw >> 20) % 360), 0));
      prop->SetActive(true);
      seaProps_.push_back(prop);
    }
  }
}

void MapGeneration::ClearSea() {
  for (const Ref<Object>& prop : seaProps_)
    if (prop) Destroy(prop);
  seaProps_.clear();
}

}  // namespace muster
