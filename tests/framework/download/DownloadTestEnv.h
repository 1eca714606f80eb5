#pragma once
// Test environment of the downloader tests: the HTTP test environment (scratch writable
// folder, virtual time, a scripted web server), a layer that writes every download callback
// into a journal kept outside it, and frame pumping until the downloader is idle.
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/testing/FrameStepper.h"
#include "framework/net/ZorvFileDowndloader.h"
#include "framework/net/http/HttpTestEnv.h"
#include "framework/store/BaseGlobal.h"
#include "framework/ui/ZorvGameLayer.h"

#include <sys/types.h>
#include <utime.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace downloadtest {

// One callback as text: "<kind> <text> <values...>", e.g. "2 img/a.png 1 2".
struct Journal {
    std::vector<std::string> lines;
    bool offEngineThread = false;

    // The lines without progress reports (their number depends on how the bytes arrived).
    std::vector<std::string> WithoutProgress() const {
        std::vector<std::string> out;
        for (const std::string& line : lines)
            if (line.compare(0, 2, "1 ") != 0) out.push_back(line);
        return out;
    }
    // The progress reports of `name`, in order.
    std::vector<std::string> Progress(const std::string& name) const {
        std::vector<std::string> out;
        for (const std::string& line : lines)
            if (line.compare(0, 3 + name.size(), "1 " + name + " ") == 0) out.push_back(line);
        return out;
    }
};

class RecordingLayer : public ZorvGameLayer {
public:
    RecordingLayer(Journal* journal, const std::string& tag) : m_pJournal(journal), m_strTag(tag) {}

    void CallBackDownloadProcessSize(char* file, int received, int size, int done, int count) override {
        Add("1 " + std::string(file) + " " + Ints({received, size, done, count}));
    }
    void CallBackDownloadFileDone(char* file, int done, int count) override {
        Add("2 " + std::string(file) + " " + Ints({done, count}));
    }
    void CallBackDownloadError(char* file, int code) override { Add("3 " + std::string(file) + " " + Ints({code})); }
    void CallBackDownloadVerFileDone() override { Add("4"); }
    void CallBackDownloadUnZipBegin(char* file) override { Add("5 " + std::string(file)); }
    void CallBackDownloadUnZipOK(char* file) override { Add("6 " + std::string(file)); }
    void CallBackVerAllDownOK(char* url) override { Add("7 " + std::string(url)); }

    inline static std::thread::id s_engineThread;

private:
    static std::string Ints(std::initializer_list<int> values) {
        std::string out;
        for (int v : values) out += (out.empty() ? "" : " ") + std::to_string(v);
        return out;
    }
    void Add(const std::string& line) {
        if (std::this_thread::get_id() != s_engineThread) m_pJournal->offEngineThread = true;
        m_pJournal->lines.push_back(m_strTag.empty() ? line : m_strTag + ":" + line);
    }
    Journal* m_pJournal;
    std::string m_strTag;
};

inline std::string Md5(const std::string& bytes) {
    char out[33];
    MakeMD5(bytes.data(), static_cast<int>(bytes.size()), out);
    return out;
}

inline std::string Partial(const std::string& body) {
    return ScriptedWebServer::Head("206 Partial Content", {"Content-Length: " + std::to_string(body.size())}) + body;
}

inline std::string NotFound() { return ScriptedWebServer::Head("404 Not Found", {"Content-Length: 0"}); }

class DownloadTest : public httptest::HttpTest {
protected:
    void SetUp() override {
        HttpTest::SetUp();
        RecordingLayer::s_engineThread = std::this_thread::get_id();
        downloader = ZorvFileDowndloader::shareFileDownloader();
        dest = writable() + "res/";
    }
    void TearDown() override {
        // Whatever a test left queued is dropped before the engine and the folders go.
        downloader->StopFileDownload();
        PumpUntilIdle([]() { return true; });
        engine::resetEngine();
        HttpTest::TearDown();
    }
    // The downloader's engine tick is paused (or not scheduled since the engine was reset).
    bool TickPaused() {
        engine::Scheduler& scheduler = engine::Director::instance().getScheduler();
        return !scheduler.isScheduled(engine::scheduleSelector(&ZorvFileDowndloader::OnCocosSchedulerTimer), downloader) ||
               scheduler.isTargetPaused(downloader);
    }
    // Runs engine frames until `done` holds and the downloader is idle (real-time guard).
    bool PumpUntilIdle(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!(done() && TickPaused())) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine::stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool PumpUntilLine(const std::string& line) {
        return PumpUntilIdle([&]() {
            for (const std::string& l : journal.lines)
                if (l == line) return true;
            return false;
        });
    }
    // Writes a file under the test's folder, `ageSeconds` old by the engine's clock.
    void Put(const std::string& path, const std::string& bytes, int64_t ageSeconds = 0) {
        storetest::writeFile(path, bytes);
        const int64_t when = engine::clock().timeOfDay().seconds - ageSeconds;
        utimbuf times{static_cast<time_t>(when), static_cast<time_t>(when)};
        utime(path.c_str(), &times);
    }
    bool Exists(const std::string& path) { return fu->getFileSize(path) >= 0; }
    std::string Read(const std::string& path) { return storetest::readFile(path); }
    // The first line of the next request the server got.
    std::string NextRequestLine(std::string* whole = nullptr) {
        std::string request;
        if (!server.WaitRequest(&request)) return "(none)";
        if (whole) *whole = request;
        return request.substr(0, request.find("\r\n"));
    }

    ZorvFileDowndloader* downloader = nullptr;
    std::string dest;
    Journal journal;
};

}  // namespace downloadtest
