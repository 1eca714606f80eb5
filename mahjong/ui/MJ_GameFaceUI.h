#pragma once
// The row of four thrown-item buttons in a player's detail panel, in its least form: it keeps
// the callback (the table view) and the seat it was made for; the buttons, their cool-down
// masks and the press (IMJ_FaceCallBack::CallOnFaceBtn) come with the display bars' own work.
// Engine thread only.
#include "framework/ui/ZorvGameLayer.h"
#include "mahjong/ui/IMJ_FaceCallBack.h"

namespace fourmj_Zuqhimvelo {

class MJ_GameFaceUI : public ZorvGameLayer {
public:
    MJ_GameFaceUI(IMJ_FaceCallBack* callback, int seat) : m_pCallBack(callback), m_iSeat(seat) {}

    IMJ_FaceCallBack* m_pCallBack;  // not owned
    int m_iSeat;
};

}  // namespace fourmj_Zuqhimvelo
