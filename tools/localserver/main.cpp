// gamecore-localserver: the local server (tests/support/localserver/LocalServer.h) as a
// program, the stand-in for the operator's web interface and game servers on 127.0.0.1 that
// the desktop host plays against. It runs until it gets SIGINT or SIGTERM.
//
//   gamecore-localserver [--port N] [--pace MS] [--seed N] [--room-cards N] [--assets DIR]
//                        [--client-conf FILE]
#include "engine/Clock.h"
#include "framework/store/ConfFile.h"
#include "support/localserver/LocalClientConf.h"
#include "support/localserver/LocalGames.h"
#include "support/localserver/LocalServer.h"

#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

// The only state shared by the signal handler and the main loop. The type makes the write
// indivisible, and volatile makes the loop read it afresh on each round.
volatile std::sig_atomic_t g_bStop = 0;

// Sets the flag and nothing more, because very few calls are allowed inside a signal handler; main
// prints the closing line after its loop has ended.
void OnSignal(int) { g_bStop = 1; }

// Pause between two polls. It bounds both how long waiting input lies unread and how soon a stop
// request is noticed, at the price of up to 200 wake-ups a second.
const int kLoopMs = 5;

const char kUsage[] =
    "usage: gamecore-localserver [--port N] [--pace MS] [--seed N] [--room-cards N] [--assets DIR]\n"
    "                            [--client-conf FILE]\n"
    "  --port N            the web interface's port (default 8080); the Dou Di Zhu table listens on\n"
    "                      N+1 and N+2, the mahjong table on N+3 and N+4, the partner card table on\n"
    "                      N+5 and N+6; 0 takes free ports\n"
    "  --pace MS           how long a seat-mate takes to bid, play or get ready (default 1200)\n"
    "  --seed N            seed of the deals and the seat-mates (default: the time)\n"
    "  --room-cards N      room cards of every new player (default 20)\n"
    "  --assets DIR        where deploy_keys.conf, desktop_device.conf and server.conf are\n"
    "                      (default assets)\n"
    "  --client-conf FILE  writes there a copy of the assets' server.conf whose addresses name\n"
    "                      this server (put it in the host's --writable folder)\n";

// An empty strClientConf means that no client configuration is written.
struct Options {
    LocalServerOptions server;
    std::string strAssets = "assets";
    std::string strClientConf;
};

// Accepts a decimal number only when it fills the whole text: "" and "12x" both fail. The range is
// checked while the value is still a long, before it is narrowed to int. On failure `out` keeps
// its old value.
bool ParseInt(const char* text, int minimum, int* out) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (!text[0] || *end || value < minimum || value > INT_MAX) return false;
    *out = static_cast<int>(value);
    return true;
}

// Reads the arguments as pairs of option and value; when an option is repeated, the last one wins.
// On false, `error` holds the message, and options read before the bad one are already stored in
// `o`.
bool Parse(int argc, char** argv, Options* o, std::string* error) {
    // Set before the loop so that --seed can replace it.
    o->server.uSeed = static_cast<unsigned>(engine::clock().timeOfDay().seconds);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Tested ahead of the check for a value, since --help takes none. It ends the process here
        // with status 0.
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        }
        if (i + 1 >= argc) {
            *error = arg + " needs a value";
            return false;
        }
        const char* value = argv[++i];
        int number = 0;
        // The number check is part of each condition, so a known option with a bad value falls
        // through to the last branch: "--pace 0" is reported as "bad option --pace 0". The highest
        // port accepted is 65529, because the tables go up to N+6, which is then 65535, the last
        // port number there is.
        if (arg == "--port" && ParseInt(value, 0, &number) && number < 65530) {
            o->server.iPort = number;
        } else if (arg == "--pace" && ParseInt(value, 1, &number)) {
            o->server.iPaceMs = number;
        } else if (arg == "--seed" && ParseInt(value, 0, &number)) {
            o->server.uSeed = static_cast<unsigned>(number);
        } else if (arg == "--room-cards" && ParseInt(value, 0, &number)) {
            o->server.iRoomCards = number;
        } else if (arg == "--assets") {
            o->strAssets = value;
        } else if (arg == "--client-conf") {
            o->strClientConf = value;
        } else {
            *error = "bad option " + arg + " " + value;
            return false;
        }
    }
    return true;
}

// A setting of a configuration file of the assets (read by its full path, so no copy in a
// writable folder can stand in for it).
std::string Setting(const std::string& assets, const char* file, const char* section, const char* key) {
    // The buffer's size is handed to GetConfValue, so a setting has to fit in 128 bytes.
    char value[128] = {};
    GetConfValue(value, key, (assets + "/" + file).c_str(), section, "", sizeof value);
    return value;
}

}  // namespace

// Returns 2 for a bad command line or unusable assets, 1 when the ports or the client
// configuration file cannot be had, and 0 after a stop signal. All these checks come before the
// "ready" line, so a program that starts this one can wait for that line.
int main(int argc, char** argv) {
    Options o;
    std::string error;
    if (!Parse(argc, argv, &o, &error)) {
        std::fprintf(stderr, "gamecore-localserver: %s\n\n%s", error.c_str(), kUsage);
        return 2;
    }
    // Makes the folder absolute, so that Setting reads by full path. This is the existence check
    // as well, since realpath fails for a path that does not exist.
    char assets[PATH_MAX];
    if (!realpath(o.strAssets.c_str(), assets)) {
        std::fprintf(stderr, "gamecore-localserver: --assets folder [%s] is missing\n", o.strAssets.c_str());
        return 2;
    }
    o.server.strBodySign = Setting(assets, "deploy_keys.conf", "web_sign", "body_sign");
    o.server.strHeadSign = Setting(assets, "deploy_keys.conf", "web_sign", "head_sign_text");
    o.server.strAuthCode = Setting(assets, "desktop_device.conf", "wx_auth", "auth_code");
    // Only the two signing texts are required; an empty auth code does not stop the start.
    if (o.server.strBodySign.empty() || o.server.strHeadSign.empty()) {
        std::fprintf(stderr, "gamecore-localserver: no web signing texts in %s/deploy_keys.conf\n", assets);
        return 2;
    }

    // The options must be complete by now, because the server receives them on construction and
    // IsListening is asked straight afterwards.
    LocalServer server(o.server);
    if (!server.IsListening()) {
        std::fprintf(stderr, "gamecore-localserver: the ports from %d on are not free\n", o.server.iPort);
        return 1;
    }
    // Asks the server for its port instead of using the option: with --port 0 the real number is
    // known only once it listens.
    const std::string base = "http://127.0.0.1:" + std::to_string(server.WebPort());
    if (!o.strClientConf.empty() &&
        !localserver::WriteClientServerConf(std::string(assets) + "/server.conf", o.strClientConf, base)) {
        std::fprintf(stderr, "gamecore-localserver: cannot write %s\n", o.strClientConf.c_str());
        return 1;
    }
    std::printf("gamecore-localserver: web interface %s\n", server.WebUrl().c_str());
    std::printf("gamecore-localserver: Dou Di Zhu table on 127.0.0.1:%d, room %d waits for a player\n",
                server.GamePort(localserver::kDdzGameID), server.OpenRoomCode(localserver::kDdzGameID));
    std::printf("gamecore-localserver: mahjong table on 127.0.0.1:%d, room %d waits for a player\n",
                server.GamePort(localserver::kMJGameID), server.OpenRoomCode(localserver::kMJGameID));
    std::printf("gamecore-localserver: partner card table on 127.0.0.1:%d, room %d waits for a player\n",
                server.GamePort(localserver::kPartnerGameID), server.OpenRoomCode(localserver::kPartnerGameID));
    if (!o.strClientConf.empty()) std::printf("gamecore-localserver: client configuration %s\n", o.strClientConf.c_str());
    std::printf("gamecore-localserver: ready\n");
    // Output to a pipe or a file is buffered in blocks, so without the flush a waiting parent
    // process would not see "ready" while the server runs.
    std::fflush(stdout);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // Writing to a connection that the client has closed would otherwise raise SIGPIPE and end the
    // whole server; ignored, it makes just that write fail.
    std::signal(SIGPIPE, SIG_IGN);
    while (!g_bStop) {
        server.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(kLoopMs));
    }
    std::printf("gamecore-localserver: stopped\n");
    return 0;
}
