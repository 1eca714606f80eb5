/*
 * Builds the lobby's top row of buttons and forwards their presses to the owning lobby layer,
 * except the settings button, which toggles a panel kept here. On entering, the slot positions are
 * copied from the layout and RefreshBtns creates the buttons; a sign-in notification runs it
 * again. Which buttons exist depends on switches in a configuration file and on the user's data.
 * SetBtnPos then places them by their order of creation.
 */
#include "lobby/screens/QuamTopBtnLayer.h"

#include <string>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/screens/GameLobbyLayer.h"
#include "lobby/screens/QuamLobbySetLayer.h"
#include "lobby/screens/QuamLobbyUI.h"
#include "lobby/screens/QuamPT.h"

using namespace quamui;

namespace {

const char kMonthVipSignedIn[] = "month_vip_last_day_signed_in";
const float kDianKaScale = 0.91f;

// Switch `key` of [GAME_CONFIG] in "<writable folder>actDynConf.conf" (0 when missing).
int ActSwitch(const char* key) {
    std::string file = engine::FileUtils::getInstance()->getWritablePath() + "actDynConf.conf";
    ClearConfInfo(file.c_str());
    int value = 0;
    GetConfValue(&value, key, file.c_str(), "GAME_CONFIG", "0");
    return value;
}

}  // namespace

QuamTopBtnLayer* QuamTopBtnLayer::CreateView(GameLobbyLayer* owner) {
    QuamTopBtnLayer* layer = new QuamTopBtnLayer();
    layer->m_pOwner = owner;
    layer->autorelease();
    return layer;
}

void QuamTopBtnLayer::onEnter() {
    ZorvGameLayer::onEnter();
    // Cleared first because the layer can enter the stage more than once; the slots would
    // otherwise be appended again. The layout must have been read before this point, since the
    // positions are copied.
    m_vcBtnPos.clear();
    for (int entry : {3, 2, 1, 0, 6}) m_vcBtnPos.push_back(QuamPT::g_pBtnFunc[entry]);
    engine::NotificationCenter::instance().addObserver(
        this, engine::notificationSelector(&QuamTopBtnLayer::RefreshBtns), kMonthVipSignedIn, nullptr);
    RefreshBtns();
}

void QuamTopBtnLayer::onExit() {
    engine::NotificationCenter::instance().removeObserver(this, kMonthVipSignedIn);
    m_vcBtn.clear();
    m_pBullBtn = nullptr;
    m_pBullNewFlag[0] = m_pBullNewFlag[1] = nullptr;
    // The panel is dropped with the other children; the next press makes a new one.
    m_pSetLayer = nullptr;
    ZorvGameLayer::onExit();
}

void QuamTopBtnLayer::RefreshBtns(engine::Ref*) {
    // The vector's references keep each button alive while it is detached; clearing the vector
    // afterwards lets them go.
    for (engine::RefPtr<ZorvButton>& button : m_vcBtn) button->removeFromParentAndCleanup(true);
    m_vcBtn.clear();
    m_pBullBtn = nullptr;
    m_pBullNewFlag[0] = m_pBullNewFlag[1] = nullptr;

    // A button whose creation fails is not put in the vector, so the following ones move up a slot
    // and leave no gap.
    auto add = [this](const char* frame, engine::MenuSelector sel) -> ZorvButton* {
        ZorvButton* button = ZorvButton::create(frame, nullptr, nullptr, nullptr, this, sel);
        if (!button) return nullptr;
        addChild(button);
        m_vcBtn.push_back(button);
        return button;
    };
    add("quam_lob_set.png", engine::menuSelector(&QuamTopBtnLayer::OnBtnSet));
    add("quam_lob_kefu.png", engine::menuSelector(&QuamTopBtnLayer::OnBtnKeFu));
    m_pBullBtn = add("quam_lob_bull.png", engine::menuSelector(&QuamTopBtnLayer::OnBtnBullList));
    if (ActSwitch("if_dianka_btn_show") == 1) {
        if (ZorvButton* shop = add("quam_lob_dianka.png", engine::menuSelector(&QuamTopBtnLayer::OnBtnDianKa)))
            shop->setScale(kDianKaScale);
    }
    // Value 2 shows the button to everyone, value 1 only to users whose flag bit 4 is set, and
    // other values hide it.
    int agent = ActSwitch("if_agent_create_room");
    if (agent == 2 || (agent == 1 && QuamLogicLayer::GetUserInfoFlagOnerBit(4) == 1))
        add("yulkmj_agent_open_btn.png", engine::menuSelector(&QuamTopBtnLayer::OnBtnAgentOpen));
    int monthCard = QuamLogicLayer::m_UserInfo.iMonthCardState;
    if (monthCard == 1 || monthCard == 2) add("quam_lob_yueka.png", engine::menuSelector(&QuamTopBtnLayer::OnBtnMonthVip));
    SetBtnPos();
}

void QuamTopBtnLayer::SetBtnPos() {
    // There are five slots but up to six buttons. With all the optional ones present the month
    // card button has index 5, so it is hidden and logged; if one before it is absent, it takes
    // the last slot.
    for (std::size_t k = 0; k < m_vcBtn.size(); ++k) {
        if (k < m_vcBtnPos.size()) {
            m_vcBtn[k]->setPosition(m_vcBtnPos[k]);
        } else {
            m_vcBtn[k]->setVisible(false);
            engine::log("QuamTopBtnLayer::SetBtnPos Visible! Index[%d]", static_cast<int>(k));
        }
    }
}

void QuamTopBtnLayer::ShowBullListNewFlag(bool show) {
    if (!m_pBullBtn || !m_pBullBtn->isRunning()) return;
    // Old marks are removed first, so repeated calls with true do not pile them up.
    for (engine::RefPtr<engine::Sprite>& mark : m_pBullNewFlag) {
        if (mark) mark->removeFromParentAndCleanup(true);
        mark = nullptr;
    }
    if (!show) return;
    engine::Node* looks[2] = {nullptr, nullptr};
    m_pBullBtn->GetBtnSpritePointer(&looks[0], &looks[1], nullptr);
    for (int i = 0; i < 2; ++i) {
        // The mark goes on both looks of the button so that it shows in either state. When the two
        // are the same sprite, the second is skipped to avoid a double mark.
        if (looks[i] && (i == 0 || looks[1] != looks[0]))
            m_pBullNewFlag[i] = AddFrame(looks[i], "quam_new_logo.png", engine::Point(65, 65));
    }
}

void QuamTopBtnLayer::OnBtnSet(engine::Ref*) {
    // The panel is made on the first press, behind the buttons because of its order of -1. Later
    // presses only show or hide it.
    if (!m_pSetLayer) {
        m_pSetLayer = QuamLobbySetLayer::CreateView(m_pOwner);
        addChild(m_pSetLayer, -1);
        return;
    }
    m_pSetLayer->setVisible(!m_pSetLayer->isVisible());
}

void QuamTopBtnLayer::OnBtnKeFu(engine::Ref*) {
    if (m_pOwner) m_pOwner->CallBackBtnKeFu();
}

void QuamTopBtnLayer::OnBtnBullList(engine::Ref*) {
    if (m_pOwner) m_pOwner->CallBackBtnBullList();
}

void QuamTopBtnLayer::OnBtnDianKa(engine::Ref*) {
    if (m_pOwner) m_pOwner->CallBackDianKa();
}

void QuamTopBtnLayer::OnBtnAgentOpen(engine::Ref*) {
    if (m_pOwner) m_pOwner->CallBackBtnAgentOpen();
}

void QuamTopBtnLayer::OnBtnMonthVip(engine::Ref*) {
    if (m_pOwner) m_pOwner->CallBackShowMonthVip();
}
