#pragma once
// SmallShowCard: a small framed block of face-up cards in the replay player, eleven to a line
// below the frame's top-left corner. Engine thread only.
#include "ddz/cards/SpriteCardManage.h"
#include "engine/Scale9Sprite.h"

namespace ns_ddz_Zuqhimvelo {

class SmallShowCard : public SpriteCardManage {
public:
    SmallShowCard(int frameWidth, int frameHeight, int gapX, int gapY, float scale);

    // As SRShowCard::AddCards.
    void AddCards(const char* bytes, int count);
    // Shows or hides the block; hiding also empties it.
    void Show(bool show);

    void onEnter() override;
    void onExit() override;
    void ResetAllCardPosition() override;

    // --- fields, in order ---
    int m_iFrameWidth;
    int m_iFrameHeight;
    int m_iGapX;
    int m_iGapY;
    float m_fScale;
    engine::Scale9Sprite* m_pFrameSprite = nullptr;
};

}  // namespace ns_ddz_Zuqhimvelo
