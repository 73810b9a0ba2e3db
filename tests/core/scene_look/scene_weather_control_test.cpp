/*
 * Checks how a brightness code turns into a weather and a time of day, and how these are applied.
 * DecodeWeather splits the code, and SetWeather applies one entry from each of the two lists to
 * materials, the post-processing profile and the camera. The remaining tests cover the
 * ScenesMatManager helpers that ease snow away and set colour grading. Applied values are read
 * back from the loaded assets, which the component writes to directly.
 */
#include "core/scene_look/scene_weather_control.h"

#include <gtest/gtest.h>

#include "battle/flow/battle_rewards.h"
#include "engine/data/resources.h"
#include "support/engine_test.h"

namespace muster {
namespace {

// Each state writes its own index into the material, so that what was applied can be read back.
constexpr std::string_view kLook = R"({
  "name": "SceneDesignManager",
  "SceneWeatherControl": {
    "Weathers": [
      {"mats": ["Material/CityScenery"], "snowPow": 0},
      {"mats": ["Material/CityScenery"], "snowPow": 1},
      {"mats": ["Material/CityScenery"], "snowPow": 2},
      {"mats": ["Material/CityScenery"], "snowPow": 3}
    ],
    "Diurnals": [
      {"mats": ["Material/CityScenery"], "ppr": "PostProcess/City", "brightness": 1, "vignetPow": 0.1},
      {"mats": ["Material/CityScenery"], "ppr": "PostProcess/City", "brightness": 2, "vignetPow": 0.2},
      {"mats": ["Material/CityScenery"], "ppr": "PostProcess/City", "brightness": 3, "vignetPow": 0.3}
    ]
  }
})";

class SceneWeatherControlTest : public EngineTest {};

TEST_F(SceneWeatherControlTest, TheBrightnessCodePicksTheWeatherAndTheTimeOfDay) {
  // In the two-digit codes the units give the weather and the tens the time of day: 32 yields
  // weather 2 and brightness 3, which is the entry at index 2. Code 5 stands apart and expects
  // weather 1 with the first time of day.
  struct Case {
    int code;
    float weather;  // the index of the weather state applied
    float diurnal;  // one more than the index of the time of day applied
  };
  // 40: a time of day outside the three keeps the dusk chosen when the object was made.
  for (const Case& c :
       {Case{32, 2, 3}, Case{10, 0, 1}, Case{5, 1, 1}, Case{23, 3, 2}, Case{40, 0, 2}}) {
    SCOPED_TRACE(c.code);
    const Ref<Object> host = Build(kLook);
    const StageWeather decoded = DecodeWeather(c.code);
    host->GetComponent<SceneWeatherControl>()->SetWeather(decoded.weather, decoded.timeOfDay);
    const Asset<Material> mat = Load<Material>("Material/CityScenery");
    EXPECT_EQ(mat->GetFloat(WeatherMatInfo::snowLv), c.weather);
    EXPECT_EQ(mat->GetFloat(WeatherMatInfo::brightness), c.diurnal);
    const Asset<PostProfile> profile = Load<PostProfile>("PostProcess/City");
    // The vignette in the profile is a tenth of the brightness in each entry, so it shows that the
    // same time of day reached the profile as well as the material.
    EXPECT_FLOAT_EQ(profile->vignette->intensity, c.diurnal / 10);
    // Each case builds a new object, so the time of day chosen at creation is set afresh.
    DestroyImmediate(host);
  }
}

TEST_F(SceneWeatherControlTest, AWeatherWithFallingParticlesHangsThemUnderTheCamera) {
  // The particles are hung under the object tagged MainCamera, so it has to exist before
  // SetWeather runs.
  const Ref<Object> camera = Build(R"({"name": "Camera", "tag": "MainCamera"})");
  const Ref<Object> host = Build(R"({"name": "SceneDesignManager", "SceneWeatherControl": {
    "Weathers": [{}, {"weatherParticle": "template:Effect/Weather/Rain"}, {}, {}],
    "Diurnals": [{}, {}, {}]}})");
  // Weather 0 names no particle and must add nothing; only the entry at index 1 brings a child.
  host->GetComponent<SceneWeatherControl>()->SetWeather(0, 1);
  EXPECT_EQ(camera->child_count(), 0);
  host->GetComponent<SceneWeatherControl>()->SetWeather(1, 1);
  EXPECT_EQ(camera->child_count(), 1);
}

TEST_F(SceneWeatherControlTest, TheSnowResetEasesBackAndThenRests) {
  ScenesMatManager& manager = ScenesMatManager::Instance();
  // A clone, so that the changes below don't reach the loaded material.
  const Asset<Material> mat = Load<Material>("Material/CityScenery")->Clone();
  mat->SetFloat(WeatherMatInfo::snowWetness, 0.5f);
  mat->SetFloat(WeatherMatInfo::bumpSpeed, 0);
  mat->SetColor(WeatherMatInfo::snowColor, manager.baseColor);
  // True means that nothing is left to ease: wetness 0.5, bump speed 0 and the base snow colour
  // are the resting values.
  EXPECT_TRUE(manager.GoBackSceneMat(*mat, kFrame));

  mat->SetFloat(WeatherMatInfo::snowLv, 0.8f);
  mat->SetColor(WeatherMatInfo::snowColor, Color{1, 1, 1, 1});
  // Snow at 0.8 and a white snow colour are off their resting values, so one frame lowers the snow
  // but can't finish.
  EXPECT_FALSE(manager.GoBackSceneMat(*mat, kFrame));
  EXPECT_LT(mat->GetFloat(WeatherMatInfo::snowLv), 0.8f);
  // The limit turns a reset that never settles into a failed test instead of an endless loop.
  int steps = 0;
  while (!manager.GoBackSceneMat(*mat, 0.5f) && steps < 1000) ++steps;
  EXPECT_LT(steps, 1000);
  EXPECT_EQ(mat->GetFloat(WeatherMatInfo::snowLv), 0);
}

TEST_F(SceneWeatherControlTest, ColourGradingTakesWhatItIsGivenOnlyWhereTheProfileGrades) {
  PostProfile graded;
  // Grading is optional in a profile; ColGradSet fills it in only where it exists and never
  // creates it.
  graded.grading.emplace();
  ScenesMatManager::ColGradSet(&graded, Color{1, 0.5f, 0.25f, 1}, 10, -20, 30, {80, 20, 0},
                               {0, 100, 0}, {0, 10, 90}, {1, 1, 0.9f, 0.05f}, {1, 1, 1, -0.1f},
                               {1.1f, 1, 1, 0});
  // A reference, so the values of the later short call are seen through it as well.
  const ColorGrading& grading = *graded.grading;
  EXPECT_EQ(grading.saturation, 10);
  EXPECT_EQ(grading.brightness, -20);
  EXPECT_EQ(grading.contrast, 30);
  EXPECT_EQ(grading.filter, (Color{1, 0.5f, 0.25f, 1}));
  EXPECT_EQ(grading.red, Vec3(80, 20, 0));
  EXPECT_EQ(grading.blue, Vec3(0, 10, 90));
  EXPECT_EQ(grading.lift, Vec4(1, 1, 0.9f, 0.05f));
  EXPECT_EQ(grading.gamma, Vec4(1, 1, 1, -0.1f));
  EXPECT_EQ(grading.gain, Vec4(1.1f, 1, 1, 0));
  ScenesMatManager::ColGradSet(&graded, Color{0, 0, 0, 1}, 1, 2, 3);
  EXPECT_EQ(grading.filter, (Color{0, 0, 0, 1}));
  EXPECT_EQ(grading.red, Vec3(80, 20, 0)) << "the short form leaves the mixer be";
  // Nothing is compared here: the call only has to run, on this profile and below on one without
  // grading.
  SceneWeatherControl::GetPPPVar(&graded);

  // A profile without grading, or none at all, is left as it is.
  PostProfile plain;
  ScenesMatManager::ColGradSet(&plain, Color{1, 1, 1, 1}, 10, 20, 30, {1, 2, 3}, {4, 5, 6},
                               {7, 8, 9}, Vec4(2), Vec4(2), Vec4(2));
  EXPECT_FALSE(plain.grading);
  ScenesMatManager::ColGradSet(nullptr, Color{1, 1, 1, 1}, 10, 20, 30);
  SceneWeatherControl::GetPPPVar(&plain);
}

}  // namespace
}  // namespace muster
