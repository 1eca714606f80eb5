/*
 * Runs a timed chain in which each step starts the next. A line that finishes sliding in calls
 * OnLabelArrived, which stores the coming stage in m_iNextStage and has After call NextShow once
 * the wait is over; NextShow then moves the lines, builds the warning rows or closes. m_bOpening,
 * m_bClosing and m_bClosed guard against starting or ending twice. The four status texts must be
 * set before the layer enters the stage, because onEnter builds the labels from them.
 */
#include "widgets/SafetyCheckLayer.h"

#include <algorithm>

#include "engine/ClippingNode.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvLableText.h"

namespace {

// Action tags of a status line's two moves.
const int kTagIn = 1;
const int kTagOut = 2;

const engine::Point kLabelFrom(0, -130);
const engine::Point kLabelAt(0, -80);
const engine::Point kLabelGone(0, -50);
const engine::Point kRadarAt(0, 75);
const engine::Point kPulseOffsets[] = {{-20, 9}, {-24, 36}, {40, -16}};
const engine::Point kWarningNodeAt(0, -77);
const engine::Vec2 kSweepAnchor(0.59f, 0.01724138f);
const float kSweepScale = 1.0364f;
const float kSweepTurn = 2.0f;
const float kPulseStep = 0.5f;
const float kPulseFade = 0.8f;
// One beat fades up and down in 1.6 s, so this many last about 44 hours.
const unsigned kPulseTimes = 100000;
const float kStatusSize = 26;
const float kRowTextSize = 24;
const float kRowMaskScale = 300;
const float kRowMaskThreshold = 0.1f;
const uint8_t kOpenOpacity = 254;

// Rows.
const float kRowSpacing = 52;
const float kRowSpacingCrowded = 44;  // three groups or more
const float kFirstRowDelay = 0.3f;
const float kRowStep = 0.2f;
const float kNodeStep = 0.1f;
const float kNodeGap = 55;
const float kNodeFirstX = 20.5f;
const float kTextGap = 6;
const float kTextStart = 0.25f;
const float kTextSlide = 0.3f;
const float kNodePopUp = 0.15f;
const float kNodePopBack = 0.1f;
const float kNodePopScale = 1.2f;
const float kRowsEndWait = 0.1f;

// Falls back to an empty sprite when the frame is missing, so callers can place and animate the
// result without a null test.
engine::Sprite* PanelSprite(const char* frame) {
    engine::Sprite* sprite = frame ? engine::Sprite::createWithSpriteFrameName(frame) : nullptr;
    if (sprite) return sprite;
    engine::log("SafetyCheckLayer: frame [%s] missing", frame ? frame : "");
    return engine::Sprite::create();
}

}  // namespace

SafetyCheckLayer::SafetyCheckLayer(const SafetyCheckLook& look, ISafetyCheckCallback* callback)
    : ZorvGameLayer(nullptr), m_look(look), m_pCallback(callback) {}

SafetyCheckLayer::~SafetyCheckLayer() = default;

void SafetyCheckLayer::onEnter() {
    ZorvGameLayer::onEnter();
    if (m_look.szSheet) AddPlist(m_look.szSheet);
    const float width = static_cast<float>(BasePT::g_iWindowWidth);
    const float height = static_cast<float>(BasePT::g_iWindowHeight);

    m_pGroup = engine::Node::create();
    m_pGroup->setCascadeOpacityEnabled(true);
    m_pGroup->setPosition(width / 2, height / 2);
    addChild(m_pGroup);
    m_pGroup->addChild(PanelSprite(m_look.szBackground));
    engine::Sprite* radar = PanelSprite(m_look.szRadar);
    radar->setPosition(kRadarAt);
    m_pGroup->addChild(radar, 1);
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* pulse = PanelSprite(m_look.szPulse);
        pulse->setPosition(kRadarAt + kPulseOffsets[i]);
        pulse->setBlendAdditive(true);
        pulse->setOpacity(0);
        m_pGroup->addChild(pulse, 2);
        engine::ActionInterval* beat = engine::Sequence::create(engine::FadeTo::create(kPulseFade, 255),
                                                                engine::FadeTo::create(kPulseFade, 0));
        // The three pulses start 0, 0.5 and 1 s after entry, which keeps them out of step with one
        // another.
        pulse->runAction(engine::Sequence::create(engine::DelayTime::create(kPulseStep * static_cast<float>(i)),
                                                  engine::Repeat::create(beat, kPulseTimes)));
    }
    engine::Sprite* sweep = PanelSprite(m_look.szSweep);
    sweep->setAnchorPoint(kSweepAnchor);
    sweep->setScale(kSweepScale);
    sweep->setPosition(kRadarAt);
    m_pGroup->addChild(sweep, 3);
    sweep->runAction(engine::RepeatForever::create(engine::RotateBy::create(kSweepTurn, 360)));

    for (int i = 0; i < kStatusCount; ++i) {
        ZorvLableText* label = ZorvLableText::lableTextWithString(m_strStatus[i].c_str(), kStatusSize, m_look.szFont,
                                                                  engine::Size(), engine::TextAlignment::Center);
        m_pStatus[i] = label;
        if (!label) continue;
        label->setColor(m_look.colour);
        label->setOpacity(0);
        label->setVisible(false);
        label->setPosition(kLabelFrom);
        m_pGroup->addChild(label, 4);
    }
    m_pWarningNode = engine::Node::create();
    m_pWarningNode->setCascadeOpacityEnabled(true);
    m_pWarningNode->setPosition(kWarningNodeAt);
    m_pGroup->addChild(m_pWarningNode, 5);
    m_iRowCount = 0;

    // The panel is fully built but invisible until open() scales and fades it in.
    m_pGroup->setScale(0);
    m_pGroup->setOpacity(0);
    // open() returns early while m_bOpening is set, so the flag has to be cleared before the call.
    // A close() that came before the entry keeps the check from starting.
    if (m_bOpening && !m_bClosing) {
        // Asked to open before it was on the stage: it starts now.
        m_bOpening = false;
        open();
    }
}

void SafetyCheckLayer::onExit() {
    ZorvGameLayer::onExit();  // the children go
    // The waits made by After run on the layer itself, not on a child, so they need their own
    // stop; a NextShow left over would work on the pointers cleared below. When a check had
    // started, setting m_bClosing also makes a later close() return at once, so that call does not
    // reach CallBackCheckOver.
    stopAllActions();         // and the steps still waiting
    clearWarningInfo();
    // A check that had started does not start again on a later entry.
    if (m_bOpening) m_bClosing = true;
    m_pGroup = nullptr;
    m_pWarningNode = nullptr;
    for (ZorvLableText*& label : m_pStatus) label = nullptr;
}

void SafetyCheckLayer::addWarningInfo(engine::Node** nodes, int count, const char* text) {
    if (!nodes || count < 1) return;
    kletddz_jcl_resultGroupInfo group;
    for (int i = 0; i < count; ++i) {
        if (nodes[i]) group.vcNodes.emplace_back(nodes[i]);
    }
    // A group of null nodes alone is dropped, text included, so AddWarningRow can count on at
    // least one picture.
    if (group.vcNodes.empty()) return;
    group.strText = text ? text : "";
    m_vcWarning.push_back(std::move(group));
}

void SafetyCheckLayer::clearWarningInfo() { m_vcWarning.clear(); }

// Runs the step once after the delay. There is no handle to cancel a single wait, and a stage that
// changes meanwhile is acted on as it stands when NextShow runs.
void SafetyCheckLayer::After(float seconds, void (SafetyCheckLayer::*step)()) {
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                       engine::CallFunc::create(this, engine::callfuncSelector(step))));
}

// --- the sequence -------------------------------------------------------------------------

void SafetyCheckLayer::open() {
    if (m_bOpening) return;
    m_bOpening = true;
    m_iNextStage = STAGE_NONE;
    // m_bOpening stays set as the request, which onEnter picks up.
    if (!m_pGroup) return;  // starts when it enters the stage
    m_pGroup->runAction(engine::Spawn::create(
        engine::Sequence::create(engine::ScaleTo::create(0.3f, 1.2f), engine::ScaleTo::create(0.2f, 1.0f),
                                 engine::CallFunc::create(this, engine::callfuncSelector(&SafetyCheckLayer::OnOpenOk))),
        engine::FadeTo::create(0.3f, kOpenOpacity)));
}

void SafetyCheckLayer::OnOpenOk() { LabelIn(0); }

void SafetyCheckLayer::LabelIn(int index) {
    ZorvLableText* label = m_pStatus[index];
    // The tag sits on the whole move, so a second call during the slide neither restarts it nor
    // causes a second arrival.
    if (!label || label->getActionByTag(kTagIn)) return;
    label->stopActionByTag(kTagOut);
    label->setPosition(kLabelFrom);
    label->setOpacity(0);
    label->setVisible(true);
    // The arrival call is the last part of this sequence. Stopping the move early, as LabelOut and
    // HideLabel do, drops the call too, and the line then chooses no stage.
    engine::Action* move = engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kLabelMoveTime, kLabelAt), engine::FadeIn::create(kLabelMoveTime)),
        engine::CallFuncN::create(this, engine::callfuncNSelector(&SafetyCheckLayer::OnLabelArrived)));
    move->setTag(kTagIn);
    label->runAction(move);
}

void SafetyCheckLayer::LabelOut(int index) {
    ZorvLableText* label = m_pStatus[index];
    if (!label || label->getActionByTag(kTagOut)) return;
    label->stopActionByTag(kTagIn);
    // Starts from the resting place even if the slide in was cut short. The line ends at opacity 0
    // but still counts as visible; HideLabel is what switches it off.
    label->setPosition(kLabelAt);
    engine::Action* move = engine::Spawn::create(engine::MoveTo::create(kLabelMoveTime, kLabelGone),
                                                 engine::FadeOut::create(kLabelMoveTime));
    move->setTag(kTagOut);
    label->runAction(move);
}

void SafetyCheckLayer::HideLabel(int index) {
    if (ZorvLableText* label = m_pStatus[index]) {
        label->stopAllActions();
        label->setVisible(false);
    }
}

void SafetyCheckLayer::OnLabelArrived(engine::Node* label) {
    // The warning node reports here as well, when the wait for its rows is over. It is not a
    // status line, so it is told apart before the search.
    if (label == m_pWarningNode) {
        OnWarningsArrived();
        return;
    }
    int index = 0;
    while (index < kStatusCount && m_pStatus[index] != label) ++index;
    switch (index) {
        case 0:
            m_iNextStage = STAGE_IP;
            break;
        case 1:
            m_iNextStage = STAGE_LOCATION;
            break;
        case 2: {
            // Emptied before the checks, because they fill the list through addWarningInfo; groups
            // added earlier would otherwise show up as findings.
            clearWarningInfo();
            // Both checks run, the IP check first.
            const int sameIP = m_pCallback ? m_pCallback->CheckUserIPSame() : 0;
            const int tooClose = m_pCallback ? m_pCallback->CheckUserDisSmall() : 0;
            // Both results are already stored, so a finding by the first check does not skip the
            // second, and the rows can show both kinds. Without a callback both are 0 and the
            // all-clear line follows.
            m_iNextStage = sameIP != 0 || tooClose != 0 ? STAGE_WARNINGS : STAGE_ALL_CLEAR;
            break;
        }
        case 3:
            m_iNextStage = STAGE_CLOSE_AFTER_ALL_CLEAR;
            break;
        default:
            return;
    }
    After(kStageWait, &SafetyCheckLayer::NextShow);
}

void SafetyCheckLayer::NextShow() {
    switch (m_iNextStage) {
        case STAGE_IP:
            LabelOut(0);
            LabelIn(1);
            break;
        case STAGE_LOCATION:
            LabelOut(1);
            LabelIn(2);
            break;
        case STAGE_ALL_CLEAR:
            ShowAllClear();
            break;
        case STAGE_WARNINGS:
            ShowWarnings();
            break;
        case STAGE_CLOSE_AFTER_ALL_CLEAR:
        // Both closing stages do the same here; they differ in the wait that came before, 1 s
        // after the all-clear line and 1.5 s after the rows.
        case STAGE_CLOSE_AFTER_WARNINGS:
            close();
            break;
        default:
            break;
    }
}

void SafetyCheckLayer::ShowAllClear() {
    LabelOut(2);
    LabelIn(3);
    if (m_pWarningNode) m_pWarningNode->setVisible(false);
}

void SafetyCheckLayer::ShowWarnings() {
    // A check may report a finding without having added a group. The all-clear line then keeps the
    // chain going, as its arrival leads to close().
    if (m_vcWarning.empty() || !m_pWarningNode) {
        ShowAllClear();
        return;
    }
    const int groups = static_cast<int>(m_vcWarning.size());
    const float spacing = groups >= 3 ? kRowSpacingCrowded : kRowSpacing;
    // Centres the rows on the node: two groups stand at 26 and -26, three at 44, 0 and -44.
    float y = static_cast<float>(groups - 1) * spacing / 2;
    float delay = kFirstRowDelay;
    float lastEnd = 0;
    for (const kletddz_jcl_resultGroupInfo& group : m_vcWarning) {
        // The last row need not end last. A first row with four pictures ends at 0.3 + 0.3 + 0.25
        // + 0.3 = 1.15 s, a second row with one picture at 0.5 + 0.25 + 0.3 = 1.05 s.
        lastEnd = std::max(lastEnd, AddWarningRow(group, y, delay));
        y -= spacing;
        delay += kRowStep;
    }
    LabelOut(2);
    HideLabel(3);
    m_pWarningNode->setVisible(true);
    m_pWarningNode->runAction(engine::Sequence::create(
        engine::DelayTime::create(lastEnd + kRowsEndWait),
        engine::CallFuncN::create(this, engine::callfuncNSelector(&SafetyCheckLayer::OnLabelArrived))));
    // The rows hold their pictures now.
    clearWarningInfo();
}

float SafetyCheckLayer::AddWarningRow(const kletddz_jcl_resultGroupInfo& group, float y, float delay) {
    const float n = static_cast<float>(group.vcNodes.size());
    ZorvLableText* text = ZorvLableText::lableTextWithString(group.strText.c_str(), kRowTextSize, m_look.szFont,
                                                             engine::Size(), engine::TextAlignment::Left);
    const float w = text ? text->getContentSize().width : 0;
    // Half the width of pictures and text together, which centres the row on x = 0. Two pictures
    // and a text 160 wide give 135: the pictures stand at -114.5 and -59.5, and the clip starts at
    // -19.
    const float half = (kNodeGap * n + w) / 2;

    engine::Sprite* mask = m_look.szRowMaskFile ? engine::Sprite::create(m_look.szRowMaskFile) : nullptr;
    if (!mask) {
        engine::log("SafetyCheckLayer: row mask [%s] missing", m_look.szRowMaskFile ? m_look.szRowMaskFile : "");
        mask = engine::Sprite::create();
    }
    // Anchored at its left edge, the mask begins at the clip's own x and reaches right from there.
    // The text starts at -w, wholly left of that edge, and so comes into view from behind the
    // pictures as it slides to 0.
    mask->setAnchorPoint(engine::Vec2(0, 0.5f));
    mask->setScale(kRowMaskScale);
    engine::ClippingNode* clip = engine::ClippingNode::create(mask);
    clip->setAlphaThreshold(kRowMaskThreshold);
    clip->setPosition(half - w + kTextGap, y);
    m_pWarningNode->addChild(clip);
    // Each further picture puts the text off by 0.1 s, so it sets out 0.25 s after the last
    // picture begins to pop in.
    const float textAt = (n - 1) * kNodeStep + kTextStart + delay;
    if (text) {
        text->setColor(m_look.colour);
        text->setAnchorPoint(engine::Vec2(0, 0.5f));
        text->setPosition(-w, 0);
        text->setVisible(false);
        clip->addChild(text);
        text->runAction(engine::Sequence::create(engine::DelayTime::create(textAt), engine::Show::create(),
                                                 engine::MoveTo::create(kTextSlide, engine::Point(0, 0))));
    }
    for (std::size_t k = 0; k < group.vcNodes.size(); ++k) {
        engine::Node* node = group.vcNodes[k];
        // Read before the scale is set to 0, since the pop-in has to end at the size the node came
        // with. Each group needs its own nodes: one placed by an earlier row would be pulled out
        // of it and read back here with scale 0.
        const float scale = node->getScale();
        // A node can have one parent, so it leaves the old one first. The group's reference keeps
        // it alive until the warning node holds it.
        if (node->getParent()) node->removeFromParentAndCleanup(true);
        node->setPosition(-half + kNodeFirstX + kNodeGap * static_cast<float>(k), y);
        node->setScale(0);
        node->setVisible(false);
        m_pWarningNode->addChild(node, 1);
        node->runAction(engine::Sequence::create(engine::DelayTime::create(kNodeStep * static_cast<float>(k) + delay),
                                                 engine::Show::create(),
                                                 engine::ScaleTo::create(kNodePopUp, kNodePopScale * scale),
                                                 engine::ScaleTo::create(kNodePopBack, scale)));
    }
    ++m_iRowCount;
    // Counts the text's slide even when no text could be made, so the row's time depends on the
    // number of pictures and the delay alone.
    return textAt + kTextSlide;
}

void SafetyCheckLayer::OnWarningsArrived() {
    // Stage and wait are set before the callback runs. If the table closes the check from inside
    // it, the later NextShow finds m_bClosing set and does nothing more.
    m_iNextStage = STAGE_CLOSE_AFTER_WARNINGS;
    After(kWarningsShownWait, &SafetyCheckLayer::NextShow);
    if (m_pCallback) m_pCallback->CallBackCheckShowPlayerInfo();
}

void SafetyCheckLayer::close() {
    if (m_bClosing) return;
    m_bClosing = true;
    // Off the stage there is nothing to animate, so the end is reported within this call.
    if (!m_pGroup) {
        OnCloseOk();
        return;
    }
    // Also cancels an opening still under way together with its OnOpenOk, so the first line does
    // not slide in on a closing panel.
    m_pGroup->stopAllActions();
    m_pGroup->runAction(engine::Spawn::create(
        engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.3f, 0.0f),
                                 engine::CallFunc::create(this, engine::callfuncSelector(&SafetyCheckLayer::OnCloseOk))),
        engine::FadeTo::create(0.3f, kOpenOpacity)));
}

void SafetyCheckLayer::OnCloseOk() {
    for (int i = 0; i < kStatusCount; ++i) HideLabel(i);
    if (m_pWarningNode) m_pWarningNode->removeAllChildrenWithCleanup(true);
    m_iRowCount = 0;
    clearWarningInfo();
    // The clean-up above may run again without harm, but the table is told of the end once. The
    // callback comes last, when lines, rows and groups are already cleared.
    if (m_bClosed) return;
    m_bClosed = true;
    if (m_pCallback) m_pCallback->CallBackCheckOver();
}

// The group count drops to 0 as soon as the rows are built, while the row count stays until the
// check has closed or the layer enters again.
std::string SafetyCheckLayer::describe() const {
    return "stage=" + std::to_string(m_iNextStage) + " groups=" + std::to_string(m_vcWarning.size()) +
           " rows=" + std::to_string(m_iRowCount);
}
