#pragma once
// YULKMJ_SpecialActLayer: the claim bar of the own hand. It slides in from the right edge
// with the buttons the hand offers (0 chi, 1 peng, 2 gang, 4 hu, 5 pass, pictures
// "yulkmj_cpgbtn_%d.png" of "yulkmj_actbtn.plist") over a stretched background; a pressed
// button hides the bar and hands its code to the own hand's CallBackBtnGame, which sends the
// claim. The bar sends nothing itself.
//
// Ownership: made by the own hand on its enter and added to it only while shown; the hand
// outlives it. Engine thread only.
#include <vector>

#include "framework/ui/ZorvGameLayer.h"

namespace fourmj_Zuqhimvelo {

class MJ_SelfHandCardBase;

class YULKMJ_SpecialActLayer : public ZorvGameLayer {
public:
    static constexpr float kBarY = 230;
    static constexpr float kSlideSeconds = 0.11f;
    static constexpr float kRestFromRight = 206;

    explicit YULKMJ_SpecialActLayer(MJ_SelfHandCardBase* hand);

    // Shows the buttons of `codes` in that order (codes other than 0, 1, 2, 4, 5 skipped),
    // starting off-screen at x = (n + 1) x 130 + window width and sliding to window width -
    // 206 in 0.11 s (n = the number of codes).
    void ShowActBtn(const std::vector<int>& codes);
    // 4 presses hu, 5 pass; other codes do nothing.
    void CallActBtn(int code);
    void HideAll();

    void OnBtnChi(engine::Ref* sender);
    void OnBtnPeng(engine::Ref* sender);
    void OnBtnGang(engine::Ref* sender);
    void OnBtnHu(engine::Ref* sender);
    void OnBtnQi(engine::Ref* sender);

    void onEnter() override;

    MJ_SelfHandCardBase* m_pSelfHandCard;  // not owned: the owner

private:
    void Press(int code);
};

}  // namespace fourmj_Zuqhimvelo
