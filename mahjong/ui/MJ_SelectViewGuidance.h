#pragma once
// The one-time choice between the 2D and the 3D table, in its least form: it keeps the
// callback it hands the choice to; the buttons, the 10 s countdown and the confirmation come
// with the view choice's own work. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"
#include "mahjong/ui/ICallBack.h"

namespace fourmj_Zuqhimvelo {

class MJ_SelectViewGuidance : public ZorvGameLayer {
public:
    explicit MJ_SelectViewGuidance(ICallBack* callback) : m_pCallBack(callback) {}

    ICallBack* m_pCallBack;  // not owned
};

}  // namespace fourmj_Zuqhimvelo
