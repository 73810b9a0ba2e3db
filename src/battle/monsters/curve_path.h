#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace muster {

/// The arc that leapers and lobbed things follow instead of physics: a quadratic curve from the
/// first control point towards the third, bent by the second, sampled at t = 0, 1/N .. (N-1)/N.
/// The end point itself is not in the list. Reads the first three entries of `Game_Trans`.
std::vector<Vec3> ThirdOrder(const std::vector<Vec3>& Game_Trans, int samples);

/// The control point of a zombie's leap: half the way back behind its start, raised by 10 when
/// the start and the landing differ in height by 2 or more.
Vec3 LeapControlPoint(Vec3 start, Vec3 target);

}  // namespace muster
