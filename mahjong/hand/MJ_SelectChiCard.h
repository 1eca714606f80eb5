#pragma once
// MJ_SelectChiCard: the chi chooser. When a discard can be eaten in more than one way it shows
// one panel per sequence (the pair's two tiles and the claimed tile, the claimed one grey) and
// a cancel button; a tap on a panel claims that chi through the view (CallBackChiPai(1, the
// pair's two tile indices)), cancel answers the offer with a pass (CallBackChiPai(0, none)).
// While open it takes every touch (a touch outside the panels does nothing).
//
// Ownership: a permanent child of the own hand, closed by a choice, by cancel or when the
// hand is reset; the view outlives it. Engine thread only.
#include "mahjong/hand/MJ_SpriteCardManage.h"
#include "framework/ui/ZorvTouchElement.h"
#include "mahjong/tiles/MJ_JudgeTypes.h"

namespace engine {
class Node;
}

namespace fourmj_Zuqhimvelo {

class MJ_GameView;

// The chi options of an offer: how many and the pairs of own tile indices (-1 empty).
struct ChiCard {
    int iCount = 0;
    int iCard[MJ_MAX_CHI_OPTIONS * 2] = {-1, -1, -1, -1, -1, -1};
};

class MJ_SelectChiCard : public MJ_SpriteCardManage, public ZorvTouchElement {
public:
    static constexpr float kPanelWidth = 310;
    static constexpr float kPanelHeight = 166;
    static constexpr float kChooserY = 246;
    static constexpr float kChooserScale = 0.8f;
    static constexpr float kFaceBelow = 10;

    explicit MJ_SelectChiCard(MJ_GameView* view);

    // Shows the options for the claimed tile (its index).
    void ShowSelectChiCard(int claimed, const ChiCard& options);
    // Closes the chooser and passes.
    void OnCannelBtn(engine::Ref* sender);
    // Removes the tiles and panels, clears the state, takes no more touches and hides.
    void CloseSelectChiCard();
    bool IsOpen() const { return m_iClaimedCard >= 0; }
    // While open: the tile width of the model and the same options again.
    void SwitchViewModel(int model) override;
    void SetCardWidth(int model);
    void ResetAllCardPosition() override;

    void onEnter() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::Node* m_pPanel[MJ_MAX_CHI_OPTIONS] = {};  // children while open
    int m_iClaimedCard = -1;
    ChiCard m_ChiCard;
    MJ_GameView* m_pGameView;  // not owned
    float m_fCardWidth = 92;
};

}  // namespace fourmj_Zuqhimvelo
