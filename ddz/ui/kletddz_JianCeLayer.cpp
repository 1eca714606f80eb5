/*
 * Acts as the shared check's own callback object: it passes the check's questions on to the table
 * view and gives back the message hold. The check's end and the layer's exit both lead to
 * ReleaseHold.
 */
#include "ddz/ui/kletddz_JianCeLayer.h"

#include "ddz/ui/ISanRenTableView.h"
#include "framework/scene/GameViewBase.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

// The label font: the GB2312 name of the table's sans-serif face.
const char kFont[] = "\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA";

const SafetyCheckLook kLook = {"kletddz_jiance.plist", "kletddz_jc_bg.png", "kletddz_jc_ld.png", "kletddz_jc_q.png",
                               "kletddz_jc_x.png",     "kletddz_jc_mask.jpg", kFont, engine::Color3B(221, 166, 113)};

}  // namespace

kletddz_JianCeLayer::kletddz_JianCeLayer(ISanRenTableView* view) : SafetyCheckLayer(kLook, this), m_pGameView(view) {
    m_bDisableOtherTouch = true;
}

void kletddz_JianCeLayer::onExit() {
    SafetyCheckLayer::onExit();
    ReleaseHold();
}

// Without a view this check and the next answer 0.
int kletddz_JianCeLayer::CheckUserDisSmall() { return m_pGameView ? m_pGameView->CheckUserDisSmall() : 0; }

int kletddz_JianCeLayer::CheckUserIPSame() { return m_pGameView ? m_pGameView->CheckUserIPSame() : 0; }

void kletddz_JianCeLayer::CallBackCheckOver() { ReleaseHold(); }

void kletddz_JianCeLayer::CallBackCheckShowPlayerInfo() {
    if (m_pGameView) m_pGameView->ShowOtherUserInfo();
}

void kletddz_JianCeLayer::ReleaseHold() {
    // When the check ends and the layer then leaves the stage, this is reached twice; the flag
    // keeps UnLockMainMsg to one call for the one hold taken.
    if (m_bHoldReleased) return;
    m_bHoldReleased = true;
    GameViewBase::UnLockMainMsg();
}

}  // namespace ns_ddz_Zuqhimvelo
