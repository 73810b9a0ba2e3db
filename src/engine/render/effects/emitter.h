#pragma once

#include "engine/render/material.h"

namespace muster {

/// Values spread evenly over a particle's life. In data, a list or one value.
template <class T>
struct Ramp {
  std::vector<T> keys;

  T At(float share) const {
    const float place = Clamp01(share) * float(keys.size() - 1);
    const size_t key = size_t(place);
    return Lerp(keys[key], keys[std::min(key + 1, keys.size() - 1)], place - float(key));
  }
};

template <class T>
struct FieldTraits<Ramp<T>> {
  static void Read(Ramp<T>& ramp, const Json& data, ReadContext&) {
    ramp.keys = FromJson<std::vector<T>>(data.is_array() ? data : Json::MakeArray({data}));
    if (ramp.keys.empty()) throw Error("expected at least one value");
  }
  static Json Write(const Ramp<T>& ramp) { return ToJson(ramp.keys); }
};

/// Where particles start and which way they fly.
NAMED_ENUM(EmitterShape, Sphere, Cone, Fountain, Circle, Box);
/// Which way a particle's quad is turned.
NAMED_ENUM(ParticleFacing, Camera, Velocity, Forward, Up, Ground);

/// One kind of particle of an effect (docs/content/rendering.md). Pairs named in the singular are
/// ranges from which each particle draws its own value.
struct Emitter {
  void Fields(FieldList& field);

  std::string name;

  int burst = 0;
  float rate = 0;
  float perUnit = 0;
  float delay = 0;
  Vec2 life{1};

  EmitterShape shape = EmitterShape::Sphere;
  Vec2 radius{0};
  float spread = 20;
  Vec3 box{0};
  Vec3 offset{0};
  bool local = false;
  bool grounded = false;

  Vec2 speed{0};
  float drag = 0;
  float gravity = 0;
  Vec3 drift{0};
  float orbit = 0;
  float sway = 0;
  float floor = -kInfinity;

  Asset<Material> material;
  int sprite = 0;
  ParticleFacing facing = ParticleFacing::Camera;
  Vec2 size{1};
  float aspect = 1;
  float stretch = 0;
  float pivot = 0.5f;
  Vec2 angle{0};
  Vec2 spin{0};
  Ramp<float> grow{{1}};
  Ramp<Color> color{{kWhite}};
  Ramp<float> alpha{{1}};
  std::vector<Color> palette;
  float additive = 0;
  int order = 0;
};

/// The emitters of an effect, shared by all its copies. In data, a map by name in drawing order;
/// reading changes those of the same names and adds the rest.
struct EmitterList {
  std::shared_ptr<const std::vector<Emitter>> all = std::make_shared<std::vector<Emitter>>();
};

DECLARE_FIELD_TRAITS(EmitterList);

}  // namespace muster
