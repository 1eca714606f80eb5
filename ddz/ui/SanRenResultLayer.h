#pragma once
// The hand result screen, in its least form: it keeps the hand's result by seat position and
// runs the screen's 20-second automatic continue; its buttons call the view (continue, room
// totals, leave). The panel, the factors and the score animation come with the results' own
// work. The view adds it at PT::g_ptResult, z 200, after every hand. Engine thread only.
#include <string>
#include <vector>

#include "framework/ui/ZorvGameLayer.h"

namespace ns_ddz_Zuqhimvelo {

class ISanRenTableView;
struct SanRenGameResultServer;

class SanRenResultLayer : public ZorvGameLayer {
public:
    static constexpr int kCountDown = 20;  // seconds
    static constexpr int kCountDownTimer = 1;

    // The view is not retained.
    explicit SanRenResultLayer(ISanRenTableView* view);

    // Stores the result by seat position (the view maps the seat numbers; positions above 2
    // are skipped); a rocket does not count as a bomb here.
    void IniResultInfo(const SanRenGameResultServer* result, int landlordPos, int isLast);

    // Starts the countdown.
    void onEnter() override;
    void OnTimer(int id) override;

    // Next hand, or the room totals after the last hand; stops the background music.
    void OnBtnContinue(engine::Ref* sender);
    void OnBtnShowAllResult(engine::Ref* sender);
    void OnBtnExit(engine::Ref* sender);

    std::string describe() const override;

    ISanRenTableView* m_pGameView;
    int m_iScoreChange[3] = {};
    std::vector<int> m_vcLeftCards[3];
    int m_iLandlordPos = -1;
    int m_iIsLast = 0;
    int m_iSpringKind = 0;
    int m_iBombCount = 0;
    bool m_bRocket = false;
    bool m_bCapReached = false;
    int m_iCountDown = 0;
};

}  // namespace ns_ddz_Zuqhimvelo
