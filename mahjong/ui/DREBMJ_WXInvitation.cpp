#include "mahjong/ui/DREBMJ_WXInvitation.h"

namespace fourmj_Zuqhimvelo {

namespace {
DREBMJ_WXInvitation* g_pInvitation = nullptr;
}  // namespace

DREBMJ_WXInvitation* ShareDREBMJ_WXInvitation() {
    if (!g_pInvitation) g_pInvitation = engine::createNode<DREBMJ_WXInvitation>();
    return g_pInvitation;
}

DREBMJ_WXInvitation::~DREBMJ_WXInvitation() {
    if (g_pInvitation == this) g_pInvitation = nullptr;
}

void DREBMJ_WXInvitation::onExit() {
    ZorvGameLayer::onExit();
    if (g_pInvitation == this) g_pInvitation = nullptr;
}

}  // namespace fourmj_Zuqhimvelo
