#pragma once

#include "engine/scene/singleton.h"

namespace muster {

/// Where spatial sources are heard from; put it on the camera. Without one they are heard in full.
class AudioListener : public Singleton<AudioListener> {};

}  // namespace muster
