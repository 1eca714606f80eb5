/*
 * Fills one seat's panel from a copied player record, whichever comes first, the record or the
 * stage. SetPlayerInfo stores the copy, and onEnter builds the empty widgets; the later of the two
 * runs FillInfo, which writes the texts and makes the head pictures. Leaving the stage drops the
 * widgets but keeps the record, so the next entry builds and fills the panel again. Touches are
 * tested against a rectangle derived from the name frame and open or close the popup through
 * ShowPopup.
 */
#include "ddz/ui/OtherPlayerInfo.h"

#include <cstdio>

#include "ddz/ui/PT.h"
#include "ddz/ui/SR_GameText.h"
#include "ddz/ui/SanRenUiTools.h"
#include "ddz/ui/ThirdUserIcon.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "framework/ui/ZorvLableText.h"
#include "lobby/logic/QuamLogicLayer.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

const char* const kNameFrame = "kletddz_kuang_nc.png";
const char* const kPopupFrame = "kletddz_xx_bg.png";
const char* const kPopupLine = "kletddz_xx_line.png";
const char* const kLocationIcon = "kletddz_xx_dz.png";
const char* const kOwnerIcon = "kletddz_icon_fz.png";
const engine::Color3B kNameColour(148, 244, 255);
const engine::Color3B kSelfNameColour(184, 112, 107);
const engine::Color3B kScoreColour(255, 213, 169);
const engine::Color3B kPopupColour(254, 208, 159);
// Above the name frame, the head picture and the owner mark (z 2), so an open popup covers them.
const int kZPopup = 10;
const float kHeadScale = 0.7f;
const float kNameWidth = 120;
const float kPopupNameWidth = 110;
const float kAddressWidth = 160;

// Game text lines.
const int kTextScore = 31;
// These are entry numbers for SR_GameText::GetText. A non-empty line inserted earlier in the text
// file shifts every number after it.
const int kTextNoAddress = 159;
const int kTextDistance = 160;
const int kTextNoDistance = 161;
const int kTextMetres = 162;
const int kTextKilometres = 173;

// Anchors at the middle of the left or right edge: a text placed with kLeft grows to the right of
// its point, one with kRight to the left.
const engine::Vec2 kLeft(0, 0.5f);
const engine::Vec2 kRight(1, 0.5f);

}  // namespace

OtherPlayerInfo::OtherPlayerInfo(int seatPos, SRGameView* view)
    : ZorvGameLayer(nullptr), m_iSeatPos(seatPos), m_pGameView(view) {
    setVisible(false);
    // Only the mode is chosen here; FillInfo turns touch on once there is a player to show.
    setTouchMode(engine::TouchMode::OneByOne);
    setSwallowsTouches(false);
}

// The empty address is tested first, so it wins over any distance. With an address, 1000 gives
// "1000" and the metre text, while 2340 gives "2.3" and the kilometre text.
std::string OtherPlayerInfo::DistanceText(const PlayerNodeDef& player) {
    char text[256];
    if (player.szLocation[0] == '\0') {
        std::snprintf(text, sizeof text, "%s%s", SR_GameText::GetText(kTextDistance),
                      SR_GameText::GetText(kTextNoAddress));
    } else if (player.iDistance == -1) {
        // The text for an unknown distance is a whole line of its own, without the distance prefix
        // the other cases have.
        std::snprintf(text, sizeof text, "%s", SR_GameText::GetText(kTextNoDistance));
    } else if (player.iDistance > 1000) {
        std::snprintf(text, sizeof text, "%s%.1f%s", SR_GameText::GetText(kTextDistance),
                      static_cast<double>(player.iDistance) / 1000.0, SR_GameText::GetText(kTextKilometres));
    } else {
        std::snprintf(text, sizeof text, "%s%d%s", SR_GameText::GetText(kTextDistance), player.iDistance,
                      SR_GameText::GetText(kTextMetres));
    }
    return text;
}

void OtherPlayerInfo::onEnter() {
    ZorvGameLayer::onEnter();
    // Build must come before FillInfo, which uses the labels, the frame and the popup without null
    // checks.
    Build();
    if (m_bHasPlayer) FillInfo();
}

void OtherPlayerInfo::onExit() {
    ZorvGameLayer::onExit();  // the children go; touch is off
    // The children are destroyed with their parent's references, so each pointer is cleared.
    // FillInfo and HeadTouchRect also read null as "not built yet" and would otherwise use dead
    // nodes.
    m_pNameFrame = nullptr;
    m_pNameLabel = m_pScoreLabel = nullptr;
    m_pPopup = nullptr;
    m_pPopupName = m_pIDLabel = m_pIPLabel = m_pAddressLabel = m_pDistanceLabel = nullptr;
    m_pLocationIcon = nullptr;
    m_pHeadIcon = m_pPopupHeadIcon = nullptr;
    m_pOwnerIcon = nullptr;
    m_bPopupShown = false;
}

void OtherPlayerInfo::Build() {
    const int seat = m_iSeatPos;
    // A seat outside 0 to 3 has no layout point, so the panel then stays where it is.
    if (seat >= 0 && seat < 4) setPosition(PT::g_ptOtherPlayerInfoBG[seat]);
    const bool self = seat == kSelfPos;

    m_pNameFrame = AddFrameSprite(this, kNameFrame, engine::Point(0, 0));
    m_pNameLabel = AddTextLabel(this, "", 23, self ? kSelfNameColour : kNameColour, kLeft,
                                self ? engine::Point(-10, -10) : engine::Point(-35, 15), 1);
    m_pScoreLabel = AddTextLabel(this, "", 22, kScoreColour, kLeft, engine::Point(-35, -15), 1);

    m_pPopup = Scale9Frame(kPopupFrame, self ? engine::Size(220, 110) : engine::Size(330, 152));
    // The popup opens towards the middle of the table.
    m_pPopup->setAnchorPoint(seat == 2 ? kRight : kLeft);
    // For seat 2 the right edge is the anchor: 330 wide at x = 30, the popup reaches from -300 to
    // 30. The other side seats start at 47 and reach 377.
    m_pPopup->setPosition(self ? engine::Point(100, 30) : seat == 2 ? engine::Point(30, 10) : engine::Point(47, 10));
    m_pPopup->setVisible(false);
    addChild(m_pPopup, kZPopup);
    if (!self) AddFrameSprite(m_pPopup, kPopupLine, engine::Point(126, 76));
    m_pPopupName = AddTextLabel(m_pPopup, "", 24, kPopupColour, engine::Vec2(0.5f, 0.5f), engine::Point(63, 32));
    m_pIDLabel = AddTextLabel(m_pPopup, "", 22, kPopupColour, kLeft, self ? engine::Point(20, 88) : engine::Point(140, 128));
    m_pIPLabel = AddTextLabel(m_pPopup, "", 22, kPopupColour, kLeft, self ? engine::Point(20, 56) : engine::Point(140, 93));
    m_pAddressLabel =
        AddTextLabel(m_pPopup, "", 22, kPopupColour, kLeft, self ? engine::Point(45, 24) : engine::Point(165, 58));
    m_pDistanceLabel = AddTextLabel(m_pPopup, "", 22, kPopupColour, kLeft, engine::Point(140, 23));
    m_pLocationIcon = AddFrameSprite(m_pPopup, kLocationIcon, self ? engine::Point(20, 24) : engine::Point(140, 58));

    // The own seat shows its name without frame or score, and its smaller popup leaves out name
    // and distance. The hidden labels still exist because FillInfo writes to all of them.
    if (self) {
        m_pScoreLabel->setVisible(false);
        m_pNameFrame->setVisible(false);
        m_pPopupName->setVisible(false);
        m_pDistanceLabel->setVisible(false);
    } else if (seat == 2) {
        m_pNameLabel->setAnchorPoint(kRight);
        m_pNameLabel->setPosition(110, 15);
        m_pScoreLabel->setAnchorPoint(kRight);
        m_pScoreLabel->setPosition(110, -15);
        // Shifted right by half its width, so that HeadTouchRect for seat 2 starts at x = 0.
        m_pNameFrame->setPosition(m_pNameFrame->getContentSize().width / 2, 0);
        m_pNameFrame->setFlipX(true);
    }
    // Hiding them once is enough, since FillInfo sets texts but never visibility.
    if (QuamLogicLayer::IfIosCheckVer()) {
        m_pAddressLabel->setVisible(false);
        m_pDistanceLabel->setVisible(false);
        m_pLocationIcon->setVisible(false);
    }
}

void OtherPlayerInfo::SetPlayerInfo(const PlayerNodeDef* player) {
    if (!player) return;
    m_PlayerInfo = *player;
    m_bHasPlayer = true;
    // The widgets exist only on the stage; before that the copy waits for onEnter.
    if (isRunning()) FillInfo();
    setVisible(true);
}

void OtherPlayerInfo::FillInfo() {
    const PlayerNodeDef& player = m_PlayerInfo;
    const int seat = m_iSeatPos;
    const bool self = seat == kSelfPos;
    // Made once for each stay on the stage; later records refresh the texts and leave these
    // pictures as they are.
    if (!m_pHeadIcon) {
        setTouchEnabled(true);
        m_pHeadIcon = new ThirdUserIcon(player.iUserID, player.szHeadUrl, 0);
        // The reference from new goes to the autorelease pool, so after addChild the panel is the
        // lasting owner. The node must be added before the pool is drained.
        m_pHeadIcon->autorelease();
        m_pHeadIcon->setScale(kHeadScale);
        // Uses the frame's width for the right-hand seat, whose frame is mirrored and shifted in
        // Build, so the head sits at the frame's outer end.
        const float x = self ? -55.0f : seat == 0 ? -75.0f : m_pNameFrame->getContentSize().width;
        m_pHeadIcon->setPosition(x, 0);
        addChild(m_pHeadIcon);
        if (!self) {
            m_pPopupHeadIcon = new ThirdUserIcon(player.iUserID, player.szHeadUrl, 0);
            m_pPopupHeadIcon->autorelease();
            m_pPopupHeadIcon->setScale(kHeadScale);
            m_pPopupHeadIcon->setPosition(60, 90);
            m_pPopup->addChild(m_pPopupHeadIcon);
        }
    }
    char text[256];
    std::snprintf(text, sizeof text, "%s%d", SR_GameText::GetText(kTextScore), player.iScore);
    m_pScoreLabel->SetLableString(text);
    SetCutText(m_pNameLabel, player.szNickName, kNameWidth);
    std::snprintf(text, sizeof text, "ID:%d", player.iUserID);
    m_pIDLabel->SetLableString(text);
    std::snprintf(text, sizeof text, "IP:%s", player.szIP);
    m_pIPLabel->SetLableString(text);
    SetCutText(m_pPopupName, player.szNickName, kPopupNameWidth);
    SetCutText(m_pAddressLabel, player.szLocation[0] ? player.szLocation : SR_GameText::GetText(kTextNoAddress),
               kAddressWidth);
    m_pDistanceLabel->SetLableString(DistanceText(player).c_str());
    // The pointer check keeps a second fill from stacking another mark on the first.
    if (player.cRoomOwner > 0 && !m_pOwnerIcon) {
        const engine::Point at = self ? engine::Point(-55, -27) : seat == 0 ? engine::Point(-75, 28) : engine::Point(155, 28);
        m_pOwnerIcon = AddFrameSprite(this, kOwnerIcon, at, 2);
    }
}

void OtherPlayerInfo::ShowPopup(bool show) {
    m_bPopupShown = show;
    // Off the stage there is no popup node, so only the flag changes.
    if (m_pPopup) m_pPopup->setVisible(show);
}

void OtherPlayerInfo::ShowPlayerInfo2() {
    // Only ever opens: with both flags clear, a popup that is already open stays open.
    if (m_bSameIP || m_bTooClose) ShowPopup(true);
}

// The area starts at the frame's lower edge and is 1.5 frame widths wide; for seats other than the
// own it is four frame heights high. A 100 x 30 frame at (0, 0) gives x -100 to 50 and y -15 to
// 105 for seat 0; the own seat's area ends at y = 15.
engine::Rect OtherPlayerInfo::HeadTouchRect() const {
    if (!m_pNameFrame) return engine::Rect();
    const engine::Point p = m_pNameFrame->getPosition();
    const engine::Size size = m_pNameFrame->getContentSize();
    const float w = size.width;
    const float h = size.height;
    const float x = m_iSeatPos == 2 ? p.x - w / 2 : p.x - w;
    const float height = m_iSeatPos == kSelfPos ? h : 4 * h;
    return engine::Rect(x, p.y - h / 2, 1.5f * w, height);
}

bool OtherPlayerInfo::touchBegan(engine::Touch* touch, engine::Event*) {
    if (!m_pGameView || !touch || !isVisible()) return false;
    // The rectangle is in the panel's space, so the touch is converted first. As no panel keeps
    // the touch, each one can judge it for itself: a touch on one head closes the popups of the
    // others.
    ShowPopup(HeadTouchRect().containsPoint(convertTouchToNodeSpace(touch)));
    return false;
}

std::string OtherPlayerInfo::describe() const {
    char text[128];
    std::snprintf(text, sizeof text, "seat=%d user=%d score=%d popup=%d", m_iSeatPos, m_PlayerInfo.iUserID,
                  m_PlayerInfo.iScore, m_bPopupShown ? 1 : 0);
    return text;
}

}  // namespace ns_ddz_Zuqhimvelo
