/*
 * Keeps its own copy of the result message until the wait started in onEnter ends in
 * CallBackAniEnd, which passes that copy to the view.
 */
#include "ddz/ui/AniSanRenResultEmpty.h"

#include <cstring>

#include "ddz/ui/ISanRenTableView.h"

namespace ns_ddz_Zuqhimvelo {

AniSanRenResultEmpty::AniSanRenResultEmpty(ISanRenTableView* view, const char* result, int length, unsigned time,
                                           float delay)
    : m_pGameView(view), m_iLength(0), m_uTime(time), m_fDelay(delay) {
    std::memset(m_szResult, 0, sizeof m_szResult);
    if (result && length > 0) {
        // A 600-byte message is cut to 512; a shorter one keeps zeros behind it.
        m_iLength = length < kResultSize ? length : kResultSize;
        std::memcpy(m_szResult, result, static_cast<std::size_t>(m_iLength));
    }
}

void AniSanRenResultEmpty::onEnter() {
    AniActionSanRenBase::onEnter();
    EndAfter(m_fDelay);
}

void AniSanRenResultEmpty::CallBackAniEnd() {
    if (m_pGameView) m_pGameView->OnAniEndShowResult(m_szResult);
}

}  // namespace ns_ddz_Zuqhimvelo
