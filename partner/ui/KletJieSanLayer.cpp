/*
 * Runs the table's vote on dissolving the room as a modal panel. SetJSReqPlayer opens a round, and
 * SetAgreePos and SetNoAgreePos record the votes as they are reported. The own buttons send an
 * answer through the view and lock themselves. Two timers drive the rest: one counts the seconds
 * down and agrees for a player who has not answered, the other removes the panel after a refusal.
 * Votes live in m_iState, apart from the marks that show them, so they can be drawn again on
 * entry.
 */
#include "partner/ui/KletJieSanLayer.h"

#include <cstdio>

#include "engine/IntervalActions.h"
#include "engine/Layer.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "partner/ui/PlayerNodeDef.h"
#include "partner/ui/WidgetParts.h"
#include "partner/ui/YULKTS_GameText.h"
#include "partner/view/SRGameView.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

// The position whose vote belongs to this player: a request or an agreement from it locks the
// buttons.
constexpr int kOwnPosition = 1;
const engine::Size kPanelSize(600, 410);
const engine::Color3B kBrown(104, 44, 20);
const engine::Color3B kRed(191, 27, 0);
constexpr int kNameWidth = 12;
// Game text lines.
constexpr int kTextPlayer = 23;
constexpr int kTextCountdown = 28;
constexpr int kTextAsks = 29;
const char* const kWaiting = "kletddz_js_pro.png";
const char* const kAgreed = "kletddz_js_ty.png";
const char* const kRefused = "kletddz_js_xx.png";

bool IsPosition(int position) { return position >= 0 && position < KletJieSanLayer::kPositions; }

// Lays the positions out in two columns and two rows: the half picks the column, the remainder the
// row. Position 3 with x 100 gives (306, 265), position 0 gives (100, 205).
engine::Point RowPoint(int position, float x) { return engine::Point(206.0f * (position / 2) + x, 205.0f + 60 * (position % 2)); }

}  // namespace

KletJieSanLayer::KletJieSanLayer(SRGameView* view) : ZorvGameLayer(nullptr), m_pGameView(view) {
    // Modal: the table's buttons (the invitation among them) lie beneath the panel's.
    m_bDisableOtherTouch = true;
}

void KletJieSanLayer::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist("kletddz_js_res.plist");
    engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 130));
    dim->setScale(2);
    addChild(dim, -1);
    const float w = kPanelSize.width;
    const float h = kPanelSize.height;
    m_pPanel = AddNineSlice(this, "kletddz_ty_bg.png", kPanelSize,
                            engine::Point(BasePT::g_iWindowWidth / 2.0f, BasePT::g_iWindowHeight / 2.0f));
    AddPanelCorners(m_pPanel, "kletddz_ty_bgbjxs.png");
    engine::Sprite* titleBg = AddFrameSprite(m_pPanel, "kletddz_ty_titlebg.png", engine::Point(w / 2, h - 10), 2);
    AddFrameSprite(titleBg, "kletddz_js_title.png",
                   engine::Point(titleBg->getContentSize().width / 2, titleBg->getContentSize().height / 2));
    AddNineSlice(m_pPanel, "kletddz_ty_bgs.png", engine::Size(480, 194), engine::Point(w / 2, h / 2 + 18), 0);
    for (int pos = 0; pos < kPositions; ++pos) {
        const engine::Point box = RowPoint(pos, 100);
        engine::Node* frame = AddNineSlice(m_pPanel, "kletddz_js_kk.png", engine::Size(190, 50), box, 1);
        frame->setAnchorPoint(engine::Vec2(0, 0.5f));
        const PlayerNodeDef* node = m_pGameView ? m_pGameView->GetPlayerNode(pos) : nullptr;
        m_pName[pos] = AddTextLabel(m_pPanel, node ? CutName(node->szNickName, kNameWidth).c_str() : "", 22, kBrown,
                                    box + engine::Point(8, 0), engine::Vec2(0, 0.5f), 2);
        m_pStateMark[pos] = nullptr;
        // Draws the votes recorded so far, which may have arrived before the panel existed.
        ShowState(pos, m_iState[pos] == VOTE_AGREED ? kAgreed : m_iState[pos] == VOTE_REFUSED ? kRefused : kWaiting);
    }
    m_pBtnAgree = ZorvButton::create("kletddz_ty_btng.png", nullptr, nullptr, "kletddz_js_yes.png", this,
                                     engine::menuSelector(&KletJieSanLayer::OnBtnAgree));
    m_pBtnRefuse = ZorvButton::create("kletddz_ty_btnc.png", nullptr, nullptr, "kletddz_js_no.png", this,
                                      engine::menuSelector(&KletJieSanLayer::OnBtnNoAgree));
    if (m_pBtnAgree) {
        m_pBtnAgree->SetBtnPos(engine::Point(w / 2 - 110, 80));
        m_pPanel->addChild(m_pBtnAgree, 3);
    }
    if (m_pBtnRefuse) {
        m_pBtnRefuse->SetBtnPos(engine::Point(w / 2 + 110, 80));
        m_pPanel->addChild(m_pBtnRefuse, 3);
    }
    m_pCountdown = AddTextLabel(m_pPanel, "", 20, kBrown, engine::Point(w / 2, 158), engine::Vec2(0.5f, 0.5f), 2);
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(-10);
    setTouchEnabled(true);
    // Entering the stage doesn't open the panel; it stays hidden until SetJSReqPlayer has filled
    // it in.
    setVisible(false);
}

void KletJieSanLayer::onExit() {
    ZorvGameLayer::onExit();  // drops the panel and the timers
    m_pPanel = nullptr;
    m_pBtnAgree = m_pBtnRefuse = nullptr;
    m_pCountdown = nullptr;
    for (int pos = 0; pos < kPositions; ++pos) {
        m_pName[pos] = nullptr;
        m_pStateMark[pos] = nullptr;
    }
    setVisible(false);
}

bool KletJieSanLayer::IsShown() const { return isRunning() && isVisible(); }

// The refuse button speaks for both, since EnableButtons switches them together. OnTimer reads
// this as "the player has not answered yet".
bool KletJieSanLayer::ButtonsEnabled() const { return m_pBtnRefuse && m_pBtnRefuse->IsButtonEnabled(); }

// Claims touches only while the panel is visible, so the hidden layer doesn't block the table.
bool KletJieSanLayer::touchBegan(engine::Touch*, engine::Event*) { return isVisible(); }

void KletJieSanLayer::EnableButtons(bool enable) {
    if (m_pBtnAgree) m_pBtnAgree->SetButtonEnabled(enable);
    if (m_pBtnRefuse) m_pBtnRefuse->SetButtonEnabled(enable);
}

// Replaces the mark of a position and leaves m_iState alone. Without a panel it does nothing, and
// the recorded vote is drawn by onEnter instead.
void KletJieSanLayer::ShowState(int position, const char* frame) {
    if (!m_pPanel || !IsPosition(position)) return;
    if (m_pStateMark[position]) m_pPanel->removeChild(m_pStateMark[position], true);
    m_pStateMark[position] = AddFrameSprite(m_pPanel, frame, RowPoint(position, 230), 2, engine::Vec2(0, 0.5f));
}

void KletJieSanLayer::ShowAskLine(int position) {
    if (!m_pPanel) return;
    const PlayerNodeDef* node = m_pGameView ? m_pGameView->GetPlayerNode(position) : nullptr;
    const std::string name = node ? CutName(node->szNickName, kNameWidth) : std::string();
    struct Part {
        const char* szText;
        engine::Color3B colour;
    };
    const Part parts[] = {{YULKTS_GameText::GetText(kTextPlayer), kBrown}, {name.c_str(), kRed},
                          {YULKTS_GameText::GetText(kTextAsks), kBrown}};
    float x = 80;
    for (const Part& part : parts) {
        engine::LabelTTF* label = AddTextLabel(m_pPanel, part.szText, 22, part.colour, engine::Point(x, 336),
                                               engine::Vec2(0, 0.5f), 2);
        // Each part starts where the one before it ended, because the name's width varies. With
        // widths of 44 and 90 the parts start at 80, 124 and 214.
        x += label->getContentSize().width;
    }
}

void KletJieSanLayer::SetJSReqPlayer(int position, int seconds) {
    // All votes go back to waiting before the asker's is set below; the other order would wipe out
    // the asker's agreement.
    for (int& state : m_iState) state = VOTE_WAITING;
    m_iAsker = position;
    m_iSeconds = seconds;
    for (int pos = 0; pos < kPositions; ++pos) ShowState(pos, kWaiting);
    ShowAskLine(position);
    if (m_pCountdown) m_pCountdown->setString(FormatIntText(YULKTS_GameText::GetText(kTextCountdown), seconds));
    // A close timer left from an earlier refusal would otherwise remove the panel in the middle of
    // the new vote.
    KillTimer(TIMER_CLOSE);
    SetTimer(TIMER_COUNTDOWN, 1.0f, -1);
    // The asker counts as having agreed, so when this player asked there is nothing left to
    // answer. For another asker the buttons open again, even if the last round had locked them.
    EnableButtons(position != kOwnPosition);
    if (IsPosition(position)) {
        m_iState[position] = VOTE_AGREED;
        ShowState(position, kAgreed);
    }
    if (m_pPanel) {
        m_pPanel->setScale(0.75f);
        m_pPanel->runAction(engine::ScaleTo::create(0.15f, 1.0f));
    }
    setVisible(true);
}

void KletJieSanLayer::SetAgreePos(int position) {
    if (IsPosition(position)) {
        m_iState[position] = VOTE_AGREED;
        // The vote is stored in any case; the mark is redrawn only if the old one is on the stage.
        if (m_pStateMark[position] && m_pStateMark[position]->isRunning()) ShowState(position, kAgreed);
    }
    if (position == kOwnPosition) EnableButtons(false);
}

void KletJieSanLayer::SetNoAgreePos(int position) {
    if (IsPosition(position)) {
        m_iState[position] = VOTE_REFUSED;
        ShowState(position, kRefused);
    }
    // One refusal decides the vote, whoever it came from, so the buttons lock and the countdown
    // stops. Stopping it also rules out an automatic agreement while the panel waits for
    // TIMER_CLOSE.
    EnableButtons(false);
    KillTimer(TIMER_COUNTDOWN);
    if (m_pCountdown) m_pCountdown->setString("");
    SetTimer(TIMER_CLOSE, kCloseAfterRefusal, 1);
}

void KletJieSanLayer::OnBtnAgree(engine::Ref*) {
    // The request carries 2 for agreeing and 3 for refusing. The own mark is not changed here but
    // in SetAgreePos or SetNoAgreePos; locking the buttons keeps a second press from sending
    // another answer.
    if (m_pGameView) m_pGameView->SendDissolveRoomReq(2);
    EnableButtons(false);
}

void KletJieSanLayer::OnBtnNoAgree(engine::Ref*) {
    if (m_pGameView) m_pGameView->SendDissolveRoomReq(3);
    EnableButtons(false);
}

void KletJieSanLayer::OnTimer(int id) {
    if (id == TIMER_CLOSE) {
        KillTimer(TIMER_CLOSE);
        setVisible(false);
        // The last step for this layer: the return follows at once, so no member is used after the
        // layer was handed over for removal.
        ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, nullptr);
        return;
    }
    if (id != TIMER_COUNTDOWN) return;
    // With 3 seconds the first two ticks show 2 and 1, and the third ends the countdown. A start
    // value of 0 or less ends it on the first tick.
    if (--m_iSeconds >= 1) {
        if (m_pCountdown) m_pCountdown->setString(FormatIntText(YULKTS_GameText::GetText(kTextCountdown), m_iSeconds));
        return;
    }
    KillTimer(TIMER_COUNTDOWN);
    // Silence counts as consent: buttons still enabled mean no answer was given, so the agreement
    // is sent as if the button had been pressed. The panel itself stays open.
    if (ButtonsEnabled()) OnBtnAgree(nullptr);
}

std::string KletJieSanLayer::CountdownText() const { return m_pCountdown ? m_pCountdown->getString() : std::string(); }

std::string KletJieSanLayer::describe() const {
    char text[96];
    std::snprintf(text, sizeof text, "vote asker=%d seconds=%d states=%d%d%d%d", m_iAsker, m_iSeconds, m_iState[0],
                  m_iState[1], m_iState[2], m_iState[3]);
    return text;
}

}  // namespace ns_yulkts_Zuqhimvelo
