#pragma once
// MJ_HuFanLayer: the winning-tiles panel of the mahjong table. When the own hand is one tile
// from winning, it shows which tiles win and how many copies of each are still unseen: a strip
// of tiles (MJ_CardSliderItem) on a panel background, filled from the server's winning-tiles
// notice (0xA059) for one candidate discard, opened when the player raises a tile (the own
// hand's "select_hand_card") or after the own discard, with two switches, automatic hu and
// self-drawn only, and a check-hu button.
//
// Sizes: the background is 80 per winning tile + 10 + 207 wide after the own discard (the
// switches show beside the tiles), 80 per tile + 20 after a selection, at most 726 and, after
// a selection, at most 540; it grows to the left of the panel's place and the strip follows
// its left edge. Copies left are 4 less the seen count, kept within 0..4. The switches are
// kept per user in the settings store ("key_bool_auto_hu_%d", "key_bool_only_zimo_%d") and in
// the game data; switching one on switches the other off.
//
// Ownership: the view makes it once on entering the table and holds it. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"
#include "mahjong/view/MJTableMsg.h"

class LobbyHSliderLayer;
class ZorvButton;

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine

namespace fourmj_Zuqhimvelo {

class MJ_HuFanLayer : public ZorvGameLayer, public ZorvTouchElement {
public:
    static constexpr int kTileKinds = 34;
    static constexpr float kMaxWidth = 726;
    static constexpr float kMaxSelectWidth = 540;
    static constexpr float kItemWidth = 80;

    MJ_HuFanLayer();

    // Keeps the notice and the seen counts (every 0xA059 of the own seat).
    void SetHuInfo(const MJHuFanNotice& notice, const int* seen);
    // Fills the panel for the candidate `card` (tile index); `seat` 1 after the own discard
    // (the switches and the check-hu button show), another value for a selection.
    void ShowHuCardsAfterSendCard(int card, int seat);
    // "select_hand_card": an integer object fills the panel for its tile as a selection;
    // anything else hides the panel.
    void ShowHuCards(engine::Ref* object);
    // The panel shows only when `show` and the current tile is a candidate.
    void ShowLayer(bool show);
    // The check-hu button shows only when `show` and the current tile is a candidate.
    void ShowCheckHuBtn(bool show);
    // Keeps the counts and updates the copies left of the shown tiles.
    void SetAllSendCardsNum(const int* seen);
    void SetOnlyHuZiMo(bool on);
    void SetAutoHu(bool on);
    // Hides the button, forgets the notice and the counts, empties the strip, hides the panel.
    void ResetHuInfo();
    void ClearAllHuCards();
    // Whether the visible panel's background holds the touch (the own hand then swallows it).
    bool CheckTouchesInView(const engine::TouchList& touches, engine::Event* event) const;
    void SwitchViewMode(int model);
    // Set while the own turn lasts: a touch outside the panel does not hide it.
    void SetKeepOpen(bool keep) { m_bKeepOpen = keep; }
    void OnBtnCheckHu(engine::Ref* sender);

    // The candidate place of `card` among the notice's candidates (those before the first
    // count below 1), -1 none.
    int CandidateOf(int card) const;
    // The background's width for `winners` tiles.
    static float PanelWidth(int winners, int seat);
    // Copies of `card` unseen by the counts.
    static int CopiesLeft(const int* seen, int card);

    bool IsShown() const;
    int GetCurrentCard() const { return m_iCurrentCard; }
    // The winning tiles shown, in order.
    std::vector<int> ShownCards() const;
    std::vector<int> ShownCopies() const;
    float BackgroundWidth() const;

    void onEnter() override;
    void onExit() override;
    void touchesBegan(const engine::TouchList& touches, engine::Event* event) override;
    // "card=C tiles=... shown=S" for scene dumps.
    std::string describe() const override;

    MJHuFanNotice m_HuFanInfo;
    bool m_bHaveInfo = false;
    int m_iSeen[kTileKinds] = {};
    int m_iCurrentCard = -1;
    engine::Node* m_pContainer = nullptr;  // children while on the stage
    engine::Scale9Sprite* m_pBackground = nullptr;
    engine::Node* m_pSwitch[2] = {};       // 0 self-drawn only, 1 automatic hu
    engine::Sprite* m_pCheckMark[2] = {};
    LobbyHSliderLayer* m_pSlider = nullptr;
    ZorvButton* m_pCheckHuBtn = nullptr;
    engine::Point m_ptSliderBase;
    bool m_bKeepOpen = false;
    // The count digits' picture, its path resolved once when the panel enters the stage (an
    // item made at every slide step then finds its texture without a file lookup).
    std::string m_strCountDigits;

private:
    void Build();
    void ShowSwitches(bool show);
    void ShowCheck(int which, bool on);
    bool TouchOn(const engine::Node* node, const engine::Point& world) const;
};

}  // namespace fourmj_Zuqhimvelo
