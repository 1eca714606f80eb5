#include "partner/ui/SRResultLayer.h"

#include <algorithm>
#include <cstring>

#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvButton.h"
#include "partner/view/SRGameView.h"
#include "widgets/GameSoundDDZ.h"

namespace ns_yulkts_Zuqhimvelo {

SRResultLayer::SRResultLayer(SRGameView* view) : ZorvGameLayer(nullptr), m_pGameView(view) {}

void SRResultLayer::IniResultInfo(const char* message, int length, int roomEnd) {
    std::memset(m_szResult, 0, sizeof m_szResult);
    const int n = message ? std::max(0, std::min(length, kPartnerResultSize)) : 0;
    if (n > 0) std::memcpy(m_szResult, message, static_cast<std::size_t>(n));
    m_bRoomEnd = roomEnd != 0;
}

void SRResultLayer::onEnter() {
    ZorvGameLayer::onEnter();
    engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 150));
    dim->setScale(2);
    addChild(dim, -1);
    m_pPanel = engine::Sprite::createWithSpriteFrameName("yulkts_youxi_js_bg02.png");
    if (!m_pPanel) m_pPanel = engine::Sprite::create();
    m_pPanel->setPositionInPixels(engine::Vec2(BasePT::g_iWindowWidth / 2.0f, BasePT::g_iWindowHeight / 2.0f + 40));
    addChild(m_pPanel);
    const engine::Size panel = m_pPanel->getContentSize();
    if (m_bRoomEnd) {
        m_pBtnExit = ZorvButton::buttonWithSpriteFrame("kletddz_result_fanhui.png", nullptr, nullptr, this,
                                                       engine::menuSelector(&SRResultLayer::OnBtnExit));
        if (m_pBtnExit) {
            m_pBtnExit->SetBtnPos(engine::Point(20, panel.height - 25));
            m_pPanel->addChild(m_pBtnExit, 2);
        }
    } else {
        m_pBtnContinue = ZorvButton::create("kletddz_ty_bbtn.png", nullptr, nullptr, "kletddz_js_btnjxyx.png", this,
                                            engine::menuSelector(&SRResultLayer::OnBtnContinue));
        if (m_pBtnContinue) {
            m_pBtnContinue->SetBtnPos(engine::Point(panel.width / 2, -50));
            m_pPanel->addChild(m_pBtnContinue, 2);
        }
    }
    setTouchEnabled(true);
}

void SRResultLayer::OnBtnContinue(engine::Ref*) {
    SRGameView* view = m_pGameView;
    if (view) view->OnResultBtnContinue();  // removes this panel
    GameSoundDDZ::shareGameSoundDDZ()->StopBackgroundMusic();
}

void SRResultLayer::OnBtnExit(engine::Ref*) {
    if (m_pGameView) m_pGameView->OnResultBtnExit();
}

std::string SRResultLayer::describe() const { return m_bRoomEnd ? "result room-end" : "result hand"; }

}  // namespace ns_yulkts_Zuqhimvelo
