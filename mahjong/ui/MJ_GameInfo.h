#pragma once
// MJ_GameInfo: the table centre of the mahjong table: the background, the four direction
// arrows (the current one blinking), the count of tiles left ("%s:%d" with new game text 78)
// and the warning frame shown from 10 tiles left. The 3D table's centre stands at (190, 176)
// with one arrow picture per position; the 2D table's at (784, 374) with one arrow picture
// turned by position. Off the stage ShowTableDirect and ShowCardCount only store their value;
// SetBanker and SwitchViewModel rebuild the arrows at any time, the current one blinking.
// Entering the stage builds the centre and hides everything; leaving it drops the sprites and
// resets the values. The warning frame stays once shown until HideAllInfo or a view-model
// switch. Engine thread only.
#include <string>

#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"

class ZorvLableText;
namespace engine {
class Sprite;
class Scale9Sprite;
}  // namespace engine

namespace fourmj_Zuqhimvelo {

class MJ_GameInfo : public ZorvGameLayer {
public:
    static constexpr int kWarningCount = 10;

    MJ_GameInfo() { Init(); }

    void onEnter() override;
    void onExit() override;

    // The arrow sprite of a position for the current model (autoreleased).
    engine::Sprite* GetArrowSprite(int pos) const;
    // The arrow's place; (0, 0) outside 0..3.
    static engine::Point GetArrowPos(int pos, int model);
    void CreateTableArrow();
    // Stores the direction; on the stage, blinks its arrow and hides the others (-1 hides all).
    void ShowTableDirect(int pos, bool restart);
    // Stores the count (-1 when hidden); on the stage shows it and, from 10 down, the warning.
    void ShowCardCount(bool show, int count);
    void StartLeftCardWarning();
    void StopLeftCardWarning();
    void HideAllInfo();
    void SetBanker(int pos);
    void SwitchViewModel();

    bool IsWarningShown() const;
    std::string describe() const override;

    int m_iDirect;
    int m_iBanker;
    int m_iCardCount;
    engine::Sprite* m_pBg;  // children, observed
    ZorvLableText* m_pCardCount;
    engine::Sprite* m_pArrow[4];
    engine::Scale9Sprite* m_pWarning;

private:
    void Init();
    static void Blink(engine::Node* arrow);
};

}  // namespace fourmj_Zuqhimvelo
