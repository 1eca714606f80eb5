/*
 * Collects a club code on a drawn keypad and looks the club up as soon as the last digit is in;
 * there is no confirm key. OnBtnUI edits m_szCode and m_iCodeLen together, and ShowCode derives
 * the number and the label from them. A full code puts up the waiting notice and leaves the lookup
 * to NextFrameGetClubInfo one frame later. That step ends the notice or shows a text, may open the
 * preview dialog, and closes this one whatever the result.
 */
#include "lobby_social/clubs/MJLB_ClubJoinLayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvLableAscIIEx.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/screens/MJLB_Text.h"
#include "lobby/screens/QuamLobbyUI.h"
#include "lobby_social/clubs/MJLB_ClubCommon.h"
#include "lobby_social/clubs/MJLB_ClubJoinPopLayer.h"

namespace {

const float kTitleY = 570;
const engine::Point kClosePos(736, 570);
const float kFieldY = 460;
const float kCodeY = 485;  // the digits above the field's hint
const float kHintY = 41;
const float kLabelLeft = 194;
const int kGlyphSpacing = 44;
const int kTextMember = 33;
const int kTextApplied = 20;

// Keys 1 to 9 fill three columns 155 apart and three rows 82 apart: key 5 has column 1 and row 1,
// so it sits at (377, 284). Clear, 0 and delete form the fourth row at 366 - 3 * 82 = 120, in the
// same three columns.
engine::Point KeyPosition(int index) {
    if (index == 0) return engine::Point(377, 120);
    if (index == MJLB_ClubJoinLayer::KEY_DELETE) return engine::Point(532, 120);
    if (index == MJLB_ClubJoinLayer::KEY_CLEAR) return engine::Point(222, 120);
    return engine::Point(static_cast<float>((index - 1) % 3) * 155 + 222, 366 - static_cast<float>((index - 1) / 3) * 82);
}

}  // namespace

MJLB_ClubJoinLayer* MJLB_ClubJoinLayer::create() {
    MJLB_ClubJoinLayer* layer = new MJLB_ClubJoinLayer();
    layer->autorelease();
    return layer;
}

void MJLB_ClubJoinLayer::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist(mjlbclub::kSheetOne);
    AddPlist(mjlbclub::kSheetTwo);
    quamui::AddShade(this);
    engine::Sprite* background = quamui::AddFrame(this, "mjlb_club_bg.png",
                                                  engine::Point(quamui::WinWidth() / 2, quamui::WinHeight() / 2));
    if (!background) {
        engine::log("MJLB_ClubJoinLayer::onEnter: no picture [mjlb_club_bg.png]");
        return;
    }
    m_pBackground = background;
    const engine::Size size = background->getContentSize();
    if (engine::Sprite* title = quamui::AddFrame(background, "mjlb_club_title_jc.png", engine::Point(size.width / 2, kTitleY))) {
        title->setPositionX(size.width / 2);
    }
    if (engine::Sprite* field = quamui::AddFrame(background, "mjlb_club_jc_bg.png", engine::Point(size.width / 2, kFieldY))) {
        quamui::AddFrame(field, "mjlb_club_jc_text.png", engine::Point(field->getContentSize().width / 2, kHintY));
    }
    m_pCodeLabel = ZorvLableAscIIEx::CreateLableAscIIEx("mjlb_num_join_club.png", "0123456789", kGlyphSpacing, 0);
    if (m_pCodeLabel) {
        m_pCodeLabel->setPosition(size.width / 2 - kLabelLeft, kCodeY);
        m_pCodeLabel->setVisible(false);
        background->addChild(m_pCodeLabel, 3);
    }
    if (ZorvButton* close = ZorvButton::create("mjlb_club_box_close.png", nullptr, nullptr, nullptr, this,
                                               engine::menuSelector(&MJLB_ClubJoinLayer::OnBtnClose))) {
        close->setPosition(kClosePos);
        background->addChild(close, 3);
    }
    // The index is both the number in the caption picture's name and the key's meaning: OnBtnUI
    // turns an index other than delete and clear straight into a digit.
    for (int i = 0; i < KEY_COUNT; ++i) {
        char title[48];
        std::snprintf(title, sizeof title, "mjlb_club_jc_%02d.png", i);
        m_pKeys[i] = ZorvButton::create("mjlb_club_jc_btn.png", nullptr, nullptr, title, this,
                                        engine::menuSelector(&MJLB_ClubJoinLayer::OnBtnUI));
        // A key that could not be made stays null in its slot, which OnBtnUI tests, so the
        // remaining keys keep their meaning.
        if (!m_pKeys[i]) continue;
        m_pKeys[i]->setPosition(KeyPosition(i));
        background->addChild(m_pKeys[i], 2);
    }
    // Each entering starts with an empty code, matching the label that was just made hidden.
    m_szCode[0] = 0;
    m_iCodeLen = 0;
    m_iClubID = 0;
    quamui::PopIn(background);
    setTouchEnabled(true);
}

void MJLB_ClubJoinLayer::onExit() {
    ZorvGameLayer::onExit();
    // The references go once the layer has left the stage; onEnter makes the children anew.
    m_pBackground = nullptr;
    m_pCodeLabel = nullptr;
    for (engine::RefPtr<ZorvButton>& key : m_pKeys) key = nullptr;
}

// Leading zeros count as digits but not in the number: "000123" is shown in full and gives id 123.
// Deleting the last digit gives id 0.
void MJLB_ClubJoinLayer::ShowCode() {
    m_iClubID = std::atoi(m_szCode);  // at most six digits: no overflow
    if (m_pCodeLabel) m_pCodeLabel->SetString(m_szCode);
}

void MJLB_ClubJoinLayer::OnBtnUI(engine::Ref* sender) {
    int key = -1;
    for (int i = 0; i < KEY_COUNT; ++i) {
        if (m_pKeys[i] && m_pKeys[i]->IsButtonObject(sender)) key = i;
    }
    if (key < 0) return;
    if (key == KEY_DELETE) {
        if (m_iCodeLen > 0) {
            // The length drops first, so the terminator overwrites the last digit: "12" becomes
            // "1" with length 1.
            m_szCode[--m_iCodeLen] = 0;
            ShowCode();
        }
    } else if (key == KEY_CLEAR) {
        // The label's text and m_iClubID keep their old values here. The label is hidden below,
        // and the next digit refreshes both through ShowCode before a lookup can start.
        m_szCode[0] = 0;
        m_iCodeLen = 0;
    } else if (m_iCodeLen < CODE_DIGITS) {
        // m_szCode must hold CODE_DIGITS characters plus the terminator. Once the code is full,
        // further digits fall through without effect and start no second lookup.
        m_szCode[m_iCodeLen++] = static_cast<char>('0' + key);
        m_szCode[m_iCodeLen] = 0;
        ShowCode();
        if (m_iCodeLen == CODE_DIGITS) {
            mjlbclub::ShowWaiting(this);
            // GetClubInfoReq hands its result straight back, so it is put off by a frame to let
            // the waiting notice appear first.
            AddNextFrameToDo(&MJLB_ClubJoinLayer::NextFrameGetClubInfo, nullptr);
        }
    }
    if (m_pCodeLabel) m_pCodeLabel->setVisible(m_iCodeLen > 0);
}

void MJLB_ClubJoinLayer::NextFrameGetClubInfo(engine::Ref*) {
    const int id = m_iClubID;
    // The lists already held are searched first; a club the player belongs to or has applied to
    // needs no request.
    const bool member = std::any_of(QuamLogicLayer::m_vcLeagueInfo.begin(), QuamLogicLayer::m_vcLeagueInfo.end(),
                                    [id](const LeagueInfo& l) { return l.iClubID == id; });
    const bool applied = std::any_of(QuamLogicLayer::m_vcUserClubApplyInfo.begin(), QuamLogicLayer::m_vcUserClubApplyInfo.end(),
                                     [id](const TXUserClubApplyInfo& a) { return a.iClubID == id; });
    if (member || applied) {
        if (mjlbclub::RoomListRunning()) {
            // The text goes into the same shared box as the waiting notice, so the notice needs no
            // closing of its own here. Membership wins when both lists hold the club.
            mjlbclub::ShowBox(this, MJLB_Text::GetClubText(member ? kTextMember : kTextApplied), MSG_BOX_CONFIRM);
        } else {
            mjlbclub::CloseWaiting();
        }
    } else {
        const int rt = QuamLogicLayer::shareQuamLogicLayer()->GetClubInfoReq(id);
        const char* text = QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText;
        if (rt == 0) {
            mjlbclub::CloseWaiting();
            // The preview is added to the parent, since a child of this layer would leave the
            // stage with it. This has to happen before OnBtnClose, while the parent is still set.
            if (QuamLogicLayer::m_ApplyingClubInfo.iApplyFlag == 1 && getParent()) {
                getParent()->addChild(MJLB_ClubJoinPopLayer::create(), Z_PREVIEW);
            }
        } else if (rt == mjlbclub::kInvalidToken) {
            mjlbclub::TokenInvalid();
        } else {
            engine::log("NextFrameGetClubInfo error:[%s]", text);
            mjlbclub::ShowBox(this, text, MSG_BOX_CONFIRM);
        }
    }
    // Every result ends here, so another code means opening the dialog again.
    OnBtnClose(nullptr);
}

void MJLB_ClubJoinLayer::OnBtnClose(engine::Ref*) { mjlbclub::CloseLater(this, true); }
