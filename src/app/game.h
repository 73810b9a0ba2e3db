#pragma once

#include "app/command_line.h"

namespace muster {

/// Plays the game in a window until the player closes it. Answers the process's exit status.
int RunGame(const CommandLine& commandLine);

}  // namespace muster
