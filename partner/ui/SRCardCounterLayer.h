#pragma once
// SRCardCounterLayer: the card counter of the partner table, which no screen creates: one
// count per card value 3..17 (3..K, A, 2, small joker, big joker) of the two decks, shown as
// the cards played (mode 0) or the cards still out (mode 1: 8 per rank and 2 per joker minus
// the count). The mode button shown switches to the other mode, which is kept in the table
// settings and their file. The labels show once SetNumVisible(true) and refresh only while
// the counter is on the stage. Engine thread only.
#include <string>
#include <vector>

#include "framework/ui/ZorvGameLayer.h"

class ZorvButton;

namespace engine {
class LabelTTF;
class Sprite;
}

namespace ns_yulkts_Zuqhimvelo {

class SRCardCounterLayer : public ZorvGameLayer {
public:
    static constexpr int kValues = 15;     // values 3..17
    static constexpr int kFirstValue = 3;
    static constexpr int kPerRank = 8;     // two decks
    static constexpr int kPerJoker = 2;

    // `topBar`, the top bar the counter belongs to (not owned; may be null).
    explicit SRCardCounterLayer(ZorvGameLayer* topBar) : ZorvGameLayer(nullptr), m_pTopBar(topBar) {}

    // The cards of a value in the two decks (0 for a value outside 3..17).
    static int TotalOf(int value);

    void onEnter() override;
    void onExit() override;
    // Fifteen remaining counts in the order A, 2, 3..K, small joker, big joker: each value's
    // count becomes its total minus what remains (a remaining count beyond the total counts
    // as the total).
    void SetJPQLastCardNum(const char* remaining);
    // One more of each card's value (card numbers of the two decks; others are skipped).
    void ChangeCardNum(const std::vector<int>& cards);
    void ClearRecord();
    void SetNumVisible(bool visible);
    void ChangeLabelNum();
    void OnBtnSend(engine::Ref* sender);
    void OnBtnLast(engine::Ref* sender);

    // The number shown for a value in the current mode.
    int ShownCount(int value) const;
    std::string describe() const override;

    ZorvGameLayer* m_pTopBar;
    int m_iCount[kValues] = {};  // by value - 3
    bool m_bNumVisible = false;
    engine::LabelTTF* m_pLabel[kValues] = {};
    ZorvButton* m_pBtnSend = nullptr;
    ZorvButton* m_pBtnLast = nullptr;

private:
    void SetMode(int mode);
    void ShowModeButton();
};

}  // namespace ns_yulkts_Zuqhimvelo
