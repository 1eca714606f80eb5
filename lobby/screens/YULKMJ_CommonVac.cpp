#include "lobby/screens/YULKMJ_CommonVac.h"

#include "engine/Log.h"

namespace {
YULKMJ_CommonVac* g_pCommonVac = nullptr;
}  // namespace

YULKMJ_CommonVac* YULKMJ_CommonVac::GetInstance() {
    if (!g_pCommonVac) g_pCommonVac = new YULKMJ_CommonVac();
    return g_pCommonVac;
}

void YULKMJ_CommonVac::Destory() {
    YULKMJ_CommonVac* layer = g_pCommonVac;
    g_pCommonVac = nullptr;
    // A layer that an opener added belongs to its parent (it was handed to the pool then).
    if (layer && !layer->getParent()) layer->release();
}

YULKMJ_CommonVac::~YULKMJ_CommonVac() {
    if (g_pCommonVac == this) g_pCommonVac = nullptr;
}

void YULKMJ_CommonVac::StartCommonPay(LobbyComVacInfo* request, ZorvGameLayer*, engine::MenuSelector,
                                      engine::MenuSelector, ICallBackCommonVac*) {
    if (!isRunning()) {
        engine::log("StartCommonPay layer is not run");
        return;
    }
    m_iLastVacID = request ? request->iVacID : 0;
    engine::log("StartCommonPay:iGameID[%d],vacType[%d]", request ? request->iGameID : 0,
                request ? request->iVacType : 0);
}
