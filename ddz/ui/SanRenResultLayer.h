#pragma once
// The hand result screen: the cards left in each hand, the result panel (factors, heads,
// names, score changes, the own total), continue (or the room totals after the last hand of
// a room-card room), leave at a coin table, the club mark, and a peek at the table (a touch
// on the peek picture hides the panel until the touch ends). It continues by itself after 20
// seconds. Modal: the table takes no touch while it shows. One per table view, filled by
// IniResultInfo and added by the view at PT::g_ptResult, z 200, after every hand; entering
// the stage rebuilds it. Engine thread only.
#include <string>
#include <vector>

#include "ddz/ui/SanRenResultPanel.h"
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"

class ZorvButton;

namespace engine {
class LayerColor;
class Sprite;
}  // namespace engine

namespace ns_ddz_Zuqhimvelo {

class ISanRenTableView;
struct SanRenGameResultServer;

class SanRenResultLayer : public ZorvGameLayer, public ZorvTouchElement {
public:
    static constexpr int kSeats = 3;
    static constexpr int kCountDown = 20;  // seconds
    static constexpr int kCountDownTimer = 1;

    // The view is not retained.
    explicit SanRenResultLayer(ISanRenTableView* view);

    // Forgets the last hand, then stores the result by seat position (the view maps the seat
    // numbers; positions above 2 are skipped); a rocket does not count as a bomb here.
    void IniResultInfo(const SanRenGameResultServer* result, int landlordPos, int isLast);

    // What the panel shows: the stored result with the view's players and multiplier.
    SanRenResultPanelInfo PanelInfo() const;

    // Builds the screen and starts the countdown.
    void onEnter() override;
    void onExit() override;
    void OnTimer(int id) override;
    // The peek: a touch starting on the peek picture hides the panel until it ends. Every
    // touch is taken (the buttons come first).
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;

    // Next hand, or the room totals after the last hand; stops the background music.
    void OnBtnContinue(engine::Ref* sender);
    void OnBtnShowAllResult(engine::Ref* sender);
    void OnBtnExit(engine::Ref* sender);

    std::string describe() const override;

    ISanRenTableView* m_pGameView;
    int m_iScoreChange[kSeats] = {};
    std::vector<int> m_vcLeftCards[kSeats];  // card numbers
    int m_iLandlordPos = -1;
    int m_iIsLast = 0;
    int m_iSpringKind = 0;
    int m_iBombCount = 0;
    bool m_bRocket = false;
    bool m_bCapReached = false;
    int m_iCountDown = 0;
    bool m_bPeeking = false;
    // Children while on the stage.
    engine::LayerColor* m_pDimLayer = nullptr;
    engine::Sprite* m_pPanel = nullptr;
    engine::Sprite* m_pPeekSprite = nullptr;
    ZorvButton* m_pBtnNext = nullptr;  // continue, or the room totals after the last hand
    ZorvButton* m_pBtnExit = nullptr;  // coin tables only
};

}  // namespace ns_ddz_Zuqhimvelo
