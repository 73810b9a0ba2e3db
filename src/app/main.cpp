// The game's entry point.

#include <iostream>

#include "app/command_line.h"
#include "app/game.h"
#include "app/start_up.h"
#include "engine/base/log.h"

// Tunes the allocator before anything else allocates, then parses the arguments without the
// program's name; a bad argument exits with 2, the same status RunGame gives for unusable
// settings.
int main(int argc, char** argv) {
  muster::KeepFreedMemory();
  muster::CommandLine commandLine;
  try {
    commandLine = muster::CommandLine::Parse({argv + 1, static_cast<size_t>(argc - 1)});
  } catch (const muster::Error& error) {
    std::cerr << "last-muster: " << error.what() << "\nSee --help.\n";
    return 2;
  }
  if (commandLine.help) {
    std::cout << muster::CommandLine::Usage("last-muster");
    return 0;
  }
  return muster::RunGame(commandLine);
}
