#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/vector.h"

namespace muster::playtest {

class Playthrough;

/// A sensible player of a battle who only ever touches the stick: it keeps the zombies at arm's
/// length, runs to waiting roles so that they join, and walks over loot; in an escape it heads
/// for the exit that the beacon marks, and steps out and in again until the exit takes it. It
/// looks at the world as a player looks at the screen, and changes nothing in it.
class Bot {
 public:
  explicit Bot(Playthrough& playthrough) : playthrough_(playthrough) {}
  ~Bot();
  Bot(const Bot&) = delete;
  Bot& operator=(const Bot&) = delete;

  /// Plays for that many seconds of game time, or until `done` holds; answers whether it did.
  bool Fight(float seconds, const std::function<bool()>& done = {});
  /// Pushes the stick straight away from where `danger` answers, as a player runs out of a
  /// boss's reach, for that many seconds of game time or until `done` holds; answers whether it
  /// did. A wall in the way turns it along the wall, as far from the danger as it leads; caught
  /// in a corner, it runs round by the ground's ways to open ground.
  bool RunFrom(const std::function<std::optional<Vec3>()>& danger, float seconds,
               const std::function<bool()>& done);
  /// Lets go of the stick.
  void Release();

  /// Where the captain should head, from what it sees: a unit direction on the ground, or none
  /// to stand and shoot.
  struct Sight {
    Vec3 captain{0};
    std::vector<Vec3> zombies;
    std::vector<Vec3> waiting;
    std::vector<Vec3> loot;
    Vec3 home{0};
    /// How far the captain can go along a way before a wall; without it, as far as it likes.
    std::function<float(Vec3)> room;
    /// Where to head first on the way to a point; without it, straight there.
    std::function<Vec3(Vec3)> via;
    std::optional<Vec3> previous;
    /// An escape's exit, and a point back along the way from it, where to step out to.
    std::optional<Vec3> exit;
    Vec3 outside{0};
    bool leaving = false;
    /// The nearest enemy has stood for a while: go to it rather than wait for it.
    bool closingIn = false;
  };
  static std::optional<Vec3> Choose(const Sight& sight);
  /// The way all round that leads farthest from `danger` in a short run, round the walls.
  static Vec3 RunningWay(Vec3 me, Vec3 danger);
  /// Where to head first, over the ground's ways, for the nearest spot well farther from
  /// `danger` that is reached without passing near it; none where no such way exists.
  static std::optional<Vec3> WayRound(Vec3 me, Vec3 danger);
  /// The way all round along which the captain's whole body goes farthest before a wall.
  static Vec3 WidestWay(Vec3 captain);

 private:
  /// Looks, chooses a way and pushes the stick; held against a wall, turns aside for a while.
  void Decide();
  void Steer(std::optional<Vec3> direction);
  static Sight Look();
  /// Keeps count of how long the captain has stood while the nearest enemy stood too.
  void WatchTheStill(const Sight& sight, bool moving, float seconds);

  Playthrough& playthrough_;
  std::optional<Vec2> pressed_;
  std::optional<Vec3> heading_;
  Vec3 lastCaptain_{0};
  float stuckFor_ = 0;
  float turnFor_ = 0;
  int turns_ = 0;
  /// Times held since the last free run, and the way out that it chose when held too often.
  int heldTimes_ = 0;
  float freeFor_ = 0;
  bool outTheWidest_ = false;
  Vec3 wayOut_{0};
  bool leaving_ = false;
  float standingFor_ = 0;
  Vec3 standsAt_{0};
  bool closingIn_ = false;
};

}  // namespace muster::playtest
