// The desktop host as a newcomer meets it: a folder it cannot use, a launch record that is
// too short or an event beyond the run stops it with a message and exit status 2, before it
// starts the library.
#include "engine/media/MediaTestSupport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct Outcome {
    int status = -1;
    std::string output;
};

// Runs the host with `arguments` (no quoting needed: scratch paths have no spaces).
Outcome RunHost(const std::string& arguments) {
    Outcome outcome;
    const std::string command = std::string(GC_HOST_BINARY) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char piece[4096];
    std::size_t n;
    while ((n = std::fread(piece, 1, sizeof piece, pipe)) > 0) outcome.output.append(piece, n);
    int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(HostExit, UnusableFoldersShortRecordsAndLateEventsExitTwoWithAMessage) {
    mediatest::ScratchDir dir;
    mediatest::writeFile(dir / "plain-file", "x");
    const std::string assets = std::string(GC_SOURCE_DIR) + "/assets";
    const std::string writable = dir / "writable";
    const std::string good = "--assets " + assets + " --writable " + writable + " --frames 2";
    struct Case {
        const char* name;
        std::string arguments;
        std::string message;  // a part of what the host prints
    } cases[] = {
        {"missing assets", "--assets " + (dir / "no-such-folder") + " --writable " + writable,
         "--assets folder [" + (dir / "no-such-folder") + "]"},
        {"assets that are a file", "--assets " + (dir / "plain-file") + " --writable " + writable,
         "--assets folder [" + (dir / "plain-file") + "]"},
        {"writable folder under a file", "--assets " + assets + " --writable " + (dir / "plain-file/sub"),
         "--writable folder [" + (dir / "plain-file/sub") + "] cannot be created"},
        {"launch record too short", good + " --launch 15000000", "the record given has 8 characters (too short)"},
        {"touch beyond the run", good + " --touch 10,10@1e300", "--touch at 1e+300 s is beyond the run's 2 frames"},
        {"key beyond the run", good + " --key back@5", "--key at 5 s is beyond the run's 2 frames"},
        {"nothing to wait for", good + " --until ''", "--until wants a text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome outcome = RunHost(c.arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_NE(outcome.output.find(c.message), std::string::npos) << outcome.output;
    }
    Outcome fine = RunHost(good + " --key back@0.01");
    EXPECT_EQ(fine.status, 0) << fine.output;
}

// --until ends a run at the first look at the tree that finds its text (every half second),
// and a text that never shows leaves the run its whole length.
TEST(HostExit, UntilEndsTheRunOnceTheTreeNamesItsText) {
    mediatest::ScratchDir dir;
    const std::string run = "--assets " + std::string(GC_SOURCE_DIR) + "/assets --writable " + (dir / "writable") +
                            " --launch 1 --frames 120 --dump --until ";
    Outcome found = RunHost(run + "GameScene");
    EXPECT_EQ(found.status, 0) << found.output;
    EXPECT_NE(found.output.find("gamecore-host: [GameScene] shows at frame 29"), std::string::npos) << found.output;
    Outcome missing = RunHost(run + "NoSuchLayerAnywhere");
    EXPECT_EQ(missing.status, 0) << missing.output;
    EXPECT_EQ(missing.output.find("shows at frame"), std::string::npos) << missing.output;
}

}  // namespace
