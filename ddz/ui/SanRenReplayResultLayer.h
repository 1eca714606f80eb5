#pragma once
// The hand result at the end of a replay: the result panel of the table (factors, heads,
// names, score changes, the own total) over a darker veil, with leave and replay buttons that
// call the replay player. Modal while it shows. Built by the replay player with itself as
// owner, filled by IniResultInfo and added when the replayed hand ends. Engine thread only.
#include <string>

#include "ddz/view/PlayerNodeDef.h"
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"

namespace ns_ddz_Zuqhimvelo {

class ISanRenReplayResult;

// The result step of a replay record (outside data, read within its bytes): byte 1 the bomb
// count (the rocket included), byte 2 the spring kind, byte 3 the rocket flag, i32 at 4, 8, 12
// the score change of table numbers 0, 1, 2, byte 16 the cap flag.
struct HFSanRenGameResult {
    static constexpr int kSize = 17;
    signed char cBombCount = 0;
    signed char cSpringKind = 0;
    signed char cRocket = 0;
    int iScoreChange[3] = {};
    signed char cCapReached = 0;

    // False (logged) and *out unchanged for a record shorter than kSize or null.
    static bool Read(const char* record, int length, HFSanRenGameResult* out);
};

// What the replay player knows of its table when the hand ends.
struct SanRenReplayTable {
    static constexpr int kSeats = 3;
    PlayerNodeDef players[kSeats];  // by position (1 the own seat); seat numbers map the result
    int iMultiple = 1;             // the hand's final multiplier
};

class SanRenReplayResultLayer : public ZorvGameLayer, public ZorvTouchElement {
public:
    // The owner is not retained (null: the buttons call nothing).
    explicit SanRenReplayResultLayer(ISanRenReplayResult* owner);

    // Stores the result by position: the replay's table numbers 0..3 map to the positions of
    // the players holding them (positions above 3 and numbers without a player are skipped).
    void IniResultInfo(const HFSanRenGameResult* result, int landlordPos, const SanRenReplayTable& table);

    void onEnter() override;
    bool touchBegan(engine::Touch*, engine::Event*) override { return true; }
    void OnBtnExit(engine::Ref* sender);
    void OnBtnRePlay(engine::Ref* sender);

    std::string describe() const override;

    ISanRenReplayResult* m_pOwner;
    SanRenReplayTable m_Table;
    int m_iScoreChange[4] = {};
    int m_iLandlordPos = -1;
    int m_iSpringKind = 0;
    int m_iBombCount = 0;
    bool m_bRocket = false;
    bool m_bCapReached = false;
};

}  // namespace ns_ddz_Zuqhimvelo
