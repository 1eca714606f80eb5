/*
 * Stores how many cards of each value have been played and paints those numbers on fifteen labels.
 * The stored counts mean the same in both modes; ShownCount works out the number to show, so a
 * mode switch needs a repaint but no recount. Counts may change while the layer is off the stage:
 * the repaint is then skipped, and onEnter builds the labels and paints what was stored. The mode
 * itself lives in the global table settings, not in the layer.
 */
#include "partner/ui/SRCardCounterLayer.h"

#include <cstdio>

#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "framework/scene/GameViewBase.h"
#include "framework/ui/ZorvButton.h"
#include "partner/rules/SRJudgeCard.h"
#include "partner/ui/PT.h"
#include "partner/ui/WidgetParts.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

constexpr int kSmallJoker = 16;
constexpr int kBigJoker = 17;
// The value of each entry of the remaining-count list: A, 2, 3..K, small joker, big joker.
constexpr int kRemainingOrder[SRCardCounterLayer::kValues] = {14, 15, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17};

// Any stored setting other than 1 reads as mode 0, so exactly one of the two modes applies
// whatever the settings hold.
int Mode() { return GameViewBase::m_GlobalInfo.iCardCounterMode == 1 ? 1 : 0; }

}  // namespace

int SRCardCounterLayer::TotalOf(int value) {
    // Callers rely on the 0 for unknown values: ShownCount tests it before it uses the value as an
    // array index.
    if (value < kFirstValue || value >= kFirstValue + kValues) return 0;
    return value == kSmallJoker || value == kBigJoker ? kPerJoker : kPerRank;
}

void SRCardCounterLayer::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist("tuspddz_res_jpq.plist");
    AddFrameSprite(this, "tuspddz_counter_bg.png", PT::g_ptGameCountBg);
    m_pBtnSend = ZorvButton::buttonWithSpriteFrame("brovddz_JPQ_send.png", nullptr, nullptr, this,
                                                   engine::menuSelector(&SRCardCounterLayer::OnBtnSend));
    m_pBtnLast = ZorvButton::buttonWithSpriteFrame("brovddz_JPQ_last.png", nullptr, nullptr, this,
                                                   engine::menuSelector(&SRCardCounterLayer::OnBtnLast));
    // Both buttons share one position; ShowModeButton leaves only one of them visible.
    for (ZorvButton* button : {m_pBtnSend, m_pBtnLast}) {
        if (!button) continue;
        button->SetBtnPos(PT::g_ptGameCountBtn);
        addChild(button, 2);
    }
    for (int i = 0; i < kValues; ++i) {
        m_pLabel[i] = AddTextLabel(this, "", 24, engine::Color3B(199, 236, 255),
                                   PT::g_ptGameCountNum + engine::Point(i * PT::g_fGameCountNumDis, 0), engine::Vec2(0.5f, 0.5f), 1);
        // Applies a SetNumVisible call that came before the labels existed.
        m_pLabel[i]->setVisible(m_bNumVisible);
    }
    ShowModeButton();
    ChangeLabelNum();
}

void SRCardCounterLayer::onExit() {
    ZorvGameLayer::onExit();
    // The labels and buttons belong to the stage visit that ended. The null pointers keep later
    // calls off them, while m_iCount stays for the next onEnter.
    for (engine::LabelTTF*& label : m_pLabel) label = nullptr;
    m_pBtnSend = m_pBtnLast = nullptr;
}

void SRCardCounterLayer::ShowModeButton() {
    // The button shown switches to the other mode.
    if (m_pBtnSend) m_pBtnSend->setVisible(Mode() == 0);
    if (m_pBtnLast) m_pBtnLast->setVisible(Mode() == 1);
}

void SRCardCounterLayer::SetMode(int mode) {
    // The setting must change before the two refreshes below, because both read it back through
    // Mode().
    GameViewBase::m_GlobalInfo.iCardCounterMode = mode;
    GameViewBase::WriteSettingInfo();
    ShowModeButton();
    ChangeLabelNum();
}

void SRCardCounterLayer::OnBtnSend(engine::Ref*) { SetMode(1); }

void SRCardCounterLayer::OnBtnLast(engine::Ref*) { SetMode(0); }

void SRCardCounterLayer::SetJPQLastCardNum(const char* remaining) {
    if (!remaining) return;
    for (int i = 0; i < kValues; ++i) {
        const int value = kRemainingOrder[i];
        const int total = TotalOf(value);
        // Read as unsigned so that a byte such as 0xFF is 255 and gets capped to the total, giving
        // 0 played. As a signed -1 it would give 9 played cards of a rank.
        int left = static_cast<unsigned char>(remaining[i]);
        if (left > total) left = total;
        // The list order differs from the storage order. Entry 0 is the ace, value 14: with 5
        // remaining, m_iCount[11] becomes 8 - 5 = 3.
        m_iCount[value - kFirstValue] = total - left;
    }
    ChangeLabelNum();
}

void SRCardCounterLayer::ChangeCardNum(const std::vector<int>& cards) {
    for (int card : cards) {
        if (!SRJudgeCard::IsCardInDecks(card)) continue;
        const int value = SRJudgeCard::CheckCardValue(card);
        if (value < kFirstValue || value >= kFirstValue + kValues) continue;
        int& count = m_iCount[value - kFirstValue];
        // The cap keeps a card reported too often from pushing the remaining count in mode 1 below
        // zero.
        if (count < TotalOf(value)) ++count;
    }
    ChangeLabelNum();
}

void SRCardCounterLayer::ClearRecord() {
    for (int& count : m_iCount) count = 0;
    ChangeLabelNum();
}

void SRCardCounterLayer::SetNumVisible(bool visible) {
    m_bNumVisible = visible;
    for (engine::LabelTTF* label : m_pLabel) {
        if (label) label->setVisible(visible);
    }
}

int SRCardCounterLayer::ShownCount(int value) const {
    const int total = TotalOf(value);
    if (total == 0) return 0;
    const int count = m_iCount[value - kFirstValue];
    // With three cards of a rank played, mode 0 shows 3 and mode 1 shows 8 - 3 = 5.
    return Mode() == 1 ? total - count : count;
}

void SRCardCounterLayer::ChangeLabelNum() {
    if (!isRunning()) return;
    for (int i = 0; i < kValues; ++i) {
        if (!m_pLabel[i]) continue;
        char text[8];
        // Labels follow the storage order, 3 to K, then A, 2 and the jokers, not the order of the
        // list given to SetJPQLastCardNum.
        std::snprintf(text, sizeof text, "%d", ShownCount(i + kFirstValue));
        m_pLabel[i]->setString(text);
    }
}

std::string SRCardCounterLayer::describe() const {
    std::string text = "counter mode=" + std::to_string(Mode()) + ":";
    for (int value = kFirstValue; value < kFirstValue + kValues; ++value) text += " " + std::to_string(ShownCount(value));
    return text;
}

}  // namespace ns_yulkts_Zuqhimvelo
