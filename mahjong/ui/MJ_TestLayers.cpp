/*
 * Holds three separate pieces of table UI: a shared message box, a layer for picking tiles by
 * touch, and a speech bubble for quick phrases. The box is a single object that moves from owner
 * to owner; it queues the chosen callback on the owner and removes itself shortly afterwards. The
 * picking layer gathers tile indices and turns them into bytes on confirmation. The bubble shows
 * one phrase at a time, plays its sound and hides on a timer.
 */
#include "mahjong/ui/MJ_TestLayers.h"

#include <cstdio>

#include "engine/Actions.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvLableText.h"
#include "mahjong/tiles/MJ_JudgeResult.h"
#include "mahjong/view/DREBMJ_GameView.h"
#include "mahjong/view/MJ_GameSound.h"
#include "mahjong/view/MJ_GameText.h"
#include "mahjong/view/PT.h"

namespace fourmj_Zuqhimvelo {

namespace {

MJ_MsgBox* g_pMJMsgBox = nullptr;

// Returns null and adds nothing if the button cannot be created.
ZorvButton* AddButton(engine::Node* parent, const char* frame, const char* word, const engine::Point& at, engine::Node* target,
                      engine::MenuSelector selector) {
    ZorvButton* button = ZorvButton::create(frame, nullptr, nullptr, word, target, selector);
    if (!button) return nullptr;
    button->SetBtnPos(at);
    parent->addChild(button, 1);
    return button;
}

}  // namespace

// --- the game's message box -------------------------------------------------------------------

MJ_MsgBox* shareMJMessageBox() {
    if (!g_pMJMsgBox) {
        // The reference from new is never released, so taking the box off its parent does not
        // destroy it and the same object can be shown again.
        g_pMJMsgBox = new MJ_MsgBox();  // lives for the process
    }
    return g_pMJMsgBox;
}

// Sets the box up afresh for each message. It hangs on parent if one is given, otherwise on owner,
// but the callbacks go to owner in both cases.
void MJ_MsgBox::ShowMessage(const engine::Point& point, engine::Sprite* content, int type, ZorvGameLayer* owner,
                            engine::MenuSelector confirm, engine::MenuSelector cancel, float seconds, int autoClose, bool flag,
                            ZorvGameLayer* parent) {
    // A box that is still up is taken down first, without calling either of its callbacks. This
    // happens before the owner is checked, so a call with an unusable owner still closes the old
    // message.
    if (isRunning()) CloseDialog(0);
    if (!owner || !owner->isRunning() || (parent && !parent->isRunning())) return;
    m_pOwner = owner;
    m_pParent = parent;
    m_pfnConfirm = confirm;
    m_pfnCancel = cancel;
    m_iType = type;
    m_iAutoClose = autoClose;
    m_bFlag = flag;
    // Clears the buttons, text and countdown of the previous message; the countdown pointer refers
    // to one of those children and is reset with them.
    removeAllChildrenWithCleanup(true);
    m_pCountDown = nullptr;
    (parent ? parent : owner)->addChild(this, kZOrder);
    setPosition(point);
    if (engine::Scale9Sprite* bg = engine::Scale9Sprite::createWithSpriteFrameName("mj_msg-box-bg-1.png")) {
        bg->setPreferredSize(engine::Size(430, 262));
        addChild(bg, -1);
    }
    if (content) {
        // The offset is added to the position the sprite arrives with: one at (0, 0) ends up at
        // (0, 40), above the buttons.
        content->setPosition(content->getPosition() + engine::Point(0, 40));
        addChild(content);
    }
    // Types 0 and 6 offer confirm and cancel, types 1 and 2 only confirm. Any other type has no
    // buttons to answer with, so the box is closed again at once.
    if (type == 0 || type == 6) {
        AddButton(this, "mj_btn_msg_bg_normal_0.png", "mj_msg-confirm.png", engine::Point(-96, -66), this,
                  engine::menuSelector(&MJ_MsgBox::OnBtnConfirm));
        AddButton(this, "mj_btn_msg_bg_normal_1.png", "mj_msg-cancel.png", engine::Point(96, -66), this,
                  engine::menuSelector(&MJ_MsgBox::OnBtnCancel));
    } else if (type == 1 || type == 2) {
        AddButton(this, "mj_btn_msg_bg_normal_0.png", "mj_msg-confirm.png", engine::Point(0, -66), this,
                  engine::menuSelector(&MJ_MsgBox::OnBtnConfirm));
    } else {
        CloseDialog(0);
        return;
    }
    if (seconds > 0) {
        // Fractions are dropped, so 3.7 counts from 3. With 3 the ticks bring it to 2, 1 and 0,
        // and the answer comes on the third tick. With 0 seconds or less there is no timer and the
        // box waits for a button.
        m_iSecondsLeft = static_cast<int>(seconds);
        char text[16];
        std::snprintf(text, sizeof text, "%d", m_iSecondsLeft);
        m_pCountDown = ZorvLableText::lableTextWithString(text, 24, "Arial", engine::Size(), engine::TextAlignment::Center);
        if (m_pCountDown) {
            m_pCountDown->setColor(engine::Color3B(9, 144, 188));
            m_pCountDown->setPosition(186, -86);
            addChild(m_pCountDown, 2);
        }
        schedule(engine::scheduleSelector(&MJ_MsgBox::OnSecond), 1.0f);
    }
    // A short bounce on opening: 0.85 up to 1, back to 0.9 and up to 1 again, 0.35 seconds in all.
    setScale(0.85f);
    runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1), engine::ScaleTo::create(0.15f, 0.9f),
                                       engine::ScaleTo::create(0.1f, 1)));
}

void MJ_MsgBox::OnSecond(float) {
    --m_iSecondsLeft;
    if (m_pCountDown) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", m_iSecondsLeft > 0 ? m_iSecondsLeft : 0);
        m_pCountDown->SetLableString(text);
    }
    if (m_iSecondsLeft > 0) return;
    // The timer is stopped before answering so that no later tick can answer a second time.
    unschedule(engine::scheduleSelector(&MJ_MsgBox::OnSecond));
    // On timeout, cancel is chosen only if m_iAutoClose is 1 and a cancel callback exists; every
    // other case takes confirm.
    Answer(m_iAutoClose == 1 && m_pfnCancel ? m_pfnCancel : m_pfnConfirm);
}

// Both buttons and the timeout end here. The callback is queued for the next frame and the removal
// is scheduled a moment later, so neither happens inside the button handler that is still running.
// A null callback simply closes the box.
void MJ_MsgBox::Answer(engine::MenuSelector callback) {
    if (callback && m_pOwner) m_pOwner->AddNextFrameToDo(callback, m_pOwner);
    scheduleOnce(engine::scheduleSelector(&MJ_MsgBox::CloseDialog), 0.01f);
}

void MJ_MsgBox::OnBtnConfirm(engine::Ref*) { Answer(m_pfnConfirm); }

void MJ_MsgBox::OnBtnCancel(engine::Ref*) { Answer(m_pfnCancel); }

// The unused float lets the scheduler call this, while ShowMessage calls it directly with 0. If
// the box is not on the stage, only the countdown is stopped.
void MJ_MsgBox::CloseDialog(float) {
    unschedule(engine::scheduleSelector(&MJ_MsgBox::OnSecond));
    if (isRunning() && getParent()) removeFromParentAndCleanup(true);
}

void MJ_MsgBox::onExit() {
    ZorvGameLayer::onExit();
    m_pCountDown = nullptr;
}

// --- tile picking ----------------------------------------------------------------------------

bool MJ_PeiPaiLayer::InitSelfHandSingleCardNum(int index, int* column, int* row) {
    // Turns a tile index into its cell on the face sheet of nine columns. Indices 0 to 33 are
    // split by nines, so 31 is row 3, column 4; 36 to 43 lie in row 4, so 38 is column 2. For
    // others, such as 34 and 35, r stays -1, the result is false and the outputs are left
    // untouched.
    int r = -1;
    int c = 0;
    if (index >= 0 && index <= 33) {
        r = index / 9;
        c = index % 9;
    } else if (index >= 36 && index <= 43) {
        r = 4;
        c = index - 36;
    }
    if (r < 0) return false;
    // Either output may be null if the caller does not need it.
    if (column) *column = c;
    if (row) *row = r;
    return true;
}

void MJ_PeiPaiLayer::onEnter() {
    MJ_SpriteCardManage::onEnter();
    const float w = static_cast<float>(BasePT::g_iWindowWidth);
    const float h = static_cast<float>(BasePT::g_iWindowHeight);
    if (engine::Sprite* mask = engine::Sprite::createWithSpriteFrameName("mj_back_mask.png")) {
        mask->setPosition(w / 2, h / 2);
        addChild(mask, -1);
    }
    ZorvButton* ok = ZorvButton::create("mj_select_chi_cancel_btn-0.png", "mj_select_chi_cancel_btn-1.png", nullptr, nullptr, this,
                                        engine::menuSelector(&MJ_PeiPaiLayer::OnBtnOk));
    if (ok) {
        ok->SetBtnPos(engine::Point(300, 300));
        addChild(ok, 2);
    }
    ZorvButton* back = ZorvButton::create("mj_select_chi_cancel_btn-0.png", "mj_select_chi_cancel_btn-1.png", nullptr, nullptr, this,
                                          engine::menuSelector(&MJ_PeiPaiLayer::OnBtnBack));
    if (back) {
        back->SetBtnPos(engine::Point(500, 300));
        addChild(back, 2);
    }
    engine::Sprite* sheet = engine::Sprite::create("mj_hand_cardnum-1.png");
    // The sheet is taken as 9 columns by 5 rows, so the cell size follows the picture's size.
    const engine::Size cell = sheet ? engine::Size(sheet->getContentSize().width / 9, sheet->getContentSize().height / 5) : engine::Size();
    for (int index = 0; index < kTiles; ++index) {
        int column = 0, row = 0;
        engine::Sprite* face = nullptr;
        if (sheet && InitSelfHandSingleCardNum(index, &column, &row)) {
            face = engine::Sprite::create("mj_hand_cardnum-1.png", engine::Rect(cell.width * column, cell.height * row, cell.width, cell.height));
        }
        // An index without a cell, or a missing sheet, gets an empty sprite, so each index still
        // has a child carrying its tag.
        if (!face) face = engine::Sprite::create();
        // Nine tiles to a row, 50 apart, with rows going down by 60: index 20 is column 2 of row
        // 2, at (300, 460).
        face->setPosition(200 + 50 * static_cast<float>(index % 9), 580 - 60 * static_cast<float>(index / 9));
        // The tag is the tile index; touchBegan and PickTile find the face by it.
        face->setTag(index);
        addChild(face, 1);
    }
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
}

// Adds one tile to the selection and returns false if the index is out of range, the selection is
// full or the tile has been picked four times already. The list is the actual selection; the
// sprites only mirror it and are made only while the layer is on the stage.
bool MJ_PeiPaiLayer::PickTile(int index) {
    if (index < 0 || index >= kTiles || static_cast<int>(m_vcPicked.size()) >= kMaxPicked) return false;
    int copies = 0;
    for (int t : m_vcPicked) copies += t == index ? 1 : 0;
    if (copies >= 4) return false;
    m_vcPicked.push_back(index);
    if (isRunning()) {
        engine::Sprite* face = dynamic_cast<engine::Sprite*>(getChildByTag(index));
        // The copy shares the texture and cell of the face; a face without a texture gives an
        // empty sprite, so the pick still has its entry in the sprite list.
        engine::Sprite* copy = face && face->getTexture() ? engine::Sprite::createWithTexture(face->getTexture(), face->getTextureRect())
                                                          : engine::Sprite::create();
        // The tile is already in the list, hence size minus 1: the first pick is at x 200, the
        // third at 300.
        copy->setPosition(200 + 50 * static_cast<float>(m_vcPicked.size() - 1), 200);
        addChild(copy, 1);
        m_vcPickedSprites.push_back(copy);
    }
    return true;
}

bool MJ_PeiPaiLayer::touchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Point p = convertTouchToNodeSpace(touch);
    for (int index = 0; index < kTiles; ++index) {
        engine::Node* face = getChildByTag(index);
        if (face && face->boundingBox().containsPoint(p)) {
            PickTile(index);
            // The touch is taken even if PickTile refused the tile; only a touch beside all faces
            // returns false.
            return true;
        }
    }
    return false;
}

// Converts the picks to bytes in the order they were made, replacing any earlier result. The
// removal comes last, as no member may be used once the parent has let go of the layer.
void MJ_PeiPaiLayer::OnBtnOk(engine::Ref*) {
    m_vcBytes.clear();
    for (int t : m_vcPicked) m_vcBytes.push_back(static_cast<unsigned char>(MJ_JudgeResult::MakeCardNumToChar(t)));
    if (getParent()) removeFromParentAndCleanup(true);
}

void MJ_PeiPaiLayer::OnBtnBack(engine::Ref*) {
    if (m_vcPicked.empty()) return;
    m_vcPicked.pop_back();
    // Tested separately because picks made off the stage have no sprite.
    if (!m_vcPickedSprites.empty()) {
        m_vcPickedSprites.back()->removeFromParentAndCleanup(true);
        m_vcPickedSprites.pop_back();
    }
}

// Reads pairs of hex digits and returns the number of bytes written: "1f0a" gives 31 and 10. It
// ends at the first pair with another character, at a single digit left over or after length
// bytes. Only lower-case letters count as digits, so "1F" gives 0 bytes.
int MJ_PeiPaiLayer::HextoString(const char* text, unsigned char* bytes, int length) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    int count = 0;
    if (!text || !bytes) return 0;
    for (int i = 0; text[i] && text[i + 1] && count < length; i += 2) {
        const int hi = digit(text[i]);
        const int lo = digit(text[i + 1]);
        if (hi < 0 || lo < 0) break;
        bytes[count++] = static_cast<unsigned char>(hi * 16 + lo);
    }
    return count;
}

// --- quick-phrase bubble ---------------------------------------------------------------------

std::string MJ_TalkTip::PhraseText(int sex, int phrase) {
    const int type = engine::UserDefault::getInstance()->getIntegerForKey("key_sound_type", 1);
    if (type == 1) return MJ_GameText::GetText(phrase + (sex == 1 ? 25 : 17));
    return MJ_GameText::GetText(phrase + (sex == 1 ? 661 : 652));
}

void MJ_TalkTip::Talk(int sex, int phrase) {
    if (m_pTip) {
        m_pTip->removeFromParentAndCleanup(true);
        m_pTip = nullptr;
    }
    // The old bubble's timer must be dropped, or it would hide the new one too early.
    unschedule(engine::scheduleSelector(&MJ_TalkTip::HideTip));
    m_strText = PhraseText(sex, phrase);
    ZorvLableText* label = ZorvLableText::lableTextWithString(m_strText.c_str(), 24, "Arial", engine::Size(), engine::TextAlignment::Center);
    // The bubble is as wide as the text plus 20 pixels on either side.
    const float width = label ? label->getContentSize().width + 40 : 40;
    engine::Scale9Sprite* bubble = engine::Scale9Sprite::createWithSpriteFrameName("drebmj_cp_bg.png");
    engine::Node* tip = bubble;
    if (bubble) {
        bubble->setPreferredSize(engine::Size(width, 46));
    } else {
        // Without the background frame a plain node of the same size carries the text, so the code
        // below works the same for both.
        tip = engine::Node::create();
        tip->setContentSize(engine::Size(width, 46));
    }
    // Chooses the side from which the bubble grows with its text: positions 0 and 3 keep the left
    // edge fixed, 1 the centre and the rest the right edge.
    const float anchorX = m_iPosition == 0 || m_iPosition == 3 ? 0.0f : m_iPosition == 1 ? 0.5f : 1.0f;
    tip->setAnchorPoint(engine::Vec2(anchorX, 0.5f));
    if (m_iPosition >= 0 && m_iPosition < 4) tip->setPosition(PT::g_ptGameTalkTip[m_iPosition]);
    if (label) {
        label->setColor(engine::Color3B(198, 240, 255));
        label->setPosition(width / 2, 23);
        tip->addChild(label);
    }
    addChild(tip);
    m_pTip = tip;
    scheduleOnce(engine::scheduleSelector(&MJ_TalkTip::HideTip), kShowSeconds);
    MJ_GameSound::shareGameSound()->PlayUrgeSound(sex, phrase);
}

void MJ_TalkTip::HideTip(float) {
    if (m_pTip) m_pTip->removeFromParentAndCleanup(true);
    m_pTip = nullptr;
}

void MJ_TalkTip::onExit() {
    ZorvGameLayer::onExit();
    // HideTip and Talk test this pointer, so after leaving the stage they will not remove the old
    // bubble again.
    m_pTip = nullptr;
}

}  // namespace fourmj_Zuqhimvelo
