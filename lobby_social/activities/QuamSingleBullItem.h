#pragma once
// One bulletin of the bulletin window (QuamSingleBull) and its row in the window's list
// (QuamSingleBullItem): the left title on a row of the list's width and 88 pixels, a
// separator at its bottom, the "new" mark while the bulletin's current version was not seen,
// the pressed look (title squeezed to 0.9 in height) and the selected look (a frame behind
// the title). Engine thread only.
#include <string>

#include "engine/RefPtr.h"
#include "widgets/LobbyNewSlideItem.h"

namespace engine {
class LabelTTF;
class Node;
}  // namespace engine

// One bulletin of section "bull_list".
struct QuamSingleBull {
    std::string strTitleLeft;  // the row's title (at most 127 bytes)
    std::string strTitleTop;   // the title above the text; may be empty (at most 1,023 bytes)
    std::string strContent;    // the text; may be empty (at most 1,023 bytes)
    int iID = 0;               // id of the bulletin's current version
    int iLastID = 0;           // last seen id ("quam_last_sbull_%d_id" of the slot)
    int iType = 0;             // above 0: a details button; 99 browser, above 99 web view
    std::string strUrl;        // the details link (at most 255 bytes)
    int iSlot = 0;             // the slot number 1 .. 10 in the file (the settings key's number)

    bool IsNew() const { return iLastID < iID; }
};

class QuamSingleBullItem : public LobbyNewSlideItem {
public:
    static constexpr float kRowHeight = 88;

    // `bull` is not owned (the window's record outlives its rows); `odd` picks the title's
    // colour of rows with an odd zero-based index.
    QuamSingleBullItem(QuamSingleBull* bull, bool odd);

    void AddOtherItems() override;
    void onExit() override;
    void CallBackItemSelected(bool selected) override;

    void ShowSelected(bool selected);
    void RemoveNewFlag();

    QuamSingleBull* m_pBull;
    bool m_bOdd;
    bool m_bSelected = false;
    engine::RefPtr<engine::LabelTTF> m_pTitle;
    engine::RefPtr<engine::Node> m_pNewFlag;
    engine::RefPtr<engine::Node> m_pSelectedBg;
};
