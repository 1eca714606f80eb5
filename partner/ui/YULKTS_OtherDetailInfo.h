#pragma once
// YULKTS_OtherDetailInfo: the detail pop-up of one screen position (ID, IP address, location,
// distance), in its least form: it keeps the texts it would show ("ID:%d", "IP:%s", the
// location or game text line 149, and for the other seats the distance text) and shows or
// hides; the background, head picture and item buttons come with the pop-up's own work.
// Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

namespace ns_yulkts_Zuqhimvelo {

class SRGameView;
struct PlayerNodeDef;

class YULKTS_OtherDetailInfo : public ZorvGameLayer {
public:
    YULKTS_OtherDetailInfo(int position, SRGameView* view)
        : ZorvGameLayer(nullptr), m_iPosition(position), m_pGameView(view) {}

    // Distance -1: "line 150:line 149"; above 999: "line 150:%.1f line 153" in kilometres;
    // else "line 150:%d line 152" in metres.
    static std::string DistanceText(int distance);

    void onEnter() override;
    void SetPlayerInfo(const PlayerNodeDef* node);
    void ShowInfo(bool show);
    std::string describe() const override;

    int m_iPosition;
    SRGameView* m_pGameView;
    std::string m_strID;
    std::string m_strIP;
    std::string m_strLocation;
    std::string m_strDistance;
};

}  // namespace ns_yulkts_Zuqhimvelo
