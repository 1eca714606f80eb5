/*
 * Draws a hand that moves by a hand-written step counter instead of engine actions, next to a
 * static talk bubble. onEnter builds both once, then UpdateFrame places the hand from m_iStep and
 * counts rounds until the requested number is done.
 */
#include "mahjong/ui/MJ_AniPromptSendCard.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ContentScale.h"
#include "framework/store/BaseGlobal.h"
#include "framework/ui/ZorvImageSprite.h"
#include "framework/ui/ZorvLableAscIIEx.h"
#include "framework/ui/ZorvLableText.h"
#include "mahjong/view/MJ_GameText.h"
#include "mahjong/view/PT.h"

namespace fourmj_Zuqhimvelo {

engine::Node* MJ_AniPromptSendCard::GetTalkLabel(const char* text) {
    const std::string whole = text ? text : "";
    // DeleteCharArrayEnter works on a writable C string, hence the copy with its own closing zero;
    // null text becomes an empty string.
    std::vector<char> line(whole.begin(), whole.end());
    line.push_back('\0');
    DeleteCharArrayEnter(line.data());
    const float scale = engine::contentScaleFactor() > 0 ? engine::contentScaleFactor() : 1;
    ZorvLableText* label = ZorvLableText::lableTextWithString(line.data(), 24 / scale, "Arial", engine::Size(), engine::TextAlignment::Center);
    if (!label) return nullptr;
    label->setColor(engine::Color3B(2, 60, 81));
    engine::Node* bubble = engine::Node::create();
    const float cell = PT::g_sizeFreeTalkBlock.width > 0 ? PT::g_sizeFreeTalkBlock.width : 1;
    // One cell fewer than the whole cells in the text's width, but at least one: width 100 and
    // cell 20 give 4 and "011112", width 30 gives "012".
    const int middle = std::max(1, static_cast<int>(label->getContentSize().width / cell) - 1);
    if (ZorvLableAscIIEx* background = ZorvLableAscIIEx::CreateLableAscIIEx("mj_free_talk_bg.png", "012", 0, 1)) {
        background->SetString(("0" + std::string(static_cast<std::size_t>(middle), '1') + "2").c_str());
        bubble->addChild(background);
    }
    bubble->addChild(label, 1);  // both centred on the bubble's point
    return bubble;
}

void MJ_AniPromptSendCard::onEnter() {
    AniBase::onEnter();
    if (m_pHand) return;
    m_pHand = ZorvImageSprite::spriteWithFile("mj_hand.png", this);
    if (!m_pHand) m_pHand = engine::Node::create();
    m_pHand->setPosition(PT::g_ptAniPromptSendCard);
    addChild(m_pHand, 1);
    if (engine::Node* talk = GetTalkLabel(MJ_GameText::GetText(kTextPrompt))) {
        talk->setPosition(PT::g_ptAniPromptLabel);
        addChild(talk);
    }
}

bool MJ_AniPromptSendCard::UpdateFrame(float) {
    const unsigned now = GetTime();
    // Unsigned subtraction keeps the wait right when the clock wraps past zero; m_bStepped lets
    // the first call step at once.
    if (m_bStepped && now - m_uLastStep < kStepMs) return false;
    m_bStepped = true;
    m_uLastStep = now;
    const int c = m_iStep;
    if (m_pHand) {
        m_pHand->setPosition(PT::g_ptAniPromptSendCard + engine::Vec2(0, 2.0f * c));
        // Opacity climbs from 0 to 225 at step 15 and falls to 15 at step 29, so the remainder by
        // 255 changes nothing.
        m_pHand->setOpacity(static_cast<uint8_t>((c <= 15 ? 15 * c : 450 - 15 * c) % 255));
    }
    if (++m_iStep < kSteps) return false;
    // With 2 repeats the end comes at step 30 of the second round; 0 or less never ends.
    m_iStep = 0;
    ++m_iRound;
    return m_iRepeats > 0 && m_iRound >= m_iRepeats;
}

}  // namespace fourmj_Zuqhimvelo
