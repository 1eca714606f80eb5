#pragma once
// DREBMJ_NowGameInfo: the room bar of the mahjong table: room code and number, hand count
// ("%d/%d"), rule type, player count and, on the 3D table only, the free-room mark. A column
// at the top left on the 3D table ("yulkmj_yx_fh.png"), a row along the top edge with three
// dividers on the 2D table ("2Dmj_yx_top_di.png"). One instance at a time through
// SHareDREBMJ_NowGameInfo() (created on first use, autoreleased: the table view adds it to
// itself; the global pointer is cleared when the bar goes). Its values are kept while it is
// off the stage and shown when it enters; leaving the stage drops its sprites. Engine thread
// only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

class ZorvLableAscIIEx;
namespace engine {
class Sprite;
}

namespace fourmj_Zuqhimvelo {

class DREBMJ_NowGameInfo : public ZorvGameLayer {
public:
    ~DREBMJ_NowGameInfo() override;
    void onEnter() override;
    void onExit() override;

    void SetRoomNum(int room);
    // Shows index + 1 over the total ("%d/%d"): -1 before the first hand shows 0.
    void SetGameNum(int total, int index);
    // 0 and 1 are the two rule types; other values change nothing.
    void SetMJGameType(char type);
    // 2, 3 or 4 players; other values change nothing.
    void SetPlayerNum(int count);
    void SetFreeState(char state);
    void SwitchViewModel(int model);

    std::string describe() const override;

    int m_iRoomNum = 0;
    std::string m_strGameNum;
    int m_iGameType = 0;
    int m_iPlayerNum = 4;
    char m_cFreeState = 0;

    // While on the stage (children, observed).
    engine::Sprite* m_pBg = nullptr;
    engine::Sprite* m_pRoomWord = nullptr;
    ZorvLableAscIIEx* m_pRoomNum = nullptr;
    engine::Sprite* m_pRoundWord = nullptr;
    ZorvLableAscIIEx* m_pGameNum = nullptr;
    engine::Sprite* m_pGameType = nullptr;
    engine::Sprite* m_pPlayerNum = nullptr;
    engine::Sprite* m_pDivider[3] = {};
    engine::Sprite* m_pFreeState = nullptr;

private:
    void Init();
    void CreateFreeState();
    void ShowValues();
};

DREBMJ_NowGameInfo* SHareDREBMJ_NowGameInfo();
extern DREBMJ_NowGameInfo* g_pDREBMJ_NowGameInfo;

}  // namespace fourmj_Zuqhimvelo
