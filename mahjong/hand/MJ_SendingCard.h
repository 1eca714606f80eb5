#pragma once
// MJ_SendingCard: the played tile shown enlarged on its way into the discard row. A flight
// holds the table's message queue (GameViewBase::m_iLockMainMsgCount raised by one) until the
// tile lands, plays sound 1 and is handed to the view (DREBMJ_GameView::CallSendingCard), which
// puts it into the seat's row. With "if_new_send_card_ani" of "actDynConf.conf" (writable
// folder, section "GAME_CONFIG", default 1) the tile flies straight in 0.15 s; otherwise it
// shows at the seat's show point (PT::g_ptSendingCard) for 0.25 s between two short moves
// (0.1 + 0.25 + 0.08 s).
//
// One flight at a time: a new flight first lands the one still in the air, so every raised
// hold is lowered once and no discard is lost; ResetSendingCard and leaving the stage end a
// flight without landing it, lowering its hold.
//
// The hold and the three step times of the show-point flight are the subclasses' to change
// (the replay player holds its own playback and flies slower).
//
// Ownership: the view holds it for the table's life. Engine thread only.
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvGameLayer.h"
#include "mahjong/hand/IMJ_SendingCardOwner.h"

namespace fourmj_Zuqhimvelo {

class MJ_SendingCard : public ZorvGameLayer {
public:
    static constexpr float kNewFlight = 0.15f;
    static constexpr float kToShowPoint = 0.1f;
    static constexpr float kShowWait = 0.25f;
    static constexpr float kToRow = 0.08f;
    static constexpr float kSmallScale = 0.8f;

    explicit MJ_SendingCard(IMJ_SendingCardOwner* view) : m_pGameView(view) {}

    // Starts the flight of `card` (tile index) for screen seat `seat` from `start` to `end`.
    void ShowSendingCard(int seat, int card, const engine::Point& start, const engine::Point& end);
    // Ends a flight without landing it.
    void ResetSendingCard();
    // The landing: sprites removed, sound 1, the owner's CallSendingCard, the hold lowered.
    void CallBackWaitEnd();
    bool IsFlying() const { return m_bFlying; }

    void onEnter() override;
    void onExit() override;

    IMJ_SendingCardOwner* m_pGameView;  // not owned; may be null
    engine::RefPtr<engine::Sprite> m_pBackground;
    engine::RefPtr<engine::Sprite> m_pFace;
    int m_iSeat = -1;
    int m_iCard = -1;
    bool m_bNewAni = true;
    // The show-point flight: to the show point (growing to scale 1), the wait, into the row.
    float m_fToShowPoint = kToShowPoint;
    float m_fShowWait = kShowWait;
    float m_fToRow = kToRow;

protected:
    // The hold a flight keeps raised: the table's message queue.
    virtual void HoldFlight();
    virtual void ReleaseFlight();
    void DropSprites();

private:
    bool m_bFlying = false;  // a hold is raised for the flight in the air
};

}  // namespace fourmj_Zuqhimvelo
