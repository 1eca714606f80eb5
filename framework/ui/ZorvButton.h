#pragma once
// ZorvButton: the push button of nearly every screen. An engine menu holding one sprite menu
// item made of three state pictures (normal, pressed, disabled), each optionally with a
// picture drawn above it (a caption), so one background frame serves many buttons. On top
// of the engine's menu it decides:
//   - no pressed picture: the pressed state is the normal picture scaled to 0.93;
//   - no disabled picture: the normal picture under a grey veil;
//   - at most one button of the whole system tracks a touch at a time;
//   - a hover picture shown while a pointer without a press is over the button.
// It is a touch element: modal layers and the soft keyboard switch it off and on, and
// switching touch off while the button is held ends the press without calling back.
//
// The button's origin is the centre of its picture (the item sits at (0, 0) and the button
// scales about it); SetBtnPos places it in pixels. The callback is a menu selector on the
// target (not retained) and receives the menu item. A button built from image files counts
// each file's texture with ZorvResourceManage and gives the counts back when destroyed.
// A button made with new has no item and touch off; the create functions return
// autoreleased buttons with touch on. Engine thread only.
#include "engine/Menu.h"
#include "framework/ui/ZorvTouchElement.h"

namespace engine {
class MenuItemSprite;
class Sprite;
}  // namespace engine

class ZorvButton : public engine::Menu, public ZorvTouchElement {
public:
    static constexpr int kNameSize = 128;

    ZorvButton();
    ~ZorvButton() override;

    // Sprite-frame names. Null pressed / disabled frames take the normal one (scaled /
    // veiled); the above picture of a state is its own (pressedAbove, disabledAbove), else
    // `above`; `hover` names the hover frame. Null when the normal frame is missing.
    static ZorvButton* create(const char* normal, const char* pressed, const char* disabled, const char* above,
                              engine::Node* target, engine::MenuSelector sel, const char* hover = nullptr,
                              const char* pressedAbove = nullptr, const char* disabledAbove = nullptr);
    // Sprite-frame names without above pictures; a null disabled frame means no disabled
    // picture (the normal one shows).
    static ZorvButton* buttonWithSpriteFrame(const char* normal, const char* pressed, const char* disabled,
                                             engine::Node* target, engine::MenuSelector sel);
    // Image files; a missing disabled picture is the normal one tinted grey. Counts the
    // texture of every given file. Null when `normal` is null or does not load.
    static ZorvButton* createWithFile(const char* normal, const char* pressed, const char* disabled,
                                      const char* above, engine::Node* target, engine::MenuSelector sel);

    // Whether `sender` is this button's menu item.
    bool IsButtonObject(const engine::Ref* sender) const;
    void SetButtonEnabled(bool enabled);
    bool IsButtonEnabled() const;
    // The item's three state pictures; nulls when the button has no item. Any pointer may
    // be null.
    void GetBtnSpritePointer(engine::Node** normal, engine::Node** selected, engine::Node** disabled) const;
    void SetBtnPos(const engine::Point& pixels);

    // Refuses the touch while any button of the system is tracking one.
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    // Switching touch off while pressed unselects the item and ends the press.
    void setTouchEnabled(bool enabled) override;

    // Hover handling for a pointer at `point` (design space), for buttons with a hover frame.
    virtual void CheckMouseMoveImage(const engine::Point& point);
    // Whether a world point in pixels lies in the rectangle centred on the button's world
    // position, content size times the button's scale (edges included).
    bool isPointInContentWordRectPixels(const engine::Point& pixels) const;

    // --- fields, in order -----------------------------------------------------------------
    char m_szNormalFile[kNameSize] = {};    // when built from files (texture counted)
    char m_szPressedFile[kNameSize] = {};
    char m_szDisabledFile[kNameSize] = {};
    char m_szAboveImg[kNameSize] = {};      // frame name, or a file for a file-built button
    char m_szHoverFrame[kNameSize] = {};
    engine::Sprite* m_pHoverSprite = nullptr;   // retained
    engine::MenuItemSprite* m_pMenuItem = nullptr;  // the only item, a child
    engine::Node* m_pTarget = nullptr;          // not retained
    engine::Sprite* m_pHoverAbove = nullptr;    // child of the hover sprite while made

private:
    // Wraps the three pictures into the button's item; the button takes the normal size.
    static ZorvButton* Build(engine::Node* normal, engine::Node* pressed, engine::Node* disabled,
                             engine::Node* target, engine::MenuSelector sel);
    void ShowHover();
    void HideHover();

    bool m_bFromFiles = false;  // the file names above hold texture counts
};
