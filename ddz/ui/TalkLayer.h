#pragma once
// The quick-chat menu of four phrases (urge, praise, tease, anger, top to bottom from the
// bottom): a phrase button sends the phrase to the table through the view (0xA042) and closes
// the menu; a touch that begins outside the menu's background closes it too. Modal: the table
// takes no touch while it is open. The view opens it at (window width - 150, 430), z 300,
// tag 12, and keeps one. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

class ZorvButton;

namespace ns_ddz_Zuqhimvelo {

class ISanRenTableView;

class TalkLayer : public ZorvGameLayer {
public:
    static constexpr int kPhraseCount = 4;

    // The view is not retained.
    explicit TalkLayer(ISanRenTableView* view);

    void onEnter() override;
    void onExit() override;

    // Sends phrase `index` (0..3) and hands the menu to the deferred removal.
    void OnBtnPhrase(int index);
    // The buttons' callback: the phrase of the pressed button.
    void OnBtnTalk(engine::Ref* sender);
    // A touch that begins outside the background closes the menu.
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;

    ISanRenTableView* m_pGameView;
    // Children while on the stage.
    engine::Node* m_pBackground = nullptr;
    ZorvButton* m_pBtnPhrase[kPhraseCount] = {};

private:
    void Close();
    bool m_bClosing = false;
};

}  // namespace ns_ddz_Zuqhimvelo
