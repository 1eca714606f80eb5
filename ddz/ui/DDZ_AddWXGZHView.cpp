/*
 * Decides on entry whether the button exists at all, and keeps the account text ready for the
 * press. The gates run from the lobby switch to the local configuration and then to the review
 * switch, and the first that fails ends the entry before a button is made, which is why
 * OnGameStart tests m_pBtnJiaWo.
 */
#include "ddz/ui/DDZ_AddWXGZHView.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Values.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvLableText.h"
#include "lobby/logic/QuamLogicLayer.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

const char* const kSheet = "yulkqp_lobby2.plist";
const char* const kButtonFrame = "drebmj_dt_icon01.png";
const char* const kNotice = "DDZ_CALL_BACK_WX_JIAWO_BTN";
const engine::Point kButtonOffset(-7, -95);

}  // namespace

DDZ_AddWXGZHView* DDZ_AddWXGZHView::CreateView() {
    DDZ_AddWXGZHView* view = new DDZ_AddWXGZHView();
    view->autorelease();
    return view;
}

void DDZ_AddWXGZHView::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist(kSheet);
    if (!QuamLogicLayer::m_LobbyInfo.iSwitchBit4) return;
    const std::string writable = engine::FileUtils::getInstance()->getWritablePath();
    int show = 1;
    // 1 is both the starting value and the fallback text; a value other than 1, such as 0 or 2,
    // keeps the button away.
    GetConfValue(&show, "if_jiawo_btn_show", (writable + "actDynConf.conf").c_str(), "GAME_CONFIG", "1");
    if (show != 1 || QuamLogicLayer::IfIosCheckVer()) return;
    m_pBtnJiaWo = ZorvButton::buttonWithSpriteFrame(kButtonFrame, nullptr, nullptr, this,
                                                    engine::menuSelector(&DDZ_AddWXGZHView::OnBtnJiaWo));
    if (m_pBtnJiaWo) {
        m_pBtnJiaWo->setPosition(m_ptAnchor + kButtonOffset);
        // A game start reported before this entry still hides the new button.
        m_pBtnJiaWo->setVisible(!m_bGameStarted);
        addChild(m_pBtnJiaWo);
    }
    char account[256];
    GetConfValue(account, "tips_1", (writable + "yulkqp_up_to_date.conf").c_str(), "lobby_tips", "",
                 static_cast<int>(sizeof account));
    // The cut falls between characters: of eleven three-byte characters, 33 bytes, ten are kept.
    m_strAccount.assign(account, ZorvUtf8FitLength(account, kAccountBytes));
    engine::log("DDZ_AddWXGZHView JudgeShowAddWXTips %s", m_strAccount.c_str());
}

void DDZ_AddWXGZHView::onExit() {
    ZorvGameLayer::onExit();  // the button goes
    m_pBtnJiaWo = nullptr;
}

void DDZ_AddWXGZHView::OnGameStart() {
    m_bGameStarted = true;
    if (m_pBtnJiaWo) m_pBtnJiaWo->setVisible(false);
}

void DDZ_AddWXGZHView::OnBtnJiaWo(engine::Ref*) {
    engine::NotificationCenter::instance().postNotification(kNotice, engine::String::create(m_strAccount));
}

}  // namespace ns_ddz_Zuqhimvelo
