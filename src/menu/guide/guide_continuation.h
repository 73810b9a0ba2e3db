#pragma once

namespace muster {

/// What follows a guide line once it is whole: looked up from the guide's progress in the
/// profile, the guide's own counters and whether a battle runs. What must happen at once happens;
/// what the next tap on the speech mask does is set, the last matching row winning. With no
/// matching row, a tap completes the line again.
void RunContinuation();

}  // namespace muster
