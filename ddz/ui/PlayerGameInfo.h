#pragma once
// One seat's mark layer: ready, bid points, pass, offline and network-delay pictures and the
// landlord marks (the hat glow, and for the other seats the hat picture). A mark's picture
// exists only while it is shown: each Show call with the flag set makes it unless it is
// there, with the flag clear removes it. The points come from the table layout. Its
// describe() text lists the marks in the scene dump. Engine thread only.
#include <string>

#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"

namespace ns_ddz_Zuqhimvelo {

class kletddz_AniHeadIconLandlord;

class PlayerGameInfo : public ZorvGameLayer {
public:
    enum Mark { MARK_READY, MARK_POINT, MARK_LANDOWNER, MARK_PASS, MARK_OFFLINE, MARK_NETDELAY, MARK_COUNT };
    enum { Z_POINT = 10, Z_HAT = 11, Z_GLOW = 12 };

    explicit PlayerGameInfo(int seatPos) : ZorvGameLayer(nullptr), m_iSeatPos(seatPos) {}

    // Never shown for the own seat (position 1).
    void ShowReady(bool show, const engine::Point& at);
    // Shown when the flag is set and points >= 0.
    void ShowPoint(bool show, int points, const engine::Point& at);
    // The glow at `at` (scale 1.2); for another seat than the own (`seatPos` is the
    // landlord's position) the glow 26 higher at 1.1 and the hat at `at`.
    void ShowLandOwner(bool show, const engine::Point& at, int seatPos);
    void ShowPass(bool show, const engine::Point& at) { SetMark(MARK_PASS, show, at); }
    void ShowOffLine(bool show, const engine::Point& at) { SetMark(MARK_OFFLINE, show, at); }
    void ShowNetDelay(bool show, const engine::Point& at) { SetMark(MARK_NETDELAY, show, at); }
    // Removes every picture and forgets every mark.
    void HideAllInfo();

    void onExit() override;

    // The landlord mark counts as shown with its glow (the own seat has no hat picture).
    bool IsShown(Mark mark) const;
    std::string describe() const override;

    int m_iSeatPos;
    engine::Node* m_pMark[MARK_COUNT] = {};  // children while shown (the landlord's: its hat)
    kletddz_AniHeadIconLandlord* m_pLandlordGlow = nullptr;
    int m_iPoints = -1;  // the bid shown
    int m_iLandOwnerPos = -1;

private:
    void SetMark(Mark mark, bool show, const engine::Point& at, const char* frame = nullptr, int zOrder = 0);
    void RemoveMark(Mark mark);
};

}  // namespace ns_ddz_Zuqhimvelo
