/*
 * Builds a code panel over a dimmed background, turns the typed text into a replay number and
 * opens that replay. Control runs from OnBtnConfirm to NextFrameOpenReplay, and m_iReplayCode
 * carries the parsed number from one frame to the next. The two steps are split because the
 * waiting box has to be shown before the opening starts. A refused text ends in OnBtnConfirm, with
 * nothing scheduled.
 */
#include "lobby/replay/OpenReplayLayer.h"

#include "engine/Layer.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/replay/LobbyReplayData.h"
#include "lobby/screens/QuamLobbyText.h"
#include "lobby/screens/QuamLobbyUI.h"
#include "widgets/LobbyTextInput.h"

using namespace quamui;

namespace {

const engine::Size kPanelSize(560, 320);
const engine::Size kInputFrameSize(440, 72);
const engine::Size kInputSize(400, 0);
const float kInputY = 190;
const float kConfirmY = 72;
const float kFontSize = 32;
const float kGrowFrom = 0.75f;
const float kGrowTime = 0.15f;
const uint8_t kDimOpacity = 150;

}  // namespace

void OpenReplayLayer::onEnter() {
    ZorvGameLayer::onEnter();
    engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimOpacity));
    dim->setScale(2.0f);
    addChild(dim);
    engine::Scale9Sprite* panel = AddScale9(this, "drebmj_dt_bg01.png", engine::Rect(), kPanelSize,
                                            engine::Point(WinWidth() / 2, WinHeight() / 2));
    // Without the panel picture the controls go straight on this layer and are centred on the
    // window width. With it the width is 560, so the input sits at x 280 and the close button at
    // (536, 287).
    engine::Node* board = panel ? static_cast<engine::Node*>(panel) : this;
    const float width = panel ? kPanelSize.width : WinWidth();
    AddScale9(board, "drebmj_zj_bg2.png", engine::Rect(), kInputFrameSize, engine::Point(width / 2, kInputY));
    m_pInput = LobbyTextInput::textInputWithDefaultText(
        QuamLobbyText::GetText(LobbyReplayData::TEXT_CODE_PLACEHOLDER), kInputSize, "quam_cursor.png", this, true,
        engine::TextAlignment::Center, "Arial", kFontSize / ContentScale());
    if (m_pInput) {
        // Fifteen digits can exceed 2,147,483,647, so this limit does not replace the range check
        // made when the code is confirmed.
        m_pInput->m_iMaxCharNum = kMaxCodeChars;
        m_pInput->SetKeyboardType(ZorvKeyBoard_Number);
        m_pInput->setPosition(width / 2, kInputY);
        board->addChild(m_pInput);
    }
    if (ZorvButton* confirm = ZorvButton::create("btn_msg_bg_normal_0.png", nullptr, nullptr, "msg-confirm.png", this,
                                                 engine::menuSelector(&OpenReplayLayer::OnBtnConfirm))) {
        confirm->setPosition(width / 2, kConfirmY);
        board->addChild(confirm);
    }
    if (ZorvButton* close = ZorvButton::create("msg-cancel-x.png", nullptr, nullptr, nullptr, this,
                                               engine::menuSelector(&OpenReplayLayer::OnBtnClose))) {
        close->setPosition(width - 24, kPanelSize.height - 33);
        board->addChild(close);
    }
    // The controls are children of the panel and grow with it; in the fallback there is no panel
    // to animate.
    if (panel) {
        panel->setScale(kGrowFrom);
        panel->runAction(engine::ScaleTo::create(kGrowTime, 1.0f));
    }
}

// Drops the pointer so that nothing reaches the box through it once the window has left the stage;
// OnBtnConfirm reads a null box as empty text.
void OpenReplayLayer::onExit() {
    m_pInput = nullptr;
    ZorvGameLayer::onExit();
}

void OpenReplayLayer::OnBtnConfirm(engine::Ref*) {
    const std::string text = m_pInput ? m_pInput->GetInputString() : std::string();
    GameMsgBox* box = GameMsgBox::shareMessageBox();
    if (!LobbyReplayData::ParseReplayCode(text, &m_iReplayCode)) {
        engine::log("OpenReplayLayer::OnBtnConfirm code of %d characters refused", static_cast<int>(text.size()));
        box->ShowMessage(QuamLobbyText::GetText(LobbyReplayData::TEXT_BAD_CODE), MSG_BOX_CONFIRM, this);
        return;
    }
    box->ShowMessage(QuamLobbyText::GetText(LobbyReplayData::TEXT_LOADING), MSG_BOX_TIP, this);
    AddNextFrameToDo(&OpenReplayLayer::NextFrameOpenReplay, this);
}

void OpenReplayLayer::NextFrameOpenReplay(engine::Ref*) {
    // Results other than REPLAY_OPENED keep the panel and its typed code in place.
    if (LobbyReplayData::shareReplayData()->OpenReplay(m_iReplayCode, this) == LobbyReplayData::REPLAY_OPENED) {
        OnBtnClose(nullptr);
    }
}
