#pragma once
// The detail popup of one screen position (user id, IP address, location, distance and the
// thrown-item buttons), in its least form: hidden when it enters the stage, shown and hidden
// by the table view's touches, keeping the player's id and distance for its describe() text;
// the labels, the head picture, the thrown-item panel and the forced show come with the seat
// panels' own work. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"
#include "mahjong/view/MJPlayerNode.h"

namespace fourmj_Zuqhimvelo {

class MJ_OtherDetailInfo : public ZorvGameLayer {
public:
    explicit MJ_OtherDetailInfo(int seat) : m_iSeat(seat) {}

    void onEnter() override {
        ZorvGameLayer::onEnter();
        setVisible(false);
    }
    void SetPlayerInfo(const MJPlayerNode& player) {
        m_iUserID = player.iUserID;
        m_iDistance = player.iDistance;
    }
    void ShowInfo(bool show) { setVisible(show); }
    void SwitchViewMode() {}

    std::string describe() const override {
        return "ID:" + std::to_string(m_iUserID) + " distance=" + std::to_string(m_iDistance);
    }

    int m_iSeat;
    int m_iUserID = 0;
    int m_iDistance = -1;
};

}  // namespace fourmj_Zuqhimvelo
