#pragma once
// PlayerGameInfo: the state marks of one screen position (ready, declaration, pass, offline,
// slow network, finishing rank), each a sprite-sheet picture added at a point when shown and
// absent, removed when hidden. Also the banker hat (standing, or flying in from the window
// centre with its sparkles while it holds the table's messages) and the three waiting dots,
// which no screen of the partner table shows. Engine thread only.
#include <string>

#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"

namespace engine {
class Sprite;
}

namespace ns_yulkts_Zuqhimvelo {

class PlayerGameInfo : public ZorvGameLayer {
public:
    enum Mark {
        MARK_READY,
        MARK_POINT,
        MARK_PASS,
        MARK_OFFLINE,
        MARK_NETDELAY,
        MARK_RANK,
        MARK_LANDOWNER,
        MARK_WAIT,
        MARK_COUNT
    };
    static constexpr int kPointZOrder = 10;
    static constexpr int kWaitDots = 3;
    // The hat's flight: grows in, rests, then flies to its point (seconds).
    static constexpr float kHatGrow = 1.0f / 3;
    static constexpr float kHatRest = 0.8333f;
    static constexpr float kHatFly = 1.0f / 3;

    explicit PlayerGameInfo(int position);

    // "kletddz_icon_ok.png"; never for position 1.
    void ShowReady(bool on, const engine::Point& at);
    // Removed when off or the value is below 0; else 0 "yulkts_youxi_bubao.png" (no call),
    // 999 "yulkds_youxi_dadu.png" (alone), a card "yulkds_youxi_baobian.png". A mark already
    // shown stays as it is until removed.
    void ShowPoint(bool on, int value, const engine::Point& at);
    void ShowPass(bool on, const engine::Point& at);
    void ShowOffLine(bool on, const engine::Point& at);
    void ShowNetDelay(bool on, const engine::Point& at);
    // `hide` removes it; rank 1 "yulkts_youxi_ty.png", 2 "yulkts_youxi_ey.png" at scale 0.8;
    // other ranks show nothing.
    void ShowPlayerRank(int rank, bool hide, const engine::Point& at);
    // Removes every mark.
    void HideAllInfo();
    // The banker hat "kletddz_icon_dz.png" standing at the point (scale 0.35), or removed.
    void ShowLandOwner(bool on, const engine::Point& at);
    // The hat flies from the window centre to the point with three sparkles, raising the
    // table's message hold until it lands (also when the marks leave the stage first).
    void ShowLandOwnerAni(const engine::Point& at);
    void CallBackLandOwnerAniEnd();
    // Three dots lighting one after another at the point, or removed.
    void UpdateWaitPoint(bool on, const engine::Point& at);
    void onExit() override;

    bool IsShown(Mark mark) const { return m_pMark[mark] != nullptr; }
    int PointValue() const { return m_iPointValue; }
    int Rank() const { return m_iRank; }
    std::string describe() const override;

    // --- fields, in order ---
    int m_iPosition;
    engine::Sprite* m_pMark[MARK_COUNT] = {};  // children while shown
    int m_iPointValue = -1;
    int m_iRank = 0;
    bool m_bHatFlying = false;  // holds the table's messages

private:
    void SetMark(Mark mark, bool on, const char* frame, const engine::Point& at, int zOrder = 0, float scale = 1.0f);
};

}  // namespace ns_yulkts_Zuqhimvelo
