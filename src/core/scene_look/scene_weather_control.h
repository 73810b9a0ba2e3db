#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/view/post_process.h"
#include "engine/scene/component.h"

namespace muster {

enum class WeatherClass { Clear = 0, Rain = 1, Snow = 2, SandStorm = 3 };
enum class DiurnalClass { Noon = 1, Dusk = 2, Night = 3 };

/// The shader values that the weathers and times of day write.
struct WeatherMatInfo {
  static constexpr std::string_view mainColor = "_MainColor";
  static constexpr std::string_view lightColor = "_LightCol";
  static constexpr std::string_view snowColor = "_SnowColor";
  static constexpr std::string_view textureBlend = "_TexBlend";
  static constexpr std::string_view snowLv = "_Snow";
  static constexpr std::string_view snowWetness = "_Wetness";
  static constexpr std::string_view bumpSpeed = "_BumpSpeed";
  static constexpr std::string_view saturation = "_Saturation";
  static constexpr std::string_view brightness = "_Brightness";
  static constexpr std::string_view contrast = "_Contrast";
};

/// A weather: snow on the scene's materials and rain, snow or sand that follows the camera.
struct IWeatherState {
  void Fields(FieldList& field);
  void StartWeatherVar() const;
  void EndWeatherVar() const {}

  std::vector<Asset<Material>> mats;
  Color snowCol = kBlack;
  float snowPow = 0;
  Ref<Object> weatherParticle;
};

/// A time of day: the light's colour and the grade of the scene's materials, and the vignette.
struct IDiurnalState {
  void Fields(FieldList& field);
  void StartDiurnalVar() const;
  void EndDiurnalVar() const {}

  std::vector<Asset<Material>> mats;
  Asset<PostProfile> ppr;
  Color lightColor;
  float saturation = 1;
  float brightness = 1;
  float contrast = 1;
  Color vignetColor = kBlack;
  float vignetPow = 0;
  // Carried for the colour grading, which applying a time of day leaves alone.
  float colgradSaturation = 0;
  float colgradBrightness = 0;
  float colgradContrast = 0;
};

/// Writes the look into scene materials, each value only when it differs from what they hold.
class ScenesMatManager {
 public:
  static ScenesMatManager& Instance();

  void SetSceneMat(const std::vector<Asset<Material>>& mats, Color snowColor, float snowLevel);
  void SetSceneMat(const std::vector<Asset<Material>>& mats, Color mainColor, float saturation,
                   float brightness, float contrast);
  void SetSceneMat(const std::vector<Asset<Material>>& mats, float blendTarget);
  /// One easing step back to the snowless look; true when at rest.
  bool GoBackSceneMat(Material& mat, float deltaTime);
  static bool ColorContrast(Color a, Color b, float tolerance);
  static void VignetSet(PostProfile* profile, Color color, float strength);
  static void ColGradSet(PostProfile* profile, float saturation, float brightness, float contrast);
  static void ColGradSet(PostProfile* profile, Color filter, float saturation, float brightness,
                         float contrast);
  /// The same with the channel mixer (each output channel's share of the red, green and blue
  /// input, in percent) and the lift, gamma and gain.
  static void ColGradSet(PostProfile* profile, Color filter, float saturation, float brightness,
                         float contrast, glm::ivec3 red, glm::ivec3 green, glm::ivec3 blue,
                         Vec4 lift, Vec4 gamma, Vec4 gain);
  /// A copy of the template under the parent; false when none was made.
  static Ref<Object> InstanceParticle(const Ref<Object>& original, const Ref<Object>& parent);

  Color baseColor{0, 0, 0, 0};
  float colorLerpSpeed = 0.2f;
  float floatLerpSpeed = 0.5f;
};

/// The look of a battle scene, on its object "SceneDesignManager": one of four weathers and one
/// of three times of day, chosen once when the battle begins.
class SceneWeatherControl final : public Component {
 public:
  void Fields(FieldList& field) override;
  void Awake() override;

  /// Chooses the states of those codes and applies them; a code it has no state for keeps the
  /// state it had.
  void SetWeather(int _weather, int _diurnal);
  /// Writes a profile's lift, gamma and gain to the log, for whoever tunes the looks.
  static void GetPPPVar(const PostProfile* profile);

  const IWeatherState* currWeather() const { return currWeather_; }
  const IDiurnalState* currDiurnal() const { return currDiurnal_; }

  WeatherClass weatherClass = WeatherClass::Clear;
  DiurnalClass diurnalClass = DiurnalClass::Dusk;
  std::vector<IWeatherState> Weathers;
  std::vector<IDiurnalState> Diurnals;

 private:
  const IWeatherState* currWeather_ = nullptr;
  const IDiurnalState* currDiurnal_ = nullptr;
};

}  // namespace muster
