/*
 * Keeps one process-wide string that the setter overwrites and the getter returns by reference.
 */
#include "engine/LaunchData.h"

namespace engine {
namespace {
std::string& storage() {
    static std::string data;
    return data;
}
}  // namespace

void setLaunchData(const std::string& data) { storage() = data; }

const std::string& launchData() { return storage(); }

}  // namespace engine
