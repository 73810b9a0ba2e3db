/*
 * Checks that GM's switches read as off without a record and that a saved one survives a restart.
 */
#include "devtools/gm.h"

#include <gtest/gtest.h>

#include "profile/online_data_manage.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class GmTest : public EngineTest {};

TEST_F(GmTest, TheSwitchesAreOffWithoutTheRecordAndKeptWithIt) {
  // No GM component exists yet, so Flags must answer without one.
  EXPECT_FALSE(GM::Flags()._role_invincible);
  EXPECT_FALSE(GM::Flags()._unlock_map);
  Ref<Object> holder = Object::Create("LoadJsonData");
  Ref<GM> gm = holder->AddComponent<GM>();
  gm->_save_data._hide_hit_effect = true;
  gm->SaveData(false);
  EXPECT_TRUE(GM::Flags()._hide_hit_effect);
  Restart();
  holder = Object::Create("LoadJsonData");
  // The new component has to read the record back, as nothing sets the switch again.
  gm = holder->AddComponent<GM>();
  EXPECT_TRUE(GM::Flags()._hide_hit_effect);
  for (const auto& [key, file] : OnlineDataManage::BundleParts()) {
    EXPECT_NE(file, GM::kSaveFile) << "the cloud never carries it";
  }
}

}  // namespace
}  // namespace muster
