/*
 * Evaluates the keys of a clip at a given time and poses a skeleton with them. SampleKeys pads the
 * keys through Extended, finds the two around the time and joins them with a cubic whose end
 * slopes come from Slope. PoseBones samples the moves, turns and scales of each bone, chains them
 * from parent to child, and then takes the rest positions out again.
 */
#include "bake/models/clip_curves.h"

#include <vector>

namespace muster::bake {
namespace {

struct Point {
  float time;
  Vec3 value;
};

/// The keys, with one more at each end: a copy from the next round for a loop, a held value else.
std::vector<Point> Extended(std::span<const BoneKey> keys, Vec3 BoneKey::*property, float length,
                            bool loop) {
  std::vector<Point> points;
  for (const BoneKey& key : keys) points.push_back({key.time, key.*property});
  if (loop) {
    // A last key at the very end repeats the first. Two keys come from each neighbouring round,
    // so that the slopes at the seam match.
    constexpr float kSameTime = 1e-4f;
    // In a loop of length 2, keys at 0, 0.5 and 2 lose the last one. The padding then gives -2,
    // -1.5, 0, 0.5, 2 and 2.5, so the first key returns at 2.
    if (points.size() > 1 && points.back().time >= length - kSameTime &&
        points.front().time <= kSameTime) {
      points.pop_back();
    }
    // A copy, because `points` grows at both ends while the round is read.
    const std::vector<Point> round = points;
    for (size_t i = 0; i < std::min<size_t>(2, round.size()); ++i) {
      const Point& before = round[round.size() - 1 - i];
      points.insert(points.begin(), {before.time - length, before.value});
      points.push_back({round[i].time + length, round[i].value});
    }
  } else {
    // The held value makes the slope at the first and last key zero, so the curve sets off and
    // arrives gently.
    points.insert(points.begin(), {points.front().time - 1, points.front().value});
    points.push_back({points.back().time + 1, points.back().value});
  }
  return points;
}

/// The slope at a key: zero at a turning point, and never steep enough to overshoot.
float Slope(float before, float here, float after, float timeBefore, float timeAfter) {
  const float in = (here - before) / timeBefore, out = (after - here) / timeAfter;
  if (in * out <= 0) return 0;
  const float slope = (after - before) / (timeBefore + timeAfter);
  // A cubic whose end slopes stay within three times the straight slope cannot leave the range of
  // its two keys. For values 0, 1, 10 one second apart, the mean slope 5 is cut to 3.
  const float limit = 3 * std::min(std::abs(in), std::abs(out));
  return std::clamp(slope, -limit, limit);
}

}  // namespace

Vec3 SampleKeys(std::span<const BoneKey> keys, Vec3 BoneKey::*property, float time, float length,
                bool loop) {
  // The keys must not be empty and must be in order of time.
  if (keys.size() == 1) return keys.front().*property;
  const std::vector<Point> points = Extended(keys, property, length, loop);
  // Stops at the first point later than `time`, or at the last point, so that a and b enclose the
  // time.
  size_t next = 1;
  while (next + 1 < points.size() && points[next].time <= time) ++next;
  const Point& a = points[next - 1];
  const Point& b = points[next];
  const float span = std::max(b.time - a.time, 1e-6f);
  const float t = std::clamp((time - a.time) / span, 0.0f, 1.0f);
  const Point& beforeA = points[next >= 2 ? next - 2 : 0];
  const Point& afterB = points[std::min(next + 1, points.size() - 1)];
  Vec3 result;
  for (int axis = 0; axis < 3; ++axis) {
    const float slopeA = next >= 2 ? Slope(beforeA.value[axis], a.value[axis], b.value[axis],
                                           std::max(a.time - beforeA.time, 1e-6f), span)
                                   : 0;
    const float slopeB = next + 1 < points.size()
                             ? Slope(a.value[axis], b.value[axis], afterB.value[axis], span,
                                     std::max(afterB.time - b.time, 1e-6f))
                             : 0;
    const float t2 = t * t, t3 = t2 * t;
    // A cubic Hermite curve. The slopes are per second while t runs from 0 to 1, hence the factor
    // `span`.
    result[axis] = (2 * t3 - 3 * t2 + 1) * a.value[axis] + (t3 - 2 * t2 + t) * span * slopeA +
                   (-2 * t3 + 3 * t2) * b.value[axis] + (t3 - t2) * span * slopeB;
  }
  return result;
}

std::vector<Mat4> PoseBones(const BakedModel& model, const BakedClip* clip, float time) {
  std::vector<Mat4> world(model.bones.size());
  for (size_t i = 0; i < model.bones.size(); ++i) {
    const Bone& bone = model.bones[i];
    const Vec3 parentAt = bone.parent < 0 ? Vec3(0) : model.bones[bone.parent].position;
    Vec3 move(0), turn(0), scale(1);
    const BoneTrack* track = nullptr;
    if (clip) {
      for (const BoneTrack& candidate : clip->tracks) {
        // If several tracks name the same bone, the last one counts.
        if (candidate.bone == int(i)) track = &candidate;
      }
    }
    if (track) {
      const auto sample = [&](const std::vector<BoneKey>& keys, Vec3 BoneKey::*property,
                              Vec3 rest) {
        return keys.empty() ? rest : SampleKeys(keys, property, time, clip->length, clip->loop);
      };
      move = sample(track->moves, &BoneKey::move, move);
      turn = sample(track->turns, &BoneKey::turn, turn);
      scale = sample(track->scales, &BoneKey::scale, scale);
    }
    const Mat4 local = Compose(bone.position - parentAt + move, Euler(turn), scale);
    // The parent's matrix must be finished by now, which holds because parents come before their
    // children.
    world[i] = bone.parent < 0 ? local : world[bone.parent] * local;
  }
  for (size_t i = 0; i < world.size(); ++i) {
    // Done in a second pass, since children need their parent's matrix with its position still in
    // it. Without a clip this leaves the identity.
    world[i] = world[i] * Compose(-model.bones[i].position, kNoRotation, Vec3(1));
  }
  return world;
}

}  // namespace muster::bake
