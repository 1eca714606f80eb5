#pragma once
// ReplayCards: a seat's face-up hand in the replay player, centred on the row's origin, each
// card shaded by its shadow unless the replay player clears the shaded flag (its bottom seat).
// Engine thread only.
#include "ddz/cards/SpriteCardManage.h"

namespace ns_ddz_Zuqhimvelo {

class ReplayCards : public SpriteCardManage {
public:
    explicit ReplayCards(float scale) : m_fScale(scale) {}

    // Stores the seat and adds at most 20 wire bytes (selected, lowest byte first; empty
    // bytes skipped, bytes that name no card refused and logged); shades them when shaded.
    void AddCards(int seat, const char* bytes, int count);

    void onEnter() override;
    void ResetAllCardPosition() override;

    // --- fields, in order ---
    int m_iSeat = 0;
    bool m_bShaded = true;
    float m_fScale;
};

}  // namespace ns_ddz_Zuqhimvelo
