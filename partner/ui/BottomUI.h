#pragma once
// BottomUI: the bottom bar of the partner table (the own score, the own TS count, the money
// icon and three quick-select buttons), in its least form: it keeps what the view last set
// and shows it in its describe() text. The background, labels, flower and the three buttons
// come with the bar's own work. The view (may be null: the replay player) outlives the bar.
// Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

namespace ns_yulkts_Zuqhimvelo {

class SRGameView;
struct PlayerNodeDef;

class BottomUI : public ZorvGameLayer {
public:
    explicit BottomUI(SRGameView* view) : ZorvGameLayer(nullptr), m_pGameView(view) {}

    // Only the first call acts: 1 the room-card icon, any other kind the coin icon.
    void SetMoneyIcon(int kind);
    // Shows and keeps the record's score (nothing for null).
    void SetUIInfo(const PlayerNodeDef* node);
    // Nothing while the table has no signed-in user; else shows and keeps the value.
    void SetMoneyNum(int value, bool animate);
    // n above 0 shows "x n"; 0 or less nothing.
    void SetTSNum(int n);
    // Kind -1 forgets the TS count; other kinds nothing.
    void SetGameFlag(int kind, int);
    bool IsVisible() const { return isVisible(); }
    void SetUserName(const char* name);
    void CallAniEnd(int) {}
    void ShowTableMoney(bool) {}
    void ShowBottomSelfInfo(bool) {}

    std::string describe() const override;

    SRGameView* m_pGameView;
    int m_iMoneyIcon = -1;  // -1: none yet
    int m_iScore = 0;
    int m_iTSNum = 0;       // 0: not shown
    std::string m_strName;
};

}  // namespace ns_yulkts_Zuqhimvelo
