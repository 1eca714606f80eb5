#pragma once
// One round of a battle record: its number in the list (from 1), time and the four round
// scores, with a share and a replay button (the share button hidden in store-review mode).
// Replay fetches the round's replay and opens its game's player (LobbyReplayData::OpenReplay);
// share checks that the replay still exists (web type 47) and shares a link to it through the
// device service. Both show the waiting box (lobby text 8) first and do their work on the
// row's next frame; the box is closed on every path. Engine thread only.
#include "widgets/LobbyNewSlideItem.h"

class MJLB_LocalReplayOneGameData;
class ZorvButton;

class QuamZhanJiDetailItem : public LobbyNewSlideItem {
public:
    static constexpr float kHeight = 62;

    // `round` is not owned: the replay store keeps it. `gameId` is the room game's.
    QuamZhanJiDetailItem(MJLB_LocalReplayOneGameData* round, int gameId);

    void AddOtherItems() override;
    // The list scrolls: both buttons off while it moves, on when it settles.
    void CallBackItemMoveOver(bool enabled) override;
    void onExit() override;

    void OnBtnReplay(engine::Ref* sender);
    void OnBtnShare(engine::Ref* sender);
    void NextFrameDownloadReplay(engine::Ref* sender);
    void NextFrameShare(engine::Ref* sender);

    // The row's width (the detail panel's).
    static float RowWidth();

    MJLB_LocalReplayOneGameData* m_pOneGameData;
    int m_iReplayID;
    int m_iGameID;
    ZorvButton* m_pBtnShare = nullptr;   // children while on the stage
    ZorvButton* m_pBtnReplay = nullptr;
};
