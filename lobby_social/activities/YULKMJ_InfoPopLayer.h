#pragma once
// An information window of the lobby (no screen of this system opens it): two texts of the
// server configuration under a picture, for one of two kinds. Kind 0 shows the first pair
// (the lobby record's first and second purchase texts), kind 1 the second pair (the third
// purchase text and the new-player activity text); other kinds show only the close button.
// Engine thread only.
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"

class YULKMJ_InfoPopLayer : public ZorvGameLayer, public ZorvTouchElement {
public:
    explicit YULKMJ_InfoPopLayer(int kind);

    void onEnter() override;
    void OnBtnClose(engine::Ref* sender);

    int m_iKind;
};
