#include "lobby/rooms/QuamRoomListLayer.h"

#include "engine/Log.h"
#include "framework/scene/GameViewBase.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/replay/QuamZhanJiLayer.h"

int QuamRoomListLayer::m_iIfCreateRoom = 0;
int QuamRoomListLayer::m_iCreatRuleType = 0;
int QuamRoomListLayer::m_iCreatPlayerType = 0;
int QuamRoomListLayer::m_iRoomCode = 0;
int QuamRoomListLayer::m_iCreatClubID = 0;
int QuamRoomListLayer::m_iIfIntoChge = 0;

namespace {
const int kTagClubLayer = 1235;
const int kTagClubLogicLayer = 1236;
const int kZOrderZhanJi = 103;
}  // namespace

QuamRoomListLayer::QuamRoomListLayer() {
    m_iExtraGameID = QuamLogicLayer::m_LobbyInfo.iExtraGameID;
    m_bUseNewHttpReq = true;
    GameViewBase::ReadLocalSetting();
    m_iEnterBackTime = 0;
}

void QuamRoomListLayer::CallOnBtnCreateRoom(int gameId) {
    engine::log("QuamRoomListLayer::CallOnBtnCreateRoom gameId[%d]", gameId);
}

void QuamRoomListLayer::CallOnBtnJoinRoom() { engine::log("QuamRoomListLayer::CallOnBtnJoinRoom"); }

int QuamRoomListLayer::CallBackJudgePopBox() { return 0; }

int QuamRoomListLayer::CheckRoomInfo(int gameId) {
    for (const RoomItemInfo& item : m_vcRoomItem) {
        if (item.iGameID == gameId) return 1;
    }
    return 0;
}

void QuamRoomListLayer::OnBtnClub(engine::Ref*) { engine::log("QuamRoomListLayer::OnBtnClub"); }

int QuamRoomListLayer::CallBackClubKeyBackClicked() {
    for (int tag : {kTagClubLogicLayer, kTagClubLayer}) {
        if (engine::Node* window = getChildByTag(tag)) {
            window->removeFromParentAndCleanup(true);
            return 1;
        }
    }
    return 0;
}

void QuamRoomListLayer::CallBackBtnZhanJi(int clubId) {
    if (QuamZhanJiLayer::IsShown()) return;
    QuamZhanJiLayer* list = QuamZhanJiLayer::sharedQuamZhanJiLayer();
    list->autorelease();
    list->m_iOwnerID = clubId;
    addChild(list, kZOrderZhanJi);
}
