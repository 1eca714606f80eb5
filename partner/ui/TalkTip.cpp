/*
 * Puts up a bubble for a position, plays the voice and takes the bubble down when that position's
 * timer runs out. m_pBubble and m_iKind are set and cleared together.
 */
#include "partner/ui/TalkTip.h"

#include <cstdio>

#include "engine/Sprite.h"
#include "partner/ui/PT.h"
#include "partner/ui/WidgetParts.h"
#include "widgets/GameSoundDDZ.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

bool IsPosition(int position) { return position >= 0 && position < TalkTip::kPositions; }

}  // namespace

void TalkTip::onExit() {
    ZorvGameLayer::onExit();  // drops the bubbles and their timers
    for (int pos = 0; pos < kPositions; ++pos) {
        m_pBubble[pos] = nullptr;
        m_iKind[pos] = -1;
    }
}

void TalkTip::Talk(int position, int voice, int kind) {
    if (!IsPosition(position)) return;
    // The old bubble is removed first, as its pointer is overwritten below and OnTimer could no
    // longer reach it.
    if (m_pBubble[position]) removeChild(m_pBubble[position], true);
    engine::Sprite* bubble = AddFrameSprite(this, "kletddz_yuyin_bg_8.png", PT::g_ptSRGameTalkTip[position]);
    const engine::Size size = bubble->getContentSize();
    engine::Sprite* inner = AddFrameSprite(bubble, "kletddz_yuyin_bg_9.png", engine::Point(size.width / 2, size.height / 2));
    // Position 2 shows both pictures mirrored; flipping the bubble does not flip its child.
    if (position == 2) {
        bubble->setFlipX(true);
        inner->setFlipX(true);
    }
    m_pBubble[position] = bubble;
    m_iKind[position] = kind;
    SetTimer(position, kShown, 1);
    // The remainder picks one of two voices: 4 gives 0 and 5 gives 1.
    GameSoundDDZ::shareGameSoundDDZ()->PlayerTalk(voice % 2, kind);
}

void TalkTip::OnTimer(int position) {
    // Stopped before the range check, so even an unknown id does not fire again.
    KillTimer(position);
    if (!IsPosition(position)) return;
    if (m_pBubble[position]) removeChild(m_pBubble[position], true);
    m_pBubble[position] = nullptr;
    m_iKind[position] = -1;
}

std::string TalkTip::describe() const {
    char text[64];
    std::snprintf(text, sizeof text, "talk=%d,%d,%d,%d", m_iKind[0], m_iKind[1], m_iKind[2], m_iKind[3]);
    return text;
}

}  // namespace ns_yulkts_Zuqhimvelo
