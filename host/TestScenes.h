#pragma once
// Test scenes of the host (--scene NAME): a small layer put over the application's running
// scene that shows one widget, so a headless run can print it with --dump.
//   msgbox   the shared message box with confirm and cancel, on a layer of its own
// Engine thread only.
#include <string>

namespace host {

bool isTestScene(const std::string& name);
// Adds the named test layer to the running scene; false (logged) when there is no running
// scene or no such test scene.
bool startTestScene(const std::string& name);

}  // namespace host
