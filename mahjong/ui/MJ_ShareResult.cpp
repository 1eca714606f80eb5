/*
 * Lays a finished hand out as one row of tiles over a background picture and passes a screenshot
 * of it to the device service. CreateView only stores the tiles, melds and picture name; onEnter
 * builds the children from them, with Groups giving the order and RowScale the common tile size.
 * Both share buttons end in Share, which takes the screenshot through GetShareImg before it calls
 * the device. SendShareLogReq and ClearShareImg use nothing that the layer stores.
 */
#include "mahjong/ui/MJ_ShareResult.h"

#include <cstdio>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/OrbitCamera.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "framework/scene/GameSceneBase.h"
#include "framework/platform/OsApiBase.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/GameLogicLayer.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "mahjong/hand/MJSpriteInterface.h"
#include "mahjong/view/YULKMJ_GameData.h"
#include "widgets/CSharePicMaker.h"

namespace fourmj_Zuqhimvelo {

namespace {

// GetShareImg uses this name both for the path it returns and for the screenshot it asks for, so
// one constant keeps the two in step.
const char* const kShareName = "yulkmj_share_juesha";
const char* const kShareTag = "game_juesha_share";
const int kLogShare = 3000;
const engine::Color3B kBaoTint(255, 203, 203);

}  // namespace

// The hand is always the last group, even when it is empty, and a meld without tiles still leaves
// an empty group. RowScale and onEnter rely on this: they take the last index as the hand.
std::vector<std::vector<int>> MJ_ShareResult::Groups(const std::vector<int>& tiles, const std::vector<CPGType>& melds) {
    std::vector<std::vector<int>> groups;
    for (const CPGType& meld : melds) {
        std::vector<int> group;
        for (int t : meld.iCard) {
            // -1 ends the meld, while other negative values are only skipped: {4, -2, 5, -1} gives
            // the group {4, 5}.
            if (t == -1) break;
            if (t >= 0) group.push_back(t);
        }
        groups.push_back(group);
    }
    std::vector<int> hand;
    for (int t : tiles) {
        if (t >= 0) hand.push_back(t);
    }
    groups.push_back(hand);
    return groups;
}

// Finds the scale at which the tiles and their gaps together fill the row. For one meld of 3 and a
// hand of 11 at width 94, the gaps take 5 + 15, so the result is 1160 / (14 x 94), about 0.88. Few
// tiles give a scale above 1, as there is no upper limit.
float MJ_ShareResult::RowScale(const std::vector<std::vector<int>>& groups, float tileWidth) {
    int melds = 0;
    int tiles = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        tiles += static_cast<int>(groups[g].size());
        if (g + 1 < groups.size() && !groups[g].empty()) ++melds;
    }
    // Without tiles or a usable width the division below would be by zero or turn negative, so the
    // scale stays 1.
    if (tiles == 0 || tileWidth <= 0) return 1;
    return (kRowWidth - (static_cast<float>(melds) * kGroupGap + kLastTileGap)) / (static_cast<float>(tiles) * tileWidth);
}

MJ_ShareResult* MJ_ShareResult::CreateView(const std::vector<int>& tiles, const std::vector<CPGType>& melds, const std::string& picture) {
    MJ_ShareResult* layer = new MJ_ShareResult();
    layer->m_vcTiles = tiles;
    layer->m_vcMelds = melds;
    layer->m_strPicture = picture;
    layer->autorelease();
    return layer;
}

void MJ_ShareResult::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist("yulkmj_share_result.plist");
    const float w = static_cast<float>(BasePT::g_iWindowWidth);
    const float h = static_cast<float>(BasePT::g_iWindowHeight);
    // The children are rebuilt on each entry. The sprite list holds plain pointers to the old
    // ones, so it has to be emptied along with them.
    removeAllChildrenWithCleanup(true);
    m_vcTileSprites.clear();
    m_pBackground = engine::Sprite::create("yulkmj_share_result.jpg");
    if (m_pBackground) {
        const float width = m_pBackground->getContentSize().width;
        // One factor serves both directions, so the height follows the width and need not match
        // the window: a picture 2560 wide in a window of 1280 is drawn at 0.5.
        if (width > 0) m_pBackground->setScale(w / width);
        m_pBackground->setPosition(w / 2, h / 2);
        addChild(m_pBackground);
    }
    struct Btn {
        const char* frame;
        engine::Point at;
        float scale;
        engine::MenuSelector selector;
    };
    const Btn buttons[3] = {{"yulkmj_btn_close.png", {w - 40, h - 34}, 1, engine::menuSelector(&MJ_ShareResult::OnBtnCloseView)},
                            {"yulkmj_btn_share_wx.png", {397, 40}, 0.8f, engine::menuSelector(&MJ_ShareResult::OnBtnShareWX)},
                            {"yulkmj_btn_share_friend.png", {842, 40}, 0.8f,
                             engine::menuSelector(&MJ_ShareResult::OnBtnShareWXFriends)}};
    for (int i = 0; i < 3; ++i) {
        m_pBtn[i] = ZorvButton::create(buttons[i].frame, nullptr, nullptr, nullptr, this, buttons[i].selector);
        if (!m_pBtn[i]) continue;
        m_pBtn[i]->SetBtnPos(buttons[i].at);
        m_pBtn[i]->setScale(buttons[i].scale);
        addChild(m_pBtn[i], 2);
    }

    // The view model selects the tile art, and with it the width of a tile and the height at which
    // the face sits on its blank. RowScale and the step at the end of the loop must use the same
    // width, or the row would not fit.
    const bool twoD = YULKMJ_GameData::GetInstance()->m_iViewModel == 1;
    const float tileWidth = twoD ? 84.3f : 94.0f;
    const float faceOffset = twoD ? -2.0f : 8.0f;
    const std::vector<std::vector<int>> groups = Groups(m_vcTiles, m_vcMelds);
    m_fScale = RowScale(groups, tileWidth);
    engine::log("ShareResult: fSingleCardWidht[%f] fCardScale[%f]", tileWidth, m_fScale);
    if (engine::Scale9Sprite* shadow =
            engine::Scale9Sprite::createWithSpriteFrameName("yulkmj_share_card_shadow.png", engine::Rect(44, 38, 107, 21))) {
        shadow->setPreferredSize(engine::Size(1240, shadow->getOriginalSize().height));
        shadow->setAnchorPoint(engine::Vec2(0, 0.5f));
        shadow->setPosition(w / 2 - 630, kRowY);
        addChild(shadow, 1);
    }
    float x = w / 2 - 600;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const bool hand = g + 1 == groups.size();
        const std::vector<int>& group = groups[g];
        for (std::size_t k = 0; k < group.size(); ++k) {
            // Only a hand of two or more tiles has its last tile set apart; a single tile follows
            // the melds directly.
            if (hand && group.size() >= 2 && k + 1 == group.size()) x += kLastTileGap;
            engine::RefPtr<engine::Sprite> bg = MJSpriteInterface::CreateSelfHandBg();
            // A tile whose blank cannot be made is left out and takes no room, because x is moved
            // only at the end of the loop body.
            if (!bg) continue;
            // Face numbers start at 1 and tile indices at 0, hence the added 1.
            engine::RefPtr<engine::Sprite> face = MJSpriteInterface::CreateSelfHandNum(group[k] + 1);
            if (face) {
                face->setAnchorPoint(engine::Vec2(0.5f, 0));
                face->setPosition(bg->getContentSize().width / 2, faceOffset);
                // The tint goes on the face here and on the blank below, each by its own call.
                // Melds are never tinted, even if they hold the same tile.
                if (hand && group[k] == MJ_SpriteCardManage::m_iBaoCardNum) face->setColor(kBaoTint);
                bg->addChild(face);
            }
            if (hand && group[k] == MJ_SpriteCardManage::m_iBaoCardNum) bg->setColor(kBaoTint);
            bg->setAnchorPoint(engine::Vec2(0, 0));
            bg->setPosition(x, kRowY);
            bg->setScale(m_fScale);
            addChild(bg, 1);
            m_vcTileSprites.push_back(bg);
            x += m_fScale * tileWidth;
        }
        x += kGroupGap;
    }
    if (!m_strPicture.empty() && m_pBackground) {
        if (engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(m_strPicture)) {
            // As a child of the background, the picture is placed in the background's own
            // coordinates and is scaled with it.
            picture->setPosition(867, 365.5f);
            m_pBackground->addChild(picture);
        }
    }
    // The layer is built hidden and shown by ShowAgain on the next frame.
    setVisible(false);
    AddNextFrameToDo(&MJ_ShareResult::ShowAgain, this);
}

void MJ_ShareResult::ShowAgain(engine::Ref*) { setVisible(true); }

void MJ_ShareResult::OnBtnCloseView(engine::Ref*) { ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, getParent()); }

void MJ_ShareResult::OnBtnShareWX(engine::Ref*) { Share(2); }

void MJ_ShareResult::OnBtnShareWXFriends(engine::Ref*) { Share(4); }

// The path is written before anything else, so the caller has it whatever the result. The buttons
// are hidden only around the screenshot to keep them out of the picture, and all of them are shown
// again even if saving failed.
bool MJ_ShareResult::GetShareImg(char* path, int size) {
    std::snprintf(path, static_cast<std::size_t>(size), "%s%s.png", engine::FileUtils::getInstance()->getWritablePath().c_str(), kShareName);
    if (!m_pBackground) return false;
    for (ZorvButton* button : m_pBtn) {
        if (button) button->setVisible(false);
    }
    const bool ok = CSharePicMaker::sharedCreateSharePic()->saveScreenShotOnly(kShareName, true);
    CSharePicMaker::destorySharedCreateSharePic();
    for (ZorvButton* button : m_pBtn) {
        if (button) button->setVisible(true);
    }
    return ok;
}

void MJ_ShareResult::Share(int target) {
    // State 2 is recorded when a share is started, before the screenshot and the device call;
    // SendShareLogReq records state 3 when one succeeded.
    GameLogicLayer::shareGameLogicLayer()->RecordGameState(kLogShare, 2, 0);
    char path[512];
    GetShareImg(path, static_cast<int>(sizeof path));
    char appId[64];
    GetConfValue(appId, "wx_app_id", "agent.txt", "agent_info", "", static_cast<int>(sizeof appId));
    if (OsApiBase* device = dynamic_cast<OsApiBase*>(GameSceneBase::shareOsApiBase())) {
        // The last two sizes are a tenth of the window in whole pixels, so 1280 x 720 gives 128 x
        // 72.
        device->GameImgShare(target, path, appId, BasePT::g_iWindowWidth / 10, BasePT::g_iWindowHeight / 10, kShareTag);
    }
}

void MJ_ShareResult::SendShareLogReq(int platform, int result, const char* tag) {
    engine::log("MJ_ShareResult::SendShareLogReq ShareByPlatForm[%d]ShareResult[%d]szTransParam[%s]", platform, result, tag ? tag : "");
    // Only result 0 is recorded, and only for 2 and 4, the same targets that the two buttons pass
    // to Share.
    if (result == 0 && (platform == 2 || platform == 4)) GameLogicLayer::shareGameLogicLayer()->RecordGameState(kLogShare, 3, 0);
}

void MJ_ShareResult::ClearShareImg(const char* path) {
    if (!path) return;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(path)) return;
    const int rt = std::remove(path);
    if (rt != 0) engine::log("remove screen %s! rt[%d]", path, rt);
}

// If the face frame is missing, the node is still returned, just without a child. Tile 0 uses the
// frame ending in 1.
MJ_ShareCardOrbitCamera* MJ_ShareCardOrbitCamera::CreateNode(int tile) {
    MJ_ShareCardOrbitCamera* node = new MJ_ShareCardOrbitCamera();
    node->autorelease();
    node->m_iTile = tile;
    char frame[48];
    std::snprintf(frame, sizeof frame, "mj_cardnum_mahjong_%d.png", tile + 1);
    if (engine::Sprite* face = engine::Sprite::createWithSpriteFrameName(frame)) {
        node->addChild(face);
        face->runAction(engine::OrbitCamera::create(0, 1, 0, 0, -5, 0, 0));
    }
    return node;
}

}  // namespace fourmj_Zuqhimvelo
