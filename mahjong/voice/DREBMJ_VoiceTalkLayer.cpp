/*
 * Shows a recording panel or a cancel panel over the table, switched by notifications that are
 * observed between onEnter and onExit. Each show method removes the other panel first, so at most
 * one is up. A panel pointer that is not null means "shown", and it guards against building the
 * same panel twice. Panels are built from sprite frames, with the texts taken from the game text
 * table and the position from the layout values.
 */
#include "mahjong/voice/DREBMJ_VoiceTalkLayer.h"

#include "engine/Actions.h"
#include "engine/NotificationCenter.h"
#include "engine/ProgressActions.h"
#include "engine/ProgressTimer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvLableText.h"
#include "mahjong/view/MJ_GameText.h"
#include "mahjong/view/PT.h"

namespace fourmj_Zuqhimvelo {

const char* const DREBMJ_VoiceTalkLayer::kShowRecord = "show_voice_record_ani";
const char* const DREBMJ_VoiceTalkLayer::kShowCancel = "show_cancle_voice_record";
const char* const DREBMJ_VoiceTalkLayer::kRemove = "remove_voice_record_ani";

namespace {

// Line numbers in the table behind MJ_GameText::GetText, which must have been read before a panel
// opens or the label stays empty.
const int kTextRecording = 64;
const int kTextCancel = 73;
const float kLabelSize = 28;

// The layout values are zero until they are first read, so each side falls back on its own to 1280
// or 720; with both fallbacks the centre is (640, 360).
engine::Point Centre() {
    const float w = PT::g_iWindowWidth > 0 ? static_cast<float>(PT::g_iWindowWidth) : 1280;
    const float h = PT::g_iWindowHeight > 0 ? static_cast<float>(PT::g_iWindowHeight) : 720;
    return engine::Point(w / 2, h / 2);
}

// Never returns null: when the background frame is missing, a plain node of the same size with a
// centred anchor takes its place, so the children keep their positions and the panel still counts
// as shown.
engine::Node* Panel(const engine::Size& size) {
    engine::Scale9Sprite* panel = engine::Scale9Sprite::createWithSpriteFrameName("drebmj_yuyin_bg.png");
    engine::Node* node = panel;
    if (panel) {
        panel->setPreferredSize(size);
    } else {
        node = engine::Node::create();
        node->setContentSize(size);
        node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    }
    node->setPosition(Centre());
    return node;
}

// A missing frame leaves out just this picture; the rest of the panel is still built.
void AddFrame(engine::Node* parent, const char* frame, const engine::Point& at) {
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame)) {
        sprite->setPosition(at);
        parent->addChild(sprite);
    }
}

// Added at z 2, above the level bar and the strip, which both sit at z 1.
void AddText(engine::Node* parent, int line) {
    if (ZorvLableText* label = ZorvLableText::lableTextWithString(MJ_GameText::GetText(line), kLabelSize, "Arial", engine::Size(),
                                                                  engine::TextAlignment::Center)) {
        label->setPosition(150, 44);
        parent->addChild(label, 2);
    }
}

}  // namespace

void DREBMJ_VoiceTalkLayer::onEnter() {
    ZorvGameLayer::onEnter();
    // Comes before the observers are added, so a panel asked for by a notification finds its
    // frames.
    AddPlist("drebmj_voice.plist");
    engine::NotificationCenter& centre = engine::NotificationCenter::instance();
    // Each observer added here has its removal in onExit; a new notification needs a line in both
    // places.
    centre.addObserver(this, engine::notificationSelector(&DREBMJ_VoiceTalkLayer::ShowRecordAni), kShowRecord, nullptr);
    centre.addObserver(this, engine::notificationSelector(&DREBMJ_VoiceTalkLayer::ShowCancelRecord), kShowCancel, nullptr);
    centre.addObserver(this, engine::notificationSelector(&DREBMJ_VoiceTalkLayer::RemoveRecordAni), kRemove, nullptr);
}

void DREBMJ_VoiceTalkLayer::onExit() {
    engine::NotificationCenter& centre = engine::NotificationCenter::instance();
    centre.removeObserver(this, kShowRecord);
    centre.removeObserver(this, kShowCancel);
    centre.removeObserver(this, kRemove);
    ZorvGameLayer::onExit();
    // From here on both panel queries answer false.
    m_pRecordPanel = nullptr;
    m_pCancelPanel = nullptr;
}

// Takes the member by reference so that it can be set to null, which lets the next show method
// build a new panel. The cleanup also ends the endless action of the level bar.
void DREBMJ_VoiceTalkLayer::RemovePanel(engine::Node*& panel) {
    if (!panel) return;
    panel->removeFromParentAndCleanup(true);
    panel = nullptr;
}

void DREBMJ_VoiceTalkLayer::ShowRecordAni(engine::Ref*) {
    RemovePanel(m_pCancelPanel);
    // A repeated notification keeps the panel and lets its bar run on without a restart.
    if (m_pRecordPanel) return;
    m_pRecordPanel = Panel(engine::Size(304, 304));
    addChild(m_pRecordPanel);
    AddFrame(m_pRecordPanel, "drebmj_yuyin_bg02.png", engine::Point(120, 184));
    AddFrame(m_pRecordPanel, "drebmj_yuyin_bg03.png", engine::Point(195, 184));
    if (engine::Sprite* level = engine::Sprite::createWithSpriteFrameName("drebmj_yuyin_bg03_2.png")) {
        engine::ProgressTimer* bar = engine::ProgressTimer::create(level);
        // The midpoint at y 0 and the change rate (0, 1) make the bar grow upwards from its lower
        // edge at full width.
        bar->setType(engine::ProgressTimerType::Bar);
        bar->setMidpoint(engine::Vec2(0.5f, 0));
        bar->setBarChangeRate(engine::Vec2(0, 1));
        bar->setPosition(195, 184);
        m_pRecordPanel->addChild(bar, 1);
        // Rises from 0 to 100 percent in 0.5 s and falls back in 0.01 s, so one round takes 0.51 s
        // and the drop looks like a jump.
        bar->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::ProgressFromTo::create(0.5f, 0, 100), engine::ProgressFromTo::create(0.01f, 100, 0))));
    }
    AddText(m_pRecordPanel, kTextRecording);
}

// Mirror of ShowRecordAni. Going back to recording builds a new panel, whose bar starts at 0
// again.
void DREBMJ_VoiceTalkLayer::ShowCancelRecord(engine::Ref*) {
    RemovePanel(m_pRecordPanel);
    if (m_pCancelPanel) return;
    m_pCancelPanel = Panel(engine::Size(300, 300));
    addChild(m_pCancelPanel);
    AddFrame(m_pCancelPanel, "drebmj_yuyin_bg01.png", engine::Point(150, 184));
    if (engine::Scale9Sprite* strip = engine::Scale9Sprite::createWithSpriteFrameName("drebmj_yuyin_bg01_2.png")) {
        // In the 300 wide panel the strip spans x 12.5 to 287.5 and y 18 to 70, and the text
        // shares its centre (150, 44).
        strip->setPreferredSize(engine::Size(275, 52));
        strip->setPosition(150, 44);
        m_pCancelPanel->addChild(strip, 1);
    }
    AddText(m_pCancelPanel, kTextCancel);
}

// Can be called with no panel up, since RemovePanel skips a null pointer.
void DREBMJ_VoiceTalkLayer::RemoveRecordAni(engine::Ref*) {
    RemovePanel(m_pRecordPanel);
    RemovePanel(m_pCancelPanel);
}

// Calls the handler directly, without a notification; the handler does not use its argument.
void DREBMJ_VoiceTalkLayer::OnPause() { RemoveRecordAni(nullptr); }

}  // namespace fourmj_Zuqhimvelo
