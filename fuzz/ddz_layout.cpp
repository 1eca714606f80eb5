// Fuzzes the Dou Di Zhu layout reader: an arbitrary layout file parsed into the configuration
// cache and read key by key into the table's position globals.
#include "ddz/ui/PT.h"
#include "engine/Log.h"
#include "framework/store/ConfFile.h"
#include "framework/store/ZorvFileTools.h"

#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::setLogSink([](const std::string&) {}), true);
    (void)quiet;

    ZorvFileTools reader = ZorvFileTools::FromMemory(data, size);
    std::unique_ptr<ConfFileInfo> info(new ConfFileInfo);
    info->strFileName = "fuzz_ddz_layout.conf";
    if (ParseConfText(reader, info.get()) != CONF_OK) return 0;
    m_vcConfFileInfoDef.push_back(std::move(info));
    ns_ddz_Zuqhimvelo::PT::GetPositionInfo("fuzz_ddz_layout.conf");  // reads and drops the file
    ClearConfInfo(nullptr);
    return 0;
}
