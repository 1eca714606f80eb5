/*
 * Builds an empty tip on entering the stage, fills and resizes it with each message, and hands
 * itself to the deferred removal when its timer runs out. The layer has to be on the stage before
 * a message is shown, since its label is made in onEnter.
 */
#include "lobby_social/clubs/MJLB_ClubTipsLayer.h"

#include "engine/Scale9Sprite.h"
#include "framework/ui/ZorvLableText.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "lobby/screens/QuamLobbyUI.h"
#include "lobby_social/clubs/MJLB_ClubCommon.h"

namespace {

const engine::Rect kInsets(20, 20, 66, 53);
const float kPadding = 150;
const float kBoxHeight = 80;
const engine::Color3B kColour(175, 221, 174);

}  // namespace

MJLB_ClubTipsLayer* MJLB_ClubTipsLayer::create() {
    MJLB_ClubTipsLayer* layer = new MJLB_ClubTipsLayer();
    layer->autorelease();
    return layer;
}

void MJLB_ClubTipsLayer::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist(mjlbclub::kSheetTwo);
    const engine::Point centre(quamui::WinWidth() / 2, quamui::WinHeight() / 2);
    m_pBox = quamui::AddScale9(this, "mj_tjsq_tips.png", kInsets, engine::Size(kPadding, kBoxHeight), centre);
    m_pLabel = mjlbclub::AddLabel(this, "", 34, centre, kColour);
}

void MJLB_ClubTipsLayer::ShowMessage(const char* text) {
    if (!m_pLabel) return;
    m_pLabel->SetLableString(text ? text : "");
    if (m_pBox) m_pBox->setContentSize(engine::Size(m_pLabel->getContentSize().width + kPadding, kBoxHeight));
    // Drops a running timer first, so a second message shown after 1.5 s stays its full 2 s
    // instead of leaving with the first.
    unschedule(engine::scheduleSelector(&MJLB_ClubTipsLayer::HideMessage));
    scheduleOnce(engine::scheduleSelector(&MJLB_ClubTipsLayer::HideMessage), kShowSeconds);
}

void MJLB_ClubTipsLayer::HideMessage(float) { mjlbclub::CloseLater(this, false); }
