/*
 * Light directions and lamp brightness are written into materials here. Each beam works out its
 * light's position in Awake, and the manager later collects the beams in Start and switches them
 * all to its own setting. The sun's direction takes a separate path: it is written to one given
 * material in Awake and again in every Update.
 */
#include "core/scene_look/scene_lights.h"

#include "core/scene_look/scene_weather_control.h"
#include "engine/data/fields.h"
#include "engine/render/drawable.h"
#include "engine/render/view/lighting.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

namespace muster {

REGISTER_COMPONENT(VolumeLightDir);
REGISTER_COMPONENT(SceneLightManager);
REGISTER_COMPONENT(MatDirectionManager);

namespace {

constexpr std::string_view kMainLightTag = "MainLight";

Vec4 Direction(Vec3 v) { return {v.x, v.y, v.z, 0}; }

}  // namespace

void VolumeLightDir::Fields(FieldList& field) {
  field("lightObj", lightObj)("offsetPos", offsetPos);
}

// Steps back from the object against its forward axis: at (0, 3, 0) facing (0, -1, 0) the result
// is (0, 3.8, 0). Without a light object the loaded `offsetPos` and the material stay as they are.
void VolumeLightDir::Awake() {
  if (!lightObj) return;
  offsetPos = lightObj->position() + lightObj->forward() * -kSourceBehind;
  if (const Ref<MaterialRenderer> renderer = GetComponent<MaterialRenderer>())
    renderer->material()->SetVector(MaterialDefine::lightDir, Direction(offsetPos));
}

void VolumeLightDir::Switch(bool on) {
  const Ref<MaterialRenderer> renderer = GetComponent<MaterialRenderer>();
  if (!renderer) return;
  renderer->material()->SetFloat(MaterialDefine::lightPow, on ? 1 : 0);
  // A dark beam adds nothing to the picture: it is not drawn at all.
  renderer->SetEnabled(on);
}

void SceneLightManager::Fields(FieldList& field) {
  field("m_isOn", m_isOn)("sceneWeathercomtrl", sceneWeathercomtrl)("receiveObjs", receiveObjs);
  field("m_lamps", m_lamps);
}

void SceneLightManager::Start() {
  if (const Ref<Object> sun = scenes::FindWithTag(kMainLightTag))
    mainLight = sun->GetComponent<Light>();
  // The search replaces whatever list was loaded from the scene.
  m_lamps = scenes::FindComponents<VolumeLightDir>();
  sceneWeathercomtrl = GetComponent<SceneWeatherControl>();
  // `m_isOn` is read only here; changing it later has no effect until LampSwitch is called with
  // it.
  if (!m_lamps.empty()) LampSwitch(m_lamps, m_isOn);
}

void SceneLightManager::LampSwitch(const std::vector<Ref<VolumeLightDir>>& lamps, bool on) {
  for (const Ref<VolumeLightDir>& lamp : lamps) {
    if (lamp) lamp->Switch(on);
  }
}

void MatDirectionManager::Fields(FieldList& field) {
  field("sceneMat", sceneMat)("directionLight", directionLight);
}

void MatDirectionManager::Awake() { WriteDirection(); }

void MatDirectionManager::Update() { WriteDirection(); }

void MatDirectionManager::WriteDirection() {
  if (!sceneMat || !directionLight) return;
  // The forward axis points the way the light travels, so it is negated to point back at the
  // source: light falling along (0, -1, 0) is written as (0, 1, 0, 0).
  sceneMat->SetVector(MaterialDefine::lightDir, Direction(-directionLight->forward()));
}

}  // namespace muster
