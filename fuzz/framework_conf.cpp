// Fuzzes the configuration-file reader: whole-file unwrapping, the line reader, the parser,
// lookups into small buffers and the writer's text.
#include "engine/Log.h"
#include "framework/store/ConfFile.h"
#include "framework/store/ZorvFileTools.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::setLogSink([](const std::string&) {}), true);
    (void)quiet;

    ZorvFileTools raw = ZorvFileTools::FromMemory(data, size);
    raw.SetLineOptions(false, false);
    std::string line;
    while (raw.GetLine(line)) {
    }

    // The line loop has drained the first reader, so the parser gets a fresh one over the same
    // bytes.
    ZorvFileTools reader = ZorvFileTools::FromMemory(data, size);
    std::unique_ptr<ConfFileInfo> info(new ConfFileInfo);
    info->strFileName = "fuzz.conf";
    // A refused text returns before anything enters the global cache, so there is nothing to
    // clear.
    if (ParseConfText(reader, info.get()) != CONF_OK) return 0;

    // Look up the first keys found, into a buffer smaller than most values.
    std::string keys[2], section;
    // With no section or fewer than two entries the missing names stay empty, and the lookups
    // below run with them.
    if (!info->vcSecInfo.empty()) {
        section = info->vcSecInfo.front().strSecName;
        for (std::size_t i = 0; i < 2 && i < info->vcSecInfo.front().vcNameInfo.size(); ++i)
            keys[i] = info->vcSecInfo.front().vcNameInfo[i].strName;
    }
    // The names were copied above because info is null after this move.
    m_vcConfFileInfoDef.push_back(std::move(info));
    char small[5];
    int number = 0;
    float real = 0;
    GetConfValue(small, keys[0].c_str(), "fuzz.conf", section.c_str(), "default", sizeof small);
    GetConfValue(small, keys[1].c_str(), "fuzz.conf", nullptr, nullptr, sizeof small);
    GetConfValue(&number, keys[0].c_str(), "fuzz.conf", nullptr, "0");
    GetConfValue(&real, keys[1].c_str(), "fuzz.conf", section.c_str(), "0");
    SetConfValue(7, keys[1].c_str(), "fuzz.conf", section.c_str());
    std::string text;
    for (const ConfSecInfo& sec : m_vcConfFileInfoDef.back()->vcSecInfo) text += ConfSectionText(sec);
    // The cache outlives this call; clearing it keeps this "fuzz.conf" from answering the lookups
    // of the next input.
    ClearConfInfo(nullptr);
    return 0;
}
