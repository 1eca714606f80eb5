#pragma once
// The new-player guidance: a full-screen guide of two picture pages ("drebmj_yd_1.jpg",
// "drebmj_yd_2.jpg") with a dot per page, shown once to a new player (the main lobby decides
// when; the lobby shell adds it). Pages turn by a swipe of more than 90 px or every 7 s; a
// hand shows how to swipe on the first page (2.5 s after opening) and where to tap on the last
// (1.5 s after reaching it); a tap or a left swipe on the last page closes the guide. Opening
// and closing are logged as game states 2 and 3 of log type 1 (web type 241).
//
// It claims every touch while shown: a swallowing single-touch handler, and, being modal,
// the other touch elements (the lobby's buttons under it) are off meanwhile. Touches during
// a page move are ignored. Engine thread only.
#include <vector>

#include "lobby/screens/LobbyWindowSingleton.h"

namespace engine {
class Sprite;
class Touch;
class Event;
}  // namespace engine

class PlayerGuidanceLayer : public LobbyWindow<PlayerGuidanceLayer> {
public:
    static constexpr int kPageCount = 2;
    static constexpr int kSwipeDistance = 90;  // a swipe must be longer than this
    static constexpr float kPageMoveTime = 0.45f;
    static constexpr float kAutoTurnInterval = 7.0f;
    static constexpr float kSwipeHintDelay = 2.5f;
    static constexpr float kTapHintDelay = 1.5f;

    // The singleton, made on first use (see LobbyWindowSingleton).
    static PlayerGuidanceLayer* shareInstance() { return Share(); }

    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;

    // Turns to the next (`next`) or the previous page.
    void PageUpDown(bool next);
    void MoveEnd();
    void OnAutoTurn(float dt);
    void ShowSwipeHint(float dt);
    void ShowTapHint(float dt);
    // Logs the closing (game state 3) and hands the guide to the deferred child removal.
    void OnBtnClose(engine::Ref* sender);

    int GetCurPage() const { return m_iCurPage; }
    bool IsMoving() const { return m_bMoving; }

    std::vector<engine::Sprite*> m_vcPage;  // children while on the stage, left to right
    std::vector<engine::Sprite*> m_vcDot;
    engine::Sprite* m_pCurDot = nullptr;
    engine::Sprite* m_pArrow = nullptr;
    engine::Sprite* m_pHand = nullptr;

private:
    friend class LobbyWindowSingleton<PlayerGuidanceLayer>;
    PlayerGuidanceLayer() { m_bDisableOtherTouch = true; }
    void HideHints();

    int m_iCurPage = 1;
    bool m_bMoving = false;
    bool m_bClosed = false;
    engine::Point m_ptTouchBegin;
};
