#pragma once
// ZorvSelButton: a two-state toggle made of two ZorvButtons with the same callback, look 0
// (unselected) and look 1 (selected); only the current look is shown while the toggle is on
// the stage. The caller decides when the state changes (SetButtonSelected), usually from the
// callback. The toggle holds a reference on both looks, as leaving the stage drops its
// children; entering the stage adds them again. Engine thread only.
#include "engine/RefPtr.h"
#include "framework/ui/ZorvGameLayer.h"

class ZorvButton;

class ZorvSelButton : public ZorvGameLayer {
public:
    ZorvSelButton();
    ~ZorvSelButton() override;

    // Both looks from sprite-frame names (ZorvButton::buttonWithSpriteFrame); autoreleased,
    // null when either look cannot be built.
    static ZorvSelButton* selBtnWithSpriteFrame(const char* normal0, const char* pressed0, const char* disabled0,
                                                const char* normal1, const char* pressed1, const char* disabled1,
                                                engine::Node* target, engine::MenuSelector sel);

    // The base layer's, then both looks as children with the other look hidden.
    void onEnter() override;
    // Stores the value; on the stage a change also swaps the shown look.
    void SetButtonSelected(bool selected);
    bool IsButtonSelected() const { return m_iSelected == 1; }
    // Whether `sender` is the item of either look.
    bool IsButtonObject(const engine::Ref* sender) const;
    // Places both looks (pixels).
    void SetButtonPosition(const engine::Point& pixels);

    engine::RefPtr<ZorvButton> m_pBtn[2];  // one reference each
    int m_iSelected = 0;
};
