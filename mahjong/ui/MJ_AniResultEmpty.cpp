/*
 * Waits by adding up frame times and then passes its own copy of the result bytes to the view, so
 * the caller's buffer need not outlive the constructor.
 */
#include "mahjong/ui/MJ_AniResultEmpty.h"

#include <cstring>

#include "engine/Log.h"
#include "mahjong/view/MJ_GameView.h"

namespace fourmj_Zuqhimvelo {

MJ_AniResultEmpty::MJ_AniResultEmpty(MJ_GameView* view, const void* data, int length, float seconds)
    : m_pGameView(view), m_fSeconds(seconds) {
    if (length < 0 || length > kResultSize || (length > 0 && !data)) {
        engine::log("MJ_AniResultEmpty: result length[%d] refused (room %d)", length, kResultSize);
        m_bRefused = true;
        return;
    }
    // The zero fill covers what the copy leaves: a length of 100 is followed by 10,140 zero bytes.
    m_vcResult.assign(kResultSize, 0);
    if (length > 0) std::memcpy(m_vcResult.data(), data, static_cast<std::size_t>(length));
}

bool MJ_AniResultEmpty::UpdateFrame(float dt) {
    if (m_bRefused) return true;
    m_fTime += dt;
    return m_fTime >= m_fSeconds;
}

void MJ_AniResultEmpty::CallBackAniEnd() {
    if (!m_bRefused && m_pGameView) m_pGameView->CallBackOnAniEndShowResult(m_vcResult.data());
}

}  // namespace fourmj_Zuqhimvelo
