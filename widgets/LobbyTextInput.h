#pragma once
// LobbyTextInput: the editable text box of the lobby (suggestion text, phone number, replay
// code) and of the mahjong table. It wraps the engine's TTF text field and draws its own
// blinking cursor: the text is split into UTF-8 characters measured with the label font, so a
// touch puts the cursor between any two characters and typing inserts and deletes there.
// Single-line boxes are clipped to their size and keep the end of a long text in view;
// multi-line boxes wrap at their width and report their line count to the owner.
//
// The soft keyboard: one box at a time owns it (m_pKeyboardOwner). While it is considered up
// (m_bKeyBoardShow) every button (ZorvButton) is disabled; it is enabled again when the
// keyboard goes. Keyboard notifications come from the engine's IME dispatcher (every box is
// an IME delegate); the keyboard's height comes from the device service's record queue
// (IKeyboardHeightListen): a height falling to 0 closes the box. The box that owns the
// keyboard, and the box created last, is the device's keyboard-height listener; a box
// clears that listener on leaving the stage and when destroyed, but only while it is itself
// the listener.
//
// Touches: among the boxes with the same parent, the first that entered the stage handles
// the touches for all of them: a touch ending in a box's area (its rectangle, 15 px taller
// above and below) selects that box with the cursor at the touch, a touch elsewhere closes
// the keyboard.
//
// The owner (not owned, outlives the box) gets the text callbacks of ZorvGameLayer and, when
// it implements ILobbyTextInput, the keyboard ones. Positions are in the box's space, whose
// origin is the box's centre (the box's position in its parent). Engine thread only.
#include <string>
#include <vector>

#include "engine/ClippingNode.h"
#include "engine/IMEDelegate.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "engine/TextFieldTTF.h"
#include "framework/platform/OsApiBase.h"
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"
#include "widgets/ZorvTextInputInterface.h"

class LobbyTextInput;

// The owner's side of the keyboard (all empty by default).
class ILobbyTextInput {
public:
    virtual ~ILobbyTextInput() = default;
    virtual void CallBackKeyboardWillHide(LobbyTextInput* input) { (void)input; }
    virtual void CallBackKeyboardWillShow(LobbyTextInput* input) { (void)input; }
    // Enter was typed; nothing is inserted.
    virtual void CallBackKeyboardEnter(LobbyTextInput* input) { (void)input; }
};

class LobbyTextInput : public ZorvGameLayer,
                       public engine::IMEDelegate,
                       public engine::TextFieldDelegate,
                       public ZorvTouchElement,
                       public ZorvTextInputInterface,
                       public IKeyboardHeightListen {
public:
    static constexpr float kBlinkInterval = 0.5f;
    static constexpr float kTouchMargin = 15;      // the touch area's extra height above and below
    static constexpr float kMoveBackTime = 0.15f;  // the owner's way back when the keyboard goes
    static constexpr int kFontNameSize = 32;

    // One character of the text.
    struct TextElement {
        int iOffset = 0;   // byte offset in the text
        int iLength = 0;   // byte length
        engine::Rect rect; // the character's box in the box's space
    };

    // Autoreleased. `size` is the box (a single-line height of 0 takes the font's line
    // height); the cursor is a sprite of the frame `cursorFrameName`; alignment 0 left,
    // 1 centre, 2 right.
    static LobbyTextInput* textInputWithDefaultText(const char* placeholder, const engine::Size& size,
                                                    const char* cursorFrameName, ZorvGameLayer* owner, bool singleLine,
                                                    engine::TextAlignment alignment, const char* fontName,
                                                    float fontSize);
    ~LobbyTextInput() override;

    // --- ZorvTextInputInterface -------------------------------------------------------------
    void SetInputString(const char* text) override;
    std::string GetInputString() const override;
    void SetKeyboardType(ZorvKeyBoardType type) override;
    void SetInputSelected(bool select, const engine::Point& touchPoint) override;

    // Whether the first touch lies in the box's touch area.
    bool CheckTouchInEditBox(const engine::TouchList& touches) const;
    // The cursor's blink tick.
    void OnShowCursor(float dt);
    // The cursor's place: -1 before the first character, else after character i.
    int GetCursorIndex() const { return m_iCursorIndex; }
    const std::vector<TextElement>& GetElements() const { return m_vcElements; }
    engine::TextFieldTTF* GetTextField() const { return m_pTextField; }
    engine::Sprite* GetCursor() const { return m_pCursor; }
    bool IsCursorShown() const { return m_bCursorShow; }
    int GetLineCount() const { return m_iLineCount; }
    float GetLineHeight() const { return m_fLineHeight; }
    const engine::Size& GetBoxSize() const { return m_sizeBox; }

    // One element per UTF-8 character of the first `length` bytes of `text`: a character
    // starts at every byte below 0x80 or from 0xC0 on.
    static void JudgeTextElemetInfo(const char* text, int length, std::vector<TextElement>& elements);

    // --- IME and text-field delegates ---------------------------------------------------------
    void keyboardWillShow(engine::IMEKeyboardNotificationInfo& info) override;
    void keyboardWillHide(engine::IMEKeyboardNotificationInfo& info) override;
    bool onTextFieldAttachWithIME(engine::TextFieldTTF* sender) override;
    bool onTextFieldDetachWithIME(engine::TextFieldTTF* sender) override;
    bool onTextFieldInsertText(engine::TextFieldTTF* sender, const char* text, std::size_t length) override;
    bool onTextFieldDeleteBackward(engine::TextFieldTTF* sender, const char* deleted, std::size_t length) override;

    void CallBackKeyboardHeightChanged(int previousHeight, int newHeight) override;

    void touchesEnded(const engine::TouchList& touches, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;

    // Set by the owner after creation.
    int m_iMaxCharNum = 0;  // 0: no limit
    engine::Size m_sizeDesign;

    // Every box on the stage, in order of entering; the keyboard state of the lobby.
    static std::vector<LobbyTextInput*> m_vcTextInput;
    static bool m_bKeyBoardShow;
    static LobbyTextInput* m_pKeyboardOwner;

private:
    LobbyTextInput() : ZorvGameLayer(nullptr) {}

    // The box's rectangle in its parent, 15 px taller above and below; empty when the box is
    // hidden or not on the stage.
    bool TouchAreaContains(const engine::Point& parentPoint) const;
    void CountAllElementLen();
    // Places the field (single-line scroll placement), the characters and the cursor.
    void ResetAllTextElePos();
    void ResetSingleLinePos();
    void SetCursorPosForThouch(const engine::Point& boxPoint);
    void KeyboardWillShowHandling();
    void KeyboardWillHideHandling();
    void RestorePlaceholder();
    void StopCursor();
    // The text changed: elements, the field, the layout, the device and the owner.
    void TextChanged();
    void BecomeKeyboardListener();
    void ReleaseKeyboardListener();

    std::string m_strText;
    ZorvGameLayer* m_pOwner = nullptr;  // not owned
    engine::RefPtr<engine::TextFieldTTF> m_pTextField;
    engine::RefPtr<engine::Sprite> m_pCursor;
    engine::RefPtr<engine::ClippingNode> m_pClipNode;  // single-line only
    std::string m_strPlaceholder;
    char m_szFontName[kFontNameSize] = {};
    float m_fFontSize = 0;
    bool m_bSingleLine = true;
    engine::TextAlignment m_eAlignment = engine::TextAlignment::Left;
    bool m_bCursorShow = false;
    engine::Size m_sizeBox;
    engine::Node* m_pMovedNode = nullptr;  // the owner
    engine::Point m_ptMovedNodePos;
    int m_iLineCount = 1;
    float m_fLineHeight = 0;
    float m_fStarWidth = 0;
    int m_iCursorIndex = -1;
    std::vector<TextElement> m_vcElements;
};
