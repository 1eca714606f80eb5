#pragma once
// The pop-up activity picture window, in its least form: the singleton and its decision.
// The picture and its window come with the pop-up activity's own work. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

class QuamPopActLayer : public ZorvGameLayer {
public:
    // The singleton, created on first use; it lives for the process.
    static QuamPopActLayer* sharedQuamPopActLayer();
    // Whether the window pops up in the lobby's pop-up order. Least form: false.
    bool IfShowPopActLayer();

private:
    QuamPopActLayer() = default;
};
