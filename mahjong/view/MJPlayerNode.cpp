/*
 * Returns a seat record to empty, so that IsSeated() is false.
 */
#include "mahjong/view/MJPlayerNode.h"

#include <cstring>

namespace fourmj_Zuqhimvelo {

void MJPlayerNode::Reset() {
    std::memset(this, 0, sizeof *this);
    cSeat = -1;
    cVoiceSex = -1;
    iDistance = -1;
}

}  // namespace fourmj_Zuqhimvelo
