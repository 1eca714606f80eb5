#pragma once
// MJLB_ClubJoinLayer: the keypad on which the player types a club's six-digit id. The sixth
// digit shows the waiting notice and looks the club up on the next frame: a club he belongs
// to or already applied to is not looked up (club texts 33 and 20); otherwise web type 89,
// and a club that offers applications (apply flag 1) opens its preview
// (MJLB_ClubJoinPopLayer) beside the keypad. The keypad closes itself after the lookup in
// every case. Modal; it closes through the deferred child removal. Engine thread only.
#include "engine/RefPtr.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"
#include "framework/ui/ZorvLableAscIIEx.h"


class MJLB_ClubJoinLayer : public ZorvGameLayer, public ZorvTouchElement {
public:
    enum { KEY_DELETE = 10, KEY_CLEAR = 11, KEY_COUNT = 12, CODE_DIGITS = 6, Z_PREVIEW = 120 };

    // Auto-released.
    static MJLB_ClubJoinLayer* create();

    void onEnter() override;
    void onExit() override;
    // Every key: a digit (ignored once six are typed), delete (the last digit), clear (all;
    // the label keeps its text until the next digit). The label shows while a digit is typed.
    void OnBtnUI(engine::Ref* sender);
    void NextFrameGetClubInfo(engine::Ref* sender);
    void OnBtnClose(engine::Ref* sender);

    ZorvButton* GetKey(int index) const { return index >= 0 && index < KEY_COUNT ? m_pKeys[index].get() : nullptr; }
    ZorvLableAscIIEx* GetCodeLabel() const { return m_pCodeLabel; }
    const char* GetCodeText() const { return m_szCode; }
    int GetClubID() const { return m_iClubID; }

private:
    MJLB_ClubJoinLayer() { m_bDisableOtherTouch = true; }
    void ShowCode();

    engine::RefPtr<engine::Node> m_pBackground;
    engine::RefPtr<ZorvButton> m_pKeys[KEY_COUNT];
    engine::RefPtr<ZorvLableAscIIEx> m_pCodeLabel;
    char m_szCode[12] = {};
    int m_iCodeLen = 0;
    int m_iClubID = 0;
};
