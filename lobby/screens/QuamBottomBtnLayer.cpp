/*
 * Builds a row of buttons from a table when the layer enters the stage and passes each tap on to
 * the lobby layer that owns it. Two extras depend on the user's data: a bobbing tip by the share
 * button, placed in onEnter, and a mark that CallBackGetUserSpreadInfoOK adds or removes. onEnter
 * registers for the share notification and onExit unregisters, so the two must run in pairs.
 * onExit also lets go of the node references.
 */
#include "lobby/screens/QuamBottomBtnLayer.h"

#include <cstdio>

#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/screens/GameLobbyLayer.h"
#include "lobby/screens/QuamLobbyUI.h"
#include "lobby/screens/QuamPT.h"

using namespace quamui;

namespace {

const char kShareSuccess[] = "share_success";

struct BottomButton {
    const char* normal;
    const char* selected;
    engine::MenuSelector sel;
    int glow;       // the glow picture's number
    float glowDx;   // its offset from the picture's centre
};

}  // namespace

// The creation reference goes to the pool, so the caller must add the bar to a parent before the
// pool is next emptied. The owner is kept as a plain pointer and must outlive the bar's taps.
QuamBottomBtnLayer* QuamBottomBtnLayer::CreateView(GameLobbyLayer* owner) {
    QuamBottomBtnLayer* layer = new QuamBottomBtnLayer();
    layer->m_pOwner = owner;
    layer->autorelease();
    return layer;
}

void QuamBottomBtnLayer::onEnter() {
    ZorvGameLayer::onEnter();
    const bool small = StartUpOption(2) == 1;
    if (engine::Sprite* bg = AddFrame(this, small ? "quam_lob_bot_bk_960.png" : "drebmj_dt_down.png",
                                      engine::Point(WinWidth() / 2, 0), -1)) {
        // Hung by its bottom centre, so the picture stands on the lower screen edge whatever its
        // height.
        bg->setAnchorPoint(engine::Point(0.5f, 0));
    }
    // The order matters: the same index picks the position in g_ptBtnBottomFunc, and m_pBtn[2] and
    // m_pBtn[4] are read by number to place the tip and the mark.
    const BottomButton buttons[kBtnCount] = {
        {"quam_lob_zhanji.png", "quam_lob_zhanji_2.png", engine::menuSelector(&QuamBottomBtnLayer::OnBtnZhanJi), 0, -15},
        {"quam_lob_act.png", "quam_lob_act_2.png", engine::menuSelector(&QuamBottomBtnLayer::OnBtnActivity), 1, 0},
        {"quam_lob_share.png", "quam_lob_share_2.png", engine::menuSelector(&QuamBottomBtnLayer::OnBtnShare), 1, 0},
        {"quam_lob_spread_bot.png", "quam_lob_spread_bot_2.png", engine::menuSelector(&QuamBottomBtnLayer::OnBtnSpread),
         1, 0},
        {"drebmj_dt_help.png", "drebmj_dt_help2.png", engine::menuSelector(&QuamBottomBtnLayer::OnBtnRule), 2, 15},
    };
    for (int i = 0; i < kBtnCount; ++i) {
        const BottomButton& b = buttons[i];
        ZorvButton* button = ZorvButton::create(b.normal, b.selected, nullptr, nullptr, this, b.sel);
        m_pBtn[i] = button;
        if (!button) continue;
        button->setPosition(QuamPT::g_ptBtnBottomFunc[i]);
        addChild(button);
        // The glow becomes a child of the selected picture, so it shows only along with that
        // picture, and order -1 draws it behind.
        engine::Node* selected = nullptr;
        button->GetBtnSpritePointer(nullptr, &selected, nullptr);
        if (!selected) continue;
        char glow[40];
        // Glow 0 gives quam_log_bot_eff_0.png, or quam_log_bot_eff_0_960.png with the small
        // pictures.
        std::snprintf(glow, sizeof glow, "quam_log_bot_eff_%d%s.png", b.glow, small ? "_960" : "");
        const engine::Size& size = selected->getContentSize();
        AddFrame(selected, glow, engine::Point(size.width / 2 + b.glowDx, size.height / 2 - 14), -1);
    }

    if (QuamLogicLayer::m_UserInfo.bShareRewardOpen == 1 && m_pBtn[2]) {
        const engine::Point& share = m_pBtn[2]->getPosition();
        m_pShareTips = AddScale9(this, "yulkmj_dt_tips_bg.png", engine::Rect(20, 20, 10, 20), engine::Size(250, 80),
                                 engine::Point(share.x - 50, share.y + 20), engine::Point(0.5f, 0), 2);
        if (m_pShareTips) {
            AddFrame(m_pShareTips, "yulkmj_dt_tips_word1.png", engine::Point(125, 31));
            const engine::Point at = m_pShareTips->getPosition();
            // Up 4 px relatively, then down to the absolute start point, so the loop cannot creep;
            // one round takes about 1.33 s.
            m_pShareTips->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::MoveBy::create(0.625f, engine::Vec2(0, 4)), engine::MoveTo::create(0.7083333f, at))));
        }
    }
    engine::NotificationCenter::instance().addObserver(
        this, engine::notificationSelector(&QuamBottomBtnLayer::CallBackShareSuccess), kShareSuccess, nullptr);
}

void QuamBottomBtnLayer::onExit() {
    // The notification centre calls this object by its address, so the entry must go before the
    // layer can be destroyed.
    engine::NotificationCenter::instance().removeObserver(this, kShareSuccess);
    m_pShareTips = nullptr;
    m_pSpreadNewFlag = nullptr;
    for (engine::RefPtr<ZorvButton>& button : m_pBtn) button = nullptr;
    ZorvGameLayer::onExit();
}

void QuamBottomBtnLayer::RemoveShareTips() {
    if (!m_pShareTips) return;
    m_pShareTips->removeFromParentAndCleanup(true);
    m_pShareTips = nullptr;
}

void QuamBottomBtnLayer::CallBackShareSuccess(engine::Ref*) {
    engine::log("CallBackShareSuccess");
    RemoveShareTips();
}

void QuamBottomBtnLayer::CallBackGetUserSpreadInfoOK() {
    // The answer can come while the bar is off the stage, where m_pBtn is empty.
    if (!isRunning()) return;
    const QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    bool mark = QuamLogicLayer::m_LobbyInfo.iSwitchBit2 == 1 && user.iSpreadCardState != 0 && user.iSpreadNextCount >= 1;
    // Acts only on a change: a second positive answer adds no second mark, and a negative one
    // without a mark does nothing.
    if (mark && !m_pSpreadNewFlag && m_pBtn[4]) {
        const engine::Point& at = m_pBtn[4]->getPosition();
        m_pSpreadNewFlag = AddFrame(this, "quam_new_logo.png", engine::Point(at.x + 70, at.y + 15), 3);
    } else if (!mark && m_pSpreadNewFlag) {
        m_pSpreadNewFlag->removeFromParentAndCleanup(true);
        m_pSpreadNewFlag = nullptr;
    }
}

void QuamBottomBtnLayer::OnBtnZhanJi(engine::Ref*) {
    if (m_pOwner) m_pOwner->CallBackBtnZhanJi(0);
}

void QuamBottomBtnLayer::OnBtnActivity(engine::Ref*) {
    if (m_pOwner) m_pOwner->CallBackBtnActivity();
}

void QuamBottomBtnLayer::OnBtnShare(engine::Ref* sender) {
    RemoveShareTips();
    if (m_pOwner) m_pOwner->OnBtnShare(sender);
}

void QuamBottomBtnLayer::OnBtnSpread(engine::Ref*) {
    if (m_pOwner) m_pOwner->CallBackBtnSpread();
}

void QuamBottomBtnLayer::OnBtnRule(engine::Ref*) {
    if (m_pOwner) m_pOwner->CallBackBtnRule();
}
