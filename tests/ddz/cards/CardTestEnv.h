#pragma once
// Test environment of the card widgets: a stepped engine clock, a running scene, the shipped
// card sheet (assets/CardLayer1.plist) in the frame cache and a fixed table layout, so the
// layout formulas are checked against known numbers. Also a recording stand-in of the table
// view's side of the widgets and helpers to read frames and inject touches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ddz/cards/ISanRenCardView.h"
#include "ddz/cards/SanRenDealCard.h"
#include "ddz/cards/SanRenSelfHandCard.h"
#include "ddz/cards/SendCard.h"
#include "ddz/cards/SpriteCardManage.h"
#include "ddz/ui/PT.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/testing/FrameStepper.h"
#include "framework/scene/GameViewBase.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/SoundManage.h"

namespace cardtest {

using namespace ns_ddz_Zuqhimvelo;

// The layout values the widgets read (those of the shipped wide layout).
inline void SetTableLayout() {
    BasePT::g_iWindowWidth = 1280;
    BasePT::g_iWindowHeight = 720;
    PT::g_sizeSingleCard = engine::Size(140, 190);
    PT::g_ptCardNum = engine::Point(24, 162);
    PT::g_ptCardTypeSmall = engine::Point(24, 124);
    PT::g_ptCardTypeBig = engine::Point(84, 62);
    PT::g_ptCardNum2 = engine::Point(116, 28);
    PT::g_ptCardTypeSmall2 = engine::Point(116, 66);
    PT::g_ptCJCardPos = engine::Point(70, 95);
    const engine::Point hand[4] = {{190, 420}, {640, 110}, {1090, 420}, {640, 640}};
    const engine::Point left[4] = {{190, 480}, {640, 0}, {1090, 480}, {640, 640}};
    const engine::Point sendEnd[4] = {{340, 380}, {640, 280}, {940, 380}, {640, 520}};
    const engine::Point lander[4] = {{230, 430}, {640, 260}, {1050, 430}, {640, 600}};
    const engine::Point fly[4] = {{600, 430}, {640, 400}, {680, 430}, {640, 460}};
    const engine::Point flyStop[4] = {{190, 420}, {640, 110}, {1090, 420}, {640, 640}};
    for (int i = 0; i < 4; ++i) {
        PT::g_ptHandCard[i] = hand[i];
        PT::g_ptLeftCardNum[i] = left[i];
        PT::g_ptSRSendCardEndPublic[i] = sendEnd[i];
        PT::g_ptSRLanderCard[i] = lander[i];
        PT::g_ptSRDealCardFlyCard[i] = fly[i];
        PT::g_ptSRDealCardFlyCardStop[i] = flyStop[i];
    }
    const engine::Point buttons[8] = {{340, 260}, {540, 260}, {740, 260}, {940, 260},
                                      {440, 260}, {640, 260}, {840, 260}, {640, 260}};
    for (int i = 0; i < 8; ++i) PT::g_ptBtnGame[i] = buttons[i];
    PT::g_ptShowCardsBtn[0] = engine::Point(540, 260);
    PT::g_ptShowCardsBtn[1] = engine::Point(740, 260);
    PT::g_ptSelfCannotSend = engine::Point(640, 260);
    PT::g_fSelfHandScale = 1.0f;
    PT::g_iHandCardSelectY = 25;
    PT::g_iSelfHandCardGap = 55;
    PT::g_iSRSendCardGap = 35;
    PT::g_fSendCardScale = 0.6f;
    PT::g_iSRDealCardIniGap = 40;
    PT::g_fSRDealCardIniScale = 0.9f;
    PT::g_ptSRDealCardIni = engine::Point(640, 120);
    PT::g_iBaseCardGap = 60;
    PT::g_fBaseCardScale = 0.5f;
    PT::g_iShowCardGapX = 30;
    PT::g_iShowCardGapY = 40;
    PT::g_fOtherHandScale = 0.5f;
    PT::g_fOtherHandCardGapX = 3.0f;
    PT::g_fOtherHandCardGapY = -3.0f;
}

// Records what the widgets asked of the view, in order, and the messages they sent.
class FakeCardView : public ISanRenCardView {
public:
    void SendMsgToMainSocket(void* message, unsigned short id, int length) override {
        messages.emplace_back(static_cast<const char*>(message), static_cast<std::size_t>(length));
        ids.push_back(id);
        calls.push_back("send");
    }
    void QuitGameToLobby(engine::Ref*) override { calls.push_back("quit"); }
    void OnResetGameClock() override { calls.push_back("clock"); }
    void PlayAniPoliceCar() override { calls.push_back("police"); }
    void OnLocalSelfSendCards(char* cards, int count) override {
        localCards.assign(cards, cards + (count > 0 ? count : 0));
        calls.push_back("local" + std::to_string(count));
    }
    void ShowLandownerCard(int card) override { calls.push_back("landowner" + std::to_string(card)); }
    void OnDealOK() override { calls.push_back("dealok"); }

    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call;
        return n;
    }

    std::vector<std::string> calls;
    std::vector<std::string> messages;
    std::vector<unsigned short> ids;
    std::vector<char> localCards;
};

class CardTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setClock(&clock_);
        engine::FileUtils::getInstance()->setResourceRoot(std::string(GC_SOURCE_DIR) + "/assets");
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("CardLayer1.plist"));
        SetTableLayout();
        // The step clocks and counters shared by all rows start over with the stepped clock.
        SendCard::s_iLastFlyTime = 0;
        SanRenSelfHandCard::s_iLastMoveTime = 0;
        SanRenDealCard::s_iLastStepTime = 0;
        SanRenDealCard::s_iRoundCount = 0;
        SanRenDealCard::s_iFlyStepCount = 0;
        GameViewBase::m_iLockMainMsgCount = 0;
        SoundManage::shareSoundManage()->m_vcSoundFile.clear();
        scene_ = engine::Scene::create();
        engine::Director::instance().runWithScene(scene_);
        engine::stepFrames(1);
    }
    void TearDown() override {
        GameViewBase::m_iLockMainMsgCount = 0;
        SoundManage::shareSoundManage()->m_vcSoundFile.clear();
        engine::resetEngine();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::FileUtils::destroyInstance();
        engine::setClock(nullptr);
    }
    // Puts a new widget on the stage (the scene takes the only reference).
    template <class T>
    T* Stage(T* widget) {
        scene_->addChild(widget);
        widget->release();
        return widget;
    }

    engine::SteppedClock clock_;
    engine::Scene* scene_ = nullptr;
};

// The frame a sprite shows ("" for none).
inline std::string FrameOf(const engine::Node* node) {
    if (!node) return "";
    std::string text = node->describe();
    const std::string key = "frame=\"";
    std::size_t at = text.find(key);
    if (at == std::string::npos) return "";
    at += key.size();
    return text.substr(at, text.find('"', at) - at);
}

// The frames of a card picture and of its children, in order, joined by ",".
inline std::string FramesOf(const engine::Node* picture) {
    std::string out = FrameOf(picture);
    for (const engine::Node* child : picture->getChildren()) out += "," + FrameOf(child);
    return out;
}

// Touches at design points (converted to frame pixels for the input layer).
inline engine::Vec2 ToFrame(const engine::Vec2& design) { return engine::GLView::instance().designToFrame(design); }
inline void TouchBegan(const engine::Vec2& p) {
    engine::Vec2 f = ToFrame(p);
    engine::injectTouchBegan(0, f.x, f.y);
}
inline void TouchMoved(const engine::Vec2& p) {
    engine::Vec2 f = ToFrame(p);
    engine::injectTouchMoved(0, f.x, f.y);
}
inline void TouchEnded(const engine::Vec2& p) {
    engine::Vec2 f = ToFrame(p);
    engine::injectTouchEnded(0, f.x, f.y);
}

}  // namespace cardtest
