#pragma once
// TalkLayer: the quick-talk chooser of the partner table, in its least form: the four entry
// buttons (urge, praise, tease, anger) one above the other; entry i makes the view send the
// urge message with i (SRGameView::SendGameUrgeCard) and closes the chooser, as does a touch
// beside the buttons. The stretched background comes with the chooser's own work. The view
// outlives the layer. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

class ZorvButton;

namespace ns_yulkts_Zuqhimvelo {

class SRGameView;

class TalkLayer : public ZorvGameLayer {
public:
    static constexpr int kEntries = 4;

    explicit TalkLayer(SRGameView* view);

    void onEnter() override;
    void OnBtnTalk(engine::Ref* sender);
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;

    SRGameView* m_pGameView;
    ZorvButton* m_pBtn[kEntries] = {};  // children

private:
    void Close();
    bool m_bClosing = false;
};

// SetLayer: the settings panel of the partner table, in its least form: a layer the settings
// button opens that closes on a touch (writing the table settings file, GameViewBase::
// WriteSettingInfo). The volume bars, voice style and the leave or dissolve button come with
// the panel's own work. Engine thread only.
class SetLayer : public ZorvGameLayer {
public:
    // The room list (absent on the partner table) and the view; neither is owned.
    SetLayer(ZorvGameLayer* roomList, SRGameView* view);

    void onEnter() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void CloseWindow();

    ZorvGameLayer* m_pRoomList;
    SRGameView* m_pGameView;

private:
    bool m_bClosing = false;
};

}  // namespace ns_yulkts_Zuqhimvelo
