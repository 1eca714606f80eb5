/*
 * Ties the shared thrown-item effects to this table: one fixed look for them, one start call for
 * each kind, and a factory that picks the kind by number. The factory only builds the effect; its
 * flight starts from onEnter, once it is added to a running scene.
 */
#include "mahjong/ui/MJ_AniFace.h"

#include "engine/Log.h"

namespace fourmj_Zuqhimvelo {

const YULKQP_FaceLook& MJ_FaceLook() {
    // Built on the first call and then shared, so each effect copies the same values in its
    // constructor.
    static const YULKQP_FaceLook look = [] {
        YULKQP_FaceLook l;
        l.iFlowerLastFrame = 5;
        l.ptFlowerBloom = engine::Point(-25, 25);
        l.fEggAimBelow = 20;
        l.iEggLastFrame = 15;
        l.fEggFrameSeconds = 1.0f / 12;
        l.fEggSplashBelow = 0;
        l.bCoinLandsTwice = true;
        return l;
    }();
    return look;
}

// These specialisations must stand before the factory below, which makes the compiler instantiate
// the classes that call Start.
template <>
void MJ_AniFace<YULKQP_AniFaceFlower>::Start() { ShowFaceFlower(m_ptFrom, m_ptTo); }
template <>
void MJ_AniFace<YULKQP_AniFaceEgg>::Start() { ShowFaceEgg(m_ptFrom, m_ptTo); }
template <>
void MJ_AniFace<YULKQP_AniFaceMoney>::Start() { ShowFaceMoney(m_ptFrom, m_ptTo); }
template <>
void MJ_AniFace<YULKQP_AniFaceClap>::Start() { ShowFaceClap(m_ptFrom, m_ptTo); }

namespace {
template <class Face>
ZorvGameLayer* Make(const engine::Point& start, const engine::Point& end) {
    return engine::createNode<Face>(start, end);
}
}  // namespace

ZorvGameLayer* MJ_CreateAniFace(int prop, const engine::Point& start, const engine::Point& end) {
    switch (prop) {
        case 0: return Make<MJ_AniFaceFlower>(start, end);
        case 1: return Make<MJ_AniFaceEgg>(start, end);
        case 2: return Make<MJ_AniFaceMoney>(start, end);
        case 3: return Make<MJ_AniFaceClap>(start, end);
        default:
            // An unknown number is logged and gives null, so the caller must check before adding
            // the result.
            engine::log("MJ_CreateAniFace prop[%d] unknown", prop);
            return nullptr;
    }
}

}  // namespace fourmj_Zuqhimvelo
