/*
 * Times 200 frames of a crowded scene and holds their median below 2 ms. A timed frame takes in
 * the moves, the thirteen sphere queries and the `StepFrames` call, so a slowdown in any of these
 * counts.
 */
#include <chrono>

#include "engine/physics/physics_fixture.h"

namespace muster {
namespace {

using PhysicsBudget = PhysicsTest;

// A busy fight: a hundred zombies on the move, forty bullets in flight, and the squad scanning.
TEST_F(PhysicsBudget, ABusyFightStepsWithinAMillisecondOrTwo) {
  std::vector<CapsuleCollider*> zombies;
  zombies.reserve(100);
  for (int i = 0; i < 100; ++i) {
    // A grid of ten by ten, 8 apart: zombie 37 is in column 7 and row 3, at x = 16, z = -16.
    zombies.push_back(&Add<CapsuleCollider>(fmt::format("zombie{}", i),
                                            {-40 + (i % 10) * 8.0f, 1, -40 + (i / 10) * 8.0f}));
  }
  std::vector<SphereCollider*> bullets;
  bullets.reserve(40);
  for (int i = 0; i < 40; ++i) {
    bullets.push_back(&Sphere(fmt::format("bullet{}", i), {-40 + i * 2.0f, 1, -45}, 0.2f));
    bullets.back()->SetTrigger(true);
    bullets.back()->object().AddComponent<ContactLog>();
  }
  for (int i = 0; i < 10; ++i) Box(fmt::format("house{}", i), {i * 9.0f - 45, 2, 0}, {4, 4, 4}, 9);

  std::vector<double> milliseconds;
  milliseconds.reserve(200);
  size_t found = 0;
  for (int frame = 0; frame < 200; ++frame) {
    const auto begin = std::chrono::steady_clock::now();
    for (CapsuleCollider* zombie : zombies) zombie->object().MoveBy({0, 0, 0.05f});
    for (SphereCollider* bullet : bullets) {
      bullet->object().MoveBy({0, 0, 0.9f});
      // Past z = 45 a bullet goes back by 90, so the forty stay in flight for the whole run.
      if (bullet->position().z > 45) bullet->object().MoveBy({0, 0, -90});
    }
    for (int scan = 0; scan < 13; ++scan) {
      found += physics().OverlapSphere({scan * 6.0f - 39, 1, frame * 0.2f - 40}, 20).size();
    }
    StepFrames(1);
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
            .count());
  }
  std::sort(milliseconds.begin(), milliseconds.end());
  // The median hardly moves for a few slow frames caused by other work on the machine, which would
  // drag a mean up.
  const double median = milliseconds[milliseconds.size() / 2];
  RecordProperty("median_frame_ms", std::to_string(median));
  EXPECT_LT(median, 2.0);
  EXPECT_GT(found, 0u);
}

}  // namespace
}  // namespace muster
