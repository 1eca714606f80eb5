#pragma once
// Where the host's resource root and writable folder come from and where they go.
#include <string>

#include "host/HostOptions.h"

namespace host {

// "writable" in the folder of the running executable (so under the build folder).
std::string defaultWritablePath();

// Hands the resource root and the writable folder to the engine's file utilities; call it
// before anything reads a file or the settings store. False, with a message naming the
// folder in *error, when the resource root is missing or cannot be read, or the writable
// folder cannot be created or written; nothing is handed over then.
bool applyPaths(const HostOptions& options, std::string* error);

}  // namespace host
