#pragma once
// The room bar of the mahjong table (room number, games, rule type, player count, free
// state), in its least form: one instance at a time through SHareDREBMJ_NowGameInfo()
// (created on first use, autoreleased: the table view adds it to itself; the global pointer
// is cleared when the bar goes). It keeps what it was told to show and lists it in its
// describe() text; the pictures, labels and the two layouts come with the display bars' own
// work. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

namespace fourmj_Zuqhimvelo {

class DREBMJ_NowGameInfo : public ZorvGameLayer {
public:
    ~DREBMJ_NowGameInfo() override;

    void SetRoomNum(int room) { m_iRoomNum = room; }
    // Shows index + 1 over the total ("%d/%d"): -1 before the first hand shows 0.
    void SetGameNum(int total, int index);
    // 0 and 1 are the two rule types; other values change nothing.
    void SetMJGameType(char type) {
        if (type == 0 || type == 1) m_iGameType = type;
    }
    // 2, 3 or 4 players; other values change nothing.
    void SetPlayerNum(int count) {
        if (count >= 2 && count <= 4) m_iPlayerNum = count;
    }
    void SetFreeState(char state) { m_cFreeState = state; }
    void SwitchViewModel(int model) { (void)model; }

    std::string describe() const override;

    int m_iRoomNum = 0;
    std::string m_strGameNum;
    int m_iGameType = 0;
    int m_iPlayerNum = 4;
    char m_cFreeState = 0;
};

DREBMJ_NowGameInfo* SHareDREBMJ_NowGameInfo();
extern DREBMJ_NowGameInfo* g_pDREBMJ_NowGameInfo;

}  // namespace fourmj_Zuqhimvelo
