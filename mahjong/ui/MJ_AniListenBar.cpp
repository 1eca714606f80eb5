/*
 * Runs one engine action sequence on a bar sprite and reports its end by a flag: the sequence's
 * last action calls OnBarOver, and the flag it sets is what UpdateFrame returns to the queue.
 */
#include "mahjong/ui/MJ_AniListenBar.h"

#include <cstdio>

#include "mahjong/ui/MJ_FrameSprite.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "mahjong/view/MJ_GameSound.h"
#include "mahjong/view/PT.h"

namespace fourmj_Zuqhimvelo {

namespace {
const int kSoundListen = 4;
}

void MJ_AniListenBar::onEnter() {
    AniBase::onEnter();
    if (m_pBar) return;
    // Positions 0 and 1 are their own picture numbers, 2 maps to 0 and 3 to 1; another value goes
    // into the file name unchanged.
    m_iPicture = m_iPosition == 2 ? 0 : m_iPosition == 3 ? 1 : m_iPosition;
    char frame[32];
    std::snprintf(frame, sizeof frame, "mj_lizhi_%d.png", m_iPicture);
    m_pBar = MJ_FrameSprite(frame, "MJ_AniListenBar");
    m_pBar->setFlipX(m_iPosition == 2);
    // The check keeps a position outside 0 to 3 from reading past the table.
    if (m_iPosition >= 0 && m_iPosition < 4) m_pBar->setPosition(PT::g_ptListenBar[m_iPosition]);
    m_pBar->setScale(2.5f);
    m_pBar->setOpacity(100);
    addChild(m_pBar);
    m_pBar->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(0.2f, 2.0f), engine::FadeTo::create(0.2f, 155)),
        engine::Spawn::create(engine::ScaleTo::create(0.1f, 1.0f), engine::FadeTo::create(0.1f, 255)),
        engine::CallFunc::create(this, engine::callfuncSelector(&MJ_AniListenBar::OnBarOver))));
    MJ_GameSound::shareGameSound()->PlayGameSound(kSoundListen);
}

void MJ_AniListenBar::OnBarOver() { m_bFinished = true; }

void MJ_AniListenBar::CallBackAniEnd() {
    if (m_pGameView) m_pGameView->CallBackAniSpecialEnd(kKind, m_iPosition);
}

}  // namespace fourmj_Zuqhimvelo
