/*
 * Runs a row of five star sprites from one repeating timer. Entering the stage builds the stars
 * dark, each even tick sets the opacity of all five for one step, and the end of a round asks the
 * subclass through RoundOver whether another follows. m_iTick carries the progress, and m_bStopped
 * keeps a finished row from being scheduled again when it re-enters the stage.
 */
#include "mahjong/ui/MJ_AniStarRow.h"

#include <cstdio>

#include "mahjong/ui/MJ_FrameSprite.h"

namespace fourmj_Zuqhimvelo {

namespace {

const float kBigX[MJ_AniStarRow::kStars] = {-65, -37, 0, 37, 65};
const float kSmallX[MJ_AniStarRow::kStars] = {-37, -20, 0, 20, 35};
// The picture and draw order of each star: outer pair, inner pair, middle.
const int kKind[MJ_AniStarRow::kStars] = {0, 1, 2, 1, 0};
const int kStepsPerPass = 4;
const int kFlashSteps = 3;

}  // namespace

void MJ_AniStarRow::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist(m_szSheet);
    if (!m_pStar[0]) {
        for (int i = 0; i < kStars; ++i) {
            char frame[40];
            std::snprintf(frame, sizeof frame, m_szFormat, kKind[i]);
            m_pStar[i] = MJ_FrameSprite(frame, "MJ_AniStarRow");
            m_pStar[i]->setPosition(engine::Point(m_pX[i], 0));
            m_pStar[i]->setOpacity(0);
            addChild(m_pStar[i], kKind[i]);
        }
    }
    if (!m_bStopped) schedule(engine::scheduleSelector(&MJ_AniStarRow::OnTimerStep), m_fInterval);
}

void MJ_AniStarRow::onExit() {
    unschedule(engine::scheduleSelector(&MJ_AniStarRow::OnTimerStep));
    ZorvGameLayer::onExit();  // drops the stars
    // Cleared so that onEnter, which tests the first slot, builds new stars on the next entry, and
    // IsLit answers false until then.
    for (engine::Sprite*& star : m_pStar) star = nullptr;
}

bool MJ_AniStarRow::IsLit(int star) const { return star >= 0 && star < kStars && m_pStar[star] && m_pStar[star]->getOpacity() == 255; }

// Steps of a round: kStepsPerPass per pass, then (big row) all on, all off, all on.
void MJ_AniStarRow::Light(int step) {
    bool on[kStars] = {};
    const int passSteps = kStepsPerPass * m_iPasses;
    if (step < passSteps) {
        const int s = step % kStepsPerPass;  // 0 outer, 1 inner, 2 middle, 3 none
        for (int i = 0; i < kStars; ++i) on[i] = s < 3 && kKind[i] == s;
    } else {
        // With two passes the flash starts at step 8: steps 8 and 10 light all five, step 9 none.
        const bool all = (step - passSteps) != 1;
        for (bool& star : on) star = all;
    }
    for (int i = 0; i < kStars; ++i) {
        if (m_pStar[i]) m_pStar[i]->setOpacity(on[i] ? 255 : 0);
    }
}

void MJ_AniStarRow::OnTimerStep(float) {
    const int tick = m_iTick++;
    if (tick % 2 != 0) return;  // every second tick
    const int step = tick / 2;
    // The big row has 4 * 2 + 3 = 11 steps, shown on ticks 0 to 20; tick 22 gives step 11 and ends
    // the round.
    const int steps = kStepsPerPass * m_iPasses + (m_bFlash ? kFlashSteps : 0);
    if (step < steps) {
        Light(step);
        return;
    }
    m_iTick = 0;
    if (RoundOver()) {
        // This tick has already shown step 0 of the new round, so counting resumes at 1; from 0
        // the outer pair would stay lit one tick longer.
        m_iTick = 1;
        Light(0);
        return;
    }
    m_bStopped = true;
    unschedule(engine::scheduleSelector(&MJ_AniStarRow::OnTimerStep));
}

MJ_AniBigStar::MJ_AniBigStar() : MJ_AniStarRow("gbmj_ani_bstar.plist", "gbmj_ani_bstar_%d.png", kBigX, 0.04f, 2, true) {}

bool MJ_AniBigStar::RoundOver() { return !m_bStopRequested; }  // stopped: the flash left all five lit

MJ_AniSlotsStar::MJ_AniSlotsStar(int index, MJ_SlotsCard* card)
    : MJ_AniStarRow("gbmj_ani_sstar.plist", "gbmj_sstar_%d.png", kSmallX, 0.02f, index == 0 ? 2 : 3, false), m_iIndex(index),
      m_pCard(card) {}

bool MJ_AniSlotsStar::RoundOver() {
    CallAniEnd();
    return false;
}

}  // namespace fourmj_Zuqhimvelo
