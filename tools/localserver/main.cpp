// gamecore-localserver: the scripted web interface of tests/support on 127.0.0.1, for trying
// the lobby on one machine. It answers every web type the lobby shell sends while it loads,
// logs in and shows the main lobby (ScriptLobbyShell), writes a "server.conf" into the
// host's writable folder that points the library at it (the shipped file is untouched; the
// writable copy shadows it), and then either runs a command (the host) and ends with it, or
// serves until it is stopped.
//
//   gamecore-localserver [--assets DIR] [--writable DIR] [-- COMMAND ARGS...]
//
// The signing texts it checks requests with come from DIR/deploy_keys.conf [web_sign].
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <system_error>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/LobbyShellScript.h"
#include "support/LobbyWebServer.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) { g_stop = 1; }

// The value of `key` in section `section` of a configuration file ("key = value" lines).
std::string ConfValue(const std::string& file, const std::string& section, const std::string& key) {
    std::ifstream in(file);
    std::string line, current;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            current = line.substr(1, line.find(']') - 1);
            continue;
        }
        std::size_t eq = line.find('=');
        if (current != section || eq == std::string::npos) continue;
        auto trim = [](std::string s) {
            s.erase(0, s.find_first_not_of(" \t"));
            s.erase(s.find_last_not_of(" \t") + 1);
            return s;
        };
        if (trim(line.substr(0, eq)) == key) return trim(line.substr(eq + 1));
    }
    return std::string();
}

bool WriteServerConf(const std::string& folder, const LobbyWebServer& web) {
    std::ostringstream text;
    text << "# Written by gamecore-localserver: every address on the local web interface.\n[release]\n";
    text << "http_url = " << web.Url("interface") << "\n";
    for (const char* key : {"res_update_url", "http_suggest_url", "http_kefu_url", "http_proxy_url", "spread_url",
                            "invite_url", "ios_infull_url", "http_vac_url", "http_agreement"}) {
        text << key << " = " << web.Url(key) << "\n";
    }
    std::ofstream out(folder + "/server.conf", std::ios::binary | std::ios::trunc);
    out << text.str();
    return static_cast<bool>(out);
}

int RunCommand(const std::vector<std::string>& command) {
    pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
        std::vector<char*> argv;
        for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        std::perror("gamecore-localserver: exec");
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = "assets", writable = ".";
    std::vector<std::string> command;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--") {
            command.assign(argv + i + 1, argv + argc);
            break;
        }
        if ((arg == "--assets" || arg == "--writable") && i + 1 < argc) {
            (arg == "--assets" ? assets : writable) = argv[++i];
        } else {
            std::fprintf(stderr, "usage: gamecore-localserver [--assets DIR] [--writable DIR] [-- COMMAND ARGS...]\n");
            return 2;
        }
    }
    const std::string keys = assets + "/deploy_keys.conf";
    LobbyWebServer web(ConfValue(keys, "web_sign", "body_sign"), ConfValue(keys, "web_sign", "head_sign_text"));
    ScriptLobbyShell(web);
    std::error_code made;
    std::filesystem::create_directories(writable, made);
    if (made || !WriteServerConf(writable, web)) {
        std::fprintf(stderr, "gamecore-localserver: cannot write %s/server.conf\n", writable.c_str());
        return 1;
    }
    std::printf("gamecore-localserver: web interface at %s\n", web.Url("interface").c_str());
    std::fflush(stdout);
    if (!command.empty()) return RunCommand(command);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!g_stop) pause();
    return 0;
}
