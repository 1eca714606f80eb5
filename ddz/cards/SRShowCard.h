#pragma once
// SRShowCard: a framed block of face-up cards shown at a seat, eleven to a line. Engine thread
// only.
#include "ddz/cards/SpriteCardManage.h"
#include "engine/Scale9Sprite.h"

namespace ns_ddz_Zuqhimvelo {

class SRShowCard : public SpriteCardManage {
public:
    void InitPos(int seat, engine::Point origin, float scale);
    // Adds at most 20 wire bytes, lowest byte first, in the show style; empty bytes are
    // skipped and bytes that name no card refused (logged).
    void AddCards(const char* bytes, int count);
    // Shows or hides the block; hiding also empties it.
    void Show(bool show);

    void onEnter() override;
    void onExit() override;
    void ResetAllCardPosition() override;

    // --- fields, in order ---
    int m_iSeat = 0;
    engine::Point m_ptOrigin;
    float m_fScale = 1.0f;
    engine::Scale9Sprite* m_pFrameSprite = nullptr;
};

}  // namespace ns_ddz_Zuqhimvelo
