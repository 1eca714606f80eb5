/*
 * Shows a column of phrase buttons and closes itself after one choice or a touch beside it.
 * onEnter builds the background and buttons, OnBtnTalk finds which button was pressed, and
 * OnBtnPhrase sends its index through the view. Both ways out end in Close, where m_bClosing makes
 * sure that one showing sends at most one phrase and asks for removal once.
 */
#include "ddz/ui/TalkLayer.h"

#include "ddz/ui/ISanRenTableView.h"
#include "ddz/ui/SanRenUiTools.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvRemoveChildManage.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

const char* const kSheet = "kletddz_room_res.plist";
const char* const kBackground = "kletddz_btn_cuipaidi.png";
const char* const kPhraseFrames[TalkLayer::kPhraseCount] = {"kletddz_btn_cuipai.png", "kletddz_btn_zanyang.png",
                                                             "kletddz_btn_tiaokan.png", "kletddz_btn_fennu.png"};
const engine::Size kBackgroundSize(100, 290);
const float kFirstY = 48;
const float kStepY = 64;

}  // namespace

TalkLayer::TalkLayer(ISanRenTableView* view) : ZorvGameLayer(nullptr), m_pGameView(view) {
    m_bDisableOtherTouch = true;
    setTouchMode(engine::TouchMode::OneByOne);
}

void TalkLayer::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist(kSheet);
    // Cleared on each entry, so a menu put on stage again accepts a choice.
    m_bClosing = false;
    m_pBackground = Scale9Frame(kBackground, kBackgroundSize);
    addChild(m_pBackground);
    for (int i = 0; i < kPhraseCount; ++i) {
        ZorvButton* button = ZorvButton::create(kPhraseFrames[i], nullptr, nullptr, nullptr, this,
                                                engine::menuSelector(&TalkLayer::OnBtnTalk));
        m_pBtnPhrase[i] = button;
        // A button that could not be made leaves a null slot, and the other phrases keep their
        // places and indexes.
        if (!button) continue;
        // Counted up from the background's bottom edge: the centres lie at 48, 112, 176 and 240 of
        // its 290 height.
        button->setPosition(kBackgroundSize.width / 2, kFirstY + kStepY * static_cast<float>(i));
        m_pBackground->addChild(button, 1);
    }
    setTouchEnabled(true);
}

void TalkLayer::onExit() {
    ZorvGameLayer::onExit();  // the children go
    m_pBackground = nullptr;
    for (ZorvButton*& button : m_pBtnPhrase) button = nullptr;
}

void TalkLayer::OnBtnTalk(engine::Ref* sender) {
    for (int i = 0; i < kPhraseCount; ++i) {
        // The array index is the phrase number sent, so the order of kPhraseFrames must match what
        // the table expects.
        if (m_pBtnPhrase[i] && m_pBtnPhrase[i]->IsButtonObject(sender)) {
            OnBtnPhrase(i);
            return;
        }
    }
}

void TalkLayer::OnBtnPhrase(int index) {
    // The removal is deferred, so a second press can still arrive after the first; m_bClosing
    // drops it.
    if (index < 0 || index >= kPhraseCount || m_bClosing) return;
    if (m_pGameView) m_pGameView->SendGameUrgeCard(index);
    Close();
}

bool TalkLayer::touchBegan(engine::Touch* touch, engine::Event*) {
    if (!m_pBackground) return false;
    const engine::Point local = m_pBackground->convertToNodeSpace(touch->getLocation());
    const engine::Size size = m_pBackground->getContentSize();
    // A touch on the background, edges included, is left unclaimed and does not close the menu.
    if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height) return false;
    Close();
    return true;
}

void TalkLayer::Close() {
    if (m_bClosing) return;
    m_bClosing = true;
    ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, getParent());
}

}  // namespace ns_ddz_Zuqhimvelo
