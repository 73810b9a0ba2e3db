/*
 * The look of a scene is set here from two lists, one of weathers and one of times of day.
 * SetWeather picks an entry from each and applies the time of day first, then the weather; both
 * pass their values to the shared ScenesMatManager, which writes them into materials and
 * post-processing profiles. Weather may also hang a particle effect on the main camera.
 * GoBackSceneMat works the other way, easing one material back to its resting values a step per
 * call.
 */
#include "core/scene_look/scene_weather_control.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace muster {

REGISTER_COMPONENT(SceneWeatherControl);

namespace {

constexpr std::string_view kMainCameraTag = "MainCamera";
constexpr size_t kWeatherCount = 4;
constexpr size_t kDiurnalCount = 3;
constexpr float kColorRest = 0.01f;
constexpr float kSnowRest = 0.001f;
constexpr float kWetnessRest = 0.01f;
constexpr float kRestWetness = 0.5f;

// Writes only on a change. Has is asked first, so a value that the material lacks is never read,
// just set.
void SetColorIfDifferent(Material& mat, std::string_view name, Color value) {
  if (!mat.Has(name) || mat.GetColor(name) != value) mat.SetColor(name, value);
}

void SetFloatIfDifferent(Material& mat, std::string_view name, float value) {
  if (!mat.Has(name) || mat.GetFloat(name) != value) mat.SetFloat(name, value);
}

}  // namespace

void IWeatherState::Fields(FieldList& field) {
  field("mats", mats)("snowCol", snowCol)("snowPow", snowPow)("weatherParticle", weatherParticle);
}

// The materials are set even when there is no particle effect or no camera to carry it.
void IWeatherState::StartWeatherVar() const {
  ScenesMatManager::Instance().SetSceneMat(mats, snowCol, snowPow);
  if (!weatherParticle) return;
  if (const Ref<Object> camera = scenes::FindWithTag(kMainCameraTag))
    ScenesMatManager::InstanceParticle(weatherParticle, camera);
}

void IDiurnalState::Fields(FieldList& field) {
  field("mats", mats)("ppr", ppr)("lightColor", lightColor)("saturation", saturation)(
      "brightness", brightness)("contrast", contrast)("vignetColor", vignetColor)(
      "vignetPow", vignetPow)("colgradSaturation", colgradSaturation)(
      "colgradBrightness", colgradBrightness)("colgradContrast", colgradContrast);
}

void IDiurnalState::StartDiurnalVar() const {
  ScenesMatManager::VignetSet(ppr.get(), vignetColor, vignetPow);
  ScenesMatManager::Instance().SetSceneMat(mats, lightColor, saturation, brightness, contrast);
}

ScenesMatManager& ScenesMatManager::Instance() {
  static ScenesMatManager _instance;
  return _instance;
}

void ScenesMatManager::SetSceneMat(const std::vector<Asset<Material>>& mats, Color snowColor,
                                   float snowLevel) {
  for (const Asset<Material>& mat : mats) {
    if (!mat) continue;
    SetColorIfDifferent(*mat, WeatherMatInfo::snowColor, snowColor);
    SetFloatIfDifferent(*mat, WeatherMatInfo::snowLv, snowLevel);
  }
}

void ScenesMatManager::SetSceneMat(const std::vector<Asset<Material>>& mats, Color mainColor,
                                   float saturation, float brightness, float contrast) {
  for (const Asset<Material>& mat : mats) {
    if (!mat) continue;
    SetColorIfDifferent(*mat, WeatherMatInfo::mainColor, mainColor);
    SetFloatIfDifferent(*mat, WeatherMatInfo::saturation, saturation);
    SetFloatIfDifferent(*mat, WeatherMatInfo::brightness, brightness);
    SetFloatIfDifferent(*mat, WeatherMatInfo::contrast, contrast);
  }
}

void ScenesMatManager::SetSceneMat(const std::vector<Asset<Material>>& mats, float blendTarget) {
  for (const Asset<Material>& mat : mats)
    if (mat) SetFloatIfDifferent(*mat, WeatherMatInfo::textureBlend, blendTarget);
}

// Meant to be called repeatedly with the time since the last call; it returns true once all four
// values are exactly at rest. Colour settles on its own, while snow, wetness and bump finish
// together.
bool ScenesMatManager::GoBackSceneMat(Material& mat, float deltaTime) {
  Color snowColor = mat.GetColor(WeatherMatInfo::snowColor);
  if (snowColor != baseColor) {
    snowColor = Lerp(snowColor, baseColor, colorLerpSpeed * deltaTime);
    // Easing covers only a fraction of the remaining gap, so close values are snapped to the base.
    // A channel at 0.995 against 1 is near enough, and the exact comparison in the return can then
    // succeed.
    if (ColorContrast(snowColor, baseColor, kColorRest)) snowColor = baseColor;
    mat.SetColor(WeatherMatInfo::snowColor, snowColor);
  }
  float snow = mat.GetFloat(WeatherMatInfo::snowLv);
  float wetness = mat.GetFloat(WeatherMatInfo::snowWetness);
  float bump = mat.GetFloat(WeatherMatInfo::bumpSpeed);
  if (snow != 0 || wetness != kRestWetness || bump != 0) {
    const float t = floatLerpSpeed * deltaTime;
    // Each step closes the share `t` of the gap: with `t` at 0.1, snow goes from 1 to 0.9 and then
    // to 0.81.
    snow += (0 - snow) * t;
    wetness += (kRestWetness - wetness) * t;
    // Both must be close before any of the three is snapped. Snow at 0.0008 with wetness at 0.52
    // is not done yet, as 0.02 exceeds the tolerance. Bump is not eased: it keeps its value until
    // this moment and then drops to 0.
    if (std::abs(snow) <= kSnowRest && std::abs(wetness - kRestWetness) <= kWetnessRest) {
      snow = 0;
      wetness = kRestWetness;
      bump = 0;
    }
    mat.SetFloat(WeatherMatInfo::snowLv, snow);
    mat.SetFloat(WeatherMatInfo::snowWetness, wetness);
    mat.SetFloat(WeatherMatInfo::bumpSpeed, bump);
  }
  return snow == 0 && snowColor == baseColor && wetness == kRestWetness && bump == 0;
}

// Compares red, green and blue one by one, each within the tolerance; alpha takes no part.
bool ScenesMatManager::ColorContrast(Color a, Color b, float tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// Does nothing without a profile or when the profile has no vignette, so callers may pass null.
void ScenesMatManager::VignetSet(PostProfile* profile, Color color, float strength) {
  if (!profile || !profile->vignette) return;
  profile->vignette->color = color;
  profile->vignette->intensity = strength;
}

void ScenesMatManager::ColGradSet(PostProfile* profile, float saturation, float brightness,
                                  float contrast) {
  if (!profile || !profile->grading) return;
  profile->grading->saturation = saturation;
  profile->grading->brightness = brightness;
  profile->grading->contrast = contrast;
}

void ScenesMatManager::ColGradSet(PostProfile* profile, Color filter, float saturation,
                                  float brightness, float contrast) {
  ColGradSet(profile, saturation, brightness, contrast);
  // Checked again because the call above returns quietly when there is no grading.
  if (profile && profile->grading) profile->grading->filter = filter;
}

// The widest form builds on the two narrower ones, then adds the channel mix, converted from whole
// numbers, and the lift, gamma and gain.
void ScenesMatManager::ColGradSet(PostProfile* profile, Color filter, float saturation,
                                  float brightness, float contrast, glm::ivec3 red,
                                  glm::ivec3 green, glm::ivec3 blue, Vec4 lift, Vec4 gamma,
                                  Vec4 gain) {
  ColGradSet(profile, filter, saturation, brightness, contrast);
  if (!profile || !profile->grading) return;
  ColorGrading& grading = *profile->grading;
  grading.red = Vec3(red);
  grading.green = Vec3(green);
  grading.blue = Vec3(blue);
  grading.lift = lift;
  grading.gamma = gamma;
  grading.gain = gain;
}

Ref<Object> ScenesMatManager::InstanceParticle(const Ref<Object>& original,
                                               const Ref<Object>& parent) {
  if (!original) return {};
  return Instantiate(original, parent);
}

void SceneWeatherControl::Fields(FieldList& field) {
  field("Weathers", Weathers)("Diurnals", Diurnals);
}

// Starting choices for a SetWeather call that picks nothing valid: the first weather and the
// second time of day. They point into the lists, so the lists must not be resized afterwards.
void SceneWeatherControl::Awake() {
  if (!Weathers.empty()) currWeather_ = &Weathers[0];
  if (Diurnals.size() > 1) currDiurnal_ = &Diurnals[1];
}

// Weathers count from 0 but times of day from 1: SetWeather(2, 3) takes `Weathers[2]` and
// `Diurnals[2]`.
void SceneWeatherControl::SetWeather(int _weather, int _diurnal) {
  weatherClass = static_cast<WeatherClass>(_weather);
  diurnalClass = static_cast<DiurnalClass>(_diurnal);
  // A choice counts only when the list has its full length and the number is in range. Otherwise
  // the earlier entry stays and is applied again below, though the class fields already hold the
  // new numbers.
  if (Weathers.size() == kWeatherCount && _weather >= 0 &&
      _weather < static_cast<int>(kWeatherCount))
    currWeather_ = &Weathers[static_cast<size_t>(_weather)];
  if (Diurnals.size() == kDiurnalCount && _diurnal >= 1 &&
      _diurnal <= static_cast<int>(kDiurnalCount))
    currDiurnal_ = &Diurnals[static_cast<size_t>(_diurnal - 1)];
  if (currDiurnal_) currDiurnal_->StartDiurnalVar();
  if (currWeather_) currWeather_->StartWeatherVar();
}

// Only reads the profile and logs its lift, gamma and gain, each as (x, y, z, w).
void SceneWeatherControl::GetPPPVar(const PostProfile* profile) {
  if (!profile || !profile->grading) return;
  const ColorGrading& grading = *profile->grading;
  const auto text = [](Vec4 v) { return fmt::format("({}, {}, {}, {})", v.x, v.y, v.z, v.w); };
  LogInfo("lift {} gamma {} gain {}", text(grading.lift), text(grading.gamma), text(grading.gain));
}

}  // namespace muster
