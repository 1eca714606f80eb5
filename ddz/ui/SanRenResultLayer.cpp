/*
 * Turns the server's hand result into a screen that moves on by itself. IniResultInfo stores the
 * result by position and onEnter builds from those members and the view's current players, so the
 * result must be stored before the layer is added. Each of the three button handlers stops the
 * countdown before it calls the view, so no later tick acts a second time. The end of the
 * countdown takes the same path as the continue button. A peek changes only the panel and the veil
 * and leaves the countdown running.
 */
#include "ddz/ui/SanRenResultLayer.h"

#include <cstdio>

#include "ddz/cards/SendCard.h"
#include "ddz/ui/ISanRenTableView.h"
#include "ddz/ui/PT.h"
#include "ddz/ui/SR_GameText.h"
#include "ddz/ui/SanRenUiTools.h"
#include "ddz/view/DdzTableMsg.h"
#include "ddz/view/PlayerNodeDef.h"
#include "ddz/view/SRGameView.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "framework/scene/GameViewBase.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvButton.h"
#include "widgets/GameSoundDDZ.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

const int kOwnSeatPos = 1;
const uint8_t kDimOpacity = 170;
const int kZDim = 1;
const int kZPanel = 2;
const int kTextClubRoom = 33;

}  // namespace

SanRenResultLayer::SanRenResultLayer(ISanRenTableView* view) : ZorvGameLayer(nullptr), m_pGameView(view) {
    m_bDisableOtherTouch = true;
    setTouchMode(engine::TouchMode::OneByOne);
}

void SanRenResultLayer::IniResultInfo(const SanRenGameResultServer* result, int landlordPos, int isLast) {
    // Nothing of the last hand stays behind, also not for a seat without a position now.
    for (int pos = 0; pos < kSeats; ++pos) {
        m_iScoreChange[pos] = 0;
        m_vcLeftCards[pos].clear();
    }
    m_iSpringKind = 0;
    m_iBombCount = 0;
    m_bRocket = false;
    m_bCapReached = false;
    m_iLandlordPos = landlordPos;
    m_iIsLast = isLast;
    // Without a result the landlord and the last-hand flag are still set, with zero scores and
    // empty hands.
    if (!result) return;
    for (int seat = 0; seat < kDdzSeatCount; ++seat) {
        // If the view puts seat 2 at position 0, the score and the left cards of seat 2 land in
        // entry 0. Without a view the seat number itself serves as the position.
        const int pos = m_pGameView ? m_pGameView->GetTablePosByTableNumExtra(static_cast<char>(seat)) : seat;
        if (pos < 0 || pos >= kSeats) continue;
        m_iScoreChange[pos] = result->iScoreChange[seat];
        m_vcLeftCards[pos] = result->vcLeftCards[seat];
    }
    m_iSpringKind = result->cSpringKind;
    m_bRocket = result->cRocket != 0;
    m_bCapReached = result->cCapReached != 0;
    // A count of 2 with the rocket flag set becomes one bomb plus the rocket.
    m_iBombCount = result->cBombCount - (m_bRocket ? 1 : 0);
}

SanRenResultPanelInfo SanRenResultLayer::PanelInfo() const {
    SanRenResultPanelInfo info;
    for (int pos = 0; pos < kSeats; ++pos) {
        SanRenResultSeat& seat = info.seats[pos];
        seat.iScoreChange = m_iScoreChange[pos];
        // Players are looked up at the time of the call and are not stored with the result. A
        // position for which the view has no player keeps its score change but gets no head or
        // name, and the own total is the iScore the view holds now.
        if (const PlayerNodeDef* player = m_pGameView ? m_pGameView->GetPlayerNode(pos) : nullptr) {
            seat.bHasPlayer = true;
            seat.iUserID = player->iUserID;
            seat.strHeadUrl = player->szHeadUrl;
            seat.strNickName = player->szNickName;
            if (pos == kOwnSeatPos) info.iOwnTotal = player->iScore;
        }
    }
    info.iLandlordPos = m_iLandlordPos;
    info.iSpringKind = m_iSpringKind;
    info.iBombCount = m_iBombCount;
    info.bRocket = m_bRocket;
    info.bCapReached = m_bCapReached;
    info.iMultiple = m_pGameView ? m_pGameView->GetMultiple() : 1;
    return info;
}

void SanRenResultLayer::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist("kletddz_result_res.plist");  // the panel and the buttons (the tables load it too)
    AddPlist("jdddz_jiesuan.plist");
    const float width = static_cast<float>(BasePT::g_iWindowWidth);
    m_bPeeking = false;

    m_pDimLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimOpacity));
    m_pDimLayer->setScale(2);
    addChild(m_pDimLayer, kZDim);
    for (int pos = 0; pos < kSeats; ++pos) {
        SendCard* row = new SendCard(pos, PT::g_ptSRSendCard[pos], PT::g_fSendCardScale);
        // With autorelease the row lives on through its parent, so no member has to keep or delete
        // it.
        row->autorelease();
        row->m_bResultMode = true;
        // The rows share the z of the veil and are added after it, so they lie over the veil and
        // under the panel at z 2.
        addChild(row, kZDim);
        row->RemoveAllCard();
        for (int card : m_vcLeftCards[pos]) row->AddCard(card, false);
    }

    const SanRenResultPanelInfo info = PanelInfo();
    m_pPanel = SanRenResultPanel::Build(info);
    addChild(m_pPanel, kZPanel);

    // Only the value 1 means the last hand. OnBtnContinue makes the same test, and the two must
    // agree, or the button and the countdown would lead to different places.
    const bool last = m_iIsLast == 1;
    m_pBtnNext = ZorvButton::create(
        "kletddz_ty_bbtn.png", nullptr, nullptr, last ? "kletddz_btn_word_result_0.png" : "kletddz_js_btnjxyx.png",
        this,
        last ? engine::menuSelector(&SanRenResultLayer::OnBtnShowAllResult)
             : engine::menuSelector(&SanRenResultLayer::OnBtnContinue));
    if (m_pBtnNext) {
        m_pBtnNext->setPosition(width / 2, 110);
        addChild(m_pBtnNext, kZPanel);
    }
    if (SRGameView::m_iGameType == 0) {
        m_pBtnExit = ZorvButton::create("kletddz_result_fanhui.png", nullptr, nullptr, nullptr, this,
                                        engine::menuSelector(&SanRenResultLayer::OnBtnExit));
        if (m_pBtnExit) {
            m_pBtnExit->setPosition(80, 520);
            addChild(m_pBtnExit, kZPanel);
        }
    }
    m_pPeekSprite = AddFrameSprite(this, "kletddz_js_btnsyp.png", engine::Point(width / 2 + 250, 110), kZPanel);
    // The mark is a child of the panel, so it disappears with it during a peek, and its position
    // is in panel coordinates, where a negative y lies below the lower edge.
    if (m_pGameView && m_pGameView->GetClubID() >= 1) {
        AddTextLabel(m_pPanel, SR_GameText::GetText(kTextClubRoom), 18, engine::Color3B(215, 201, 167),
                     engine::Vec2(0.5f, 0.5f), engine::Point(815, -63));
    }

    const int figure = m_pGameView ? m_pGameView->GetPlayerFigureID(kOwnSeatPos) : -1;
    // A loss or a score change of 0 plays nothing. A missing view gives figure -1, which this test
    // stops as well.
    if (m_iScoreChange[kOwnSeatPos] > 0 && figure >= 0) {
        GameSoundDDZ::shareGameSoundDDZ()->PlayGameSound(
            figure, GameViewBase::m_GlobalInfo.iVoiceStyle == 1 ? "card" : "card_pt", "win_1");
    }
    m_iCountDown = kCountDown;
    SetTimer(kCountDownTimer, 1.0f, 0);
    setTouchEnabled(true);
}

void SanRenResultLayer::onExit() {
    ZorvGameLayer::onExit();  // the children and the timer go
    // touchBegan and touchEnded test these pointers, so they must not keep pointing at removed
    // children.
    m_pDimLayer = nullptr;
    m_pPanel = nullptr;
    m_pPeekSprite = nullptr;
    m_pBtnNext = m_pBtnExit = nullptr;
    m_bPeeking = false;
}

bool SanRenResultLayer::touchBegan(engine::Touch* touch, engine::Event*) {
    // boundingBox() is in the coordinates of the parent, which is this layer, so the touch is
    // converted to the layer's own space before the two are compared.
    if (m_pPeekSprite && m_pPanel && m_pDimLayer &&
        m_pPeekSprite->boundingBox().containsPoint(convertTouchToNodeSpace(touch))) {
        m_bPeeking = true;
        m_pPanel->setVisible(false);
        // At -1 the veil lies below the card rows at z 1; touchEnded returns it to kZDim.
        reorderChild(m_pDimLayer, -1);
    }
    return true;
}

void SanRenResultLayer::touchEnded(engine::Touch*, engine::Event*) {
    // Touches that began elsewhere end here too, since touchBegan accepts them all; without the
    // flag they would reorder the veil for nothing.
    if (!m_bPeeking) return;
    m_bPeeking = false;
    if (m_pPanel) m_pPanel->setVisible(true);
    if (m_pDimLayer) reorderChild(m_pDimLayer, kZDim);
}

void SanRenResultLayer::OnTimer(int id) {
    if (id != kCountDownTimer) return;
    // The count runs from 20 down, and the twentieth tick reaches 0 and continues.
    if (--m_iCountDown > 0) return;
    KillTimer(kCountDownTimer);
    OnBtnContinue(nullptr);
}

void SanRenResultLayer::OnBtnContinue(engine::Ref* sender) {
    KillTimer(kCountDownTimer);
    GameSoundDDZ::shareGameSoundDDZ()->StopBackgroundMusic();
    // On the last hand the button calls OnBtnShowAllResult directly, so this branch serves the
    // countdown, which ends in this method for every hand.
    if (m_iIsLast == 1) {
        OnBtnShowAllResult(sender);
    } else if (m_pGameView) {
        m_pGameView->OnResultBtnContinue();
    }
}

void SanRenResultLayer::OnBtnShowAllResult(engine::Ref*) {
    KillTimer(kCountDownTimer);
    if (m_pGameView) m_pGameView->OnShowAllResult();
}

void SanRenResultLayer::OnBtnExit(engine::Ref*) {
    KillTimer(kCountDownTimer);
    if (m_pGameView) m_pGameView->OnResultBtnExit();
}

// With five numbers of up to 11 characters the text is at most 80 long, within the buffer.
std::string SanRenResultLayer::describe() const {
    char text[96];
    std::snprintf(text, sizeof text, "scores=%d,%d,%d landlord=%d last=%d", m_iScoreChange[0], m_iScoreChange[1],
                  m_iScoreChange[2], m_iLandlordPos, m_iIsLast);
    return text;
}

}  // namespace ns_ddz_Zuqhimvelo
