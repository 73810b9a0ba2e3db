#include "bake/baker.h"

namespace muster::bake {
namespace {

const Kind kShaders{"shaders", AsJson(".shader")};
const Kind kPostProfiles{"post_profiles", AsJson(".post")};

}  // namespace
}  // namespace muster::bake
