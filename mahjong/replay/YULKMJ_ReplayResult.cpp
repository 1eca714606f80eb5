/*
 * Fills the end-of-hand panel from the decoded result. SetShow rebuilds the whole content on each
 * call: it walks the screen positions, maps each to a server seat through the replay player, and
 * takes that seat's score, hand, melds and fan values. The buttons pass straight to the player,
 * which decides what leaves the stage.
 */
#include "mahjong/replay/YULKMJ_ReplayResult.h"

#include "engine/Sprite.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvButton.h"
#include "mahjong/replay/YULKMJ_ReplayView.h"
#include "mahjong/ui/DREBMJ_Result.h"
#include "mahjong/ui/DREBMJ_ResultFrame.h"
#include "mahjong/view/MJ_GameSound.h"

namespace fourmj_Zuqhimvelo {

namespace {
// Position 1 leads, so its row is on top and its score picks the sound.
const int kPositionOrder[4] = {1, 2, 3, 0};
const int kSoundWin = 11;
const int kSoundLose = 12;
}  // namespace

void YULKMJ_ReplayResult::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist("drebmj_result.plist");
    // Centred on the window and scaled about that centre.
    setAnchorPoint(engine::Point(0, 0));
    // The sizes are those the player's LoadTable has set, so the panel must enter the stage after
    // it.
    setPosition(engine::Point(static_cast<float>(BasePT::g_iWindowWidth) / 2, static_cast<float>(BasePT::g_iWindowHeight) / 2));
    setScale(1.1f);
}

void YULKMJ_ReplayResult::SetShow(const MJHFGameResult* record, MJTableItem item, const std::vector<int>* hands,
                                  const std::vector<CPGType>* melds) {
    removeAllChildrenWithCleanup(true);
    m_vcRows.clear();
    // These pointed to children removed just above; without the reset they would dangle when
    // SetShow returns early.
    m_pBtnExit = m_pBtnRePlay = nullptr;
    if (!record) return;
    m_iPlayers = item.iMaxPlayer;
    DREBMJ_Result::AddBackground(this, m_iPlayers);
    int row = 0;
    for (int pos : kPositionOrder) {
        const int seat = m_pReplayView ? m_pReplayView->GetTableExtraByTablePos(pos) : -1;
        // A position without a seated player makes no row and leaves no gap, as row counts only
        // the rows made. A seat that gets past here also proves m_pReplayView is set.
        if (seat < 0 || seat >= 4) continue;
        const MJPlayerNode& player = m_pReplayView->m_PlayerNode[seat];
        const int score = record->iScore[seat];
        // A score of 0 plays the winning sound.
        if (pos == 1) MJ_GameSound::shareGameSound()->PlayGameSound(score < 0 ? kSoundLose : kSoundWin);
        DREBMJ_ResultFrame* frame = DREBMJ_Result::AddRow(this, row, m_iPlayers);
        // The banker is matched by screen position, while the record's arrays go by server seat.
        const char banker = item.iBankerPos == pos ? 1 : 0;
        // The owner's id must be positive, or an unset owner of 0 would match a player whose id is
        // 0.
        const char owner = item.iOwnerUserID >= 1 && item.iOwnerUserID == player.iUserID ? 1 : 0;
        frame->SetContent(player, hands ? hands[seat] : std::vector<int>(), melds ? melds[seat] : std::vector<CPGType>(), banker, score,
                          record->stFan[seat], record->iResultKind[seat], record->cCapMark[seat], owner);
        m_vcRows.push_back(frame);
        ++row;
    }
    if (item.cFreeRoom == 1) {
        if (engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName("yulkmj_js_mfka.png")) {
            mark->setPosition(engine::Point(160, 264));
            addChild(mark, 5);
        }
    }
    // In the panel's own units, before its scale: -230 ends up 253 below the centre.
    const float y = m_iPlayers == 2 || m_iPlayers == 3 ? -230 : -270;
    m_pBtnExit = ZorvButton::create("drebmj_btn_green.png", nullptr, nullptr, "drebmj_btn_green_back.png", this,
                                    engine::menuSelector(&YULKMJ_ReplayResult::OnBtnExit));
    m_pBtnRePlay = ZorvButton::create("drebmj_btn_yellow.png", nullptr, nullptr, "drebmj_btn_yellow_cb.png", this,
                                      engine::menuSelector(&YULKMJ_ReplayResult::OnBtnRePlay));
    if (m_pBtnExit) {
        m_pBtnExit->SetBtnPos(engine::Point(-176, y));
        addChild(m_pBtnExit, 5);
    }
    if (m_pBtnRePlay) {
        m_pBtnRePlay->SetBtnPos(engine::Point(176, y));
        addChild(m_pBtnRePlay, 5);
    }
}

void YULKMJ_ReplayResult::OnBtnExit(engine::Ref* sender) {
    // Leaves at once, without the question the player's own exit button asks.
    if (m_pReplayView) m_pReplayView->ExitReplay(sender);
}

void YULKMJ_ReplayResult::OnBtnRePlay(engine::Ref* sender) {
    if (m_pReplayView) m_pReplayView->OnBtnRePlay(sender);
}

std::string YULKMJ_ReplayResult::describe() const {
    return "rows=" + std::to_string(m_vcRows.size()) + " players=" + std::to_string(m_iPlayers);
}

}  // namespace fourmj_Zuqhimvelo
