/*
 * Checks a boss figure on a map tile: its own material, its smaller size once passed, its death
 * and its fall. Each test starts from a figure made from its template under a tile, and the
 * animations are followed by stepping frames and reading positions, scale and renderers.
 */
#include "menu/map/ui_boss_item.h"

#include <gtest/gtest.h>

#include "engine/render/model/skinned_mesh_renderer.h"
#include "engine/scene/templates.h"
#include "support/engine_test.h"

namespace muster {
namespace {

constexpr int kLumberjack = 20101;

/// Boss 1's figure, as the map makes it on a tile.
class BossFigureTest : public EngineTest {
 protected:
  BossFigureTest() {
    tile_ = Object::Create("Tile");
    figure_ = Instantiate("UIPrefab/Boss/Boss_3001", tile_);
    item_ = figure_->GetComponent<UIBossItem>();
    StepFrames();
  }

  float FirstFloat(std::string_view name) const { return item_->GetBossMaterial()->GetFloat(name); }

  Ref<Object> tile_;
  Ref<Object> figure_;
  Ref<UIBossItem> item_;
};

TEST_F(BossFigureTest, ItWearsACopyOfItsSkinOfItsOwn) {
  ASSERT_TRUE(item_);
  ASSERT_FALSE(item_->_obj_material_list.empty()) << "the figure's skinned parts";
  // A second figure from the same template would turn grey too if both shared one material.
  const Ref<UIBossItem> other =
      Instantiate("UIPrefab/Boss/Boss_3001", tile_)->GetComponent<UIBossItem>();
  StepFrames();
  item_->ModifyMapMaterial(kLumberjack, false);
  other->ModifyMapMaterial(kLumberjack, false);
  // Kind 0 is grey: it sets _Gray to the value given and also raises _Brightness to 1.5.
  item_->SetMaterial(0, 1);
  EXPECT_EQ(FirstFloat("_Gray"), 1);
  EXPECT_EQ(other->GetBossMaterial()->GetFloat("_Gray"), 0);
  EXPECT_EQ(FirstFloat("_Brightness"), 1.5f);
  // Kinds other than grey and sketch change nothing.
  item_->SetMaterial(2, 1);
  EXPECT_EQ(FirstFloat("_Sketch"), 0);
  EXPECT_EQ(figure_->local_scale(), Vec3(1));
}

TEST_F(BossFigureTest, APassedBossStandsSmaller) {
  item_->ModifyMapMaterial(kLumberjack, true);
  EXPECT_EQ(figure_->local_scale(), Vec3(UIBossItem::kPassedScale));
}

TEST_F(BossFigureTest, ItDiesBlinksAndIsGone) {
  item_->ModifyMapMaterial(kLumberjack, false);
  item_->Run(&UIBossItem::BossDieAnimal);
  StepSeconds(UIBossItem::kDeathSeconds + 0.1f);
  ASSERT_TRUE(figure_);
  int offs = 0;
  bool wasShown = true;
  // The blink began about 0.1 seconds ago, and 40 frames of 0.01 add 0.4, which makes the half
  // second. The figure is tested each round because it is destroyed along the way.
  for (int frame = 0; frame < 40 && figure_; ++frame) {
    const bool shown =
        item_->_obj_material_list.front()->GetComponent<SkinnedMeshRenderer>()->enabled();
    // Counting the change from shown to hidden makes an off phase of several frames count once.
    if (wasShown && !shown) ++offs;
    wasShown = shown;
    StepFrames(1, 0.01f);
  }
  EXPECT_FALSE(figure_);
  EXPECT_GE(offs, 5) << "it blinks for half a second before it goes";
}

TEST_F(BossFigureTest, ItFallsOntoTheTileWhichDipsAndSpringsBack) {
  // The tile is handed over before the fall starts, since the impact moves it.
  item_->SetMapObj(tile_);
  item_->BossDropAnimal();
  EXPECT_EQ(figure_->local_position().y, UIBossItem::kDropHeight);
  float lowest = 0;
  for (int frame = 0; frame < 120; ++frame) {
    StepFrames();
    // The dip is over by the last frame, so the lowest height is kept while the frames run.
    lowest = std::min(lowest, tile_->local_position().y);
  }
  EXPECT_LT(lowest, -1) << "the tile dips under the impact";
  EXPECT_NEAR(figure_->local_position().y, 0, 1e-3);
  EXPECT_NEAR(tile_->local_position().y, 0, 1e-3);
}

}  // namespace
}  // namespace muster
