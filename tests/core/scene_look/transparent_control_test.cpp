/*
 * Checks that TransparentControl fades a building that hides its target from the camera, and
 * restores it once the view is clear. The fixture sets up camera, captain and building; the tests
 * step time, move or remove the captain, and read the alpha of the material the building wears at
 * that moment. During a fade that is a separate material, and the shared one returns at the end.
 * The last test covers the component's switch for post-processing.
 */
#include "core/scene_look/transparent_control.h"

#include <gtest/gtest.h>

#include "core/device/device_settings.h"
#include "engine/render/drawable.h"
#include "engine/render/view/post_process.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class TransparentControlTest : public EngineTest {
 protected:
  TransparentControlTest() {
    camera_ = Build(R"({"name": "Camera", "position": [0, 40, -27],
        "TransparentControl": {"transparentShader": "Shader/LitTransparent"}})");
    fade_ = camera_->GetComponent<TransparentControl>().get();
    // With the captain at the origin, the midpoint of the view from (0, 40, -27) is (0, 20,
    // -13.5), well inside the building's box of 8 a side.
    captain_ = Object::Create("Captain");
    fade_->targetObject = captain_;
    // A building halfway along the camera's view of the captain, on the layer the camera fades.
    building_ = Build(R"({"name": "Building", "layer": "TransparentObj", "position": [0, 20, -13],
        "MeshRenderer": {"mesh": "Model/Street/Crates", "material": "Material/Scenery"},
        "BoxCollider": {"size": [8, 8, 8], "is_trigger": true}})");
    body_ = building_->GetComponent<MaterialRenderer>();
    // Kept from before the first fade, as the reference for whether the material was swapped and
    // put back.
    shared_ = body_->shared_material();
  }
  // Asks the renderer each time, because the material it wears changes during a fade.
  float Alpha() const { return body_->shared_material()->GetColor("_MainColor").a; }

  Ref<Object> camera_;
  TransparentControl* fade_ = nullptr;
  Ref<Object> captain_;
  Ref<Object> building_;
  Ref<MaterialRenderer> body_;
  Asset<Material> shared_;
};

TEST_F(TransparentControlTest, ABuildingBeforeTheCaptainFadesToHalfAndStaysSo) {
  StepSeconds(0.5f);
  EXPECT_NE(body_->shared_material(), shared_);
  // Falling from 1 to 0.5 at 0.5 a second gives 0.75 here; the tolerance allows for whole frames.
  EXPECT_NEAR(Alpha(), 0.75f, 0.03f);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(Alpha(), 0.5f);
  StepSeconds(3);
  EXPECT_FLOAT_EQ(Alpha(), 0.5f);
  // The shared material that others wear is never touched.
  EXPECT_FLOAT_EQ(shared_->GetColor("_MainColor").a, 1);
}

TEST_F(TransparentControlTest, OnceTheViewIsClearItFadesBackAndWearsItsOwnMaterialAgain) {
  StepSeconds(1.5f);
  // The midpoint of the view moves to x 20, far outside the building, which reaches only to x 4.
  captain_->SetPosition({40, 0, 0});
  StepSeconds(1);
  EXPECT_GT(Alpha(), 0.5f);
  EXPECT_LT(Alpha(), 1);
  StepSeconds(6);
  EXPECT_EQ(body_->shared_material(), shared_);
  // The entry must go as well once the shared material is back.
  EXPECT_TRUE(fade_->transparentDic.empty());
}

TEST_F(TransparentControlTest, NothingFadesWithoutACaptain) {
  fade_->targetObject = {};
  StepSeconds(1);
  EXPECT_EQ(body_->shared_material(), shared_);
}

TEST_F(TransparentControlTest, TheHighEffectsSwitchGradesTheCamerasPictureOrNot) {
  const Ref<PostProcessLayer> layer = camera_->AddComponent<PostProcessLayer>();
  GlobalConfig& config = *Object::Create("Settings")->AddComponent<GlobalConfig>();
  StepFrames();
  ASSERT_TRUE(config.GetDeviceEffectController());
  EXPECT_TRUE(layer->enabled());
  config.BT_DeviceEffectController();
  // The layer is updated by this call, so it follows each flip of the switch.
  fade_->UpdatePostPrecessController();
  EXPECT_FALSE(layer->enabled());
  config.BT_DeviceEffectController();
  fade_->UpdatePostPrecessController();
  EXPECT_TRUE(layer->enabled());
}

}  // namespace
}  // namespace muster
