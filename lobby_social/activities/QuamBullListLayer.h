#pragma once
// The bulletin window of the lobby (singleton): up to ten bulletins of section "bull_list" of
// "quam_bull.conf" (writable folder) in a list on the left, the selected bulletin's top title,
// text and optional details button on the right. It decides by itself whether it pops up in
// the lobby's pop-up chain (QuamPopRule.h), remembers per slot the last bulletin version seen
// ("new" marks, "quam_last_sbull_%d_id") and, when it leaves, refreshes the lobby's
// new-bulletin mark and resumes the pop-up chain with 3.
//
// The singleton is created autoreleased: the caller adds it to the lobby (the pointer is
// cleared when the window is destroyed). The record of the file (m_pBullListInfo) is static
// and lives until the next read. Engine thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/RefPtr.h"
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"
#include "lobby_social/activities/QuamSingleBullItem.h"

namespace engine {
class LabelTTF;
class Node;
class Sprite;
}  // namespace engine
class LobbyNewSlideLayer;
class QuamContentLayer;
class ZorvButton;

// What the bulletin window keeps of the file.
struct QuamBullListInfo {
    int iPopID = 0;
    int iStartTime = 0;
    int iEndTime = 0;
    int iOpenEveryDay = 0;
    int iLastPopID = 0;
    std::vector<QuamSingleBull> vcBulls;  // the listed slots, in slot order
};

class QuamBullListLayer : public ZorvGameLayer, public ZorvTouchElement {
public:
    static constexpr int kMaxBulls = 10;

    static QuamBullListLayer* sharedQuamBullListLayer();
    ~QuamBullListLayer() override;

    // Reads the section (always: m_pBullListInfo holds the listed bulletins afterwards, null
    // when the file is missing) and answers whether the window pops up now.
    static bool IfShowPopBullListLayer();
    // Whether some bulletin's last seen id is below its id.
    static bool IfHaveNewBullClue();

    void onEnter() override;
    void onExit() override;

    // Closes the window (deferred removal); the lobby's back key passes a null sender.
    void OnBtnClose(engine::Ref* sender);
    void OnBtnDetails(engine::Ref* sender);
    // A row was pressed: shows its bulletin unless it is already the selected one.
    void CallBackClickSingleBullItem(LobbyNewSlideItem* item, int tag);

    static std::unique_ptr<QuamBullListInfo> m_pBullListInfo;
    static bool m_bLoadBullListInfo;

    // --- the window while on the stage ---------------------------------------------------
    engine::RefPtr<engine::Node> m_pBackground;
    engine::RefPtr<ZorvButton> m_pBtnDetails;
    engine::RefPtr<LobbyNewSlideLayer> m_pList;
    engine::RefPtr<engine::Sprite> m_pTopTitleBg;
    engine::RefPtr<engine::LabelTTF> m_pTopTitle;
    engine::RefPtr<QuamContentLayer> m_pContent;
    int m_iSelectedRow = -1;  // zero-based row of the shown bulletin

private:
    QuamBullListLayer();
    void SelectRow(int row);
};
