// Fuzzes the downloaded files of the activities and the share configuration and the share
// texts: the input is written as "wxshare_def.conf" and read (settings, flag elements, game
// choices, usability), as "actDynConf.conf" and read into activities (bounded texts and
// arguments, times), and used as a share text (AnalysisText) and as a lobby text format.
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "framework/store/ConfFile.h"
#include "lobby/logic/QuamTextFormat.h"
#include "lobby_social/activities/Ex_ActDynamicConfManage.h"
#include "lobby_social/share/WxShareConf.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string folder = [] {
        engine::setLogSink([](const std::string&) {});
        char name[] = "/tmp/gc_fuzz_social_XXXXXX";
        const char* made = mkdtemp(name);
        std::string path = made ? std::string(made) + "/" : std::string("/tmp/");
        engine::FileUtils::getInstance()->setWritablePath(path);
        return path;
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);

    engine::FileUtils::writeFileAtomically(folder + WxShareConf::kConfFileName, text);
    WxShareConf::ClearConf();
    WxShareConf::LoadConf();
    for (const WxShareInfo& info : WxShareConf::m_vcInfos) {
        info.checkInfo();
        for (int n = -1; n <= static_cast<int>(info.vcFlag.size()); ++n) info.getFlagPos(n), info.getFlag(n);
        WxShareConf::AnalysisText(info.strTitle.c_str(), const_cast<char*>("extra"));
    }
    for (const WxGameShareInfo& game : WxShareConf::m_vcGameInfos) WxShareConf::getWxShareInfoByGameIDConfPos(game.iGameID, game.iConfType);
    WxShareConf::getWxShareInfoRandomBetween(0, 1 << 30);
    WxShareConf::ClearConf();

    engine::FileUtils::writeFileAtomically(folder + Ex_ActDynamicConfManage::kConfFileName, text);
    Ex_ActDynamicConfManage* manager = Ex_ActDynamicConfManage::sharedActDynManage();
    manager->readConf(false);
    for (int i = 0; i < manager->getConfNum(); ++i) {
        Ex_ActDynamicConf* act = manager->getConfByIndex(i);
        act->getActConfState();
        act->getArgByIndex(act->m_stData.iArgNum);
    }
    Ex_ActDynamicConfManage::DestroySharedActDynManage();
    ClearConfInfo(nullptr);

    // The text itself as a share text and as a lobby line of two conversions.
    WxShareConf::AnalysisText(text.c_str(), nullptr);
    FormatTextArgsOrText(text.c_str(), {"name", 7});
    return 0;
}
