/*
 * Builds the bar anew for each offer and turns a press into one code for the hand. ShowActBtn lays
 * out the buttons and starts the slide; touches and CallActBtn meet in Press, which hides the bar
 * before it calls the hand. The button pictures are looked up by frame name, so the sheet added in
 * onEnter has to be loaded before ShowActBtn runs.
 */
#include "mahjong/hand/YULKMJ_SpecialActLayer.h"

#include <cstdio>

#include "engine/IntervalActions.h"
#include "engine/Scale9Sprite.h"
#include "framework/ui/ZorvButton.h"
#include "mahjong/hand/MJ_SelfHandCardBase.h"
#include "mahjong/view/PT.h"

namespace fourmj_Zuqhimvelo {

namespace {

const char* const kSheet = "yulkmj_actbtn.plist";
const char* const kBackground = "yulkmj_cpgbtn_bg.png";
const float kButtonStep = 138;
const float kStartStep = 130;
const float kBackgroundHeight = 146;
const float kBackgroundPad = 100;
const float kFirstButtonX = 19;

}  // namespace

YULKMJ_SpecialActLayer::YULKMJ_SpecialActLayer(MJ_SelfHandCardBase* hand) : m_pSelfHandCard(hand) {}

void YULKMJ_SpecialActLayer::onEnter() {
    AddPlist(kSheet);
    ZorvGameLayer::onEnter();
}

// Old buttons and an unfinished slide are dropped first, otherwise the earlier MoveTo would go on
// moving the new bar. With three codes the bar starts at width + 520 and its background is 514
// wide, reaching left from the bar's origin.
void YULKMJ_SpecialActLayer::ShowActBtn(const std::vector<int>& codes) {
    removeAllChildren();
    stopAllActions();
    setVisible(true);
    const float n = static_cast<float>(codes.size());
    const float width = static_cast<float>(PT::g_iWindowWidth);
    setPosition(engine::Point((n + 1) * kStartStep + width, kBarY));
    if (engine::Scale9Sprite* bg = engine::Scale9Sprite::createWithSpriteFrameName(kBackground)) {
        bg->setContentSize(engine::Size(n * kButtonStep + kBackgroundPad, kBackgroundHeight));
        bg->setAnchorPoint(engine::Point(1, 0.5f));
        addChild(bg, -1);
    }
    for (std::size_t i = 0; i < codes.size(); ++i) {
        engine::MenuSelector handler = nullptr;
        switch (codes[i]) {
            case 0: handler = engine::menuSelector(&YULKMJ_SpecialActLayer::OnBtnChi); break;
            case 1: handler = engine::menuSelector(&YULKMJ_SpecialActLayer::OnBtnPeng); break;
            case 2: handler = engine::menuSelector(&YULKMJ_SpecialActLayer::OnBtnGang); break;
            case 4: handler = engine::menuSelector(&YULKMJ_SpecialActLayer::OnBtnHu); break;
            case 5: handler = engine::menuSelector(&YULKMJ_SpecialActLayer::OnBtnQi); break;
            // Continues the button loop, not just the switch: the skipped code still counts in n
            // and its slot stays empty.
            default: continue;
        }
        char frame[32];
        std::snprintf(frame, sizeof frame, "yulkmj_cpgbtn_%d.png", codes[i]);
        ZorvButton* button = ZorvButton::create(frame, nullptr, nullptr, nullptr, this, handler);
        if (!button) continue;  // logged by the button
        // Slots are counted back from the right end, so the last is at x = -119 for any n; three
        // codes give -395, -257 and -119.
        button->setPosition(engine::Point(kFirstButtonX - kButtonStep * n + kButtonStep * static_cast<float>(i), 0));
        addChild(button, 0, codes[i]);
    }
    runAction(engine::MoveTo::create(kSlideSeconds, engine::Point(width - kRestFromRight, kBarY)));
}

void YULKMJ_SpecialActLayer::HideAll() { removeAllChildren(); }

void YULKMJ_SpecialActLayer::CallActBtn(int code) {
    if (code == 4) OnBtnHu(nullptr);
    else if (code == 5) OnBtnQi(nullptr);
}

// Hiding comes before the callback so that a bar the hand shows again from inside CallBackBtnGame
// stays visible. The children stay until the next ShowActBtn or HideAll.
void YULKMJ_SpecialActLayer::Press(int code) {
    setVisible(false);
    if (m_pSelfHandCard) m_pSelfHandCard->CallBackBtnGame(code);
}

void YULKMJ_SpecialActLayer::OnBtnChi(engine::Ref*) { Press(0); }
void YULKMJ_SpecialActLayer::OnBtnPeng(engine::Ref*) { Press(1); }
void YULKMJ_SpecialActLayer::OnBtnGang(engine::Ref*) { Press(2); }
void YULKMJ_SpecialActLayer::OnBtnHu(engine::Ref*) { Press(4); }
void YULKMJ_SpecialActLayer::OnBtnQi(engine::Ref*) { Press(5); }

}  // namespace fourmj_Zuqhimvelo
