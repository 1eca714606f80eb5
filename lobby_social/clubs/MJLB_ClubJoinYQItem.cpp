/*
 * Draws one invitation and carries the player's answer through to the server and the open windows.
 * Both buttons lead to Answer, which records the mode and puts the request off to the next frame;
 * NextFrameAnswer then sends it and spreads the result. An accept is announced by a notice, since
 * the club list has to change as well, while a refuse concerns only the row itself and is passed
 * to the applications window directly. m_iMode is the state that links the two steps.
 */
#include "lobby_social/clubs/MJLB_ClubJoinYQItem.h"

#include "engine/Log.h"
#include "framework/ui/ZorvLableText.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/screens/MJLB_Text.h"
#include "lobby_social/clubs/MJLB_ClubJoinLogLayer.h"
#include "lobby_social/clubs/MJLB_ClubLogic.h"

namespace {

const int kTextInviter = 3;
const int kTextClub = 2;
const int kTextInvites = 17;
// Limits the club's name, because the text that follows is placed at the name's right end and
// would otherwise be pushed along without bound.
const int kNameUnits = 14;
const float kFontSize = 24;
const engine::Color3B kNameColour(155, 93, 26);
const engine::Color3B kOtherColour(41, 102, 135);

}  // namespace

MJLB_ClubJoinYQItem* MJLB_ClubJoinYQItem::CreateItem(const TXUserClubInviteInfo& invite) {
    MJLB_ClubJoinYQItem* item = new MJLB_ClubJoinYQItem(invite);
    item->autorelease();
    return item;
}

MJLB_ClubJoinYQItem::MJLB_ClubJoinYQItem(const TXUserClubInviteInfo& invite) : m_stInvite(invite) {
    mjlbclub::Terminate(m_stInvite.szClubName);
    mjlbclub::Terminate(m_stInvite.szInviterName);
    mjlbclub::Terminate(m_stInvite.szClubImgUrl);
    mjlbclub::Terminate(m_stInvite.szTimeText);
    // The size is fixed at construction, before the row is put in a list.
    SetSize(engine::Size(mjlbclub::kJoinLogItemWidth, mjlbclub::kJoinLogItemHeight));
}

void MJLB_ClubJoinYQItem::AddOtherItems() {
    m_pFrame = mjlbclub::AddJoinLogItemBase(this, m_stInvite.szTimeText, m_stInvite.iClubID, m_stInvite.szClubImgUrl,
                                            m_picture, this);
    const engine::Point left(0, 0.5f);
    mjlbclub::AddLabel(this, MJLB_Text::GetClubText(kTextInviter), kFontSize, engine::Point(-210, 4), kOtherColour, left);
    mjlbclub::AddLabel(this, m_stInvite.szInviterName, kFontSize, engine::Point(-150, 4), kOtherColour, left);
    mjlbclub::AddLabel(this, MJLB_Text::GetClubText(kTextClub), kFontSize, engine::Point(-210, -32), kOtherColour, left);
    ZorvLableText* name = mjlbclub::AddLabel(this, mjlbclub::CutText(m_stInvite.szClubName, kNameUnits), kFontSize,
                                             engine::Point(-150, -32), kNameColour, left);
    // The closing words start where the name ends: a name 100 wide puts them at x -50. If the name
    // label could not be made they start at -150, in its place.
    const float after = -150 + (name ? name->getContentSize().width : 0);
    mjlbclub::AddLabel(this, MJLB_Text::GetClubText(kTextInvites), kFontSize, engine::Point(after, -32), kOtherColour, left);
    m_pAccept = ZorvButton::create("mj_styq_btn1.png", nullptr, nullptr, nullptr, this,
                                   engine::menuSelector(&MJLB_ClubJoinYQItem::OnBtnJoin));
    if (m_pAccept) {
        m_pAccept->setPosition(238, 28);
        addChild(m_pAccept, 3);
    }
    m_pRefuse = ZorvButton::create("mj_styq_btn2.png", nullptr, nullptr, nullptr, this,
                                   engine::menuSelector(&MJLB_ClubJoinYQItem::OnBtnNoJoin));
    if (m_pRefuse) {
        m_pRefuse->setPosition(238, -28);
        addChild(m_pRefuse, 3);
    }
}

void MJLB_ClubJoinYQItem::onExit() {
    // The helper holds this row as its listener and must drop it before the row leaves the stage.
    m_picture.StopListening(this);
    LobbyNewSlideItem::onExit();
}

void MJLB_ClubJoinYQItem::CallBackItemMoveOver(bool visible) {
    for (ZorvButton* button : {m_pAccept.get(), m_pRefuse.get()}) {
        // Either button may be null when its picture was not found or AddOtherItems has not run
        // yet.
        if (button) button->SetButtonEnabled(visible);
    }
}

void MJLB_ClubJoinYQItem::CallBackGetThirdImg(int id, int ok, const char* path) {
    // Only the picture of this row's club is accepted.
    if (id != m_stInvite.iClubID) return;
    m_picture.OnDownload(m_pFrame, ok, path, mjlbclub::kJoinLogPictureWidth, this);
}

void MJLB_ClubJoinYQItem::OnBtnJoin(engine::Ref*) { Answer(MODE_ACCEPT); }

void MJLB_ClubJoinYQItem::OnBtnNoJoin(engine::Ref*) { Answer(MODE_REFUSE); }

void MJLB_ClubJoinYQItem::Answer(int mode) {
    if (m_iMode != 0) return;  // one answer at a time
    // Nonzero from the press until the next frame takes it up, so a second press, on either
    // button, is dropped in between.
    m_iMode = mode;
    mjlbclub::ShowWaiting(this);
    AddNextFrameToDo(&MJLB_ClubJoinYQItem::NextFrameAnswer, nullptr);
}

void MJLB_ClubJoinYQItem::NextFrameAnswer(engine::Ref*) {
    // The list may drop this item while the answer is handled: it stays alive to the frame's end.
    const int mode = m_iMode;
    // Cleared before the request rather than after it, so the player can answer again if the
    // request fails; the local copy keeps the mode for the branches below.
    m_iMode = 0;
    const int rt = QuamLogicLayer::shareQuamLogicLayer()->UserJoinClubReq(m_stInvite.iClubID, mode);
    const char* text = QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText;
    if (rt == 0) {
        mjlbclub::CloseWaiting();
        MJLB_ClubLogic::WriteLocalInviteClubInfo();
        if (mode == MODE_ACCEPT) {
            // The notice makes its observers rebuild their lists, this row's list included, so no
            // separate removal is needed for an accept.
            mjlbclub::Post(mjlbclub::kNoticeAgreeYaoQing);
        } else if (MJLB_ClubJoinLogLayer* window = MJLB_ClubJoinLogLayer::shareInstance()) {
            // Only this row goes and the others keep their place. With no window on stage
            // shareInstance gives null and there is nothing to remove.
            window->RefreshClubJoinYQ(this);
        }
    } else if (rt == mjlbclub::kInvalidToken) {
        mjlbclub::TokenInvalid();
    } else {
        engine::log("error:[%s]", text);
        mjlbclub::ShowBox(this, text, MSG_BOX_CONFIRM);
    }
    // Checked after every outcome, and last, since it closes the window: by then the lists have
    // been updated and any message has been shown.
    if (QuamLogicLayer::m_vcUserClubInviteInfo.empty()) mjlbclub::Post(mjlbclub::kNoticeDealOverInviteInfo);
}
