/*
 * Holds its own copy of a result message while the frame counter runs, then passes that copy and
 * its length to the view. The length is clamped to 0..512 first, and a null message counts as
 * length 0.
 */
#include "partner/ui/AniResultEmpty.h"

#include <algorithm>
#include <cstring>

#include "engine/Clock.h"
#include "partner/view/SRGameView.h"

namespace ns_yulkts_Zuqhimvelo {

AniResultEmpty::AniResultEmpty(SRGameView* view, const char* message, int length, int now)
    : m_pGameView(view), m_iTime(now) {
    m_iLength = message ? std::max(0, std::min(length, kMaxMessage)) : 0;
    if (m_iLength > 0) std::memcpy(m_szMessage, message, static_cast<std::size_t>(m_iLength));
}

void AniResultEmpty::onEnter() {
    AniBase::onEnter();
    m_iFrame = 0;
    // Starting at 60 makes the first UpdateFrame return true.
    if (engine::clock().timeOfDay().seconds > m_iTime) m_iFrame = kFrames;
}

bool AniResultEmpty::UpdateFrame(float) { return ++m_iFrame >= kFrames; }

void AniResultEmpty::CallBackAniEnd() {
    if (m_pGameView) m_pGameView->OnAniEndShowResult(m_szMessage, m_iLength);
}

}  // namespace ns_yulkts_Zuqhimvelo
