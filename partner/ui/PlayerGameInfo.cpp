/*
 * Keeps one sprite slot per mark, null while the mark is hidden. The Show methods choose picture,
 * place and scale and go through SetMark, which fills and empties single slots; HideAllInfo and
 * onExit empty them all at once. The flying hat also holds the table's messages through
 * GameViewBase. m_bHatFlying pairs that lock with one unlock, and landing, replacement, hiding and
 * leaving the stage all release it through CallBackLandOwnerAniEnd.
 */
#include "partner/ui/PlayerGameInfo.h"

#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "framework/scene/GameViewBase.h"
#include "framework/ui/BasePT.h"
#include "partner/ui/WidgetParts.h"
#include "partner/view/PartnerTableMsg.h"
#include "widgets/GameSoundDDZ.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

// Indexed by Mark in describe, so the order must follow the enum; a mark added without a name
// would leave a null pointer here.
const char* const kMarkNames[PlayerGameInfo::MARK_COUNT] = {"ready",  "point", "pass",      "offline",
                                                            "netdelay", "rank", "landowner", "wait"};
const char* const kHat = "kletddz_icon_dz.png";
constexpr float kHatScale = 0.35f;
const engine::Point kSparkleAt[3] = {{-24, -28}, {28, 0}, {-34, 32}};
constexpr int kOwnPosition = 1;
constexpr float kRankScale = 0.8f;

}  // namespace

PlayerGameInfo::PlayerGameInfo(int position) : ZorvGameLayer(nullptr), m_iPosition(position) {}

void PlayerGameInfo::SetMark(Mark mark, bool on, const char* frame, const engine::Point& at, int zOrder, float scale) {
    engine::Sprite*& slot = m_pMark[mark];
    if (!on) {
        // The off branch reads neither frame nor point, so callers may pass a null frame, and
        // removing an absent mark does nothing.
        if (slot && slot->getParent() == this) removeChild(slot, true);
        slot = nullptr;
        return;
    }
    // A filled slot stays untouched, position and scale included. To move or change a mark,
    // callers remove it first, as ShowLandOwnerAni does.
    if (slot) return;
    slot = MakeFrameSprite(frame);
    slot->setPositionInPixels(at);
    slot->setScale(scale);
    addChild(slot, zOrder);
}

void PlayerGameInfo::ShowReady(bool on, const engine::Point& at) {
    if (m_iPosition == kOwnPosition) return;
    SetMark(MARK_READY, on, "kletddz_icon_ok.png", at);
}

void PlayerGameInfo::ShowPoint(bool on, int value, const engine::Point& at) {
    if (!on || value < 0) {
        SetMark(MARK_POINT, false, nullptr, at);
        m_iPointValue = -1;
        return;
    }
    // Tested here as well as in SetMark so that m_iPointValue keeps matching the picture: with 0
    // shown, a call with 999 changes neither.
    if (IsShown(MARK_POINT)) return;
    const char* frame = value == kDeclareNone    ? "yulkts_youxi_bubao.png"
                        : value == kDeclareAlone ? "yulkds_youxi_dadu.png"
                                                 : "yulkds_youxi_baobian.png";
    SetMark(MARK_POINT, true, frame, at, kPointZOrder);
    m_iPointValue = value;
}

void PlayerGameInfo::ShowPass(bool on, const engine::Point& at) { SetMark(MARK_PASS, on, "brovddz_tips_pass.png", at); }

void PlayerGameInfo::ShowOffLine(bool on, const engine::Point& at) { SetMark(MARK_OFFLINE, on, "zlixianzhong.png", at); }

void PlayerGameInfo::ShowNetDelay(bool on, const engine::Point& at) {
    SetMark(MARK_NETDELAY, on, "zwangluoyanshi.png", at);
}

void PlayerGameInfo::ShowPlayerRank(int rank, bool hide, const engine::Point& at) {
    if (hide) {
        SetMark(MARK_RANK, false, nullptr, at);
        m_iRank = 0;
        return;
    }
    if ((rank != 1 && rank != 2) || IsShown(MARK_RANK)) return;
    SetMark(MARK_RANK, true, rank == 1 ? "yulkts_youxi_ty.png" : "yulkts_youxi_ey.png", at, 0, kRankScale);
    m_iRank = rank;
}

void PlayerGameInfo::HideAllInfo() {
    removeAllChildrenWithCleanup(true);
    for (engine::Sprite*& mark : m_pMark) mark = nullptr;
    m_iPointValue = -1;
    m_iRank = 0;
    // Removing the hat also drops the action that would have reported its landing, so the message
    // hold has to be released by hand.
    CallBackLandOwnerAniEnd();
}

void PlayerGameInfo::onExit() {
    ZorvGameLayer::onExit();  // drops the children
    for (engine::Sprite*& mark : m_pMark) mark = nullptr;
    m_iPointValue = -1;
    m_iRank = 0;
    CallBackLandOwnerAniEnd();
}

void PlayerGameInfo::ShowLandOwner(bool on, const engine::Point& at) {
    // A standing hat stays where it is, while a flying one is replaced by a standing one at the
    // point.
    if (on && m_pMark[MARK_LANDOWNER] && !m_bHatFlying) return;
    CallBackLandOwnerAniEnd();  // a hat still flying lands here at once
    SetMark(MARK_LANDOWNER, false, nullptr, at);
    if (on) SetMark(MARK_LANDOWNER, true, kHat, at, 0, kHatScale);
}

void PlayerGameInfo::ShowLandOwnerAni(const engine::Point& at) {
    SetMark(MARK_LANDOWNER, false, nullptr, at);
    const engine::Point centre(BasePT::g_iWindowWidth / 2.0f, BasePT::g_iWindowHeight / 2.0f);
    // The hat starts at six times its size and fully transparent; the first step shrinks it to 0.9
    // while fading it in.
    SetMark(MARK_LANDOWNER, true, kHat, centre, 0, 6.0f);
    engine::Sprite* hat = m_pMark[MARK_LANDOWNER];
    hat->setOpacity(0);
    const engine::Size size = hat->getContentSize();
    for (const engine::Point& offset : kSparkleAt) {
        // Child positions count from the hat's lower left corner, so half its size is added to
        // centre the offsets. As children, the sparkles move and scale with the hat.
        engine::Sprite* sparkle = AddFrameSprite(hat, "brovddz_turntable_bx_lizi.png",
                                                 engine::Point(size.width / 2, size.height / 2) + offset, 1);
        sparkle->setBlendAdditive(true);
        sparkle->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::FadeOut::create(0.4f), engine::FadeIn::create(0.4f))));
    }
    // A flight restarted before landing finds the flag set and does not lock again; the first
    // hat's callback went with it, so one unlock is still enough.
    if (!m_bHatFlying) GameViewBase::LockMainMsg();
    m_bHatFlying = true;
    GameSoundDDZ::shareGameSoundDDZ()->PlaySoundFile("eff", "land_owner");
    // The callback comes after 1/3 + 0.8333 + 1/3, about 1.5 s, so messages flow again before the
    // 0.2 s squash.
    hat->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeIn::create(kHatGrow), engine::ScaleTo::create(kHatGrow, 0.9f)),
        engine::DelayTime::create(kHatRest),
        engine::Spawn::create(engine::MoveTo::create(kHatFly, at), engine::ScaleTo::create(kHatFly, kHatScale)),
        engine::CallFunc::create(this, engine::callfuncSelector(&PlayerGameInfo::CallBackLandOwnerAniEnd)),
        // The squash of the landed hat.
        engine::ScaleTo::create(0.1f, kHatScale * 1.1f, kHatScale * 0.9f), engine::ScaleTo::create(0.1f, kHatScale)));
}

void PlayerGameInfo::CallBackLandOwnerAniEnd() {
    // Makes repeated calls harmless: without a hat in flight nothing is unlocked.
    if (!m_bHatFlying) return;
    m_bHatFlying = false;
    GameViewBase::UnLockMainMsg();
}

void PlayerGameInfo::UpdateWaitPoint(bool on, const engine::Point& at) {
    // Rebuilding on each call restarts the dots together; they are children of this mark and go
    // with it.
    SetMark(MARK_WAIT, false, nullptr, at);
    if (!on) return;
    SetMark(MARK_WAIT, true, nullptr, at);
    constexpr float kStep = 0.3f;
    constexpr float kCycle = kStep * (kWaitDots + 1);
    for (int i = 0; i < kWaitDots; ++i) {
        engine::Sprite* dot = AddFrameSprite(m_pMark[MARK_WAIT], "kletddz_wait_dot.png", engine::Point(16.0f * i, 0));
        dot->setVisible(false);
        // Each dot is dark for lit seconds and shown for the rest of the 1.2 s cycle: 0.3 and 0.9,
        // 0.6 and 0.6, 0.9 and 0.3. Equal cycle lengths keep the dots in step.
        const float lit = kStep * (i + 1);
        dot->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::Hide::create(), engine::DelayTime::create(lit), engine::Show::create(),
            engine::DelayTime::create(kCycle - lit))));
    }
}

std::string PlayerGameInfo::describe() const {
    std::string text = "marks:";
    for (int mark = 0; mark < MARK_COUNT; ++mark) {
        if (!m_pMark[mark]) continue;
        text += ' ';
        text += kMarkNames[mark];
        // Numbers follow the name directly, as in "marks: point999 rank1"; with no marks the text
        // is "marks:".
        if (mark == MARK_POINT) text += std::to_string(m_iPointValue);
        if (mark == MARK_RANK) text += std::to_string(m_iRank);
    }
    return text;
}

}  // namespace ns_yulkts_Zuqhimvelo
