#pragma once
// DREBMJ_ResultFrame: one player's row of the hand result (and of the replay's result panel):
// the banker mark, the head frame and picture, the nickname (cut to width 10) and id, the win
// kind mark (1 win on a discard, 2 self-drawn, 3 gave the winning tile), the room owner's and
// the cap marks, the hand and melds as a strip (MJ_ResultCard), the scoring text and three
// score figures: base, extra and the hand's score. Extra is the score details' extra points
// times 10 with the score's sign (0 for a score of 0) and base is the rest. Coordinates are
// relative to the row. Ownership: the result dialog. Engine thread only.
#include <string>
#include <vector>

#include "framework/ui/ZorvGameLayer.h"
#include "mahjong/hand/MJ_SpriteCardManage.h"
#include "mahjong/view/MJPlayerNode.h"
#include "mahjong/view/MJTableMsg.h"

namespace fourmj_Zuqhimvelo {

// Win kinds of a row.
enum { MJ_RESULT_HU = 1, MJ_RESULT_ZIMO = 2, MJ_RESULT_FANGPAO = 3, MJ_RESULT_DRAWN = 4, MJ_RESULT_NO_HU = 5 };

class DREBMJ_ResultFrame : public ZorvGameLayer {
public:
    void SetContent(const MJPlayerNode& player, const std::vector<int>& tiles, const std::vector<CPGType>& melds, char banker,
                    int score, const YULKCardFanInfo& fan, int resultKind, char cap, char roomOwner);

    // The extra and base figures of a score.
    static void ScoreFigures(int score, const YULKCardFanInfo& fan, int* base, int* extra);
    // "+%d" above 0, else "%d".
    static std::string Signed(int value);
    // The scoring text of a row: for kinds 1 and 2 the texts of the bao kind, base fan, colour
    // type and special type joined by "+"; kind 4 game text line 56, kind 5 line 57; else "".
    static std::string FanText(const YULKCardFanInfo& fan, int resultKind);

    // "name ID:n kind=k text=T base=B extra=E score=S" and " banker", " owner", " cap".
    std::string describe() const override { return m_strDescribe; }

private:
    std::string m_strDescribe;
};

}  // namespace fourmj_Zuqhimvelo
