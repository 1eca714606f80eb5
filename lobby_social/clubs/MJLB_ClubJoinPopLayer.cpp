/*
 * Shows a private copy of the looked-up club and turns the player's choice into either one join
 * request or a plain close. The copy is taken in the constructor, so later changes to the shared
 * record don't alter what is shown or which id is sent. The request runs one frame after the
 * press, behind the waiting notice, and its result decides which message replaces that notice. The
 * picture may arrive later through CallBackGetThirdImg, which is why the frame and the picture
 * helper are kept as members.
 */
#include "lobby_social/clubs/MJLB_ClubJoinPopLayer.h"

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvLableText.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/screens/MJLB_Text.h"
#include "lobby/screens/QuamLobbyUI.h"
#include "widgets/LobbyUserImgName.h"

namespace {

const float kTitleRise = 154;
const engine::Size kBoxSize(640, 400);
// Number of the club text shown once the application has been accepted by the server.
const int kTextApplied = 20;
const engine::Color3B kNameColour(255, 210, 0);
const engine::Color3B kDescriptionColour(229, 250, 255);


}  // namespace

MJLB_ClubJoinPopLayer* MJLB_ClubJoinPopLayer::create() {
    MJLB_ClubJoinPopLayer* layer = new MJLB_ClubJoinPopLayer();
    layer->autorelease();
    return layer;
}

// The strings are terminated in the copy, before onEnter hands them to labels and to the picture
// helper as C strings.
MJLB_ClubJoinPopLayer::MJLB_ClubJoinPopLayer() : m_stClub(QuamLogicLayer::m_ApplyingClubInfo) {
    mjlbclub::Terminate(m_stClub.szClubName);
    mjlbclub::Terminate(m_stClub.szDescription);
    mjlbclub::Terminate(m_stClub.szClubImgUrl);
    m_bDisableOtherTouch = true;
}

void MJLB_ClubJoinPopLayer::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist(mjlbclub::kSheetOne);
    AddPlist(mjlbclub::kSheetTwo);
    AddPlist("msg-box.plist");
    quamui::AddShade(this);
    engine::Node* box = quamui::AddScale9(this, "msg-box-bg-1.png", engine::Rect(), kBoxSize,
                                          engine::Point(quamui::WinWidth() / 2, quamui::WinHeight() / 2));
    // Everything below is a child of the box, so without it only the shade has been added; m_pBox
    // and m_pFrame stay null.
    if (!box) {
        engine::log("MJLB_ClubJoinPopLayer::onEnter: no picture [msg-box-bg-1.png]");
        return;
    }
    m_pBox = box;
    const engine::Size size = box->getContentSize();
    // Later positions are offsets from the box's middle. For a box of 640 by 400 the centre is
    // (320, 200), so the title sits at y 354 and the two lower buttons at (430, 90) and (210, 90).
    const engine::Point centre(size.width / 2, size.height / 2);
    if (engine::Sprite* title = quamui::AddFrame(box, "mjlb_club_title_bg.png", engine::Point(centre.x, centre.y + kTitleRise), 1)) {
        quamui::AddFrame(title, "mjlb_club_title_text.png",
                         engine::Point(title->getContentSize().width / 2, title->getContentSize().height / 2));
    }
    engine::Sprite* frame = quamui::AddFrame(box, "mjlb_club_head_kuang01.png", engine::Point(centre.x - 170, centre.y + 20), 2);
    // The picture needs its frame as parent. If the frame is missing no picture is asked for, and
    // the name, description and buttons still appear.
    if (frame) {
        m_pFrame = frame;
        m_picture.Show(frame, LobbyUserImgName::GetInstance()->GetClubHeadImgName(m_stClub.iClubID), m_stClub.iClubID,
                       m_stClub.szClubImgUrl, true, kPictureWidth, this, this);
    }
    ZorvLableText* name = ZorvLableText::lableTextWithString(m_stClub.szClubName, 28, "Arial", engine::Size(280, 0),
                                                             engine::TextAlignment::Left);
    if (name) {
        name->setColor(kNameColour);
        name->setAnchorPoint(engine::Vec2(0, 0.5f));
        name->setPosition(centre.x - 80, centre.y + 70);
        box->addChild(name, 2);
    }
    ZorvLableText* description =
        ZorvLableText::lableTextWithString(mjlbclub::CutText(m_stClub.szDescription, kDescriptionUnits).c_str(), 24, "Arial",
                                           engine::Size(300, 80), engine::TextAlignment::Left);
    if (description) {
        description->setColor(kDescriptionColour);
        // The anchor is the top left corner, so the description hangs down from 40 points above
        // the centre however many lines it has; the name above is centred on its own height
        // instead.
        description->setAnchorPoint(engine::Vec2(0, 1));
        description->setPosition(centre.x - 80, centre.y + 40);
        box->addChild(description, 2);
    }
    mjlbclub::AddButton(box, "btn_msg_bg_normal_0.png", "mjlb_club_btn_text2.png", this,
              engine::menuSelector(&MJLB_ClubJoinPopLayer::OnBtnJoin), engine::Point(centre.x + 110, centre.y - 110), 3);
    mjlbclub::AddButton(box, "mj_tjsq_btn1.png", nullptr, this, engine::menuSelector(&MJLB_ClubJoinPopLayer::OnBtnNoJoin),
              engine::Point(centre.x - 110, centre.y - 110), 3);
    // The corner cross shares the decline handler: both close the preview without sending
    // anything.
    mjlbclub::AddButton(box, "msg-cancel-x.png", nullptr, this, engine::menuSelector(&MJLB_ClubJoinPopLayer::OnBtnNoJoin),
              engine::Point(size.width - 24, size.height - 33), 3);
    quamui::PopIn(box);
    setTouchEnabled(true);
}

void MJLB_ClubJoinPopLayer::onExit() {
    // The picture helper was given this layer as listener, so it has to let go before the layer
    // leaves the stage and drops the frame.
    m_picture.StopListening(this);
    ZorvGameLayer::onExit();
    m_pBox = nullptr;
    m_pFrame = nullptr;
}

void MJLB_ClubJoinPopLayer::CallBackGetThirdImg(int id, int ok, const char* path) {
    // A result for another club's picture is ignored; only the id this preview shows may fill the
    // frame.
    if (id != m_stClub.iClubID) return;
    m_picture.OnDownload(m_pFrame, ok, path, kPictureWidth, this);
}

void MJLB_ClubJoinPopLayer::OnBtnJoin(engine::Ref*) {
    mjlbclub::ShowWaiting(this);
    // The request hands back its result directly, so it is put off by a frame to let the waiting
    // notice appear first.
    AddNextFrameToDo(&MJLB_ClubJoinPopLayer::NextFrameJoinClub, nullptr);
}

void MJLB_ClubJoinPopLayer::NextFrameJoinClub(engine::Ref*) {
    const int rt = QuamLogicLayer::shareQuamLogicLayer()->UserJoinClubReq(m_stClub.iClubID, 1);
    const char* text = QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText;
    if (rt == 0) {
        // The confirmation is shown only while the room list is running; otherwise success just
        // takes the waiting notice away.
        if (mjlbclub::RoomListRunning()) {
            mjlbclub::ShowBox(this, MJLB_Text::GetClubText(kTextApplied), MSG_BOX_CONFIRM);
        } else {
            mjlbclub::CloseWaiting();
        }
    } else if (rt == mjlbclub::kInvalidToken) {
        mjlbclub::TokenInvalid();
    } else {
        engine::log("error:[%s]", text);
        mjlbclub::ShowBox(this, text, MSG_BOX_CONFIRM);
    }
    Close();
}

void MJLB_ClubJoinPopLayer::OnBtnNoJoin(engine::Ref*) { Close(); }

void MJLB_ClubJoinPopLayer::Close() { mjlbclub::CloseLater(this, true); }
