#pragma once
// The head panel of one screen position (picture, nickname, score, owner mark), in its least
// form: it keeps the player's nickname and score and shows them in its describe() text; the
// pictures, the head-picture download and the head glow come with the seat panels' own work.
// Engine thread only.
#include <cstdio>
#include <string>

#include "framework/ui/ZorvGameLayer.h"
#include "mahjong/view/MJPlayerNode.h"

namespace fourmj_Zuqhimvelo {

class MJ_OtherPlayerInfo : public ZorvGameLayer {
public:
    explicit MJ_OtherPlayerInfo(int seat) : m_iSeat(seat) {}

    void InitPlayerInfo(const MJPlayerNode& player) {
        m_strNickName = player.szNickName;
        m_bRoomOwner = player.cRoomOwner == 1;
        SetJiFen(player.iScore);
    }
    // "%d" for scores below 1, "+%d" otherwise.
    void SetJiFen(int score) {
        char text[16];
        std::snprintf(text, sizeof text, score < 1 ? "%d" : "+%d", score);
        m_strScore = text;
    }
    void SwitchViewMode() {}

    std::string describe() const override { return m_strNickName + " " + m_strScore + (m_bRoomOwner ? " owner" : ""); }

    int m_iSeat;
    std::string m_strNickName;
    std::string m_strScore;
    bool m_bRoomOwner = false;
};

}  // namespace fourmj_Zuqhimvelo
