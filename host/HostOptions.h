#pragma once
// The desktop host's command line.
#include <string>
#include <vector>

namespace host {

// A tap at frame pixels (x, y), origin top-left, pressed at `seconds` of game time.
struct TouchEvent {
    float x = 0, y = 0;
    double seconds = 0;
};

enum class Key { Back, Menu };

struct KeyEvent {
    Key key = Key::Back;
    double seconds = 0;
};

// The frame drawn at `seconds` of game time, saved as a PNG at `path`.
struct ScreenshotRequest {
    std::string path;
    double seconds = 0;
};

struct HostOptions {
    std::string launch;  // "1", a hex launch record, or empty (no launch data)
    int width = 1280, height = 720;
    int frames = 60;
    bool realTime = false;
    bool dump = false;
    bool help = false;
    std::vector<TouchEvent> touches;
    std::vector<KeyEvent> keys;
    std::vector<ScreenshotRequest> screenshots;  // any: the renderer is attached
    std::string assets = "assets";
    std::string writable;  // empty: "writable" beside the executable
    std::string scene;     // a test scene shown over the application's (host/TestScenes.h)
    std::string until;     // non-empty: the run ends once the running scene's tree names it
};

// Parses argv[1..argc-1]. On a bad command line returns false with a message in *error.
bool parseHostOptions(int argc, const char* const* argv, HostOptions* options, std::string* error);

// The text of --help.
std::string hostUsage();

}  // namespace host
