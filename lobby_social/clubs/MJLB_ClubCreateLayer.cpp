/*
 * Builds a dialog from sheet pictures, club texts and one action button, and answers that button
 * from the downloaded configuration with club texts as the fallback. onEnter does the building and
 * picks the button's handler once from the user's flag, so a later change of the flag shows only
 * when the dialog is entered again. Both action handlers read their values through LeagueConf at
 * the moment of the press and end in OnBtnClose. AgentApplyPage compares the UrlHost results of
 * two addresses to decide whether the user's identity is added to the page.
 */
#include "lobby_social/clubs/MJLB_ClubCreateLayer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "framework/net/ZorvHttpClient.h"
#include "framework/platform/OsApiBase.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvLableText.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/screens/MJLB_Text.h"
#include "lobby/screens/QuamLobbyUI.h"
#include "lobby_social/clubs/MJLB_ClubCommon.h"

namespace {

const float kTitleY = 570;
const engine::Point kClosePos(736, 570);
const float kRuleTitleY = 202;
const float kRuleX = -280;
// Offsets from the background's middle, one per rule: entry i places club text 9 + i, so i = 4
// puts text 13 ten points above the middle. The loop in onEnter runs to 8, so the table and the
// loop must change together.
const float kRuleY[8] = {170, 132, 94, 58, 10, -16, -54, -92};
const float kButtonY = -188;
const int kTextRuleTitle = 8;
const int kTextFirstRule = 9;
const int kTextCreate = 27;
const int kTextApplyAgent = 28;
const int kCreateFlagBit = 6;
const engine::Color3B kTextColour(157, 99, 48);

}  // namespace

MJLB_ClubCreateLayer* MJLB_ClubCreateLayer::create() {
    MJLB_ClubCreateLayer* layer = new MJLB_ClubCreateLayer();
    layer->autorelease();
    return layer;
}

void MJLB_ClubCreateLayer::onEnter() {
    ZorvGameLayer::onEnter();
    // The sheets come first because the pictures below are looked up in them by frame name.
    AddPlist(mjlbclub::kSheetOne);
    AddPlist(mjlbclub::kSheetTwo);
    AddPlist("msg-box.plist");
    quamui::AddShade(this);
    engine::Sprite* background =
        quamui::AddFrame(this, "mjlb_club_bg.png", engine::Point(quamui::WinWidth() / 2, quamui::WinHeight() / 2));
    if (!background) {
        engine::log("MJLB_ClubCreateLayer::onEnter: no picture [mjlb_club_bg.png]");
        return;
    }
    const engine::Size size = background->getContentSize();
    const engine::Point centre(size.width / 2, size.height / 2);
    quamui::AddFrame(background, "mjlb_club_title_cc.png", engine::Point(size.width / 2, kTitleY));
    if (ZorvLableText* title = ZorvLableText::lableTextWithString(MJLB_Text::GetClubText(kTextRuleTitle), 28, "Arial",
                                                                  engine::Size(200, 0), engine::TextAlignment::Center)) {
        title->setColor(kTextColour);
        title->setPosition(centre.x, centre.y + kRuleTitleY);
        background->addChild(title);
    }
    for (int i = 0; i < 8; ++i) {
        ZorvLableText* line = ZorvLableText::lableTextWithString(MJLB_Text::GetClubText(kTextFirstRule + i), 22, "Arial",
                                                                 engine::Size(560, 0), engine::TextAlignment::Left);
        // A label that could not be made leaves its row empty; the others keep their places
        // because the position comes from the index, not from a running height.
        if (!line) continue;
        line->setColor(kTextColour);
        // With the left-middle anchor a line starts 280 points left of the middle, and its
        // 560-point width then centres the text block on the background.
        line->setAnchorPoint(engine::Vec2(0, 0.5f));
        line->setPosition(centre.x + kRuleX, centre.y + kRuleY[i]);
        background->addChild(line);
    }
    if (ZorvButton* close = ZorvButton::create("mjlb_club_box_close.png", nullptr, nullptr, nullptr, this,
                                               engine::menuSelector(&MJLB_ClubCreateLayer::OnBtnClose))) {
        close->setPosition(kClosePos);
        background->addChild(close, 2);
    }
    const bool mayCreate = QuamLogicLayer::GetUserInfoFlagOnerBit(kCreateFlagBit) != 0;
    // The two buttons share place and background picture; only the caption picture and the handler
    // differ.
    ZorvButton* button =
        mayCreate ? ZorvButton::create("btn_msg_bg_normal_1.png", nullptr, nullptr, "mjlb_club_btn_text0.png", this,
                                       engine::menuSelector(&MJLB_ClubCreateLayer::OnBtnClubCreate))
                  : ZorvButton::create("btn_msg_bg_normal_1.png", nullptr, nullptr, "mjlb_club_btn_text3.png", this,
                                       engine::menuSelector(&MJLB_ClubCreateLayer::OnBtnClubApplyDaLi));
    if (button) {
        button->setPosition(centre.x, centre.y + kButtonY);
        background->addChild(button, 2);
    }
    quamui::PopIn(background);
    setTouchEnabled(true);
}

// Callers take an empty result as "no value" and go on to their fallback. The text is returned as
// a string of its own, so it does not depend on the local buffer.
std::string MJLB_ClubCreateLayer::LeagueConf(const char* key) {
    const std::string conf = engine::FileUtils::getInstance()->getWritablePath() + "actDynConf.conf";
    char value[kTextSize] = {0};
    GetConfValue(value, key, conf.c_str(), "LEAGUE_CONF_INFO", "", sizeof value);
    ClearConfInfo(conf.c_str());  // the activities' download may replace the file
    return value;
}

void MJLB_ClubCreateLayer::OnBtnClubCreate(engine::Ref*) {
    std::string text = LeagueConf("create_league_txt");
    if (text.empty()) text = MJLB_Text::GetClubText(kTextCreate);
    // No confirm handler is passed, so the box has nothing to call on this layer, which is on its
    // way out after the next line.
    mjlbclub::ShowBox(this, text.c_str(), MSG_BOX_CONFIRM);
    OnBtnClose(nullptr);
}

// The whole address is lower-cased first, so both the scheme test here and the caller's comparison
// of two hosts ignore case.
std::string MJLB_ClubCreateLayer::UrlHost(const std::string& url) {
    std::string lower = url;
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // byte above 127 can be as a plain char.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.compare(0, 7, "http://") != 0 && lower.compare(0, 8, "https://") != 0) return std::string();
    std::string host, path;
    int port = 0;
    ZorvHttpClient::ParseURL(lower, host, path, port);
    // Cuts off a query or fragment that directly follows the host: "host?x=1" becomes "host". With
    // neither sign present find_first_of gives npos and the whole host stays.
    host = host.substr(0, host.find_first_of("?#"));
    return host.find('@') == std::string::npos ? host : std::string();
}

std::string MJLB_ClubCreateLayer::AgentApplyPage(const std::string& address, const std::string& ownUrl) {
    const std::string own = UrlHost(ownUrl);
    // An empty own host must be ruled out separately. UrlHost returns an empty string for an
    // address it rejects, so two rejected addresses would compare equal and the token would be
    // added.
    if (own.empty() || UrlHost(address) != own) {
        engine::log("MJLB_ClubCreateLayer: agent page is not on the web interface's host, opened without the user");
        return address;
    }
    const QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    // strnlen stops at the field's size, so a field filled to its last byte without a terminator
    // is not read past its end.
    const std::string token(user.szUserToken, strnlen(user.szUserToken, sizeof user.szUserToken));
    const std::string openId(user.szOpenID, strnlen(user.szOpenID, sizeof user.szOpenID));
    char tail[32];
    // The longest result is 7 characters of name plus 11 for the lowest int plus the terminator,
    // 19 of the 32 bytes.
    std::snprintf(tail, sizeof tail, "&wxPid=%d", QuamLogicLayer::m_LobbyInfo.iAgentID);
    return address + "?userId=" + std::to_string(user.iUserID) + "&userToken=" + token + "&openId=" + openId + tail;
}

void MJLB_ClubCreateLayer::OnBtnClubApplyDaLi(engine::Ref*) {
    const std::string address = LeagueConf("apply_agent_url");
    if (!address.empty()) {
        const std::string own(QuamLogicLayer::m_LobbyInfo.szWebInterfaceUrl,
                              strnlen(QuamLogicLayer::m_LobbyInfo.szWebInterfaceUrl,
                                      sizeof QuamLogicLayer::m_LobbyInfo.szWebInterfaceUrl));
        const std::string page = AgentApplyPage(address, own);
        // When the platform object is missing or of another type the cast gives null, no page
        // opens, and the dialog still closes below.
        if (OsApiBase* device = dynamic_cast<OsApiBase*>(OsApiCommon::shareOsApiCommon(nullptr))) {
            device->OpenWebView(page.c_str(), static_cast<WebEffectType>(kWebEffect), "", "1");
        }
    } else {
        std::string text = LeagueConf("apply_agent_text");
        if (text.empty()) text = MJLB_Text::GetClubText(kTextApplyAgent);
        mjlbclub::ShowBox(this, text.c_str(), MSG_BOX_CONFIRM);
    }
    OnBtnClose(nullptr);
}

// The sender is not used, so the other handlers can call this with null as their last step.
void MJLB_ClubCreateLayer::OnBtnClose(engine::Ref*) { mjlbclub::CloseLater(this, true); }
