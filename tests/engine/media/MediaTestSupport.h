#pragma once
// Helpers of the engine media tests: a scratch folder, file writing, log capture and the
// committed fixture folder.
#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <vector>

namespace mediatest {

// A fresh folder under /tmp, removed with everything in it when the object goes.
class ScratchDir {
public:
    ScratchDir() {
        char tmpl[] = "/tmp/gc_media_XXXXXX";
        const char* made = mkdtemp(tmpl);
        path_ = made ? std::string(made) + "/" : std::string("/tmp/");
    }
    ~ScratchDir() { engine::FileUtils::getInstance()->removeDirectory(path_); }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    // The folder, ending in "/".
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::size_t slash = path.rfind('/');
    if (slash != std::string::npos) engine::FileUtils::getInstance()->createDirectory(path.substr(0, slash));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readFile(const std::string& path) {
    return engine::FileUtils::getInstance()->getStringFromFile(path);
}

inline std::string fixturePath(const std::string& name) {
    return std::string(GC_SOURCE_DIR) + "/tests/fixtures/engine/" + name;
}

// Collects log lines while alive. Lines may come from any thread (workers log too).
class LogCapture {
public:
    LogCapture() {
        previous_ = engine::setLogSink([this](const std::string& line) {
            std::lock_guard<std::mutex> hold(mutex_);
            lines_.push_back(line);
        });
    }
    ~LogCapture() { engine::setLogSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    // A copy of the lines so far.
    std::vector<std::string> lines() const {
        std::lock_guard<std::mutex> hold(mutex_);
        return lines_;
    }
    bool contains(const std::string& part) const {
        for (const std::string& l : lines())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    engine::LogSink previous_;
};

// Runs `read` on a thread and tells whether it came back within a generous real-time guard;
// a read stuck in the open of the named pipe `fifo` is freed by opening the pipe's writing
// end, so a failing test does not hang.
inline bool ReturnsWithoutBlocking(const std::function<void()>& read, const std::string& fifo) {
    auto done = std::async(std::launch::async, read);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return true;
    int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    done.wait();
    if (writer >= 0) ::close(writer);
    return false;
}

}  // namespace mediatest
