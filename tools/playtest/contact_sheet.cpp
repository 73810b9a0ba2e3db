/*
 * Averages pictures down to cell size and lays them out on one sheet. The sheet builder passes
 * each picture through `Shrink`, then copies the result row by row into its cell. Neither function
 * keeps state between calls.
 */
#include "playtest/contact_sheet.h"

#include <algorithm>

namespace muster::playtest {
namespace {

const Rgba kSheetBackground{20, 28, 46, 255};
constexpr int kGap = 8;

}  // namespace

Bitmap Shrink(const Bitmap& picture, int maxWidth, int maxHeight) {
  // The 1.0 keeps a small picture at its own size instead of enlarging it.
  const double scale =
      std::min({1.0, double(maxWidth) / picture.width, double(maxHeight) / picture.height});
  const int width = std::max(1, int(picture.width * scale));
  const int height = std::max(1, int(picture.height * scale));
  Bitmap shrunk(width, height);
  for (int y = 0; y < height; ++y) {
    const int top = y * picture.height / height;
    // These integer bounds tile the source without gaps: 5 rows shrunk to 2 give rows 0-1 and 2-4.
    const int bottom = std::max(top + 1, (y + 1) * picture.height / height);
    for (int x = 0; x < width; ++x) {
      const int left = x * picture.width / width;
      const int right = std::max(left + 1, (x + 1) * picture.width / width);
      Vec4 sum(0);
      for (int sy = top; sy < bottom; ++sy) {
        for (int sx = left; sx < right; ++sx) {
          const Rgba& pixel = picture.at(sx, sy);
          sum += Vec4(pixel.r, pixel.g, pixel.b, pixel.a);
        }
      }
      shrunk.at(x, y) = Rgba::From(sum / float((bottom - top) * (right - left)) / 255.0f);
    }
  }
  return shrunk;
}

Bitmap MakeContactSheet(const std::vector<const Bitmap*>& pictures, int columns, int cellWidth,
                        int cellHeight) {
  const int count = int(pictures.size());
  // Rounds up, so 7 pictures in 6 columns take 2 rows; `columns` must not be zero, and an empty
  // list still gets one blank row.
  const int rows = std::max(1, (count + columns - 1) / columns);
  Bitmap sheet(kGap + columns * (cellWidth + kGap), kGap + rows * (cellHeight + kGap),
               kSheetBackground);
  for (int i = 0; i < count; ++i) {
    const Bitmap cell = Shrink(*pictures[i], cellWidth, cellHeight);
    const int left = kGap + (i % columns) * (cellWidth + kGap) + (cellWidth - cell.width) / 2;
    const int top = kGap + (i / columns) * (cellHeight + kGap) + (cellHeight - cell.height) / 2;
    for (int y = 0; y < cell.height; ++y) {
      // Relies on the pixels of a row lying side by side in memory.
      std::copy_n(&cell.at(0, y), cell.width, &sheet.at(left, top + y));
    }
  }
  return sheet;
}

}  // namespace muster::playtest
