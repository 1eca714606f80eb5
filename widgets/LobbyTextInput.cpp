/*
 * Edits UTF-8 text with its own cursor, on top of a text field that draws the string and delivers
 * keystrokes through the delegate methods. m_strText is the master copy: an edit changes it, and
 * TextChanged splits it into characters, measures them, hands the string to the field and places
 * the cursor. The cursor index names the character before the cursor, -1 standing before the
 * first. The static members are shared by the boxes: which are on the stage, which one has the
 * keyboard, and whether buttons are disabled for it. SetInputSelected takes the keyboard for a
 * box, and KeyboardWillHideHandling gives it up.
 */
#include "widgets/LobbyTextInput.h"

#include <algorithm>

#include "engine/ClippingNode.h"
#include "engine/IntervalActions.h"
#include "engine/LabelTTF.h"
#include "engine/LabelText.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "framework/store/BoundedCopy.h"

std::vector<LobbyTextInput*> LobbyTextInput::m_vcTextInput;
// Pairs DisableAllButton with RecoverAllButton: each is called only when this flag changes, so
// repeated keyboard notices do not disable or recover twice.
bool LobbyTextInput::m_bKeyBoardShow = false;
LobbyTextInput* LobbyTextInput::m_pKeyboardOwner = nullptr;

namespace {

// In UTF-8 the bytes 0x80 to 0xBF continue a character; any other byte starts one.
bool IsCharStart(unsigned char c) { return c < 0x80 || c >= 0xC0; }

}  // namespace

// --- creation and life -------------------------------------------------------------------------

LobbyTextInput* LobbyTextInput::textInputWithDefaultText(const char* placeholder, const engine::Size& size,
                                                         const char* cursorFrameName, ZorvGameLayer* owner,
                                                         bool singleLine, engine::TextAlignment alignment,
                                                         const char* fontName, float fontSize) {
    // The star gives the line height and the star width, and shows whether the font size can make
    // a label before a box is created.
    engine::LabelTTF* star = engine::LabelTTF::create("*", fontName ? fontName : "", fontSize);
    if (!star) {
        engine::log("LobbyTextInput::textInputWithDefaultText---font size [%f] makes no label", static_cast<double>(fontSize));
        return nullptr;
    }
    auto* box = new LobbyTextInput();
    box->autorelease();
    box->BecomeKeyboardListener();
    box->m_pOwner = owner;
    box->m_pMovedNode = owner;
    // The owner's position is read now and is where it is moved back to when the keyboard hides,
    // so the owner should already be in its resting place.
    if (owner) box->m_ptMovedNodePos = owner->getPosition();
    box->m_strPlaceholder = placeholder ? placeholder : "";
    CopyBounded(box->m_szFontName, kFontNameSize, fontName);
    box->m_fFontSize = fontSize;
    box->m_bSingleLine = singleLine;
    box->m_eAlignment = alignment;
    box->m_iLineCount = 1;
    box->m_fLineHeight = star->getContentSize().height;
    box->m_fStarWidth = star->getContentSize().width;
    box->m_sizeBox = size;
    // A single line without a height takes the line height, as the clipping stencil is made from
    // this size.
    if (singleLine && size.height <= 0) box->m_sizeBox.height = box->m_fLineHeight;

    // A single-line or centred field grows with its text; the others wrap in the box.
    const bool grows = singleLine || alignment == engine::TextAlignment::Center;
    box->m_pTextField = engine::TextFieldTTF::textFieldWithPlaceHolder(
        box->m_strPlaceholder, grows ? engine::Size() : size, grows ? engine::TextAlignment::Left : alignment,
        box->m_szFontName, fontSize);
    box->m_pTextField->setColor(engine::Color3B::black());
    box->m_pTextField->setKeyboardType(ZorvKeyBoard_Text);
    box->m_pTextField->setDelegate(box);
    box->m_pCursor = cursorFrameName ? engine::Sprite::createWithSpriteFrameName(cursorFrameName) : nullptr;
    if (!box->m_pCursor) {
        engine::log("LobbyTextInput::textInputWithDefaultText---no cursor frame [%s]", cursorFrameName ? cursorFrameName : "");
        // An empty sprite stands in, so that the rest of the code can use the cursor without
        // checking for null.
        box->m_pCursor = engine::Sprite::create();
    }
    box->m_iCursorIndex = -1;
    // Zero means no limit.
    box->m_iMaxCharNum = 0;
    return box;
}

LobbyTextInput::~LobbyTextInput() {
    // Gives up the keyboard state without calling the owner. A pointer left in the static members
    // would outlive the box, and the buttons would stay disabled.
    if (m_pKeyboardOwner == this) {
        m_pKeyboardOwner = nullptr;
        if (m_bKeyBoardShow) {
            ZorvTouchElement::RecoverAllButton();
            m_bKeyBoardShow = false;
        }
    }
    // Needed here as well as in onExit, since a box registers when it is created and may never
    // reach the stage.
    ReleaseKeyboardListener();
    m_vcTextInput.erase(std::remove(m_vcTextInput.begin(), m_vcTextInput.end(), this), m_vcTextInput.end());
    if (m_pTextField) m_pTextField->setDelegate(nullptr);
}

void LobbyTextInput::BecomeKeyboardListener() { OsApiBase::shareOsApi()->m_pKeyboardHeightListen = this; }

void LobbyTextInput::ReleaseKeyboardListener() {
    OsApiBase* device = OsApiBase::shareOsApi();
    // Another box may have registered since; its registration must stay.
    if (device->m_pKeyboardHeightListen == this) device->m_pKeyboardHeightListen = nullptr;
}

void LobbyTextInput::onEnter() {
    ZorvGameLayer::onEnter();
    // One box per parent takes touches, and its touchesEnded serves the siblings too. Otherwise
    // several boxes would answer the same touch.
    const bool handled = std::any_of(m_vcTextInput.begin(), m_vcTextInput.end(), [this](const LobbyTextInput* box) {
        return box != this && box->getParent() == getParent();
    });
    if (!handled) setTouchEnabled(true);
    if (m_bSingleLine) {
        // The clip node is made once and keeps the field when the box enters the stage again. Its
        // stencil is centred on the box's origin, as is the text placing.
        if (!m_pClipNode) {
            engine::LayerColor* stencil = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255),
                                                                     m_sizeBox.width, m_sizeBox.height);
            stencil->setPosition(-m_sizeBox.width / 2, -m_sizeBox.height / 2);
            m_pClipNode = engine::ClippingNode::create(stencil);
            m_pClipNode->addChild(m_pTextField);
        }
        addChild(m_pClipNode);
    } else {
        m_pTextField->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        m_pTextField->setPosition(0, 0);
        addChild(m_pTextField);
    }
    m_pCursor->setVisible(false);
    addChild(m_pCursor, 1);
    m_bCursorShow = false;
    schedule(engine::scheduleSelector(&LobbyTextInput::OnShowCursor), kBlinkInterval);
    m_vcTextInput.push_back(this);
    if (m_bSingleLine) ResetAllTextElePos();
}

void LobbyTextInput::onExit() {
    // Comes first, while the box is still on the stage: if it has the keyboard, the owner is told
    // and the buttons come back. For any other box it does nothing.
    SetInputSelected(false, engine::Point());
    ReleaseKeyboardListener();
    ZorvGameLayer::onExit();
    m_vcTextInput.erase(std::remove(m_vcTextInput.begin(), m_vcTextInput.end(), this), m_vcTextInput.end());
}

// --- text --------------------------------------------------------------------------------------

void LobbyTextInput::JudgeTextElemetInfo(const char* text, int length, std::vector<TextElement>& elements) {
    elements.clear();
    if (!text || length <= 0) return;
    for (int i = 0; i < length; ++i) {
        if (!IsCharStart(static_cast<unsigned char>(text[i]))) continue;
        // A character's length is known only when the next one starts. One ASCII letter, a
        // three-byte character and another letter give offsets 0, 1, 4 and lengths 1, 3, 1.
        if (!elements.empty()) elements.back().iLength = i - elements.back().iOffset;
        TextElement element;
        element.iOffset = i;
        elements.push_back(element);
    }
    // Continuation bytes before any start belong to no character; the last runs to the end.
    if (!elements.empty()) elements.back().iLength = length - elements.back().iOffset;
}

void LobbyTextInput::CountAllElementLen() {
    // The width of character i is the width of the text up to and including it less the
    // width up to the one before: its advance with the spacing to its neighbour. Measured on
    // the pair, so a keystroke costs the same however long the text is.
    std::string previous;
    float previousWidth = 0;
    for (TextElement& element : m_vcElements) {
        const std::string character = m_strText.substr(static_cast<std::size_t>(element.iOffset),
                                                       static_cast<std::size_t>(element.iLength));
        // If A and V are each 10 wide but AV is 18, A gets 10 and V gets 8, so the widths add up
        // to the drawn 18.
        const float pair = engine::LabelTTF::measureWidth(previous + character, m_fFontSize);
        element.rect.size = engine::Size(pair - previousWidth, m_fLineHeight);
        previous = character;
        previousWidth = engine::LabelTTF::measureWidth(character, m_fFontSize);
    }
}

void LobbyTextInput::TextChanged() {
    // The order matters: widths need the elements, the cursor is limited by their number, and
    // placing reads the lines the field makes from the new string.
    JudgeTextElemetInfo(m_strText.data(), static_cast<int>(m_strText.size()), m_vcElements);
    CountAllElementLen();
    // The size is cast before 1 is taken off, so an empty text gives -1 and not a huge unsigned
    // number.
    m_iCursorIndex = std::min(std::max(m_iCursorIndex, -1), static_cast<int>(m_vcElements.size()) - 1);
    m_pTextField->setString(m_strText);
    ResetAllTextElePos();
}

void LobbyTextInput::SetInputString(const char* text) {
    m_strText = text ? text : "";
    // TextChanged() keeps the cursor within the text: at its end.
    m_iCursorIndex = static_cast<int>(m_strText.size());
    TextChanged();
}

std::string LobbyTextInput::GetInputString() const { return m_pTextField->getString(); }

void LobbyTextInput::SetKeyboardType(ZorvKeyBoardType type) { m_pTextField->setKeyboardType(type); }

// --- placing -----------------------------------------------------------------------------------

void LobbyTextInput::ResetSingleLinePos() {
    const float boxWidth = m_sizeBox.width;
    const float cursorWidth = m_pCursor->getContentSize().width;
    // An empty field is sized by its placeholder, which must not count as overflowing text.
    const float textWidth = m_strText.empty() ? 0 : m_pTextField->getContentSize().width;
    engine::Vec2 anchor(0, 0.5f);
    float x = -boxWidth / 2;
    // With a box 200 wide and a cursor 4 wide, text up to 204 follows the alignment; at 230 its
    // right end is fixed at 98, which leaves room for half the cursor.
    if (textWidth > boxWidth + cursorWidth) {
        // The end of a long text stays in view, the start is clipped.
        anchor = engine::Vec2(1, 0.5f);
        x = boxWidth / 2 - cursorWidth / 2;
    } else if (m_eAlignment == engine::TextAlignment::Center) {
        anchor = engine::Vec2(0.5f, 0.5f);
        x = 0;
    } else if (m_eAlignment == engine::TextAlignment::Right) {
        anchor = engine::Vec2(1, 0.5f);
        x = boxWidth / 2;
    }
    m_pTextField->setAnchorPoint(anchor);
    m_pTextField->setPosition(x, 0);
}

void LobbyTextInput::ResetAllTextElePos() {
    if (m_bSingleLine) ResetSingleLinePos();
    const engine::Size fieldSize = m_pTextField->getContentSize();
    // The bottom-left corner of the field; the field's line origins are added to it to get places
    // in the box.
    const engine::Vec2 corner = m_pTextField->getPosition() - m_pTextField->getAnchorPointInPoints();
    // The top-left corner of the field's box; an empty field has no height, but its line is
    // centred on the field's position all the same.
    float top = corner.y + fieldSize.height;
    if (fieldSize.height < m_fLineHeight) top = m_pTextField->getPositionY() + m_fLineHeight / 2;
    const engine::Point origin(corner.x, top);

    int lines = 1;
    const std::vector<engine::LabelLine>& fieldLines = m_pTextField->getLines();
    if (!m_strText.empty() && !fieldLines.empty()) {
        // The characters follow the field's own lines, so the cursor stands where the text is
        // drawn. A character between two lines (the space a wrap drops, a line feed) ends the
        // line before it.
        struct Span {
            // Byte offset in m_strText at which the line begins.
            std::size_t start;
            engine::Point origin;
        };
        std::vector<Span> spans;
        std::size_t from = 0;
        for (const engine::LabelLine& line : fieldLines) {
            std::size_t start = from;
            if (!line.text.empty()) {
                // Searching from the end of the previous line keeps repeated words from matching
                // too early. The text "ab cd" wrapped after the space gives starts 0 and 3, so the
                // space at 2 still belongs to the first line.
                const std::size_t found = m_strText.find(line.text, from);
                if (found != std::string::npos) start = found;
            } else if (from < m_strText.size() && m_strText[from] == '\n') {
                // An empty line begins after the line feed that ended the one before: "a", two
                // line feeds and "b" give starts 0, 2 and 3.
                start = from + 1;
            }
            spans.push_back({start, corner + line.origin});
            from = start + line.text.size();
        }
        lines = static_cast<int>(spans.size());
        // Characters and lines both run in order, so one pass is enough; x starts again at each
        // new line and grows by the character widths.
        std::size_t line = 0;
        float x = spans[0].origin.x;
        for (TextElement& element : m_vcElements) {
            const std::size_t offset = static_cast<std::size_t>(element.iOffset);
            while (line + 1 < spans.size() && offset >= spans[line + 1].start) x = spans[++line].origin.x;
            element.rect.origin = engine::Point(x, spans[line].origin.y);
            element.rect.size.height = m_fLineHeight;
            x += element.rect.size.width;
        }
    }

    // The cursor: after the character at the cursor index, before the first at -1.
    engine::Point cursor(origin.x, origin.y - m_fLineHeight / 2);
    if (m_iCursorIndex >= 0 && m_iCursorIndex < static_cast<int>(m_vcElements.size())) {
        const engine::Rect& rect = m_vcElements[static_cast<std::size_t>(m_iCursorIndex)].rect;
        cursor = engine::Point(rect.getMaxX(), rect.getMidY());
    }
    // Text may run past the box; the cursor stops at its right edge.
    cursor.x = std::min(cursor.x, m_sizeBox.width / 2);
    m_pCursor->setPosition(cursor);

    if (!m_bSingleLine && lines != m_iLineCount) {
        // Stored before the callback, so that an owner that lays the box out again from there is
        // not told the same count twice.
        m_iLineCount = lines;
        if (m_pOwner) m_pOwner->CallBackMulLineTextInput(this, lines, m_fLineHeight);
    }
}

void LobbyTextInput::SetCursorPosForThouch(const engine::Point& boxPoint) {
    for (std::size_t i = 0; i < m_vcElements.size(); ++i) {
        const engine::Rect& rect = m_vcElements[i].rect;
        if (!rect.containsPoint(boxPoint)) continue;
        // A touch on the right half puts the cursor after the character, on the left half before
        // it. For character 3 between x 40 and 60, 55 gives 3 and 45 gives 2; the left half of the
        // first character gives -1.
        m_iCursorIndex = boxPoint.x > rect.getMidX() ? static_cast<int>(i) : static_cast<int>(i) - 1;
        return;
    }
    // A touch on no character puts the cursor at the end.
    m_iCursorIndex = static_cast<int>(m_vcElements.size()) - 1;
}

// --- keyboard ----------------------------------------------------------------------------------

void LobbyTextInput::RestorePlaceholder() {
    m_pTextField->setPlaceHolder(m_strPlaceholder);
    // Without text the placeholder sets the field's size, so the line has to be placed again.
    if (m_bSingleLine && m_strText.empty()) ResetAllTextElePos();
}

void LobbyTextInput::StopCursor() {
    m_bCursorShow = false;
    m_pCursor->setVisible(false);
}

void LobbyTextInput::SetInputSelected(bool select, const engine::Point& touchPoint) {
    if (!select) {
        // Only the box with the keyboard has anything to give up, so touchesEnded can call this on
        // every sibling.
        if (m_pKeyboardOwner != this) return;
        RestorePlaceholder();
        m_pTextField->detachWithIME();
        // Called directly, without waiting for a notice from the keyboard. If that notice comes as
        // well, it finds the flag down and no owner, and does nothing.
        KeyboardWillHideHandling();
        StopCursor();
        return;
    }
    engine::log("SetInputSelected:bSelect[%d]", select ? 1 : 0);
    engine::Point boxPoint = touchPoint;
    // The touch comes in the parent's space, while the character rectangles are in the box's own.
    if (engine::Node* parent = getParent()) boxPoint = convertToNodeSpace(parent->convertToWorldSpace(touchPoint));
    SetCursorPosForThouch(boxPoint);
    ResetAllTextElePos();
    // With the keyboard already up for this box, a touch only moves the cursor.
    if (m_pKeyboardOwner == this && OsApiBase::shareOsApi()->GetKeybordHeight() > 0) return;
    LobbyTextInput* previous = m_pKeyboardOwner;
    // The keyboard passes straight from one box to the other: the previous one gets its
    // placeholder back and loses its cursor, but its owner gets no hide callback from here and the
    // buttons stay disabled.
    if (previous && previous != this) {
        previous->RestorePlaceholder();
        previous->StopCursor();
    }
    m_pTextField->setPlaceHolder("");
    // Set before attaching, because KeyboardWillShowHandling tells the owner only for the box
    // recorded here.
    m_pKeyboardOwner = this;
    BecomeKeyboardListener();
    m_pTextField->attachWithIME();
    if (!m_bKeyBoardShow) {
        ZorvTouchElement::DisableAllButton();
        m_bKeyBoardShow = true;
    }
    if (previous != this) KeyboardWillShowHandling();
    m_bCursorShow = true;
    m_pCursor->setVisible(true);
}

void LobbyTextInput::KeyboardWillShowHandling() {
    if (!m_bKeyBoardShow) {
        ZorvTouchElement::DisableAllButton();
        m_bKeyBoardShow = true;
    }
    if (m_pKeyboardOwner != this) return;
    // The cast gives null when there is no owner or it does not implement the interface; such
    // owners are simply not told.
    if (auto* listener = dynamic_cast<ILobbyTextInput*>(m_pOwner)) listener->CallBackKeyboardWillShow(this);
}

void LobbyTextInput::KeyboardWillHideHandling() {
    if (m_bKeyBoardShow) {
        ZorvTouchElement::RecoverAllButton();
        m_bKeyBoardShow = false;
    }
    if (m_pKeyboardOwner != this) return;
    // The owner is told while this box is still recorded as having the keyboard; the record is
    // cleared afterwards.
    if (auto* listener = dynamic_cast<ILobbyTextInput*>(m_pOwner)) listener->CallBackKeyboardWillHide(this);
    m_pKeyboardOwner = nullptr;
    RestorePlaceholder();
    StopCursor();
    if (m_pMovedNode) m_pMovedNode->runAction(engine::MoveTo::create(kMoveBackTime, m_ptMovedNodePos));
}

void LobbyTextInput::keyboardWillShow(engine::IMEKeyboardNotificationInfo&) { KeyboardWillShowHandling(); }

void LobbyTextInput::keyboardWillHide(engine::IMEKeyboardNotificationInfo&) { KeyboardWillHideHandling(); }

void LobbyTextInput::CallBackKeyboardHeightChanged(int previousHeight, int newHeight) {
    // Only a fall from a positive height to 0 counts, as when the keyboard is closed from outside
    // the box; a change between two positive heights is ignored.
    if (newHeight == 0 && previousHeight >= 1) {
        engine::log("CallBackKeyboardHeightChanged SetInputSelected false");
        SetInputSelected(false, engine::Point());
    }
}

void LobbyTextInput::OnShowCursor(float) {
    // The tick runs for as long as it is scheduled; the flag decides whether it blinks.
    if (m_bCursorShow) m_pCursor->setVisible(!m_pCursor->isVisible());
}

// --- typing ------------------------------------------------------------------------------------

bool LobbyTextInput::onTextFieldAttachWithIME(engine::TextFieldTTF*) { return false; }

bool LobbyTextInput::onTextFieldDetachWithIME(engine::TextFieldTTF*) { return false; }

bool LobbyTextInput::onTextFieldInsertText(engine::TextFieldTTF*, const char* text, std::size_t length) {
    // The box keeps the text itself: the field never appends on its own.
    if (!text || length == 0) return true;
    const int iLength = static_cast<int>(length);
    // The owner is asked first, before the line feed and the limit are looked at, and returning
    // true swallows the input.
    if (m_pOwner && m_pOwner->CallBackTextInputChar(this, text, iLength)) return true;
    const std::string inserted(text, length);
    // Only a line feed on its own counts as the enter key; one inside a longer insertion goes into
    // the text.
    if (inserted == "\n") {
        if (auto* listener = dynamic_cast<ILobbyTextInput*>(m_pOwner)) listener->CallBackKeyboardEnter(this);
        return true;
    }
    const int added = static_cast<int>(engine::utf8CharCount(inserted));
    // Input that does not fit is dropped whole, not shortened: with a limit of 10 and 9 characters
    // present, inserting 2 changes nothing.
    if (m_iMaxCharNum >= 1 && static_cast<int>(m_vcElements.size()) + added > m_iMaxCharNum) return true;
    std::size_t at = 0;
    if (m_iCursorIndex >= 0 && m_iCursorIndex < static_cast<int>(m_vcElements.size())) {
        const TextElement& element = m_vcElements[static_cast<std::size_t>(m_iCursorIndex)];
        // Insertion is at a byte offset, right after the cursor's character: one at offset 1 with
        // length 3 gives 4. With the cursor at -1 it stays 0.
        at = static_cast<std::size_t>(element.iOffset + element.iLength);
    }
    m_strText.insert(at, inserted);
    // Moved on before TextChanged, which places the cursor by this index.
    m_iCursorIndex += added;
    TextChanged();
    // Passes the edited text on to the device side, since the field did not make the change
    // itself.
    OsApiBase::shareOsApi()->SetInputString(m_strText.c_str());
    if (m_pOwner) m_pOwner->CallBackTextInputNewStr(this, m_strText.c_str());
    return true;
}

bool LobbyTextInput::onTextFieldDeleteBackward(engine::TextFieldTTF*, const char* deleted, std::size_t length) {
    const bool atCharacter = m_iCursorIndex >= 0 && m_iCursorIndex < static_cast<int>(m_vcElements.size());
    const TextElement* element = atCharacter ? &m_vcElements[static_cast<std::size_t>(m_iCursorIndex)] : nullptr;
    // The owner hears of the character that would go: the one before the cursor.
    const char* going = element ? m_strText.c_str() + element->iOffset : deleted;
    // The pointer leads into the whole text, so the owner has to go by the length to find where
    // the character ends.
    const int goingLength = element ? element->iLength : static_cast<int>(length);
    // Asked even when there is no character before the cursor. An owner that changes the text from
    // this callback has to return true, because the element is used again below.
    if (m_pOwner && m_pOwner->CallBackTextDeleteChar(this, going, goingLength)) return true;
    if (!element) return true;
    m_strText.erase(static_cast<std::size_t>(element->iOffset), static_cast<std::size_t>(element->iLength));
    // The cursor now stands after the character before the deleted one, or at -1 when the first
    // one went.
    m_iCursorIndex -= 1;
    TextChanged();
    OsApiBase::shareOsApi()->SetInputString(m_strText.c_str());
    if (m_pOwner) m_pOwner->CallBackTextInputNewStr(this, m_strText.c_str());
    return true;
}

// --- touches -----------------------------------------------------------------------------------

bool LobbyTextInput::TouchAreaContains(const engine::Point& parentPoint) const {
    if (!isVisible() || !isRunning()) return false;
    // A box without a height is as tall as its field. The margin widens the area only above and
    // below.
    const float height = m_sizeBox.height > 0 ? m_sizeBox.height : m_pTextField->getContentSize().height;
    const engine::Point& centre = getPosition();
    // The point and the area are both in the parent's space, with the box centred on its position.
    const engine::Rect area(centre.x - m_sizeBox.width / 2, centre.y - height / 2 - kTouchMargin, m_sizeBox.width,
                            height + 2 * kTouchMargin);
    return area.containsPoint(parentPoint);
}

bool LobbyTextInput::CheckTouchInEditBox(const engine::TouchList& touches) const {
    if (touches.empty() || !getParent()) return false;
    return TouchAreaContains(getParent()->convertTouchToNodeSpace(touches[0]));
}

void LobbyTextInput::touchesEnded(const engine::TouchList& touches, engine::Event*) {
    engine::Node* parent = getParent();
    if (touches.empty() || !parent) return;
    const engine::Point point = parent->convertTouchToNodeSpace(touches[0]);
    // A copy: selecting a box may make the owner add or remove boxes.
    std::vector<engine::RefPtr<LobbyTextInput>> boxes;
    for (LobbyTextInput* box : m_vcTextInput) {
        // Only siblings are served; boxes under another parent have a touch handler of their own.
        if (box->getParent() == parent) boxes.emplace_back(box);
    }
    for (LobbyTextInput* box : boxes) {
        if (box->TouchAreaContains(point)) {
            box->SetInputSelected(true, point);
            // The first box hit wins. The others need no deselecting, as SetInputSelected has
            // already dealt with the previous keyboard owner.
            return;
        }
    }
    // A touch beside all the boxes closes the keyboard if one of these has it.
    for (LobbyTextInput* box : boxes) box->SetInputSelected(false, point);
}
