#include "battle/squad/formation.h"

#include <cmath>

#include "engine/math/random.h"

namespace muster {

namespace {

Vec3 GridSlot(int myid, int columns) {
  // Whole rows: slots fill a row of `columns` along x before the next row along z.
  const int row = myid / columns;
  const int column = myid % columns;
  return Vec3(static_cast<float>(column), 0, static_cast<float>(row));
}

}  // namespace

Vec3 Formation::Compute(int myid, int allCount, FormationType formationType) {
  switch (formationType) {
    case FormationType::Will: {
      const float a = RandomFloat(-1, 1);
      const float b = RandomFloat(-1, 1);
      return Vec3(a, 0, b);
    }
    case FormationType::Square:
      return GridSlot(myid, std::max(1, static_cast<int>(std::sqrt(static_cast<float>(allCount)))));
    case FormationType::Rank:
      return GridSlot(myid, std::max(1, Col));
    case FormationType::Surround: {
      // Integer degrees, as the followers have always been spread: the captain's slot 0 is
      // counted in, so they sit a step round from the right axis.
      const int degrees = allCount == 1 ? 0 : (myid * 360 + 360) / (allCount - 1);
      return AngleAxis(static_cast<float>(degrees), kUp) * kRight;
    }
    default:
      return kForward * static_cast<float>(myid);
  }
}

}  // namespace muster
