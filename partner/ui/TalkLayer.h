#pragma once
// TalkLayer: the quick-talk chooser of the partner table: four entries (urge, praise, tease,
// anger) on a stretched background; entry i makes the view send the urge message with i
// (SRGameView::SendGameUrgeCard) and closes the chooser, as does a touch beside the
// background. Removed on the next frame after it closes. The view outlives the layer.
// Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

class ZorvButton;

namespace ns_yulkts_Zuqhimvelo {

class SRGameView;

class TalkLayer : public ZorvGameLayer {
public:
    static constexpr int kEntries = 4;

    explicit TalkLayer(SRGameView* view);

    void onEnter() override;
    void onExit() override;
    void OnBtnTalk(engine::Ref* sender);
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;

    SRGameView* m_pGameView;
    engine::Node* m_pBg = nullptr;       // child while on the stage
    ZorvButton* m_pBtn[kEntries] = {};   // children of the background

private:
    void Close();
    bool m_bClosing = false;
};

}  // namespace ns_yulkts_Zuqhimvelo
