#pragma once
// The own player's bottom bar: the bar picture, the name label, the score as a digit label,
// the money-kind icon (room-card mode or coins, chosen once) and twelve game-flag pictures
// (six kinds, an "off" and an "on" picture each), all hidden by SetGameFlag(-1). A score or
// icon given before the bar is on the stage is shown when it enters. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

class ZorvLableAscIIEx;
class ZorvLableText;

namespace engine {
class Sprite;
}

namespace ns_ddz_Zuqhimvelo {

class SRGameView;
struct PlayerNodeDef;

class SanRenBottomUI : public ZorvGameLayer {
public:
    static constexpr int kFlagKinds = 6;

    explicit SanRenBottomUI(SRGameView* view) : ZorvGameLayer(nullptr), m_pGameView(view) {}

    // Shows and keeps the record's score; a null record is ignored.
    void SetUIInfo(const PlayerNodeDef* player);
    // Only the first call counts: 1 room-card mode, otherwise coins.
    void SetMoneyIcon(int gameType);
    // Kind -1 hides every game flag; other kinds do nothing.
    void SetGameFlag(int kind, int value);
    void ShowTableMoney(bool) {}
    void ShowBottomSelfInfo(bool) {}

    void onEnter() override;
    void onExit() override;

    std::string describe() const override;

    SRGameView* m_pGameView;  // not retained
    int m_iScore = 0;
    int m_iMoneyIconType = -1;  // -1 until SetMoneyIcon
    // Children while on the stage.
    engine::Sprite* m_pBar = nullptr;
    ZorvLableText* m_pNameLabel = nullptr;
    ZorvLableAscIIEx* m_pScoreLabel = nullptr;
    engine::Sprite* m_pMoneyIcon = nullptr;
    engine::Sprite* m_pGameFlag[kFlagKinds][2] = {};

private:
    void ShowMoneyIcon();
};

}  // namespace ns_ddz_Zuqhimvelo
