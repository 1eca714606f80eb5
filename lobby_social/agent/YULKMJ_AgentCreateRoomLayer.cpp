/*
 * Builds the agent's room-opening window and turns a press of its create button into a
 * notification. OnBtnCreateRoom packs the choices read from m_pContent and posts them; a created
 * room is announced by kNoticeCreated, which opens a share panel over the window. The window
 * itself sends nothing over the network: it holds the connection object as a child and deals in
 * notifications. onEnter creates the children and the observer, and onExit takes the observer off
 * again.
 */
#include "lobby_social/agent/YULKMJ_AgentCreateRoomLayer.h"

#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "engine/Values.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/screens/QuamLobbyText.h"
#include "lobby_social/agent/AgentCreateYULKMJContent.h"
#include "lobby_social/agent/YULKMJ_AgentMsg.h"
#include "lobby_social/agent/YULKMJ_AgentOpenLogic.h"
#include "lobby_social/agent/YULKMJ_AgentOpenRecord.h"
#include "lobby_social/agent/YULKMJ_AgentOpenShare.h"

namespace {

const char kSheet[] = "yulkmj_agent_create_room.plist";
const char kBackground[] = "yulkmj_agent_create_room_bg.png";
const char kCreateButton[] = "yulkmj_create_confirm_btn.png";
const char kCloseButton[] = "yulkmj_create_close.png";
const char kNoticeReqCreate[] = "notice_agent_req_create_room";
const char kNoticeCreated[] = "notice_agent_create_room";
const engine::Point kCreatePos(863, 71);
const float kCloseInset = 27;
const int kTextRoomCardFree = 61;
const int kShareZOrder = 10;

}  // namespace

YULKMJ_AgentCreateRoomLayer* YULKMJ_AgentCreateRoomLayer::CreateView() {
    YULKMJ_AgentCreateRoomLayer* layer = new YULKMJ_AgentCreateRoomLayer();
    layer->autorelease();
    return layer;
}

YULKMJ_AgentCreateRoomLayer::YULKMJ_AgentCreateRoomLayer() : ZorvGameLayer(nullptr), m_iGameID(GAME_ID) {}

void YULKMJ_AgentCreateRoomLayer::onEnter() {
    ZorvGameLayer::onEnter();
    m_iGameID = GAME_ID;
    setTouchEnabled(true);
    // The sheet must be loaded before the background below, which is looked up by its frame name.
    AddPlist(kSheet);
    const engine::Size screen = engine::Director::instance().getWinSize();
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName(kBackground);
    // A missing background is logged and skipped, so the rest of the window is still built.
    if (background) {
        background->setPosition(screen.width / 2, screen.height / 2);
        addChild(background);
    } else {
        engine::log("YULKMJ_AgentCreateRoomLayer: no picture [%s]", kBackground);
    }

    m_pContent = AgentCreateYULKMJContent::Create();
    addChild(m_pContent);
    m_pCreateBtn = ZorvButton::create(kCreateButton, nullptr, nullptr, nullptr, this,
                                      engine::menuSelector(&YULKMJ_AgentCreateRoomLayer::OnBtnCreateRoom));
    if (m_pCreateBtn) {
        m_pCreateBtn->SetBtnPos(kCreatePos);
        addChild(m_pCreateBtn);
    }
    m_pRecord = YULKMJ_AgentOpenRecord::CreateView(this);
    addChild(m_pRecord);
    m_pCloseBtn = ZorvButton::create(kCloseButton, nullptr, nullptr, nullptr, this,
                                     engine::menuSelector(&YULKMJ_AgentCreateRoomLayer::OnBtnClose));
    if (m_pCloseBtn) {
        // Measured from the far corner, so it follows the screen size: at 1280 x 720 the button is
        // at (1253, 693).
        m_pCloseBtn->SetBtnPos(engine::Point(screen.width - kCloseInset, screen.height - kCloseInset));
        addChild(m_pCloseBtn);
    }
    m_pLogic = YULKMJ_AgentOpenLogic::Create(this);
    addChild(m_pLogic);
    engine::NotificationCenter::instance().addObserver(
        this, engine::notificationSelector(&YULKMJ_AgentCreateRoomLayer::CallBackShowAgentRoomShare), kNoticeCreated,
        nullptr);
}

void YULKMJ_AgentCreateRoomLayer::onExit() {
    ZorvGameLayer::onExit();
    // Pairs with addObserver in onEnter; an observer left registered would have the centre call a
    // window that may be gone.
    engine::NotificationCenter::instance().removeObserver(this, kNoticeCreated);
}

void YULKMJ_AgentCreateRoomLayer::OnBtnCreateRoom(engine::Ref*) {
    // Checked at each press instead of once on entry, so a change while the window is open counts.
    if (QuamLogicLayer::IfRoomCardFree(m_iGameID)) {
        GameMsgBox::shareMessageBox()->ShowMessage(QuamLobbyText::GetText(kTextRoomCardFree), MSG_BOX_CONFIRM, this);
        return;
    }
    if (!m_pContent) return;
    int rule = 0, playerChoice = 0, gameChoice = 0;
    m_pContent->GetCreateRoomInfo(rule, playerChoice, gameChoice);
    engine::Array* values = engine::Array::create();
    // The order carries the meaning: packed option first, game id second.
    values->addObject(engine::Integer::create(PackAgentRoomOption(rule, playerChoice, gameChoice)));
    values->addObject(engine::Integer::create(m_iGameID));
    engine::NotificationCenter::instance().postNotification(kNoticeReqCreate, values);
}

void YULKMJ_AgentCreateRoomLayer::OnBtnClose(engine::Ref*) {
    // The press comes from a child of this window, so deleting the window at once could destroy
    // the button during its own callback.
    ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, nullptr);
}

void YULKMJ_AgentCreateRoomLayer::CallBackShowAgentRoomShare(engine::Ref* array) {
    YULKMJ_AgentOpenShare* share = YULKMJ_AgentOpenShare::CreateView();
    addChild(share, kShareZOrder);
    // The cast gives null when the notification carried no array, and that null is handed on to
    // SetShareInfo.
    share->SetShareInfo(dynamic_cast<engine::Array*>(array));
}
