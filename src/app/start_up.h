#pragma once

#include <string>

namespace muster {

/// Keeps freed memory in the process, which must happen before anything is allocated: returning
/// it to the system at every frame makes a software renderer with a cold shader cache three
/// times slower.
void KeepFreedMemory();

/// The scene that a run begins with: the start scene once it is baked, else the first scene
/// there is. Throws an Error when there is none.
std::string FirstScene();

}  // namespace muster
