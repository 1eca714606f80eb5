#include "ddz/ui/kletddz_JianCeLayer.h"

#include <algorithm>

#include "ddz/ui/ISanRenTableView.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "framework/scene/GameViewBase.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

const float kFirstRowDelay = 0.3f;
const float kRowStep = 0.2f;
const float kNodeStep = 0.1f;
const float kTextStart = 0.25f;
const float kTextSlide = 0.3f;
const float kRowsEndWait = 0.1f;

}  // namespace

kletddz_JianCeLayer::kletddz_JianCeLayer(ISanRenTableView* view) : ZorvGameLayer(nullptr), m_pGameView(view) {}

kletddz_JianCeLayer::~kletddz_JianCeLayer() = default;

void kletddz_JianCeLayer::addWarningInfo(engine::Node** nodes, int count, const char* text) {
    if (!nodes || count < 1) return;
    kletddz_jcl_resultGroupInfo group;
    for (int i = 0; i < count; ++i) {
        if (nodes[i]) group.vcNodes.emplace_back(nodes[i]);
    }
    group.strText = text ? text : "";
    m_vcWarning.push_back(group);
}

void kletddz_JianCeLayer::ClearWarnings() { m_vcWarning.clear(); }

void kletddz_JianCeLayer::After(float seconds, void (kletddz_JianCeLayer::*step)()) {
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                       engine::CallFunc::create(this, engine::callfuncSelector(step))));
}

void kletddz_JianCeLayer::open() {
    m_iLabel = 0;
    m_iNextStage = 0;
    After(kOpenTime, &kletddz_JianCeLayer::OnStageWaitOver);
}

void kletddz_JianCeLayer::LabelIn(int label) {
    m_iLabel = label;
    After(kLabelInTime, &kletddz_JianCeLayer::OnLabelArrived);
}

void kletddz_JianCeLayer::OnLabelArrived() {
    switch (m_iLabel) {
        case 1:
        case 2:
            m_iNextStage = m_iLabel;
            break;
        case 3:
            ClearWarnings();
            m_bFoundWarning = false;
            if (m_pGameView) {
                // Both checks run, in this order.
                const int sameIP = m_pGameView->CheckUserIPSame();
                const int tooClose = m_pGameView->CheckUserDisSmall();
                m_bFoundWarning = sameIP != 0 || tooClose != 0;
            }
            m_iNextStage = m_bFoundWarning ? 4 : 3;
            break;
        default:
            m_iNextStage = 5;
            break;
    }
    After(kStageWait, &kletddz_JianCeLayer::OnStageWaitOver);
}

void kletddz_JianCeLayer::OnStageWaitOver() {
    switch (m_iNextStage) {
        case 0:
            LabelIn(1);
            break;
        case 1:
            LabelIn(2);
            break;
        case 2:
            LabelIn(3);
            break;
        case 3:
            LabelIn(4);
            break;
        case 4:
            ShowWarnings();
            break;
        default:
            close();
            break;
    }
}

void kletddz_JianCeLayer::ShowWarnings() {
    if (m_vcWarning.empty()) {
        LabelIn(4);
        return;
    }
    float rowsEnd = 0;
    for (std::size_t row = 0; row < m_vcWarning.size(); ++row) {
        const float start = kFirstRowDelay + kRowStep * static_cast<float>(row);
        const float nodes = static_cast<float>(m_vcWarning[row].vcNodes.size());
        rowsEnd = std::max(rowsEnd, (nodes - 1) * kNodeStep + kTextStart + start + kTextSlide);
    }
    ClearWarnings();
    After(rowsEnd + kRowsEndWait, &kletddz_JianCeLayer::OnWarningsArrived);
}

void kletddz_JianCeLayer::OnWarningsArrived() {
    m_iNextStage = 6;
    if (m_pGameView) m_pGameView->ShowOtherUserInfo();
    After(kWarningsShownWait, &kletddz_JianCeLayer::OnStageWaitOver);
}

void kletddz_JianCeLayer::close() {
    if (m_bClosing) return;
    m_bClosing = true;
    After(kCloseTime, &kletddz_JianCeLayer::OnCloseOver);
}

void kletddz_JianCeLayer::OnCloseOver() {
    ClearWarnings();
    if (!m_bHoldReleased) {
        m_bHoldReleased = true;
        GameViewBase::UnLockMainMsg();
    }
}

void kletddz_JianCeLayer::onExit() {
    ZorvGameLayer::onExit();
    if (!m_bHoldReleased) {
        m_bHoldReleased = true;
        GameViewBase::UnLockMainMsg();
    }
}

}  // namespace ns_ddz_Zuqhimvelo
