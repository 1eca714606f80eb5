/*
 * Keeps two things for each mark of one table seat: a flag or value saying it is on, and a slot
 * holding its picture. The Show methods set both, going through PutMark to place a sprite and
 * DropMark or DropNode to clear one, so the state still reads as on when a picture could not be
 * made. The voice flag, text and face also schedule a one-shot timer whose handler calls the same
 * Show method with off. m_iSeat indexes the PT layout arrays directly and so has to be 0 to 3.
 */
#include "mahjong/ui/MJ_PlayerGameInfo.h"

#include <algorithm>
#include <cstdio>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/SkeletonAnimation.h"
#include "framework/ui/ZorvLableText.h"
#include "mahjong/ui/SpineFaceCache.h"
#include "mahjong/view/PT.h"

namespace fourmj_Zuqhimvelo {

namespace {

const char* const kReadyFrame = "drebmj_zb_zb.png";
const char* const kListenBarFrame = "mj_lizhi_%d.png";
const char* const kOffLineFrame = "mj_off_line.png";
const char* const kVoiceFrame = "drebmj_zb_qp.png";
const char* const kWaveFrame = "drebmj_zb_sx%d.png";
const char* const kChatLeft = "yulkmj_chat_history_frame_left.png";
const char* const kChatRight = "yulkmj_chat_history_frame_right.png";
const char* const kFaceData = "majiangbiaoqing";
// The index is the face number passed to ShowFaceSpine, so face 3 plays "4-xiao"; reordering the
// list changes what each number shows.
const char* const kFaceNames[MJ_PlayerGameInfo::kFaceCount] = {"1-huaquan", "2-yingqian", "3-qiong",  "4-xiao",
                                                               "5-shengli", "6-jingkong", "7-feiwen", "8-guzhang"};
// Wave positions are in the voice bubble's own coordinates, since the waves are its children.
const float kWaveX[MJ_PlayerGameInfo::kWaves] = {32, 44, 56};
const float kWaveY = 46;
const float kChatFontSize = 18;
const engine::Color3B kChatColour(32, 114, 108);
const float kFaceScale = 0.6f;
const engine::Point kFaceHalfBox(47.5f, 40);
const int kMarkZ = 1;
const int kBubbleZ = 5;

// Bubbles of these seats use mirrored or right-hand art and reversed offsets.
bool RightSide(int seat) { return seat == 2 || seat == 3; }

}  // namespace

// Empties the slot first, so a failed lookup leaves it null rather than holding the old picture.
// Callers that adjust the sprite afterwards must check the result for null.
engine::Sprite* MJ_PlayerGameInfo::PutMark(engine::RefPtr<engine::Sprite>& slot, const char* frame, const engine::Point& at,
                                           int zOrder) {
    DropMark(slot);
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) {
        engine::log("MJ_PlayerGameInfo:no frame[%s] for seat[%d]", frame, m_iSeat);
        return nullptr;
    }
    sprite->setPosition(at);
    addChild(sprite, zOrder);
    slot = sprite;
    return sprite;
}

void MJ_PlayerGameInfo::DropMark(engine::RefPtr<engine::Sprite>& slot) {
    // The parent check covers a sprite that has already been taken off its layer; the slot is
    // released either way.
    if (slot && slot->getParent()) slot->removeFromParentAndCleanup(true);
    slot = nullptr;
}

void MJ_PlayerGameInfo::DropNode(engine::RefPtr<engine::Node>& slot) {
    if (slot && slot->getParent()) slot->removeFromParentAndCleanup(true);
    slot = nullptr;
}

void MJ_PlayerGameInfo::ShowReady(bool on) {
    engine::log("showread[%d]", on ? 1 : 0);
    // Seat 1 ends up with m_bReady false even when on is true, so the call then acts as a hide.
    m_bReady = on && m_iSeat != 1;
    if (!m_bReady) {
        DropMark(m_pReady);
        return;
    }
    // A mark already in place is kept. After a failed lookup the slot is still empty, so the next
    // call tries again.
    if (!m_pReady) PutMark(m_pReady, kReadyFrame, PT::g_ptReady[m_iSeat], kMarkZ);
}

void MJ_PlayerGameInfo::ShowListenBar(bool on) {
    engine::log("ShowListenBar[%d]", on ? 1 : 0);
    // Unlike the ready and offline marks, the bar is rebuilt on each call, so its flip and scale
    // are applied to a fresh sprite.
    DropMark(m_pListenBar);
    m_bListenBar = on;
    if (!on) return;
    char frame[32];
    std::snprintf(frame, sizeof frame, kListenBarFrame, (m_iSeat == 0 || m_iSeat == 2) ? 0 : 1);
    engine::Sprite* bar = PutMark(m_pListenBar, frame, PT::g_ptListenBar[m_iSeat], kMarkZ);
    if (!bar) return;
    if (m_iSeat == 2) bar->setFlipX(true);
    if (m_iSeat == 3) {
        bar->setScaleX(0.8f);
        bar->setScaleY(0.6f);
    }
}

void MJ_PlayerGameInfo::ShowOffLine(bool on) {
    m_bOffLine = on;
    if (!on) {
        DropMark(m_pOffLine);
        return;
    }
    if (!m_pOffLine) PutMark(m_pOffLine, kOffLineFrame, PT::g_ptOffLine[m_iSeat], kMarkZ);
}

void MJ_PlayerGameInfo::ShowVoiceFlag(bool on, float seconds) {
    // Both timers are stopped before anything else. Otherwise a flag shown for 3 s and shown again
    // 2 s later would be closed by the old timer after 1 s.
    unschedule(engine::scheduleSelector(&MJ_PlayerGameInfo::OnWaveStep));
    unschedule(engine::scheduleSelector(&MJ_PlayerGameInfo::OnVoiceOver));
    for (auto& wave : m_pWave) DropMark(wave);
    DropMark(m_pVoiceFlag);
    m_bVoiceFlag = on;
    if (!on) return;
    // Scheduled before the picture is made, so m_bVoiceFlag is still cleared on time when the
    // bubble frame is missing.
    scheduleOnce(engine::scheduleSelector(&MJ_PlayerGameInfo::OnVoiceOver), seconds);
    engine::Sprite* bubble = PutMark(m_pVoiceFlag, kVoiceFrame, PT::g_ptVoiceFlag[m_iSeat], kBubbleZ);
    if (!bubble) return;
    const bool right = RightSide(m_iSeat);
    if (right) bubble->setFlipX(true);
    for (int i = 0; i < kWaves; ++i) {
        char frame[32];
        std::snprintf(frame, sizeof frame, kWaveFrame, i + 1);
        engine::Sprite* wave = engine::Sprite::createWithSpriteFrameName(frame);
        if (!wave) continue;
        // On the right side the order is reversed: wave 0 stands at 56, wave 1 at 44 and wave 2 at
        // 32, matching the flipped bubble.
        wave->setPosition(engine::Point(right ? kWaveX[kWaves - 1 - i] : kWaveX[i], kWaveY));
        if (right) wave->setFlipX(true);
        wave->setVisible(false);
        bubble->addChild(wave);
        m_pWave[i] = wave;
    }
    // With the count at 0 and the waves hidden, the first step after 0.15 s shows wave 0.
    m_iWaveCount = 0;
    schedule(engine::scheduleSelector(&MJ_PlayerGameInfo::OnWaveStep), kWaveStep);
}

void MJ_PlayerGameInfo::OnWaveStep(float) {
    // One step in four shows no wave, so a full cycle takes 4 x 0.15 = 0.6 s.
    m_iWaveCount = (m_iWaveCount + 1) % (kWaves + 1);  // 1, 2, 3, 0, ...
    for (int i = 0; i < kWaves; ++i) {
        if (m_pWave[i]) m_pWave[i]->setVisible(m_iWaveCount == i + 1);
    }
}

void MJ_PlayerGameInfo::OnVoiceOver(float) { ShowVoiceFlag(false, 0); }

// The text must not point into m_strText, for instance through ChatText(), because that string is
// cleared before text is read. A null text only hides the bubble.
void MJ_PlayerGameInfo::ShowTextChat(const char* text, bool on, float seconds) {
    unschedule(engine::scheduleSelector(&MJ_PlayerGameInfo::OnTextOver));
    DropNode(m_pTextChat);
    m_strText.clear();
    if (!on || !text) return;
    const bool right = RightSide(m_iSeat);
    const engine::Rect insets = right ? engine::Rect(20, 32, 165, 3) : engine::Rect(50, 32, 160, 3);
    engine::Scale9Sprite* bubble = engine::Scale9Sprite::createWithSpriteFrameName(right ? kChatRight : kChatLeft, insets);
    const float scale = engine::Director::instance().getContentScaleFactor();
    // Dividing by the content scale gives font size 9 at scale 2; a scale of 0 or less counts as
    // 1.
    ZorvLableText* label = ZorvLableText::lableTextWithString(text, kChatFontSize / (scale > 0 ? scale : 1), "Arial",
                                                              engine::Size(kTextWrapWidth, 0), engine::TextAlignment::Left);
    m_strText = text;
    if (!bubble || !label) {
        engine::log("MJ_PlayerGameInfo::ShowTextChat:no bubble for seat[%d]", m_iSeat);
        // The timer runs even without a bubble, so that ChatText() empties after the same time.
        scheduleOnce(engine::scheduleSelector(&MJ_PlayerGameInfo::OnTextOver), seconds);
        return;
    }
    const engine::Size own = bubble->getContentSize();
    const engine::Size textSize = label->getContentSize();
    const float insetWidth = insets.size.width;
    // The bubble grows with the text but keeps a minimum size. With right-hand insets, a 200 x 67
    // picture and a 100 x 20 text give max(35, 140) = 140 by max(67, 40) = 67.
    const engine::Size size(std::max(own.width - insetWidth, textSize.width + 40), std::max(own.height, textSize.height + 20));
    bubble->setPreferredSize(size);
    // The anchor is the edge at the layout point, so a longer text widens a right-hand bubble to
    // the left and a left-hand one to the right.
    bubble->setAnchorPoint(right ? engine::Point(1, 0.5f) : engine::Point(0, 0.5f));
    bubble->setPosition(PT::g_ptTextChat[m_iSeat]);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setColor(kChatColour);
    // When the text sets the width, the 40 spare units split as 25 + 15 on the left side and 15 +
    // 25 on the right.
    label->setPosition(engine::Point(right ? 15 : 25, size.height / 2));
    bubble->addChild(label);
    addChild(bubble, kBubbleZ);
    m_pTextChat = bubble;
    scheduleOnce(engine::scheduleSelector(&MJ_PlayerGameInfo::OnTextOver), seconds);
}

void MJ_PlayerGameInfo::OnTextOver(float) { ShowTextChat(nullptr, false, 0); }

engine::Point MJ_PlayerGameInfo::FacePoint() const { return PT::g_ptFaceSpine[m_iSeat] - kFaceHalfBox; }

void MJ_PlayerGameInfo::ShowFaceSpine(int face, bool on, float seconds) {
    unschedule(engine::scheduleSelector(&MJ_PlayerGameInfo::OnFaceOver));
    DropNode(m_pFace);
    m_iFace = -1;
    // A number outside 0 to 7 hides the current face, which is how OnFaceOver closes it with -1.
    if (!on || face < 0 || face >= kFaceCount) return;
    m_iFace = face;
    if (engine::SkeletonAnimation* spine = SpineFaceCache::CreateFace(kFaceData)) {
        spine->setScale(kFaceScale);
        spine->setPosition(FacePoint());
        spine->setAnimation(0, kFaceNames[face], true);
        addChild(spine, kBubbleZ);
        m_pFace = spine;
    }
    scheduleOnce(engine::scheduleSelector(&MJ_PlayerGameInfo::OnFaceOver), seconds);
}

void MJ_PlayerGameInfo::OnFaceOver(float) { ShowFaceSpine(-1, false, 0); }

// Clears the state directly instead of calling each Show method with off; a new mark or timer has
// to be added here as well.
void MJ_PlayerGameInfo::HideAllInfo() {
    unschedule(engine::scheduleSelector(&MJ_PlayerGameInfo::OnWaveStep));
    unschedule(engine::scheduleSelector(&MJ_PlayerGameInfo::OnVoiceOver));
    unschedule(engine::scheduleSelector(&MJ_PlayerGameInfo::OnTextOver));
    unschedule(engine::scheduleSelector(&MJ_PlayerGameInfo::OnFaceOver));
    m_bReady = m_bOffLine = m_bListenBar = m_bVoiceFlag = false;
    DropMark(m_pReady);
    DropMark(m_pListenBar);
    DropMark(m_pOffLine);
    for (auto& wave : m_pWave) DropMark(wave);
    DropMark(m_pVoiceFlag);
    DropNode(m_pTextChat);
    DropNode(m_pFace);
    m_strText.clear();
    m_iFace = -1;
}

// Reads the PT points as they are now, so they must already be those of the new view. Flips and
// scales depend on the seat alone and stay valid.
void MJ_PlayerGameInfo::SwitchViewMode() {
    if (m_pOffLine) m_pOffLine->setPosition(PT::g_ptOffLine[m_iSeat]);
    if (m_pTextChat) m_pTextChat->setPosition(PT::g_ptTextChat[m_iSeat]);
    if (m_pVoiceFlag) m_pVoiceFlag->setPosition(PT::g_ptVoiceFlag[m_iSeat]);
    if (m_pFace) m_pFace->setPosition(FacePoint());
    if (m_pReady) m_pReady->setPosition(PT::g_ptReady[m_iSeat]);
    if (m_pListenBar) m_pListenBar->setPosition(PT::g_ptListenBar[m_iSeat]);
}

void MJ_PlayerGameInfo::onExit() {
    HideAllInfo();
    ZorvGameLayer::onExit();
}

std::string MJ_PlayerGameInfo::describe() const {
    std::string text = std::string("ready=") + (m_bReady ? "1" : "0") + " offline=" + (m_bOffLine ? "1" : "0");
    if (m_bListenBar) text += " ting=1";
    if (m_bVoiceFlag) text += " voice=1";
    if (!m_strText.empty()) text += " text=" + m_strText;
    if (m_iFace >= 0) text += " face=" + std::to_string(m_iFace);
    return text;
}

}  // namespace fourmj_Zuqhimvelo
