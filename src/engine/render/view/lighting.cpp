/*
 * Registers the components that hold the settings of sun, air and shadows, and gives their values
 * the names used in data; nothing is computed from them here.
 */
#include "engine/render/view/lighting.h"

namespace muster {

REGISTER_COMPONENT(Light);
REGISTER_COMPONENT(Atmosphere);
REGISTER_COMPONENT(ShadowProjector);

void Light::Fields(FieldList& field) { field("color", sun.color)("intensity", sun.intensity); }

void Atmosphere::Fields(FieldList& field) {
  field("sky", air.sky)("ground", air.ground)("rim", air.rim);
  field("fog", air.fog)("fog_start", air.fogStart)("fog_end", air.fogEnd);
}

void ShadowProjector::Fields(FieldList& field) {
  field("strength", strength)("distance", distance);
}

}  // namespace muster
