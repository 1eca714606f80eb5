#include "mahjong/ui/MJ_CheckLayer.h"

#include <algorithm>

#include "engine/Actions.h"
#include "mahjong/ui/IMJ_CheckCallback.h"

namespace fourmj_Zuqhimvelo {

void MJ_CheckLayer::SetTexts(const char* checking, const char* ip, const char* location, const char* ok) {
    const char* texts[4] = {checking, ip, location, ok};
    for (int i = 0; i < 4; ++i) m_strText[i] = texts[i] ? texts[i] : "";
}

void MJ_CheckLayer::After(float seconds, engine::CallFuncSelector selector) {
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(this, selector)));
}

void MJ_CheckLayer::open() {
    if (m_iStep != MJ_CHECK_IDLE) return;
    m_iStep = MJ_CHECK_OPENING;
    After(kOpenSeconds, engine::callfuncSelector(&MJ_CheckLayer::funcCallOpenOk));
}

void MJ_CheckLayer::funcCallOpenOk() { SlideIn(0, MJ_CHECK_CHECKING); }

void MJ_CheckLayer::SlideIn(int text, int step) {
    m_iStep = step;
    m_strShown = m_strText[text];
    After(kSlideSeconds, engine::callfuncSelector(&MJ_CheckLayer::funcCallShowTipOK));
}

void MJ_CheckLayer::funcCallShowTipOK() { scheduleOnce(engine::scheduleSelector(&MJ_CheckLayer::NextShow), kStaySeconds); }

void MJ_CheckLayer::NextShow(float) {
    switch (m_iStep) {
        case MJ_CHECK_CHECKING: checkIP(); break;
        case MJ_CHECK_IP: checkLocation(); break;
        case MJ_CHECK_LOCATION: {
            clearWarningInfo();
            const int ip = m_pOwner ? m_pOwner->CheckUserIPSame() : 0;
            const int location = m_pOwner ? m_pOwner->CheckUserDisSmall() : 0;
            if (ip || location) {
                showWarning();
            } else {
                showOK();
            }
            break;
        }
        case MJ_CHECK_OK: close(); break;
        default: break;
    }
}

void MJ_CheckLayer::checkIP() { SlideIn(1, MJ_CHECK_IP); }

void MJ_CheckLayer::checkLocation() { SlideIn(2, MJ_CHECK_LOCATION); }

void MJ_CheckLayer::showOK() { SlideIn(3, MJ_CHECK_OK); }

float MJ_CheckLayer::WarningSeconds() const {
    float end = 0;
    for (std::size_t k = 0; k < m_vcGroup.size(); ++k) {
        const float start = 0.3f + 0.2f * static_cast<float>(k);
        const float members = static_cast<float>(m_vcGroup[k].vcNode.size());
        const float text = (members - 1) * 0.1f + 0.25f + kSlideSeconds;
        const float pictures = (members - 1) * 0.1f + 0.25f;
        end = std::max(end, start + std::max(text, pictures));
    }
    return end + 0.1f;
}

void MJ_CheckLayer::showWarning() {
    if (m_vcGroup.empty()) {
        showOK();
        return;
    }
    m_iStep = MJ_CHECK_WARNING;
    m_strShown.clear();
    for (const kletddz_jcl_resultGroupInfo& group : m_vcGroup) m_strShown += (m_strShown.empty() ? "" : "|") + group.strText;
    After(WarningSeconds(), engine::callfuncSelector(&MJ_CheckLayer::funcCallShowWarningOver));
}

void MJ_CheckLayer::funcCallShowWarningOver() {
    clearWarningInfo();
    if (m_pOwner) m_pOwner->CallBackCheckShowPlayerInfo();
    After(kWarningWait, engine::callfuncSelector(&MJ_CheckLayer::close));
}

void MJ_CheckLayer::close() {
    if (m_iStep == MJ_CHECK_CLOSING || m_iStep == MJ_CHECK_CLOSED) return;
    m_iStep = MJ_CHECK_CLOSING;
    After(kCloseSeconds, engine::callfuncSelector(&MJ_CheckLayer::funcCallCloseOk));
}

void MJ_CheckLayer::funcCallCloseOk() {
    m_iStep = MJ_CHECK_CLOSED;
    m_strShown.clear();
    if (m_pOwner) m_pOwner->CallBackCheckOver();
}

void MJ_CheckLayer::addWarningInfo(engine::Node** nodes, int count, const char* text) {
    if (!nodes || count <= 0) return;
    kletddz_jcl_resultGroupInfo group;
    for (int i = 0; i < count; ++i) {
        if (nodes[i]) group.vcNode.emplace_back(nodes[i]);
    }
    group.strText = text ? text : "";
    m_vcGroup.push_back(std::move(group));
}

void MJ_CheckLayer::clearWarningInfo() { m_vcGroup.clear(); }

void MJ_CheckLayer::onExit() {
    clearWarningInfo();
    ZorvGameLayer::onExit();
}

std::string MJ_CheckLayer::describe() const { return "step=" + std::to_string(m_iStep) + " text=" + m_strShown; }

}  // namespace fourmj_Zuqhimvelo
