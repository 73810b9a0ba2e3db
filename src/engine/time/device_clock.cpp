#include <chrono>
#include <ctime>

#include "engine/scene/service.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/time/frame_clock.h"

namespace muster {
namespace {

constexpr int64_t kMillisecondsPerSecond = 1000;

int64_t MachineMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// The device clock of a world: the machine's, or one that starts at a fixed time and moves with
/// the frames. Either can be moved as a user would move it.
class DeviceClock : public Service<DeviceClock> {
 public:
  DeviceClock() {
    const std::optional<DateTime>& start = World::Current().options().fixedStartTime;
    if (start) fixedStart_ = static_cast<int64_t>(start->SecondsSince(DateTime(1970, 1, 1))) * 1000;
  }

  int64_t Milliseconds() const {
    if (!fixedStart_) return MachineMilliseconds() + shift_;
    const double elapsed = FrameClock::Instance().unscaledNow * kMillisecondsPerSecond;
    return *fixedStart_ + static_cast<int64_t>(elapsed) + shift_;
  }
  bool fixed() const { return fixedStart_.has_value(); }
  void Shift(int64_t milliseconds) { shift_ += milliseconds; }

 private:
  std::optional<int64_t> fixedStart_;
  int64_t shift_ = 0;
};

}  // namespace

namespace device_clock {

int64_t UnixMilliseconds() {
  return World::Find() ? DeviceClock::Instance().Milliseconds() : MachineMilliseconds();
}

int64_t UnixSeconds() { return UnixMilliseconds() / kMillisecondsPerSecond; }

int64_t ZoneOffsetSeconds() {
  if (World::Find() && DeviceClock::Instance().fixed()) return 0;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_gmtoff;
}

void Set(DateTime now) {
  const double ahead = now.SecondsSince(DateTime::Now());
  DeviceClock::Instance().Shift(static_cast<int64_t>(ahead * kMillisecondsPerSecond));
}

}  // namespace device_clock
}  // namespace muster
