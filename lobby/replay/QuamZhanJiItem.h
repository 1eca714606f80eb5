#pragma once
// One row of the battle-record list: a stored room game's table number, game, time and each
// of its four players' name and total score (an empty name and 0 for a player the record
// lacks). The row is built when it enters the stage; pressed, its background shrinks
// vertically. Engine thread only.
#include "widgets/LobbyNewSlideItem.h"

class MJLB_LocalReplayGameData;

namespace engine {
class Scale9Sprite;
}

class QuamZhanJiItem : public LobbyNewSlideItem {
public:
    static constexpr float kWidth = 1018;
    static constexpr float kHeight = 125;

    // `game` is not owned: the replay store keeps it.
    explicit QuamZhanJiItem(MJLB_LocalReplayGameData* game);

    void AddOtherItems() override;
    void CallBackItemSelected(bool selected) override;
    void onExit() override;

    MJLB_LocalReplayGameData* m_pGameData;
    engine::Scale9Sprite* m_pBg = nullptr;  // a child while on the stage
};

// Lobby text of a game's name in the battle records: 88 for game 30, 133 for 21, 87 for any
// other game.
int ZhanJiGameNameText(int gameId);
