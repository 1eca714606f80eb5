/*
 * Keeps one speech bubble and one timer for each seat position. Talk replaces the position's
 * bubble, starts its timer and plays the voice; OnTimer takes the bubble away again. m_pBubble and
 * m_iPhrase change together, so a position without a bubble reads -1.
 */
#include "ddz/ui/TalkTip.h"

#include "ddz/ui/SanRenUiTools.h"
#include "engine/Sprite.h"
#include "widgets/GameSoundDDZ.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

const char* const kSheet = "kletddz_room_res.plist";

}  // namespace

void TalkTip::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist(kSheet);
}

void TalkTip::onExit() {
    ZorvGameLayer::onExit();  // the bubbles and their timers go
    for (int pos = 0; pos < kPosCount; ++pos) {
        m_pBubble[pos] = nullptr;
        m_iPhrase[pos] = -1;
    }
}

void TalkTip::RemoveBubble(int pos) {
    if (m_pBubble[pos]) {
        m_pBubble[pos]->removeFromParentAndCleanup(true);
        m_pBubble[pos] = nullptr;
    }
    m_iPhrase[pos] = -1;
}

void TalkTip::Talk(int pos, int voice, int index) {
    if (pos < 0 || pos >= kPosCount) return;
    // The old bubble must go first, or its pointer would be overwritten and it would stay on
    // screen.
    RemoveBubble(pos);
    m_pBubble[pos] = AddTalkBubble(this, pos);
    m_iPhrase[pos] = index;
    // Timer ids are positions plus one: position 2 uses timer 3, and OnTimer(3) turns it back into
    // 2.
    SetTimer(pos + 1, kShowTime, 1);
    GameSoundDDZ::shareGameSoundDDZ()->PlayerTalk(voice, index);
}

void TalkTip::OnTimer(int id) {
    const int pos = id - 1;
    if (pos < 0 || pos >= kPosCount) return;
    KillTimer(id);
    RemoveBubble(pos);
}

// With phrase 2 showing at position 1 alone the text is "phrases=-1,2,-1,-1".
std::string TalkTip::describe() const {
    std::string text = "phrases=";
    for (int pos = 0; pos < kPosCount; ++pos) text += (pos ? "," : "") + std::to_string(m_iPhrase[pos]);
    return text;
}

}  // namespace ns_ddz_Zuqhimvelo
