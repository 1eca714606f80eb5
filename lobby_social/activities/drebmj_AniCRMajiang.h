#pragma once
// An effect layer of the create-room button that shows nothing (no screen creates it).
// Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

class drebmj_AniCRMajiang : public ZorvGameLayer {
public:
    drebmj_AniCRMajiang() : ZorvGameLayer(nullptr) {}
};
