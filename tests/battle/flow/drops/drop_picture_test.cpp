/*
 * Drops four chests, gold and diamonds on a street scene, lets them settle for two seconds and
 * saves a picture of the result. The only thing asserted is that each chest exists and has its
 * glow switched on. The picture itself is written for a person to look at and is not compared with
 * anything.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "battle/flow/drops/drop_item_data.h"
#include "battle/flow/drops/drop_item_manage.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace muster {
namespace {

using DropPicture = EngineTest;

// Loot on the gallery street: chests land in a puff and glow where they lie, coins and a
// diamond spin beside them.
TEST_F(DropPicture, ChestsGlowWhereTheyLie) {
  // The context comes before the renderer because GL calls need a current context, and being
  // declared first it is also destroyed last.
  OffscreenContext context;
  Renderer renderer;
  scenes::Load("Gallery/Street");
  StepFrames();
  DropItemManage& drops =
      *Instantiate("Prefab/Battle/DropItemManage")->GetComponent<DropItemManage>();
  StepFrames();
  std::vector<Ref<Object>> made;
  for (int rank = 1; rank <= 4; ++rank) {
    made.push_back(drops.DropItemByType(DropType::CHEST, 1000 + rank,
                                        {-7.5f + 3.0f * static_cast<float>(rank), 0, 2}));
  }
  made.push_back(drops.DropItemByType(DropType::GOLD, 10, {-3, 0, 8}));
  made.push_back(drops.DropItemByType(DropType::DIAMOND, 2, {2, 0, 8}));
  StepSeconds(2);
  // The chests were pushed first, so indices 0 to 3 are ranks 1 to 4.
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(made[i]);
    EXPECT_TRUE(made[i]->Child("Glow").active_self()) << "chest " << i + 1 << " glows once down";
  }
  const char* folder = std::getenv("MUSTER_PICTURES");
  renderer.Capture(720, 1280).SavePng(
      std::filesystem::path(
          folder ? folder : World::Current().options().resourceFolder.parent_path() / "pictures") /
      "drops.png");
}

}  // namespace
}  // namespace muster
