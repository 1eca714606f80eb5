/*
 * Runs the keypad for a room code, from the key press to the web lookup and the hand-over to the
 * listener. OnBtnUI edits m_strCode together with m_iNumCount, and ShowCode derives the number and
 * the display from them. The fifth digit schedules SendJionRoomNextFrameToDo, which makes the
 * request and then either calls the listener and closes, or keeps the keypad open with a message.
 * Since onEnter clears the listener, it has to be set after the layer is added to a running
 * parent.
 */
#include "lobby/rooms/QuamJoinGameLayer.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/IntervalActions.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "framework/scene/RoomListLayer.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/GameLogicLayer.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/screens/GameLobbyLayer.h"
#include "lobby/screens/QuamLobbyUI.h"
#include "widgets/QuamNumShow.h"

namespace {

const char kSheet[] = "quamJoinRoom.plist";
const char kBackground[] = "quam_jrfj_bg.png";
const char kKey[] = "quam_jr_btn.png";
const char kDigitPrefix[] = "quam_join_num";
const char kDigitSheet[] = "quamCommon.png";
const float kDisplayY = 375;
const float kCloseInsetX = 30;
const float kCloseInsetY = 38;
const float kStartScale = 0.75f;
const float kScaleTime = 0.15f;
const uint8_t kCoverOpacity = 150;
const int kKeyZOrder = 2;
const int kInvalidToken = 97;
const int kStateLogType = 1;
const int kStateLookup = 4;

// Where key `index` stands in the background: digits 1-9 in three rows from the top, 0 under
// them in the middle, clear left of it and delete right of it.
engine::Point KeyPosition(int index) {
    if (index == 0) return engine::Point(260, 90);
    if (index == QuamJoinGameLayer::KEY_DELETE) return engine::Point(390, 90);
    if (index == QuamJoinGameLayer::KEY_CLEAR) return engine::Point(130, 90);
    // Keys 1 to 9 count from 0 here, so remainder and quotient by 3 give column and row. Key 6 has
    // d = 5, column 2 and row 1, which places it at (390, 230).
    const int d = index - 1;
    return engine::Point(130 + 130.0f * (d % 3), 300 - 70.0f * (d / 3));
}

void ShowOnRoomList(const char* text, MessageBoxType type) {
    GameMsgBox::shareMessageBox()->ShowMessage(text, type, RoomListLayer::shareRoomListLayer(nullptr));
}

}  // namespace

void QuamJoinGameLayer::onEnter() {
    ZorvGameLayer::onEnter();
    m_pListener = nullptr;
    AddPlist(kSheet);

    engine::LayerColor* cover = engine::LayerColor::create(engine::Color4B(0, 0, 0, kCoverOpacity));
    cover->setScale(2);
    addChild(cover);
    m_pBackground = quamui::AddFrame(this, kBackground, engine::Point(quamui::WinWidth() / 2, quamui::WinHeight() / 2));
    if (!m_pBackground) {
        // Without the background there is no parent for the other controls, so the build ends here
        // with the cover alone and touch not yet enabled.
        engine::log("QuamJoinGameLayer::onEnter: no picture [%s]", kBackground);
        return;
    }
    const engine::Size size = m_pBackground->getContentSize();
    if (ZorvButton* close = ZorvButton::create("msg-cancel-x.png", nullptr, nullptr, nullptr, this,
                                               engine::menuSelector(&QuamJoinGameLayer::OnBtnClose))) {
        close->setPosition(engine::Point(size.width - kCloseInsetX, size.height - kCloseInsetY));
        m_pBackground->addChild(close);
    }
    m_pNumShow = QuamNumShow::CreateNum(kDigitPrefix, 0, static_cast<int>(size.width / 2), static_cast<int>(kDisplayY),
                                        QuamNumAnchor_Center, 0, 0, kDigitSheet);
    if (m_pNumShow) {
        m_pNumShow->setVisible(false);
        m_pBackground->addChild(m_pNumShow, kKeyZOrder);
    }
    for (int i = 0; i < KEY_COUNT; ++i) {
        char label[32];
        // The 0 in the name is literal and not padding: key 7 takes "quam_jr_07.png" and key 10
        // takes "quam_jr_010.png".
        std::snprintf(label, sizeof label, "quam_jr_0%d.png", i);
        m_pKeys[i] = ZorvButton::create(kKey, nullptr, nullptr, label, this, engine::menuSelector(&QuamJoinGameLayer::OnBtnUI));
        // A key that could not be made stays null in its slot; OnBtnUI tests for that before
        // asking the button.
        if (!m_pKeys[i]) continue;
        m_pKeys[i]->setPosition(KeyPosition(i));
        m_pBackground->addChild(m_pKeys[i], kKeyZOrder);
    }
    m_iNumCount = 0;
    m_iRoomCode = 0;
    m_strCode.clear();
    m_pBackground->setScale(kStartScale);
    m_pBackground->runAction(engine::ScaleTo::create(kScaleTime, 1));
    setTouchEnabled(true);
}

void QuamJoinGameLayer::onExit() {
    // Cancels a lookup still waiting for its delay, so that a closed keypad sends no request.
    unschedule(engine::scheduleSelector(&QuamJoinGameLayer::SendJionRoomNextFrameToDo));
    ZorvGameLayer::onExit();
    // The pointers refer to children and own nothing. Clearing them keeps GetKey and GetDisplay
    // from returning controls of an earlier showing.
    m_pBackground = nullptr;
    m_pNumShow = nullptr;
    for (ZorvButton*& key : m_pKeys) key = nullptr;
}

void QuamJoinGameLayer::ShowCode() {
    // The value is rebuilt from the text on each call, so deleting needs no arithmetic of its own.
    // "00427" gives the digits 0, 0, 4, 2, 7 and the value 427; the display gets both, because the
    // value alone loses the leading zeros.
    m_iRoomCode = 0;
    std::vector<int> digits;
    for (char c : m_strCode) {
        digits.push_back(c - '0');
        m_iRoomCode = m_iRoomCode * 10 + (c - '0');  // at most five digits: no overflow
    }
    if (m_pNumShow) {
        m_pNumShow->SetNumWithVec(digits, m_iRoomCode, true);
        m_pNumShow->setVisible(m_iNumCount > 0);
    }
}

void QuamJoinGameLayer::ClearCode() {
    m_strCode.clear();
    m_iNumCount = 0;
    ShowCode();
}

void QuamJoinGameLayer::OnBtnUI(engine::Ref* sender) {
    int key = -1;
    for (int i = 0; i < KEY_COUNT; ++i) {
        // The sender is matched against each button through IsButtonObject, and key stays -1 when
        // none of them recognises it.
        if (m_pKeys[i] && m_pKeys[i]->IsButtonObject(sender)) key = i;
    }
    if (key < 0) return;
    if (key == KEY_DELETE) {
        if (m_iNumCount > 0) {
            m_strCode.pop_back();
            --m_iNumCount;
        }
    } else if (key == KEY_CLEAR) {
        m_strCode.clear();
        m_iNumCount = 0;
    } else {
        // Returning before the count changes also keeps a sixth press from scheduling the lookup
        // again.
        if (m_iNumCount >= CODE_DIGITS) return;
        ++m_iNumCount;
        m_strCode.push_back(static_cast<char>('0' + key));
        if (m_iNumCount == CODE_DIGITS) {
            char tip[256] = {0};
            GetConfValue(tip, "http_enter_tip", "base_txt.conf", "game coution info", "", sizeof tip);
            // The tip goes up before the request because JoinRoomReq holds the thread until it has
            // a result; the delay gives the engine time to draw the tip and the last digit.
            ShowOnRoomList(tip, MSG_BOX_TIP);
            schedule(engine::scheduleSelector(&QuamJoinGameLayer::SendJionRoomNextFrameToDo), kLookupDelay);
        }
    }
    ShowCode();
}

void QuamJoinGameLayer::SendJionRoomNextFrameToDo(float) {
    GameLogicLayer::shareGameLogicLayer()->RecordGameState(kStateLogType, kStateLookup, 0);
    // schedule repeats at its interval, so the callback removes itself to run once for each
    // completed code.
    unschedule(engine::scheduleSelector(&QuamJoinGameLayer::SendJionRoomNextFrameToDo));
    const int code = m_iRoomCode;
    const int rt = QuamLogicLayer::shareQuamLogicLayer()->JoinRoomReq(code);
    const char* text = QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText;
    if (rt == 0) {
        if (m_pListener) {
            const QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
            // Both numbers must be nonzero for the direct entry. Server 12 with room 0, for
            // example, goes to CallBackJoinGame2, where the listener picks a room by game.
            if (user.iServerID != 0 && user.iRoomCode != 0) {
                m_pListener->CallBackJoinGame(code);
            } else {
                m_pListener->CallBackJoinGame2(code);
            }
        }
        OnBtnClose(nullptr);
        return;
    }
    if (rt == kInvalidToken) {
        // The keypad stays open behind this box because it is the target of the confirm callback.
        GameMsgBox::shareMessageBox()->ShowMessage(text, MSG_BOX_CONFIRM, this,
                                                   engine::menuSelector(&QuamJoinGameLayer::CallBackTokenInvalidBoxClue));
        return;
    }
    engine::log("error:[%s]", text);
    ShowOnRoomList(text, MSG_BOX_CONFIRM);
    // Emptying the code lets the player type a new one at once; with five digits left in place,
    // OnBtnUI would ignore digit keys.
    ClearCode();
}

void QuamJoinGameLayer::CallBackTokenInvalidBoxClue(engine::Ref*) {
    if (GameLobbyLayer* lobby = GameLobbyLayer::shareGameLobbyLayer()) lobby->CallBackTokenInvalidBoxClue(false);
}
