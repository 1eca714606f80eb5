/*
 * Draws one round as a row of labels with two buttons, and carries out what the buttons ask for.
 * Each button handler shows the waiting box and schedules a second method, which does the slow
 * work on a later frame. Those second methods use the replay id and game id copied by the
 * constructor, not the round itself. The replay path hands over to LobbyReplayData, while the
 * share path checks the replay, builds a title, a text and a link, and passes them to the device.
 */
#include "lobby/replay/QuamZhanJiDetailItem.h"

#include <cstdio>
#include <string>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SpriteBatchNode.h"
#include "framework/platform/OsApiBase.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/logic/QuamTextFormat.h"
#include "lobby/replay/LobbyReplayData.h"
#include "lobby/replay/MJLB_LocalReplayData.h"
#include "lobby/replay/QuamZhanJiDetailLayer.h"
#include "lobby/screens/GameLobbyLayer.h"
#include "lobby/screens/QuamLobbyText.h"
#include "lobby/screens/QuamLobbyUI.h"
#include "widgets/QuamComMethod.h"

using namespace quamui;

namespace {

const float kWideRow = 1078;
const float kNarrowRow = 944;
const float kRowInset = 48;
const int kDashes = 29;
const float kDashStep = 36;
const float kNumberSize = 22;
const float kTimeSize = 18;
// Measured from the row's left edge, while the row's origin is its centre: in a wide row the left
// edge is -(1078 - 48) / 2 = -515, so the first column lands at x -460. The detail window's header
// has its own column table, which has to stay in step with this one.
const float kColumnX[6] = {55, 186, 348, 488, 628, 768};
const float kShareX = 880;
const float kReplayX = 970;
const float kReplayAloneX = 925;
const engine::Color3B kName(174, 124, 46);
const engine::Color3B kScore(201, 54, 2);

// Lobby texts of the share.
const int kTextShareText = 107;
const int kTextShareTitle = 110;
const int kSharePlatform = 2;

// The lobby text of a game's name in a share, 0 for a game that is not shared.
int ShareGameNameText(int gameId) {
    switch (gameId) {
        case 30:
            return 60;
        case 13:
            return 45;
        case 21:
            return 133;
        default:
            return 0;
    }
}

// Null when the shared service is not an OsApiBase; the share is then skipped, but its waiting box
// still gets closed.
OsApiBase* Device() { return dynamic_cast<OsApiBase*>(OsApiCommon::shareOsApiCommon(nullptr)); }

// A one-button box over the lobby view.
void ShowOnLobby(const char* text) {
    GameMsgBox::shareMessageBox()->ShowMessage(text, MSG_BOX_CONFIRM, GameLobbyLayer::shareGameLobbyLayer());
}

}  // namespace

// A null round is accepted: the id becomes 0 and AddOtherItems leaves the row empty.
QuamZhanJiDetailItem::QuamZhanJiDetailItem(MJLB_LocalReplayOneGameData* round, int gameId)
    : m_pOneGameData(round), m_iReplayID(round ? round->getReplayID() : 0), m_iGameID(gameId) {
    SetSize(engine::Size(RowWidth() - kRowInset, kHeight));
}

float QuamZhanJiDetailItem::RowWidth() { return StartUpOption(2) == 1 ? kNarrowRow : kWideRow; }

void QuamZhanJiDetailItem::AddOtherItems() {
    if (!m_pOneGameData) return;
    const float width = RowWidth();
    const float left = -(width - kRowInset) / 2;
    // The dotted line along the row's top edge.
    if (engine::SpriteBatchNode* dots = engine::SpriteBatchNode::create("quamCommon.png", kDashes)) {
        // A wide row gives (1078 - 20) / 36 = 29 dashes, which is the capacity the batch is
        // created with; a narrow one gives 25. A wider row would need a larger kDashes.
        const int n = static_cast<int>(width - 20) / static_cast<int>(kDashStep);
        for (int k = 0; k < n; ++k) {
            engine::Sprite* dash = AddFrame(nullptr, "drebmj_zj_fg.png", engine::Point());
            // The same frame is asked for on each pass, so one miss ends the loop.
            if (!dash) break;
            dash->setAnchorPoint(engine::Point(0, 1));
            dash->setRotation(90);
            // Centres the line on the row's origin: with 29 dashes the first is at 18 - 522 = -504
            // and the last at -504 + 36 * 28 = 504.
            dash->setPosition(18 - 18.0f * n + kDashStep * k, kHeight / 2);
            dots->addChild(dash);
        }
        addChild(dots);
    }
    char text[64];
    // The tag is the round's number in the list; the detail window sets it before InitSlideItem.
    std::snprintf(text, sizeof text, "%d", GetTag());
    AddLabel(this, text, kNumberSize / ContentScale(), engine::Point(left + kColumnX[0], 0), kName);
    QuamComMethod::MakeTime(m_pOneGameData->getTime(), text, sizeof text);
    AddLabel(this, text, kTimeSize / ContentScale(), engine::Point(left + kColumnX[1], 0), kName);
    // Scores go in player order into columns 2 to 5, under the names the detail window's header
    // writes in the same order.
    for (int i = 0; i < 4; ++i) {
        std::snprintf(text, sizeof text, "%d", m_pOneGameData->GetPlayAccount(i));
        AddLabel(this, text, kNumberSize / ContentScale(), engine::Point(left + kColumnX[2 + i], 0), kScore);
    }
    m_pBtnShare = ZorvButton::create("yulkmj_zj_btn_fx.png", nullptr, nullptr, nullptr, this,
                                     engine::menuSelector(&QuamZhanJiDetailItem::OnBtnShare));
    m_pBtnReplay = ZorvButton::create("yulkmj_zj_btn_hk.png", nullptr, nullptr, nullptr, this,
                                      engine::menuSelector(&QuamZhanJiDetailItem::OnBtnReplay));
    // With the share button hidden, replay moves to x 925, midway between the two usual places
    // (880 and 970).
    const bool review = QuamLogicLayer::IfIosCheckVer() != 0;
    if (m_pBtnShare) {
        m_pBtnShare->setPosition(left + kShareX, 0);
        m_pBtnShare->setVisible(!review);
        addChild(m_pBtnShare);
    }
    if (m_pBtnReplay) {
        m_pBtnReplay->setPosition(left + (review ? kReplayAloneX : kReplayX), 0);
        addChild(m_pBtnReplay);
    }
}

// Either button can be null, before the row is built or after onExit, so each is checked on its
// own.
void QuamZhanJiDetailItem::CallBackItemMoveOver(bool enabled) {
    if (m_pBtnShare) m_pBtnShare->SetButtonEnabled(enabled);
    if (m_pBtnReplay) m_pBtnReplay->SetButtonEnabled(enabled);
}

void QuamZhanJiDetailItem::onExit() {
    m_pBtnShare = nullptr;
    m_pBtnReplay = nullptr;
    LobbyNewSlideItem::onExit();
}

void QuamZhanJiDetailItem::OnBtnReplay(engine::Ref*) {
    GameMsgBox::shareMessageBox()->ShowMessage(QuamLobbyText::GetText(LobbyReplayData::TEXT_LOADING), MSG_BOX_TIP,
                                               QuamZhanJiDetailLayer::Existing());
    AddNextFrameToDo(&QuamZhanJiDetailItem::NextFrameDownloadReplay, this);
}

void QuamZhanJiDetailItem::NextFrameDownloadReplay(engine::Ref*) {
    // The result is not used: unlike the code window, this row has nothing to close when a player
    // opens.
    LobbyReplayData::shareReplayData()->OpenReplay(m_iReplayID, GameLobbyLayer::shareGameLobbyLayer());
}

void QuamZhanJiDetailItem::OnBtnShare(engine::Ref*) {
    GameMsgBox::shareMessageBox()->ShowMessage(QuamLobbyText::GetText(LobbyReplayData::TEXT_LOADING), MSG_BOX_TIP,
                                               QuamZhanJiDetailLayer::Existing());
    AddNextFrameToDo(&QuamZhanJiDetailItem::NextFrameShare, this);
}

void QuamZhanJiDetailItem::NextFrameShare(engine::Ref*) {
    GameMsgBox* box = GameMsgBox::shareMessageBox();
    const int exists = LobbyReplayData::shareReplayData()->IfReplayExit(m_iReplayID);
    // The result reads the other way round from the variable's name: 0 lets the share go on, 1
    // shows the configured connection error text, and other values show that the replay is
    // missing.
    if (exists == 1) {
        char text[256];
        GetConfValue(text, "http_error_txt_2", "base_txt.conf", "game coution info", "", sizeof text);
        // The two early returns need no CloseDialog, because the message goes through the same
        // shared box that held the waiting text.
        ShowOnLobby(text);
        return;
    }
    if (exists != 0) {
        ShowOnLobby(QuamLobbyText::GetText(LobbyReplayData::TEXT_REPLAY_MISSING));
        return;
    }
    const int nameText = ShareGameNameText(m_iGameID);
    // Without a name there is nothing to put in the title, so the share stops with a log and no
    // message; the waiting box must be closed here.
    if (nameText == 0) {
        engine::log("QuamZhanJiDetailItem::NextFrameShare game[%d] is not shared", m_iGameID);
        box->CloseDialog(0);
        return;
    }
    const char* name = QuamLobbyText::GetText(nameText);
    const char* titleFormat = QuamLobbyText::GetText(kTextShareTitle);
    char title[256];
    // The title comes from the lobby texts, so its placeholders are checked before it serves as a
    // format. A text with "%s %s", for example, would make snprintf read the replay id as a
    // pointer. A text that does not match is copied as it stands.
    if (IsFormatOf(titleFormat, "sd")) {
        std::snprintf(title, sizeof title, titleFormat, name, m_iReplayID);
    } else {
        std::snprintf(title, sizeof title, "%s", titleFormat);
    }
    const std::string conf = engine::FileUtils::getInstance()->getWritablePath() + "actDynConf.conf";
    ClearConfInfo(conf.c_str());
    char address[256];
    GetConfValue(address, "http_yaoqing_url2", conf.c_str(), "GAME_CONFIG", "", sizeof address);
    const QuamLobbyInfo& lobby = QuamLogicLayer::m_LobbyInfo;
    const QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    // An empty configured address falls back to the lobby's invite address. The query is appended
    // with its own question mark, so the base must not already have one; for user 1234 the link
    // ends in "?spreadId=1234". The replay id is not part of the link but goes into the title.
    const std::string link = std::string(address[0] ? address : lobby.szInviteUrl) + "?spreadId=" +
                             std::to_string(user.iUserID);
    const char* textFormat = QuamLobbyText::GetText(kTextShareText);
    char text[256];
    if (IsFormatOf(textFormat, "s")) {
        std::snprintf(text, sizeof text, textFormat, user.szNickName);
    } else {
        std::snprintf(text, sizeof text, "%s", textFormat);
    }
    if (OsApiBase* device = Device()) {
        device->GameShare(kSharePlatform, "EMPTY", title, text, link.c_str(), lobby.szWxAppID, "", nullptr, 0, "");
    }
    box->CloseDialog(0);  // the share went to the device: nothing else closes the waiting box
}
