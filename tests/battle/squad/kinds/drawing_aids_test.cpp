/*
 * Checks the shapes drawn as aids on the battlefield, a filled sector and a rectangle outline, and
 * the wisp that flies along a curve. The drawing helpers are static and are judged by the
 * vertices, indices and line points they leave behind. The wisp is a component whose flight runs
 * as a routine over stepped time and reports its end through a flag.
 */
#include <gtest/gtest.h>

#include "battle/squad/kinds/sector_mesh.h"
#include "battle/squad/kinds/shield_bubble.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace muster {
namespace {

using DrawingAids = EngineTest;

TEST_F(DrawingAids, TheSectorIsOneSharedFanRedrawnByEachCall) {
  struct Case {
    size_t vertices, triangles;
  };
  // A fan of n corners has n - 2 triangles of three indices each, so 6 corners give 4 triangles
  // and 12 indices. With fewer than three corners the count must stop at 0, as an unsigned 1 - 2
  // would wrap round.
  for (const Case c : {Case{3, 1}, Case{2, 0}, Case{1, 0}, Case{6, 4}}) {
    const Ref<Object> sector = DrawSectorSolid::CreateMesh(std::vector<Vec3>(c.vertices, Vec3(0)));
    EXPECT_EQ(sector->Require<MeshRenderer>().mesh()->indices().size(), c.triangles * 3)
        << c.vertices << " corners";
  }
  const Ref<Object> holder = Object::Create("Holder");
  const Ref<Object> first = DrawSectorSolid::ToDrawSectorSolid(*holder, Vec3(0), 90, 5);
  const Ref<Object> second = DrawSectorSolid::ToDrawSectorSolid(*holder, Vec3(0), 30, 5);
  EXPECT_EQ(first, second);
  const std::vector<Vertex>& fan = second->Require<MeshRenderer>().mesh()->vertices();
  // Vertex 0 is the apex and 1 to 101 are the rim, so 51 is the middle of the rim, straight ahead
  // at z = 5.
  ASSERT_EQ(fan.size(), 102u) << "the apex and a rim from edge to edge";
  // The facing is +z: the edges lie 15 degrees to either side of it.
  EXPECT_NEAR(fan[1].position.x, -5 * std::sin(glm::radians(15.0f)), 1e-4f);
  EXPECT_NEAR(fan.back().position.x, 5 * std::sin(glm::radians(15.0f)), 1e-4f);
  EXPECT_NEAR(fan[51].position.z, 5, 1e-4f);
}

TEST_F(DrawingAids, AnglesRunRoundTheWholeTurnByTheSideOfTheCross) {
  EXPECT_NEAR(DrawSectorSolid::AngleGet({1, 0, 0}, {0, 1, 0}), 90, 1e-4f);
  // AngleGet depends on the order of its arguments, 90 one way and 270 the other, while CalcAngle
  // gives the plain angle between them.
  EXPECT_NEAR(DrawSectorSolid::AngleGet({0, 1, 0}, {1, 0, 0}), 270, 1e-4f);
  EXPECT_NEAR(DrawSectorSolid::CalcAngle({0, 1, 0}, {1, 0, 0}), 90, 1e-4f);
}

TEST_F(DrawingAids, TheRectangleIsAClosedOutlineAhead) {
  const Ref<Object> holder = Object::Create("Holder");
  DrawSectorSolid::ToDrawRectangle(*holder, Vec3(0), 8, 2);
  const std::vector<Vec3>& points = DrawSectorSolid::GetLineRenderer(*holder)->points();
  // Four corners and the first one again to close the line. The width of 2 is split about the
  // centre, so a side lies at x = 1.
  ASSERT_EQ(points.size(), 5u);
  EXPECT_EQ(points.front(), points.back());
  EXPECT_NEAR(points[1].z, 8, 1e-4f);
  EXPECT_NEAR(points[2].x, 1, 1e-4f);
}

TEST_F(DrawingAids, ALifeDrainFollowsItsCurveAPointEachFiftiethOfARealSecond) {
  const Ref<Object> wisp = Object::Create("Wisp");
  VampireBlood& drain = *wisp->AddComponent<VampireBlood>();
  const std::vector<Vec3> path =
      drain.GetBezierCurveWithThreePoints({0, 0, 0}, {5, 5, 0}, {10, 0, 0}, 10);
  ASSERT_GE(path.size(), 11u);
  EXPECT_EQ(path.front(), Vec3(0));
  EXPECT_EQ(path.back(), Vec3(10, 0, 0));
  // Point 5 of 10 steps is t = 0.5, where the middle control point weighs 2 * 0.5 * 0.5 = 0.5, and
  // 0.5 * 5 = 2.5.
  EXPECT_NEAR(path[5].y, 2.5f, 1e-4f);
  drain.Run(&VampireBlood::BloodFly);
  // A point every 0.02 s at the least: halfway through it is on the way.
  StepFrames(8);
  EXPECT_FALSE(drain.lineFlye);
  EXPECT_GT(wisp->position().x, 0);
  ASSERT_TRUE(StepUntil([&] { return drain.lineFlye; }, 1));
  EXPECT_EQ(wisp->position(), Vec3(10, 0, 0));
  // An empty path ends at once.
  drain.pointList.clear();
  // The finished flight left the flag true, so it must be cleared for the next check to mean
  // something. No time is stepped after Run, so the routine has to end within that call.
  drain.lineFlye = false;
  drain.Run(&VampireBlood::BloodFly);
  EXPECT_TRUE(drain.lineFlye);
}

}  // namespace
}  // namespace muster
