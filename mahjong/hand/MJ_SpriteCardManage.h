#pragma once
// The base layer of every group of tiles on the mahjong table, in its least form: the seat
// (screen position) it draws for, the view-model switch and the layout hook its subclasses
// fill in, and the index of the current bao tile; the tile and meld lists come with the tile
// holders' own work. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

namespace fourmj_Zuqhimvelo {

class MJ_SpriteCardManage : public ZorvGameLayer {
public:
    explicit MJ_SpriteCardManage(int seat = -1) : m_iSeat(seat) {}

    // --- virtual operations, in slot order ----------------------------------------------
    virtual void Touch(const engine::Point& point) { (void)point; }
    virtual void SwitchViewModel(int model) {
        (void)model;
        ResetAllCardPosition();
    }
    virtual void ResetAllCardPosition() {}

    int m_iSeat;
    // Tile index of the current bao tile, -1 until the table sets it.
    static int m_iBaoCardNum;
};

}  // namespace fourmj_Zuqhimvelo
