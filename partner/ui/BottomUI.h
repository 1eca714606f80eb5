#pragma once
// BottomUI: the bottom bar of the partner table and its replay: the own score in the bar's
// image font with the money icon, the own "TS" count (a flower and a count, made on first
// use) and three quick-select buttons that pick pairs, triples or bombs out of the own hand.
// The view (null in the replay player: the buttons then do nothing) outlives the bar. What
// was set is kept and shown again when the bar enters the stage again. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

class ZorvButton;
class ZorvLableAscIIEx;

namespace engine {
class LabelTTF;
class Sprite;
}

namespace ns_yulkts_Zuqhimvelo {

class SRGameView;
struct PlayerNodeDef;

class BottomUI : public ZorvGameLayer {
public:
    static constexpr int kButtons = 3;
    // The shape codes the quick-select buttons pick: pairs, triples, bombs.
    static constexpr int kPickCodes[kButtons] = {32, 48, 112};

    explicit BottomUI(SRGameView* view) : ZorvGameLayer(nullptr), m_pGameView(view) {}

    void onEnter() override;
    void onExit() override;
    void OnBtnPressed(engine::Ref* sender);
    // Only the first call acts: 1 the room-card icon, any other kind the coin icon.
    void SetMoneyIcon(int kind);
    // Shows and keeps the record's score (nothing for null).
    void SetUIInfo(const PlayerNodeDef* node);
    // Nothing while the table runs without a signed-in user; else shows and keeps the value,
    // with `animate` a short pulse of the number.
    void SetMoneyNum(int value, bool animate);
    // n above 0: the flower and count are made on first use; the count "x n" shows while the
    // bar is on the stage. 0 or less: nothing.
    void SetTSNum(int n);
    // Kind -1 removes the flower and the count; other kinds nothing.
    void SetGameFlag(int kind, int);
    bool IsVisible() const;
    void SetUserName(const char* name);
    void CallAniEnd(int) {}
    void ShowTableMoney(bool) {}
    void ShowBottomSelfInfo(bool) {}

    // "score=%d ts=%d icon=%d" (ts 0: no count shown; icon -1: none yet).
    std::string describe() const override;

    SRGameView* m_pGameView;
    int m_iMoneyIcon = -1;  // -1: none yet
    int m_iScore = 0;
    int m_iTSNum = 0;       // the count shown, 0 none
    std::string m_strName;

    // --- children while on the stage ----------------------------------------------------------
    engine::Sprite* m_pBg = nullptr;
    engine::LabelTTF* m_pName = nullptr;        // child of the background
    ZorvLableAscIIEx* m_pScore = nullptr;       // child of the background
    engine::Sprite* m_pMoneyIcon = nullptr;     // child of the background
    ZorvButton* m_pBtn[kButtons] = {};
    engine::Sprite* m_pTSFlower = nullptr;
    ZorvLableAscIIEx* m_pTSNum = nullptr;

private:
    void ShowMoneyIcon();
    void ShowScore();
};

}  // namespace ns_yulkts_Zuqhimvelo
