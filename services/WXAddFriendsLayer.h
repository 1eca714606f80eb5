#pragma once
// The guide for adding or following the operator's messaging account, or for buying room
// cards (kind 4): four pages that swipe (or advance by themselves every 5 s) inside a window,
// page dots, a hand hint on the first page, and a button that copies the account text to the
// clipboard (then lobby text line 117 shows for 1.2 s). Kinds 1 and 3 show the account text
// and their own pages; kind 4 the room-card pages; others the purchase pages.
// Engine thread only.
#include <string>
#include <vector>

#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"

class WXAddFriendsLayer : public ZorvGameLayer, public ZorvTouchElement {
public:
    static constexpr int kPageCount = 4;
    static constexpr float kSwipeDistance = 90;  // pixels
    static constexpr float kPageMoveTime = 0.4f;
    static constexpr float kAutoAdvanceDelay = 5;
    static constexpr float kHandHintDelay = 2;

    // A new guide layer (auto-released), or null when it cannot be initialised.
    static WXAddFriendsLayer* CreateView(int kind, const char* text);
    ~WXAddFriendsLayer() override;

    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;

    void OnBtnCopy(engine::Ref* sender);
    void OnBtnClose(engine::Ref* sender);
    // Moves to the next page (forward) or the one before; nothing while pages move or at an end.
    void ChangePage(bool forward);
    void CallBackPageMoved();
    void OnAutoAdvance(float dt);
    void OnShowHandHint(float dt);

    // --- fields, in order -------------------------------------------------------------------
    std::vector<engine::RefPtr<engine::Sprite>> m_vcPages;
    std::vector<engine::RefPtr<engine::Sprite>> m_vcDots;
    engine::RefPtr<engine::Sprite> m_pCurDot;
    engine::RefPtr<engine::Sprite> m_pBackground;
    engine::RefPtr<engine::Sprite> m_pPageNum;
    engine::RefPtr<engine::Sprite> m_pArrow;  // the hand hint, while shown
    engine::RefPtr<engine::Sprite> m_pHand;
    engine::Point m_ptTouchDown;  // pixels
    bool m_bPageMoving = false;
    int m_iPage = 1;
    int m_iKind = 0;
    std::string m_strText;

private:
    WXAddFriendsLayer();
    void ShowPageNumber();
    void RemoveHandHint();
};
