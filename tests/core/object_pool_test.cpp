/*
 * Drives the shared object pool through hand-out, return and reuse, using one inactive prefab
 * under the name "Spark". Tests take objects mostly through Take and give them back with the
 * pool's Destroy or by letting their time run out. A timed return needs a MonsterManage component
 * in the scene and counts scaled game time.
 */
#include "core/pool/object_pool.h"

#include "battle/monsters/monster_manage.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class ObjectPoolTest : public EngineTest {
 protected:
  ObjectPoolTest() {
    prefab_ = Object::Create("Spark");
    prefab_->SetActive(false);
  }

  Ref<Object> Take(float time = ObjectPool::kUntilReturned, bool active = true) {
    return ObjectPool::Instance().Instantiate("Spark", prefab_, {}, Vec3(1, 2, 3), kNoRotation,
                                              active, time);
  }

  Ref<Object> prefab_;
};

TEST_F(ObjectPoolTest, AReturnedObjectIsHandedOutAgainAtTheNewPlace) {
  // The first call finds no "Spark" pool and adds one, so it answers false; the second finds it.
  EXPECT_FALSE(ObjectPool::Instance().CheckAndAddPool("Spark"));
  EXPECT_TRUE(ObjectPool::Instance().CheckAndAddPool("Spark"));
  const Ref<Object> first = Take();
  EXPECT_EQ(first->name(), "Spark");
  EXPECT_TRUE(first->active_self());
  ObjectPool::Instance().Destroy(first);  // by its own name
  EXPECT_FALSE(first->active_self());

  // The fifth argument acts as a facing direction here: (1, 0, 0) must give a forward x of 1.
  const Ref<Object> again = ObjectPool::Instance().Instantiate("Spark", prefab_, {}, Vec3(5, 0, 0),
                                                               Vec3(1, 0, 0), /*active=*/true, -1);
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->active_self());
  EXPECT_NEAR(again->position().x, 5, 1e-5);
  EXPECT_NEAR(again->forward().x, 1, 1e-5);
  EXPECT_FALSE(Take(-1, /*active=*/false)->active_self());
}

TEST_F(ObjectPoolTest, DestroyedEntriesAreDroppedByEveryHandOut) {
  for (int i = 0; i < 2; ++i) {
    const Ref<Object> lost = Take();
    ObjectPool::Instance().Destroy(lost);
    // The pool's Destroy only puts the object back; this call destroys it for good while the pool
    // still holds its entry.
    Destroy(lost);
    StepFrames();
    // The first round uses the overload with a place, the second the one without, so both must
    // skip the dead entry.
    const Ref<Object> fresh =
        i == 0 ? Take()
               : ObjectPool::Instance().Instantiate("Spark", prefab_, {}, /*active=*/true, -1);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, lost);
    ObjectPool::Instance().Destroy(fresh);
    Destroy(fresh);
    StepFrames();
  }
}

TEST_F(ObjectPoolTest, ATimedReturnRunsOnTheCurrentSpawnerInGameTime) {
  const Ref<Object> first = Object::Create("Spawner");
  first->AddComponent<MonsterManage>();
  const Ref<Object> early = Take(2);
  StepSeconds(2.1f);
  EXPECT_FALSE(early->active_self());

  // The first battle's spawner is gone: the next one carries the returns.
  Destroy(first);
  StepFrames();
  const Ref<Object> second = Object::Create("Spawner");
  second->AddComponent<MonsterManage>();
  const Ref<Object> late = Take(2);
  // At scale 0 the 3 seconds exceed the 2-second limit yet must not count; the full 2 seconds
  // still remain afterwards.
  Time::SetScale(0);
  StepSeconds(3);
  EXPECT_TRUE(late->active_self());
  Time::SetScale(1);
  StepSeconds(2.1f);
  EXPECT_FALSE(late->active_self());
}

TEST_F(ObjectPoolTest, WithoutASpawnerATimedHandOutStaysOut) {
  const Ref<Object> spark = Take(2);
  StepSeconds(3);
  EXPECT_TRUE(spark->active_self());
}

}  // namespace
}  // namespace muster
