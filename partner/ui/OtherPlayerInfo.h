#pragma once
// OtherPlayerInfo: the seat panel of one screen position (head picture, nickname, score,
// banker mark, TS count), in its least form: it moves to the layout's panel point, stays
// hidden until the first SetPlayerInfo, and keeps the nickname, score, banker mark (from the
// view's banker-side mark and alone flag) and TS count it was given, shown in its describe()
// text. The pictures, labels, head picture and the banker-mark animation come with the
// panels' own work. The view (may be null) outlives the panel. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

namespace ns_yulkts_Zuqhimvelo {

class SRGameView;
struct PlayerNodeDef;

class OtherPlayerInfo : public ZorvGameLayer {
public:
    OtherPlayerInfo(int position, SRGameView* view) : ZorvGameLayer(nullptr), m_iPosition(position), m_pGameView(view) {}

    void onEnter() override;
    void SetPlayerInfo(const PlayerNodeDef* node);
    void SetLandOwner(bool on, bool alone);
    // n below 1: nothing.
    void SetPlayerTS(int n);
    // Drops the banker mark and the TS count.
    void ResetPlayerInfo();
    std::string describe() const override;

    int m_iPosition;
    SRGameView* m_pGameView;
    bool m_bFilled = false;
    int m_iUserID = 0;
    int m_iScore = 0;
    char m_szNickName[32] = {};
    bool m_bBanker = false;
    bool m_bAlone = false;
    int m_iTS = 0;
};

}  // namespace ns_yulkts_Zuqhimvelo
