/*
 * Shows the totals of a finished room and shares them as a picture. IniResultInfo maps the closing
 * message from table numbers to positions and picks the big winner; onEnter then draws the header
 * and calls AddRow for each position, so the data must be stored first. A SanRenTouchBlockLayer
 * child is present while the screen is up, and OnBtnExit removes it before it asks the view to go
 * to the lobby. The share handler works on the live screen: it hides the buttons, saves a
 * screenshot and passes the path of the file to the share window.
 */
#include "ddz/ui/SanRenResultLayerAll.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "ddz/ui/ISanRenTableView.h"
#include "ddz/ui/SR_GameText.h"
#include "ddz/ui/SanRenUiTools.h"
#include "ddz/ui/ThirdUserIcon.h"
#include "ddz/view/PlayerNodeDef.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvLableText.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "services/IUpperWindowFactory.h"
#include "widgets/CSharePicMaker.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

const engine::Color3B kTitleColour(221, 166, 113);
const engine::Color3B kValueColour(255, 251, 240);
const engine::Color3B kLossColour(93, 202, 81);
const engine::Color3B kGainColour(255, 200, 59);
// Indexed by position, not from top to bottom: position 1 has the top row at 385, position 0 the
// middle one and position 2 the lowest.
const float kRowY[SanRenResultLayerAll::kSeats] = {280, 385, 175};
const float kHeaderY = 505;
const float kTitleY = 455;
const float kNameWidth = 180;

// Game text lines.
const int kTextRoom = 22;
// The first of four consecutive lines, read as kTextColumns + i alongside titleX, so their order
// in the text table decides which title stands over which column.
const int kTextColumns = 23;  // 23 to 26
const int kTextWinLose = 27;
const int kTextClubRoom = 33;

const engine::Vec2 kCentre(0.5f, 0.5f);
const engine::Vec2 kLeft(0, 0.5f);

}  // namespace

// Draws nothing. It exists as a touch element with m_bDisableOtherTouch set, and the totals screen
// adds it as a child and takes it away again.
SanRenTouchBlockLayer::SanRenTouchBlockLayer() : ZorvGameLayer(nullptr) {
    m_bDisableOtherTouch = true;
    setTouchMode(engine::TouchMode::OneByOne);
}

void SanRenTouchBlockLayer::onEnter() {
    ZorvGameLayer::onEnter();
    setTouchEnabled(true);
}

// Picks the position with the highest total above 0, or -1 if there is none. On a tie the one
// earlier in `order` wins, because a later total must be strictly greater: totals {50, 50, -100}
// with order {1, 0, 2} give position 1. Entries of -1 in `order` are skipped.
int SanRenResultLayerAll::FindBigWinner(const int totals[kSeats], const int order[kSeats]) {
    int winner = -1;
    for (int k = 0; k < kSeats; ++k) {
        const int pos = order[k];
        if (pos < 0 || pos >= kSeats || totals[pos] <= 0) continue;
        if (winner < 0 || totals[pos] > totals[winner]) winner = pos;
    }
    return winner;
}

void SanRenResultLayerAll::IniResultInfo(const SanRenClientAllGameEnd* end, int ownerPos, int roomCode) {
    m_iOwnerPos = ownerPos;
    m_iRoomCode = roomCode;
    for (int pos = 0; pos < kSeats; ++pos) m_iTotal[pos] = m_iWinCount[pos] = m_iLoseCount[pos] = m_iLandOwnerCount[pos] = 0;
    m_iBigWinnerPos = -1;
    // Without a message the room code and the owner are still set, the totals are zero and nobody
    // is marked as big winner.
    if (!end) return;
    m_AllGameEnd = *end;
    // A table number without a usable position keeps its -1. The order is by table number so that
    // a tie does not depend on where each player sits on this screen.
    int order[kSeats] = {-1, -1, -1};  // positions by table number
    for (int seat = 0; seat < kDdzSeatCount; ++seat) {
        const int pos = m_pGameView ? m_pGameView->GetTablePosByTableNumExtra(static_cast<char>(seat)) : seat;
        if (pos < 0 || pos >= kSeats) continue;
        order[seat] = pos;
        // If the view maps number 0 to position 1, iTotalScore[0] is stored in m_iTotal[1], and
        // the three counts go the same way.
        m_iTotal[pos] = end->iTotalScore[seat];
        m_iWinCount[pos] = end->iWinCount[seat];
        m_iLoseCount[pos] = end->iLoseCount[seat];
        m_iLandOwnerCount[pos] = end->iLandOwnerCount[seat];
    }
    m_iBigWinnerPos = FindBigWinner(m_iTotal, order);
}

void SanRenResultLayerAll::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist("kletddz_result_res.plist");
    // The parent keeps the layer alive after autorelease; the member only lets OnBtnExit find it,
    // and onExit clears it.
    m_pTouchBlock = new SanRenTouchBlockLayer();
    m_pTouchBlock->autorelease();
    addChild(m_pTouchBlock);

    const engine::Point centre(static_cast<float>(BasePT::g_iWindowWidth) / 2,
                               static_cast<float>(BasePT::g_iWindowHeight) / 2);
    AddFrameSprite(this, "kletddz_result_bg_3.png", centre);
    m_pPanel = AddFrameSprite(this, "kletddz_result_bg_2.png", centre);
    const engine::Size size = m_pPanel->getContentSize();

    AddTextLabel(m_pPanel, GameTextInt(kTextRoom, m_iRoomCode).c_str(), 20, kTitleColour, kCentre,
                 engine::Point(225, kHeaderY));
    if (m_AllGameEnd.iFreeRoom == 1) AddFrameSprite(m_pPanel, "kletddz_result_mianfan.png", engine::Point(390, kHeaderY), 100);
    const std::time_t when = static_cast<std::time_t>(m_AllGameEnd.iEndTime);
    // The end time is shown in the time zone of the device. tm_year counts from 1900 and tm_mon
    // from 0, so 124 and 0 print as 2024-01.
    std::tm local{};
    localtime_r(&when, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    AddTextLabel(m_pPanel, text, 20, kTitleColour, kCentre, engine::Point(920, kHeaderY));
    if (m_pGameView && m_pGameView->GetClubID() >= 1) {
        AddTextLabel(m_pPanel, SR_GameText::GetText(kTextClubRoom), 18, kTitleColour, kCentre, engine::Point(920, 530));
    }
    // The last three values repeat the x of the columns in AddRow (490, 710, 940) and must move
    // with them. The first stands over the head and name, which start at 150 and 210.
    const float titleX[] = {230, 490, 710, 940};
    for (int i = 0; i < 4; ++i) {
        AddTextLabel(m_pPanel, SR_GameText::GetText(kTextColumns + i), 28, kTitleColour, kCentre,
                     engine::Point(titleX[i], kTitleY));
    }
    for (int pos = 0; pos < kSeats; ++pos) AddRow(pos);

    m_pBtnBack = ZorvButton::create("kletddz_result_fanhui.png", nullptr, nullptr, nullptr, this,
                                    engine::menuSelector(&SanRenResultLayerAll::OnBtnExit));
    if (m_pBtnBack) {
        m_pBtnBack->setPosition(m_pBtnBack->getContentSize().width / 2, size.height - 20);
        m_pPanel->addChild(m_pBtnBack, 2);
    }
    m_pBtnShare = ZorvButton::create("kletddz_ty_bbtn.png", nullptr, nullptr, "kletddz_btn_word_result_1.png", this,
                                     engine::menuSelector(&SanRenResultLayerAll::OnBtnFenxiang));
    if (m_pBtnShare) {
        m_pBtnShare->setPosition(size.width / 2, 72);
        m_pPanel->addChild(m_pBtnShare, 2);
        // The button is still created and stays a child of the panel; it can just be neither seen
        // nor pressed when this check holds.
        if (QuamLogicLayer::IfIosCheckVer()) {
            m_pBtnShare->SetButtonEnabled(false);
            m_pBtnShare->setVisible(false);
        }
    }
    setTouchEnabled(true);
}

// Parts are placed around the y of the row: for position 0 that is 280, with the name at 298 and
// the ID at 258. Without a player the head, name and ID are left out, but the counts and the total
// are still drawn.
void SanRenResultLayerAll::AddRow(int pos) {
    const float y = kRowY[pos];
    const PlayerNodeDef* player = m_pGameView ? m_pGameView->GetPlayerNode(pos) : nullptr;
    if (player) {
        ThirdUserIcon* head = new ThirdUserIcon(player->iUserID, player->szHeadUrl, 0);
        head->autorelease();
        head->setPosition(150, y);
        head->setScale(0.7f);
        m_pPanel->addChild(head, 1);
        ZorvLableText* name = AddTextLabel(m_pPanel, "", 26, kValueColour, kLeft, engine::Point(210, y + 18), 1);
        SetCutText(name, player->szNickName, kNameWidth);
        char id[32];
        std::snprintf(id, sizeof id, "ID:%d", player->iUserID);
        AddTextLabel(m_pPanel, id, 20, kTitleColour, kLeft, engine::Point(210, y - 22), 1);
    }
    if (pos == m_iOwnerPos) AddFrameSprite(m_pPanel, "kletddz_result_fangzhu_0.png", engine::Point(175, y - 26), 2);
    char text[32];
    std::snprintf(text, sizeof text, "%d", m_iLandOwnerCount[pos]);
    AddTextLabel(m_pPanel, text, 28, kValueColour, kCentre, engine::Point(490, y), 1);
    AddTextLabel(m_pPanel, GameTextInts(kTextWinLose, m_iWinCount[pos], m_iLoseCount[pos]).c_str(), 28, kValueColour,
                 kCentre, engine::Point(710, y), 1);
    std::snprintf(text, sizeof text, "%d", m_iTotal[pos]);
    // Only a total below 0 takes the loss colour, so 0 is shown like a gain.
    AddTextLabel(m_pPanel, text, 32, m_iTotal[pos] < 0 ? kLossColour : kGainColour, kCentre, engine::Point(940, y), 1);
    if (pos == m_iBigWinnerPos) AddFrameSprite(m_pPanel, "kletddz_result_dayingjia_0.png", engine::Point(1040, y), 2);
}

void SanRenResultLayerAll::onExit() {
    ZorvGameLayer::onExit();  // the children go
    // Only child pointers are cleared. The time of the last share stays, so the gap between
    // presses also holds after the layer enters again.
    m_pTouchBlock = nullptr;
    m_pPanel = nullptr;
    m_pBtnBack = m_pBtnShare = nullptr;
}

void SanRenResultLayerAll::OnBtnExit(engine::Ref* sender) {
    // The pointer is cleared with the removal, so a second call skips this step and does not touch
    // the removed layer.
    if (m_pTouchBlock) {
        m_pTouchBlock->removeFromParentAndCleanup(true);
        m_pTouchBlock = nullptr;
    }
    if (m_pGameView) m_pGameView->QuitGameToLobby(sender);
}

void SanRenResultLayerAll::OnBtnFenxiang(engine::Ref*) {
    const engine::TimeOfDay now = engine::clock().timeOfDay();
    const int ms = static_cast<int>(now.microseconds / 1000);
    if (m_bShared) {
        // Seconds and milliseconds are combined, and the millisecond part may be negative: from 10
        // s 900 ms to 12 s 100 ms the gap is 2000 - 800 = 1200 ms. The seconds are widened first
        // so that the product does not overflow an int.
        const long long gap = (static_cast<long long>(now.seconds) - m_llShareSeconds) * 1000 + (ms - m_iShareMs);
        if (gap < kSharePressGapMs) return;
    }
    // Reached only by an accepted press. A press that comes too early leaves the stored time
    // alone, so repeated tapping does not extend the wait.
    m_bShared = true;
    m_llShareSeconds = static_cast<long long>(now.seconds);
    m_iShareMs = ms;

    // Both buttons are hidden while the screenshot is taken, so they are not in the picture, and
    // come back right after it.
    if (m_pBtnBack) m_pBtnBack->setVisible(false);
    if (m_pBtnShare) m_pBtnShare->setVisible(false);
    CSharePicMaker::sharedCreateSharePic()->saveScreenShotOnly(kShareName, true);
    CSharePicMaker::destorySharedCreateSharePic();
    ++m_iShareCount;
    if (m_pBtnBack) m_pBtnBack->setVisible(true);
    if (m_pBtnShare) m_pBtnShare->setVisible(true);

    // The path has to name the file saved above, so both use kShareName; the extension is added
    // only here.
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + kShareName + ".png";
    // Without a factory the picture is still saved and counted, but no share window opens.
    if (IUpperWindowFactory* factory = IUpperWindowFactory::Shared()) {
        // The size is a tenth of the window in whole numbers: 1136 by 640 gives 113 by 64.
        factory->ShowPictureShare(this, 10, kShareKind, path.c_str(), BasePT::g_iWindowWidth / 10, BasePT::g_iWindowHeight / 10);
    }
}

// A winner of -1 in this text means that no total was above 0 or that no result has been stored.
std::string SanRenResultLayerAll::describe() const {
    return "room=" + std::to_string(m_iRoomCode) + " owner=" + std::to_string(m_iOwnerPos) +
           " winner=" + std::to_string(m_iBigWinnerPos);
}

}  // namespace ns_ddz_Zuqhimvelo
