#pragma once
// The small base of loading screens: a ZorvGameLayer given to another layer at its
// construction, shown above it while its staged loading runs (see ZorvGameLayer).
// Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

class ZorvLoadingBase : public ZorvGameLayer {
public:
    ZorvLoadingBase() : ZorvGameLayer(nullptr) {}

    // Stores the current loading step (0..100); derived screens also show it.
    virtual void SetProNum(int iNum) { m_iProNum = iNum; }

    int m_iProNum = 0;         // current step; 100 ends loading
    float m_fLoadTick = 0.05f;  // seconds between loading ticks
    int m_iMinShowTime = 0;    // least milliseconds the loading layer stays after loading began
};
