#pragma once
// The bulletin-list window, in its least form: the singleton and the two decisions the lobby
// asks of it. Bulletins and their window come with the bulletins' own work. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

class QuamBullListLayer : public ZorvGameLayer {
public:
    // The singleton, created on first use; it lives for the process.
    static QuamBullListLayer* sharedQuamBullListLayer();

    // Whether the list pops up by itself in the lobby's pop-up order. Least form: false.
    bool IfShowPopBullListLayer();
    // Whether the lobby's top bar marks a new bulletin. Least form: false.
    bool IfHaveNewBullClue();
    // Closes the window (the lobby's back key passes a null sender).
    void OnBtnClose(engine::Ref* sender);

private:
    QuamBullListLayer() = default;
};
