/*
 * Decides whether the lobby's picture pop-up appears, shows it and carries out the action behind a
 * touch. IfShowPopActLayer judges the configuration section and, after a yes, leaves a record in
 * the static m_pPopActInfo; onEnter builds the window from that record and marks the issue as
 * shown. A touch inside the picture goes through touchBegan to EnterNext, which reads the action
 * and link from the same record. Since onExit frees the record, a fresh yes is needed before the
 * window is put on the stage again.
 */
#include "lobby_social/activities/QuamPopActLayer.h"

#include <cstring>

#include "engine/ContentScale.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "framework/ui/ZorvImageSprite.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "lobby_social/activities/ActConfText.h"
#include "services/IQuamLobbyActCallBack.h"
#include "lobby_social/activities/QuamActLink.h"
#include "lobby_social/activities/QuamPopLook.h"
#include "lobby_social/activities/QuamPopRule.h"

namespace {

QuamPopActLayer* g_pPopActLayer = nullptr;

const char kSection[] = "pop_activity";
const char kPopIdKey[] = "key_quam_pop_act_id";
const char kPopTmKey[] = "key_quam_pop_act_tm";
const int kImgNameSize = 32;

}  // namespace

std::unique_ptr<QuamPopActInfo> QuamPopActLayer::m_pPopActInfo;

QuamPopActLayer* QuamPopActLayer::sharedQuamPopActLayer() {
    if (!g_pPopActLayer) {
        g_pPopActLayer = new QuamPopActLayer();
        g_pPopActLayer->autorelease();
    }
    return g_pPopActLayer;
}

QuamPopActLayer::QuamPopActLayer() : ZorvGameLayer(nullptr) { m_bDisableOtherTouch = true; }

QuamPopActLayer::~QuamPopActLayer() {
    // The comparison keeps a dying window from clearing a pointer that already refers to another
    // instance.
    if (g_pPopActLayer == this) g_pPopActLayer = nullptr;
}

std::string QuamPopActLayer::PicturePath(const QuamPopActInfo& info) {
    return engine::FileUtils::getInstance()->getWritablePath() + "/" + info.strImgName;
}

bool QuamPopActLayer::IfShowPopActLayer() {
    // Dropping the old record first means that a no at any later step leaves null here, so a stale
    // picture cannot be shown by onEnter.
    m_pPopActInfo.reset();
    const std::string path = QuamBullFilePath();
    QuamPopRule rule;
    if (!JudgeQuamPopRule(path, kSection, kPopIdKey, kPopTmKey, false, &rule)) return false;
    const char* file = path.c_str();
    // The record is filled in a local owner and moved into the static member only at the end; the
    // early returns below free it and leave the member null.
    std::unique_ptr<QuamPopActInfo> info(new QuamPopActInfo());
    char name[kImgNameSize];
    CopyUtf8Text(name, kImgNameSize, ReadConfText("activity_img", file, kSection));
    if (name[0] == '\0') {
        engine::log("IfShowPopActLayer,no image");
        return false;
    }
    info->strImgName = name;
    // This proves only that the file is there, not that it can be loaded as a picture; onEnter
    // handles a load that still fails.
    if (!engine::FileUtils::getInstance()->isFileExist(PicturePath(*info))) {
        engine::log("IfShowPopActLayer,image [%s] missing", name);
        return false;
    }
    info->iPopID = rule.iPopID;
    info->iStartTime = rule.iStartTime;
    info->iEndTime = rule.iEndTime;
    info->iOpenEveryDay = rule.iOpenEveryDay;
    info->iLastPopID = rule.iLastPopID;
    info->iActivityNext = ReadConfInt("activity_next", file, kSection, 0);
    CopyUtf8Text(info->szOpenUrl, static_cast<int>(sizeof info->szOpenUrl), ReadConfText("open_url", file, kSection));
    engine::log("PopActImgName[%s]", name);
    m_pPopActInfo = std::move(info);
    return true;
}

void QuamPopActLayer::onEnter() {
    ZorvGameLayer::onEnter();
    setTouchMode(engine::TouchMode::OneByOne);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // Without a record nothing is built: m_pPicture stays null, and touchBegan then declines each
    // touch.
    if (!m_pPopActInfo) return;
    AddPlist("msg-box.plist");
    const std::string path = PicturePath(*m_pPopActInfo);
    m_pPicture = ZorvImageSprite::spriteWithFile(path.c_str(), this);
    if (!m_pPicture) {
        // The picture went between the decision and the window: the chain goes on as after
        // closing, so the bulletins and the offer still get their turn.
        engine::log("QuamPopActLayer: picture [%s] missing", path.c_str());
        Close();
        IQuamLobbyActCallBack::Shared()->JudgePopLayer(2);
        return;
    }
    // MarkQuamPopShown reads just these two fields. The marking waits until the picture has
    // loaded, so a failed load does not use up the issue. With id 12 and open_everyday 0 it stores
    // 12, and the next judgement refuses 12 because it is no longer above the stored id.
    QuamPopRule shown;
    shown.iPopID = m_pPopActInfo->iPopID;
    shown.iOpenEveryDay = m_pPopActInfo->iOpenEveryDay;
    MarkQuamPopShown(shown, kPopIdKey, kPopTmKey);
    m_pPopActInfo->iLastPopID = m_pPopActInfo->iPopID;
    QuamPopLook::AddShade(this);
    const engine::Point centre = QuamPopLook::WindowCentre();
    QuamPopLook::AtPixels(m_pPicture, centre.x, centre.y);
    addChild(m_pPicture);
    // The button is a child of the picture, so it takes part in the pop-in scaling started next.
    QuamPopLook::AddCloseButton(m_pPicture, this, engine::menuSelector(&QuamPopActLayer::OnBtnClose));
    QuamPopLook::PopIn(m_pPicture);
}

void QuamPopActLayer::onExit() {
    ZorvGameLayer::onExit();
    m_pPicture = nullptr;
    m_pPopActInfo.reset();
}

bool QuamPopActLayer::touchBegan(engine::Touch* touch, engine::Event*) {
    if (!m_pPicture || !m_pPicture->isVisible()) return false;
    // The touch is converted into the picture's own coordinates, so the test against 0 and the
    // content size holds at whatever scale the pop-in has reached. Touches on the edge count as
    // inside.
    const engine::Point at = m_pPicture->convertTouchToNodeSpace(touch);
    const engine::Size size = m_pPicture->getContentSize();
    if (at.x < 0 || at.y < 0 || at.x > size.width || at.y > size.height) return false;
    if (IQuamLobbyActCallBack::Shared()->IsPlayerGuidanceRunning()) {
        engine::log("QuamPopActLayer: the player guide is on the screen");
        // The touch is claimed although nothing opens, and the window stays up while the guide
        // runs.
        return true;
    }
    EnterNext();
    return true;
}

void QuamPopActLayer::EnterNext() {
    if (!m_pPopActInfo) return;
    const int next = m_pPopActInfo->iActivityNext;
    engine::log("QuamPopActLayer::EnterNext [%d]", next);
    // A picture without an action stays open when touched; only the close button takes it away.
    if (next == POP_ACT_NONE) return;
    IQuamLobbyActCallBack* lobby = IQuamLobbyActCallBack::Shared();
    switch (next) {
        case POP_ACT_ACTIVITY: lobby->CallBackBtnActivity(); break;
        case POP_ACT_CREATE_ROOM: lobby->CallBackBtnCreateRoom(); break;
        case POP_ACT_JOIN_ROOM: lobby->CallBackBtnJoinRoom(); break;
        case POP_ACT_SPREAD: lobby->CallBackBtnSpread(); break;
        case POP_ACT_NEW_PLAYER: lobby->CallBackBtnNewPlayerAct(); break;
        default:
            // The link opens only when it is longer than 5 bytes. The second argument is true for
            // exactly 99 and false from 100 up. Values 6 to 98, negative values and shorter links
            // open nothing, yet the window still closes below.
            if (next >= POP_ACT_BROWSER && std::strlen(m_pPopActInfo->szOpenUrl) > 5)
                OpenUserQueryLink(m_pPopActInfo->szOpenUrl, next == POP_ACT_BROWSER);
            break;
    }
    // Closing comes after the last use of the record, because onExit frees it together with the
    // link text.
    Close();
}

void QuamPopActLayer::OnBtnClose(engine::Ref*) {
    Close();
    IQuamLobbyActCallBack::Shared()->JudgePopLayer(2);
}

void QuamPopActLayer::Close() { ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, nullptr); }
