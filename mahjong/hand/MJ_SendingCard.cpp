/*
 * Flies a discarded tile to its row while main messages are held. ShowSendingCard takes the hold
 * and starts the actions; CallBackWaitEnd lands the tile, tells the view and lets go, while
 * ResetSendingCard lets go without landing. m_bFlying is true exactly while this layer has a hold,
 * which keeps each lock matched by one unlock.
 */
#include "mahjong/hand/MJ_SendingCard.h"

#include "engine/FileUtils.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "framework/scene/GameViewBase.h"
#include "framework/store/ConfFile.h"
#include "mahjong/hand/MJSpriteInterface.h"
#include "mahjong/view/MJ_GameSound.h"
#include "mahjong/view/PT.h"

namespace fourmj_Zuqhimvelo {

namespace {
const int kSoundLanded = 1;
const float kFaceBelowStart = 10;
const float kFaceBelowEnd = 8;
}  // namespace

void MJ_SendingCard::onEnter() {
    ZorvGameLayer::onEnter();
    const std::string conf = engine::FileUtils::getInstance()->getWritablePath() + "actDynConf.conf";
    int newAni = 1;
    GetConfValue(&newAni, "if_new_send_card_ani", conf.c_str(), "GAME_CONFIG", "1");
    // Only the value 1 selects the straight flight; any other number selects the one by way of the
    // show point.
    m_bNewAni = newAni == 1;
}

void MJ_SendingCard::onExit() {
    // Leaving the stage in mid-flight must still give up the hold, or main messages would stay
    // locked.
    ResetSendingCard();
    ZorvGameLayer::onExit();
}

void MJ_SendingCard::HoldFlight() { GameViewBase::LockMainMsg(); }

void MJ_SendingCard::ReleaseFlight() { GameViewBase::UnLockMainMsg(); }

void MJ_SendingCard::DropSprites() {
    for (engine::RefPtr<engine::Sprite>* slot : {&m_pBackground, &m_pFace}) {
        // Actions are stopped before removal so that a dropped background can no longer fire its
        // landing.
        if (!*slot) continue;
        (*slot)->stopAllActions();
        if ((*slot)->getParent()) (*slot)->removeFromParentAndCleanup(true);
        *slot = nullptr;
    }
}

void MJ_SendingCard::ShowSendingCard(int seat, int card, const engine::Point& start, const engine::Point& end) {
    // Must run before m_iSeat and m_iCard are overwritten, because the landing reports them to the
    // view.
    if (m_bFlying) CallBackWaitEnd();  // the tile still in the air lands first
    HoldFlight();
    m_bFlying = true;
    m_iSeat = seat;
    m_iCard = card;
    DropSprites();
    m_pBackground = MJSpriteInterface::CreateSelfHandBg();
    m_pFace = MJSpriteInterface::CreateSelfHandNum(card + 1);
    for (engine::Sprite* sprite : {m_pBackground.get(), m_pFace.get()}) {
        if (!sprite) continue;
        sprite->setScale(kSmallScale);
        addChild(sprite, sprite == m_pFace.get() ? 1 : 0);
    }
    if (m_pBackground) m_pBackground->setPosition(start);
    if (m_pFace) m_pFace->setPosition(start + engine::Point(0, -kFaceBelowStart) * kSmallScale);

    const engine::Point faceEnd = end + engine::Point(0, -kFaceBelowEnd);
    // The background's action carries the landing; without one the tile lands at once.
    engine::FiniteTimeAction* landing = engine::CallFunc::create(this, engine::callfuncSelector(&MJ_SendingCard::CallBackWaitEnd));
    // The straight flight keeps the small scale throughout, and the face moves for the same time
    // as the background so that they arrive together.
    if (m_bNewAni) {
        if (m_pFace) m_pFace->runAction(engine::MoveTo::create(kNewFlight, faceEnd));
        if (m_pBackground) m_pBackground->runAction(engine::Sequence::create(engine::MoveTo::create(kNewFlight, end), landing));
    } else {
        // A seat outside 0 to 3 has no show point, so the tile goes directly to its end and waits
        // there.
        const engine::Point show = seat >= 0 && seat < 4 ? PT::g_ptSendingCard[seat] : end;
        // Three legs: move to `via` while growing to full size, wait, then move to `to` while
        // shrinking. The face passes nullptr as `last`, so the landing is carried once, by the
        // background.
        auto flight = [&](const engine::Point& via, const engine::Point& to, engine::FiniteTimeAction* last) {
            return engine::Sequence::create(engine::Spawn::create(engine::MoveTo::create(m_fToShowPoint, via), engine::ScaleTo::create(m_fToShowPoint, 1)),
                                            engine::DelayTime::create(m_fShowWait),
                                            engine::Spawn::create(engine::MoveTo::create(m_fToRow, to), engine::ScaleTo::create(m_fToRow, kSmallScale)),
                                            last);
        };
        if (m_pFace) m_pFace->runAction(flight(show + engine::Point(0, -kFaceBelowStart), faceEnd, nullptr));
        if (m_pBackground) m_pBackground->runAction(flight(show, end, landing));
    }
    if (!m_pBackground) CallBackWaitEnd();
}

void MJ_SendingCard::CallBackWaitEnd() {
    if (!m_bFlying) return;
    // Cleared first, so a further call during the landing returns at once and cannot unlock twice.
    m_bFlying = false;
    DropSprites();
    MJ_GameSound::shareGameSound()->PlayGameSound(kSoundLanded);
    if (m_pGameView) m_pGameView->CallSendingCard(m_iSeat, m_iCard);
    // Comes after CallSendingCard, so the view has the discard before the hold is released.
    ReleaseFlight();
}

// Abandons the flight with no sound and no report to the view; with nothing in the air it only
// clears sprites.
void MJ_SendingCard::ResetSendingCard() {
    DropSprites();
    if (!m_bFlying) return;
    m_bFlying = false;
    ReleaseFlight();
}

}  // namespace fourmj_Zuqhimvelo
