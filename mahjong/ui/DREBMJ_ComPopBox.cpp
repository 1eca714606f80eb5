/*
 * Shows a message with one or two buttons and passes the press on to a target layer. ShowMessage
 * stores the request and either adds the box to a parent, where onEnter calls Build, or calls
 * Build directly when the box is already running there. Both buttons end in Answer, which queues
 * the stored callback and then asks for the box to be removed.
 */
#include "mahjong/ui/DREBMJ_ComPopBox.h"

#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "framework/store/BoundedCopy.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvLableText.h"
#include "framework/ui/ZorvRemoveChildManage.h"

namespace fourmj_Zuqhimvelo {

DREBMJ_ComPopBox* g_pDREBMJ_ComPopBox = nullptr;

DREBMJ_ComPopBox* ShareDREBMJ_ComPopBox() {
    if (!g_pDREBMJ_ComPopBox) g_pDREBMJ_ComPopBox = engine::createNode<DREBMJ_ComPopBox>();
    return g_pDREBMJ_ComPopBox;
}

// Covers a box that is destroyed without having entered the stage, where onExit had no chance to
// clear the pointer.
DREBMJ_ComPopBox::~DREBMJ_ComPopBox() {
    if (g_pDREBMJ_ComPopBox == this) g_pDREBMJ_ComPopBox = nullptr;
}

void DREBMJ_ComPopBox::ShowMessage(const char* text, DREBMJ_MS_TYPE type, ZorvGameLayer* parent, ZorvGameLayer* target,
                                   engine::MenuSelector ok, engine::MenuSelector cancel) {
    // The fields are filled before addChild because entering the stage runs Build, which reads the
    // type and the text.
    m_eType = type;
    m_pParent = parent;
    m_pTarget = target;
    m_pfnOK = ok;
    m_pfnCancel = cancel;
    CopyBounded(m_szText, kTextSize, text);  // reads the caller's text only up to its end
    if (parent && getParent() != parent) {
        if (getParent()) removeFromParentAndCleanup(true);
        parent->addChild(this, 1000);
    } else if (isRunning()) {
        Build();  // shown again with the new text and type
    }
}

void DREBMJ_ComPopBox::onEnter() {
    ZorvGameLayer::onEnter();
    Build();
}

void DREBMJ_ComPopBox::Build() {
    // Build may run again on a box that is already showing, so the previous panel goes first;
    // otherwise two would overlap.
    removeAllChildrenWithCleanup(true);
    const float w = 690, h = 330;
    engine::Node* panel = engine::Scale9Sprite::createWithSpriteFrameName("drebmj_ddjs_bg.png");
    // A plain node of the same size takes the place of a missing picture, so the child positions
    // below still fit.
    if (!panel) panel = engine::Node::create();
    panel->setContentSize(engine::Size(w, h));
    panel->setAnchorPoint(engine::Point(0.5f, 0.5f));
    panel->setPosition(engine::Point(static_cast<float>(BasePT::g_iWindowWidth) / 2, static_cast<float>(BasePT::g_iWindowHeight) / 2));
    addChild(panel);
    if (engine::Sprite* title = engine::Sprite::createWithSpriteFrameName("drebmj_ty_bbg.png")) {
        title->setPosition(engine::Point(345, 340));
        panel->addChild(title);
    }
    if (ZorvLableText* label = ZorvLableText::lableTextWithString(m_szText, 36, "Arial", engine::Size(), engine::TextAlignment::Center)) {
        label->setColor(engine::Color3B(54, 92, 102));
        label->setPosition(engine::Point(345, 230));
        panel->addChild(label);
    }
    m_pBtnOK = ZorvButton::create("drebmj_xz_btn.png", nullptr, nullptr, "drebmj_xwjs_yes.png", this,
                                  engine::menuSelector(&DREBMJ_ComPopBox::onBtnOK));
    if (m_pBtnOK) {
        // A lone OK button sits at 345, the middle of the 690 wide panel; with a cancel button it
        // moves right to 504.
        m_pBtnOK->SetBtnPos(m_eType == DREBMJ_MS_OK ? engine::Point(345, 97) : engine::Point(504, 97));
        panel->addChild(m_pBtnOK);
    }
    // The old button went with the removed children, so a switch to the OK-only type must not keep
    // its pointer.
    m_pBtnCancel = nullptr;
    if (m_eType == DREBMJ_MS_OK_CANCEL) {
        m_pBtnCancel = ZorvButton::create("drebmj_tyj_btng.png", nullptr, nullptr, "drebmj_xwjs_no.png", this,
                                          engine::menuSelector(&DREBMJ_ComPopBox::onBtnCancle));
        if (m_pBtnCancel) {
            m_pBtnCancel->SetBtnPos(engine::Point(190, 97));
            panel->addChild(m_pBtnCancel);
        }
    }
}

void DREBMJ_ComPopBox::onExit() {
    ZorvGameLayer::onExit();  // drops the panel and its buttons
    m_pBtnOK = m_pBtnCancel = nullptr;
    if (g_pDREBMJ_ComPopBox == this) g_pDREBMJ_ComPopBox = nullptr;
}

void DREBMJ_ComPopBox::Answer(engine::MenuSelector callback) {
    // A null target or callback only skips the notification; the box still closes.
    if (m_pTarget && callback) m_pTarget->AddNextFrameToDo(callback, m_pTarget);
    // Taken away on the next frame: the pressed button is still handling its touch.
    if (getParent()) ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, getParent());
}

void DREBMJ_ComPopBox::onBtnOK(engine::Ref*) { Answer(m_pfnOK); }

void DREBMJ_ComPopBox::onBtnCancle(engine::Ref*) { Answer(m_pfnCancel); }

}  // namespace fourmj_Zuqhimvelo
