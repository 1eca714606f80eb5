#pragma once
// Where the host's resource root and writable folder come from and where they go.
#include <string>

#include "host/HostOptions.h"

namespace host {

// "writable" in the folder of the running executable (so under the build folder).
std::string defaultWritablePath();

// Hands the resource root and the writable folder to the engine's file utilities; call it
// before anything reads a file or the settings store.
void applyPaths(const HostOptions& options);

}  // namespace host
