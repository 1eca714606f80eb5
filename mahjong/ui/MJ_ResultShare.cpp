/*
 * Writes the picture to disk first and then passes its full path on, so the share window gets a
 * file rather than an image in memory.
 */
#include "mahjong/ui/MJ_ResultShare.h"

#include <string>

#include "engine/FileUtils.h"
#include "framework/ui/BasePT.h"
#include "services/IUpperWindowFactory.h"
#include "widgets/CSharePicMaker.h"

namespace fourmj_Zuqhimvelo {

void MJ_ShareScreenshot(ZorvGameLayer* parent, int zOrder, int kind) {
    const char* const name = "drebmj_fd_shareimg";
    CSharePicMaker::sharedCreateSharePic()->saveScreenShotOnly(name, true);
    CSharePicMaker::destorySharedCreateSharePic();
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + name + ".png";
    // Without a shared factory the picture is still saved, but no window opens.
    if (IUpperWindowFactory* factory = IUpperWindowFactory::Shared()) {
        factory->ShowPictureShare(parent, zOrder, kind, path.c_str(), BasePT::g_iWindowWidth / 10, BasePT::g_iWindowHeight / 10);
    }
}

}  // namespace fourmj_Zuqhimvelo
