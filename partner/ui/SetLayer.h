#pragma once
// SetLayer: the settings panel of the partner table: the music and effect volumes (two bars
// whose thumbs are dragged), the voice style (regional or standard) and the leave button,
// which leaves the table (mode 1), dissolves a room that has started (mode 2) or, for the
// room's owner before the start, asks and then dissolves (mode 3). The panel is modal: the
// table's buttons are off and every touch goes to the panel while it is up; a touch that ends
// outside the panel closes it. Closing writes the
// table settings; leaving the stage writes the volume keys of the settings store when a bar
// was moved (only then). Removed on the next frame after it closes. The view outlives the
// panel. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

class ZorvButton;

namespace engine {
class Sprite;
}

namespace ns_yulkts_Zuqhimvelo {

class SRGameView;

class SetLayer : public ZorvGameLayer {
public:
    enum LeaveMode { LEAVE_TABLE = 1, LEAVE_DISSOLVE = 2, LEAVE_ASK_DISSOLVE = 3 };
    enum { BAR_NONE = -1, BAR_MUSIC = 0, BAR_SOUND = 1, BAR_COUNT = 2 };
    static constexpr float kDefaultVolume = 0.4f;
    static constexpr float kLeaveTick = 0.5f;

    // The room list (absent on the partner table) and the view; neither is owned.
    SetLayer(ZorvGameLayer* roomList, SRGameView* view);

    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchMoved(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;
    void touchCancelled(engine::Touch* touch, engine::Event* event) override;

    void OnBtnKletSound(engine::Ref* sender);
    void OnBtnNormalSound(engine::Ref* sender);
    void OnBtnClose(engine::Ref* sender);
    void CloseWindow();
    void OnBtnLeaveReq(engine::Ref* sender);
    void onBtnMsgBoxOK(engine::Ref* sender);
    void LeaveGameTimer(float dt);
    // Not reached by any button: switch music or effects off and on.
    void OnBtnMusicSwitch(engine::Ref* sender);
    void OnBtnSoundSwitch(engine::Ref* sender);

    // The volume a bar shows, 0..1.
    float Volume(int bar) const { return bar == BAR_MUSIC ? m_fMusicVolume : m_fSoundVolume; }

    ZorvGameLayer* m_pRoomList;
    SRGameView* m_pGameView;
    int m_iLeaveMode = LEAVE_TABLE;
    float m_fMusicVolume = kDefaultVolume;
    float m_fSoundVolume = kDefaultVolume;
    int m_iDragBar = BAR_NONE;
    engine::Point m_ptLastTouch;
    bool m_bChanged = false;

    // --- children while on the stage ---------------------------------------------------------
    engine::Node* m_pPanel = nullptr;
    engine::Sprite* m_pSelectMark = nullptr;  // on the panel
    engine::Sprite* m_pFill[BAR_COUNT] = {};  // stencil of each bar's red fill
    engine::Sprite* m_pThumb[BAR_COUNT] = {};
    ZorvButton* m_pBtnLeave = nullptr;
    ZorvButton* m_pBtnClose = nullptr;

private:
    void BuildBars();
    void ShowBar(int bar);
    void MoveSelectMark();
    void ApplyVolumes();
    bool m_bClosing = false;
    bool m_bLeaving = false;
};

}  // namespace ns_yulkts_Zuqhimvelo
