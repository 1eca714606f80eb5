#pragma once
// MJ_SettingLayer: the settings panel of the mahjong table, opened by the top bar (tag 10):
// sliders for the sound and music volumes, the two voice sets, the 3D/2D choice and one room
// button that, by the table's state, quits the room (own player without a seat, or no owner
// before play), asks to dissolve it before play (owner) or starts a dissolution vote during
// play. A view switch goes to the callback (the table view) as CallBackChangeViewModel(model,
// 0) and closes the panel. Volumes are applied while a knob is dragged and stored when the
// drag ends ("key_sound_vol", "key_musci_vol"; raising a switched-off one switches it on);
// the voice set is "key_sound_type". A touch outside the panel closes it; nothing reacts
// while the shared message box is up. Pictures from "jeftmj_new_setting.plist".
//
// Ownership: its parent (the top bar); the callback is not owned. Engine thread only.
#include <string>

#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"
#include "mahjong/ui/ICallBack.h"

class ZorvButton;
namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace fourmj_Zuqhimvelo {

class MJ_SettingLayer : public ZorvGameLayer {
public:
    enum { BTN_QUIT = 0, BTN_DISSOLVE = 1, BTN_VOTE = 2 };
    enum { ROW_SOUND = 0, ROW_MUSIC = 1 };
    static constexpr float kDisconnectDelay = 0.2f;
    static constexpr float kLeaveDelay = 0.5f;

    // A new autoreleased panel.
    static MJ_SettingLayer* CreateView(ICallBack* callback);

    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchMoved(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;

    // 0 without an own seat, 2 once a game of the room has started, else 1 for the owner, 0.
    static int JudgeShowBtnType();
    void UpdateViewModelSelect();
    void OnBtn2DView(engine::Ref* sender);
    void OnBtn3DView(engine::Ref* sender);
    void OnBtnSoundType(engine::Ref* sender);
    void OnBtnApply(engine::Ref* sender);
    void OnBtnConfirmQuitRoom(engine::Ref* sender);
    void OnBtnConfirmDissolveRoom(engine::Ref* sender);
    void OnBtnClose(engine::Ref* sender);
    void OnBtnGameRule(engine::Ref*) {}
    void DisconnectGameTimer(float dt);
    void LeaveGameTimer(float dt);

    std::string describe() const override;

    ICallBack* m_pCallBack;  // not owned
    int m_iBtnType = BTN_QUIT;
    // Children, observed while on the stage.
    engine::Sprite* m_pPanel = nullptr;
    engine::Sprite* m_p3DCheck = nullptr;
    ZorvButton* m_pBtn3D = nullptr;
    engine::Sprite* m_p2DCheck = nullptr;
    ZorvButton* m_pBtn2D = nullptr;
    ZorvButton* m_pBtnSoundType[2] = {};  // [0] set 1 ("mjsh"), [1] set 0 ("mjpt")
    engine::Sprite* m_pSoundTypeCheck[2] = {};
    engine::ProgressTimer* m_pBar[2] = {};
    engine::Sprite* m_pKnob[2] = {};
    ZorvButton* m_pBtnApply = nullptr;
    ZorvButton* m_pBtnClose = nullptr;
    float m_fVolume[2] = {0.4f, 0.4f};  // by row
    int m_iDragRow = -1;
    engine::Point m_ptTouchStart;
    float m_fKnobStartX = 0;
    float m_fSliderLeft = 0, m_fSliderRight = 0, m_fSliderWidth = 0;
    bool m_bDragged = false;

    explicit MJ_SettingLayer(ICallBack* callback) : m_pCallBack(callback) {}

private:

    void BuildSliderRow(int row, float y);
    void ShowVolume(int row);
    void ChangeViewModel(int model);
    void ClosePanel();
    static bool MessageBoxShown();
};

}  // namespace fourmj_Zuqhimvelo
