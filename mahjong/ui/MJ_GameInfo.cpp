/*
 * Draws the table centre from three stored values: the direction, the banker and the tiles left.
 * onEnter creates the background, count label and warning frame, lets SwitchViewModel build the
 * arrows and place the rest, and then blanks it all with HideAllInfo. The setters store their
 * value before touching a sprite, so a later arrow rebuild or view-model switch can restore the
 * picture from the fields. The sprite pointers do not own their nodes, and Init nulls them when
 * the stage is left.
 */
#include "mahjong/ui/MJ_GameInfo.h"

#include <cstdio>

#include "mahjong/ui/MJ_FrameSprite.h"
#include "engine/Actions.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvLableText.h"
#include "mahjong/view/MJ_GameText.h"
#include "mahjong/view/YULKMJ_GameData.h"

namespace fourmj_Zuqhimvelo {

namespace {

const int kTextTilesLeft = 78;
const engine::Point kAnchor3D(190, 176);
const engine::Point kAnchor2D(784, 374);
// Both arrow tables are indexed by screen position, in the order left, bottom, right, top.
const engine::Point kArrow3D[4] = {{582, 416}, {640, 381}, {697, 417}, {640, 451}};
const engine::Point kArrow2D[4] = {{603, 372.5f}, {640, 336}, {676, 372.5f}, {640, 410}};

// Read afresh on each call, so a rebuild follows the current model; 1 selects the 2D layout and
// any other value the 3D one.
int Model() { return YULKMJ_GameData::GetInstance()->m_iViewModel; }

}  // namespace

void MJ_GameInfo::Init() {
    m_iDirect = m_iBanker = m_iCardCount = -1;
    m_pBg = nullptr;
    m_pCardCount = nullptr;
    for (engine::Sprite*& arrow : m_pArrow) arrow = nullptr;
    m_pWarning = nullptr;
}

void MJ_GameInfo::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist("yulkmj_table_arrow.plist");
    // The background pointer doubles as the built flag: Init nulls it on exit, so the next entry
    // builds again.
    if (!m_pBg) {
        m_pCardCount = ZorvLableText::lableTextWithString("", 24, "Arial", engine::Size(), engine::TextAlignment::Left);
        if (m_pCardCount) {
            m_pCardCount->setAnchorPoint(engine::Point(0, 0.5f));
            m_pCardCount->setColor(engine::Color3B(54, 144, 135));
            addChild(m_pCardCount, 2);
        }
        m_pBg = MJ_FrameSprite("yulkmj_yx_spbg.png", "MJ_GameInfo");
        addChild(m_pBg);
        m_pWarning = engine::Scale9Sprite::createWithSpriteFrameName("yulkmj_left_card_warning.png", engine::Rect(30, 25, 10, 15));
        if (m_pWarning) {
            m_pWarning->setPreferredSize(engine::Size(132, 70));
            m_pWarning->setVisible(false);
            addChild(m_pWarning, 3);
        }
    }
    // Hiding comes last because SwitchViewModel may show an arrow or the warning from values
    // stored before entry.
    SwitchViewModel();
    HideAllInfo();
}

void MJ_GameInfo::onExit() {
    ZorvGameLayer::onExit();  // drops the sprites
    Init();
}

engine::Sprite* MJ_GameInfo::GetArrowSprite(int pos) const {
    engine::Sprite* arrow = nullptr;
    if (Model() == 1) {
        arrow = engine::Sprite::createWithSpriteFrameName("2d_yulkmj_zm_tablearrow.png");
        // Quarter turns let one picture serve all four positions; position 2, for example, gets
        // -180 degrees.
        if (arrow) arrow->setRotation(-90.0f * pos);
    } else {
        char frame[40];
        std::snprintf(frame, sizeof frame, "yulkmj_zm_tablearrow_%d.png", pos);
        arrow = engine::Sprite::createWithSpriteFrameName(frame);
    }
    // An empty sprite replaces a missing frame, so CreateTableArrow can use the result without a
    // null check.
    return arrow ? arrow : engine::Sprite::create();
}

engine::Point MJ_GameInfo::GetArrowPos(int pos, int model) {
    if (pos < 0 || pos > 3) return engine::Point();
    return model == 1 ? kArrow2D[pos] : kArrow3D[pos];
}

// One cycle takes a second, half down to opacity 40 and half back to 255, and repeats until the
// arrow's actions are stopped.
void MJ_GameInfo::Blink(engine::Node* arrow) {
    arrow->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(0.5f, 40), engine::FadeTo::create(0.5f, 255))));
}

// Replaces all four arrows, since picture and place both depend on the view model. New sprites
// carry no state, so the one at m_iDirect starts blinking again and the others are hidden; with -1
// none matches.
void MJ_GameInfo::CreateTableArrow() {
    const int model = Model();
    for (int pos = 0; pos < 4; ++pos) {
        if (m_pArrow[pos]) m_pArrow[pos]->removeFromParentAndCleanup(true);
        m_pArrow[pos] = GetArrowSprite(pos);
        m_pArrow[pos]->setPosition(GetArrowPos(pos, model));
        addChild(m_pArrow[pos], 1);
        if (pos == m_iDirect) {
            Blink(m_pArrow[pos]);
        } else {
            m_pArrow[pos]->setVisible(false);
        }
    }
}

void MJ_GameInfo::ShowTableDirect(int pos, bool restart) {
    m_iDirect = pos;
    if (!isRunning()) return;
    for (int i = 0; i < 4; ++i) {
        engine::Sprite* arrow = m_pArrow[i];
        if (!arrow) continue;
        if (i != pos) {
            arrow->stopAllActions();
            arrow->setVisible(false);
            continue;
        }
        // Naming the current direction again leaves its blink in phase unless a restart is asked
        // for.
        if (arrow->isVisible() && !restart) continue;
        arrow->stopAllActions();
        // A fade stopped midway leaves the arrow partly transparent, so the opacity is reset
        // before the new blink.
        arrow->setOpacity(255);
        arrow->setVisible(true);
        Blink(arrow);
    }
}

// With show true, a count of 10 updates the text and starts the warning, while 11 updates only the
// text. A count of -1 leaves both as they are.
void MJ_GameInfo::ShowCardCount(bool show, int count) {
    m_iCardCount = show ? count : -1;
    if (!isRunning()) return;
    if (show && count >= 0 && m_pCardCount) {
        char text[128];
        std::snprintf(text, sizeof text, "%s:%d", MJ_GameText::GetNewText(kTextTilesLeft), count);
        m_pCardCount->SetLableString(text);
    }
    if (show && count != -1 && count <= kWarningCount) StartLeftCardWarning();
    // The background's visibility stands for the label's too, so both switch together and only on
    // a change; the warning frame is not touched here.
    if (m_pBg && m_pBg->isVisible() != show) {
        m_pBg->setVisible(show);
        if (m_pCardCount) m_pCardCount->setVisible(show);
    }
}

void MJ_GameInfo::StartLeftCardWarning() {
    if (m_pWarning) m_pWarning->setVisible(true);
}

void MJ_GameInfo::StopLeftCardWarning() {
    if (m_pWarning) m_pWarning->setVisible(false);
}

bool MJ_GameInfo::IsWarningShown() const { return m_pWarning && m_pWarning->isVisible(); }

void MJ_GameInfo::HideAllInfo() {
    ShowCardCount(false, 0);
    ShowTableDirect(-1, false);
    m_iDirect = -1;
    StopLeftCardWarning();
}

void MJ_GameInfo::SetBanker(int pos) {
    m_iBanker = pos;
    CreateTableArrow();
}

void MJ_GameInfo::SwitchViewModel() {
    CreateTableArrow();
    // A hidden count is stored as -1 and fails the first test, so it never raises the warning.
    if (m_iCardCount >= 0 && m_iCardCount <= kWarningCount) {
        StartLeftCardWarning();
    } else {
        StopLeftCardWarning();
    }
    // Everything hangs off one anchor: on the 3D table the label lands at (134, 176) and the
    // warning at (173, 176).
    const engine::Point anchor = Model() == 1 ? kAnchor2D : kAnchor3D;
    if (m_pBg) m_pBg->setPosition(anchor);
    if (m_pCardCount) m_pCardCount->setPosition(anchor + engine::Vec2(-56, 0));
    if (m_pWarning) m_pWarning->setPosition(anchor + engine::Vec2(-17, 0));
}

std::string MJ_GameInfo::describe() const {
    return "direct=" + std::to_string(m_iDirect) + " banker=" + std::to_string(m_iBanker) + " left=" + std::to_string(m_iCardCount) +
           (IsWarningShown() ? " warning" : "");
}

}  // namespace fourmj_Zuqhimvelo
