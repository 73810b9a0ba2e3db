/*
 * Checks the object tree: paths, sibling order, reparenting, poses, tags, layers and lookup
 * through scenes. The tests build small hierarchies, change them and read them back without
 * stepping a frame, since these changes take effect inside the call. Computed poses go through
 * ExpectNear, because conversions between local and world space round.
 */
#include "engine/scene/object.h"

#include <gmock/gmock.h>

#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class ObjectTest : public EngineTest {};

// A failure is reported at the line in here and not at the caller's, so the message prints both
// vectors to tell the calls apart.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_TRUE(Approximately(actual, expected))
      << actual.x << ", " << actual.y << ", " << actual.z << " against " << expected.x << ", "
      << expected.y << ", " << expected.z;
}

TEST_F(ObjectTest, PathsFindChildrenActiveOrNotAlsoInUtf8) {
  const Ref<Object> hud = Object::Create("Hud");
  const Ref<Object> bar = Object::Create("Bar", hud);
  const Ref<Object> fill = Object::Create("Fill", bar);
  const Ref<Object> title = Object::Create("标题", hud);
  bar->SetActive(false);
  EXPECT_EQ(hud->Find("Bar/Fill").get(), fill.get());
  // Each ".." climbs one level, from Fill to Bar to Hud, and the rest of the path goes down from
  // there.
  EXPECT_EQ(fill->Find("../../标题").get(), title.get());
  EXPECT_EQ(fill->Find(".").get(), fill.get());
  EXPECT_FALSE(hud->Find("Bar/Missing"));
  // Climbing above a root gives a false ref, not an error.
  EXPECT_FALSE(hud->Find("../.."));
  EXPECT_EQ(fill->path(), "Hud/Bar/Fill");
  EXPECT_EQ(hud->FindDescendant("Fill").get(), fill.get());
  try {
    // Child is the strict form of Find: it throws, and names both the starting object and the full
    // path.
    hud->Child("Bar/Gone");
    FAIL();
  } catch (const Error& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("Hud has no child \"Bar/Gone\""));
  }
  // Hud has two children, so 2 is the first index out of range.
  EXPECT_THROW(hud->child(2), Error);
}

TEST_F(ObjectTest, ChildrenKeepTheirOrder) {
  const Ref<Object> list = Object::Create("List");
  const Ref<Object> a = Object::Create("A", list);
  const Ref<Object> b = Object::Create("B", list);
  const Ref<Object> c = Object::Create("C", list);
  c->SetAsFirstSibling();
  a->SetAsLastSibling();
  // A B C becomes C A B when C goes first, then C B A when A goes last.
  EXPECT_EQ(list->child(0).get(), c.get());
  EXPECT_EQ(list->child(1).get(), b.get());
  EXPECT_EQ(a->sibling_index(), 2);
  // An empty ref as parent makes the object a root, placed after the existing ones.
  b->SetParent({});
  EXPECT_EQ(list->child_count(), 2);
  EXPECT_EQ(scenes::Roots().back().get(), b.get());
}

TEST_F(ObjectTest, ReparentingKeepsTheWorldPoseUnlessAsked) {
  const Ref<Object> from = Object::Create("From");
  from->SetLocalPose({1, 2, 3}, Euler(0, 90, 0), Vec3(2));
  const Ref<Object> to = Object::Create("To");
  to->SetLocalPose({-4, 0, 0}, Euler(0, -45, 0), Vec3(0.5f));
  const Ref<Object> item = Object::Create("Item", from);
  item->SetLocalPosition({0, 0, 1});
  const Vec3 position = item->position();
  const Vec3 forward = item->forward();
  // The local (0, 0, 1) doubles to (0, 0, 2), turns to (2, 0, 0) and moves by (1, 2, 3).
  ExpectNear(position, {3, 2, 3});  // yaw 90 turns +z to +x
  item->SetParent(to);
  ExpectNear(item->position(), position);
  ExpectNear(item->forward(), forward);
  // The new parent has scale 0.5, so keeping a world scale of 2 takes a local scale of 4.
  ExpectNear(item->world_scale(), Vec3(2));
  item->SetParent(from, false);
  // With false the local pose stays as it is, and that was last worked out relative to To.
  ExpectNear(item->local_position(), to->InverseTransformPoint(position));
}

TEST_F(ObjectTest, WorldPoseFollowsParentsAndZeroScaleIsHarmless) {
  const Ref<Object> parent = Object::Create("Parent");
  const Ref<Object> child = Object::Create("Child", parent);
  child->SetLocalPosition({1, 0, 0});
  const uint32_t version = child->pose_version();
  parent->SetPosition({0, 5, 0});
  // The child itself was not touched; its version changes because an ancestor moved.
  EXPECT_NE(child->pose_version(), version);
  ExpectNear(child->position(), {1, 5, 0});
  child->SetPosition({2, 2, 2});
  ExpectNear(child->local_position(), {2, -3, 2});
  parent->SetLocalScale(Vec3(0, 1, 1));
  // The scale flattens the local (2, -3, 2) to (0, -3, 2), and the parent's height of 5 lifts it
  // to (0, 2, 2).
  ExpectNear(child->position(), {0, 2, 2});
  const Vec3 local = parent->InverseTransformPoint({7, 7, 7});
  EXPECT_FALSE(std::isnan(local.x));
  // Undoing a scale of 0 would divide by zero; that axis gives 0 instead.
  EXPECT_EQ(local.x, 0);
  const Vec3 before = child->forward();
  // A zero vector has no direction, so the rotation is left as it was.
  child->SetForward(Vec3{0});
  ExpectNear(child->forward(), before);
}

TEST_F(ObjectTest, TagsAndLayersChangeAtRunTime) {
  const Ref<Object> zombie = Object::Create("Zombie");
  EXPECT_EQ(zombie->tag(), "Untagged");
  zombie->SetTag("Monster");
  EXPECT_EQ(scenes::FindWithTag("Monster").get(), zombie.get());
  zombie->SetActive(false);
  // Lookup by tag passes over inactive objects.
  EXPECT_FALSE(scenes::FindWithTag("Monster"));
  zombie->SetLayer(9);
  EXPECT_EQ(zombie->layer(), 9);
  zombie->SetLayer("Default");
  EXPECT_EQ(zombie->layer(), 0);
  EXPECT_THROW(zombie->SetLayer("NoSuchLayer"), Error);
}

TEST_F(ObjectTest, AnObjectCannotBecomeItsOwnDescendant) {
  const Ref<Object> parent = Object::Create("Parent");
  const Ref<Object> child = Object::Create("Child", parent);
  // A cycle would leave every walk up the parents without an end. The object itself counts as its
  // own descendant here.
  EXPECT_THROW(parent->SetParent(child), Error);
  EXPECT_THROW(parent->SetParent(parent), Error);
}

TEST_F(ObjectTest, FindObjectTakesANameOrAPathFromOne) {
  const Ref<Object> canvas = Object::Create("Canvas");
  const Ref<Object> panel = Object::Create("Panel", canvas);
  const Ref<Object> button = Object::Create("Button", panel);
  // A bare name matches at any depth, and a path starts from such a match, so Panel need not be a
  // root.
  EXPECT_EQ(scenes::FindObject("Panel").get(), panel.get());
  EXPECT_EQ(scenes::FindObject("Panel/Button").get(), button.get());
  button->SetActive(false);
  // Inactive objects are not found here, unlike with Object::Find.
  EXPECT_FALSE(scenes::FindObject("Panel/Button"));
  EXPECT_FALSE(scenes::FindObject("Nothing"));
}

TEST_F(ObjectTest, ARestartLeavesOldRefsFalse) {
  const Ref<Object> old = Object::Create("Old");
  Restart();
  EXPECT_FALSE(old);
  EXPECT_TRUE(scenes::Roots().empty());
  const Ref<Object> fresh = Object::Create("Fresh");
  EXPECT_TRUE(fresh);
  // Must hold whatever storage the new object gets: a ref from the former world may not match a
  // new object.
  EXPECT_FALSE(old == fresh);
}

}  // namespace
}  // namespace muster

namespace muster {
namespace {

TEST_F(ObjectTest, LayersAreNamedByTheBakedTable) {
  EXPECT_EQ(LayerNumber("Player"), 14);
  // Two names may share a number.
  EXPECT_EQ(LayerNumber("DefenseTower"), 14);
  EXPECT_EQ(LayerNumber("Obstacle"), 9);
  EXPECT_EQ(LayerMask::Of("Player").bits, 0x4000u);
  // Names give one bit each: 1 << 9 is 0x200 and 1 << 14 is 0x4000, together 0x4200.
  EXPECT_EQ(FromJson<LayerMask>(Json::Parse(R"(["Obstacle", "Player"])")).bits, 0x4200u);
  // A number is taken as the finished bits, not as a layer: 512 is 0x200, which is layer 9 alone.
  EXPECT_EQ(FromJson<LayerMask>(Json(512)).bits, 0x200u);
}

}  // namespace
}  // namespace muster
