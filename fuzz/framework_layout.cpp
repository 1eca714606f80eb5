// Fuzzes the layout reader: a layout file parsed and read through BasePT and the list getters
// of ZorvConf into outputs of fixed capacity.
#include "engine/Log.h"
#include "framework/store/ConfFile.h"
#include "framework/store/ZorvConf.h"
#include "framework/store/ZorvFileTools.h"
#include "framework/ui/BasePT.h"

#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::setLogSink([](const std::string&) {}), true);
    (void)quiet;

    ZorvFileTools reader = ZorvFileTools::FromMemory(data, size);
    std::unique_ptr<ConfFileInfo> info(new ConfFileInfo);
    info->strFileName = "fuzz_layout.conf";
    if (ParseConfText(reader, info.get()) != CONF_OK) return 0;
    m_vcConfFileInfoDef.push_back(std::move(info));

    ZorvConf::SetFileAndSection("fuzz_layout.conf", "game position info", false);
    int ints[4];
    float floats[4];
    engine::Point points[4];
    engine::Size sizes[4];
    for (const char* key : {"g_ptList", "g_sizeList", "g_iList", "g_fList", "g_ptMsgBoxLeftBtn"}) {
        ZorvConf::GetZorvConfInfo(ints, key, 4);
        ZorvConf::GetZorvConfInfo(floats, key, 4);
        ZorvConf::GetZorvConfInfo(points, key, 4);
        ZorvConf::GetZorvConfInfo(sizes, key, 4);
    }
    BasePT::GetPositionInfo("fuzz_layout.conf");  // reads and drops the file
    ClearConfInfo(nullptr);
    return 0;
}
