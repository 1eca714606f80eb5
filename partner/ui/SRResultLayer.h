#pragma once
// SRResultLayer: the result panel of the partner table, in its least form: the dimmed layer,
// the panel picture and its buttons, continue after a hand, back at the room end, calling the
// view's OnResultBtnContinue / OnResultBtnExit. It keeps the 196-byte hand-result message and
// the room-end flag; the rows of the seats, the big-winner mark, the share and the peek come
// with the results' own work. The view outlives the panel. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"
#include "partner/view/PartnerTableMsg.h"

class ZorvButton;

namespace engine {
class Sprite;
}

namespace ns_yulkts_Zuqhimvelo {

class SRGameView;

class SRResultLayer : public ZorvGameLayer {
public:
    explicit SRResultLayer(SRGameView* view);

    // A copy of the message (zero-padded to 196 bytes); `roomEnd` not 0 makes the room-end panel.
    void IniResultInfo(const char* message, int length, int roomEnd);
    void onEnter() override;
    void OnBtnContinue(engine::Ref* sender);
    void OnBtnExit(engine::Ref* sender);

    bool IsRoomEnd() const { return m_bRoomEnd; }
    std::string describe() const override;

    SRGameView* m_pGameView;
    char m_szResult[kPartnerResultSize] = {};
    bool m_bRoomEnd = false;
    engine::Sprite* m_pPanel = nullptr;         // child while on the stage
    ZorvButton* m_pBtnContinue = nullptr;       // child of the panel
    ZorvButton* m_pBtnExit = nullptr;           // child of the panel
};

}  // namespace ns_yulkts_Zuqhimvelo
