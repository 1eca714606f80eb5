#pragma once
// DREBMJ_ComPopBox: a small confirm box of the mahjong table (no screen opens it in this
// build): a 690 x 330 panel with a title picture, the text and an OK button (and a cancel
// button for type 0). A press queues its callback on the target layer for a later tick and
// takes the box away. The caller's text is copied up to its own end or the box's 1,024 bytes,
// whichever comes first. One instance at a time through ShareDREBMJ_ComPopBox() (global
// pointer cleared when it leaves the stage). Engine thread only.
#include <string>

#include "engine/Selectors.h"
#include "framework/ui/ZorvGameLayer.h"

class ZorvButton;

namespace fourmj_Zuqhimvelo {

enum DREBMJ_MS_TYPE { DREBMJ_MS_OK_CANCEL = 0, DREBMJ_MS_OK = 1 };

class DREBMJ_ComPopBox : public ZorvGameLayer {
public:
    static constexpr int kTextSize = 1024;

    ~DREBMJ_ComPopBox() override;
    // Stores the arguments, copies the text (bounded) and adds the box to `parent` at 1000.
    void ShowMessage(const char* text, DREBMJ_MS_TYPE type, ZorvGameLayer* parent, ZorvGameLayer* target,
                     engine::MenuSelector ok, engine::MenuSelector cancel);
    void onEnter() override;
    void onExit() override;
    void onBtnOK(engine::Ref* sender);
    void onBtnCancle(engine::Ref* sender);
    std::string describe() const override { return m_szText; }

    ZorvGameLayer* m_pParent = nullptr;  // not owned
    ZorvGameLayer* m_pTarget = nullptr;  // not owned
    engine::MenuSelector m_pfnOK = nullptr;
    engine::MenuSelector m_pfnCancel = nullptr;
    DREBMJ_MS_TYPE m_eType = DREBMJ_MS_OK_CANCEL;
    char m_szText[kTextSize] = {};
    ZorvButton* m_pBtnOK = nullptr;      // a child, observed
    ZorvButton* m_pBtnCancel = nullptr;  // a child, observed

private:
    void Build();
    void Answer(engine::MenuSelector callback);
};

DREBMJ_ComPopBox* ShareDREBMJ_ComPopBox();
extern DREBMJ_ComPopBox* g_pDREBMJ_ComPopBox;

}  // namespace fourmj_Zuqhimvelo
