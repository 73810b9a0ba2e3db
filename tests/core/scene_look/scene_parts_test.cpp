/*
 * Checks the scene components that feed values to shaders: sun direction, lamp beams, mask
 * textures, grass positions and per-renderer values. Most tests build an object from JSON text,
 * step a frame so that its component runs, and read the result back. Where the value lands
 * matters: some components write into the loaded material that others share, some into a
 * renderer's own copy, and the grass into the global shader values.
 */
#include <gtest/gtest.h>

#include "core/device/device_settings.h"
#include "core/scene_look/interaction_grass.h"
#include "core/scene_look/material_helper.h"
#include "core/scene_look/scene_lights.h"
#include "core/scene_look/scene_mask.h"
#include "engine/render/drawable.h"
#include "engine/render/render_settings.h"
#include "engine/render/view/lighting.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace muster {
namespace {

using ScenePartsTest = EngineTest;

TEST_F(ScenePartsTest, TheSunsDirectionFollowsTheLightEveryFrame) {
  const Asset<Material> grass = Load<Material>("Material/Grass");
  // The "." makes the object's own light the one that is followed.
  const Ref<Object> sun = Build(R"({"name": "Sun", "rotation": [90, 0, 0], "Light": {},
      "MatDirectionManager": {"sceneMat": "Material/Grass", "directionLight": "."}})");
  StepFrames(1);
  // Looking straight down: the sun lies straight up.
  EXPECT_NEAR(grass->GetVector("_LightDir").y, 1, 1e-5);
  // Unrotated, the light looks along +z, so the stored direction, which points towards the sun,
  // has z at -1.
  sun->SetEulerAngles({0, 0, 0});
  StepFrames(1);
  const Vec4 toSun = grass->GetVector("_LightDir");
  EXPECT_NEAR(toSun.z, -1, 1e-5);
  EXPECT_EQ(toSun.w, 0);
}

TEST_F(ScenePartsTest, LampsKnowWhereTheirLightSitsAndStayDarkFromTheStart) {
  const Ref<Object> lamp = Build(R"({"name": "Beam", "position": [2, 5, 3],
      "MeshRenderer": {"mesh": "Model/Street/LampBeam", "material": "Material/VolumeLight"},
      "VolumeLightDir": {"lightObj": "."}})");
  // The lamp exists before the manager does, and one frame later its beam must be dark.
  Build(R"({"name": "SceneDesignManager", "SceneLightManager": {}})");
  StepFrames(1);
  const VolumeLightDir& beam = lamp->Require<VolumeLightDir>();
  // The source lies behind the unrotated lamp along z. With the lamp at z 3 and the 2.2 expected
  // in the material, that distance is 0.8.
  EXPECT_EQ(beam.offsetPos, Vec3(2, 5, 3 - VolumeLightDir::kSourceBehind));
  const Ref<MaterialRenderer> renderer = lamp->GetComponent<MaterialRenderer>();
  EXPECT_EQ(renderer->material()->GetVector("_LightDir"), Vec4(2, 5, 2.2f, 0));
  EXPECT_EQ(renderer->material()->GetFloat("_LightPow"), 0);
  EXPECT_FALSE(renderer->enabled()) << "a dark beam is not drawn";
  // Another lamp's material is its own.
  EXPECT_NE(renderer->material(), Load<Material>("Material/VolumeLight"));

  // Switching on has to undo both effects of the dark state: the zero power and the disabled
  // renderer.
  SceneLightManager::LampSwitch({lamp->GetComponent<VolumeLightDir>()}, true);
  EXPECT_EQ(renderer->material()->GetFloat("_LightPow"), 1);
  EXPECT_TRUE(renderer->enabled());
}

TEST_F(ScenePartsTest, TheMaskLaysItsTextureAndTilingOverTheSceneMaterials) {
  // "title" holds the tiling: its two numbers come back as the texture scale of the mask.
  Build(R"({"name": "Mask", "ScenesMaskControl": {"sceneMask": {"mats": ["Material/CityScenery"],
      "title": [0.025, 0.05], "offset": [0.5, 0], "maskTexture": "Texture/Scene/Grime"}}})");
  StepFrames(1);
  const Asset<Material> scenery = Load<Material>("Material/CityScenery");
  EXPECT_EQ(scenery->GetTexture("_MaskTex"), Load<Texture>("Texture/Scene/Grime"));
  EXPECT_EQ(scenery->GetTextureScale("_MaskTex"), Vec2(0.025f, 0.05f));
  EXPECT_EQ(scenery->GetTextureOffset("_MaskTex"), Vec2(0.5f, 0));
}

TEST_F(ScenePartsTest, GrassFollowsWhatItTracksWhileTheSwitchIsOn) {
  const Ref<Object> holder = Object::Create("Config");
  // GlobalConfig carries the grass switch, which is on at the start of this test.
  holder->AddComponent<GlobalConfig>();
  InteractionGrass& grass = *Object::Create("Grass")->AddComponent<InteractionGrass>();
  const Ref<Object> walker = Object::Create("Walker");
  const Ref<Object> gone = Object::Create("Gone");
  walker->SetPosition({3, 0, 4});
  gone->SetPosition({-1, 0, 2});
  grass.AddNewObjectTransform(walker);
  grass.AddNewObjectTransform(gone);
  // This frame records both places. Without it there would be no last place to keep for the object
  // destroyed next.
  StepFrames(1);
  // Destroyed at once, so that the next frame already meets a dead entry. The entry keeps its
  // slot, and the count stays at 2.
  DestroyImmediate(gone);
  walker->SetPosition({5, 0, 6});
  StepFrames(1);
  const ShaderValues& globals = RenderSettings::Instance().globals;
  EXPECT_EQ(globals.GetFloat(InteractionGrass::kCount), 2);
  EXPECT_EQ(grass.positions[0], Vec4(5, 0, 6, 0));
  EXPECT_EQ(grass.positions[1], Vec4(-1, 0, 2, 0)) << "one that is gone keeps its last place";

  // The walker is removed while the switch is on and added again once it is off. Its move to (9,
  // 0, 9) must then leave slot 0 at (5, 0, 6).
  grass.RemoveObjectTransform(walker);
  holder->Require<GlobalConfig>().BT_bGrassInteraction();
  grass.AddNewObjectTransform(walker);
  walker->SetPosition({9, 0, 9});
  StepFrames(1);
  EXPECT_EQ(grass.positions[0], Vec4(5, 0, 6, 0)) << "switched off, the grass stands still";
}

TEST_F(ScenePartsTest, PerRendererValuesReplaceWhatTheRendererHad) {
  const Ref<Object> tile = Build(R"({"name": "Tile", "MeshRenderer":
      {"mesh": "Model/Street/LampBeam", "material": "Material/CityScenery"}})");
  MaterialRenderer& renderer = tile->Require<MaterialRenderer>();
  MaterialHelper::GUPInstanceSetColor("_MainColor", kWhite, renderer);
  // The second call starts from an empty set of values, so the colour set just before is gone.
  // Values from separate calls don't add up.
  MaterialHelper::GUPInstanceSetFloats({{"_Saturation", 0}, {"_Brightness", 0.5f}}, renderer);
  EXPECT_FALSE(renderer.values().Has("_MainColor"));
  EXPECT_EQ(renderer.values().GetFloat("_Brightness"), 0.5f);
  EXPECT_EQ(renderer.shared_material(), Load<Material>("Material/CityScenery"))
      << "the material stays shared";
}

}  // namespace
}  // namespace muster
