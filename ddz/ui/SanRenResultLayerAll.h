#pragma once
// The room totals screen: per seat position the head, name and ID, the owner mark, the
// times as landlord, the wins and losses, the total (the big winner marked), the room code,
// the free-room mark, the end time and the club mark; back to the lobby, and a share of a
// screenshot of the screen (presses closer than 500 ms to the last accepted one are
// ignored). A transparent layer under it keeps the table from every touch. The view adds it
// at z 1000 when the room ends; the sockets are closed by then. Engine thread only.
#include <string>

#include "ddz/view/DdzTableMsg.h"
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"

class ZorvButton;

namespace engine {
class Sprite;
}

namespace ns_ddz_Zuqhimvelo {

class ISanRenTableView;

// The layer under the totals that takes every touch while they show.
class SanRenTouchBlockLayer : public ZorvGameLayer, public ZorvTouchElement {
public:
    SanRenTouchBlockLayer();
    void onEnter() override;
    bool touchBegan(engine::Touch*, engine::Event*) override { return true; }
};

class SanRenResultLayerAll : public ZorvGameLayer {
public:
    static constexpr int kSeats = 3;
    static constexpr int kSharePressGapMs = 500;
    static constexpr const char* kShareName = "drebmj_fd_shareimg";
    static constexpr int kShareKind = 3;

    // The view is not retained.
    explicit SanRenResultLayerAll(ISanRenTableView* view) : ZorvGameLayer(nullptr), m_pGameView(view) {}

    // Stores the room's end by seat position and finds the big winner: the highest total above
    // 0, the lower table number on a tie; none when no total is above 0.
    void IniResultInfo(const SanRenClientAllGameEnd* end, int ownerPos, int roomCode);
    // The position of the highest total above 0 (the first of equal ones in `order`), -1 none.
    static int FindBigWinner(const int totals[kSeats], const int order[kSeats]);

    void onEnter() override;
    void onExit() override;
    // Removes the touch block and returns to the lobby.
    void OnBtnExit(engine::Ref* sender);
    // Saves a screenshot of the running scene and opens the share window with it.
    void OnBtnFenxiang(engine::Ref* sender);

    std::string describe() const override;

    ISanRenTableView* m_pGameView;
    SanRenClientAllGameEnd m_AllGameEnd;
    int m_iTotal[kSeats] = {};
    int m_iWinCount[kSeats] = {};
    int m_iLoseCount[kSeats] = {};
    int m_iLandOwnerCount[kSeats] = {};
    int m_iOwnerPos = -1;
    int m_iBigWinnerPos = -1;
    int m_iRoomCode = 0;
    // The time of the last accepted share press.
    long long m_llShareSeconds = 0;
    int m_iShareMs = 0;
    bool m_bShared = false;
    int m_iShareCount = 0;  // pictures made
    // Children while on the stage.
    SanRenTouchBlockLayer* m_pTouchBlock = nullptr;
    engine::Sprite* m_pPanel = nullptr;
    ZorvButton* m_pBtnBack = nullptr;
    ZorvButton* m_pBtnShare = nullptr;

private:
    void AddRow(int pos);
};

}  // namespace ns_ddz_Zuqhimvelo
