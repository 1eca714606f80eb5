/*
 * Entering the stage chooses a picture and hands it to ShowPicture, which swaps the child sprite
 * and records the file name. A picture already on disk is shown at once; otherwise the default
 * goes up, and with a usable address and a running cache a request follows, answered through
 * CallBackGetThirdImg. Leaving the stage takes the icon off the cache's listeners and forgets the
 * picture, so the next entry starts the choice again.
 */
#include "partner/ui/ThirdUserIcon.h"

#include <cstring>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "framework/store/BoundedCopy.h"
#include "partner/ui/WidgetParts.h"
#include "widgets/ClipSprite.h"
#include "widgets/LobbyThirdUserImg.h"
#include "widgets/LobbyUserImgName.h"

namespace ns_yulkts_Zuqhimvelo {

const char* const ThirdUserIcon::kDefaultPicture = "kletddz_default_show_96.jpg";
const char* const ThirdUserIcon::kMask = "kletddz_player_ico_exp.png";

ThirdUserIcon::ThirdUserIcon(int userId, const char* headUrl, int kind)
    : ZorvGameLayer(nullptr), m_iUserID(userId), m_iKind(kind) {
    setContentSize(engine::Size());  // scaled about its origin, the picture's centre
    CopyBounded(m_szHeadUrl, kUrlSize, headUrl ? headUrl : "");
}

void ThirdUserIcon::onEnter() {
    ZorvGameLayer::onEnter();
    if (m_iKind >= 0) {
        AddFrameSprite(this, "kletddz_yx_wjtx.png", engine::Point(0, 0), -1)->setScale(1.48f);
        AddFrameSprite(this, m_iKind == 0 ? "kletddz_result_touxiangbian_0.png" : "kletddz_result_touxiangbian_1.png",
                       engine::Point(0, 0), 1)
            ->setScale(0.96f);
    }
    LobbyThirdUserImg* cache = LobbyThirdUserImg::shareLobbyThirdUserImg();
    cache->CheckIfHeadImgUrlChanged(m_iUserID, m_szHeadUrl);
    const std::string file = LobbyUserImgName::GetInstance()->GetUserImgName(m_iUserID);
    if (engine::FileUtils::getInstance()->isFileExist(file)) {
        ShowPicture(file, true);
    } else if (cache->isRunning() && std::strlen(m_szHeadUrl) > 1) {
        ShowPicture(kDefaultPicture, true);  // until the cache answers
        // Asked for after the default is up: an answer delivered during this call would otherwise
        // be replaced by the default.
        cache->GetThirdChannelImgInfo(m_iUserID, m_szHeadUrl, this, false);
    } else {
        ShowPicture(kDefaultPicture, true);
    }
}

void ThirdUserIcon::onExit() {
    LobbyThirdUserImg::shareLobbyThirdUserImg()->RemoveInterface(this);
    ZorvGameLayer::onExit();
    // The base call has already dropped the children, so the pointer is just forgotten here, not
    // removed.
    m_pHead = nullptr;
    m_strShown.clear();
}

void ThirdUserIcon::CallBackGetThirdImg(int, int ok, const char* path) {
    if (!isRunning()) return;
    if (ok == 1 && path && path[0]) {
        engine::log("CallBackGetThirdImg szFileName[%s]", path);
        ShowPicture(path, m_iKind >= 0);
    } else {
        ShowPicture(kDefaultPicture, true);
    }
}

void ThirdUserIcon::ShowPicture(const std::string& file, bool masked) {
    if (m_pHead) removeChild(m_pHead, true);
    m_pHead = nullptr;
    engine::Sprite* picture = masked ? ClipSprite::create(file.c_str(), kMask) : engine::Sprite::create(file);
    // The default's own name is excluded, which limits the recursion to one level and keeps the
    // default file from being deleted.
    if (!picture && file != kDefaultPicture) {
        engine::log("ThirdUserIcon: the head picture [%s] does not load and is deleted", file.c_str());
        engine::FileUtils::getInstance()->removeFile(file);
        ShowPicture(kDefaultPicture, true);
        return;
    }
    // If even the default fails, an empty sprite stands in and m_strShown stays empty, so m_pHead
    // is not null after this call.
    m_pHead = picture ? picture : engine::Sprite::create();
    m_strShown = picture ? file : std::string();
    addChild(m_pHead);
}

}  // namespace ns_yulkts_Zuqhimvelo
