#pragma once
// DREBMJ_Result: the hand result dialog of the mahjong table. SetShow rebuilds it from the
// table record's copy of the hand result (0xA020): one row (DREBMJ_ResultFrame) per seated
// screen position in the order 1, 2, 3, 0, each with the player's hand and melds as the view
// read them from its holders (lists by screen position), the banker, room owner, win kind and
// cap marks, the scoring text and the three figures; a drawn hand shows kind 4 in every row.
// Rows are 100 apart with four players, 110 with three and 164 with two. The buttons: a
// share button (a screenshot handed to the share window) or, when the share table
// ("yulkmj_share_result.conf") names a picture for the own winning hand, the show-off button;
// and continue (the view's CallBackResultContinue) or, when the room ended with this hand, the
// room totals (the view's CallBackShowAllEnd). The dialog covers the window: while it shows,
// the table's own touches are not handled.
//
// Ownership: the view makes it once and adds it (depth 200) for every hand result. Engine
// thread only.
#include <string>
#include <vector>

#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"
#include "mahjong/hand/MJ_SpriteCardManage.h"
#include "mahjong/view/MJTableItem.h"
#include "mahjong/view/MJTableMsg.h"

class DREBMJ_GameView;
class ZorvButton;

namespace fourmj_Zuqhimvelo {

class DREBMJ_ResultFrame;

class DREBMJ_Result : public ZorvGameLayer {
public:
    static constexpr int kPositions = 4;
    static constexpr int kShareKind = 2;

    explicit DREBMJ_Result(DREBMJ_GameView* view) : m_pGameView(view) {}

    void onEnter() override;
    // `hands` and `melds` hold four lists each, by screen position.
    void SetShow(const MJTableItem& table, const std::vector<int>* hands, const std::vector<CPGType>* melds);
    // Whether the share table names a show-off picture for the own winning hand (kept).
    bool CheckJueShaShow();
    // The first entry of the share table `file` whose four values are each -1 or the hand's;
    // its picture name into *picture. True for a match with a non-empty name.
    static bool MatchShareTable(const char* file, const YULKCardFanInfo& fan, std::string* picture);

    void OnBtnContinue(engine::Ref* sender);
    void OnBtnShowEndAll(engine::Ref* sender);
    void OnBtnShare(engine::Ref* sender);
    void OnBtnJueShaShare(engine::Ref* sender);

    // Whether a touch at `point` (view space) falls on the dialog: always, it covers the window.
    bool IsTouchInside(const engine::Point& point) const {
        (void)point;
        return true;
    }
    // The rows in the order they were made.
    const std::vector<DREBMJ_ResultFrame*>& Rows() const { return m_vcRows; }
    ZorvButton* SecondButton() const { return m_pBtnSecond; }
    ZorvButton* ShareButton() const { return m_pBtnShare; }
    // "rows=N second=continue|totals share=share|show-off".
    std::string describe() const override;

    DREBMJ_GameView* m_pGameView;  // not owned
    bool m_bShowOff = false;       // the own hand scored above 0
    bool m_bShowOffFound = false;  // the share table names a picture for it
    YULKCardFanInfo m_FanInfo;
    std::vector<int> m_vcSelfCards;
    std::vector<CPGType> m_vcSelfCPG;
    char m_szPicName[64] = {};
    bool m_bRoomEnd = false;

private:
    void AddButtons(int players);
    std::vector<DREBMJ_ResultFrame*> m_vcRows;  // children
    ZorvButton* m_pBtnShare = nullptr;         // children while built
    ZorvButton* m_pBtnSecond = nullptr;
};

}  // namespace fourmj_Zuqhimvelo
