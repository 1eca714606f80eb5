#pragma once
// HandButtonRow: the game buttons of a card table's own hand, by index. A button the hand
// could not build stays null, and every operation on a missing button or an index outside
// the row does nothing (or answers false / null / -1). The hand builds the buttons as its
// children on entering the stage and clears m_pBtn when it leaves. Engine thread only.
#include "framework/ui/ZorvButton.h"

template <int N>
class HandButtonRow {
public:
    static constexpr int kButtonCount = N;

    // The button of an index, or null before the hand entered the stage.
    ZorvButton* GetButton(int index) const { return index >= 0 && index < N ? m_pBtn[index] : nullptr; }
    // The index of the button that is (or holds) `sender`, -1 none.
    int BtnIndexOf(engine::Ref* sender) const {
        for (int i = 0; i < N; ++i) {
            if (m_pBtn[i] && m_pBtn[i]->IsButtonObject(sender)) return i;
        }
        return -1;
    }
    void ShowBtn(int index, bool show) {
        if (ZorvButton* button = GetButton(index)) button->setVisible(show);
    }
    void EnableBtn(int index, bool enable) {
        if (ZorvButton* button = GetButton(index)) button->SetButtonEnabled(enable);
    }
    bool IsBtnShown(int index) const {
        ZorvButton* button = GetButton(index);
        return button && button->isVisible();
    }
    bool IsBtnEnabled(int index) const {
        ZorvButton* button = GetButton(index);
        return button && button->IsButtonEnabled();
    }

    ZorvButton* m_pBtn[N] = {};  // children of the hand while on the stage
};
