#pragma once
// MJ_SelectViewGuidance: the one-time choice between the 3D and the 2D table, shown the first
// time a player sits at a mahjong table (the view writes "yulkmj_view_select" as it adds it).
// The two pictures toggle the choice; the confirm button, or the countdown reaching 0 after
// 10 s, applies it: a different model goes to the callback as CallBackChangeViewModel(model,
// 0), the same one is only recorded (game state 3001); then the layer removes itself on the
// next frame. Pictures from "2d_view_guidance.plist". Engine thread only.
#include "framework/ui/ZorvGameLayer.h"
#include "mahjong/ui/ICallBack.h"

class ZorvButton;
class ZorvLableText;

namespace fourmj_Zuqhimvelo {

class MJ_SelectViewGuidance : public ZorvGameLayer {
public:
    static constexpr int kCountDown = 10;

    explicit MJ_SelectViewGuidance(ICallBack* callback) : m_pCallBack(callback) {}

    void onEnter() override;
    void onExit() override;
    void ShowNowViewType();
    void OnBtn2DView(engine::Ref* sender);
    void OnBtn3DView(engine::Ref* sender);
    void OnBtnConfirm(engine::Ref* sender);
    void OnTimerClose(float dt);
    std::string describe() const override;

    ICallBack* m_pCallBack;  // not owned
    int m_iModel = 0;        // the choice
    int m_iCountDown = kCountDown;
    bool m_bConfirmed = false;
    // [0] 3D unselected, [1] 3D selected, [2] 2D unselected, [3] 2D selected (children).
    ZorvButton* m_pBtn[4] = {};
    ZorvButton* m_pBtnConfirm = nullptr;
    ZorvLableText* m_pCountDown = nullptr;
};

}  // namespace fourmj_Zuqhimvelo
