/*
 * Keeps one player's details as strings and shows them in a popup that is built on entering the
 * stage. SetPlayerInfo fills the strings and the picture at any time; Refresh copies the strings
 * into whatever labels exist, so data set before entry appears once onEnter has run Build and
 * Refresh. Seat 1 is the own player and gets a smaller popup without picture, distance or item
 * buttons. Visibility has two sources, ShowInfo and the timed ForceShow, and m_bForceShow decides
 * between them.
 */
#include "mahjong/ui/MJ_OtherDetailInfo.h"

#include <cstdio>
#include <cstring>

#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "framework/ui/ZorvLableText.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "mahjong/ui/MJ_GameFaceUI.h"
#include "mahjong/ui/MJ_HeadPicture.h"
#include "mahjong/view/MJ_GameText.h"
#include "mahjong/view/PT.h"
#include "widgets/LobbyUserImgName.h"

namespace fourmj_Zuqhimvelo {

namespace {

const char* const kBackground = "yulkmj_yx_txxx_bg.png";
const char* const kHeadFrame = "yulkmj_yx_txk.png";
const char* const kLocationIcon = "yulkmj_yx_txxx_dw.png";
const engine::Color3B kLabelColour(255, 240, 179);
const float kFontSize = 24;
const int kTextDistance = 80;
const int kTextUnknown = 81;
const int kTextNoLocation = 82;
const int kTextMetre = 83;
const int kTextKilometre = 84;
const engine::Point kHeadAt(-116, 41);

}  // namespace

// Negative distances count as unknown. Otherwise 999 prints as whole metres, 1000 as 1.0 and 1500
// as 1.5 kilometres.
std::string MJ_OtherDetailInfo::DistanceText(int metres) {
    char text[96];
    const char* label = MJ_GameText::GetNewText(kTextDistance);
    if (metres < 0) {
        std::snprintf(text, sizeof text, "%s:%s", label, MJ_GameText::GetNewText(kTextUnknown));
    } else if (metres > 999) {
        std::snprintf(text, sizeof text, "%s:%.1f%s", label, metres / 1000.0, MJ_GameText::GetNewText(kTextKilometre));
    } else {
        std::snprintf(text, sizeof text, "%s:%d%s", label, metres, MJ_GameText::GetNewText(kTextMetre));
    }
    return text;
}

// Refresh needs the labels from Build. The popup starts hidden each time it enters the stage.
void MJ_OtherDetailInfo::onEnter() {
    ZorvGameLayer::onEnter();
    Build();
    Refresh();
    SwitchViewMode();
    setVisible(false);
}

void MJ_OtherDetailInfo::onExit() {
    // The timer and its flag are cleared together; a flag left set without its timer would make
    // ShowInfo ignore every later hide.
    unschedule(engine::scheduleSelector(&MJ_OtherDetailInfo::OnForceShowOver));
    m_bForceShow = false;
    ZorvGameLayer::onExit();  // drops the children
    // The children are gone by now, so the observing pointers are nulled; m_pIDLabel also tells
    // Build that it has to build again. m_pHead is a counted reference, so the picture survives.
    m_pIDLabel = m_pIPLabel = m_pLocationLabel = m_pDistanceLabel = nullptr;
    m_pLocationIcon = nullptr;
    m_pFaceUI = nullptr;
}

// The anchor is the middle of the left edge, so texts of different length start at the same x.
ZorvLableText* MJ_OtherDetailInfo::Label(const engine::Point& at) {
    ZorvLableText* label = ZorvLableText::lableTextWithString("", kFontSize, "Arial", engine::Size(), engine::TextAlignment::Left);
    if (!label) return nullptr;
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setColor(kLabelColour);
    label->setPosition(at);
    addChild(label, 1);
    return label;
}

void MJ_OtherDetailInfo::Build() {
    // The ID label serves as the built flag, here and in CallGetThirdImg.
    if (m_pIDLabel) return;
    const engine::Size size = Own() ? engine::Size(268, 118) : engine::Size(360, 228);
    if (engine::Scale9Sprite* bg = engine::Scale9Sprite::createWithSpriteFrameName(kBackground)) {
        bg->setPreferredSize(size);
        addChild(bg, -1);
    }
    m_pLocationIcon = engine::Sprite::createWithSpriteFrameName(kLocationIcon);
    if (Own()) {
        m_pIDLabel = Label(engine::Point(-110, 32));
        m_pIPLabel = Label(engine::Point(-110, 3));
        if (m_pLocationIcon) m_pLocationIcon->setPosition(engine::Point(-99, -31));
        m_pLocationLabel = Label(engine::Point(-85, -31));
    } else {
        if (engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName(kHeadFrame)) {
            frame->setPosition(engine::Point(-116, 42));
            // Order 2 puts the frame over the picture, which is added at order 1.
            addChild(frame, 2);
        }
        m_pIDLabel = Label(engine::Point(-54, 90));
        m_pIPLabel = Label(engine::Point(-54, 62));
        if (m_pLocationIcon) m_pLocationIcon->setPosition(engine::Point(-44, 28));
        m_pLocationLabel = Label(engine::Point(-30, 28));
        m_pDistanceLabel = Label(engine::Point(-54, -5));
        m_pFaceUI = new MJ_GameFaceUI(m_pFaceCallBack, m_iSeat);
        m_pFaceUI->setPosition(engine::Point(0, -62));
        addChild(m_pFaceUI, 1);
        // The parent now holds the button row, so the reference from new is given up; m_pFaceUI
        // only observes it.
        m_pFaceUI->release();
    }
    if (m_pLocationIcon) addChild(m_pLocationIcon, 1);
    // The location items are hidden rather than left out, so Refresh can still write to their
    // labels.
    if (QuamLogicLayer::IfIosCheckVer()) {
        if (m_pLocationIcon) m_pLocationIcon->setVisible(false);
        if (m_pLocationLabel) m_pLocationLabel->setVisible(false);
        if (m_pDistanceLabel) m_pDistanceLabel->setVisible(false);
    }
    // Adds a picture that was set before the build or kept from an earlier stay on the stage.
    if (m_pHead && !m_pHead->getParent()) addChild(m_pHead, 1);
}

void MJ_OtherDetailInfo::SetPlayerInfo(const MJPlayerNode& player) {
    m_iUserID = player.iUserID;
    m_iDistance = player.iDistance;
    // strnlen stops at the array's size, so a field filled to the end without a terminator is not
    // overrun.
    m_strIP.assign(player.szIP, strnlen(player.szIP, sizeof player.szIP));
    m_strLocation.assign(player.szAddress, strnlen(player.szAddress, sizeof player.szAddress));
    if (m_strLocation.empty()) m_strLocation = MJ_GameText::GetNewText(kTextNoLocation);
    m_strDistance = Own() ? "" : DistanceText(m_iDistance);
    if (!Own()) {
        const std::string path = LobbyUserImgName::GetInstance()->GetUserImgName(player.iUserID);
        // Takes the same path as a finished download: the cached file is shown if it loads,
        // otherwise the default picture.
        CallGetThirdImg(1, path.c_str());
    }
    Refresh();
}

void MJ_OtherDetailInfo::Refresh() {
    char text[64];
    std::snprintf(text, sizeof text, "ID:%d", m_iUserID);
    if (m_pIDLabel) m_pIDLabel->SetLableString(text);
    const std::string ip = "IP:" + m_strIP;
    if (m_pIPLabel) m_pIPLabel->SetLableString(ip.c_str());
    if (m_pLocationLabel) m_pLocationLabel->SetLableString(m_strLocation.c_str());
    if (m_pDistanceLabel) m_pDistanceLabel->SetLableString(m_strDistance.c_str());
}

// Swaps the picture: the new sprite is loaded first, the old one leaves its parent, and m_pHead
// then holds the new one. Before the build it is only stored, and Build adds it.
void MJ_OtherDetailInfo::CallGetThirdImg(int ok, const char* path) {
    if (Own()) return;
    engine::Sprite* head = ok == 1 && path ? MJ_LoadHeadPicture(path, kHeadWidth, this) : nullptr;
    if (!head) head = MJ_DefaultHeadPicture(kHeadWidth);
    if (m_pHead && m_pHead->getParent()) m_pHead->removeFromParentAndCleanup(true);
    m_pHead = head;
    if (!head) return;
    head->setPosition(kHeadAt);
    if (m_pIDLabel) addChild(head, 1);
}

void MJ_OtherDetailInfo::ShowInfo(bool show) {
    // A hide during a forced show is dropped, not postponed; OnForceShowOver does the hiding
    // later.
    if (!show && m_bForceShow) return;
    setVisible(show);
}

void MJ_OtherDetailInfo::ForceShow(float seconds) {
    m_bForceShow = true;
    setVisible(true);
    scheduleOnce(engine::scheduleSelector(&MJ_OtherDetailInfo::OnForceShowOver), seconds);
}

// Hides the popup even if ShowInfo(true) was called while the forced show ran.
void MJ_OtherDetailInfo::OnForceShowOver(float) {
    m_bForceShow = false;
    setVisible(false);
}

// The two flags are only read here, so each call with one of them still set forces the popup up
// again.
void MJ_OtherDetailInfo::JudgeWorningShow() {
    if (m_bTooClose || m_bSameIP) ForceShow(kWarningSeconds);
}

// The seat is used directly as the index, so it must be a valid entry of the position table.
void MJ_OtherDetailInfo::SwitchViewMode() { setPosition(PT::g_ptOtherPlayerInfoBg1[m_iSeat]); }

std::string MJ_OtherDetailInfo::describe() const {
    return "ID:" + std::to_string(m_iUserID) + " distance=" + std::to_string(m_iDistance);
}

}  // namespace fourmj_Zuqhimvelo
