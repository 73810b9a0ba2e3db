/*
 * Maps emitters to and from data, where each one's name is its key rather than a field. Reading
 * merges into a copy of the list, so smoke and spark read with spark and dust become smoke, spark,
 * dust.
 */
#include "engine/render/effects/emitter.h"

namespace muster {

void Emitter::Fields(FieldList& field) {
  field("burst", burst)("rate", rate)("per_unit", perUnit)("delay", delay)("life", life);
  field("shape", shape)("radius", radius)("spread", spread)("box", box)("offset", offset);
  field("local", local)("grounded", grounded);
  field("speed", speed)("drag", drag)("gravity", gravity)("drift", drift)("orbit", orbit);
  field("sway", sway)("floor", floor);
  field("material", material)("sprite", sprite)("facing", facing)("size", size)("aspect", aspect);
  field("stretch", stretch)("pivot", pivot)("angle", angle)("spin", spin)("grow", grow);
  field("color", color)("alpha", alpha)("palette", palette)("additive", additive)("order", order);
}

void FieldTraits<EmitterList>::Read(EmitterList& list, const Json& data, ReadContext& context) {
  // The list is shared between copies of the effect, so changes go to a new vector.
  std::vector<Emitter> emitters = *list.all;
  for (const auto& [name, fields] : data.members()) {
    auto emitter = std::ranges::find(emitters, name, &Emitter::name);
    if (emitter == emitters.end()) {
      // Inserting may move the storage, so the iterator is taken anew from the result.
      emitter =
          emitters.insert(emitter, {.name = name, .material = Load<Material>("Material/Particle")});
    }
    try {
      FieldTraits<Emitter>::Read(*emitter, fields, context);
    } catch (const Error&) {
      detail::RethrowAt(name);
    }
  }
  // Reached only when every entry was read; an error before this leaves the old list in place.
  list.all = std::make_shared<std::vector<Emitter>>(std::move(emitters));
}

Json FieldTraits<EmitterList>::Write(const EmitterList& list) {
  Json data = Json::MakeObject();
  for (const Emitter& emitter : *list.all) data.Set(emitter.name, ToJson(emitter));
  return data;
}

}  // namespace muster
