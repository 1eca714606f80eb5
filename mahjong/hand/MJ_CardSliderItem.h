#pragma once
// MJ_CardSliderItem: one winning tile of the winning-tiles panel's strip (80 by 120): the
// stand-alone own-hand tile (scaled to a width of 80; the bao tile tinted) with its face and,
// above it, the count of copies still unseen. Built on entering the stage and again on a view
// switch. Ownership: the panel's strip. Engine thread only.
#include <string>

#include "framework/ui/LobbySlideItem.h"

class AsciiImageLabel;

namespace engine {
class Sprite;
}

namespace fourmj_Zuqhimvelo {

class MJ_CardSliderItem : public LobbySlideItem {
public:
    static constexpr float kWidth = 80;
    static constexpr float kHeight = 120;

    // `digits` is the digit picture of the count (the panel resolves its path once).
    MJ_CardSliderItem(int card, int left, const std::string& digits);

    // The copies left shown over the tile.
    void SetCardLeftCount(int left);
    // Every sprite made again for the view model.
    void SwitchViewModel(int model);
    void AddOtherItems() override;

    int m_iCard;  // tile index
    int m_iLeft;
    std::string m_strDigits;

private:
    void Build();
    engine::Sprite* m_pBackground = nullptr;  // children while built
    AsciiImageLabel* m_pCountLabel = nullptr;
};

}  // namespace fourmj_Zuqhimvelo
