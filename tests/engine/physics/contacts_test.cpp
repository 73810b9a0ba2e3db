/*
 * Checks which contact events colliders send, and in what order. A test sets up a few shapes, puts
 * a `ContactLog` on those it listens to, then changes something, steps the physics and compares
 * what `Take` returns. As `Take` empties the log, each comparison covers just the steps since the
 * one before, and the number of steps decides whether a stay follows an enter.
 */
#include <gmock/gmock.h>

#include "engine/physics/physics_fixture.h"

namespace muster {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using PhysicsContacts = PhysicsTest;

TEST_F(PhysicsContacts, TriggersReportEnterStayAndExitToBothSides) {
  SphereCollider& zone = Sphere("zone", {0, 0, 0}, 2);
  zone.SetTrigger(true);
  ContactLog& zoneLog = *zone.object().AddComponent<ContactLog>();
  CapsuleCollider& walker = Add<CapsuleCollider>("walker", {10, 0, 0});
  ContactLog& walkerLog = *walker.object().AddComponent<ContactLog>();

  Steps(2);
  EXPECT_THAT(zoneLog.Take(), IsEmpty());
  walker.object().SetPosition({2, 0, 0});
  Steps(3);
  // The first of the three steps reports the enter and the other two a stay each, which `Take`
  // folds into one.
  EXPECT_THAT(zoneLog.Take(), ElementsAre("enter walker", "stay walker"));
  EXPECT_THAT(walkerLog.Take(), ElementsAre("enter zone", "stay zone"));
  walker.object().SetPosition({10, 0, 0});
  Steps(2);
  EXPECT_THAT(zoneLog.Take(), ElementsAre("exit walker"));
  EXPECT_THAT(walkerLog.Take(), ElementsAre("exit zone"));
}

// Pairs that stand still are not tested again, but what touches still touches, and whatever moves,
// grows, switches layers or passes through in a sweep is seen at once.
TEST_F(PhysicsContacts, StillTriggersKeepTheirContactsUntilSomethingChanges) {
  SphereCollider& zone = Sphere("zone", {0, 0, 0}, 2, 3);
  zone.SetTrigger(true);
  ContactLog& log = *zone.object().AddComponent<ContactLog>();
  SphereCollider& post = Sphere("post", {2.5f, 0, 0}, 1, 4);
  Sphere("far", {4, 0, 0}, 0.5f, 4);

  Steps(4);
  // The post reaches in to x = 1.5, inside the zone's radius of 2. The far sphere begins at 3.5
  // and stays out until the zone grows to 3.6.
  EXPECT_THAT(log.Take(), ElementsAre("enter post", "stay post"));
  physics().IgnoreLayerCollision(3, 4);
  Steps(1);
  // Switching the layer pair off ends a contact that already exists, with an exit, though neither
  // collider has moved.
  EXPECT_THAT(log.Take(), ElementsAre("exit post"));
  physics().IgnoreLayerCollision(3, 4, false);
  Steps(1);
  EXPECT_THAT(log.Take(), ElementsAre("enter post"));

  // The zone grows to reach the far one without moving.
  zone.SetRadius(3.6f);
  Steps(2);
  // Two steps show here. The first keeps the post and gains the far one; the second has a stay for
  // both. The two stays of the post are not neighbours in the log, so they are not folded.
  EXPECT_THAT(log.Take(), ElementsAre("stay post", "enter far", "stay post", "stay far"));
  post.object().SetPosition({20, 0, 0});
  Steps(1);
  // Within a step the exit comes after the stays, although the post was the first to make contact.
  EXPECT_THAT(log.Take(), ElementsAre("stay far", "exit post"));

  // A swept pass through a wall, ending still beyond it, touched it once.
  ContactLog& wallLog = *Box("wall", {0, 0, 15}, {4, 4, 0.2f}).object().AddComponent<ContactLog>();
  SphereCollider& bullet = Sphere("bullet", {0, 0, 8}, 0.2f);
  bullet.SetTrigger(true);
  Steps(1);
  bullet.object().SetPosition({0, 0, 30});
  Steps(3);
  // The jump from z = 8 to 30 passes the wall at 15. The first step reports the enter, the next
  // the exit, and the third adds nothing.
  EXPECT_THAT(wallLog.Take(), ElementsAre("enter bullet", "exit bullet"));
}

TEST_F(PhysicsContacts, SolidCollidersAloneDoNotReportTriggerContacts) {
  Sphere("rock", {0, 0, 0}, 1).object().AddComponent<ContactLog>();
  ContactLog& log = *Sphere("stone", {0.5f, 0, 0}, 1).object().AddComponent<ContactLog>();
  Steps(2);
  // The two spheres overlap deeply, 0.5 apart with a radius of 1 each, but neither is a trigger
  // and neither has a body.
  EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(PhysicsContacts, FastProjectilesAreSweptThroughWhatTheyPass) {
  // A thin wall and a bullet that crosses it in one step of 30 units.
  ContactLog& wallLog = *Box("wall", {0, 0, 15}, {4, 4, 0.2f}).object().AddComponent<ContactLog>();
  SphereCollider& bullet = Sphere("bullet", {0, 0, 0}, 0.2f);
  bullet.SetTrigger(true);
  ContactLog& bulletLog = *bullet.object().AddComponent<ContactLog>();

  // This step takes in the bullet at its starting place, so that the jump falls between two steps
  // and gives the sweep a path to follow.
  Steps(1);
  bullet.object().SetPosition({0, 0, 30});
  Steps(1);
  EXPECT_THAT(bulletLog.Take(), ElementsAre("enter wall"));
  EXPECT_THAT(wallLog.Take(), ElementsAre("enter bullet"));
  Steps(1);
  EXPECT_THAT(bulletLog.Take(), ElementsAre("exit wall"));
}

TEST_F(PhysicsContacts, SwitchedOffLayerPairsAndPartsOfOneFigureMakeNoContacts) {
  SphereCollider& zone = Sphere("zone", {0, 0, 0}, 2, 3);
  zone.SetTrigger(true);
  ContactLog& log = *zone.object().AddComponent<ContactLog>();
  Sphere("ghost", {1, 0, 0}, 1, 4);
  // A hit box under a figure whose body is the trigger.
  Ref<Object> part = Object::Create("part", zone.object());
  part->AddComponent<SphereCollider>();

  physics().IgnoreLayerCollision(3, 4);
  Steps(2);
  EXPECT_THAT(log.Take(), IsEmpty());
  physics().IgnoreLayerCollision(3, 4, false);
  Steps(1);
  // With the layers switched on again the ghost is reported and the part still is not, so its
  // silence comes from belonging to the zone's own object.
  EXPECT_THAT(log.Take(), ElementsAre("enter ghost"));
}

TEST_F(PhysicsContacts, ContactsEndQuietlyWithTheirCollider) {
  SphereCollider& zone = Sphere("zone", {0, 0, 0}, 2);
  zone.SetTrigger(true);
  ContactLog& log = *zone.object().AddComponent<ContactLog>();
  SphereCollider& doomed = Sphere("doomed", {1, 0, 0}, 1);
  Steps(1);
  EXPECT_THAT(log.Take(), ElementsAre("enter doomed"));
  DestroyImmediate(Ref<Object>(doomed.object()));
  Steps(2);
  // No exit is sent for a collider that is destroyed, so whoever counts what is inside by enters
  // and exits has to notice such a loss in another way.
  EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(PhysicsContacts, NoStepsNoContactsWhileTimeStandsStill) {
  SphereCollider& zone = Sphere("zone", {0, 0, 0}, 2);
  zone.SetTrigger(true);
  ContactLog& log = *zone.object().AddComponent<ContactLog>();
  Time::SetScale(0);
  StepFrames(1);
  Sphere("late", {1, 0, 0}, 1);
  StepFrames(10);
  EXPECT_THAT(log.Take(), IsEmpty());
  Time::SetScale(1);
  StepFrames(3);
  // Nothing was missed while time stood still: the overlap is reported as an enter in the first
  // step that runs.
  EXPECT_THAT(log.Take(), ElementsAre("enter late", "stay late"));
}

TEST_F(PhysicsContacts, ABodyMovesUntilItHitsAndReportsTheTouch) {
  Box("floor", {0, -0.5f, 0}, {20, 1, 20}).object().AddComponent<ContactLog>();
  SphereCollider& ball = Sphere("ball", {0, 5, 0}, 0.5f);
  ContactLog& log = *ball.object().AddComponent<ContactLog>();
  Rigidbody& body = *ball.object().AddComponent<Rigidbody>();
  body.SetVelocity({0, -10, 0});

  Steps(kStepsPerSecond);
  // At speed 10 the ball would fall far below the floor within these steps. It stops with its
  // middle one radius above the floor's top at 0.
  EXPECT_NEAR(ball.position().y, 0.5f, 0.05f);
  EXPECT_THAT(log.Take(), ElementsAre("hit floor"));
  // A hit stops the movement but leaves the velocity as it was set, so the ball goes on pressing
  // on the floor until it is given another one.
  EXPECT_THAT(ball.object().GetComponent<Rigidbody>()->velocity(), Vec3(0, -10, 0));

  body.SetVelocity({0, 10, 0});
  Steps(1);
  EXPECT_THAT(log.Take(), ElementsAre("part floor"));
  // One step of a fiftieth of a second at speed 10 lifts it by 0.2, from 0.5 to about 0.7.
  EXPECT_GT(ball.position().y, 0.6f);
}

TEST_F(PhysicsContacts, ABodySlidesAlongASlantedSurface) {
  BoxCollider& slope = Box("slope", {0, 0, 0}, {20, 1, 20});
  slope.object().SetEulerAngles({0, 0, 30});
  SphereCollider& ball = Sphere("ball", {0, 3, 0}, 0.5f);
  ball.object().AddComponent<Rigidbody>()->SetVelocity({0, -5, 0});
  Steps(kStepsPerSecond);
  // It rests on the slope no more, but slides down it, to -x.
  EXPECT_LT(ball.position().x, -1);
  // The query finds the ball itself and the slope. Being only 0.02 wider than the ball, it shows
  // that the ball still keeps close to the surface as it slides.
  EXPECT_TRUE(physics().OverlapSphere(ball.position(), 0.52f).size() == 2);
}

}  // namespace
}  // namespace muster
