// Fuzzes the tile layout reader: an arbitrary file parsed into the configuration cache as the
// 3D tile layout, the sixteen tile rows built from it, and every tile kind placed at every
// seat for indices around and beyond each row (positions only, and sprites from frames that
// the file names but no sheet holds).
#include "engine/Log.h"
#include "framework/store/ConfFile.h"
#include "framework/store/ZorvFileTools.h"
#include "mahjong/hand/MJSpriteInterface.h"

#include <cstdint>
#include <memory>

using fourmj_Zuqhimvelo::MJSpriteInterface;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::setLogSink([](const std::string&) {}), true);
    (void)quiet;

    ZorvFileTools reader = ZorvFileTools::FromMemory(data, size);
    std::unique_ptr<ConfFileInfo> info(new ConfFileInfo);
    info->strFileName = MJSpriteInterface::kConfFile3D;
    if (ParseConfText(reader, info.get()) != CONF_OK) return 0;
    m_vcConfFileInfoDef.push_back(std::move(info));
    MJSpriteInterface::ClearConf();
    MJSpriteInterface::LoadConf(0);  // reads the rows and drops the file
    for (int seat = -1; seat <= 4; ++seat) {
        for (int kind = -1; kind <= 6; ++kind) {
            for (int index = -2; index < 64; ++index) {
                MJSpriteInterface::GetCardBgPosition(index, seat, kind);
                MJSpriteInterface::GetCardNumPosition(index, seat, kind);
            }
            MJSpriteInterface::DoBeforGetHU(5, seat, kind);
            for (int index : {0, 3, 13, 19, 42}) {
                MJSpriteInterface::CreateCardBg(index, seat, kind);
                MJSpriteInterface::CreateCardNum(index + 1, index, seat, kind);
            }
        }
    }
    MJSpriteInterface::ClearConf();
    ClearConfInfo(nullptr);
    return 0;
}
