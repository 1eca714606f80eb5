/*
 * Builds, times and closes a message box that is reused for one message after another. ShowBox
 * takes down the message on screen, joins the parent layer, builds a small or large background,
 * then adds buttons and timers for the type. Buttons and most timers end in Answer, which queues
 * the caller's callback on the operating layer and schedules CloseDialog; the timed confirm calls
 * back directly. The label pointers are valid only while the box is on the stage, since onExit
 * clears them.
 */
#include "framework/ui/GameMsgBoxBase.h"

#include <cmath>

#include "engine/ContentScale.h"
#include "engine/IntervalActions.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvLableText.h"

namespace {

const char kFont[] = "Arial";
const float kSmallFontSize = 24;      // divided by the content scale factor
const float kCountDownFontSize = 24;
const engine::Color3B kDefaultColor(105, 54, 33);
const float kDefaultWordSize = 30;
const engine::Size kLargeDefaultSize(580, 350);  // pixels, without a text area
const float kAreaMarginX = 120, kAreaMarginY = 100;
const float kLineGap = 8;                          // pixels between the lines of a large box
const float kCountDownInset = 45;                  // pixels from the lower right corner
const uint8_t kDimAlpha = 100;
const float kDimScale = 2.0f;
const float kEnlargedScale = 1.3f;
const float kPopInScale = 0.75f, kPopInTime = 0.15f;
const float kCloseInterval = 0.01f;
const int kDefaultWaitSeconds = 3;
const engine::Point kFocusPoint(285, 188);

// Positions here are in pixels, while font and content sizes are in points, so sizes are
// multiplied or divided by the content scale factor when the two meet.
void AtPixels(engine::Node* node, float x, float y) { node->setPositionInPixels(engine::Vec2(x, y)); }

// A picture of the sheet, or an empty centred node (logged) when the frame is missing, so the
// box still shows its text and buttons.
engine::Node* Picture(engine::Node* made, const char* frame) {
    if (made) return made;
    engine::log("GameMsgBox::ShowMessage---no frame [%s]", frame);
    engine::Node* empty = engine::Node::create();
    empty->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return empty;
}

// Whole seconds of a countdown of `delay` (> 0): at least one, so that a delay below one
// second still ends the box instead of counting down from 0 for ever.
int CountFrom(float delay) {
    const int seconds = static_cast<int>(delay);
    return seconds < 1 ? 1 : seconds;
}

}  // namespace

GameMsgBoxBase::GameMsgBoxBase(const MsgBoxStyle& style) : ZorvGameLayer(nullptr), m_style(style) {
    // Scaling (the enlarged countdown) pivots on the box's origin, the background's centre.
    setAnchorPoint(engine::Vec2(0, 0));
}

// Gives at least one line, and keeps empty ones: "a!@!@b" becomes "a", "" and "b", and an empty
// text becomes one empty line.
void GameMsgBoxBase::cutString(std::vector<std::string>& lines, const std::string& text) {
    static const std::string kSeparator = "!@";
    lines.clear();
    std::size_t from = 0;
    for (std::size_t at = text.find(kSeparator); at != std::string::npos; at = text.find(kSeparator, from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + kSeparator.size();
    }
    lines.push_back(text.substr(from));
}

void GameMsgBoxBase::ShowBox(const char* text, int type, ZorvGameLayer* layer, engine::MenuSelector confirm,
                             engine::MenuSelector cancel, float delay, int autoCloseType, bool modal,
                             ZorvGameLayer* parent) {
    // Taking the box off its old parent may drop the last reference; it lives to the frame's end.
    retain();
    // CloseDialog removes only a running box, so one whose parent is off the stage is taken off
    // directly. CloseDialog also cancels a close still scheduled by the previous answer, which
    // would otherwise take down the new message.
    if (isRunning()) {
        CloseDialog(0);
    } else if (getParent()) {
        removeFromParentAndCleanup(true);
    }
    m_bDisableOtherTouch = modal;
    m_pOperateLayer = layer;
    m_pParentLayer = parent ? parent : layer;
    // By now the previous message is already gone; the new one is only logged and neither of its
    // callbacks will run.
    if (!m_pParentLayer || !m_pParentLayer->isRunning()) {
        engine::log("GameMsgBox::ShowMessage---no layer on the stage for [%s]", text ? text : "");
        autorelease();
        return;
    }
    // Undoes the enlargement left by an earlier large countdown.
    setScale(1.0f);
    // Must come before the builders: entering the stage runs onEnter, which completes the style
    // and loads the picture sheet that they take their frames from.
    m_pParentLayer->addChild(this, kZOrder);
    AtPixels(this, static_cast<float>(BasePT::g_iWindowWidth / 2), static_cast<float>(BasePT::g_iWindowHeight / 2));
    m_pfnConfirm = confirm;
    m_pfnCancel = cancel;
    m_strMsg.assign(text ? text : "", ZorvUtf8FitLength(text, kMaxText));
    m_pLabel = engine::LabelTTF::create(m_strMsg, kFont, kSmallFontSize / engine::contentScaleFactor(),
                                        engine::Size(), engine::TextAlignment::Center,
                                        engine::VerticalTextAlignment::Center);
    m_pLabel->setPositionInPixels(BasePT::g_ptMsgBoxLabelPos);
    // MSG_BOX_TIP_COUNTDOWN_LARGE is not among these: it uses the small background, and
    // StartTimers enlarges the whole box.
    const bool large = type == MSG_BOX_CONFIRM_CANCEL || type == MSG_BOX_CONFIRM || type == MSG_BOX_CONFIRM_COUNTDOWN;
    engine::Node* background = large ? BuildLarge() : BuildSmall();
    AddButtons(background, type);
    StartTimers(background, type, delay);
    m_iAutoCloseType = autoCloseType;
    // Plain tips appear at full size at once. The pop-in scales the background, not the box, so it
    // does not disturb the scale that StartTimers may have set.
    if (type != MSG_BOX_TIP && type != MSG_BOX_TIP_COUNTDOWN) {
        background->setScale(kPopInScale);
        background->runAction(engine::ScaleTo::create(kPopInTime, 1.0f));
    }
    m_iMsgBoxType = type;
    autorelease();
}

engine::Node* GameMsgBoxBase::BuildSmall() {
    engine::Node* background = Picture(engine::Sprite::createWithSpriteFrameName(m_style.bg[0]), m_style.bg[0]);
    addChild(background);
    m_pLabel->setFontSize(kSmallFontSize / engine::contentScaleFactor());
    const engine::Size px = background->getContentSizeInPixels();
    // Replaces the position set in ShowBox: on a 400 by 200 pixel background the label goes to
    // (200, 105).
    AtPixels(m_pLabel, px.width * 0.5f, px.height * 0.5f + 5);
    background->addChild(m_pLabel);
    return background;
}

engine::Node* GameMsgBoxBase::BuildLarge() {
    engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimAlpha));
    dim->setScale(kDimScale);
    addChild(dim);
    engine::Node* background =
        Picture(engine::Scale9Sprite::createWithSpriteFrameName(m_style.bg[1]), m_style.bg[1]);
    const float scale = engine::contentScaleFactor();
    const engine::Size& area = BasePT::g_sizeMsgBoxStrSize;
    // The text area is in points. An area of 300 by 100 at scale 2 gives 720 by 300 pixels, which
    // setContentSize below receives as 360 by 150 points.
    const engine::Size px = area.height == 0 ? kLargeDefaultSize
                                             : engine::Size(area.width * scale + kAreaMarginX,
                                                            area.height * scale + kAreaMarginY);
    background->setContentSize(px / scale);
    addChild(background);
    // The corner piece is drawn for the lower right corner; the others are its mirror images.
    struct Corner {
        engine::Vec2 anchor;
        bool flipX, flipY;
    };
    // The anchor is also the position as a fraction of the background, so a piece lies inside its
    // corner: {0, 1} is the upper left one, mirrored both ways.
    const Corner corners[] = {{{0, 1}, true, true}, {{1, 1}, false, true}, {{0, 0}, true, false}, {{1, 0}, false, false}};
    for (const Corner& c : corners) {
        engine::Sprite* piece = engine::Sprite::createWithSpriteFrameName(m_style.bianjiao);
        // The four pieces share one frame, so if it is missing the rest would fail too.
        if (!piece) break;
        piece->setAnchorPoint(c.anchor);
        piece->setFlipX(c.flipX);
        piece->setFlipY(c.flipY);
        AtPixels(piece, c.anchor.x * px.width, c.anchor.y * px.height);
        background->addChild(piece);
    }
    // The single label stays as a hidden child, which keeps m_pLabel valid; AddLines draws the
    // visible text.
    m_pLabel->setVisible(false);
    background->addChild(m_pLabel);
    AddLines(background);
    return background;
}

// Places one label per marked line from the top down, starting higher the more lines are expected.
// With h = 30, a label position of y = 200 and three one-row lines, raise is 20 and the lines sit
// at 182, 144 and 106.
void GameMsgBoxBase::AddLines(engine::Node* background) {
    const float wordSize = *m_style.wordSize;
    engine::LabelTTF* measure = engine::LabelTTF::create(m_strMsg, kFont, wordSize);
    if (!measure) return;  // logged by the engine: no usable font size
    std::vector<std::string> lines;
    cutString(lines, m_strMsg);
    const float scale = engine::contentScaleFactor();
    const float h = measure->getLineHeight() * scale;
    const float w = measure->getContentSize().width;
    const float areaWidth = BasePT::g_sizeMsgBoxStrSize.width;
    float raise = 0;
    if (lines.size() >= 4) {
        raise = 4 * h / 3;
    } else if (lines.size() == 3) {
        raise = 2 * h / 3;
    } else if (lines.size() == 2) {
        raise = h / 3;
    } else if (w > 3 * areaWidth) {
        raise = 4 * h / 3;
    } else if (w > 2 * areaWidth) {
        raise = 2 * h / 3;
    } else if (w > areaWidth) {
        raise = h / 3;
    }
    float y = BasePT::g_ptMsgBoxLabelPos.y + raise;
    const float centreX = background->getContentSizeInPixels().width * 0.5f;
    for (const std::string& line : lines) {
        ZorvLableText* label = ZorvLableText::lableTextWithString(line.c_str(), wordSize, kFont,
                                                                 engine::Size(areaWidth, 0),
                                                                 engine::TextAlignment::Center);
        label->setAnchorPoint(engine::Vec2(0.5f, 0));
        label->setColor(*m_style.color);
        // The anchor is at the label's bottom edge, so y drops by its height before it is placed;
        // a line that wraps pushes the following ones further down.
        y -= kLineGap + label->getContentSize().height * scale;
        AtPixels(label, centreX, y);
        background->addChild(label);
    }
}

// Adds buttons only for the three large types; the others close by timer or when a new message
// replaces them.
void GameMsgBoxBase::AddButtons(engine::Node* background, int type) {
    auto button = [this, background](const char* frame, const char* caption,
                                     void (GameMsgBoxBase::*handler)(engine::Ref*), const engine::Point& at) {
        ZorvButton* made = ZorvButton::create(frame, nullptr, nullptr, caption, this, engine::menuSelector(handler));
        if (made) {
            made->SetBtnPos(at);
            background->addChild(made);
        }
        return made;
    };
    // Focus records for remote-control navigation; `slot` < 0 sets no orientation value.
    auto focus = [this](int id, engine::Node* node, const engine::Point& point, int slot, int value) {
        TVTouchInfo info;
        info.iID = id;
        info.pNode = node;
        info.ptEx = point;
        if (slot >= 0) info.iOri[slot] = value;
        addTVTouchNode(info);
    };
    // Each of the two records carries the other's id as its orientation value: 1 leads to 2 and 2
    // leads to 1.
    if (type == MSG_BOX_CONFIRM_CANCEL) {
        focus(1, button(m_style.btnBG[0], m_style.confirm, &GameMsgBoxBase::OnBtnConfirm, BasePT::g_ptMsgBoxLeftBtn),
              kFocusPoint, 2, 2);
        focus(2, button(m_style.btnBG[1], m_style.cancel, &GameMsgBoxBase::OnBtnCancel, BasePT::g_ptMsgBoxRightBtn),
              kFocusPoint, 3, 1);
    } else if (type == MSG_BOX_CONFIRM || type == MSG_BOX_CONFIRM_COUNTDOWN) {
        focus(1, button(m_style.btnBG[0], m_style.confirm, &GameMsgBoxBase::OnBtnConfirm, BasePT::g_ptMsgBoxCenterBtn),
              engine::Point(), -1, 0);
    }
}

void GameMsgBoxBase::StartTimers(engine::Node* background, int type, float delay) {
    if (type == MSG_BOX_TIMED_CONFIRM) {
        // A delay of 2.7 waits 2 seconds; zero or a negative delay waits 3.
        const float wait = delay > 0 ? std::floor(delay) : static_cast<float>(kDefaultWaitSeconds);
        scheduleOnce(engine::scheduleSelector(&GameMsgBoxBase::Timer), wait);
        return;
    }
    // Without a positive delay the remaining types get no timer, and the countdown types show no
    // number.
    if (!(delay > 0)) return;
    if (type == MSG_BOX_TIP_COUNTDOWN_LARGE || type == MSG_BOX_TIP_COUNTDOWN) {
        m_iCountDown = CountFrom(delay);
        m_pLabel->setString(CountDownText());
        schedule(engine::scheduleSelector(&GameMsgBoxBase::OnSecondTimer), 1.0f);
        if (type == MSG_BOX_TIP_COUNTDOWN_LARGE) setScale(kEnlargedScale);
        return;
    }
    if (type == MSG_BOX_CONFIRM_COUNTDOWN) {
        m_iCountDown = CountFrom(delay);
        m_pCountDownLabel = ZorvLableText::lableTextWithString(std::to_string(m_iCountDown).c_str(), kCountDownFontSize,
                                                               kFont, engine::Size(), engine::TextAlignment::Center);
        m_pCountDownLabel->setColor(*m_style.color);
        AtPixels(m_pCountDownLabel, background->getContentSizeInPixels().width - kCountDownInset, kCountDownInset);
        background->addChild(m_pCountDownLabel);
        schedule(engine::scheduleSelector(&GameMsgBoxBase::OnAskTimer), 1.0f);
        return;
    }
    // The types left over answer once, after the exact delay, without showing a count.
    scheduleOnce(engine::scheduleSelector(&GameMsgBoxBase::OnAutoCloseTimer), delay);
}

std::string GameMsgBoxBase::CountDownText() const { return m_strMsg + " (" + std::to_string(m_iCountDown) + ")"; }

// The callback runs from the layer's next-frame list with a null sender, and a missing one just
// closes the box. The close is scheduled too, so the box is not removed inside the button's own
// handler; CloseDialog stops the repeating timer.
void GameMsgBoxBase::Answer(engine::MenuSelector callback) {
    if (m_pOperateLayer && callback) m_pOperateLayer->AddNextFrameToDo(callback, nullptr);
    schedule(engine::scheduleSelector(&GameMsgBoxBase::CloseDialog), kCloseInterval);
}

void GameMsgBoxBase::OnBtnConfirm(engine::Ref*) { Answer(m_pfnConfirm); }

void GameMsgBoxBase::OnBtnCancel(engine::Ref*) { Answer(m_pfnCancel); }

void GameMsgBoxBase::OnAutoCloseTimer(float) {
    // Cancel is chosen only if the caller asked for it with 1 and gave a cancel callback;
    // otherwise the timeout counts as confirm.
    if (m_iAutoCloseType == 1 && m_pfnCancel) {
        OnBtnCancel(nullptr);
    } else {
        OnBtnConfirm(nullptr);
    }
}

// Unlike Answer, calls the confirm callback at once, with the box as sender and still on the
// stage, and closes in the same frame.
void GameMsgBoxBase::Timer(float) {
    if (m_pOperateLayer && m_pfnConfirm) (m_pOperateLayer->*m_pfnConfirm)(this);
    CloseDialog(0);
}

void GameMsgBoxBase::TimerCancel(float) { OnBtnCancel(nullptr); }

// A delay of 5 shows 5 down to 1, and the fifth tick cancels, so 0 is not shown. The timer is
// stopped first, because the box stays until the scheduled close and another tick would answer
// again.
void GameMsgBoxBase::OnAskTimer(float) {
    if (--m_iCountDown <= 0) {
        unschedule(engine::scheduleSelector(&GameMsgBoxBase::OnAskTimer));
        OnBtnCancel(nullptr);
        return;
    }
    if (m_pCountDownLabel) m_pCountDownLabel->SetLableString(std::to_string(m_iCountDown).c_str());
}

void GameMsgBoxBase::OnSecondTimer(float) {
    if (--m_iCountDown <= 0) {
        unschedule(engine::scheduleSelector(&GameMsgBoxBase::OnSecondTimer));
        // Ends through the auto-close choice, so this countdown can confirm or cancel, while
        // OnAskTimer can only cancel.
        OnAutoCloseTimer(0);
        return;
    }
    if (m_pLabel) m_pLabel->setString(CountDownText());
}

void GameMsgBoxBase::CloseDialog(float) {
    // A box held only by its parent lives to the end of the frame in which it leaves.
    retain();
    if (m_pParentLayer && isRunning() && getParent()) getParent()->removeChild(this, true);
    // Runs even when nothing was removed, so the repeating close from Answer ends after one call.
    unschedule(engine::scheduleSelector(&GameMsgBoxBase::CloseDialog));
    autorelease();
}

void GameMsgBoxBase::onEnter() {
    ZorvGameLayer::onEnter();
    // Fills in the default look when no sheet name has been set, so that AddPlist has one to load.
    if (!m_style.plist[0]) m_style.init(nullptr, kDefaultColor, kDefaultWordSize);
    AddPlist(m_style.plist);
}

void GameMsgBoxBase::onExit() {
    ZorvGameLayer::onExit();
    // The labels belong to the background, which goes when the box is taken down; the timer
    // handlers test these pointers before use.
    m_pLabel = nullptr;
    m_pCountDownLabel = nullptr;
}
