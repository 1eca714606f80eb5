// The two programs together, as `make run` and a person at the desktop use them: the local
// server on free ports writes the host's copy of the server configuration, the host (its own
// process) logs in to its main lobby against it by touches, and the server stops cleanly on
// SIGTERM. The shipped configuration is left as it was.
#include "engine/media/MediaTestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <utility>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The local server program in a process of its own, its output in a log file.
class LocalServerProcess {
public:
    LocalServerProcess(const std::string& clientConf, const std::string& log) : m_strLog(log) {
        const std::string assets = std::string(GC_SOURCE_DIR) + "/assets";
        std::vector<std::string> args = {GC_LOCALSERVER_BINARY, "--port", "0", "--pace", "100", "--assets", assets,
                                         "--client-conf", clientConf};
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(&arg[0]);
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawn(&m_iPid, argv[0], &actions, nullptr, argv.data(), environ) != 0) m_iPid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~LocalServerProcess() { Stop(); }

    // Whether it said it is ready within a real-time guard.
    bool WaitReady() {
        for (int i = 0; i < 200 && m_iPid > 0; ++i) {
            if (Log().find("gamecore-localserver: ready") != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    // SIGTERM and its exit status (-1 when it did not exit by itself).
    int Stop() {
        if (m_iPid <= 0) return m_iStatus;
        kill(m_iPid, SIGTERM);
        int status = 0;
        waitpid(m_iPid, &status, 0);
        m_iPid = -1;
        m_iStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return m_iStatus;
    }
    std::string Log() const { return ReadAll(m_strLog); }

private:
    std::string m_strLog;
    pid_t m_iPid = -1;
    int m_iStatus = -1;
};

struct HostRun {
    int status = -1;
    std::string output;
};

HostRun RunHost(const std::string& arguments) {
    HostRun run;
    const std::string command = std::string(GC_HOST_BINARY) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char piece[4096];
    std::size_t n;
    while ((n = std::fread(piece, 1, sizeof piece, pipe)) > 0) run.output.append(piece, n);
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A tap of the host at a point of the lobby's design window (1136 x 640, origin top-left) as
// the host's default 1280 x 720 frame shows it, at `seconds`.
std::string TouchAt(int x, int y, double seconds) {
    const double scale = 1280.0 / 1136.0;
    char touch[64];
    std::snprintf(touch, sizeof touch, " --touch %ld,%ld@%.2f", std::lround(x * scale), std::lround(y * scale), seconds);
    return touch;
}

// The host's arguments for a run of `seconds` that logs in first (the touches of the login
// test below: agreement box, login button) and then taps `touches`.
std::string LoggedInRun(const std::string& writable, int seconds, const std::string& touches) {
    return "--launch 1 --seconds " + std::to_string(seconds) + " --dump --touch 500,630@17 --touch 640,542@17.5" +
           touches + " --assets " + std::string(GC_SOURCE_DIR) + "/assets --writable " + writable;
}

// The points `name` names in a layout file of the shipped assets ("name[] = ccp(x,y)ccp(x,y)...",
// design points, origin bottom-left); empty when the file or the line is missing.
std::vector<std::pair<int, int>> LayoutPoints(const std::string& file, const std::string& name) {
    std::vector<std::pair<int, int>> points;
    std::istringstream lines(ReadAll(std::string(GC_SOURCE_DIR) + "/assets/" + file));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.compare(0, name.size() + 2, name + "[]") != 0 && line.compare(0, name.size() + 3, name + " []") != 0)
            continue;
        for (size_t at = line.find("ccp("); at != std::string::npos; at = line.find("ccp(", at + 4)) {
            int x = 0, y = 0;
            if (std::sscanf(line.c_str() + at, "ccp(%d,%d)", &x, &y) == 2) points.emplace_back(x, y);
        }
        break;
    }
    return points;
}

// The number `name` gives in a layout file of the shipped assets ("name = N"); 0 when missing.
int LayoutNumber(const std::string& file, const std::string& name) {
    std::istringstream lines(ReadAll(std::string(GC_SOURCE_DIR) + "/assets/" + file));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.compare(0, name.size() + 1, name + " ") == 0) return std::atoi(line.c_str() + line.find('=') + 1);
    }
    return 0;
}

// A tap of the host at a design point of a table laid out on the host's own 1280 x 720 frame
// (origin bottom-left, as the layout files give them), at `seconds`.
std::string TableTouchAt(std::pair<int, int> point, double seconds) {
    char touch[64];
    std::snprintf(touch, sizeof touch, " --touch %d,%d@%.2f", point.first, 720 - point.second, seconds);
    return touch;
}

// A scratch folder with the host's writable folder, and the local server writing its client
// configuration there.
struct LocalSetup {
    mediatest::ScratchDir dir;
    std::string writable = dir / "writable";
    bool bWritableMade = mkdir(writable.c_str(), 0755) == 0;
    LocalServerProcess server{writable + "/server.conf", dir / "localserver.log"};
};

// The room code the server's Dou Di Zhu table keeps waiting for a player (0 when not logged).
int StandingDdzRoom(const std::string& log) {
    const std::string table = "Dou Di Zhu table on 127.0.0.1:";
    const size_t at = log.find(table);
    if (at == std::string::npos) return 0;
    const size_t room = log.find(", room ", at);
    return room == std::string::npos ? 0 : std::atoi(log.c_str() + room + 7);
}

TEST(LocalPlay, TheHostLogsInToTheLocalServerThroughItsWritableCopyOfTheConfiguration) {
    mediatest::ScratchDir dir;
    const std::string writable = dir / "writable";
    const std::string shipped = ReadAll(std::string(GC_SOURCE_DIR) + "/assets/server.conf");
    ASSERT_EQ(mkdir(writable.c_str(), 0755), 0);
    LocalServerProcess server(writable + "/server.conf", dir / "localserver.log");
    ASSERT_TRUE(server.WaitReady()) << server.Log();
    const std::string conf = ReadAll(writable + "/server.conf");
    const size_t at = server.Log().find("web interface http://127.0.0.1:");
    ASSERT_NE(at, std::string::npos);
    const std::string web = server.Log().substr(at + 14, server.Log().find("/interface", at) - at - 14);
    EXPECT_NE(conf.find("http_url = " + web + "/interface"), std::string::npos) << conf;

    // As `make run` does: the login screen shows after the lobby's loading guard, the
    // agreement box is ticked and the login button pressed; the desktop device answers the
    // authorisation with its configured code and the main lobby shows.
    const HostRun host = RunHost("--launch 1 --seconds 22 --dump --touch 500,630@17 --touch 640,542@17.5 --assets " +
                                 std::string(GC_SOURCE_DIR) + "/assets" + " --writable " + writable);
    EXPECT_EQ(host.status, 0) << host.output;
    EXPECT_NE(host.output.find("QuamLogicLayer"), std::string::npos) << "the lobby ran";
    EXPECT_NE(host.output.find("QuamLobbyMainLayer"), std::string::npos) << "the main lobby shows:\n" << host.output;
    EXPECT_NE(host.output.find("files.dat] lists 0 files"), std::string::npos)
        << "the resource update found nothing newer:\n" << host.output;
    EXPECT_EQ(host.output.find("CallBackDownloadError"), std::string::npos) << host.output;
    EXPECT_EQ(server.Stop(), 0);
    const std::string log = server.Log();
    EXPECT_NE(log.find("LocalWebInterface: request 1 from user 0"), std::string::npos)
        << "the lobby's start report reached the server:\n" << log;
    EXPECT_NE(log.find("LocalWebInterface: user 100001 logged in"), std::string::npos)
        << "the first login made an account:\n" << log;
    EXPECT_NE(log.find("LocalWebInterface: request 40961 from user 100001"), std::string::npos)
        << "the main lobby asked the room list with the new token:\n" << log;
    EXPECT_NE(log.find("gamecore-localserver: stopped"), std::string::npos);
    EXPECT_EQ(ReadAll(std::string(GC_SOURCE_DIR) + "/assets/server.conf"), shipped) << "the shipped file is untouched";
}

// The lobby's create button, the dialog's Dou Di Zhu row (third of the three games the
// server offers) and its create button: the room is created at the server's Dou Di Zhu table
// with the first round option and the host sits at it.
TEST(LocalPlay, RoomCreatedFromTheLobbyOpensAtTheLocalDouDiZhuTable) {
    LocalSetup local;
    ASSERT_TRUE(local.bWritableMade);
    LocalServerProcess& server = local.server;
    const std::string& writable = local.writable;
    ASSERT_TRUE(server.WaitReady()) << server.Log();
    const HostRun host =
        RunHost(LoggedInRun(writable, 30, TouchAt(394, 320, 20) + TouchAt(207, 335, 21) + TouchAt(652, 510, 22)));
    EXPECT_EQ(host.status, 0) << host.output;
    EXPECT_NE(host.output.find("CallBackCreaFdRoom GameID[21]"), std::string::npos) << host.output;
    EXPECT_NE(host.output.find("SanRenGameView"), std::string::npos) << "the table shows:\n" << host.output;
    EXPECT_EQ(server.Stop(), 0);
    const std::string log = server.Log();
    EXPECT_NE(log.find("LocalRoomGame[21]: user 100001 created room"), std::string::npos) << log;
    EXPECT_NE(log.find("of 1 games for 3"), std::string::npos) << "the first round option: " << log;
}

// The lobby's join button and the code of the server's standing Dou Di Zhu room typed on the
// keypad: the lookup finds the room and the host sits in it.
TEST(LocalPlay, RoomCodeTypedOnTheLobbysKeypadSeatsTheHostAtTheLocalTable) {
    LocalSetup local;
    ASSERT_TRUE(local.bWritableMade);
    LocalServerProcess& server = local.server;
    const std::string& writable = local.writable;
    ASSERT_TRUE(server.WaitReady()) << server.Log();
    const int code = StandingDdzRoom(server.Log());
    ASSERT_GE(code, 10000) << server.Log();

    // Keys 1-9 in three rows of three, 0 below 8 (design points of the keypad's centre).
    std::string touches = TouchAt(730, 320, 20);
    double at = 21;
    for (char digit : std::to_string(code)) {
        const int d = digit - '0';
        const int x = d == 0 ? 568 : 438 + 130 * ((d - 1) % 3);
        const int y = d == 0 ? 465 : 255 + 70 * ((d - 1) / 3);
        touches += TouchAt(x, y, at);
        at += 0.3;
    }
    const HostRun host = RunHost(LoggedInRun(writable, 30, touches));
    EXPECT_EQ(host.status, 0) << host.output;
    EXPECT_NE(host.output.find("SanRenGameView"), std::string::npos) << "the table shows:\n" << host.output;
    EXPECT_EQ(server.Stop(), 0);
    const std::string log = server.Log();
    EXPECT_NE(log.find("LocalWebInterface: request 11 from user 100001"), std::string::npos) << log;
    EXPECT_NE(log.find("user 100001 sits in room " + std::to_string(code)), std::string::npos) << log;
}

// The Dou Di Zhu table's taps of a player that cannot see the table, from `from` to `to`
// seconds: one cycle of taps after another, each doing nothing while it is not the own turn.
// A tap beside the buttons puts the selected cards back, so the cycle is ordered: the highest
// bid (the bid row shares the buttons' line), the hint (an answer takes its cards, or passes
// when nothing beats the table) and the play button, then for a lead the middle card of the
// own hand and the play button again.
std::string BlindDdzPlayer(double from, double to) {
    const std::vector<std::pair<int, int>> buttons = LayoutPoints("ddz_pt_game_ip5.conf", "g_ptBtnGame");
    const std::vector<std::pair<int, int>> hands = LayoutPoints("ddz_pt_game_ip5.conf", "g_ptHandCard");
    if (buttons.size() < 7 || hands.size() < 2) return "";
    std::string touches;
    for (double at = from; at + 1.25 < to; at += 1.25) {
        touches += TableTouchAt(buttons[3], at);          // three points
        touches += TableTouchAt(buttons[5], at + 0.25);   // hint
        touches += TableTouchAt(buttons[6], at + 0.5);    // play
        touches += TableTouchAt(hands[1], at + 0.75);     // the middle card
        touches += TableTouchAt(buttons[6], at + 1.0);    // play
    }
    return touches;
}

// The Partner table's taps of a player that cannot see the table, ordered as the Dou Di Zhu
// player's: the banker's play-alone button, the same point again for the confirm box's OK
// that then covers it (elsewhere it falls beside the buttons), the hint (it also picks a
// lead), the play button, and the pass button for an answer the hint found none for.
std::string BlindPartnerPlayer(double from, double to) {
    const std::vector<std::pair<int, int>> buttons = LayoutPoints("yulkts_pt_game_ip5.conf", "g_ptBtnGame");
    const std::vector<std::pair<int, int>> choices = LayoutPoints("yulkts_pt_game_ip5.conf", "g_ptShowCardsBtn");
    if (buttons.size() < 7 || choices.empty()) return "";
    std::string touches;
    for (double at = from; at + 1.25 < to; at += 1.25) {
        touches += TableTouchAt(choices[0], at);         // play alone
        touches += TableTouchAt(choices[0], at + 0.25);  // the confirm box's OK
        touches += TableTouchAt(buttons[5], at + 0.5);   // hint
        touches += TableTouchAt(buttons[6], at + 0.75);  // play
        touches += TableTouchAt(buttons[4], at + 1.0);   // pass
    }
    return touches;
}

// The mahjong table's taps of a player that cannot see the table: the hand result's second
// button (at the room's end it opens the room result; over the table it raises a tile of the
// hand, which a later tap may play), the drawn tile twice (a tap raises a tile, a tap on the
// raised tile plays it; with 13 tiles its place is empty), then the claim bar's pass button,
// which stays in one place however many buttons the bar slides in with (the bar rests 206
// points left of the window's right edge at height 230, its last button 19 - 138 from there).
std::string BlindMahjongPlayer(double from, double to) {
    const int width = LayoutNumber("mj_pt_game_ip5.conf", "g_iWindowWidth");
    const int height = LayoutNumber("mj_pt_game_ip5.conf", "g_iWindowHeight");
    if (width != 1280 || height != 720) return "";
    const std::pair<int, int> second{640 + 176 * 11 / 10, 360 - 270 * 11 / 10};  // the result at 1.1 scale
    const std::pair<int, int> drawn{1140, 75};
    const std::pair<int, int> pass{width - 206 + 19 - 138, 230};
    std::string touches;
    for (double at = from; at + 1 < to; at += 1) {
        touches += TableTouchAt(second, at);
        touches += TableTouchAt(drawn, at + 0.25);
        touches += TableTouchAt(drawn, at + 0.5);
        touches += TableTouchAt(pass, at + 0.75);
    }
    return touches;
}

// A room of `gameId` created from the lobby's dialog (its game row tapped at `row`) and
// played by `player`'s taps until `roomEnd` shows, then in the battle records: a second run
// of the same player on the same writable folder (the lobby logs in with what it stored)
// opens the records from the lobby's bottom bar, which list the room by its number; the
// room opens its rounds, and the first round's replay button fetches the hand from the
// server and `replayView` plays it (none: the check ends at the list).
void PlayRoomFromTheLobbyAndReplayIt(int gameId, const std::string& row, const std::string& player,
                                     const std::string& roomEnd, const std::string& replayView) {
    LocalSetup local;
    ASSERT_TRUE(local.bWritableMade);
    LocalServerProcess& server = local.server;
    ASSERT_TRUE(server.WaitReady()) << server.Log();
    ASSERT_FALSE(player.empty()) << "the table's layout file names its buttons and hands";
    // The server's seat-mates and waits run on the wall clock, so the host plays the room in
    // real time too: stepped frames would outrun them on a busy machine and end the run first.
    const HostRun room =
        RunHost(LoggedInRun(local.writable, 600, TouchAt(394, 320, 20) + row + TouchAt(652, 510, 22) + player) +
                " --until '" + roomEnd + "' --real-time");
    EXPECT_EQ(room.status, 0) << room.output;
    EXPECT_NE(room.output.find("[" + roomEnd + "] shows"), std::string::npos) << "the room ends:\n" << room.output;

    std::string touches = TouchAt(170, 593, 21) + TouchAt(568, 182, 22.5);
    if (!replayView.empty()) touches += TouchAt(1022, 240, 23.5);
    const HostRun records = RunHost("--launch 1 --seconds 30 --dump" + touches + " --assets " +
                                    std::string(GC_SOURCE_DIR) + "/assets --writable " + local.writable);
    EXPECT_EQ(records.status, 0) << records.output;
    EXPECT_EQ(server.Stop(), 0);
    const std::string log = server.Log();
    const std::string created = "LocalRoomGame[" + std::to_string(gameId) + "]: user 100001 created room ";
    const size_t at = log.find(created);
    ASSERT_NE(at, std::string::npos) << log;
    const int code = std::atoi(log.c_str() + at + created.size());
    EXPECT_NE(log.find("room " + std::to_string(code) + " ended after 1 hands"), std::string::npos) << log;
    EXPECT_NE(records.output.find("QuamZhanJiLayer"), std::string::npos) << "the records window shows";
    EXPECT_NE(records.output.find("text=\"NO." + std::to_string(code) + "\""), std::string::npos)
        << "the room is listed:\n" << records.output;
    if (replayView.empty()) return;
    EXPECT_NE(log.find("LocalWebInterface: request 43 from user 100001"), std::string::npos) << "the replay fetch";
    EXPECT_NE(records.output.find(replayView + " tag="), std::string::npos) << "the replay plays:\n" << records.output;
}

// The dialog's rows: mahjong first, then the partner game, then Dou Di Zhu.
TEST(LocalPlay, DouDiZhuRoomCreatedFromTheLobbyIsPlayedByTouchesToItsResultAndReplayedFromTheBattleRecords) {
    PlayRoomFromTheLobbyAndReplayIt(21, TouchAt(207, 335, 21), BlindDdzPlayer(24, 600), "SanRenResultLayerAll",
                                    "SanRen_ReplayView");
}

// A one-hand partner room ends with the box that takes the player back to the lobby.
TEST(LocalPlay, PartnerRoomCreatedFromTheLobbyIsPlayedByTouchesToItsResultAndReplayedFromTheBattleRecords) {
    PlayRoomFromTheLobbyAndReplayIt(30, TouchAt(206, 246, 21), BlindPartnerPlayer(24, 600), "房间已结束",
                                    "YULKTS_ReplayView");
}

// A one-hand mahjong room of four; its replay player is not part of the lobby yet, so the check
// ends at the records' list.
TEST(LocalPlay, MahjongRoomCreatedFromTheLobbyIsPlayedByTouchesToItsResultAndListedInTheBattleRecords) {
    PlayRoomFromTheLobbyAndReplayIt(13, TouchAt(206, 158, 21), BlindMahjongPlayer(24, 600), "DREBMJ_LastResult", "");
}

}  // namespace
