/*
 * Shows an invite button on the table and, on a press, assembles a link, a title and a text from
 * the view's current table record and hands them to the device services. The title is the delicate
 * piece: its format string can come from server configuration, so it is checked before it is used
 * with arguments. A single instance is tracked by a plain global pointer, which both leaving the
 * stage and destruction clear.
 */
#include "mahjong/ui/DREBMJ_WXInvitation.h"

#include <cstdio>

#include "engine/Log.h"
#include "framework/scene/GameSceneBase.h"
#include "framework/platform/OsApiBase.h"
#include "framework/store/InviteLink.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/logic/QuamTextFormat.h"
#include "lobby/screens/QuamLobbyText.h"
#include "mahjong/view/DREBMJ_GameView.h"
#include "mahjong/view/YULKMJ_GameData.h"

namespace fourmj_Zuqhimvelo {

namespace {

// A plain pointer that holds no reference, so it does not keep the node alive; onExit and the
// destructor reset it.
DREBMJ_WXInvitation* g_pInvitation = nullptr;

const int kMahjongGameID = 13;
const int kTextTwoPlayers = 62;
const int kTextThreePlayers = 63;
const int kTextFourPlayers = 64;
const int kTextTitle = 65;
const int kTextGameType0 = 66;
// The argument kinds a title format must have, in this order: a string, then two ints. It has to
// match the arguments of the snprintf in InvitationTitle.
const char* const kTitleKinds = "sdd";

}  // namespace

DREBMJ_WXInvitation* ShareDREBMJ_WXInvitation() {
    if (!g_pInvitation) g_pInvitation = engine::createNode<DREBMJ_WXInvitation>();
    return g_pInvitation;
}

DREBMJ_WXInvitation::~DREBMJ_WXInvitation() {
    // After onExit has cleared the pointer a new instance may be created while the old one still
    // exists. The comparison keeps the old one's destructor from clearing the new one's pointer.
    if (g_pInvitation == this) g_pInvitation = nullptr;
}

void DREBMJ_WXInvitation::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist("drebmj_votes.plist");
    if (!m_pButton) {
        m_pButton = ZorvButton::create("drebmj_zb_yq.png", nullptr, nullptr, nullptr, this,
                                       engine::menuSelector(&DREBMJ_WXInvitation::onBtnInvitation));
        if (m_pButton) addChild(m_pButton);
    }
    // Runs after the button is made, because SwitchViewMode has no effect without one.
    SwitchViewMode(YULKMJ_GameData::GetInstance()->m_iViewModel);
}

void DREBMJ_WXInvitation::onExit() {
    ZorvGameLayer::onExit();
    if (g_pInvitation == this) g_pInvitation = nullptr;
}

void DREBMJ_WXInvitation::SwitchViewMode(int model) {
    if (m_pButton) m_pButton->SetBtnPos(engine::Point(static_cast<float>(BasePT::g_iWindowWidth) / 2, model == 1 ? 170 : 210));
}

std::string DREBMJ_WXInvitation::InvitationLink(int roomNum) {
    char link[512];
    RoomInviteUrl(link, static_cast<int>(sizeof link), roomNum);
    return link;
}

std::string DREBMJ_WXInvitation::InvitationTitle(int maxPlayer, int roomNum, int games) {
    // Any player count other than 2 or 3 gets the four-player text.
    const char* players = QuamLobbyText::GetText(maxPlayer == 2 ? kTextTwoPlayers : maxPlayer == 3 ? kTextThreePlayers : kTextFourPlayers);
    const char* format = nullptr;
    // Looking up with find leaves the map unchanged; with no entry for the game, format stays null
    // and the lobby text is used below.
    auto config = QuamLogicLayer::m_GameConInfo.find(kMahjongGameID);
    if (config != QuamLogicLayer::m_GameConInfo.end()) {
        const QuamGameConInfo& game = config->second;
        const int now = QuamLogicLayer::GetServerTime();
        // Both bounds are exclusive: with begin 100 and end 200 the period covers 101 to 199. An
        // empty share title inside the period falls through to the other title.
        if (game.iFreeBeginTime < now && now < game.iFreeEndTime && game.szShareTitle[0] != '\0') {
            format = game.szShareTitle;
        } else if (game.szShareExtraText[0] != '\0') {
            format = game.szShareExtraText;
        }
    }
    // The string goes to snprintf as its format, where a conversion that does not match the
    // arguments is undefined behaviour. A mismatch is logged and replaced by the lobby text.
    if (format && !IsFormatOf(format, kTitleKinds)) {
        engine::log("DREBMJ_WXInvitation: title format [%s] is not a text and two numbers, not used", format);
        format = nullptr;
    }
    if (!format) format = QuamLobbyText::GetText(kTextTitle);
    char title[256];
    // The lobby text has not been checked so far, so the test is made here for whichever format
    // was chosen. One that does not fit is copied through "%s", and its percent signs then stay
    // plain characters.
    if (IsFormatOf(format, kTitleKinds)) {
        std::snprintf(title, sizeof title, format, players, roomNum, games);
    } else {
        std::snprintf(title, sizeof title, "%s", format);
    }
    return title;
}

std::string DREBMJ_WXInvitation::InvitationText(int gameType) {
    return QuamLobbyText::GetText(kTextGameType0 + (gameType == 0 ? 0 : gameType == 1 ? 1 : 2));
}

void DREBMJ_WXInvitation::onBtnInvitation(engine::Ref*) {
    DREBMJ_GameView* view = DREBMJ_GameView::GetInstance();
    if (!view) return;
    // The record is read at the moment of the press, so the invitation carries the room's settings
    // as they are then.
    const MJTableItem& table = view->m_TableItem;
    const std::string link = InvitationLink(table.iRoomNum);
    const std::string title = InvitationTitle(table.iMaxPlayer, table.iRoomNum, table.iGameNum);
    engine::log("############# str=%s", title.c_str());
    const std::string text = InvitationText(table.iMJGameType);
    engine::log("############# content=%s", text.c_str());
    if (OsApiBase* device = dynamic_cast<OsApiBase*>(GameSceneBase::shareOsApiBase())) {
        device->GameShare(2, "", title.c_str(), text.c_str(), link.c_str(), QuamLogicLayer::m_LobbyInfo.szWxAppID, "", "", 0,
                          "yulkmj_game_invitation");
    }
}

}  // namespace fourmj_Zuqhimvelo
