/*
 * Opens the easier-difficulty notice in its two ways and checks that OpenLayer leaves it closed
 * while InvokeOpen shows it. Declining closes it and records the choice in the profile, which the
 * start scene provides.
 */
#include "menu/down_difficule_pop.h"

#include <gtest/gtest.h>

#include "core/scenes/scene_names.h"
#include "engine/scene/scenes.h"
#include "profile/player_data_manage.h"
#include "standin/desktop_services.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class DownDifficulePopTest : public EngineTest {};

TEST_F(DownDifficulePopTest, TheMapsRequestLeavesItClosedAndItsOwnOpeningCanBeDeclinedForGood) {
  InstallDesktopServices();
  scenes::Load(kStartScene);
  StepFrames(2);
  const Ref<Object> root = Object::Create("Notice");
  // The root stays inactive until the notice has its window, so it never starts without one.
  root->SetActive(false);
  const Ref<Object> body = Object::Create("Window", root);
  body->SetActive(false);
  const Ref<DownDifficulePop> notice = root->AddComponent<DownDifficulePop>();
  notice->layer = body;
  root->SetActive(true);
  StepFrames();

  notice->OpenLayer();
  // Half a second leaves room for a delayed opening, so the closed state is not just read too
  // early.
  StepSeconds(0.5f);
  EXPECT_FALSE(notice->is_open());
  notice->InvokeOpen();
  StepSeconds(0.5f);
  EXPECT_TRUE(notice->is_open());
  notice->DontShowButton();
  StepSeconds(0.5f);
  EXPECT_FALSE(notice->is_open());
  EXPECT_TRUE(PlayerDataManage::Instance()._save_data._downDifficult);
}

}  // namespace
}  // namespace muster
