/*
 * Shows four talk buttons on a background and reports the chosen one to the view by its index.
 * Both a choice and a touch beside the background end in Close, which queues the removal of the
 * layer once.
 */
#include "partner/ui/TalkLayer.h"

#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "partner/ui/WidgetParts.h"
#include "partner/view/SRGameView.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

const char* const kEntryFrames[TalkLayer::kEntries] = {"kletddz_btn_cuipai.png", "kletddz_btn_zanyang.png",
                                                       "kletddz_btn_tiaokan.png", "kletddz_btn_fennu.png"};
const engine::Size kBgSize(100, 290);
constexpr float kFirstEntryY = 48;
constexpr float kEntryGap = 64;
constexpr int kTouchPriority = -10;

}  // namespace

TalkLayer::TalkLayer(SRGameView* view) : ZorvGameLayer(nullptr), m_pGameView(view) {}

void TalkLayer::onEnter() {
    ZorvGameLayer::onEnter();
    m_bClosing = false;
    m_pBg = AddNineSlice(this, "kletddz_btn_cuipaidi.png", kBgSize, engine::Point(0, 0));
    for (int i = 0; i < kEntries; ++i) {
        m_pBtn[i] = ZorvButton::buttonWithSpriteFrame(kEntryFrames[i], nullptr, nullptr, this,
                                                      engine::menuSelector(&TalkLayer::OnBtnTalk));
        // A button that could not be made leaves its place empty; the others keep their index and
        // height.
        if (!m_pBtn[i]) continue;
        // Entries stack upwards: entry 0 at y 48, entry 3 at 48 + 3 * 64 = 240, inside the height
        // of 290.
        m_pBtn[i]->SetBtnPos(engine::Point(kBgSize.width / 2, kFirstEntryY + kEntryGap * i));
        m_pBg->addChild(m_pBtn[i]);
    }
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void TalkLayer::onExit() {
    ZorvGameLayer::onExit();
    m_pBg = nullptr;
    // The loop variable is a reference to the pointer; a copy would leave the array uncleared.
    for (ZorvButton*& button : m_pBtn) button = nullptr;
}

void TalkLayer::Close() {
    if (m_bClosing) return;
    m_bClosing = true;
    ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, nullptr);
}

void TalkLayer::OnBtnTalk(engine::Ref* sender) {
    for (int i = 0; i < kEntries; ++i) {
        if (!m_pBtn[i] || !m_pBtn[i]->IsButtonObject(sender)) continue;
        // The index is the message itself, so the order of kEntryFrames must match what the view
        // sends.
        if (m_pGameView) m_pGameView->SendGameUrgeCard(i);
        Close();
        return;
    }
}

bool TalkLayer::touchBegan(engine::Touch* touch, engine::Event*) {
    // The entry buttons come first and keep their touches; a touch beside the background
    // closes the chooser and goes on to the table.
    if (!TouchInside(m_pBg, touch)) Close();
    return false;
}

}  // namespace ns_yulkts_Zuqhimvelo
