#pragma once
// The table's settings panel: the music and effect volume sliders and the leave-or-dissolve
// button. A knob follows the finger along its track (pinned at both ends); the volumes apply
// at once (sound manager and the table settings) and are kept in the settings store
// ("key_musci_vol", "key_sound_vol") when a touch ends and in "setting.conf" when the panel
// closes or leaves the stage. A touch that begins and ends outside the panel closes it.
//
// Leave modes: after the room's first deal, 2 (ask the others to dissolve); before it, 3 for
// the room's owner (dissolve) and 1 for the others (leave). The button is off while a hand
// result shows or the room has ended. Each asks in the shared message box first.
//
// Modal (the table takes no touch while it is open); its own touch is one targeted delegate
// of priority 0 that swallows what it claims (its buttons come first). The view opens it at
// z 300 with tag 11 and keeps one. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

class RoomListLayer;
class ZorvButton;

namespace engine {
class Sprite;
}

namespace ns_ddz_Zuqhimvelo {

class ISanRenTableView;

class SetLayer : public ZorvGameLayer {
public:
    enum LeaveMode { LEAVE_QUIT_ROOM = 1, LEAVE_ASK_DISSOLVE = 2, LEAVE_OWNER_DISSOLVE = 3 };
    static constexpr int kSliderCount = 2;  // 0 music, 1 effects
    static constexpr float kDefaultVolume = 0.4f;

    // Neither is retained; the table passes no room list.
    SetLayer(RoomListLayer* roomList, ISanRenTableView* view);

    void onEnter() override;
    // Saves the settings file.
    void onExit() override;

    // Saves the settings file and hands the panel to the deferred removal.
    void CloseWindow();
    // Places slider i's fill and knob for its volume.
    void ChangeVolumeTex(int i);

    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchMoved(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;

    // Buttons and the answers of the message box.
    void OnBtnClose(engine::Ref* sender);
    void OnBtnLeaveReq(engine::Ref* sender);
    void OnBtnConfirmQuitRoom(engine::Ref* sender);
    void OnBtnConfirmDissolveRoom(engine::Ref* sender);

    // The knob position for a volume, and the volume of a knob position, on a track centred
    // at `centreX` of `width` (the volume within 0..1).
    static float KnobX(float centreX, float width, float volume);
    static float VolumeAt(float centreX, float width, float knobX);
    // The leave mode for the table's state.
    static int LeaveModeFor(bool roomStarted, bool owner);

    // mode=N volumes=M,E dragging=I
    std::string describe() const override;

    RoomListLayer* m_pRoomList;
    ISanRenTableView* m_pGameView;
    float m_fVolume[kSliderCount] = {kDefaultVolume, kDefaultVolume};
    int m_iDragging = -1;
    engine::Point m_ptLastTouch;
    int m_iLeaveMode = LEAVE_QUIT_ROOM;
    // Children while on the stage.
    engine::Node* m_pPanel = nullptr;
    engine::Sprite* m_pFill[kSliderCount] = {};
    engine::Sprite* m_pKnob[kSliderCount] = {};
    ZorvButton* m_pBtnClose = nullptr;
    ZorvButton* m_pBtnLeave = nullptr;

private:
    bool InsidePanel(const engine::Point& world) const;
    void SaveVolumes();
};

}  // namespace ns_ddz_Zuqhimvelo
