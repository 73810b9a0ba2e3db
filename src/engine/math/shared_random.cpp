#include "engine/math/random.h"
#include "engine/scene/service.h"
#include "engine/scene/world.h"

namespace muster {
namespace {

/// The generator of the rules, seeded once by the world.
struct SharedRandom : Service<SharedRandom> {
  Random random{World::Current().options().seed};
};

}  // namespace

Random& Random::Shared() { return SharedRandom::Instance().random; }

}  // namespace muster
