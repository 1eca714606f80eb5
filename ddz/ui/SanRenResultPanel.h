#pragma once
// The panel of a hand's result, shared by the hand result screen and the replay's result:
// the win or lose background, the row of the hand's factors (multiplier, bombs, rocket,
// spring), and per seat position the head picture, the landlord and cap marks, the name and
// the score change rising into place; for the own seat also its running total. Engine
// thread only.
#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace ns_ddz_Zuqhimvelo {

// One seat position of a result.
struct SanRenResultSeat {
    bool bHasPlayer = false;
    int iUserID = 0;
    std::string strHeadUrl;
    std::string strNickName;
    int iScoreChange = 0;
};

// What the panel shows.
struct SanRenResultPanelInfo {
    static constexpr int kSeats = 3;
    SanRenResultSeat seats[kSeats];  // by position: 0, 1 the own seat, 2
    int iLandlordPos = -1;
    int iSpringKind = 0;   // 1 or 2 show the spring factor
    int iBombCount = 0;    // bombs without the rocket
    bool bRocket = false;
    bool bCapReached = false;
    int iMultiple = 1;     // the hand's final multiplier
    int iOwnTotal = 0;     // the own player's running total score
    float fFactorRowY = 433;
};

// One factor of the row: its caption (1 multiplier, 2 bombs, 3 spring, 4 rocket) and label.
struct SanRenResultFactor {
    int iCaption;
    std::string strText;
    bool operator==(const SanRenResultFactor& other) const {
        return iCaption == other.iCaption && strText == other.strText;
    }
};

class SanRenResultPanel {
public:
    // The factors of a result, left to right.
    static std::vector<SanRenResultFactor> Factors(const SanRenResultPanelInfo& info);
    // Whether the own seat won (a change of at least 1).
    static bool IsWin(const SanRenResultPanelInfo& info) { return info.seats[1].iScoreChange >= 1; }
    // The panel, autoreleased, placed at the window centre raised by 40. The layer that shows
    // it loads the result sheet ("jdddz_jiesuan.plist") first.
    static engine::Sprite* Build(const SanRenResultPanelInfo& info);
};

}  // namespace ns_ddz_Zuqhimvelo
