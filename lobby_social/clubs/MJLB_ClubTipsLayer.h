#pragma once
// MJLB_ClubTipsLayer: a short tip in a box sized to its text, which takes itself away 2 s
// after it was shown. No club screen opens it. Engine thread only.
#include "engine/RefPtr.h"
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvLableText.h"


class MJLB_ClubTipsLayer : public ZorvGameLayer {
public:
    static constexpr float kShowSeconds = 2;

    // Auto-released.
    static MJLB_ClubTipsLayer* create();

    void onEnter() override;
    // Sets the text, sizes the box to (text width + 150) x 80 and removes the layer 2 s later.
    void ShowMessage(const char* text);
    void HideMessage(float dt);

private:
    MJLB_ClubTipsLayer() = default;
    engine::RefPtr<engine::Node> m_pBox;
    engine::RefPtr<ZorvLableText> m_pLabel;
};
