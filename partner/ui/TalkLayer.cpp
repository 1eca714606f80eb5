#include "partner/ui/TalkLayer.h"

#include "framework/scene/GameViewBase.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "partner/view/SRGameView.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

const char* const kEntryFrames[TalkLayer::kEntries] = {"kletddz_btn_cuipai.png", "kletddz_btn_zanyang.png",
                                                       "kletddz_btn_tiaokan.png", "kletddz_btn_fennu.png"};
constexpr float kFirstEntryY = -97;  // 48 pixels above the bottom of a 290-pixel background
constexpr float kEntryGap = 64;
constexpr int kTouchPriority = -10;

}  // namespace

TalkLayer::TalkLayer(SRGameView* view) : ZorvGameLayer(nullptr), m_pGameView(view) {}

void TalkLayer::onEnter() {
    ZorvGameLayer::onEnter();
    for (int i = 0; i < kEntries; ++i) {
        if (m_pBtn[i]) continue;
        m_pBtn[i] = ZorvButton::buttonWithSpriteFrame(kEntryFrames[i], nullptr, nullptr, this,
                                                      engine::menuSelector(&TalkLayer::OnBtnTalk));
        if (!m_pBtn[i]) continue;
        m_pBtn[i]->SetBtnPos(engine::Point(0, kFirstEntryY + kEntryGap * i));
        addChild(m_pBtn[i]);
    }
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void TalkLayer::Close() {
    if (m_bClosing) return;
    m_bClosing = true;
    ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, nullptr);
}

void TalkLayer::OnBtnTalk(engine::Ref* sender) {
    for (int i = 0; i < kEntries; ++i) {
        if (!m_pBtn[i] || !m_pBtn[i]->IsButtonObject(sender)) continue;
        if (m_pGameView) m_pGameView->SendGameUrgeCard(i);
        Close();
        return;
    }
}

bool TalkLayer::touchBegan(engine::Touch*, engine::Event*) {
    // The entry buttons come first and keep their touches; any other touch closes the chooser.
    Close();
    return false;
}

SetLayer::SetLayer(ZorvGameLayer* roomList, SRGameView* view)
    : ZorvGameLayer(nullptr), m_pRoomList(roomList), m_pGameView(view) {}

void SetLayer::onEnter() {
    ZorvGameLayer::onEnter();
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

bool SetLayer::touchBegan(engine::Touch*, engine::Event*) {
    CloseWindow();
    return true;
}

void SetLayer::CloseWindow() {
    if (m_bClosing) return;
    m_bClosing = true;
    GameViewBase::WriteSettingInfo();
    ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, nullptr);
}

}  // namespace ns_yulkts_Zuqhimvelo
