/*
 * Draws a panel with a room's code, player count and number of games, and sends an invitation to
 * that room through the device's share service. SetShareInfo may come before or after onEnter: the
 * values are kept in members that onEnter draws from, and widgets that already exist are updated
 * at once. The share button passes those values to ShareInvitation, which puts together link,
 * title and description, and then removes the view. A touch that ends outside the panel removes it
 * without sharing.
 */
#include "lobby_social/agent/YULKMJ_AgentOpenShare.h"

#include <cstdio>
#include <string>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "engine/Values.h"
#include "framework/platform/OsApiBase.h"
#include "framework/store/DeviceService.h"
#include "framework/store/InviteLink.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/logic/QuamTextFormat.h"
#include "lobby/screens/QuamLobbyText.h"
#include "lobby_social/agent/YULKMJ_AgentOpenLogic.h"

namespace {

const char kPanel[] = "yulkmj_dk_share.png";
const char kDigits[] = "yulkmj_num_dk_roomcode.png";
const char kDigitMap[] = "0123456789";
const char kShareButton[] = "yulkmj_dk_share_btn.png";
const int kDigitSpace = -7;
const int kAlignCentre = 1;
const float kLabelScale = 0.8f;
const engine::Point kRoomCodePos(385, 235);
const engine::Point kPlayerPicPos(224, 234);
const engine::Point kGameNumPos(484, 235);
const engine::Point kShareButtonPos(379, 64);
const int kAgentGameID = 13;

const int kTextTwoPlayers = 62;
const int kTextThreePlayers = 63;
const int kTextMorePlayers = 64;
const int kTextTitle = 65;
const int kTextInvite = 66;
const int kTextInviteRule = 67;
// The conversions a title format must hold: player text, room code, number of games.
const char kTitleKinds[] = "sdd";

const int kTextSize = 512;

std::string PlayerPicture(int players) {
    // The longest int adds 11 characters to the 20 fixed ones, which with the closing zero makes
    // 32 of the 48 bytes. For 3 the name is yulkmj_dk_player3.png.
    char name[48];
    std::snprintf(name, sizeof name, "yulkmj_dk_player%d.png", players);
    return name;
}

// The title format: the first of the free-time share title (inside the free-room-card window),
// the share title and lobby text 65 that is a format of exactly the title's conversions; null
// when none is.
const char* TitleFormat() {
    const char* candidates[3] = {nullptr, nullptr, QuamLobbyText::GetText(kTextTitle)};
    auto config = QuamLogicLayer::m_GameConInfo.find(kAgentGameID);
    if (config != QuamLogicLayer::m_GameConInfo.end()) {
        const QuamGameConInfo& game = config->second;
        const int now = QuamLogicLayer::GetServerTime();
        // Both ends are excluded: for a window of 100 to 200, server times 101 to 199 pass. An
        // empty title is left out, so the next candidate gets its turn.
        if (game.iFreeBeginTime < now && now < game.iFreeEndTime && game.szShareTitle[0] != '\0') {
            candidates[0] = game.szShareTitle;
        }
        if (game.szShareExtraText[0] != '\0') candidates[1] = game.szShareExtraText;
    }
    for (const char* format : candidates) {
        if (!format) continue;
        // The chosen text is passed to snprintf as the format, so conversions other than one
        // string followed by two ints would read the arguments wrongly.
        if (IsFormatOf(format, kTitleKinds)) return format;
        engine::log("ShareInvitation: title format [%s] is not one of a text and two numbers, not used", format);
    }
    return nullptr;
}

}  // namespace

YULKMJ_AgentOpenShare* YULKMJ_AgentOpenShare::CreateView() {
    YULKMJ_AgentOpenShare* share = new YULKMJ_AgentOpenShare();
    share->autorelease();
    return share;
}

// The defaults let onEnter draw a complete panel even when SetShareInfo has not been called yet.
YULKMJ_AgentOpenShare::YULKMJ_AgentOpenShare()
    : ZorvGameLayer(nullptr), m_iRoomCode(0), m_iPlayerCount(4), m_iGameNum(0), m_iOptionBit(0) {
    m_bDisableOtherTouch = true;
    setTouchMode(engine::TouchMode::OneByOne);
}

void YULKMJ_AgentOpenShare::onEnter() {
    ZorvGameLayer::onEnter();
    setTouchEnabled(true);
    const engine::Size screen = engine::Director::instance().getWinSize();
    m_pPanel = engine::Sprite::createWithSpriteFrameName(kPanel);
    if (!m_pPanel) {
        engine::log("YULKMJ_AgentOpenShare: no picture [%s]", kPanel);
        // An empty sprite takes the place of a missing picture, since the panel is positioned and
        // given its labels and button without a null check.
        m_pPanel = engine::Sprite::create();
    }
    m_pPanel->setPosition(screen.width / 2, screen.height / 2);
    addChild(m_pPanel);

    m_pRoomCodeLabel = ZorvLableAscIIEx::CreateLableAscIIEx2(kDigits, kDigitMap, kDigitSpace, kAlignCentre);
    m_pRoomCodeLabel->setPosition(kRoomCodePos);
    m_pRoomCodeLabel->setScale(kLabelScale);
    m_pRoomCodeLabel->SetNum(m_iRoomCode);
    m_pPanel->addChild(m_pRoomCodeLabel);

    m_pPlayerPic = engine::Sprite::createWithSpriteFrameName(PlayerPicture(m_iPlayerCount));
    if (!m_pPlayerPic) m_pPlayerPic = engine::Sprite::create();
    m_pPlayerPic->setPosition(kPlayerPicPos);
    m_pPanel->addChild(m_pPlayerPic);

    m_pGameNumLabel = ZorvLableAscIIEx::CreateLableAscIIEx2(kDigits, kDigitMap, kDigitSpace, kAlignCentre);
    m_pGameNumLabel->setPosition(kGameNumPos);
    m_pGameNumLabel->setScale(kLabelScale);
    m_pGameNumLabel->SetNum(m_iGameNum);
    m_pPanel->addChild(m_pGameNumLabel);

    m_pShareBtn = ZorvButton::create(kShareButton, nullptr, nullptr, nullptr, this,
                                     engine::menuSelector(&YULKMJ_AgentOpenShare::onBtnWXShare));
    if (m_pShareBtn) {
        m_pShareBtn->SetBtnPos(kShareButtonPos);
        m_pPanel->addChild(m_pShareBtn);
    }
}

void YULKMJ_AgentOpenShare::SetShareInfo(engine::Array* values) {
    int v[YULKMJ_AgentOpenLogic::CREATED_ROOM_VALUES];
    // A notice that cannot be read changes nothing, so the values shown stay in line with those
    // that get shared.
    if (!YULKMJ_AgentOpenLogic::ReadCreatedRoomNotice(values, v)) return;
    m_iRoomCode = v[0];
    m_iOptionBit = v[1] & 1;
    m_iPlayerCount = v[5];
    m_iGameNum = v[6];
    if (m_pRoomCodeLabel) m_pRoomCodeLabel->SetNum(m_iRoomCode);
    if (m_pGameNumLabel) m_pGameNumLabel->SetNum(m_iGameNum);
    if (m_pPlayerPic) m_pPlayerPic->setDisplayFrameWithName(PlayerPicture(m_iPlayerCount));
}

void YULKMJ_AgentOpenShare::onBtnWXShare(engine::Ref*) {
    const std::string content = ShareInvitation(m_iRoomCode, m_iPlayerCount, m_iGameNum, m_iOptionBit);
    engine::log("############# content[%s]", content.c_str());
    // Comes last because removal may release this view; no member is used afterwards.
    ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, nullptr);
}

bool YULKMJ_AgentOpenShare::InsidePanel(engine::Touch* touch) const {
    return m_pPanel && m_pPanel->boundingBox().containsPoint(convertTouchToNodeSpace(touch));
}

// Accepts touches on the whole screen, not just on the panel, so touchEnded can see the ones
// outside and close the view.
bool YULKMJ_AgentOpenShare::touchBegan(engine::Touch*, engine::Event*) { return isRunning() && isVisible(); }

void YULKMJ_AgentOpenShare::touchEnded(engine::Touch* touch, engine::Event*) {
    if (!InsidePanel(touch)) ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, nullptr);
}

std::string YULKMJ_AgentOpenShare::ShareInvitation(int roomCode, int playerCount, int gameNum, int optionBit) {
    char link[kTextSize + 64];
    RoomInviteUrl(link, static_cast<int>(sizeof link), roomCode);

    // 2 gives text 62, 3 gives 63, and every other count, 4 included, gives 64.
    const int playerText = playerCount == 2 ? kTextTwoPlayers : (playerCount == 3 ? kTextThreePlayers : kTextMorePlayers);
    char title[kTextSize];
    if (const char* format = TitleFormat()) {
        // snprintf cuts the title to 511 bytes plus the closing zero. The arguments have to stay
        // in the order that kTitleKinds describes.
        std::snprintf(title, sizeof title, format, QuamLobbyText::GetText(playerText), roomCode, gameNum);
    } else {
        // No format to trust: the lobby's title as it stands, never as a format.
        std::snprintf(title, sizeof title, "%s", QuamLobbyText::GetText(kTextTitle));
    }
    engine::log("############# str=%s", title);
    // onBtnWXShare passes a value masked to one bit; anything but 1 gets the plain invitation
    // text.
    const std::string description = QuamLobbyText::GetText(optionBit == 1 ? kTextInviteRule : kTextInvite);

    OsApiBase* device = dynamic_cast<OsApiBase*>(&DeviceService());
    if (device) {
        device->GameShare(2, "", title, description.c_str(), link, QuamLogicLayer::m_LobbyInfo.szWxAppID, "", "", 0,
                          "AgentOpen");
    } else {
        engine::log("ShareInvitation: no device service to share with");
    }
    // Returned whether or not anything was shared, so it is no sign of success.
    return description;
}
