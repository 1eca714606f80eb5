#pragma once
// The room totals screen, in its least form: it keeps the room's end record, the owner's
// position and the room code; its back button returns to the lobby. The rows, the big-winner
// mark and the screenshot share come with the results' own work. The view adds it at z 1000
// when the room ends. Engine thread only.
#include <string>

#include "ddz/view/DdzTableMsg.h"
#include "framework/ui/ZorvGameLayer.h"

namespace ns_ddz_Zuqhimvelo {

class ISanRenTableView;

class SanRenResultLayerAll : public ZorvGameLayer {
public:
    // The view is not retained.
    explicit SanRenResultLayerAll(ISanRenTableView* view) : ZorvGameLayer(nullptr), m_pGameView(view) {}

    void IniResultInfo(const SanRenClientAllGameEnd* end, int ownerPos, int roomCode);
    void OnBtnExit(engine::Ref* sender);

    std::string describe() const override;

    ISanRenTableView* m_pGameView;
    SanRenClientAllGameEnd m_AllGameEnd;
    int m_iOwnerPos = -1;
    int m_iRoomCode = 0;
};

}  // namespace ns_ddz_Zuqhimvelo
