#pragma once
// One seat's mark layer (ready, bid points, landlord hat, pass, offline, network delay), in
// its least form: it keeps which marks are shown and where, and its describe() text lists
// them in the scene dump. The pictures and the landlord glow come with the layer's own work.
// Each Show call with the flag set shows its mark; with the flag clear it removes it.
// Engine thread only.
#include <string>

#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"

namespace ns_ddz_Zuqhimvelo {

class PlayerGameInfo : public ZorvGameLayer {
public:
    enum Mark { MARK_READY, MARK_POINT, MARK_LANDOWNER, MARK_PASS, MARK_OFFLINE, MARK_NETDELAY, MARK_COUNT };

    explicit PlayerGameInfo(int seatPos) : ZorvGameLayer(nullptr), m_iSeatPos(seatPos) {}

    // Never shown for the own seat (position 1).
    void ShowReady(bool show, const engine::Point& at);
    // Shown when the flag is set and points >= 0.
    void ShowPoint(bool show, int points, const engine::Point& at);
    // `seatPos` is the landlord's seat position.
    void ShowLandOwner(bool show, const engine::Point& at, int seatPos);
    void ShowPass(bool show, const engine::Point& at) { SetMark(MARK_PASS, show, at); }
    void ShowOffLine(bool show, const engine::Point& at) { SetMark(MARK_OFFLINE, show, at); }
    void ShowNetDelay(bool show, const engine::Point& at) { SetMark(MARK_NETDELAY, show, at); }
    // Forgets every mark.
    void HideAllInfo();

    bool IsShown(Mark mark) const { return m_bShown[mark]; }
    std::string describe() const override;

    int m_iSeatPos;
    bool m_bShown[MARK_COUNT] = {};
    engine::Point m_ptMark[MARK_COUNT];
    int m_iPoints = -1;  // the bid shown
    int m_iLandOwnerPos = -1;

private:
    void SetMark(Mark mark, bool show, const engine::Point& at);
};

}  // namespace ns_ddz_Zuqhimvelo
