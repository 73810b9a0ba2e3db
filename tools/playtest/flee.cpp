// The bot's one move that is no fight: running straight away from a danger.

#include <cmath>

#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "engine/scene/object.h"
#include "playtest/bot.h"
#include "playtest/playthrough.h"

namespace muster::playtest {

bool Bot::RunFrom(const std::function<std::optional<Vec3>()>& danger, float seconds,
                  const std::function<bool()>& done) {
  const int frames = static_cast<int>(std::ceil(seconds / Playthrough::kFrameSeconds));
  for (int frame = 0; frame < frames; ++frame) {
    if (done()) {
      Release();
      return true;
    }
    const Ref<SoldierMgr> squad = SoldierMgr::Find();
    const std::optional<Vec3> from = danger();
    std::optional<Vec3> away;
    // Straight away in the open; along the wall or round it where one stands in the way.
    if (from && squad && squad->_captain) away = RunningWay(squad->_captain->position(), *from);
    Steer(away);
    playthrough_.StepFrames(1);
  }
  Release();
  playthrough_.StepFrames(1);
  return done();
}

}  // namespace muster::playtest
