/*
 * Shows the own player's score, money icon and game flags from values that outlive the widgets.
 * The setters store their value and update a widget only if it exists; onEnter builds the widgets
 * from the stored values, and onExit forgets the nodes but not the values.
 */
#include "ddz/ui/SanRenBottomUI.h"

#include <cstdio>

#include "ddz/ui/SanRenUiTools.h"
#include "ddz/view/PlayerNodeDef.h"
#include "engine/Sprite.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvLableAscIIEx.h"
#include "framework/ui/ZorvLableText.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

const char* const kBar = "kletddz_bottom_bg.png";
const char* const kScoreImage = "kletddz_yx_jifennum.png";
const char* const kScoreMap = "0123456789+-";
const char* const kRoomCardIcon = "kletddz_yx_jfbs.png";
const char* const kCoinIcon = "kletddz_icon_jbd.png";
const float kBarY = 28;
const int kZLabels = 2;

}  // namespace

void SanRenBottomUI::SetUIInfo(const PlayerNodeDef* player) {
    if (!player) return;
    m_iScore = player->iScore;
    if (m_pScoreLabel) m_pScoreLabel->SetNum(m_iScore);
}

void SanRenBottomUI::SetMoneyIcon(int gameType) {
    if (m_iMoneyIconType >= 0) return;
    // Anything but 1 becomes 0, and since that is no longer negative, later calls are ignored: 0
    // first and 1 afterwards stays with coins.
    m_iMoneyIconType = gameType == 1 ? 1 : 0;
    ShowMoneyIcon();
}

void SanRenBottomUI::ShowMoneyIcon() {
    // Called from SetMoneyIcon and from onEnter; whichever comes second finds both the kind and
    // the bar and makes the icon, and the last test prevents a second one.
    if (m_iMoneyIconType < 0 || !m_pBar || m_pMoneyIcon) return;
    const bool roomCard = m_iMoneyIconType == 1;
    m_pMoneyIcon = AddFrameSprite(this, roomCard ? kRoomCardIcon : kCoinIcon,
                                  engine::Point(roomCard ? 290.0f : 310.0f, 26), kZLabels);
}

void SanRenBottomUI::SetGameFlag(int kind, int) {
    if (kind != -1) return;
    for (auto& pair : m_pGameFlag) {
        for (engine::Sprite* flag : pair) {
            // Off the stage the entries are null and are skipped.
            if (flag) flag->setVisible(false);
        }
    }
}

void SanRenBottomUI::onEnter() {
    ZorvGameLayer::onEnter();
    m_pBar = AddFrameSprite(this, kBar, engine::Point(static_cast<float>(BasePT::g_iWindowWidth) / 2, kBarY));
    m_pNameLabel = AddTextLabel(this, "", 24, engine::Color3B(255, 255, 255), engine::Vec2(0.5f, 0.5f),
                                engine::Point(266, 25), kZLabels);
    m_pScoreLabel = ZorvLableAscIIEx::CreateLableAscIIEx(kScoreImage, kScoreMap, 0, 0);
    m_pScoreLabel->setPosition(350, 26);
    m_pScoreLabel->SetNum(m_iScore);
    addChild(m_pScoreLabel, kZLabels);
    for (int i = 0; i < kFlagKinds; ++i) {
        // Kinds 0 to 4 stand 86 apart, from 836 to 836 + 4 * 86 = 1180; kind 5 shares 1180 with
        // kind 4.
        const float x = i < kFlagKinds - 1 ? 836.0f + 86.0f * static_cast<float>(i) : 1180.0f;
        for (int on = 0; on < 2; ++on) {
            char name[48];
            // Kind 2 with its "on" picture gives "kletddz_wz_2_1.png".
            std::snprintf(name, sizeof name, "kletddz_wz_%d_%d.png", i, on);
            m_pGameFlag[i][on] = AddFrameSprite(this, name, engine::Point(x, 25), kZLabels);
        }
    }
    // Must follow the loop, because it hides only flags that already exist.
    SetGameFlag(-1, 0);
    ShowMoneyIcon();
}

void SanRenBottomUI::onExit() {
    ZorvGameLayer::onExit();  // the children go
    m_pBar = nullptr;
    m_pNameLabel = nullptr;
    m_pScoreLabel = nullptr;
    m_pMoneyIcon = nullptr;
    for (auto& pair : m_pGameFlag) pair[0] = pair[1] = nullptr;
}

std::string SanRenBottomUI::describe() const {
    char text[64];
    std::snprintf(text, sizeof text, "score=%d money=%d", m_iScore, m_iMoneyIconType);
    return text;
}

}  // namespace ns_ddz_Zuqhimvelo
