#pragma once
// The own player's bottom bar (score, money icon, game flags), in its least form: it keeps
// the score and the money kind the table view gives it. Its pictures come with the bar's own
// work. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

namespace ns_ddz_Zuqhimvelo {

class SRGameView;
struct PlayerNodeDef;

class SanRenBottomUI : public ZorvGameLayer {
public:
    explicit SanRenBottomUI(SRGameView* view) : ZorvGameLayer(nullptr), m_pGameView(view) {}

    // Keeps the record's score; a null record is ignored.
    void SetUIInfo(const PlayerNodeDef* player);
    // Only the first call counts: 1 room-card mode, otherwise coins.
    void SetMoneyIcon(int gameType);
    // Kind -1 hides every game flag; other kinds do nothing.
    void SetGameFlag(int kind, int value);
    void ShowTableMoney(bool) {}
    void ShowBottomSelfInfo(bool) {}

    std::string describe() const override;

    SRGameView* m_pGameView;  // not retained
    int m_iScore = 0;
    int m_iMoneyIconType = -1;  // -1 until SetMoneyIcon
};

}  // namespace ns_ddz_Zuqhimvelo
