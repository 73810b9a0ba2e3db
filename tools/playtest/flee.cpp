// The bot's one move that is no fight: running away from a danger.

#include <cmath>

#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/object.h"
#include "playtest/bot.h"
#include "playtest/playthrough.h"

namespace muster::playtest {
namespace {

/// Gaining less than this on the danger in this long, the captain is caught in a corner of the
/// ground, where every way straight away is shut: it runs round by the ground's ways instead.
constexpr float kGainExpected = 1;
constexpr float kGainSeconds = 1;
/// A way round leads to a spot this much farther from the danger than the captain stands, and
/// is followed this long before it is chosen again.
constexpr float kWayRoundGain = 12;
constexpr float kWayRoundSeconds = 2;
/// A way round that passes nearer the danger than this is no way out.
constexpr float kDangerClearance = 6;
constexpr int kWaysRound = 16;
constexpr float kTurn = 6.2831853f;
/// A spot that a way reaches this near counts as reached.
constexpr float kReached = 2;
constexpr float kCornerReached = 1.5f;

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

float PathLength(const std::vector<Vec3>& way) {
  float length = 0;
  for (size_t i = 1; i < way.size(); ++i) length += Distance(way[i - 1], way[i]);
  return length;
}

/// Whether the way keeps clear of the danger all along, corner to corner.
bool KeepsClear(const std::vector<Vec3>& way, Vec3 danger) {
  for (size_t i = 1; i < way.size(); ++i) {
    const Vec3 a = Flat(way[i - 1]);
    const Vec3 b = Flat(way[i]);
    const Vec3 leg = b - a;
    const float length = Dot(leg, leg);
    const float t = length > 0 ? std::clamp(Dot(Flat(danger) - a, leg) / length, 0.0f, 1.0f) : 0;
    if (Distance(a + leg * t, Flat(danger)) < kDangerClearance) return false;
  }
  return true;
}

}  // namespace

std::optional<Vec3> Bot::WayRound(Vec3 me, Vec3 danger) {
  const float now = Distance(Flat(me), Flat(danger));
  std::optional<Vec3> best;
  float shortest = 1e9f;
  for (int i = 0; i < kWaysRound; ++i) {
    const float angle = kTurn * static_cast<float>(i) / kWaysRound;
    const Vec3 spot = danger + Vec3(std::sin(angle), 0, std::cos(angle)) * (now + kWayRoundGain);
    const std::vector<Vec3> way = Navigation::Instance().FindPath(me, spot);
    if (way.size() < 2 || Distance(Flat(way.back()), Flat(spot)) > kReached) continue;
    if (!KeepsClear(way, danger)) continue;
    const float length = PathLength(way);
    if (length >= shortest) continue;
    shortest = length;
    for (const Vec3& corner : way) {
      if (Distance(Flat(corner), Flat(me)) > kCornerReached) {
        best = corner;
        break;
      }
    }
  }
  return best;
}

namespace {

/// Where a captain in flight heads, frame by frame: straight away while it gains on the danger,
/// round by the ground's ways for a while once it has stopped gaining.
class Flight {
 public:
  Vec3 Way(Vec3 me, Vec3 danger, int frame) {
    const int gainFrames = static_cast<int>(kGainSeconds / Playthrough::kFrameSeconds);
    const float gap = Distance(Flat(me), Flat(danger));
    // Now and then: held in a corner, look for the way round to open ground.
    if (frame % gainFrames == 0) {
      if (lastGap_ >= 0 && gap - lastGap_ < kGainExpected && roundLeft_ <= 0)
        Aim(me, danger, static_cast<int>(kWayRoundSeconds / Playthrough::kFrameSeconds));
      lastGap_ = gap;
    }
    if (roundLeft_ > 0 && Distance(Flat(me), Flat(corner_)) <= kCornerReached)
      Aim(me, danger, roundLeft_);
    // Straight away in the open; along the wall or round it where one stands in the way.
    if (roundLeft_ <= 0) return Bot::RunningWay(me, danger);
    --roundLeft_;
    return Normalized(Flat(corner_) - Flat(me) + Vec3(1e-4f, 0, 0));
  }

 private:
  /// Heads for the next corner of a way round, for `frames` more frames, or straight away again
  /// where there is none.
  void Aim(Vec3 me, Vec3 danger, int frames) {
    const std::optional<Vec3> next = Bot::WayRound(me, danger);
    roundLeft_ = next ? frames : 0;
    if (next) corner_ = *next;
  }

  float lastGap_ = -1;
  int roundLeft_ = 0;
  Vec3 corner_{0};
};

}  // namespace

bool Bot::RunFrom(const std::function<std::optional<Vec3>()>& danger, float seconds,
                  const std::function<bool()>& done) {
  const int frames = static_cast<int>(std::ceil(seconds / Playthrough::kFrameSeconds));
  Flight flight;
  for (int frame = 0; frame < frames; ++frame) {
    if (done()) {
      Release();
      return true;
    }
    const Ref<SoldierMgr> squad = SoldierMgr::Find();
    const std::optional<Vec3> from = danger();
    std::optional<Vec3> away;
    if (from && squad && squad->_captain)
      away = flight.Way(squad->_captain->position(), *from, frame);
    Steer(away);
    playthrough_.StepFrames(1);
  }
  Release();
  playthrough_.StepFrames(1);
  return done();
}

}  // namespace muster::playtest
