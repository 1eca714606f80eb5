#pragma once
// YULKMJ_ReplayResult: the replay's result panel at the end of the hand: the table's result
// look (DREBMJ_Result::AddBackground and AddRow, one DREBMJ_ResultFrame per occupied seat in
// the screen-position order 1, 2, 3, 0) filled from the replay's result record, with the free-
// room mark and two buttons: exit (the replay player's ExitReplay) and replay (its
// OnBtnRePlay). Centred on the window and scaled by 1.1.
//
// Ownership: the replay player holds it and adds it (z 200) when the result record arrives.
// Engine thread only.
#include <string>
#include <vector>

#include "framework/ui/ZorvGameLayer.h"
#include "mahjong/hand/MJ_SpriteCardManage.h"
#include "mahjong/replay/YULKMJ_ReplayRecord.h"
#include "mahjong/view/MJTableItem.h"

class ZorvButton;

namespace fourmj_Zuqhimvelo {

class DREBMJ_ResultFrame;
class YULKMJ_ReplayView;

class YULKMJ_ReplayResult : public ZorvGameLayer {
public:
    explicit YULKMJ_ReplayResult(YULKMJ_ReplayView* player) : m_pReplayView(player) {}

    void onEnter() override;
    // `hands` and `melds`: four lists each, in seat order.
    void SetShow(const MJHFGameResult* record, MJTableItem item, const std::vector<int>* hands, const std::vector<CPGType>* melds);
    void OnBtnExit(engine::Ref* sender);
    void OnBtnRePlay(engine::Ref* sender);

    // The rows in the order they were made.
    const std::vector<DREBMJ_ResultFrame*>& Rows() const { return m_vcRows; }
    // "rows=N players=P" for scene dumps.
    std::string describe() const override;

    YULKMJ_ReplayView* m_pReplayView;  // not owned
    ZorvButton* m_pBtnExit = nullptr;  // children while shown
    ZorvButton* m_pBtnRePlay = nullptr;
    int m_iPlayers = 4;

private:
    std::vector<DREBMJ_ResultFrame*> m_vcRows;  // children, observed
};

}  // namespace fourmj_Zuqhimvelo
