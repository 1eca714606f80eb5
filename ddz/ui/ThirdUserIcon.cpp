/*
 * Shows a player's head picture from a local file, or asks the picture cache for it and shows the
 * default where there is none. onEnter decides between the three cases; a request is answered
 * later through CallBackGetThirdImg. Each path ends in ShowPicture, which swaps the tagged picture
 * child and falls back to the default. m_bListening records that the cache holds this icon as a
 * listener, which onExit must undo.
 */
#include "ddz/ui/ThirdUserIcon.h"

#include "ddz/ui/SanRenUiTools.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "framework/scene/GameSceneBase.h"
#include "framework/store/BoundedCopy.h"
#include "widgets/ClipSprite.h"
#include "widgets/LobbyThirdUserImg.h"
#include "widgets/LobbyUserImgName.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

const char* const kBackground = "kletddz_yx_wjtx.png";
const char* const kFrames[2] = {"kletddz_result_touxiangbian_0.png", "kletddz_result_touxiangbian_1.png"};
const float kBackgroundScale = 1.48f;
const float kFrameScale = 0.96f;

}  // namespace

ThirdUserIcon::ThirdUserIcon(int userId, const char* headUrl, int frameKind)
    : ZorvGameLayer(nullptr), m_iUserID(userId), m_iFrameKind(frameKind) {
    CopyBounded(m_szHeadUrl, static_cast<int>(sizeof m_szHeadUrl), headUrl);
    // The icon's origin is the centre of the head (a layer would put its corner there).
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setContentSize(engine::Size(0, 0));
}

void ThirdUserIcon::onEnter() {
    ZorvGameLayer::onEnter();
    m_strShown.clear();
    if (m_iFrameKind >= 0) {
        // The z orders stack the parts whatever the order of adding: background -1, picture 0,
        // frame 1.
        AddFrameSprite(this, kBackground, engine::Point(0, 0), -1)->setScale(kBackgroundScale);
        AddFrameSprite(this, kFrames[m_iFrameKind == 0 ? 0 : 1], engine::Point(0, 0), 1)->setScale(kFrameScale);
    }
    LobbyThirdUserImg* cache = LobbyThirdUserImg::shareLobbyThirdUserImg();
    // Comes before the file lookup, so the lookup sees whatever this check changes in the stored
    // picture.
    cache->CheckIfHeadImgUrlChanged(m_iUserID, m_szHeadUrl);
    const std::string file = LobbyUserImgName::GetInstance()->GetUserImgName(m_iUserID);
    if (engine::FileUtils::getInstance()->isFileExist(file)) {
        ShowPicture(file, false, true);
        return;
    }
    // The cache is itself a node and is put into the current scene when it is not running yet,
    // before a request is made.
    if (!cache->isRunning() && GameSceneBase::m_pGameScene) GameSceneBase::m_pGameScene->addChild(cache);
    // An address of fewer than two characters, such as "0", counts as none, so nothing is
    // requested.
    if (std::string(m_szHeadUrl).size() < 2) {
        ShowPicture(kDefaultPicture, false, false);
        return;
    }
    m_bListening = true;
    cache->GetThirdChannelImgInfo(m_iUserID, m_szHeadUrl, this, false);
}

void ThirdUserIcon::onExit() {
    // Deregisters before the icon leaves the stage, so the cache does not keep a pointer to it.
    if (m_bListening) LobbyThirdUserImg::shareLobbyThirdUserImg()->RemoveInterface(this);
    m_bListening = false;
    ZorvGameLayer::onExit();
}

void ThirdUserIcon::CallBackGetThirdImg(int, int ok, const char* path) {
    // An answer for an icon off the stage is dropped.
    if (!isRunning()) return;
    const bool delivered = ok == 1 && path && path[0];
    if (delivered) engine::log("CallBackGetThirdImg szFileName[%s]", path);
    ShowPicture(delivered ? path : kDefaultPicture, m_iFrameKind < 0, delivered);
}

bool ThirdUserIcon::ShowPicture(const std::string& file, bool plain, bool deleteBad) {
    removeChildByTag(TAG_PICTURE);
    engine::Sprite* picture = plain ? engine::Sprite::create(file) : ClipSprite::create(file.c_str(), kMask);
    // Remembers whether the requested file itself loaded, because picture may be replaced by the
    // default below.
    const bool made = picture != nullptr;
    if (!made) {
        engine::log("ThirdUserIcon: [%s] is no picture, the default shows", file.c_str());
        // Callers set deleteBad for cached or delivered files and leave it off when they pass the
        // default picture, so that one is not deleted.
        if (deleteBad) engine::FileUtils::getInstance()->removeFile(file);
        picture = plain ? engine::Sprite::create(kDefaultPicture) : ClipSprite::create(kDefaultPicture, kMask);
    }
    if (!picture) return false;
    m_strShown = made ? file : kDefaultPicture;
    addChild(picture, 0, TAG_PICTURE);
    return made;
}

std::string ThirdUserIcon::describe() const {
    // Keeps the part after the last slash: "a/b/12.png" is reported as "12.png", and a name
    // without a slash stays whole.
    const std::size_t slash = m_strShown.find_last_of('/');
    return "user=" + std::to_string(m_iUserID) + " picture=" +
           (slash == std::string::npos ? m_strShown : m_strShown.substr(slash + 1));
}

}  // namespace ns_ddz_Zuqhimvelo
