#pragma once
// QuamRtRuleItem: the rules picture of one game and tab in the rule browser's content list, a
// row of the vertical slide list. The picture "yulkmj_yxgz_<game id>_<tab>.png" (sheets
// "yulkts_rule.plist", "srddz_rule.plist") hangs from the row's top centre; the row is as wide
// as the bulletin text area less 30 and as high as the picture, so a tall picture scrolls.
// Tabs outside 1..4 or a missing picture give an empty row. Engine thread only.
#include "widgets/LobbyNewSlideItem.h"

class QuamRtRuleItem : public LobbyNewSlideItem {
public:
    // A new auto-released row for `gameId` (13, 30, 21) and `tab` (1-4), owned by `owner`.
    static QuamRtRuleItem* CreateItem(int gameId, int tab, ZorvGameLayer* owner);

    void AddOtherItems() override;

    int m_iGameID = 0;
    int m_iTab = 0;

private:
    QuamRtRuleItem() = default;
};
