/*
 * Builds the club details panel on entering the stage, fills it from a stored copy of the club
 * record, and passes its buttons' actions on. SetClubInfo may come before or after onEnter: both
 * end in ShowClub, which does nothing until the labels can exist. Records and room creation go
 * straight to the room list, while refreshing is only posted as a notice. Leaving a club runs
 * through a question, a waiting notice and a request one frame later, with the club id kept in
 * m_iQuitClubID for the whole run.
 */
#include "lobby_social/clubs/MJLB_ClubBottomInfoLayer.h"

#include <cstring>
#include <string>

#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Values.h"
#include "framework/ui/ZorvLableText.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/rooms/QuamRoomListLayer.h"
#include "lobby/screens/MJLB_Text.h"
#include "lobby_social/clubs/MJLB_ClubCommon.h"

namespace {

const engine::Point kTopBarPos(350, 531);
const float kTopBarWidth = 957;
const engine::Point kStripPos(340, 484);
const float kStripIconX = 96;
const float kWelcomeX = 120;
const float kWelcomeY = 17;
const float kTitleY = 538;
// Left ends of the three titles; each value label starts where its title ends.
const float kTitleX[3] = {-65, 243, 524};
const float kBoxWidth = 890;
const float kBoxHeight = 112;
const engine::Point kBoxPos(-102, -47);
const engine::Rect kBoxInsets(20, 20, 69, 72);
const engine::Point kNoticeTitlePos(27, 76);
const engine::Size kNoticeArea(434, 100);
const float kRecordsInset = 90;
const float kButtonGap = 10;
const float kQuitX = 285;
// On the box's top edge: lower, it would cover the notice's first line.
const float kQuitDrop = 0;
// Right of the club list, which would cover it further left.
const engine::Point kRefreshPos(-30, 484);
const int kTextOwner = 3;
const int kTextMembers = 4;
const int kTextRoomCards = 5;
const int kTextNoticeTitle = 6;
const int kTextNoNotice = 7;
const int kTextCode = 19;
const int kTextQuitAsk = 23;
const int kTextWelcome = 25;
const int kTextWelcomeTo = 26;
const engine::Color3B kWelcomeColour(157, 99, 48);
const engine::Color3B kNameColour(228, 80, 8);
const engine::Color3B kTitleColour(5, 128, 202);
const engine::Color3B kValueColour(174, 106, 46);
const engine::Color3B kCodeColour(149, 120, 64);

// Reads at most `size` characters, so a name that fills its array without a terminating zero is
// not read past the end.
std::string Field(const char* text, std::size_t size) { return std::string(text, strnlen(text, size)); }


}  // namespace

MJLB_ClubBottomInfoLayer* MJLB_ClubBottomInfoLayer::create() {
    MJLB_ClubBottomInfoLayer* layer = new MJLB_ClubBottomInfoLayer();
    layer->autorelease();
    return layer;
}

// The parts are made here and not in create(), so the label and button pointers are null before
// the first entry. Parts whose picture is missing are left out or replaced by an empty node, which
// is why later code tests the pointers.
void MJLB_ClubBottomInfoLayer::onEnter() {
    ZorvGameLayer::onEnter();
    setScale(kScale);
    setAnchorPoint(engine::Vec2(0, 0));
    if (engine::Sprite* top = engine::Sprite::createWithSpriteFrameName("mjlb_club_my_top1.png")) {
        // Stretches only the width, whatever the picture's own size: one 319 wide gets a factor of
        // 3 to reach 957.
        top->setScaleX(kTopBarWidth / top->getContentSize().width);
        top->setPosition(kTopBarPos);
        addChild(top);
    }
    engine::Sprite* strip = engine::Sprite::createWithSpriteFrameName("mj_wdst_gg.png");
    // The icon and the welcome labels need a parent, so an empty sprite stands in when the picture
    // is missing.
    if (!strip) strip = engine::Sprite::create();
    strip->setPosition(kStripPos);
    addChild(strip);
    m_pStrip = strip;
    if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("mj_wdst_gg_tb.png")) {
        icon->setPosition(kStripIconX, strip->getContentSize().height / 2);
        strip->addChild(icon);
    }
    // The welcome line is four labels, because each label has one colour: fixed text, player name,
    // fixed text, club name. All start at the same point; RefreshBull spreads them out once their
    // texts are known.
    const engine::Color3B welcome[4] = {kWelcomeColour, kNameColour, kWelcomeColour, kWelcomeColour};
    for (int i = 0; i < 4; ++i) {
        m_pWelcome[i] = mjlbclub::AddLabel(strip, "", 20, engine::Point(kWelcomeX, kWelcomeY), welcome[i], engine::Point(0, 0.5f));
    }
    if (m_pWelcome[0]) m_pWelcome[0]->SetLableString(MJLB_Text::GetClubText(kTextWelcome));
    if (m_pWelcome[2]) m_pWelcome[2]->SetLableString(MJLB_Text::GetClubText(kTextWelcomeTo));

    const int titles[3] = {kTextOwner, kTextMembers, kTextRoomCards};
    // Pointers to the member fields, in the order of the titles, so the loop can fill each field
    // beside its title.
    engine::RefPtr<ZorvLableText>* values[3] = {&m_pOwnerName, &m_pMembers, &m_pRoomCards};
    for (int i = 0; i < 3; ++i) {
        ZorvLableText* title = mjlbclub::AddLabel(this, MJLB_Text::GetClubText(titles[i]), 24,
                                                  engine::Point(kTitleX[i], kTitleY), kTitleColour, engine::Point(0, 0.5f));
        // Measured from the title's real width, so a longer title text pushes its value right: the
        // first title, 70 wide, puts the owner name at -65 + 70 = 5.
        const float x = title ? kTitleX[i] + title->getContentSize().width : kTitleX[i];
        *values[i] = mjlbclub::AddLabel(this, "", 24, engine::Point(x, kTitleY), kValueColour, engine::Point(0, 0.5f));
    }

    engine::Scale9Sprite* box = engine::Scale9Sprite::createWithSpriteFrameName("mjlb_club_my_bottom1.png", kBoxInsets);
    engine::Node* boxNode = box;
    if (box) {
        box->setContentSize(engine::Size(kBoxWidth, kBoxHeight));
    } else {
        // A plain node of the same size takes the box's place, so that everything laid out on the
        // box keeps its position.
        boxNode = engine::Node::create();
        boxNode->setContentSize(engine::Size(kBoxWidth, kBoxHeight));
    }
    boxNode->setAnchorPoint(engine::Vec2(0, 0));
    boxNode->setPosition(kBoxPos);
    addChild(boxNode);
    m_pBox = boxNode;
    if (engine::Sprite* tab = engine::Sprite::createWithSpriteFrameName("mjlb_club_my_boottom2.png")) {
        tab->setAnchorPoint(engine::Vec2(0, 0));
        // The tab ends 20 before the box's right edge and overlaps its top by 4: a tab 200 wide
        // starts at 890 - 200 - 20 = 670, at height 108.
        tab->setPosition(kBoxWidth - tab->getContentSize().width - 20, kBoxHeight - 4);
        boxNode->addChild(tab);
        m_pCode = mjlbclub::AddLabel(tab, "", 18, engine::Point(tab->getContentSize().width / 2, tab->getContentSize().height / 2),
                                     kCodeColour);
    }
    ZorvLableText* noticeTitle = mjlbclub::AddLabel(boxNode, MJLB_Text::GetClubText(kTextNoticeTitle), 24, kNoticeTitlePos,
                                                    kTitleColour, engine::Point(0, 0.5f));
    const float noticeX = kNoticeTitlePos.x + (noticeTitle ? noticeTitle->getContentSize().width : 0);
    m_pNotice = ZorvLableText::lableTextWithString("", 24, "Arial", kNoticeArea, engine::TextAlignment::Left);
    if (m_pNotice) {
        m_pNotice->setColor(kTitleColour);
        m_pNotice->setAnchorPoint(engine::Vec2(0, 1));
        // Anchored at its top left, the notice area hangs down from y 76 + 14 = 90, starting right
        // of its title.
        m_pNotice->setPosition(noticeX, kNoticeTitlePos.y + 14);
        boxNode->addChild(m_pNotice);
    }
    ZorvButton* records = mjlbclub::AddButton(boxNode, "mjlb_club_btn_zhanji.png", nullptr, this,
                                    engine::menuSelector(&MJLB_ClubBottomInfoLayer::OnBtnZhanJi),
                                    engine::Point(kBoxWidth - kRecordsInset, kBoxHeight / 2));
    // Half the width of the records button, whose middle is at 890 - 90 = 800; 0 if that button
    // could not be made.
    const float recordsHalf = records ? records->getContentSize().width / 2 : 0;
    if (ZorvButton* create = ZorvButton::create("mjlb_club_btn_create_room.png", nullptr, nullptr, nullptr, this,
                                                engine::menuSelector(&MJLB_ClubBottomInfoLayer::OnBtnCreateRoom))) {
        // Places the button left of the records button with a gap of 10. With widths of 120 and
        // 140 the middle is 800 - 60 - 10 - 70 = 660, so it ends at 730 and the records button
        // starts at 740.
        create->setPosition(kBoxWidth - kRecordsInset - recordsHalf - kButtonGap - create->getContentSize().width / 2,
                            kBoxHeight / 2);
        boxNode->addChild(create, 2);
    }
    // Kept in a field because ShowClub hides it for the owner and OnBtnQuit checks that it is
    // visible.
    m_pQuit = mjlbclub::AddButton(boxNode, "mjlb_club_btn_quit.png", nullptr, this, engine::menuSelector(&MJLB_ClubBottomInfoLayer::OnBtnQuit),
                        engine::Point(kQuitX, kBoxHeight - kQuitDrop));
    mjlbclub::AddButton(this, "mjlb_club_btn_refresh_room_info.png", nullptr, this, engine::menuSelector(&MJLB_ClubBottomInfoLayer::OnBtnRefresh),
              kRefreshPos);
    // Shows a club that was set before the layer entered the stage.
    ShowClub();
}

void MJLB_ClubBottomInfoLayer::SetClubInfo(const LobbyClubInfo& club) {
    m_stClub = club;
    // The text arrays are closed in the copy before ShowClub reads them as C strings; the caller's
    // record stays as it was.
    mjlbclub::Terminate(m_stClub.szClubName);
    mjlbclub::Terminate(m_stClub.szOwnerName);
    mjlbclub::Terminate(m_stClub.szNotice);
    mjlbclub::Terminate(m_stClub.szCodeText);
    ShowClub();
}

void MJLB_ClubBottomInfoLayer::ShowClub() {
    if (!isRunning() || !m_pBox) return;
    const LobbyClubInfo& club = m_stClub;
    const QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    // The player's name comes from the shared user data at each showing, not from the club record.
    RefreshBull(Field(user.szNickName, sizeof user.szNickName).c_str(), club.szClubName);
    if (m_pOwnerName) m_pOwnerName->SetLableString(club.szOwnerName);
    if (m_pMembers) m_pMembers->SetLableString(std::to_string(club.iMemberNum).c_str());
    if (m_pRoomCards) m_pRoomCards->SetLableString(std::to_string(club.iRoomCardNum).c_str());
    if (m_pCode) m_pCode->SetLableString(mjlbclub::ClubTextWithText(kTextCode, club.szCodeText).c_str());
    // An empty notice is replaced by a fixed club text.
    if (m_pNotice) m_pNotice->SetLableString(club.szNotice[0] ? club.szNotice : MJLB_Text::GetClubText(kTextNoNotice));
    // Only a flag of exactly 1 hides the button; any other value leaves it visible.
    if (m_pQuit) m_pQuit->setVisible(club.iOwnerFlag != 1);
}

void MJLB_ClubBottomInfoLayer::RefreshBull(const char* name, const char* clubName) {
    if (m_pWelcome[1]) m_pWelcome[1]->SetLableString(name ? name : "");
    if (m_pWelcome[3]) m_pWelcome[3]->SetLableString(clubName ? clubName : "");
    // Runs after the texts are set, since the widths depend on them. Labels 40, 60 and 50 wide put
    // the four starts at 120, 160, 220 and 270; a missing label takes no room.
    float x = kWelcomeX;
    for (engine::RefPtr<ZorvLableText>& label : m_pWelcome) {
        if (!label) continue;
        label->setPosition(x, kWelcomeY);
        x += label->getContentSize().width;
    }
}

void MJLB_ClubBottomInfoLayer::OnBtnCreateRoom(engine::Ref*) {
    // RoomList() may be null, so the running test has to come first.
    if (mjlbclub::RoomListRunning()) mjlbclub::RoomList()->OnBtnClubCreateRoom();
}

void MJLB_ClubBottomInfoLayer::OnBtnZhanJi(engine::Ref*) {
    if (mjlbclub::RoomListRunning()) mjlbclub::RoomList()->OnBtnClubZhanJi(engine::Integer::create(m_stClub.iClubID));
}

void MJLB_ClubBottomInfoLayer::OnBtnRefresh(engine::Ref*) {
    // Loads nothing itself; whoever listens for the notice does the refreshing.
    if (mjlbclub::RoomListRunning()) mjlbclub::Post(mjlbclub::kNoticeRefreshClubInfo);
}

void MJLB_ClubBottomInfoLayer::OnBtnQuit(engine::Ref*) {
    // An owner, for whom the button is hidden, never gets as far as the question.
    if (!mjlbclub::RoomListRunning() || !m_pQuit || !m_pQuit->isVisible()) return;
    mjlbclub::ShowBox(this, MJLB_Text::GetClubText(kTextQuitAsk), MSG_BOX_CONFIRM_CANCEL,
                      engine::menuSelector(&MJLB_ClubBottomInfoLayer::OnQuitClub));
}

void MJLB_ClubBottomInfoLayer::OnQuitClub(engine::Ref*) {
    // The id is fixed at the moment of confirming. If SetClubInfo swaps club 12 for club 15 before
    // the request runs, the request and the success notice still name 12.
    m_iQuitClubID = m_stClub.iClubID;
    mjlbclub::ShowWaiting(this);
    // The request's result is its return value, so the code waits for it. Putting it off by one
    // frame lets the waiting notice appear first.
    AddNextFrameToDo(&MJLB_ClubBottomInfoLayer::NextFrameQuitClub, nullptr);
}

void MJLB_ClubBottomInfoLayer::NextFrameQuitClub(engine::Ref*) {
    const int rt = QuamLogicLayer::shareQuamLogicLayer()->UserQuitClubReq(m_iQuitClubID);
    if (rt == 0) {
        // The waiting notice is closed before the success is posted, so listeners do not run with
        // it still up.
        mjlbclub::CloseWaiting();
        mjlbclub::Post(mjlbclub::kNoticeQuitClubSuccess, m_iQuitClubID);
        return;
    }
    if (rt == mjlbclub::kInvalidToken) {
        // An invalid token is left to the room list's own handling, without the error box below.
        mjlbclub::TokenInvalid();
        return;
    }
    const char* text = QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText;
    engine::log("MJLB_ClubBottomInfoLayer::OnQuitClub error:[%s]", text);
    // The error box goes through the same shared message box as the waiting notice. The follow-up
    // notice is posted only when the player confirms it.
    mjlbclub::ShowBox(this, text, MSG_BOX_CONFIRM, engine::menuSelector(&MJLB_ClubBottomInfoLayer::CallBackQuitClubError));
}

void MJLB_ClubBottomInfoLayer::CallBackQuitClubError(engine::Ref*) { mjlbclub::Post(mjlbclub::kNoticeRefreshClubInfoError); }
