/*
 * Turns the host's command line into a HostOptions and holds the text of --help. One loop walks
 * the arguments and passes each value's text to a small parser that answers only yes or no; the
 * loop words the error. Timed options share one helper that cuts the text at its '@', and numbers
 * go through two strict readers. Checks that span several options wait until the loop is done,
 * because options may come in any order.
 */
#include "host/HostOptions.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "host/TestScenes.h"

namespace host {
namespace {

// Frame n starts at n times this, so frame 90 starts at 1.5 s. The event check and the conversion
// of --seconds both divide by it.
constexpr double kFrameTime = 1.0 / 60;
constexpr std::size_t kLaunchRecordDigits = 248;  // the 124-byte launch record as hex text

// The event at `seconds` falls on one of the run's `frames` frames: the first frame that
// starts at or after it (as the host counts, in doubles so that no time overflows) is one of
// them.
bool withinRun(double seconds, int frames) { return std::ceil(seconds / kFrameTime - 1e-6) < frames; }

// %g keeps the text short at both ends: 1.5 stays 1.5, and 1e300 becomes 1e+300 instead of 301
// digits.
std::string secondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

bool parseDouble(const std::string& text, double* out) {
    if (text.empty()) return false;
    // strtod sets errno on a range error but never clears it, so an earlier failure would make a
    // good number look bad.
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // "1.5s" leaves end on the s and is refused, and text without a number leaves end at its
    // start. "inf" and "nan" convert without an error, hence the finiteness test.
    if (errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

bool parseInt(const std::string& text, long low, long high, int* out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < low || v > high) return false;
    *out = static_cast<int>(v);
    return true;
}

// "AAA@S": the text before '@' and the time after it (seconds >= 0).
bool splitAt(const std::string& text, std::string* head, double* seconds) {
    std::size_t at = text.rfind('@');
    if (at == std::string::npos) return false;
    *head = text.substr(0, at);
    return parseDouble(text.substr(at + 1), seconds) && *seconds >= 0;
}

bool parseTouch(const std::string& text, TouchEvent* touch) {
    std::string where;
    if (!splitAt(text, &where, &touch->seconds)) return false;
    std::size_t comma = where.find(',');
    if (comma == std::string::npos) return false;
    double x = 0, y = 0;
    if (!parseDouble(where.substr(0, comma), &x) || !parseDouble(where.substr(comma + 1), &y)) return false;
    touch->x = static_cast<float>(x);
    touch->y = static_cast<float>(y);
    return true;
}

bool parseKey(const std::string& text, KeyEvent* key) {
    std::string name;
    if (!splitAt(text, &name, &key->seconds)) return false;
    if (name == "back") key->key = Key::Back;
    else if (name == "menu") key->key = Key::Menu;
    else return false;
    return true;
}

// "1280x720" splits at its first x. The width is stored before the height is read, so a false
// result can leave a new width behind.
bool parseSize(const std::string& text, int* width, int* height) {
    std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return parseInt(text.substr(0, x), 1, 16384, width) && parseInt(text.substr(x + 1), 1, 16384, height);
}

// "1", or a launch record: at least its 248 hex digits, in pairs.
bool validLaunch(const std::string& text) {
    if (text == "1") return true;
    // The length is a minimum: 250 digits pass, 249 fail as an odd count and 246 as too short.
    if (text.size() < kLaunchRecordDigits || text.size() % 2 != 0) return false;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

}  // namespace

// Options not named keep what *o already holds, so the defaults come from a fresh HostOptions. On
// false *o may be partly filled. A repeated single-value option keeps its last value, while
// touches, keys and screenshots add up. --help does not stop the loop: a bad option after it still
// fails.
bool parseHostOptions(int argc, const char* const* argv, HostOptions* o, std::string* error) {
    bool framesGiven = false, secondsGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        auto value = [&](std::string* out) {
            // Taking a value advances the loop's own i, so the value is not read again as a flag.
            // One that starts with dashes is taken as it is.
            if (i + 1 >= argc) {
                *error = flag + " needs a value";
                return false;
            }
            *out = argv[++i];
            return true;
        };
        std::string v;
        if (flag == "--help" || flag == "-h") {
            o->help = true;
        } else if (flag == "--real-time") {
            o->realTime = true;
        } else if (flag == "--dump") {
            o->dump = true;
        } else if (flag == "--launch") {
            if (!value(&v)) return false;
            if (!validLaunch(v)) {
                // The record carries the user's texts: it is described, not printed.
                *error = "--launch wants 1 or a launch record of 248 hex digits; the record given has " +
                         std::to_string(v.size()) + " characters" +
                         (v.size() < kLaunchRecordDigits ? " (too short)" : " (not hex digits in pairs)");
                return false;
            }
            o->launch = v;
        } else if (flag == "--size") {
            if (!value(&v)) return false;
            if (!parseSize(v, &o->width, &o->height)) {
                *error = "--size wants WxH in pixels: " + v;
                return false;
            }
        } else if (flag == "--frames") {
            if (!value(&v)) return false;
            if (!parseInt(v, 0, 100000000, &o->frames)) {
                *error = "--frames wants a count: " + v;
                return false;
            }
            framesGiven = true;
        } else if (flag == "--seconds") {
            if (!value(&v)) return false;
            double s = 0;
            if (!parseDouble(v, &s) || s < 0 || s > 1e6) {
                *error = "--seconds wants a time in seconds: " + v;
                return false;
            }
            // 1.01 s is 60.6 frames and rounds to 61. The limit of 1e6 s gives 60 million frames,
            // which fits an int.
            o->frames = static_cast<int>(std::lround(s / kFrameTime));
            secondsGiven = true;
        } else if (flag == "--touch") {
            TouchEvent t;
            if (!value(&v)) return false;
            if (!parseTouch(v, &t)) {
                *error = "--touch wants X,Y@S: " + v;
                return false;
            }
            // The position in this list becomes the touch id when the host injects the tap, which
            // keeps overlapping taps apart.
            o->touches.push_back(t);
        } else if (flag == "--key") {
            KeyEvent k;
            if (!value(&v)) return false;
            if (!parseKey(v, &k)) {
                *error = "--key wants back@S or menu@S: " + v;
                return false;
            }
            o->keys.push_back(k);
        } else if (flag == "--screenshot") {
            ScreenshotRequest shot;
            if (!value(&v)) return false;
            if (!splitAt(v, &shot.path, &shot.seconds) || shot.path.empty()) {
                *error = "--screenshot wants FILE@S: " + v;
                return false;
            }
            o->screenshots.push_back(shot);
        } else if (flag == "--until") {
            if (!value(&o->until)) return false;
            // An empty text would be found in every tree, and in HostOptions it means that the
            // option is off.
            if (o->until.empty()) {
                *error = "--until wants a text";
                return false;
            }
        } else if (flag == "--writable") {
            if (!value(&o->writable)) return false;
        } else if (flag == "--assets") {
            if (!value(&o->assets)) return false;
        } else if (flag == "--scene") {
            if (!value(&v)) return false;
            // Checked here so that a wrong name ends with the usage text; once the run has
            // started, startTestScene would only log it.
            if (!isTestScene(v)) {
                *error = "--scene wants a test scene name (msgbox): " + v;
                return false;
            }
            o->scene = v;
        } else {
            *error = "unknown option " + flag;
            return false;
        }
    }
    // Both set o->frames, so otherwise their order on the command line would decide which one
    // holds.
    if (framesGiven && secondsGiven) {
        *error = "--frames and --seconds exclude each other";
        return false;
    }
    // An event after the last frame would never happen (and its frame number might not fit).
    const std::string length = std::to_string(o->frames) + " frames";
    // Done after the loop because --frames may follow --touch. With 60 frames, a tap at 0.98 s
    // falls on frame 59 and passes; one at 1 s needs frame 60 and is refused.
    for (const TouchEvent& t : o->touches) {
        if (!withinRun(t.seconds, o->frames)) {
            *error = "--touch at " + secondsText(t.seconds) + " s is beyond the run's " + length;
            return false;
        }
    }
    for (const KeyEvent& k : o->keys) {
        if (!withinRun(k.seconds, o->frames)) {
            *error = "--key at " + secondsText(k.seconds) + " s is beyond the run's " + length;
            return false;
        }
    }
    // Screenshots get no such check, since one due after the end is saved from the last frame.
    return true;
}

// Printed for --help and after a command line error. The defaults are typed out here, so a changed
// initializer in HostOptions or a new test scene needs a change in this text too.
std::string hostUsage() {
    return "usage: gamecore-host [options]\n"
           "Runs the library headless: launches the application (an empty scene when none is linked in),\n"
           "then runs frames of 1/60 s of game time as fast as it can and exits 0 (2 for a bad\n"
           "command line or folder).\n"
           "\n"
           "  --launch 1|HEX    launch data handed to the application: 1 opens the lobby, HEX is the\n"
           "                    hex text of a launch record, 248 digits (default: none)\n"
           "  --size WxH        frame (window) size in pixels (default 1280x720); the application\n"
           "                    chooses the design resolution\n"
           "  --frames N        run N frames (default 60)\n"
           "  --seconds S       run S seconds of game time (S x 60 frames); not with --frames\n"
           "  --real-time       pace the frames by the wall clock and use the system clock; without\n"
           "                    it the engine clock is stepped 1/60 s per frame\n"
           "  --dump            print the running scene's tree to standard output at the end\n"
           "  --until TEXT      end the run early once the running scene's tree (as --dump prints\n"
           "                    it, looked at twice a second) contains TEXT, say a layer's name\n"
           "  --touch X,Y@S     tap at frame pixel X,Y (origin top-left, y down) at S seconds: pressed\n"
           "                    before the first frame at or after S, released one frame later;\n"
           "                    may be repeated\n"
           "  --key back@S      press the back key (or menu@S the menu key) at S seconds; may be\n"
           "                    repeated. Touches and keys must fall within the run\n"
           "  --screenshot FILE@S  save the frame drawn at S seconds (the first frame at or after S,\n"
           "                    or the last one) as a PNG at FILE; may be repeated. Only with it is\n"
           "                    the scene drawn at all\n"
           "  --writable DIR    writable folder, created when missing (default: \"writable\" beside\n"
           "                    the executable)\n"
           "  --assets DIR      resource root, an existing folder (default: assets)\n"
           "  --scene NAME      after the first frame, show a test scene over the application's:\n"
           "                    msgbox (the shared message box with confirm and cancel)\n"
           "  --help            this text\n";
}

}  // namespace host
