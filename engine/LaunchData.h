#pragma once
// The launch data the host hands over ("1" to open the lobby, or the hex text of a launch
// record). The host sets it; the application polls it. Empty until set. Engine thread only.
#include <string>

namespace engine {

void setLaunchData(const std::string& data);
const std::string& launchData();

}  // namespace engine
