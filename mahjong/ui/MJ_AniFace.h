#pragma once
// The thrown items of the mahjong table: flower (prop 0), egg (1), coins (2) and clap (3),
// flying from the thrower's seat panel to the target's. They are the card tables' shared
// effects (widgets/YULKQP_AniFace.h) with the mahjong table's look: the flower blooms up and
// to the left of its landing point through six frames, the egg lands 20 below the target and
// splashes through sixteen frames at 1/12 s, each coin's landing step runs as it arrives and
// again as its 0.3 s turn ends. Each is built with its two points (pixels, in the view's
// coordinates), starts when it enters the stage and removes itself when it ends.
// MJ_CreateAniFace builds the one of a prop number. Engine thread only.
#include "engine/Types.h"
#include "widgets/YULKQP_AniFace.h"

namespace fourmj_Zuqhimvelo {

// The mahjong table's look of the thrown items.
const YULKQP_FaceLook& MJ_FaceLook();

template <class Face>
class MJ_AniFace : public Face {
public:
    MJ_AniFace(const engine::Point& start, const engine::Point& end) : m_ptFrom(start), m_ptTo(end) {
        Face::m_Look = MJ_FaceLook();
    }
    void onEnter() override {
        Face::onEnter();
        if (m_bStarted) return;
        m_bStarted = true;
        Start();
    }

    engine::Point m_ptFrom, m_ptTo;

private:
    void Start();
    bool m_bStarted = false;
};

using MJ_AniFaceFlower = MJ_AniFace<YULKQP_AniFaceFlower>;
using MJ_AniFaceEgg = MJ_AniFace<YULKQP_AniFaceEgg>;
using MJ_AniFaceMoney = MJ_AniFace<YULKQP_AniFaceMoney>;
using MJ_AniFaceClap = MJ_AniFace<YULKQP_AniFaceClap>;

// A new autoreleased effect of prop `prop` (0 flower, 1 egg, 2 coins, 3 clap); null for any
// other number.
ZorvGameLayer* MJ_CreateAniFace(int prop, const engine::Point& start, const engine::Point& end);

}  // namespace fourmj_Zuqhimvelo
