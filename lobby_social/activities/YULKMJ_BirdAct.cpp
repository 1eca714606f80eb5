/*
 * Runs the award window from loading the activity data to sharing the result. Show builds the
 * window once that data is present, going through CallBackLoadActInfo on the next frame when it is
 * not. OnBtnGet calls GetAward, which turns the web answer into m_stAward or an error text in the
 * lobby info, and then picks the message and button state from it. OnBtnShare uses the texts left
 * in m_stAward, and iActValue in the user info remembers a received award beyond the window.
 */
#include "lobby_social/activities/YULKMJ_BirdAct.h"

#include <algorithm>
#include <vector>

#include "engine/ContentScale.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "framework/net/ByteReader.h"
#include "framework/net/ZorvWebClient.h"
#include "framework/platform/OsApiBase.h"
#include "framework/store/BoundedCopy.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/logic/QuamTextFormat.h"
#include "lobby/logic/QuamWebMsg.h"
#include "lobby/logic/QuamWebRecord.h"
#include "lobby/screens/QuamLobbyText.h"
#include "services/IQuamLobbyActCallBack.h"
#include "lobby_social/activities/QuamActLink.h"
#include "lobby_social/activities/QuamPopLook.h"

namespace {

YULKMJ_BirdAct* g_pBirdAct = nullptr;

const int kRequestLength = 148;
const int kAnswerSize = 1024;
const int kAwardFieldsEnd = 20;  // state, flag, unused and number
const int kTokenInvalid = 97;
const int kTextLoading = 8;
const int kTextShareTitle = 45;
const int kTextShareOffer = 57;
const int kTextReceived = 58;

// Lobby text 58 filled with the award text and number when it is such a format, else as it is.
std::string ReceivedText(const BirdActAward& award) {
    return FormatTextArgsOrText(QuamLobbyText::GetText(kTextReceived), {award.szAwardText, award.iNumber});
}

}  // namespace

YULKMJ_BirdAct* YULKMJ_BirdAct::GetInstance() {
    if (!g_pBirdAct) g_pBirdAct = new YULKMJ_BirdAct();
    return g_pBirdAct;
}

// The pointer is copied first because the destructor clears the global one. Removal gives up the
// parent's reference and release() gives up the one from creation; a window without a parent needs
// just the second step. Without an instance nothing happens.
void YULKMJ_BirdAct::Destory() {
    YULKMJ_BirdAct* window = g_pBirdAct;
    if (!window) return;
    if (window->getParent()) window->removeFromParentAndCleanup(true);
    window->release();
}

YULKMJ_BirdAct::YULKMJ_BirdAct() : ZorvGameLayer(nullptr) { m_bDisableOtherTouch = true; }

YULKMJ_BirdAct::~YULKMJ_BirdAct() {
    if (g_pBirdAct == this) g_pBirdAct = nullptr;
}

void YULKMJ_BirdAct::onEnter() {
    ZorvGameLayer::onEnter();
    Show();
}

void YULKMJ_BirdAct::onExit() {
    ZorvGameLayer::onExit();
    m_pContainer = nullptr;
    m_pBtnGet = nullptr;
    m_pReceived = nullptr;
    IQuamLobbyActCallBack::Shared()->CallBackJudgeActNewFlag();
}

void YULKMJ_BirdAct::Show() {
    if (!QuamLogicLayer::m_UserInfo.bActInfoGot) {
        GameMsgBox::shareMessageBox()->ShowMessage(QuamLobbyText::GetText(kTextLoading), MSG_BOX_TIP, this);
        // The load waits for the next frame so that the loading message can be drawn before it
        // starts.
        AddNextFrameToDo(&YULKMJ_BirdAct::CallBackLoadActInfo, nullptr);
        return;
    }
    // The container doubles as the sign that the window is built, so a repeated Show adds no
    // second set of children.
    if (m_pContainer) return;
    AddPlist("msg-box.plist");
    AddPlist("yulkmj_birdact.plist");
    QuamPopLook::AddShade(this, -10);
    engine::Node* container = engine::Node::create();
    const engine::Point centre = QuamPopLook::WindowCentre();
    QuamPopLook::AtPixels(container, centre.x, centre.y);
    addChild(container, 10);
    m_pContainer = container;
    if (engine::Sprite* box = engine::Sprite::createWithSpriteFrameName("drebmj_xs_box.png")) container->addChild(box, -1);
    const float scale = engine::contentScaleFactor();
    if (ZorvButton* close = ZorvButton::buttonWithSpriteFrame("msg-cancel-x.png", nullptr, nullptr, this,
                                                              engine::menuSelector(&YULKMJ_BirdAct::OnBtnClose))) {
        close->SetBtnPos(engine::Point(424 * scale, 270 * scale));
        container->addChild(close, 2);
    }
    m_pReceived = engine::Sprite::createWithSpriteFrameName("mj_tghd_2_ylq.png");
    if (m_pReceived) {
        m_pReceived->setPosition(104, -122);
        container->addChild(m_pReceived, 1);
    }
    m_pBtnGet = ZorvButton::create("btn_msg_bg_normal_3.png", nullptr, nullptr, "mj_tghd_2_btn.png", this,
                                   engine::menuSelector(&YULKMJ_BirdAct::OnBtnGet));
    if (m_pBtnGet) {
        // The button and the "received" mark share one spot, but SetBtnPos takes pixels while
        // setPosition takes scaled units. At scale 2 the button is given (208, -244) for the
        // mark's (104, -122).
        m_pBtnGet->SetBtnPos(engine::Point(104 * scale, -122 * scale));
        container->addChild(m_pBtnGet, 1);
    }
    // Only AWARD_RECEIVED shows the mark and hides the button; with any other value the award can
    // still be asked for.
    const bool received = QuamLogicLayer::m_UserInfo.iActValue == AWARD_RECEIVED;
    if (m_pReceived) m_pReceived->setVisible(received);
    if (m_pBtnGet) {
        m_pBtnGet->setVisible(!received);
        m_pBtnGet->SetButtonEnabled(!received);
    }
    QuamPopLook::PopIn(container, 0.7f);
}

void YULKMJ_BirdAct::CallBackLoadActInfo(engine::Ref*) {
    const int rt = QuamLogicLayer::shareQuamLogicLayer()->GetActInfo(false);
    if (rt == 0) {
        GameMsgBox::shareMessageBox()->CloseDialog(0);
        // Show runs again from the top and builds the window if bActInfoGot is now set; if it were
        // still false, another load would be scheduled.
        Show();
    } else if (rt == kTokenInvalid) {
        IQuamLobbyActCallBack::Shared()->CallBackTokenInvalidBoxClue(true);
    } else {
        GameMsgBox::shareMessageBox()->ShowMessage(QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText, MSG_BOX_CONFIRM, this,
                                                   engine::menuSelector(&YULKMJ_BirdAct::CallBackCloseWindow));
    }
}

void YULKMJ_BirdAct::CallBackCloseWindow(engine::Ref*) { OnBtnClose(nullptr); }

// Sends the signed request, waits for the answer and checks it in stages: transport, head, length,
// then the server's result. Both kinds of failure leave a text in szLastHttpMsgText, so the caller
// can show it whatever went wrong. m_stAward changes only on success.
int YULKMJ_BirdAct::GetAward() {
    QuamLobbyInfo& lobby = QuamLogicLayer::m_LobbyInfo;
    QuamWebRecord record(TXMSG_BIRD_ACT_AWARD, kRequestLength);
    std::vector<char> answer(kAnswerSize, 0);
    int length = 0;
    // If signing fails no request is sent, and -1 takes the same path as a transport failure.
    int rt = record.Sign() ? ZorvWebClient::shareWebClient()->BlockGetWebsiteContent(
                                 lobby.szWebInterfaceUrl, answer.data(), length, record.Data(), record.Length(), kAnswerSize)
                           : -1;
    // The length bounds each later read of the buffer, so it is forced into 0 to 1024: 1500
    // becomes 1024 and -3 becomes 0.
    length = std::max(0, std::min(length, kAnswerSize));
    WebAnswerHead head{};
    if (rt == 0 && !ReadWebAnswerHead(answer.data(), length, &head)) rt = -1;
    // The last fixed field occupies bytes 16 to 19, so a success of 19 bytes is refused, while one
    // of 20 is accepted with its three texts empty.
    if (rt == 0 && head.iRt == 0 && length < kAwardFieldsEnd) rt = -1;
    if (rt != 0) {
        engine::log("YULKMJ_BirdAct::GetAward: web request failed [%d]", rt);
        CopyBounded(lobby.szLastHttpMsgText, static_cast<int>(sizeof lobby.szLastHttpMsgText), lobby.szDefaultNetErrText);
        return 1;
    }
    if (head.iRt != 0) {
        CopyBounded(lobby.szLastHttpMsgText, static_cast<int>(sizeof lobby.szLastHttpMsgText), head.szText);
        engine::log("YULKMJ_BirdAct::GetAward:rt[%d],szLastHttpMsgText[%s]", head.iCode, lobby.szLastHttpMsgText);
        // A failure that carries code 0 is returned as 1, so that 0 means success and nothing
        // else.
        return head.iCode != 0 ? head.iCode : 1;
    }
    ByteReader r(answer.data(), length);
    BirdActAward award;
    award.iState = r.ReadI32(4);
    award.iFlag = r.ReadI32(8);
    award.iUnused = r.ReadI32(12);
    award.iNumber = r.ReadI32(16);
    // The texts may be cut off or absent. An answer of 150 bytes holds the share text and the
    // first 10 bytes of the link; the award text, starting at 220, then keeps its empty default.
    if (r.Has(20, 1)) r.ReadText(20, 120, award.szShareText, static_cast<int>(sizeof award.szShareText));
    if (r.Has(140, 1)) r.ReadText(140, 80, award.szShareUrl, static_cast<int>(sizeof award.szShareUrl));
    if (r.Has(220, 1)) r.ReadText(220, 40, award.szAwardText, static_cast<int>(sizeof award.szAwardText));
    m_stAward = award;
    // Storing the state in the user info makes a later Show display the mark and OnBtnGet return
    // early, without another request.
    if (award.iState == AWARD_RECEIVED) QuamLogicLayer::m_UserInfo.iActValue = AWARD_RECEIVED;
    engine::log("YULKMJ_BirdAct::GetAward state[%d] flag[%d] number[%d]", award.iState, award.iFlag, award.iNumber);
    return 0;
}

void YULKMJ_BirdAct::OnBtnGet(engine::Ref*) {
    if (!m_pBtnGet || !m_pBtnGet->IsButtonEnabled() || !m_pBtnGet->isVisible()) return;
    if (QuamLogicLayer::m_UserInfo.iActValue == AWARD_RECEIVED) return;
    const int rt = GetAward();
    // The button is disabled while the result is sorted out. The branches below enable it again
    // except for a received award, where it stays disabled and hidden.
    m_pBtnGet->SetButtonEnabled(false);
    GameMsgBox* box = GameMsgBox::shareMessageBox();
    if (rt != 0) {
        box->ShowMessage(QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText, MSG_BOX_CONFIRM, this);
        m_pBtnGet->SetButtonEnabled(true);
        return;
    }
    if (m_stAward.iState == AWARD_NOW) {
        // Sharing is offered only with flag 0; another flag gives no message. In both cases the
        // button comes back, so the player can ask again.
        if (m_stAward.iFlag == 0) {
            box->ShowMessage(QuamLobbyText::GetText(kTextShareOffer), MSG_BOX_CONFIRM, this,
                             engine::menuSelector(&YULKMJ_BirdAct::OnBtnShare));
        }
        m_pBtnGet->SetButtonEnabled(true);
    } else if (m_stAward.iState == AWARD_RECEIVED) {
        m_pBtnGet->setVisible(false);
        if (m_pReceived) m_pReceived->setVisible(true);
        box->ShowMessage(ReceivedText(m_stAward).c_str(), MSG_BOX_CONFIRM, this);
    } else {
        m_pBtnGet->SetButtonEnabled(true);
    }
}

// Needs an earlier successful GetAward, as when it is reached from the offer in OnBtnGet; before
// that the share text and link in m_stAward are empty.
void YULKMJ_BirdAct::OnBtnShare(engine::Ref*) {
    OsApiBase& device = ActDevice();
    device.SetGameShareDeleget(nullptr);
    device.GameShare(2, "EMPTY", QuamLobbyText::GetText(kTextShareTitle), m_stAward.szShareText, m_stAward.szShareUrl,
                     QuamLogicLayer::m_LobbyInfo.szWxAppID, "emptyKeyUrl", nullptr, 0, "");
}

void YULKMJ_BirdAct::OnBtnClose(engine::Ref*) {
    // The reference taken in GetInstance is not given up here but in Destory, so closing the
    // window is not the same as destroying it.
    ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, nullptr);
}
