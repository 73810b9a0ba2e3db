#pragma once

namespace muster::scene_loading {

/// Moves background loads on; called once a frame, before the starts.
void Advance();
/// Switches to the scene asked for, at the end of the frame.
void SwitchIfDue();

}  // namespace muster::scene_loading
